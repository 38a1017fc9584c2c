// The room views: each wall or close-up (640 × 736), the tappable objects
// laid over it (each its own colour and label, drawn at the size the layout
// gives it), and the picture close-ups that carry the puzzles' clues.
#include <cmath>

#include "tools/art/Catalogue.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// Target folders for the painted files, handed to Pictures::add as its second argument. The
// fishing pictures go to kBed, although the rest of the pond's pictures go to kLiving, so look at
// the add call and not at the room to learn where a file lands.
const std::string kLiving = "res/ObjectLayers/Images";
const std::string kBath = "res/ObjectLayers/Bathroom/Images";
const std::string kBed = "res/ObjectLayers/BedView/Images";
const std::string kKitchen = "res/ObjectLayers/KitchenView/Images";
const std::string kBottles = "res/ObjectLayers/KitchenView/Images/Bottles";
const std::string kEntrance = "res/ObjectLayers/EntranceView/Images";
const std::string kGame = "res/GameScene/Images";
const std::string kSetting = "res/GameScene/SettingLayer";
// These two need to stay constexpr: they stand inside braced Box initialisers, whose fields take
// fractions, and there an int converts only when it is a constant expression. A plain int variable
// in the same place would be rejected as a narrowing conversion.
constexpr int kW = 640;
constexpr int kH = 736;

// A box as the room layouts place a child of the 640 × 736 picture.
Box at(float x, float y, float w, float h) { return fromLayout(x, y, w, h, kH); }

// An object picture: the drawing over the whole picture and its label.
std::function<void(Canvas&)> object(const std::string& label, std::function<void(Canvas&, const Box&)> draw,
                                    bool captionTop = false) {
    // The returned painter runs after object() has ended, so it owns its label and its drawing.
    // Capturing either by reference would leave it pointing at dead parameters.
    return [label, draw = std::move(draw), captionTop](Canvas& c) {
        draw(c, c.bounds());
        // The caption goes on after the drawing so that the drawing cannot cover it. An empty
        // label skips it, which the doors use because they paint their own name plate.
        if (!label.empty()) caption(c, c.bounds(), label, captionTop);
    };
}

// A soft outline on the background where an object of the layout sits, so
// the room reads even while the object picture is hidden.
void spot(Canvas& c, const Box& b, Rgba colour) { c.fillRoundRect(b.inset(-4), 12, withAlpha(colour, 60)); }

// The colours of the kitchen bottles, by the game's colour numbers.
struct BottleColour {
    // name is the lookup key for bottle() and also part of the picture's file name, so changing it
    // renames a file. initial is painted on the bottle itself, chinese on the plate below it in
    // the aquarium close-up.
    std::string name, initial, chinese;
    Rgba colour;
};
const std::vector<BottleColour>& bottleColours() {
    // Built on the first call and kept until the program ends, so the references that bottle()
    // gives out stay valid.
    static const std::vector<BottleColour> list = {
        {"red", "R", "红", pal::red},       {"yellow", "Y", "黄", pal::yellow}, {"pink", "P", "粉", pal::pink},
        {"green", "G", "绿", pal::green},   {"blue", "B", "蓝", pal::blue},     {"orange", "O", "橙", pal::orange},
    };
    // Callers share this one list and get it as const; its order decides the order in which the
    // kitchen bottle pictures are registered.
    return list;
}
// Finds a colour by its exact name with a plain search from the front; six entries need nothing
// faster.
const BottleColour& bottle(const std::string& name) {
    for (const BottleColour& b : bottleColours())
        if (b.name == name) return b;
    // An unknown name gives the first entry, red, and raises no error. A misspelt name in a colour
    // order therefore shows up as a second red bottle.
    return bottleColours().front();
}

// A big aquarium close-up; `extra` draws inside the glass.
void aquariumView(Canvas& c, const std::string& name, Rgba wall, const std::function<void(const Box&)>& extra) {
    // Paints from back to front: wall, floor, glass, water, sand, plants, bubbles, then the
    // caller's contents, the reflection and the room name. The five close-ups differ in name, wall
    // colour and what `extra` adds.
    c.clear(wall);
    c.fillRect(Box{0, 640, kW, 96}, shade(wall, -0.3f));
    // The tank covers x 40 to 600 and y 110 to 610. `extra` receives this box and places its
    // contents relative to it, so moving the tank moves the fish and bottles too.
    const Box tank{40, 110, 560, 500};
    // A negative inset grows the box, which leaves a dark frame 12 wide showing around the water.
    c.fillRoundRect(tank.inset(-12), 16, hex(0x2e3640));
    c.gradient(tank, hex(0x9fe0f5), hex(0x1f6fa5));
    c.fillRect(Box{tank.x, tank.bottom() - 70, tank.w, 70}, pal::sand);
    for (int i = 0; i < 5; ++i) {
        // The five plants stand at x 80, 200, 320, 440 and 560.
        const float x = tank.x + 40 + i * 120.0f;
        // Each stem starts 40 above the tank's bottom, inside the 70 deep sand, so it looks
        // rooted, and climbs to 260 above it.
        c.polyline({{x, tank.bottom() - 40}, {x + 12, tank.bottom() - 120}, {x - 6, tank.bottom() - 200}, {x + 8, tank.bottom() - 260}}, 9,
                   pal::leaf);
    }
    // i % 3 staggers the bubbles over three heights, y 150, 175 and 200, while x steps from 100 to
    // 575.
    for (int i = 0; i < 6; ++i) c.fillCircle(tank.x + 60 + i * 95.0f, tank.y + 40 + (i % 3) * 25.0f, 6, withAlpha(pal::white, 150));
    // Called here so that the contents cover the plants but lie under the reflection below. The
    // call happens before aquariumView returns, which is why callers may pass lambdas that capture
    // by reference.
    extra(tank);
    c.fillRect(Box{tank.x + 10, tank.y + 8, tank.w - 20, 8}, withAlpha(pal::white, 110));
    roomName(c, name);
}

// The digits of the door code painted large on lowered blinds.
void blindsClue(Canvas& c, const std::string& digits, const std::string& step) {
    // Shared by both blind pictures. Only the digits and the step text differ, so the two clues
    // line up when compared.
    c.clear(hex(0x1d2a3a));
    // The window spans x 70 to 570 and y 80 to 640, so its centre is (320, 360). The digits, the
    // step plate and the padlock are placed from this box.
    const Box window{70, 80, 500, 560};
    c.fillRect(window.inset(-16), hex(0xf4f1ea));
    blinds(c, window, hex(0xe8d8b8));
    TextStyle st;
    st.size = 230;
    st.color = hex(0x2a3b57);
    st.outline = 8;
    st.outlineColor = hex(0xfff8e8);
    // The text comes after blinds(), whose slats would otherwise hide it. The outline in a pale
    // colour keeps the dark digits apart from the slats.
    c.text(digits, window.cx(), window.cy() + 10, st);
    plate(c, step, window.cx(), window.y + 50, 30, hex(0x2a3b57), pal::white);
    padlock(c, Box{window.right() - 110, window.bottom() - 120, 90, 90}, false, pal::gold);
    roomName(c, "百叶窗放下了  THE BLINDS COME DOWN");
}

// A small four-dial lock for the box clue.
void dialLock(Canvas& c, const Box& b) {
    // Sized wholly by fractions of the box, so the same lock serves the 60 × 28 one on the front
    // door and the small one under the cooked fish.
    c.fillRoundRect(b, 10, hex(0x5a4030));
    // The dials start at 0.06, 0.29, 0.52 and 0.75 of the width and are 0.18 wide, so the last
    // ends at 0.93 and the gaps are 0.05. They stay blank; no digit is given away here.
    for (int i = 0; i < 4; ++i) c.fillRoundRect(b.part(0.06f + 0.23f * i, 0.2f, 0.18f, 0.6f), 4, hex(0xf4f1ea));
}

// The landing of the bathroom stairs, shared by its view and the settings reward.
void landing(Canvas& c) {
    // The 330 here and in floorBoards is the same line between wall and floor; change both
    // together. The room name is left to the callers, since they still have things to paint over
    // the landing.
    room(c, hex(0xd8e4ec), hex(0xa88a6a), 330);
    floorBoards(c, hex(0x8a6a4a), 330, 60);
    const Box window = at(500, 560, 180, 220);
    windowFrame(c, window, pal::white, pal::sky, shade(pal::sky, -0.2f));
    // The view goes inside the frame first and the white bar follows, or the sea would cover the
    // bar.
    seaView(c, window.inset(12), false);
    c.fillRect(Box{window.cx() - 6, window.y, 12, window.h}, pal::white);
    frameOnWall(c, Box{60, 110, 160, 120}, hex(0x9fd3f5));
    gull(c, 140, 175, 60, true);
}

void pondBank(Canvas& c) {
    // Backdrop for the pond view, the cast and the three catches. It writes no room name, because
    // those pictures first add their own objects and then the name.
    c.clear(hex(0x7fb86a));
    c.gradient(Box{0, 0, kW, 120}, hex(0x9fd3f5), hex(0xd8f0ff));
    // The green strip spans y 110 to 122 and covers the lower edge of the sky, which ends at 120,
    // so no hard seam is left.
    c.fillRect(Box{0, 110, kW, 12}, hex(0x5a9a4a));
    pond(c, Box{30, 250, 580, 440});
}

// The cabinet of the bathroom shelf, three doors above a shelf of bottles.
void shelfCabinet(Canvas& c, bool unlocked) {
    // Draws the closed cabinet and, by the flag, either a small shut padlock on door 3 or a
    // glowing outline with a larger open one. Callers add the room name and their own text.
    c.clear(hex(0xdce8ee));
    tiles(c, c.bounds(), hex(0xc4d4dc), 64);
    const Box body{10, 70, 620, 330};
    c.fillRoundRect(body, 12, hex(0x8a6a4a));
    for (int i = 0; i < 3; ++i) {
        // Layout x runs 120, 320, 520 in steps of 200; with doors 190 wide this leaves 10 between
        // neighbours.
        const Box d = at(120.0f + 200 * i, 500, 190, 300);
        c.fillRoundRect(d, 8, hex(0xe8d2b0));
        c.strokeRoundRect(d.inset(14), 6, 3, hex(0xb89a70));
        // Door 1 has its knob near the right edge, doors 2 and 3 near the left. i counts from 0
        // here, while the painted number is i + 1.
        c.fillCircle(i == 0 ? d.right() - 22 : d.x + 22, d.cy(), 8, pal::gold);
        title(c, std::to_string(i + 1), d.cx(), d.y + 40, 34, hex(0x8a6a4a));
    }
    // Repeats the loop's box for i = 2, since 120 + 200 × 2 = 520. If the doors move, this has to
    // move with them or the lock will sit beside its door.
    const Box third = at(520, 500, 190, 300);
    if (unlocked) {
        c.strokeRoundRect(third.inset(-6), 12, 10, hex(0xffe060));
        padlock(c, Box{third.cx() - 45, third.cy() - 30, 90, 90}, true, pal::gold);
    } else {
        padlock(c, Box{third.cx() - 35, third.cy() - 20, 70, 70}, false, pal::gold);
    }
    // The same four numbers are used again for the spot and the plate of the closed cabinet view,
    // so keep the three in step.
    const Box shelf = at(320, 170, 540, 180);
    c.fillRect(Box{shelf.x - 10, shelf.bottom() - 10, shelf.w + 20, 18}, hex(0x8a6a4a));
    // Six rings for the bottles' feet, 90 apart and starting 45 in, which centres them in the 540
    // wide shelf. The small bottles of bathroom_shelf_bottle_row.png have their centres at the
    // same offsets.
    for (int i = 0; i < 6; ++i)
        c.strokeEllipse(shelf.x + 45 + i * 90.0f, shelf.bottom() - 14, 30, 8, 3, hex(0x8a9aa4));
}

// Six places in a row on the bathroom shelf, numbered.
void bottleRow(Canvas& c) {
    // Only the empty places are drawn; the bottles are separate pictures, so they can be laid over
    // this in any arrangement.
    c.clear(hex(0xdce8ee));
    tiles(c, c.bounds(), hex(0xc4d4dc), 64);
    c.fillRect(Box{0, 478, kW, 26}, hex(0x8a6a4a));
    c.fillRect(Box{0, 504, kW, 10}, hex(0x5a4030));
    for (int i = 0; i < 6; ++i) {
        // Centres run from 70 to 570 in steps of 100. An outline is 90 wide, which leaves 10
        // between places.
        const float x = 70.0f + 100 * i;
        c.strokeEllipse(x, 474, 40, 10, 3, hex(0x6a7a84));
        // The outline starts at 258 and is 220 high, so it ends at 478, exactly where the shelf
        // board begins.
        c.strokeRoundRect(Box{x - 45, 258, 90, 220}, 20, 2, hex(0xa8b8c2));
        plate(c, std::to_string(i + 1), x, 560, 30);
    }
    roomName(c, "浴室架子上的瓶子  BATHROOM SHELF BOTTLES");
}

// A bottle of the bathroom puzzle: a bottle with a small gull on its label.
void gullBottle(Canvas& c, int n) {
    const Box b = c.bounds();
    const Rgba glass = hex(0x6fc0d8);
    // The neck reaches down to 0.30 of the height while the body starts at 0.24. The body is
    // painted later and hides the overlap, so no gap can show between them.
    c.fillRoundRect(b.part(0.36f, 0.0f, 0.28f, 0.3f), 8, shade(glass, -0.2f));
    c.fillRoundRect(b.part(0.32f, 0.0f, 0.36f, 0.06f), 5, hex(0x5a4030));
    c.fillRoundRect(b.part(0.06f, 0.24f, 0.88f, 0.76f), 22, glass);
    // The label ends at 0.78 of the height, which leaves clear glass for the number at 0.88.
    const Box label = b.part(0.12f, 0.42f, 0.76f, 0.36f);
    c.fillRoundRect(label, 10, pal::white);
    gull(c, label.cx() - 3, label.cy() - 6, label.w * 0.62f);
    TextStyle st;
    st.size = 22;
    st.color = pal::ink;
    c.text(std::to_string(n), b.cx(), b.y + b.h * 0.88f, st);
}

// The island as seen through the binoculars: six perches, gulls on 1, 4 and 5.
void gullsIsland(Canvas& c) {
    // The view is an ellipse 300 wide and 324 high from the centre, so it covers x 20 to 620 and y
    // 44 to 692. The rings and the black surround both use these values.
    const float cx = 320, cy = 368, r = 300;
    // Indexed from 0, so the true entries 0, 3 and 4 are perches 1, 4 and 5. The small bottles on
    // the bathroom shelf repeat this pattern in `shown`; the clue and the shelf must change
    // together.
    const bool gullAt[6] = {true, false, false, true, true, false};
    seaView(c, Box{0, 0, kW, kH}, false);
    c.fillEllipse(320, 470, 300, 70, hex(0x7a9a5a));
    c.fillEllipse(320, 450, 250, 40, hex(0x8aaa6a));
    for (int i = 0; i < 6; ++i) {
        // Perches stand at x 95 to 545, 90 apart. The outermost plate at (95, 500) still lies in
        // view: 0.56 + 0.17 = 0.73 of the ellipse equation, below 1.
        const float x = 95.0f + 90 * i;
        c.fillRect(Box{x - 10, 380, 20, 70}, pal::darkWood);
        c.fillRoundRect(Box{x - 32, 372, 64, 14}, 5, pal::wood);
        if (gullAt[i]) gull(c, x - 4, 338, 62);
        plate(c, std::to_string(i + 1), x, 500, 24);
    }
    // The dark edge of the binoculars' view.
    for (float t = 0; t < 30; t += 2) c.strokeEllipse(cx, cy, r - t, r * 1.08f - t, 2, hex(0x000000, std::uint8_t(90 - 3 * t)));
    // Painted after the scene so it masks what sticks out of the round view. The rings before it
    // fade inwards from alpha 90 to 6 at t = 28; a longer loop would take the value below zero,
    // and the cast to eight bits would wrap it to nearly opaque.
    c.fillOutsideEllipse(cx, cy, r, r * 1.08f, pal::black);
    roomName(c, "海鸥岛  GULLS' ISLAND");
}

// The sign at the pond: the rod cast from the board, and each lure beside what it catches.
void fishingMark(Canvas& c) {
    // Reads from top to bottom: first how to cast from the board, then one card for each lure with
    // an arrow to its catch.
    c.clear(hex(0xe8d8b0));
    c.strokeRoundRect(c.bounds().inset(10), 20, 10, pal::darkWood);
    title(c, "钓鱼  FISHING", 320, 62, 40, pal::darkWood);
    // The rod cast from the board into the pond.
    pond(c, Box{150, 110, 340, 150});
    plank(c, Box{190, 165, 140, 40}, pal::lightWood);
    plate(c, "木板 board", 250, 230, 16);
    // Rod, line and float share their end points: the rod ends at (390, 100) where the line
    // begins, and the line drops to the ring at about (410, 190).
    c.line(270, 170, 390, 100, 5, pal::darkWood);
    c.line(390, 100, 410, 185, 2, pal::ink);
    c.strokeEllipse(410, 190, 14, 5, 2, pal::white);
    // Lure number and the name of its catch. The loop picks the catch's drawing by position and
    // not by this number, so reordering the rows means reordering the three tests as well.
    const std::vector<std::pair<int, std::string>> rows = {{1, "望远镜"}, {2, "宝箱"}, {3, "鱼"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Card centres are at y 330, 465 and 600. A card is 116 high, so 19 stays free between
        // cards, and the first starts at 272, just under the pond's end at 260.
        const float y = 330.0f + 135 * i;
        c.fillRoundRect(Box{40, y - 58, 560, 116}, 16, hex(0xfff8e8));
        lure(c, Box{70, y - 50, 100, 100}, rows[i].first);
        plate(c, "鱼饵 " + std::to_string(rows[i].first), 120, y + 44, 16);
        arrow(c, Box{220, y - 40, 120, 80}, Dir::Right, pal::darkWood);
        const Box catchBox{380, y - 52, 110, 104};
        if (i == 0) binoculars(c, catchBox);
        if (i == 1) treasureChest(c, catchBox, 0);
        if (i == 2) fish(c, catchBox.cx(), catchBox.cy(), 100, hex(0x6a8fb0));
        TextStyle st;
        st.size = 24;
        st.color = pal::ink;
        st.align = Align::Left;
        c.text(rows[i].second, 500, y, st);
    }
}

// What each lure brings up, pulled out of the pond.
void catchPicture(Canvas& c, const std::string& what, const std::function<void(const Box&)>& draw) {
    // Shared by the three catches, so that they differ only in the object and its name. `draw` is
    // called before the function returns, which keeps the callers' reference captures valid.
    pondBank(c);
    plank(c, Box{100, 336, 440, 200}, pal::lightWood);
    // The fishing line ends at y 250, ten below the top of the catch's box, and is painted first
    // so that the catch hangs in front of its end.
    c.line(320, 0, 320, 250, 3, pal::ink);
    // This box has its centre at (320, 350), the same point the rays below start from.
    draw(Box{200, 240, 240, 220});
    for (int i = 0; i < 8; ++i) {
        // 0.785 is about an eighth of a full turn, so eight rays go once round. For i = 2 the ray
        // runs straight down from about (320, 470) to (320, 495).
        const float a = i * 0.785f;
        c.line(320 + 150 * std::cos(a), 350 + 120 * std::sin(a), 320 + 180 * std::cos(a), 350 + 145 * std::sin(a), 6,
               withAlpha(pal::white, 200));
    }
    title(c, "钓到了：" + what, 320, 640, 44, pal::darkWood, 600);
    roomName(c, "池塘  POND");
}

// The hob's fish once cooked; the grill marks spell the box code.
void cookedFish(Canvas& c, const Box& b, bool plate) {
    // The parameter `plate` hides the function plate() inside this body, so a name plate cannot be
    // drawn here without renaming the parameter. The dish goes first, under the fish.
    if (plate) c.fillEllipse(b.cx(), b.cy(), b.w * 0.5f, b.h * 0.45f, hex(0xf4f4f4));
    fish(c, b.cx(), b.cy(), b.w * 0.9f, hex(0xc8884a));
    TextStyle st;
    // Text size follows the picture's height: 52 for the 200 high hob picture and 36.4 for the 140
    // high kitchen one. The clue thus keeps its proportion to the fish in both.
    st.size = b.h * 0.26f;
    st.color = hex(0x3a2010);
    st.outline = 2;
    st.outlineColor = hex(0xf0c890);
    st.maxWidth = b.w * 0.5f;
    // These digits are a puzzle answer painted into the picture. Both fish pictures come through
    // here, so they cannot disagree.
    c.text("8 1 6 4", b.cx() - b.w * 0.04f, b.cy() + b.h * 0.02f, st);
    dialLock(c, b.part(0.36f, 0.78f, 0.22f, 0.16f));
}

// The floor panel's clue for the settings panel: effects 70, music 80.
void volumeClue(Canvas& c) {
    c.clear(hex(0xb89a78));
    // Thirteen joints, from y 0 to 720, stand for the floor boards around the panel.
    for (float y = 0; y < kH; y += 60) c.fillRect(Box{0, y, kW, 3}, hex(0x8a6a4a));
    const Box panelBox{60, 120, 520, 500};
    c.fillRoundRect(panelBox, 20, hex(0x4a3a2a));
    c.fillRoundRect(panelBox.inset(12), 14, hex(0xf4ecd8));
    // Label, percentage and whether the row is the effects one, which selects the speaker in place
    // of the note. Slider, knob and printed number all derive from the percentage, so changing the
    // clue means changing one number.
    const std::vector<std::tuple<std::string, int, bool>> rows = {{"音效", 70, true}, {"背景乐", 80, false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [label, value, effects] = rows[i];
        const float y = 260.0f + 200 * i;
        if (effects)
            speaker(c, Box{90, y - 60, 110, 110}, hex(0x3d6fb6));
        else
            musicNote(c, Box{90, y - 60, 110, 110}, hex(0x3d6fb6));
        // Made afresh for each row, because the code below changes size, alignment and colour for
        // the percentage; a style shared by the rows would carry those into the next label.
        TextStyle st;
        st.size = 40;
        st.color = pal::ink;
        st.align = Align::Left;
        c.text(label, 220, y - 30, st);
        c.fillRoundRect(Box{220, y + 20, 300, 26}, 12, hex(0xc8ccd2));
        // The track is 300 wide, so 70 fills 300 × 70 / 100 = 210 and 80 fills 240. Dividing by
        // 100.0f keeps fractions for values that do not come out even.
        c.fillRoundRect(Box{220, y + 20, 300 * value / 100.0f, 26}, 12, hex(0x4caf50));
        // The knob is 24 wide and shifted back by 12 to centre it on the end of the filled part:
        // at 70 that is x 430, with the knob from 418 to 442.
        c.fillRoundRect(Box{220 + 300 * value / 100.0f - 12, y + 10, 24, 46}, 8, pal::white);
        st.size = 60;
        st.align = Align::Right;
        st.color = hex(0xb5483a);
        c.text(std::to_string(value) + " %", 540, y - 30, st);
    }
    roomName(c, "地板上的面板  FLOOR PANEL");
}

// The landing in the three pictures of the settings reward.
void rewardPicture(Canvas& c, int step) {
    // Three steps over the same landing: 0 lights the panel, 1 slides it aside, and any other
    // value shows the stairs. The landing is repainted in full each time, so no step depends on an
    // earlier one.
    landing(c);
    // The box of the panel's spot in bathroom_entrance_landing.jpg. The two need the same numbers,
    // or the panel will seem to jump when the reward starts.
    const Box panelBox = at(320, 190, 260, 160);
    if (step == 0) {
        // The glow is translucent and 16 larger on each side; it goes under the panel so that only
        // its rim shows.
        c.fillRoundRect(panelBox.inset(-16), 20, hex(0xffe060, 120));
        c.fillRoundRect(panelBox, 12, hex(0x6a5a4a));
        speaker(c, panelBox.part(0.1f, 0.15f, 0.35f, 0.7f), hex(0xffe060));
        musicNote(c, panelBox.part(0.55f, 0.15f, 0.35f, 0.7f), hex(0xffe060));
        title(c, "咔嚓…  click", 320, 380, 40, hex(0xb5483a));
    } else if (step == 1) {
        // The dark opening is painted first and larger than the panel, by 30 at the sides and 10
        // above and below. The moved cover then overlaps its right part.
        c.fillRoundRect(panelBox.inset(-30, -10), 12, hex(0x1a1410));
        c.fillRoundRect(Box{panelBox.right() - 10, panelBox.y, panelBox.w * 0.5f, panelBox.h}, 12, hex(0x6a5a4a));
        title(c, "地板打开了  the floor opens", 320, 380, 34, hex(0xb5483a), 600);
    } else {
        stairs(c, at(320, 200, 360, 300), true);
        title(c, "出现了楼梯！  stairs down!", 320, 360, 36, hex(0xb5483a), 600);
    }
    roomName(c, "浴室入口  BATHROOM LANDING");
}

}  // namespace

// Registers each picture under its file name and folder with the function that paints it.
// Backgrounds name their size; pictures laid over them mostly leave it out. Some of those still
// paint at fixed pixels, such as the water and the gull's shadow, so a new layout size means
// revisiting them, while painters working from bounds() adapt.
void roomPictures(Pictures& p) {
    // ======================= living room, front wall (kitchen side) =======================
    p.add("living_front.jpg", kLiving, kW, kH, [](Canvas& c) {
        // room, wallpaper and floorBoards get the same floor line, 520 on this wall. Each wall has
        // its own value, and the furniture painted into the background is placed to suit it.
        room(c, hex(0xefe2c8), hex(0xb58a5a), 520);
        wallpaper(c, hex(0xe6d6b8), 520);
        floorBoards(c, hex(0x9a7248), 520);
        c.fillRect(Box{80, 80, 140, 8}, pal::darkWood);  // the hook rail over the kitchen door
        // The hooks start at y 84, halfway down the rail, so they look fixed to it.
        for (float x : {110.0f, 150.0f, 190.0f}) c.line(x, 84, x, 98, 4, pal::darkMetal);
        // Its top at 366 plus 154 gives 520, the floor line, so the cabinet stands on the floor.
        c.fillRoundRect(Box{492, 366, 136, 154}, 8, hex(0x8a6a4a));  // low cabinet under the aquarium
        c.strokeRoundRect(Box{502, 380, 116, 120}, 6, 3, hex(0x6a4a2a));
        lampShade(c, 470, 30, 90);
        c.fillEllipse(360, 640, 230, 60, hex(0xb04a3a, 110));  // rug under the table
        roomName(c, "客厅 · 厨房那面墙  LIVING ROOM: FRONT");
    });
    // The view is painted over the frame's panes and the middle bar comes last, as in the other
    // windows.
    p.add("living_kitchen_window.png", kLiving, object("厨房的窗 WINDOW", [](Canvas& c, const Box& b) {
              windowFrame(c, b, hex(0xf8f8f8), pal::sky, shade(pal::sky, -0.2f));
              seaView(c, b.inset(12), true);
              c.fillRect(Box{b.cx() - 6, b.y, 12, b.h}, hex(0xf8f8f8));
          }));
    // The label is empty because the plate below already names the door; a caption would say it
    // twice.
    p.add("living_kitchen_door.png", kLiving, object("", [](Canvas& c, const Box& b) {
              door(c, b, hex(0xd98a4a), true);
              plate(c, "厨房\nKITCHEN", b.cx(), b.y + 70, 24, hex(0xfff4d0));
          }));
    p.add("living_table.png", kLiving, object("桌子 TABLE", [](Canvas& c, const Box& b) { table(c, b, hex(0x8a5a32)); }));
    p.add("living_trash.png", kLiving, object("垃圾桶 TRASH", [](Canvas& c, const Box& b) { trashCan(c, b.inset(4, 0)); }));
    p.add("living_front_aquarium.png", kLiving, object("鱼缸", [](Canvas& c, const Box& b) {
              aquarium(c, b, pal::orange, pal::green, pal::red);
          }));
    // The true passed to cat() makes the fed cat, false the hungry one; both use the same fur
    // colour so that they read as one animal. The last argument puts the caption at the top.
    p.add("living_cat_fed.png", kLiving, object("猫 CAT", [](Canvas& c, const Box& b) { cat(c, b, hex(0xe0a050), true); }, true));
    p.add("living_fryingpan_hung.png", kLiving, object("", [](Canvas& c, const Box& b) { fryingPan(c, b); }));
    // One picture per colour, named from the list, for example kitchen_bottle_red.png. The painter
    // takes its own copy of bc, so it does not rely on the loop's reference.
    for (const BottleColour& bc : bottleColours())
        p.add("kitchen_bottle_" + bc.name + ".png", kBottles, 100, 250,
              [bc](Canvas& c) { kitchenBottle(c, c.bounds().inset(4, 2), bc.colour, bc.initial); });

    // ======================= living room, right wall (television) =======================
    p.add("living_right.jpg", kLiving, kW, kH, [](Canvas& c) {
        room(c, hex(0xd8e8d8), hex(0xa8845a), 560);
        wallpaper(c, hex(0xcadcca), 560, 48);
        floorBoards(c, hex(0x8a6a48), 560);
        const Box window = at(320, 620, 220, 160);
        windowFrame(c, window, pal::white, pal::sky, shade(pal::sky, -0.2f));
        seaView(c, window.inset(14), false);
        c.fillRect(Box{window.cx() - 7, window.y, 14, window.h}, pal::white);
        c.fillRect(Box{80, 331, 140, 10}, pal::darkWood);  // shelf under the aquarium
        // The television board and the game console with its two disc slots.
        c.fillRoundRect(Box{296, 481, 248, 90}, 8, hex(0x6a4a2a));
        // The console spans x 340 to 500 with its middle at 420. The slots lie 40 to either side,
        // at 380 and 460.
        c.fillRoundRect(Box{340, 478, 160, 64}, 8, hex(0x2e2e36));
        for (float x : {380.0f, 460.0f}) {
            const Box slot = at(x, 225, 50, 50);
            c.fillRoundRect(slot, 6, hex(0x15151a));
            // The test against 420, the console's middle, numbers the left slot 1 and the right
            // one 2. The disc pictures carry the same numbers.
            plate(c, x < 420 ? "1" : "2", slot.cx(), slot.bottom() + 14, 14);
        }
        plate(c, "游戏机 CONSOLE", 420, 588, 16);
        roomName(c, "客厅 · 电视那面墙  LIVING ROOM: RIGHT");
    });
    p.add("living_sofa.png", kLiving, object("沙发 SOFA", [](Canvas& c, const Box& b) { sofa(c, b, hex(0x5a7ac0)); }));
    p.add("living_tv.png", kLiving, object("电视 TV", [](Canvas& c, const Box& b) { television(c, b, hex(0x3a4a5a)); }, true));
    p.add("living_tree.png", kLiving, object("树 TREE", [](Canvas& c, const Box& b) { pottedTree(c, b); }));
    p.add("living_right_aquarium.png", kLiving, object("鱼缸", [](Canvas& c, const Box& b) {
              aquarium(c, b, pal::yellow, pal::blue, pal::pink);
          }));
    p.add("living_disc_1.png", kLiving, [](Canvas& c) { disc(c, c.bounds(), 1); });
    p.add("living_disc_2.png", kLiving, [](Canvas& c) { disc(c, c.bounds(), 2); });
    p.add("living_right_blinds.png", kLiving, [](Canvas& c) {
        blinds(c, c.bounds(), hex(0xe8d8b8));
        // The digits repeat those of blind_1.png, as the back wall's blinds repeat those of
        // blind_2.png. A change to the code has to be made in both the room picture and the
        // close-up.
        title(c, "① 69", c.width() / 2.0f, c.height() / 2.0f + 6, c.height() * 0.45f, hex(0x2a3b57));
    });

    // ======================= living room, back wall (doors) =======================
    p.add("living_back.jpg", kLiving, kW, kH, [](Canvas& c) {
        room(c, hex(0xe4dcec), hex(0x9a7a5a), 600);
        wallpaper(c, hex(0xd8cee2), 600, 52);
        floorBoards(c, hex(0x7a5a3a), 600, 40);
        // Wall fittings such as this lintel belong to the background, since they stay put while
        // the doors and windows are separate pictures.
        c.fillRect(Box{232, 196, 196, 14}, pal::darkWood);  // lintel of the front door
        plate(c, "出口 EXIT", 330, 176, 22, hex(0x3a9a4a), pal::white);
        c.fillRoundRect(Box{498, 531, 124, 20}, 5, pal::darkWood);  // stand of the aquarium
        // The legs start at 549, two above the lower edge of the stand's board at 551, so no gap
        // shows, and end at 604, just past the floor line at 600.
        c.fillRect(Box{508, 549, 10, 55}, pal::darkWood);
        c.fillRect(Box{602, 549, 10, 55}, pal::darkWood);
        c.fillRect(Box{460, 292, 160, 8}, hex(0xf8f8f8));  // sill of the entrance window
        c.fillEllipse(330, 680, 140, 30, hex(0x6a8a5a, 120));  // doormat
        roomName(c, "客厅 · 门那面墙  LIVING ROOM: BACK");
    });
    p.add("living_bathroom_door.png", kLiving, object("", [](Canvas& c, const Box& b) {
              door(c, b, hex(0x7ab0d8), true);
              plate(c, "浴室\nBATHROOM", b.cx(), b.y + 70, 22, hex(0xe8f4ff));
          }));
    p.add("living_front_door.png", kLiving, object("", [](Canvas& c, const Box& b) {
              door(c, b, hex(0x8a4a2a), true);
              plate(c, "大门\nFRONT DOOR", b.cx(), b.y + 70, 22, hex(0xfff0e0));
              // Four blank dials hint that a four-digit code opens this door; the blinds supply it
              // as the first two and last two digits.
              dialLock(c, Box{b.right() - 78, b.cy() + 20, 60, 28});
          }));
    p.add("living_entrance_window.png", kLiving, object("窗 WINDOW", [](Canvas& c, const Box& b) {
              windowFrame(c, b, hex(0xf8f8f8), pal::sky, shade(pal::sky, -0.2f));
              seaView(c, b.inset(10), false);
              c.fillRect(Box{b.cx() - 5, b.y, 10, b.h}, hex(0xf8f8f8));
          }));
    p.add("living_back_aquarium.png", kLiving, object("鱼缸", [](Canvas& c, const Box& b) {
              aquarium(c, b, pal::purple, pal::orange, pal::yellow);
          }));
    p.add("living_cat_hungry.png", kLiving, object("猫 CAT", [](Canvas& c, const Box& b) { cat(c, b, hex(0xe0a050), false); }, true));
    p.add("living_penguin_back.png", kLiving, object("企鹅", [](Canvas& c, const Box& b) { penguin(c, b.inset(4, 2)); }, true));
    p.add("living_bird_free.png", kLiving, [](Canvas& c) { songBird(c, c.bounds(), hex(0x4aa0e0)); });
    p.add("living_back_blinds.png", kLiving, [](Canvas& c) {
        blinds(c, c.bounds(), hex(0xe8d8b8));
        title(c, "② 37", c.width() / 2.0f, c.height() / 2.0f + 6, c.height() * 0.3f, hex(0x2a3b57));
    });

    // ======================= living room, left wall (pond and bed) =======================
    p.add("living_left.jpg", kLiving, kW, kH, [](Canvas& c) {
        room(c, hex(0xf0dcd0), hex(0x8aa878), 440);
        wallpaper(c, hex(0xe6cec0), 440, 56);
        // The remainders scatter the tufts without a random source, so the picture comes out the
        // same on each run. For i = 8, x is 664 % 640 = 24 and y is 460 + 296 % 260 = 496. The
        // lowest possible tuft starts at 719, still inside the picture.
        for (int i = 0; i < 30; ++i)  // the indoor garden's grass floor
            c.line(float((i * 83) % 640), 460.0f + (i * 37) % 260, float((i * 83) % 640) + 4, 448.0f + (i * 37) % 260, 3,
                   hex(0x6a9058));
        c.fillRect(Box{170, 161, 140, 10}, pal::darkWood);  // high shelf under the aquarium
        c.line(560, 0, 560, 150, 3, hex(0x6a6a6a));         // the cage's hook
        lampShade(c, 420, 20, 70);
        roomName(c, "客厅 · 池塘那面墙  LIVING ROOM: LEFT");
    });
    p.add("living_hanger_rack.png", kLiving, object("衣架 COAT RACK", [](Canvas& c, const Box& b) {
              // The rack is painted first so that the coat hangs in front of it.
              hangerRack(c, b);
              coat(c, b.part(0.12f, 0.1f, 0.5f, 0.5f), hex(0x8a4a8a));
          }));
    p.add("living_pond_board.png", kLiving, object("池塘 POND", [](Canvas& c, const Box& b) {
              pond(c, b);
              plank(c, b.part(0.25f, 0.3f, 0.5f, 0.3f), pal::lightWood);
          }, true));
    p.add("living_bed.png", kLiving, object("床 BED", [](Canvas& c, const Box& b) { bed(c, b, pal::wood, hex(0x6a9ad0)); }));
    p.add("living_left_aquarium.png", kLiving, object("鱼缸", [](Canvas& c, const Box& b) {
              aquarium(c, b, pal::red, pal::yellow, pal::blue);
          }));
    p.add("living_bird_caged.png", kLiving, [](Canvas& c) {
        // Bird before cage, or the bars would lie behind the bird. The bed view's cage keeps the
        // same order.
        songBird(c, c.bounds().inset(8), hex(0x4aa0e0));
        birdCage(c, c.bounds(), false);
    });
    p.add("living_penguin_pond.png", kLiving, object("企鹅", [](Canvas& c, const Box& b) { penguin(c, b.inset(4, 2)); }, true));

    // ======================= living-room aquarium close-ups =======================
    p.add("kitchen_aquarium.jpg", kLiving, kW, kH, [](Canvas& c) {
        aquariumView(c, "鱼缸  AQUARIUM (KITCHEN WALL)", hex(0xefe2c8), [&](const Box& tank) {
            // The colour order of the table's bottles, left to right, on the sand.
            const std::vector<std::string> order = {"green", "orange", "blue", "red", "pink", "yellow"};
            // Bottles start at x 70 and step by 86; at 72 wide the last ends at 572, inside the
            // tank's edge at 600. Their feet reach y 560, 20 into the sand.
            for (std::size_t i = 0; i < order.size(); ++i) {
                // The order is kept as names, so the colour, the initial and the Chinese word come
                // from the one shared list and stay consistent with the kitchen bottle pictures.
                const BottleColour& bc = bottle(order[i]);
                const float x = tank.x + 30 + i * 86.0f;
                kitchenBottle(c, Box{x, tank.bottom() - 230, 72, 180}, bc.colour, bc.initial);
                plate(c, bc.chinese, x + 36, tank.bottom() - 30, 20);
            }
            fish(c, tank.x + 140, tank.y + 90, 90, hex(0xb0b8c0), true);
            fish(c, tank.x + 420, tank.y + 140, 80, hex(0xb0b8c0), false);
        });
    });
    p.add("tv_aquarium.png", kLiving, kW, kH, [](Canvas& c) {
        aquariumView(c, "鱼缸  AQUARIUM (TV WALL)", hex(0xd8e8d8), [&](const Box& tank) {
            fish(c, tank.x + 160, tank.y + 160, 190, hex(0x3a5a9a), true);  // a tuna
            fish(c, tank.x + 400, tank.y + 300, 110, pal::yellow, false);
        });
    });
    p.add("entrance_aquarium.png", kLiving, kW, kH, [](Canvas& c) {
        aquariumView(c, "鱼缸  AQUARIUM (DOOR WALL)", hex(0xe4dcec), [&](const Box& tank) {
            // Purple, orange and yellow are the fish colours of the small
            // living_back_aquarium.png; keep the close-up and the small tank alike.
            fish(c, tank.x + 150, tank.y + 130, 120, pal::purple, true);
            fish(c, tank.x + 380, tank.y + 220, 120, pal::orange, false);
            fish(c, tank.x + 250, tank.y + 330, 90, pal::yellow, true);
        });
    });
    p.add("bed_aquarium.png", kLiving, kW, kH, [](Canvas& c) {
        aquariumView(c, "鱼缸  AQUARIUM (POND WALL)", hex(0xf0dcd0), [&](const Box& tank) {
            // The same three colours as living_left_aquarium.png, in the same order.
            fish(c, tank.x + 140, tank.y + 140, 120, pal::red, true);
            fish(c, tank.x + 400, tank.y + 180, 120, pal::yellow, false);
            fish(c, tank.x + 280, tank.y + 320, 100, pal::blue, true);
        });
    });

    // ======================= bathroom branch =======================
    p.add("bathroom_entrance_landing.jpg", kBath, kW, kH, [](Canvas& c) {
        landing(c);
        // Marks the panel's place in the background, so the floor still hints at it when the
        // panel's own picture is not shown.
        spot(c, at(320, 190, 260, 160), hex(0x6a5a4a));
        roomName(c, "浴室入口  BATHROOM LANDING");
    });
    p.add("bathroom_entrance_blinds_closed.png", kBath, [](Canvas& c) { blinds(c, c.bounds(), hex(0xe8d8b8)); });
    p.add("bathroom_entrance_stairs_down.png", kBath, object("往下的楼梯 STAIRS DOWN", [](Canvas& c, const Box& b) {
              stairs(c, b, true);
          }, true));
    p.add("bathroom_entrance_floor_panel.png", kBath, object("地板 FLOOR PANEL", [](Canvas& c, const Box& b) {
              c.fillRoundRect(b.inset(4), 10, hex(0x6a5a4a));
              c.strokeRoundRect(b.inset(14), 6, 3, hex(0x4a3a2a));
              // Speaker and note are the symbols volumeClue puts beside its two percentages, which
              // ties this panel to that clue.
              speaker(c, b.part(0.1f, 0.1f, 0.35f, 0.6f), hex(0xe8d8b8));
              musicNote(c, b.part(0.55f, 0.1f, 0.35f, 0.6f), hex(0xe8d8b8));
          }));
    p.add("bathroom_entrance_cat_waiting.png", kBath, object("猫在等 CAT", [](Canvas& c, const Box& b) {
              cat(c, b.inset(10), hex(0xe0a050), false);
              plate(c, "饿…", b.right() - 40, b.y + 30, 22);
          }));
    p.add("bathroom_room.jpg", kBath, kW, kH, [](Canvas& c) {
        room(c, hex(0xdce8ee), hex(0x9ab0bc), 440);
        // The wall tiles stop at 426 and leave a plain strip of 14 above the floor line at 440.
        // The floor tiles then fill 440 to 736.
        tiles(c, Box{0, 0, kW, 426}, hex(0xc4d4dc), 64);
        tiles(c, Box{0, 440, kW, 296}, hex(0x7a909c), 80);
        c.fillRoundRect(Box{470, 430, 140, 30}, 6, hex(0x8a9aa4));  // stand of the tank
        roomName(c, "浴室  BATHROOM");
    });
    p.add("bathroom_tub_far.png", kBath, object("浴缸 BATH TUB", [](Canvas& c, const Box& b) {
              bathTub(c, b, hex(0xf8f8f8), false);
          }));
    p.add("bathroom_aquarium_tank.png", kBath, object("鱼缸", [](Canvas& c, const Box& b) {
              aquarium(c, b, pal::pink, pal::green, pal::orange);
          }));
    p.add("bathroom_cabinet_far.png", kBath, object("柜子 CABINET", [](Canvas& c, const Box& b) {
              // Heights are shares of the picture: the cabinet takes the top 0.62, then come the
              // board and the six bottles. The last bottle ends at 0.91 of the width.
              cabinet(c, b.part(0, 0, 1, 0.62f), hex(0xe8d2b0), 3);
              c.fillRect(b.part(0.02f, 0.66f, 0.96f, 0.06f), hex(0x8a6a4a));
              for (int i = 0; i < 6; ++i) c.fillRoundRect(b.part(0.06f + 0.15f * i, 0.72f, 0.1f, 0.16f), 4, hex(0x6fc0d8));
          }));
    p.add("bathroom_stairs_up.png", kBath, object("往上 UP", [](Canvas& c, const Box& b) {
              stairs(c, b, false);
              arrow(c, b.part(0.25f, 0.1f, 0.5f, 0.4f), Dir::Up, hex(0xffffff));
          }));
    p.add("bathroom_exit_stairs.jpg", kBath, kW, kH, [](Canvas& c) {
        c.clear(hex(0x5a4636));
        stairs(c, Box{120, 120, 400, 616}, false);
        arrow(c, Box{220, 180, 200, 200}, Dir::Up, hex(0xffe060));
        plate(c, "回到客厅  BACK TO THE LIVING ROOM", 320, 440, 28);
        roomName(c, "浴室的楼梯  BATHROOM STAIRS");
    });
    const std::vector<std::string> gullSpots = {"bathroom_exit_gull.png", "bathroom_shelf_gull.png", "pondview_gull.png"};
    // rfind with start 0 tests whether the name begins with "pond". So pondview_gull.png goes to
    // kBed and the two bathroom gulls to kBath, while all three share one drawing.
    for (const std::string& name : gullSpots)
        p.add(name, name.rfind("pond", 0) == 0 ? kBed : kBath, [](Canvas& c) {
            gull(c, c.width() * 0.45f, c.height() * 0.55f, c.width() * 0.7f);
        });

    // ---- bath tub and faucet ----
    p.add("bathtab_empty.jpg", kBath, kW, kH, [](Canvas& c) {
        c.clear(hex(0xdce8ee));
        tiles(c, Box{0, 0, kW, 300}, hex(0xc4d4dc), 64);
        c.fillRoundRect(Box{10, 300, 620, 420}, 60, hex(0xf8f8f8));
        c.fillRoundRect(Box{40, 330, 560, 320}, 50, hex(0xe4ecf0));
        c.strokeRoundRect(Box{10, 300, 620, 420}, 60, 6, hex(0xb8c4ca));
        // The spout on the wall, with the square stem where a handle fits.
        faucet(c, at(320, 560, 200, 150), false);
        plate(c, "水龙头 FAUCET (没有把手)", 320, 270, 18);
        roomName(c, "浴缸  BATH TUB");
    });
    p.add("bathtab_water_full.png", kBath, [](Canvas& c) {
        // Alpha 170 lets the tub show through the water. The faucet view's water works the same
        // way with 180.
        c.fillRoundRect(c.bounds(), 50, hex(0x3f8fd8, 170));
        for (int i = 0; i < 5; ++i) c.fillEllipse(80.0f + i * 100, 40.0f + (i % 2) * 20, 40, 6, withAlpha(pal::white, 120));
    });
    p.add("bathtab_faucet_handle.png", kBath, object("", [](Canvas& c, const Box& b) { faucet(c, b, true); }));
    p.add("bathtab_driver_in_water.png", kBath, object("", [](Canvas& c, const Box& b) { screwdriver(c, b); }));
    p.add("bathtab_bottle_in_water.png", kBath, object("", [](Canvas& c, const Box& b) { glassBottle(c, b, true); }));
    p.add("faucet_wall.jpg", kBath, kW, kH, [](Canvas& c) {
        c.clear(hex(0xdce8ee));
        tiles(c, c.bounds(), hex(0xc4d4dc), 64);
        // The rim runs to y 760, past the picture's lower edge at 736, so most of its bottom
        // rounding is cut off and the tub seems to go on below.
        c.fillRoundRect(Box{0, 500, kW, 260}, 40, hex(0xf8f8f8));  // the tub's rim below
        c.fillRoundRect(Box{230, 250, 180, 50}, 20, pal::metal);     // the spout
        c.fillRoundRect(Box{270, 290, 40, 30}, 6, pal::darkMetal);
        // The stem is a 40 square centred in this box, so a handle picture laid on the same box
        // would cover it.
        const Box socket = at(320, 520, 240, 180);
        c.fillRoundRect(Box{socket.cx() - 20, socket.cy() - 20, 40, 40}, 6, pal::darkMetal);  // square stem
        c.strokeRoundRect(socket.inset(20), 20, 3, hex(0x8a9aa4));
        plate(c, "这里少了把手  a handle fits here", 320, socket.y + 4, 18);
        roomName(c, "水龙头  FAUCET");
    });
    p.add("faucet_tub_water.png", kBath, [](Canvas& c) {
        c.fillRoundRect(c.bounds(), 40, hex(0x3f8fd8, 180));
        for (int i = 0; i < 6; ++i) c.fillEllipse(60.0f + i * 105, 30, 40, 6, withAlpha(pal::white, 120));
    });
    p.add("faucet_running_water.png", kBath, [](Canvas& c) {
        c.fillRoundRect(c.bounds().inset(30, 0), 20, hex(0x6fb8f0, 200));
        for (int i = 0; i < 6; ++i) c.line(50, 20.0f + i * 40, 50, 40.0f + i * 40, 4, withAlpha(pal::white, 160));
    });
    // The same handle as the fitted picture, with a mark and an OPEN plate added after it; nothing
    // is rotated, so the extra marks alone show the turn.
    p.add("faucet_handle_turned.png", kBath, object("", [](Canvas& c, const Box& b) {
              tapHandle(c, b);
              c.line(b.x + 30, b.y + 40, b.x + 60, b.y + 20, 4, hex(0x3d6fb6));
              plate(c, "开 OPEN", b.cx(), b.bottom() - 20, 20);
          }));
    p.add("faucet_handle_fitted.png", kBath, object("", [](Canvas& c, const Box& b) { tapHandle(c, b); }));

    // ---- bathroom shelf and bottle puzzle ----
    p.add("bathroom_shelf_closed.jpg", kBath, kW, kH, [](Canvas& c) {
        shelfCabinet(c, false);
        spot(c, at(320, 170, 540, 180), hex(0x6fc0d8));
        // The plate sits 12 below the top of the shelf's box, and that box repeats the numbers
        // used in shelfCabinet.
        plate(c, "瓶子 BOTTLES", 320, at(320, 170, 540, 180).y + 12, 20);
        roomName(c, "浴室的柜子  BATHROOM CABINET");
    });
    p.add("bathroom_shelf_bottle_row.png", kBath, [](Canvas& c) {
        const bool shown[6] = {true, false, false, true, true, false};
        for (int i = 0; i < 6; ++i)
            if (shown[i]) {
                // Bottles are 60 wide and start at 15 + 90 × i, so their centres fall at 45, 315
                // and 405 for the three shown. These match the rings of the cabinet's shelf when
                // the picture is 540 wide.
                const Box b{15.0f + i * 90, 20, 60, 140};
                const Rgba glass = hex(0x6fc0d8);
                c.fillRoundRect(b.part(0.36f, 0.0f, 0.28f, 0.3f), 6, shade(glass, -0.2f));
                c.fillRoundRect(b.part(0.06f, 0.24f, 0.88f, 0.76f), 14, glass);
                c.fillRoundRect(b.part(0.12f, 0.42f, 0.76f, 0.34f), 6, pal::white);
                gull(c, b.cx() - 2, b.y + b.h * 0.56f, b.w * 0.5f);
            }
    });
    // Counts from 1 because i goes into both the file name and the number painted on the open
    // door.
    for (int i = 1; i <= 3; ++i)
        p.add("bathroom_shelf_door_" + std::to_string(i) + "_open.png", kBath, [i](Canvas& c) {
            const Box b = c.bounds();
            c.fillRoundRect(b, 8, hex(0x2a2018));
            c.fillRect(b.part(0.06f, 0.5f, 0.88f, 0.03f), hex(0x5a4030));  // the inner shelf
            // The open leaf is a strip 0.18 of the width, on the right for door 1 and on the left
            // for the other two, so it covers little of the shelf inside.
            const Box leaf = i == 1 ? b.part(0.82f, 0.0f, 0.18f, 1.0f) : b.part(0.0f, 0.0f, 0.18f, 1.0f);
            c.fillRoundRect(leaf, 6, hex(0xd8c2a0));
            title(c, std::to_string(i), b.cx(), b.bottom() - 24, 24, hex(0xe8d2b0));
        });
    p.add("bathroom_shelf_shadow.png", kBath, [](Canvas& c) {
        // Body, head and beak are set in fixed pixels and overlap, which makes them read as one
        // bird-shaped shadow.
        c.fillEllipse(60, 120, 40, 50, hex(0x000000, 150));
        c.fillCircle(72, 62, 24, hex(0x000000, 150));
        c.fillPolygon({{92, 58}, {118, 64}, {92, 72}}, hex(0x000000, 150));
    });
    p.add("bathroom_shelf_flashlight.png", kBath, [](Canvas& c) { flashlight(c, c.bounds(), false); });
    p.add("bathroom_shelf_tap_handle.png", kBath, [](Canvas& c) { tapHandle(c, c.bounds()); });
    p.add("bathroom_bottle_row_empty.jpg", kBath, kW, kH, [](Canvas& c) { bottleRow(c); });
    // i is captured by value, so each painter keeps its own number after the loop has moved on.
    for (int i = 1; i <= 6; ++i)
        p.add("bathroom_gull_bottle_" + std::to_string(i) + ".png", kBath, [i](Canvas& c) { gullBottle(c, i); });
    p.add("bathroom_shelf.png", kBath, kW, kH, [](Canvas& c) {
        shelfCabinet(c, true);
        title(c, "咔嗒！第三扇门打开了\ndoor 3 is unlocked", 320, 560, 38, hex(0xb5483a), 600);
        roomName(c, "浴室的柜子  BATHROOM CABINET");
    });
    p.add("bathroom_aquarium.png", kBath, kW, kH, [](Canvas& c) {
        aquariumView(c, "鱼缸  AQUARIUM (BATHROOM)", hex(0xdce8ee), [&](const Box& tank) {
            fish(c, tank.x + 160, tank.y + 150, 120, pal::pink, true);
            fish(c, tank.x + 390, tank.y + 250, 120, pal::green, false);
            fish(c, tank.x + 250, tank.y + 340, 90, pal::orange, true);
        });
    });

    // ======================= bed and bird cage =======================
    p.add("bedview_front.jpg", kBed, kW, kH, [](Canvas& c) {
        room(c, hex(0xf0dcd0), hex(0x9a7a5a), 420);
        wallpaper(c, hex(0xe6cec0), 420, 56);
        // The headboard ends at 200 + 220 = 420, the floor line, so it meets the floor.
        c.fillRoundRect(Box{40, 200, 560, 220}, 20, pal::wood);  // headboard
        c.strokeRoundRect(Box{60, 220, 520, 180}, 14, 4, pal::darkWood);
        c.line(540, 0, 540, 24, 3, hex(0x6a6a6a));  // the cage's hook
        frameOnWall(c, Box{90, 60, 140, 100}, pal::sky);
        roomName(c, "床  BED");
    });
    p.add("bedview_futon.png", kBed, object("被子 FUTON", [](Canvas& c, const Box& b) {
              c.fillRoundRect(b.inset(4), 30, hex(0x6a9ad0));
              // Three seams at a quarter, half and three quarters of the height. b.h * i is worked
              // out first, so the division by 4 keeps its fraction.
              for (int i = 1; i < 4; ++i) c.line(b.x + 20, b.y + b.h * i / 4, b.right() - 20, b.y + b.h * i / 4, 3, hex(0x5a8ac0));
          }));
    p.add("bedview_pillow_left.png", kBed, object("枕头", [](Canvas& c, const Box& b) {
              c.fillRoundRect(b.inset(4), 30, hex(0xf8f4ec));
              c.strokeRoundRect(b.inset(4), 30, 3, hex(0xc8c0b0));
          }));
    p.add("bedview_pillow_right.png", kBed, object("枕头", [](Canvas& c, const Box& b) {
              c.fillRoundRect(b.inset(4), 30, hex(0xf8ecec));
              c.strokeRoundRect(b.inset(4), 30, 3, hex(0xc8b0b0));
          }));
    p.add("bedview_birdcase.png", kBed, object("鸟笼 CAGE", [](Canvas& c, const Box& b) {
              songBird(c, b.part(0.2f, 0.35f, 0.6f, 0.4f), hex(0x4aa0e0));
              birdCage(c, b, false);
          }));
    p.add("birdcaseview_front.jpg", kBed, kW, kH, [](Canvas& c) {
        room(c, hex(0xf0dcd0), hex(0x9a7a5a), 640);
        wallpaper(c, hex(0xe6cec0), 640, 56);
        // The closed cage is painted empty; the bird is its own picture, so it can be shown or
        // hidden separately.
        birdCage(c, at(320, 380, 440, 540), false);
        roomName(c, "鸟笼  BIRD CAGE");
    });
    p.add("birdcaseview_open.png", kBed, [](Canvas& c) { birdCage(c, c.bounds(), true); });
    p.add("birdcaseview_bird.png", kBed, object("小鸟 BIRD", [](Canvas& c, const Box& b) {
              songBird(c, b.inset(8), hex(0x4aa0e0));
          }, true));

    // ======================= hanger rack and clothes =======================
    p.add("hangerrackview_front.jpg", kLiving, kW, kH, [](Canvas& c) {
        room(c, hex(0xf0dcd0), hex(0x8aa878), 600);
        wallpaper(c, hex(0xe6cec0), 600, 56);
        hangerRack(c, Box{170, 40, 300, 660});
        roomName(c, "衣架  COAT RACK");
    });
    p.add("hangerrackview_clothes.png", kLiving, object("衣服 CLOTHES", [](Canvas& c, const Box& b) {
              c.line(b.cx(), b.y, b.cx(), b.y + 30, 6, pal::darkMetal);
              coat(c, b.part(0.02f, 0.05f, 0.96f, 0.93f), hex(0x8a4a8a));
              c.line(b.x + b.w * 0.3f, b.y + b.h * 0.62f, b.x + b.w * 0.12f, b.y + b.h * 0.7f, 3, pal::pink);
          }));
    p.add("clothesview_front.jpg", kLiving, kW, kH, [](Canvas& c) {
        c.clear(hex(0x8a4a8a));
        // Slanted threads of the cloth, each drifting 60 to the right over the full height, drawn
        // before the pocket and buttons so that these lie on top.
        for (float x = 0; x < kW; x += 24) c.line(x, 0, x + 60, kH, 3, hex(0x7a3a7a));
        c.fillRoundRect(Box{360, 80, 220, 200}, 16, hex(0x7a3a7a));  // a pocket
        for (int i = 0; i < 4; ++i) c.fillCircle(330, 140.0f + i * 150, 16, hex(0xe8d0e8));
        roomName(c, "衣服  CLOTHES");
    });
    p.add("clothesview_yarn.png", kLiving, [](Canvas& c) {
        std::vector<Pt> thread;
        // Builds the wavy thread from a point every 8 pixels, swinging 6 up and down with a wave
        // about 79 long. It stops 40 short of the right edge, near the ball's left side at 44. A
        // picture narrower than 40 would give no points.
        for (int x = 0; x <= c.width() - 40; x += 8)
            thread.push_back(Pt{float(x), c.height() / 2.0f + 6 * std::sin(x * 0.08f)});
        c.polyline(thread, 6, hex(0xf27fb5));
        c.fillCircle(c.width() - 30.0f, c.height() / 2.0f, 14, hex(0xf27fb5));
        plate(c, "线头 THREAD", c.width() * 0.55f, 14, 12);
    });

    // ======================= pond =======================
    p.add("pondview_front.jpg", kLiving, kW, kH, [](Canvas& c) {
        pondBank(c);
        roomName(c, "池塘  POND");
    });
    p.add("pondview_board.png", kLiving, object("木板 BOARD", [](Canvas& c, const Box& b) { plank(c, b, pal::lightWood); }));
    p.add("pondview_bolt.png", kLiving, [](Canvas& c) { bolt(c, c.width() / 2.0f, c.height() / 2.0f, c.width() * 0.42f); });
    p.add("pondview_mark.png", kLiving, object("标记 SIGN", [](Canvas& c, const Box& b) {
              // The post starts at half height and the board reaches 0.6, so the board, painted
              // later, hides the post's top.
              c.fillRect(b.part(0.45f, 0.5f, 0.1f, 0.5f), pal::darkWood);
              c.fillRoundRect(b.part(0.05f, 0.05f, 0.9f, 0.55f), 8, hex(0xe8d8b0));
              c.strokeRoundRect(b.part(0.05f, 0.05f, 0.9f, 0.55f), 8, 4, pal::darkWood);
              fish(c, b.cx(), b.y + b.h * 0.3f, b.w * 0.5f, hex(0x6a8fb0));
          }));
    p.add("pondview_penguin.png", kLiving, object("企鹅", [](Canvas& c, const Box& b) { penguin(c, b.inset(6, 4)); }, true));
    p.add("fishingMark.png", kBed, kW, kH, [](Canvas& c) { fishingMark(c); });
    p.add("fishing_action.png", kBed, kW, kH, [](Canvas& c) {
        pondBank(c);
        plank(c, Box{100, 336, 440, 200}, pal::lightWood);
        // Plank, rod and ripples go over the shared bank in that order; the two rings share the
        // centre (460, 600), the outer one fainter, to suggest a spreading ripple.
        fishingRod(c, Box{80, 140, 420, 260}, 0);
        c.strokeEllipse(460, 600, 60, 16, 4, pal::white);
        c.strokeEllipse(460, 600, 90, 24, 3, withAlpha(pal::white, 140));
        title(c, "甩竿！  CAST!", 320, 690, 44, pal::darkWood);
        roomName(c, "池塘  POND");
    });
    p.add("aciton_fishing_binoculars.png", kBed, kW, kH, [](Canvas& c) {
        catchPicture(c, "望远镜", [&](const Box& b) { binoculars(c, b); });
    });
    p.add("aciton_fishing_box.png", kBed, kW, kH, [](Canvas& c) {
        catchPicture(c, "宝箱", [&](const Box& b) { treasureChest(c, b, 0); });
    });
    p.add("aciton_fishing_fish.png", kBed, kW, kH, [](Canvas& c) {
        catchPicture(c, "鱼", [&](const Box& b) { fish(c, b.cx(), b.cy(), b.w, hex(0x6a8fb0)); });
    });

    // ======================= kitchen, entrance and the blinds =======================
    p.add("gulls_island.png", kKitchen, kW, kH, [](Canvas& c) { gullsIsland(c); });
    p.add("box_open.png", kKitchen, kW, kH, [](Canvas& c) {
        c.clear(hex(0xe8d8c0));
        const Box box{80, 220, 480, 360};
        c.fillRoundRect(box, 16, hex(0x7a5030));
        c.fillRoundRect(box.inset(24), 10, hex(0x2a1a10));
        // The raised lid is a trapezium: as wide as the box at its top edge, y 220, and 30
        // narrower at each side 150 higher, which suggests it leans back.
        c.fillPolygon({{box.x, box.y}, {box.right(), box.y}, {box.right() - 30, box.y - 150}, {box.x + 30, box.y - 150}}, hex(0x9a6a40));
        title(c, "打开了  OPEN", 320, 660, 40, hex(0x7a5030));
        roomName(c, "箱子  BOX");
    });
    // The hob's fish has no dish and the kitchen's has one; size and flag are all that differ
    // between the two pictures.
    p.add("ihview_fish.png", kKitchen, 300, 200, [](Canvas& c) { cookedFish(c, c.bounds(), false); });
    p.add("kitchenview_fish.png", kKitchen, 200, 140, [](Canvas& c) { cookedFish(c, c.bounds(), true); });
    p.add("settingfloorview_front.jpg", kEntrance, kW, kH, [](Canvas& c) { volumeClue(c); });
    // The step plates give the reading order: 69 comes first and 37 last, so the door code reads
    // 6937.
    p.add("blind_1.png", kGame, kW, kH, [](Canvas& c) { blindsClue(c, "69", "① 前两位  first two"); });
    p.add("blind_2.png", kGame, kW, kH, [](Canvas& c) { blindsClue(c, "37", "② 后两位  last two"); });
    // The three reward pictures in the order of their steps, 0 to 2. The file names do not show
    // that order, so go by the number passed to rewardPicture.
    p.add("bathroom_entrance_setting.png", kSetting, kW, kH, [](Canvas& c) { rewardPicture(c, 0); });
    p.add("bathroom_entrance.png", kSetting, kW, kH, [](Canvas& c) { rewardPicture(c, 1); });
    p.add("setting_action_2.png", kSetting, kW, kH, [](Canvas& c) { rewardPicture(c, 2); });
}

}  // namespace art
