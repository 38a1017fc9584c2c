#pragma once
// Simple drawings shared by the placeholder pictures: furniture, animals,
// the items of the game and a few icons. Each draws inside the box it is
// given, so one drawing serves a room picture, a close-up and a strip icon.
#include <string>

#include "tools/art/Canvas.h"

namespace art {

namespace pal {
constexpr Rgba ink = hex(0x2b2b2b);
constexpr Rgba white = hex(0xffffff);
constexpr Rgba black = hex(0x000000);
constexpr Rgba wood = hex(0x9c6b3f);
constexpr Rgba darkWood = hex(0x6b4426);
constexpr Rgba lightWood = hex(0xc9995f);
constexpr Rgba metal = hex(0x9aa3ab);
constexpr Rgba darkMetal = hex(0x5d666e);
constexpr Rgba water = hex(0x3f8fd8);
constexpr Rgba sky = hex(0x9fd3f5);
constexpr Rgba sea = hex(0x2f78b8);
constexpr Rgba sand = hex(0xe6cf96);
constexpr Rgba leaf = hex(0x3f9a4a);
constexpr Rgba gold = hex(0xf2c230);
constexpr Rgba red = hex(0xd93a32);
constexpr Rgba orange = hex(0xf08a24);
constexpr Rgba yellow = hex(0xf5d63a);
constexpr Rgba green = hex(0x3fae49);
constexpr Rgba blue = hex(0x2f6fd6);
constexpr Rgba pink = hex(0xf27fb5);
constexpr Rgba purple = hex(0x8a55c8);
}  // namespace pal

// ---- labels ----------------------------------------------------------------
// A rounded plate with text, centred on (cx, cy); returns the plate's box.
Box plate(Canvas& c, const std::string& text, float cx, float cy, float size, Rgba fill = pal::white,
          Rgba ink = pal::ink, float maxWidth = 0);
// A plate at the bottom (or top) of the box, sized to fit inside it.
void caption(Canvas& c, const Box& b, const std::string& text, bool top = false, Rgba fill = pal::white);
// Big centred text with a white halo.
void title(Canvas& c, const std::string& text, float cx, float cy, float size, Rgba ink = pal::ink,
           float maxWidth = 0);

// ---- rooms -----------------------------------------------------------------
// A wall above `floorY` and a floor below it, with a skirting board.
void room(Canvas& c, Rgba wall, Rgba floor, float floorY);
// Faint vertical stripes on the wall part (above floorY).
void wallpaper(Canvas& c, Rgba stripe, float floorY, float spacing = 40);
// Floor boards below floorY.
void floorBoards(Canvas& c, Rgba line, float floorY, float spacing = 46);
// Square tiles over the box.
void tiles(Canvas& c, const Box& b, Rgba grout, float size);
// The name of the view in the top-left corner.
void roomName(Canvas& c, const std::string& text);

// ---- furniture and fittings --------------------------------------------------
void door(Canvas& c, const Box& b, Rgba colour, bool knobRight = true);
void windowFrame(Canvas& c, const Box& b, Rgba frame, Rgba glassTop, Rgba glassBottom);
void seaView(Canvas& c, const Box& b, bool island);
void blinds(Canvas& c, const Box& b, Rgba colour);
void table(Canvas& c, const Box& b, Rgba top);
void sofa(Canvas& c, const Box& b, Rgba colour);
void television(Canvas& c, const Box& b, Rgba screen);
void pottedTree(Canvas& c, const Box& b);
void bed(Canvas& c, const Box& b, Rgba frame, Rgba cover);
void bathTub(Canvas& c, const Box& b, Rgba colour, bool water);
void pond(Canvas& c, const Box& b);
void plank(Canvas& c, const Box& b, Rgba colour);
void bolt(Canvas& c, float cx, float cy, float r);
void aquarium(Canvas& c, const Box& b, Rgba fish1, Rgba fish2, Rgba fish3);
void cabinet(Canvas& c, const Box& b, Rgba colour, int doors);
void stairs(Canvas& c, const Box& b, bool down);
void hangerRack(Canvas& c, const Box& b);
void coat(Canvas& c, const Box& b, Rgba colour);
void birdCage(Canvas& c, const Box& b, bool open);
void trashCan(Canvas& c, const Box& b);
void faucet(Canvas& c, const Box& b, bool handle);
void lampShade(Canvas& c, float cx, float top, float w);
void frameOnWall(Canvas& c, const Box& b, Rgba inside);

// ---- animals -------------------------------------------------------------------
void fish(Canvas& c, float cx, float cy, float length, Rgba colour, bool right = true);
void cat(Canvas& c, const Box& b, Rgba colour, bool happy);
void penguin(Canvas& c, const Box& b);
void gull(Canvas& c, float cx, float cy, float size, bool flying = false);
void songBird(Canvas& c, const Box& b, Rgba colour);

// ---- items -------------------------------------------------------------------
void yarnBall(Canvas& c, const Box& b, Rgba colour);
void fryingPan(Canvas& c, const Box& b);
// Lure 1: red and white spoon; lure 2: green frog; lure 3: yellow minnow.
void lure(Canvas& c, const Box& b, int kind);
void disc(Canvas& c, const Box& b, int number);
void branch(Canvas& c, const Box& b);
void key(Canvas& c, const Box& b);
void spanner(Canvas& c, const Box& b);
void screwdriver(Canvas& c, const Box& b);
void hammer(Canvas& c, const Box& b);
void remoteControl(Canvas& c, const Box& b, bool display);
void battery(Canvas& c, const Box& b);
void flashlight(Canvas& c, const Box& b, bool on);
void glassBottle(Canvas& c, const Box& b, bool withRemote);
void tapHandle(Canvas& c, const Box& b);
void fishingRod(Canvas& c, const Box& b, int lureKind);
void treasureChest(Canvas& c, const Box& b, float openness);
void binoculars(Canvas& c, const Box& b);
// A coloured kitchen bottle with the colour's initial on its label.
void kitchenBottle(Canvas& c, const Box& b, Rgba colour, const std::string& initial);

// ---- icons ---------------------------------------------------------------------
enum class Dir { Left, Right, Up, Down, Back };
void arrow(Canvas& c, const Box& b, Dir d, Rgba colour);
void crossMark(Canvas& c, const Box& b, Rgba colour);
void speaker(Canvas& c, const Box& b, Rgba colour);
void musicNote(Canvas& c, const Box& b, Rgba colour);
void padlock(Canvas& c, const Box& b, bool open, Rgba colour);
void lightBulb(Canvas& c, const Box& b);
void warningSign(Canvas& c, const Box& b);
void star(Canvas& c, float cx, float cy, float r, Rgba colour);

}  // namespace art
