/*
 * Declares string objects that are defined elsewhere, so this header gives its users the names and
 * not the text. The inner namespaces keep one view's strings apart from another's: an identifier
 * repeated in two of them denotes two objects, which may hold different text. The text is matched
 * against a layout only at run time, so a misspelt value or a child renamed in the layout still
 * compiles. The objects are built during static initialization, and a global in another source
 * file must not read them in its own initializer, because they may not be constructed yet.
 */
#pragma once
// Names of the room views and television games: each view's layout file
// (NAME) and the child nodes it looks up in that layout.
#include <string>

namespace ObjectConstants {

namespace ObjectLayer {
// The pictures ("points") of a view; a single-picture view uses FRONT.
extern const std::string FRONT;
// The extern matters on every line here: a const at namespace scope is otherwise private to each
// source file, and a bare const std::string would define a separate empty string in each one. For
// the same reason the defining file has to see these declarations, or its definitions stay private
// and users fail to link.
extern const std::string RIGHT;
extern const std::string BACK;
extern const std::string LEFT;
}  // namespace ObjectLayer

namespace LivingLayer {
// Each namespace from here on has a NAME, so using-directives for two views in one scope make a
// bare NAME ambiguous and the compiler rejects it.
extern const std::string NAME;
extern const std::string AQUARIUM;
extern const std::string CLOSE;
extern const std::string WINDOW;
extern const std::string KITCHEN;
extern const std::string TABLE;
extern const std::string TRASH;
// FRYING_PAN is declared for four views, here and in KitchenLayer, IhLayer and KitchenBottleLayer.
// Renaming the child in one layout means changing just that view's definition.
extern const std::string FRYING_PAN;
extern const std::string CAT;
extern const std::string SOFA;
extern const std::string TV;
extern const std::string TREE;
extern const std::string BATHROOM;
extern const std::string DOOR;
extern const std::string PENGUIN;
extern const std::string HANGER_RACK;
extern const std::string POND;
extern const std::string BED;
extern const std::string BIRD;
}  // namespace LivingLayer

namespace BathroomEntranceLayer {
extern const std::string NAME;
extern const std::string STAIRS;
extern const std::string CLOSE;
extern const std::string CAT;
extern const std::string SETTING;
}  // namespace BathroomEntranceLayer

namespace BathroomLayer {
extern const std::string NAME;
extern const std::string BOTTLE;
extern const std::string BATHTAB;
extern const std::string STAIRS;
extern const std::string AQUARIUM;
}  // namespace BathroomLayer

namespace BathroomExitLayer {
// With NAME alone, this view has no child that can be looked up through this header; a new one
// needs both a declaration here and a definition.
extern const std::string NAME;
}  // namespace BathroomExitLayer

namespace BathTabLayer {
extern const std::string NAME;
extern const std::string WATER;
extern const std::string HANDLE;
extern const std::string DRIVER;
extern const std::string BOTTLE;
}  // namespace BathTabLayer

namespace FaucetLayer {
extern const std::string NAME;
extern const std::string HANDLE;
extern const std::string FAUCET;
extern const std::string HANDLE_OPEN;
extern const std::string WATER;
}  // namespace FaucetLayer

namespace BathroomShelfLayer {
extern const std::string NAME;
extern const std::string LIGHT;
extern const std::string BOTTLE;
extern const std::string HANDLE;
extern const std::string SHADOW;
}  // namespace BathroomShelfLayer

namespace BathroomBottleLayer {
extern const std::string NAME;
}  // namespace BathroomBottleLayer

namespace BedLayer {
extern const std::string NAME;
extern const std::string BIRD_CASE;
extern const std::string PILLOW_LEFT;
extern const std::string PILLOW_RIGHT;
extern const std::string FUTON;
}  // namespace BedLayer

namespace BirdCaseLayer {
extern const std::string NAME;
extern const std::string BIRD;
extern const std::string OPEN;
}  // namespace BirdCaseLayer

namespace HangerRackLayer {
extern const std::string NAME;
extern const std::string CLOTHES;
}  // namespace HangerRackLayer

namespace ClothesLayer {
extern const std::string NAME;
extern const std::string YARN;
}  // namespace ClothesLayer

namespace PondLayer {
extern const std::string NAME;
extern const std::string MARK;
extern const std::string BOARD;
extern const std::string PENGUIN;
}  // namespace PondLayer

namespace DoorLayer {
extern const std::string NAME;
extern const std::string PENGUIN;
extern const std::string LOCK;
// Three things share the word: LivingLayer::DOOR, this child, and the namespace DoorLayer, whose
// NAME is a layout file and not a child. Passing NAME where a child is expected compiles, as both
// are plain std::string.
extern const std::string DOOR;
extern const std::string DESERT;
}  // namespace DoorLayer

namespace DoorLockLayer {
extern const std::string NAME;
extern const std::string LABEL;
}  // namespace DoorLockLayer

namespace EntranceWindowLayer {
extern const std::string NAME;
extern const std::string BIRD;
extern const std::string KEY;
}  // namespace EntranceWindowLayer

namespace WindowBirdLayer {
extern const std::string NAME;
extern const std::string KEY;
extern const std::string BIRD;
}  // namespace WindowBirdLayer

namespace SettingFloorLayer {
extern const std::string NAME;
}  // namespace SettingFloorLayer

namespace KitchenLayer {
extern const std::string NAME;
extern const std::string IH;
extern const std::string BOX;
extern const std::string SHELF;
extern const std::string FRYING_PAN;
extern const std::string CAT;
extern const std::string FISH;
}  // namespace KitchenLayer

namespace IhLayer {
extern const std::string NAME;
extern const std::string FRYING_PAN;
extern const std::string FISH;
}  // namespace IhLayer

namespace KitchenShelfLayer {
extern const std::string NAME;
extern const std::string TOP;
extern const std::string CENTER;
extern const std::string BOTTOM;
// TOP, CENTER and BOTTOM each have an _IMAGE partner, a separate string. All six have the same
// type, so swapping a name with its partner, or with one from another row, passes the compiler.
extern const std::string TOP_IMAGE;
extern const std::string CENTER_IMAGE;
extern const std::string BOTTOM_IMAGE;
extern const std::string ITEM;
}  // namespace KitchenShelfLayer

namespace KitchenWindowLayer {
extern const std::string NAME;
}  // namespace KitchenWindowLayer

namespace BoxLayer {
extern const std::string NAME;
extern const std::string TONKACHI;
extern const std::string OPEN;
extern const std::string LABEL;
}  // namespace BoxLayer

namespace TableLayer {
extern const std::string NAME;
extern const std::string BOTTLE;
extern const std::string PC;
}  // namespace TableLayer

namespace KitchenBottleLayer {
extern const std::string NAME;
extern const std::string OPEN;
extern const std::string FRYING_PAN;
}  // namespace KitchenBottleLayer

namespace PcLayer {
extern const std::string NAME;
extern const std::string MOUSE;
}  // namespace PcLayer

namespace MouseLayer {
extern const std::string NAME;
extern const std::string SCREW_UP;
extern const std::string SCREW_DOWN;
extern const std::string OPEN;
extern const std::string BATTERY;
extern const std::string BACK;
extern const std::string MOUSE;
}  // namespace MouseLayer

namespace TrashLayer {
extern const std::string NAME;
extern const std::string LIGHT;
extern const std::string DARK;
extern const std::string ACTION;
}  // namespace TrashLayer

namespace TvLayer {
extern const std::string NAME;
extern const std::string GAME;
extern const std::string LABEL;
extern const std::string AD;
extern const std::string SHELF;
}  // namespace TvLayer

namespace SofaLayer {
extern const std::string NAME;
extern const std::string LEFT;
extern const std::string CENTER;
extern const std::string RIGHT;
// LEFT, CENTER and RIGHT each have a _SKY partner here, so a further position would need two
// declarations and two definitions to keep the pairs whole.
extern const std::string LEFT_SKY;
extern const std::string CENTER_SKY;
extern const std::string RIGHT_SKY;
extern const std::string GAME;
extern const std::string LURE;
}  // namespace SofaLayer

namespace GameMachineLayer {
extern const std::string NAME;
extern const std::string OPEN;
}  // namespace GameMachineLayer

namespace TreeLayer {
extern const std::string NAME;
extern const std::string FLOOR;
}  // namespace TreeLayer

namespace GameLayer {
extern const std::string NAME;
}  // namespace GameLayer

namespace JumpingGameLayer {
extern const std::string NAME;
extern const std::string SEA;
extern const std::string ENEMY;
extern const std::string ME;
extern const std::string FIELD;
extern const std::string ROCK;
extern const std::string RETRY;
extern const std::string GAMEOVER;
extern const std::string START;
extern const std::string HOWTO;
extern const std::string TUTORIAL;
extern const std::string TITLE;
extern const std::string HEART;
extern const std::string CLEAR;
extern const std::string LABEL;
extern const std::string BLACK;
extern const std::string SANGO;
extern const std::string BLOCK;
}  // namespace JumpingGameLayer

namespace ActionGameLayer {
extern const std::string NAME;
extern const std::string HAMMER;
// ENEMY and SEA also exist in JumpingGameLayer. Code copied from one game to the other still
// compiles with the wrong namespace and then searches with the other game's text.
extern const std::string ENEMY;
extern const std::string SCORE;
extern const std::string SEA;
extern const std::string FUNE;
}  // namespace ActionGameLayer

}  // namespace ObjectConstants
