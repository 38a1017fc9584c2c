/*
 * Defines the strings by which the game reaches its layouts, child nodes, pictures, particles and
 * resource folders, plus two helpers that build numbered names. The header's extern declarations
 * give these const objects external linkage; without the include they would be private to this
 * source file and other files would fail to link. Node names are matched at run time: a wrong one
 * given to findChild still compiles, then yields a log line and a placeholder. Construction order
 * against globals of other source files is not fixed, so no initializer of such a global should
 * read these strings.
 */
#include "Constants/Constants.h"

#include "Common/Common.h"

namespace Constants {

namespace TitleScene {
// NAME is the layout file; TITLE_NAME further down is the node called "name" inside a layout.
const std::string NAME = "TitleScene.csb";
const std::string NEW_GAME = "new";
const std::string LOAD_GAME = "load";
const std::string TITLE = "title";
const std::string CREDIT = "credit";
const std::string TITLE_NAME = "name";
const std::string GINGER = "ginger";
}  // namespace TitleScene

namespace GameScene {
const std::string NAME = "GameScene.csb";
const std::string BACK = "back";
const std::string LEFT = "left";
const std::string RIGHT = "right";
const std::string FOOTER = "footer";
const std::string HEADER = "header";
const std::string LAYER = "layer";
}  // namespace GameScene

namespace ClearScene {
const std::string NAME = "ClearScene.csb";
const std::string TITLE = "title";
const std::string FRAME = "frame";
const std::string REVIEW = "review";
const std::string GINGER = "ginger";
const std::string BACKGROUND = "clear_back";
const std::string SENTENCE = "sentence";
const std::string LABEL = "label";
}  // namespace ClearScene

namespace CreditScene {
const std::string NAME = "CreditScene.csb";
const std::string SENTENCE = "sentence";
const std::string BACK = "back";
}  // namespace CreditScene

namespace SplashScene {
const std::string NAME = "SplashScene.csb";
const std::string SPLASH = "splash";
}  // namespace SplashScene

namespace MenuLayer {
const std::string NAME = "MenuLayer.csb";
const std::string CLOSE = "close";
const std::string BACK = "back";
const std::string HINT = "hint";
const std::string ABOUT_AS = "aboutAs";
const std::string OTHER_APP = "otherApp";
const std::string SHARE = "share";
const std::string REVIEW = "review";
const std::string RETRY = "retry";
const std::string HELP = "help";
const std::string SETTING = "setting";
}  // namespace MenuLayer

namespace ItemListLayer {
const std::string NAME = "ItemListLayer.csb";
const std::string ITEMLIST = "itemList";
const std::string MENU = "menu";
const std::string IMAGE = "itemImage";

// ITEM(3) gives "item3" and ITEM(12) gives "item12". The number is not padded or checked against a
// range, so the caller has to keep n to slots that exist in the layout.
std::string ITEM(int n) { return "item" + Orvek::Common::to_string(n); }
}  // namespace ItemListLayer

namespace HintViewLayer {
const std::string NAME = "HintViewLayer.csb";
const std::string TEXT = "hintText";
const std::string TEXTURE = "hintTexture";
const std::string CLOSE = "close";
}  // namespace HintViewLayer

namespace ItemViewLayer {
const std::string NAME = "ItemViewLayer.csb";
const std::string LAYER = "itemViewLayer";
const std::string CLOSE = "close";
}  // namespace ItemViewLayer

namespace FrameLayer {
const std::string NAME = "FrameLayer.csb";
const std::string FRAME = "frame";
const std::string TEXT = "text";
const std::string IMAGE = "image";
// YES and NO start with a capital, unlike the other node names here; keep the case, since it is
// part of the name.
const std::string YES = "Yes";
const std::string NO = "No";
}  // namespace FrameLayer

namespace TutorialLayer {
const std::string NAME = "TutorialLayer.csb";
const std::string TAP = "tap";
const std::string PRESS_HOLD = "press_hold";
const std::string SWIPE = "swipe";
const std::string MUSIC = "music";
const std::string HINT = "hint";
const std::string MEMO = "memo";
}  // namespace TutorialLayer

namespace GullListLayer {
// The file name does not follow the namespace name, so neither can be derived from the other.
const std::string NAME = "GingerListLayer.csb";
const std::string LAYER = "layer";
// A node name; the picture is ImageFileName::GULL, "Gull.png".
const std::string GULL = "gull";
const std::string LABEL = "label";

// NUMBER(7) gives "number_7.png". A counter of 12 has to be split by the caller into NUMBER(1) and
// NUMBER(2), because NUMBER(12) asks for the single file "number_12.png".
std::string NUMBER(int n) { return "number_" + Orvek::Common::to_string(n) + ".png"; }
}  // namespace GullListLayer

namespace SettingLayer {
const std::string NAME = "SettingLayer.csb";
const std::string CLOSE = "close";
const std::string SE = "se";
const std::string BGM = "bgm";
const std::string LABEL = "label";
// A node name; the picture is ImageFileName::BLACK, "black.jpg".
const std::string BLACK = "black";
}  // namespace SettingLayer

namespace LightLayer {
const std::string NAME = "LightLayer.csb";
const std::string LIGHT = "light";
const std::string BACK = "back";
const std::string BATTERY = "battery";
const std::string OPEN = "open";
const std::string SHINE = "shine";
}  // namespace LightLayer

namespace RemoteLayer {
const std::string NAME = "RemoteLayer.csb";
const std::string REMOTE = "remote";
// BACK, BATTERY and OPEN have the same text as in LightLayer. They do not clash, because findChild
// looks only at the direct children of the parent it is given.
const std::string BACK = "back";
const std::string BATTERY = "battery";
const std::string OPEN = "open";
const std::string DISPLAY = "display";
const std::string BUTTON = "button";
const std::string BOTTLE_TONKACHI = "bottle_tonkachi";
const std::string BLACK = "black";
}  // namespace RemoteLayer

namespace TreasureLayer {
const std::string NAME = "TreasureLayer.csb";
}  // namespace TreasureLayer

namespace ImageFileName {
// Bare file names without a folder: they depend on SearchPath::LIST, so a picture moved to a new
// folder needs that folder in the list.
const std::string YARN = "yarn.png";
const std::string FRYING_PAN = "fryingPan.png";
const std::string LURE_1 = "lure_1.png";
const std::string LURE_2 = "lure_2.png";
const std::string LURE_3 = "lure_3.png";
const std::string DISC_1 = "disc_1.png";
const std::string DISC_2 = "disc_2.png";
const std::string BRANCH = "branch.png";
const std::string KEY = "key.png";
const std::string SPANNER = "spanner.png";
const std::string DRIVER = "driver.png";
const std::string TONKACHI = "tonkachi.png";
const std::string REMOTE = "remote.png";
const std::string BATTERY = "battery.png";
const std::string BOTTLE = "bottle.png";
const std::string HANDLE = "handle.png";
const std::string FISHING_ROD = "fishingRod.png";
const std::string TREASURE = "treasure.png";
const std::string FISH = "fish.png";
const std::string BINOCULARS = "binoculars.png";
// The capital G counts on a case-sensitive file system, where "gull.png" would be another file.
const std::string GULL = "Gull.png";

const std::string LIGHT = "light.png";
// The rod pictures write the number without an underscore, so "fishingRod_" put before LURE_1
// would give "fishingRod_lure_1.png", not this name. The constants also read LUER where the files
// read lure, so a text search for one misses the other.
const std::string FISHING_ROD_LUER_1 = "fishingRod_lure1.png";
const std::string FISHING_ROD_LUER_2 = "fishingRod_lure2.png";
const std::string FISHING_ROD_LUER_3 = "fishingRod_lure3.png";

const std::string LIGHT_UP = "light_shine.png";
const std::string BLIND_1 = "blind_1.png";
const std::string BLIND_2 = "blind_2.png";

const std::string BLACK = "black.jpg";

// The number in the constant is not the number in the file: SETTING_ACTION_3 is
// "setting_action_2.png".
const std::string SETTING_ACTION_1 = "bathroom_entrance_setting.png";
const std::string SETTING_ACTION_2 = "bathroom_entrance.png";
const std::string SETTING_ACTION_3 = "setting_action_2.png";

const std::string TITLE_LIGHTUP = "title_lightup.png";

// The one .jpg among the five aquarium pictures, so the extension cannot be assumed from the
// others.
const std::string KITCHEN_AQUARIUM = "kitchen_aquarium.jpg";
const std::string BED_AQUARIUM = "bed_aquarium.png";
const std::string ENTRANCE_AQUARIUM = "entrance_aquarium.png";
const std::string TV_AQUARIUM = "tv_aquarium.png";
const std::string BATHROOM_AQUARIUM = "bathroom_aquarium.png";

const std::string BATHROOM_SHELF = "bathroom_shelf.png";

const std::string FISHING_MARK = "fishingMark.png";
const std::string FISHING = "fishing_action.png";
const std::string FISHING_BOX = "aciton_fishing_box.png";
const std::string FISHING_BINOCULARS = "aciton_fishing_binoculars.png";
const std::string FISHING_FISH = "aciton_fishing_fish.png";

const std::string GULL_ISLAND = "gulls_island.png";

const std::string BOX_OPEN = "box_open.png";

// The six names differ only in the colour between "kitchen_bottle_" and ".png".
const std::string BOTTLE_BLUE = "kitchen_bottle_blue.png";
const std::string BOTTLE_GREEN = "kitchen_bottle_green.png";
const std::string BOTTLE_ORANGE = "kitchen_bottle_orange.png";
const std::string BOTTLE_PINK = "kitchen_bottle_pink.png";
const std::string BOTTLE_RED = "kitchen_bottle_red.png";
const std::string BOTTLE_YELLOW = "kitchen_bottle_yellow.png";
}  // namespace ImageFileName

namespace Particle {
// Bare names as well; their folder is the "res/Particle" entry of SearchPath::LIST.
const std::string SNOW = "snow.plist";
const std::string STAR = "star.plist";
}  // namespace Particle

namespace SearchPath {
// Each folder is listed on its own: "res/Items" does not stand in for "res/Items/Images", so a new
// subfolder needs its own entry. Keep the order in mind when two folders hold a file of the same
// name, since a bare name cannot tell them apart.
const std::vector<std::string> LIST = {
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/SplashScene",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/CreditScene",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/BedView",
    "res/ObjectLayers/BedView/Images",
    "res/ObjectLayers/KitchenView",
    "res/ObjectLayers/KitchenView/Images",
    "res/ObjectLayers/KitchenView/Images/Bottles",
    "res/ObjectLayers/EntranceView",
    "res/ObjectLayers/EntranceView/Images",
    "res/ObjectLayers/TvView",
    "res/ObjectLayers/TvView/Images",
    "res/ObjectLayers/TvView/Game",
    "res/ObjectLayers/TvView/Game/Images",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}  // namespace SearchPath

}  // namespace Constants
