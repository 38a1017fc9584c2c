/*
 * Defines the layout files of the room views, close-ups and mini-games, with the child names used
 * in them. The same text recurs across layouts, as "bird" does in five of them, so a name
 * identifies a node only together with its parent. findChild searches direct children only, which
 * means a nested node takes one lookup per level. A namespace-level const is private to its source
 * file unless it is declared extern first, so a new string also needs an extern declaration in the
 * header before other files can link to it.
 */
#include "Constants/ObjectConstants.h"

namespace ObjectConstants {

namespace ObjectLayer {
// Listed in the order a viewer turning to the right meets them. They are plain separate strings,
// so the order itself has to come from the code that uses them.
const std::string FRONT = "front";
const std::string RIGHT = "right";
const std::string BACK = "back";
const std::string LEFT = "left";
}  // namespace ObjectLayer

namespace LivingLayer {
// The layout file, with its extension; the strings below it are node names and have none.
const std::string NAME = "LivingLayer.csb";
const std::string AQUARIUM = "aquarium";
const std::string CLOSE = "close";
const std::string WINDOW = "window";
const std::string KITCHEN = "kitchen";
const std::string TABLE = "table";
const std::string TRASH = "trash";
// The node name; the picture ImageFileName::FRYING_PAN is "fryingPan.png". Swapping the two still
// compiles, since both are std::string.
const std::string FRYING_PAN = "fryingPan";
const std::string CAT = "cat";
const std::string SOFA = "sofa";
const std::string TV = "tv";
const std::string TREE = "tree";
const std::string BATHROOM = "bathroom";
const std::string DOOR = "door";
const std::string PENGUIN = "penguin";
const std::string HANGER_RACK = "hanger_rack";
const std::string POND = "pond";
const std::string BED = "bed";
const std::string BIRD = "bird";
}  // namespace LivingLayer

namespace BathroomEntranceLayer {
const std::string NAME = "BathroomEntranceLayer.csb";
const std::string STAIRS = "stairs";
const std::string CLOSE = "close";
const std::string CAT = "cat";
const std::string SETTING = "setting";
}  // namespace BathroomEntranceLayer

namespace BathroomLayer {
const std::string NAME = "BathroomLayer.csb";
const std::string BOTTLE = "bottle";
// A node in this layout, whereas BathTabLayer::NAME is a layout file.
const std::string BATHTAB = "bathTab";
const std::string STAIRS = "stairs";
const std::string AQUARIUM = "aquarium";
}  // namespace BathroomLayer

namespace BathroomExitLayer {
// No child names are defined for this layout, so a lookup inside it would need a new constant
// here.
const std::string NAME = "BathroomExitLayer.csb";
}  // namespace BathroomExitLayer

namespace BathTabLayer {
const std::string NAME = "BathTabLayer.csb";
const std::string WATER = "water";
const std::string HANDLE = "handle";
const std::string DRIVER = "driver";
const std::string BOTTLE = "bottle";
}  // namespace BathTabLayer

namespace FaucetLayer {
const std::string NAME = "FaucetLayer.csb";
const std::string HANDLE = "handle";
const std::string FAUCET = "faucet";
// A name of its own beside "handle": a lookup for one does not find the other.
const std::string HANDLE_OPEN = "handle_open";
const std::string WATER = "water";
}  // namespace FaucetLayer

namespace BathroomShelfLayer {
const std::string NAME = "BathroomShelfLayer.csb";
const std::string LIGHT = "light";
const std::string BOTTLE = "bottle";
const std::string HANDLE = "handle";
const std::string SHADOW = "shadow";
}  // namespace BathroomShelfLayer

namespace BathroomBottleLayer {
const std::string NAME = "BathroomBottleLayer.csb";
}  // namespace BathroomBottleLayer

namespace BedLayer {
const std::string NAME = "BedLayer.csb";
// The constant says BIRD_CASE but the node is "bird", the same text as BirdCaseLayer::BIRD, which
// belongs to another layout.
const std::string BIRD_CASE = "bird";
// The pillow nodes are plain "left" and "right", equal in text to ObjectLayer::LEFT and
// ObjectLayer::RIGHT. Use the constants of this namespace, so that a rename in one layout does not
// reach the other.
const std::string PILLOW_LEFT = "left";
const std::string PILLOW_RIGHT = "right";
const std::string FUTON = "futon";
}  // namespace BedLayer

namespace BirdCaseLayer {
const std::string NAME = "BirdCaseLayer.csb";
const std::string BIRD = "bird";
const std::string OPEN = "open";
}  // namespace BirdCaseLayer

namespace HangerRackLayer {
const std::string NAME = "HangerRackLayer.csb";
const std::string CLOTHES = "clothes";
}  // namespace HangerRackLayer

namespace ClothesLayer {
const std::string NAME = "ClothesLayer.csb";
const std::string YARN = "yarn";
}  // namespace ClothesLayer

namespace PondLayer {
const std::string NAME = "PondLayer.csb";
const std::string MARK = "mark";
const std::string BOARD = "board";
const std::string PENGUIN = "penguin";
}  // namespace PondLayer

namespace DoorLayer {
const std::string NAME = "DoorLayer.csb";
const std::string PENGUIN = "penguin";
// The node "lock" in this layout; DoorLockLayer::NAME is a separate layout file with its own
// children.
const std::string LOCK = "lock";
const std::string DOOR = "door";
const std::string DESERT = "desert";
}  // namespace DoorLayer

namespace DoorLockLayer {
const std::string NAME = "DoorLockLayer.csb";
const std::string LABEL = "label";
}  // namespace DoorLockLayer

namespace EntranceWindowLayer {
const std::string NAME = "EntranceWindowLayer.csb";
// WindowBirdLayer uses the same two names, "bird" and "key"; which node comes back depends on the
// parent passed to the lookup.
const std::string BIRD = "bird";
const std::string KEY = "key";
}  // namespace EntranceWindowLayer

namespace WindowBirdLayer {
const std::string NAME = "WindowBirdLayer.csb";
const std::string KEY = "key";
const std::string BIRD = "bird";
}  // namespace WindowBirdLayer

namespace SettingFloorLayer {
const std::string NAME = "SettingFloorLayer.csb";
}  // namespace SettingFloorLayer

namespace KitchenLayer {
const std::string NAME = "KitchenLayer.csb";
const std::string IH = "ih";
const std::string BOX = "box";
const std::string SHELF = "shelf";
const std::string FRYING_PAN = "fryingPan";
const std::string CAT = "cat";
const std::string FISH = "fish";
}  // namespace KitchenLayer

namespace IhLayer {
const std::string NAME = "IhLayer.csb";
const std::string FRYING_PAN = "fryingPan";
const std::string FISH = "fish";
}  // namespace IhLayer

namespace KitchenShelfLayer {
const std::string NAME = "KitchenShelfLayer.csb";
const std::string TOP = "top";
const std::string CENTER = "center";
const std::string BOTTOM = "bottom";
// The position comes last in the string though first in the constant: "image_" followed by TOP,
// CENTER or BOTTOM gives the matching image name, as in "image_top". Renaming one of a pair breaks
// that match.
const std::string TOP_IMAGE = "image_top";
const std::string CENTER_IMAGE = "image_center";
const std::string BOTTOM_IMAGE = "image_bottom";
const std::string ITEM = "item";
}  // namespace KitchenShelfLayer

namespace KitchenWindowLayer {
const std::string NAME = "KitchenWindowLayer.csb";
}  // namespace KitchenWindowLayer

namespace BoxLayer {
const std::string NAME = "BoxLayer.csb";
const std::string TONKACHI = "tonkachi";
const std::string OPEN = "open";
const std::string LABEL = "label";
}  // namespace BoxLayer

namespace TableLayer {
const std::string NAME = "TableLayer.csb";
const std::string BOTTLE = "bottle";
const std::string PC = "pc";
}  // namespace TableLayer

namespace KitchenBottleLayer {
const std::string NAME = "KitchenBottleLayer.csb";
const std::string OPEN = "open";
const std::string FRYING_PAN = "fryingPan";
}  // namespace KitchenBottleLayer

namespace PcLayer {
const std::string NAME = "PcLayer.csb";
// The node in this layout; MouseLayer::MOUSE has the same text but belongs to "MouseLayer.csb".
const std::string MOUSE = "mouse";
}  // namespace PcLayer

namespace MouseLayer {
const std::string NAME = "MouseLayer.csb";
// Node names come in several styles, "screw_up" here, "fryingPan" and "adLayer" elsewhere, so take
// the string from the layout instead of deriving it from the constant.
const std::string SCREW_UP = "screw_up";
const std::string SCREW_DOWN = "screw_down";
const std::string OPEN = "open";
const std::string BATTERY = "battery";
const std::string BACK = "back";
const std::string MOUSE = "mouse";
}  // namespace MouseLayer

namespace TrashLayer {
const std::string NAME = "TrashLayer.csb";
const std::string LIGHT = "light";
const std::string DARK = "dark";
const std::string ACTION = "action";
}  // namespace TrashLayer

namespace TvLayer {
const std::string NAME = "TvLayer.csb";
const std::string GAME = "game";
const std::string LABEL = "label";
// A node name despite its ending; the layout files here carry ".csb".
const std::string AD = "adLayer";
const std::string SHELF = "shelf";
}  // namespace TvLayer

namespace SofaLayer {
const std::string NAME = "SofaLayer.csb";
const std::string LEFT = "left";
const std::string CENTER = "center";
const std::string RIGHT = "right";
// Built like the shelf images: "sky_" followed by LEFT, CENTER or RIGHT, so LEFT goes with
// "sky_left".
const std::string LEFT_SKY = "sky_left";
const std::string CENTER_SKY = "sky_center";
const std::string RIGHT_SKY = "sky_right";
const std::string GAME = "game";
const std::string LURE = "lure";
}  // namespace SofaLayer

namespace GameMachineLayer {
const std::string NAME = "GameMachineLayer.csb";
const std::string OPEN = "open";
}  // namespace GameMachineLayer

namespace TreeLayer {
const std::string NAME = "TreeLayer.csb";
const std::string FLOOR = "floor";
}  // namespace TreeLayer

namespace GameLayer {
const std::string NAME = "GameLayer.csb";
}  // namespace GameLayer

namespace JumpingGameLayer {
const std::string NAME = "JumpingGameLayer.csb";
// Ends in an underscore, so it serves as a stem: with 1 appended it reads "sea_1".
// ActionGameLayer::SEA is the plain word "sea", and the two cannot replace each other.
const std::string SEA = "sea_";
const std::string ENEMY = "enemy";
const std::string ME = "me";
const std::string FIELD = "field";
const std::string ROCK = "rock";
const std::string RETRY = "retry";
const std::string GAMEOVER = "gameover";
const std::string START = "start";
const std::string HOWTO = "howto";
// A stem like SEA: with 2 appended it reads "tutorial_2".
const std::string TUTORIAL = "tutorial_";
const std::string TITLE = "title";
const std::string HEART = "heart";
const std::string CLEAR = "clear";
const std::string LABEL = "label";
const std::string BLACK = "black";
const std::string SANGO = "sango";
const std::string BLOCK = "block";
}  // namespace JumpingGameLayer

namespace ActionGameLayer {
const std::string NAME = "ActionGameLayer.csb";
const std::string HAMMER = "hammer";
// Same text as JumpingGameLayer::ENEMY, but for nodes of this layout; keeping two constants lets
// either layout be renamed alone.
const std::string ENEMY = "enemy";
const std::string SCORE = "score";
const std::string SEA = "sea";
const std::string FUNE = "fune";
}  // namespace ActionGameLayer

}  // namespace ObjectConstants
