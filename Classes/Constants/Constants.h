#pragma once
// Names of the scenes, overlays and item close-ups: their layout files and the
// child nodes the code looks up in them, the pictures and particle definitions
// loaded by name, the resource folders and the physics masks.
//
// Every string is built once while the library is loaded and never changes.
#include <string>
#include <vector>

namespace Constants {

namespace TitleScene {
extern const std::string NAME;
extern const std::string NEW_GAME;
extern const std::string LOAD_GAME;
extern const std::string TITLE;
extern const std::string CREDIT;
extern const std::string TITLE_NAME;
extern const std::string GINGER;
}  // namespace TitleScene

namespace GameScene {
extern const std::string NAME;
extern const std::string BACK;
extern const std::string LEFT;
extern const std::string RIGHT;
extern const std::string FOOTER;
extern const std::string HEADER;
extern const std::string LAYER;
}  // namespace GameScene

namespace ClearScene {
extern const std::string NAME;
extern const std::string TITLE;
extern const std::string FRAME;
extern const std::string REVIEW;
extern const std::string GINGER;
extern const std::string BACKGROUND;
extern const std::string SENTENCE;
extern const std::string LABEL;
}  // namespace ClearScene

namespace CreditScene {
extern const std::string NAME;
extern const std::string SENTENCE;
extern const std::string BACK;
}  // namespace CreditScene

namespace SplashScene {
extern const std::string NAME;
extern const std::string SPLASH;
}  // namespace SplashScene

namespace MenuLayer {
extern const std::string NAME;
extern const std::string CLOSE;
extern const std::string BACK;
extern const std::string HINT;
extern const std::string ABOUT_AS;
extern const std::string OTHER_APP;
extern const std::string SHARE;
extern const std::string REVIEW;
extern const std::string RETRY;
extern const std::string HELP;
extern const std::string SETTING;
}  // namespace MenuLayer

namespace ItemListLayer {
extern const std::string NAME;
extern const std::string ITEMLIST;
extern const std::string MENU;
extern const std::string IMAGE;
// Node name of slot n of the inventory strip: "item" and n in decimal ("item1").
std::string ITEM(int n);
}  // namespace ItemListLayer

namespace HintViewLayer {
extern const std::string NAME;
extern const std::string TEXT;
extern const std::string TEXTURE;
extern const std::string CLOSE;
}  // namespace HintViewLayer

namespace ItemViewLayer {
extern const std::string NAME;
extern const std::string LAYER;
extern const std::string CLOSE;
}  // namespace ItemViewLayer

namespace FrameLayer {
extern const std::string NAME;
extern const std::string FRAME;
extern const std::string TEXT;
extern const std::string IMAGE;
extern const std::string YES;
extern const std::string NO;
}  // namespace FrameLayer

namespace TutorialLayer {
extern const std::string NAME;
extern const std::string TAP;
extern const std::string PRESS_HOLD;
extern const std::string SWIPE;
extern const std::string MUSIC;
extern const std::string HINT;
extern const std::string MEMO;
}  // namespace TutorialLayer

namespace GullListLayer {
extern const std::string NAME;
extern const std::string LAYER;
// Node name of a hidden gull in a room view's layout.
extern const std::string GULL;
extern const std::string LABEL;
// Picture of digit n of the gull counter: "number_" n ".png".
std::string NUMBER(int n);
}  // namespace GullListLayer

namespace SettingLayer {
extern const std::string NAME;
extern const std::string CLOSE;
extern const std::string SE;
extern const std::string BGM;
extern const std::string LABEL;
extern const std::string BLACK;
}  // namespace SettingLayer

namespace LightLayer {
extern const std::string NAME;
extern const std::string LIGHT;
extern const std::string BACK;
extern const std::string BATTERY;
extern const std::string OPEN;
extern const std::string SHINE;
}  // namespace LightLayer

namespace RemoteLayer {
extern const std::string NAME;
extern const std::string REMOTE;
extern const std::string BACK;
extern const std::string BATTERY;
extern const std::string OPEN;
extern const std::string DISPLAY;
extern const std::string BUTTON;
extern const std::string BOTTLE_TONKACHI;
extern const std::string BLACK;
}  // namespace RemoteLayer

namespace TreasureLayer {
extern const std::string NAME;
}  // namespace TreasureLayer

// Pictures that the code loads or swaps in by name.
namespace ImageFileName {
// item pictures
extern const std::string YARN;
extern const std::string FRYING_PAN;
extern const std::string LURE_1;
extern const std::string LURE_2;
extern const std::string LURE_3;
extern const std::string DISC_1;
extern const std::string DISC_2;
extern const std::string BRANCH;
extern const std::string KEY;
extern const std::string SPANNER;
extern const std::string DRIVER;
extern const std::string TONKACHI;
extern const std::string REMOTE;
extern const std::string BATTERY;
extern const std::string BOTTLE;
extern const std::string HANDLE;
extern const std::string FISHING_ROD;
extern const std::string TREASURE;
extern const std::string FISH;
extern const std::string BINOCULARS;
extern const std::string GULL;
// flashlight and fishing rod
extern const std::string LIGHT;
extern const std::string FISHING_ROD_LUER_1;
extern const std::string FISHING_ROD_LUER_2;
extern const std::string FISHING_ROD_LUER_3;
// flashlight and remote close-ups
extern const std::string LIGHT_UP;
extern const std::string BLIND_1;
extern const std::string BLIND_2;
// inventory strip
extern const std::string BLACK;
// settings panel
extern const std::string SETTING_ACTION_1;
extern const std::string SETTING_ACTION_2;
extern const std::string SETTING_ACTION_3;
// title
extern const std::string TITLE_LIGHTUP;
// living room and bathroom aquariums
extern const std::string KITCHEN_AQUARIUM;
extern const std::string BED_AQUARIUM;
extern const std::string ENTRANCE_AQUARIUM;
extern const std::string TV_AQUARIUM;
extern const std::string BATHROOM_AQUARIUM;
// bathroom shelf
extern const std::string BATHROOM_SHELF;
// pond
extern const std::string FISHING_MARK;
extern const std::string FISHING;
extern const std::string FISHING_BOX;
extern const std::string FISHING_BINOCULARS;
extern const std::string FISHING_FISH;
// kitchen window
extern const std::string GULL_ISLAND;
// box lock
extern const std::string BOX_OPEN;
// kitchen bottle puzzle
extern const std::string BOTTLE_BLUE;
extern const std::string BOTTLE_GREEN;
extern const std::string BOTTLE_ORANGE;
extern const std::string BOTTLE_PINK;
extern const std::string BOTTLE_RED;
extern const std::string BOTTLE_YELLOW;
}  // namespace ImageFileName

// Particle definitions (in res/Particle).
namespace Particle {
extern const std::string SNOW;
extern const std::string STAR;
}  // namespace Particle

// The resource folders, in the order they are appended to the file search paths.
namespace SearchPath {
extern const std::vector<std::string> LIST;
}  // namespace SearchPath

// Physics masks of the swimming-tuna game.
namespace Collision {
constexpr int Me = 2;
constexpr int Enemy = 1;
}  // namespace Collision

namespace Contact {
constexpr int Me = 2;
constexpr int Enemy = 1;
}  // namespace Contact

}  // namespace Constants
