// The items: one square picture each (shown in the strip and in the viewer),
// and the parts of the interactive close-ups of the flashlight, the remote
// and the chest.
#include "tools/art/Catalogue.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// Registers the item pictures and the pieces of the flashlight, remote, bottle and chest
// close-ups. Plain items come from one table whose rows are turned into entries by a single loop:
// a tinted card with a label, then the item's drawing in the area above it. Close-up pieces are
// added one by one; some reuse the card and others are bare overlays. Those with fixed coordinates
// are laid out for a picture of kItem pixels square, so they do not rescale if it changes.
const std::string kItems = "res/Items/Images";
// Side of the square item pictures, in pixels. It sets only the picture size: the flashlight
// helpers below place their parts around a literal centre of 200, half of this value.
constexpr int kItem = 400;

// The card every item sits on: a pastel square with the item's name.
void card(Canvas& c, Rgba tint, const std::string& label) {
    // The background has to be painted before the item, since it fills nearly the whole picture.
    // At 400 px the label is centred at 354 and drawArea returns 40, 30, 320 × 280, which ends at
    // 310. The two keep apart only through these numbers, so a taller label needs a shorter area.
    // An empty label skips the plate but does not enlarge the area.
    const Box b = c.bounds().inset(6);
    c.fillRoundRect(b, 40, shade(tint, 0.55f));
    c.strokeRoundRect(b, 40, 8, shade(tint, -0.1f));
    if (!label.empty()) plate(c, label, c.width() / 2.0f, c.height() - 46.0f, 34, pal::white, pal::ink, c.width() - 40.0f);
}
// The drawing area above the label.
Box drawArea(const Canvas& c) { return Box{40, 30, c.width() - 80.0f, c.height() - 120.0f}; }

// The flashlight standing up, its head at the top (the beam of the close-up
// shines upwards from it).
void uprightLight(Canvas& c, bool on) {
    // The on and off versions share one geometry, so nothing jumps when one replaces the other;
    // only the glow, the lens and the switch colour differ. The glow comes first so that it shines
    // out from behind the head.
    const float cx = 200;
    if (on) c.fillCircle(cx, 96, 70, hex(0xfff36b, 120));
    c.fillRoundRect(Box{cx - 42, 130, 84, 200}, 18, pal::blue);
    // The head narrows to the body's width and ends at 134, 4 px below the body's top, so the two
    // join without a gap.
    c.fillPolygon({{cx - 42, 134}, {cx - 62, 80}, {cx + 62, 80}, {cx + 42, 134}}, shade(pal::blue, -0.2f));
    c.fillRoundRect(Box{cx - 64, 66, 128, 22}, 8, on ? hex(0xfff9b0) : pal::metal);
    c.fillRoundRect(Box{cx - 14, 170, 28, 40}, 6, on ? pal::green : pal::red);
    c.fillRect(Box{cx - 42, 290, 84, 8}, shade(pal::blue, -0.35f));
}

// Shows the closed lid as an outline with a small grip near its lower edge. The body is wider than
// in uprightLight, 140 against 84 px.
void uprightLightBack(Canvas& c) {
    const float cx = 200;
    c.fillRoundRect(Box{cx - 70, 40, 140, 320}, 26, shade(pal::blue, -0.1f));
    c.strokeRoundRect(Box{cx - 60, 70, 120, 250}, 14, 4, shade(pal::blue, -0.4f));
    c.fillRoundRect(Box{cx - 20, 300, 40, 14}, 5, shade(pal::blue, -0.45f));
    title(c, "LID", cx, 190, 36, pal::white);
}

}  // namespace

void itemPictures(Pictures& p) {
    struct Item {
        std::string name;
        Rgba tint;
        std::string label;
        std::function<void(Canvas&, const Box&)> draw;
    };
    // A row gives the name, card tint, label and drawing; folder and size are added by the loop
    // below. The numbered lures, discs and rods call one shape function with a different number,
    // so a new variant needs a row here and support for its number there.
    const std::vector<Item> items = {
        {"yarn.png", pal::pink, "毛线 YARN", [](Canvas& c, const Box& b) { yarnBall(c, b, hex(0xe0508a)); }},
        {"fryingPan.png", pal::metal, "平底锅 PAN", [](Canvas& c, const Box& b) { fryingPan(c, b); }},
        {"lure_1.png", pal::red, "鱼饵 1 LURE", [](Canvas& c, const Box& b) { lure(c, b, 1); }},
        {"lure_2.png", pal::green, "鱼饵 2 LURE", [](Canvas& c, const Box& b) { lure(c, b, 2); }},
        {"lure_3.png", pal::yellow, "鱼饵 3 LURE", [](Canvas& c, const Box& b) { lure(c, b, 3); }},
        {"disc_1.png", pal::orange, "光盘 1 DISC", [](Canvas& c, const Box& b) { disc(c, b, 1); }},
        {"disc_2.png", pal::blue, "光盘 2 DISC", [](Canvas& c, const Box& b) { disc(c, b, 2); }},
        {"branch.png", pal::leaf, "树枝 BRANCH", [](Canvas& c, const Box& b) { branch(c, b); }},
        {"key.png", pal::gold, "钥匙 KEY", [](Canvas& c, const Box& b) { key(c, b); }},
        {"spanner.png", pal::darkMetal, "扳手 SPANNER", [](Canvas& c, const Box& b) { spanner(c, b); }},
        {"driver.png", pal::red, "螺丝刀 SCREWDRIVER", [](Canvas& c, const Box& b) { screwdriver(c, b); }},
        {"tonkachi.png", pal::wood, "锤子 HAMMER", [](Canvas& c, const Box& b) { hammer(c, b); }},
        {"remote.png", hex(0x30343a), "遥控器 REMOTE", [](Canvas& c, const Box& b) { remoteControl(c, b, false); }},
        {"battery.png", pal::orange, "电池 BATTERY", [](Canvas& c, const Box& b) { battery(c, b); }},
        {"bottle.png", hex(0x8fd3b0), "瓶子 BOTTLE", [](Canvas& c, const Box& b) { glassBottle(c, b, true); }},
        {"handle.png", pal::red, "把手 TAP HANDLE", [](Canvas& c, const Box& b) { tapHandle(c, b); }},
        {"fishingRod.png", pal::darkWood, "鱼竿 ROD", [](Canvas& c, const Box& b) { fishingRod(c, b, 0); }},
        {"fishingRod_lure1.png", pal::red, "鱼竿+鱼饵1", [](Canvas& c, const Box& b) { fishingRod(c, b, 1); }},
        {"fishingRod_lure2.png", pal::green, "鱼竿+鱼饵2", [](Canvas& c, const Box& b) { fishingRod(c, b, 2); }},
        {"fishingRod_lure3.png", pal::yellow, "鱼竿+鱼饵3", [](Canvas& c, const Box& b) { fishingRod(c, b, 3); }},
        {"fish.png", pal::water, "鱼 FISH", [](Canvas& c, const Box& b) { fish(c, b.cx(), b.cy(), b.w * 0.85f, hex(0x6a8fb0)); }},
        {"treasure.png", pal::gold, "宝箱 CHEST", [](Canvas& c, const Box& b) { treasureChest(c, b, 0); }},
        {"binoculars.png", pal::darkMetal, "望远镜 BINOCULARS", [](Canvas& c, const Box& b) { binoculars(c, b); }},
        {"Gull.png", pal::sky, "海鸥 GULL", [](Canvas& c, const Box& b) { gull(c, b.cx() - 10, b.cy() + 10, b.w * 0.6f); }},
    };
    // The row is copied into the lambda because the table exists only during this call. The card
    // must be drawn before the item, or it would cover it.
    for (const Item& it : items)
        p.add(it.name, kItems, kItem, kItem, [it](Canvas& c) {
            card(c, it.tint, it.label);
            it.draw(c, drawArea(c));
        });

    // ---- flashlight close-up (LightLayer: 400 × 400 over the item picture) ----------
    p.add("light.png", kItems, kItem, kItem, [](Canvas& c) {
        card(c, pal::blue, "手电筒 FLASHLIGHT");
        uprightLight(c, false);
    });
    p.add("light_shine.png", kItems, kItem, kItem, [](Canvas& c) {
        card(c, pal::yellow, "手电筒 ON");
        uprightLight(c, true);
    });
    p.add("light_beam.png", kItems, [](Canvas& c) {
        const float w = float(c.width()), h = float(c.height());
        // The beam is as wide as the picture at the top and narrows to 0.35 to 0.65 at the bottom,
        // where it meets the light. The second, narrower shape is translucent as well, so the
        // overlap makes the middle brighter. Both use fractions because the size comes from the
        // layouts.
        c.fillPolygon({{w * 0.35f, h}, {w * 0.65f, h}, {w, 0}, {0, 0}}, hex(0xfff36b, 110));
        c.fillPolygon({{w * 0.42f, h}, {w * 0.58f, h}, {w * 0.75f, 0}, {w * 0.25f, 0}}, hex(0xfffbd0, 120));
    });
    p.add("light_back.png", kItems, [](Canvas& c) {
        card(c, pal::blue, "背面 BACK");
        uprightLightBack(c);
    });
    p.add("light_lid_open.png", kItems, [](Canvas& c) {
        const Box b = c.bounds().inset(4);
        c.fillRoundRect(b, 18, hex(0x1d2a3a));
        c.strokeRoundRect(b, 18, 6, pal::metal);
        c.fillRect(Box{b.cx() - 30, b.y + 8, 60, 14}, pal::metal);
        // The signs show which way round the battery goes: plus at the top, by the contact plate,
        // and minus at the bottom.
        title(c, "+", b.cx(), b.y + 40, 30, pal::white);
        title(c, "-", b.cx(), b.bottom() - 30, 30, pal::white);
    });
    // The negative inset gives the battery a box 10 px wider than the picture on each side, so it
    // fills more of the width than the plain bounds would.
    p.add("light_battery_in.png", kItems, [](Canvas& c) { battery(c, c.bounds().inset(-10, 0)); });

    // ---- remote and bottle close-up (RemoteLayer) -----------------------------------
    p.add("remote_front.png", kItems, [](Canvas& c) { remoteControl(c, c.bounds().inset(-40, 0), false); });
    p.add("remote_back.png", kItems, [](Canvas& c) {
        card(c, hex(0x30343a), "背面 BACK");
        const Box body{110, 30, 180, 310};
        c.fillRoundRect(body, 40, hex(0x30343a));
        // The lid outline lies 10 px inside the body at both sides: 120 to 280 within 110 to 290.
        // The label is centred in it at 170.
        c.strokeRoundRect(Box{120, 80, 160, 180}, 10, 4, hex(0x55606a));
        title(c, "LID", 200, 170, 34, pal::white);
    });
    p.add("remote_lid_open.png", kItems, [](Canvas& c) {
        const Box b = c.bounds().inset(4);
        c.fillRoundRect(b, 14, hex(0x15181c));
        c.strokeRoundRect(b, 14, 5, hex(0x55606a));
        title(c, "+", b.cx(), b.y + 30, 28, pal::white);
    });
    p.add("remote_battery_in.png", kItems, [](Canvas& c) { battery(c, c.bounds().inset(-10, 0)); });
    p.add("remote_display.png", kItems, [](Canvas& c) {
        const Box b = c.bounds().inset(4);
        c.fillRoundRect(b, 12, hex(0x1b3a20));
        c.fillRoundRect(b.inset(6), 8, hex(0x7fe08a));
        TextStyle st;
        st.size = 16;
        st.align = Align::Right;
        st.color = hex(0x1b3a20);
        // The text is right-aligned 12 px from the frame's edge, which is 6 px inside the lighter
        // screen because the frame itself is 6 px wide.
        c.text("POWER ON", b.right() - 12, b.y + 20, st);
    });
    p.add("remote_display_button.png", kItems, [](Canvas& c) {
        const Box b = c.bounds().inset(3);
        c.fillRoundRect(b, 16, pal::red);
        c.strokeRoundRect(b, 16, 3, shade(pal::red, -0.4f));
        title(c, "BLINDS", b.cx(), b.cy(), 24, pal::ink, b.w - 10);
    });
    // The order gives the depth: the bottle, the crack on its glass, then the hammer in front. The
    // crack's points are fixed inside the bottle's box, so the two have to be moved together.
    p.add("bottle_tonkachi.png", kItems, [](Canvas& c) {
        glassBottle(c, Box{60, 40, 280, 330}, true);
        c.polyline({{190, 160}, {215, 200}, {185, 240}, {220, 290}}, 4, pal::white);
        hammer(c, Box{170, 10, 220, 220});
        title(c, "CRACK!", 110, 80, 40, pal::red);
    });
    p.add("remote_veil.png", kItems, [](Canvas& c) { c.clear(pal::black); });

    // ---- treasure chest (TreasureLayer: two frames of the opening) --------------------
    p.add("treasure_open_1.png", kItems, [](Canvas& c) {
        card(c, pal::gold, "宝箱 CHEST");
        treasureChest(c, drawArea(c), 0.4f);
    });
    p.add("treasure_open_2.png", kItems, [](Canvas& c) {
        card(c, pal::gold, "宝箱 OPEN");
        treasureChest(c, drawArea(c), 1.0f);
        // The sparkles come after the chest so that the lid cannot hide them.
        star(c, 120, 110, 22, pal::white);
        star(c, 290, 90, 16, pal::white);
    });
}

}  // namespace art
