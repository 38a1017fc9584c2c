// The play screen's bars and buttons, the overlays, the title, splash and
// ending scenes, the message-box icons, the digits and the particle pictures.
#include <cmath>

#include "tools/art/Catalogue.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// Registers the pictures of the interface, the scenes and the particles in a Pictures catalogue.
// interfacePictures only adds entries: a file name, a folder from the constants here, an optional
// fixed size and a lambda that paints a Canvas when it is called later. The helpers in the unnamed
// namespace hold the looks that several entries share, such as button faces, framed panels and
// tutorial slides, and draw their icons with the functions from Shapes.h. Entries share nothing
// but constants, so they can be drawn in any order; within one picture, later calls paint over
// earlier ones.
const std::string kGame = "res/GameScene/Images";
const std::string kNumber = "res/GameScene/Images/number";
const std::string kMenuButtons = "res/GameScene/Images/menu_icon/Buttons";
const std::string kSetting = "res/GameScene/SettingLayer";
const std::string kTitle = "res/TitleScene/Images";
const std::string kSplash = "res/SplashScene";
const std::string kClear = "res/ClearScene";
const std::string kParticle = "res/Particle";
const std::string kRoot = "res";

// A rounded button face filling the picture; pressed faces are darker and sunk.
void skin(Canvas& c, Rgba fill, bool pressed) {
    // The face is 3 px shorter than the area it sits in, and the spare strip changes sides: below
    // a raised face, above a pressed one. In a picture 60 high the raised face spans 2 to 55 and
    // the pressed one 5 to 58. The height stays the same, so swapping the two pictures reads as
    // movement and not as a change of size.
    const Box b = c.bounds().inset(2);
    const float r = std::min(b.h, b.w) * 0.3f;
    const Rgba face = pressed ? shade(fill, -0.25f) : fill;
    // The dark base goes down first, so the face hides it except along the lower edge. A pressed
    // face has no base, which makes it look flush.
    if (!pressed) c.fillRoundRect(Box{b.x, b.y + 3, b.w, b.h}, r, shade(fill, -0.45f));
    const Box top = pressed ? Box{b.x, b.y + 3, b.w, b.h - 3} : Box{b.x, b.y, b.w, b.h - 3};
    c.fillRoundRect(top, r, face);
    // The gloss lies between the face fill and the outline: before the fill it would be hidden,
    // after the outline it would tint the edge. Pressing halves its alpha from 60 to 30.
    c.fillRoundRect(top.part(0.04f, 0.06f, 0.92f, 0.38f), r * 0.7f, withAlpha(pal::white, pressed ? 30 : 60));
    c.strokeRoundRect(top, r, 2.5f, shade(face, -0.4f));
}

// A round button with an icon.
void roundButton(Canvas& c, Rgba fill, bool pressed, const std::function<void(const Box&)>& icon) {
    const Box b = c.bounds();
    // The 3 px margin makes room for the shadow, which is the same circle moved 2 px down. On a
    // 100 × 100 button r is 47 and the shadow ends at 99. Unlike skin, pressing only darkens the
    // face here; nothing moves.
    const float r = std::min(b.w, b.h) / 2 - 3;
    c.fillCircle(b.cx(), b.cy() + 2, r, shade(fill, -0.5f));
    c.fillCircle(b.cx(), b.cy(), r, pressed ? shade(fill, -0.2f) : fill);
    c.strokeEllipse(b.cx(), b.cy(), r, r, std::max(2.0f, r * 0.07f), shade(fill, -0.45f));
    // The icon is drawn last, on top of the face, in a box inset by 12% of the width on all four
    // sides: 12 to 88 on a 100 px square. It is called before this function returns, so callers
    // can let their icon lambdas capture the canvas by reference.
    icon(b.inset(b.w * 0.12f));
}

// A panel with a border, the backdrop of an overlay.
void panel(Canvas& c, Rgba fill, Rgba border, float radius) {
    const Box b = c.bounds().inset(3);
    c.fillRoundRect(b, radius, fill);
    c.strokeRoundRect(b, radius, 6, border);
    // The inner box is smaller, so its corners get a smaller radius to look parallel to the outer
    // ones: 30 becomes 20. The clamp keeps the radius from going negative when a panel is given
    // less than 10.
    c.strokeRoundRect(b.inset(12), std::max(0.0f, radius - 10), 2, withAlpha(border, 120));
}

// A gradient with a 6 px tan line along one edge. The line is painted after the gradient, which
// covers the whole picture.
void bar(Canvas& c, Rgba top, Rgba bottom, bool lineAtTop) {
    c.gradient(c.bounds(), top, bottom);
    const float y = lineAtTop ? 0 : c.height() - 6;
    c.fillRect(Box{0, y, float(c.width()), 6}, hex(0xc9a66b));
}

// A sheet with a heading, a drawing and lines of text: the tutorial slides.
void slide(Canvas& c, const std::string& heading, const std::function<void(const Box&)>& picture,
           const std::string& chinese, const std::string& english) {
    // Widths follow the picture but heights are absolute: heading centred at 80, drawing from 140
    // to 440, texts centred at 540 and 680, and the plate at 760. A picture much shorter than 800
    // would lose the lower parts. The panel must come first because it fills the background.
    panel(c, hex(0xfff8e8), hex(0x3d6fb6), 28);
    title(c, heading, c.width() / 2.0f, 80, 46, hex(0x3d6fb6), c.width() - 60.0f);
    picture(Box{80, 140, c.width() - 160.0f, 300});
    TextStyle st;
    st.size = 28;
    st.color = pal::ink;
    st.maxWidth = c.width() - 70.0f;
    c.text(chinese, c.width() / 2.0f, 540, st);
    // The same style is reused for the second text, so the centring and maxWidth set above still
    // apply; only size, weight and colour change. A field added for the first text would carry
    // over as well.
    st.size = 21;
    st.bold = false;
    st.color = hex(0x555555);
    c.text(english, c.width() / 2.0f, 680, st);
    plate(c, "点击继续  tap to continue", c.width() / 2.0f, 760, 18, hex(0x3d6fb6), pal::white);
}

// The slots start at 0.04, 0.28, 0.52 and 0.76 of the width and are 0.2 wide, so the last ends at
// 0.96 and the margins match. The key and hammer boxes repeat these numbers with a small inset
// instead of deriving them, so moving the slots means moving both. The gold ring at i == 1 marks
// the hammer as the selected item.
void stripPreview(Canvas& c, const Box& b) {
    c.fillRoundRect(b.part(0, 0.3f, 1, 0.4f), 10, hex(0x5b3b22));
    for (int i = 0; i < 4; ++i) {
        const Box slot = b.part(0.04f + 0.24f * i, 0.34f, 0.2f, 0.32f);
        c.fillRoundRect(slot, 8, hex(0xf3ead8));
        if (i == 1) c.strokeRoundRect(slot.inset(-3), 10, 5, pal::gold);
    }
    key(c, b.part(0.05f, 0.36f, 0.18f, 0.28f));
    hammer(c, b.part(0.29f, 0.36f, 0.18f, 0.28f));
}

// The sizes scale with the height: at 112 px the font is about 103 and the outline about 6.7.
// maxWidth stays 0, so the text is not shrunk to the picture's width, which suits the single
// digits passed in.
void digit(Canvas& c, int n) {
    TextStyle st;
    st.size = c.height() * 0.92f;
    st.color = pal::white;
    st.outline = c.height() * 0.06f;
    st.outlineColor = hex(0x1d2a3a);
    c.text(std::to_string(n), c.width() / 2.0f, c.height() / 2.0f, st);
}

// Positions are fractions of the box, so the lit and unlit versions line up when they are given
// equal boxes. Only the house itself is painted; the rest of the box is left as the caller had it.
void house(Canvas& c, const Box& b, bool lit) {
    const Rgba windowColour = lit ? hex(0xffd860) : hex(0x34445a);
    c.fillRect(b.part(0.18f, 0.4f, 0.64f, 0.55f), hex(0xe8dcc8));
    // The eaves reach down to 0.42 while the wall starts at 0.4, and this overlap closes the seam
    // between them.
    c.fillPolygon({{b.x + b.w * 0.12f, b.y + b.h * 0.42f}, {b.cx(), b.y + b.h * 0.05f}, {b.right() - b.w * 0.12f, b.y + b.h * 0.42f}},
                  hex(0xb5483a));
    // The chimney is drawn after the roof and stands in front of its right slope. That slope
    // passes about 0.17 to 0.24 below the chimney's width, so the part from 0.1 sticks out above
    // it and the rest, down to 0.3, covers roof.
    c.fillRect(b.part(0.62f, 0.1f, 0.07f, 0.2f), hex(0x8a3b30));
    door(c, b.part(0.44f, 0.62f, 0.12f, 0.33f), pal::darkWood);
    // The translucent glow has to precede the frame, or it would tint the window. Its radius is
    // 0.9 of the window's width, so it spills onto the wall at both sides.
    for (float x : {0.24f, 0.64f}) {
        const Box w = b.part(x, 0.55f, 0.12f, 0.16f);
        if (lit) c.fillCircle(w.cx(), w.cy(), w.w * 0.9f, hex(0xffe890, 90));
        windowFrame(c, w, pal::white, windowColour, shade(windowColour, -0.2f));
    }
    // The lit house has a third window high in the middle, which the dark house does not show at
    // all, not even as an unlit pane.
    if (lit) {
        const Box w = b.part(0.44f, 0.44f, 0.12f, 0.12f);
        c.fillCircle(w.cx(), w.cy(), w.w, hex(0xffe890, 90));
        windowFrame(c, w, pal::white, windowColour, windowColour);
    }
    // The ground starts at 0.94, just above the 0.95 where wall and door end, and comes last so
    // that it covers their lower edges.
    c.fillRect(b.part(0.05f, 0.94f, 0.9f, 0.06f), hex(0x7aa85a));
}

void ruledPanel(Canvas& c, Rgba fill, Rgba border) {
    panel(c, fill, border, 30);
}

}  // namespace

// The lambdas outlive this call, so loop variables and table rows are captured by value; a
// reference to them would dangle once the function returns. The inner icon lambdas may use
// references because they run while the outer one does. Entries without numbers take their size
// from the layouts, so fixed coordinates in such a lambda depend on the size given there.
void interfacePictures(Pictures& p) {
    // ---- the play screen -----------------------------------------------------
    p.add("game_header_bar.png", kGame, [](Canvas& c) { bar(c, hex(0x2a3b57), hex(0x1b2536), false); });
    p.add("game_footer_bar.png", kGame, [](Canvas& c) { bar(c, hex(0x1b2536), hex(0x2a3b57), true); });
    // Each arrow comes as a pair, such as game_arrow_left.png and game_arrow_left_on.png. The
    // active state is shown by a gold face; the pressed flag stays false, so it is not darkened.
    for (bool on : {false, true}) {
        const std::string suffix = on ? "_on.png" : ".png";
        p.add("game_arrow_left" + suffix, kGame, [on](Canvas& c) {
            roundButton(c, on ? pal::gold : hex(0xf4f1ea), false, [&](const Box& b) { arrow(c, b, Dir::Left, hex(0x2a3b57)); });
        });
        p.add("game_arrow_right" + suffix, kGame, [on](Canvas& c) {
            roundButton(c, on ? pal::gold : hex(0xf4f1ea), false, [&](const Box& b) { arrow(c, b, Dir::Right, hex(0x2a3b57)); });
        });
        p.add("game_arrow_back" + suffix, kGame, [on](Canvas& c) {
            roundButton(c, on ? pal::gold : hex(0xf4f1ea), false, [&](const Box& b) {
                // The arrow's box is lifted and shortened to span -0.06 to 0.84 of the icon area,
                // which leaves the bottom for the word centred at 0.88.
                arrow(c, b.part(0, -0.06f, 1, 0.9f), Dir::Back, hex(0xb5483a));
                TextStyle st;
                st.size = b.h * 0.17f;
                st.color = hex(0xb5483a);
                c.text("BACK", b.cx(), b.bottom() - b.h * 0.12f, st);
            });
        });
    }
    p.add("item_strip_bar.png", kGame, [](Canvas& c) {
        c.gradient(c.bounds(), hex(0x6b4a2c), hex(0x4a3020));
        c.fillRect(Box{0, 0, float(c.width()), 4}, hex(0xc9a66b));
        c.fillRect(Box{0, c.height() - 4.0f, float(c.width()), 4}, hex(0x2e1e12));
    });
    for (bool on : {false, true})
        p.add(on ? "item_strip_slot_on.png" : "item_strip_slot.png", kGame, [on](Canvas& c) {
            const Box b = c.bounds().inset(3);
            c.fillRoundRect(b, 12, on ? hex(0xfff1c0) : hex(0xf3ead8));
            // The stroke grows inwards, so doubling its thickness from 3 to 6 for the selected
            // slot leaves the outer size unchanged.
            c.strokeRoundRect(b, 12, on ? 6 : 3, on ? pal::gold : hex(0x9c7a50));
        });
    for (bool on : {false, true})
        p.add(on ? "item_strip_menu_on.png" : "item_strip_menu.png", kGame, [on](Canvas& c) { skin(c, hex(0xc0443a), on); });
    // Only the gull and the "x" are drawn here, at fixed positions; the count itself is not part
    // of this picture. The backdrop is about half opaque, so the view behind it stays visible.
    p.add("gull_counter.png", kGame, [](Canvas& c) {
        c.fillRoundRect(c.bounds().inset(2), 16, hex(0x000000, 130));
        gull(c, 38, 34, 44);
        TextStyle st;
        st.size = 30;
        st.color = pal::white;
        c.text("x", 80, 32, st);
    });
    // The range includes both ends: 0 for no gulls and 8 for the full set announced in
    // clear_ginger.png. More gulls would need more digit pictures as well as a change to that one.
    for (int n = 0; n <= 8; ++n)
        p.add("number_" + std::to_string(n) + ".png", kNumber, 80, 112, [n](Canvas& c) { digit(c, n); });
    p.add("black.jpg", kGame, 64, 64, [](Canvas& c) { c.clear(pal::black); });
    p.add("white.jpg", kGame, 64, 64, [](Canvas& c) {
        c.clear(pal::white);
        // A thin grey edge inside the picture, with radius 0 for square corners.
        c.strokeRoundRect(c.bounds(), 0, 2, hex(0xb8b8b8));
    });

    // ---- item viewer, message box, hint viewer ---------------------------------
    p.add("item_view_panel.png", kGame, [](Canvas& c) { panel(c, hex(0xf7f1e3), hex(0x7a5a3a), 30); });
    for (bool on : {false, true})
        p.add(on ? "item_view_close_on.png" : "item_view_close.png", kGame, [on](Canvas& c) {
            roundButton(c, hex(0xc0443a), on, [&](const Box& b) { crossMark(c, b, pal::white); });
        });
    p.add("frame_panel.png", kGame, [](Canvas& c) { panel(c, hex(0xfffdf6), hex(0x3d6fb6), 34); });
    p.add("frame_button.png", kGame, [](Canvas& c) { skin(c, hex(0x3d6fb6), false); });
    p.add("frame_button_pressed.png", kGame, [](Canvas& c) { skin(c, hex(0x3d6fb6), true); });
    p.add("frame_close.png", kGame, [](Canvas& c) {
        roundButton(c, hex(0x888888), false, [&](const Box& b) { crossMark(c, b, pal::white); });
    });
    p.add("hint_paper.png", kGame, [](Canvas& c) {
        panel(c, hex(0xfff4b8), hex(0xc9a030), 24);
        // The bulb's box ends at x = 90 and the left-aligned heading starts at 96, so a larger
        // bulb needs the text moved too.
        lightBulb(c, Box{20, 18, 70, 70});
        TextStyle st;
        st.size = 26;
        st.align = Align::Left;
        st.color = hex(0x8a6a10);
        c.text("提示 HINT", 96, 52, st);
    });
    for (bool on : {false, true})
        p.add(on ? "hint_close_pressed.png" : "hint_close.png", kGame, [on](Canvas& c) {
            roundButton(c, hex(0xc0443a), on, [&](const Box& b) { crossMark(c, b, pal::white); });
        });

    // ---- menu ------------------------------------------------------------------
    p.add("menu_layer_panel.png", kMenuButtons, [](Canvas& c) {
        panel(c, hex(0x2a3b57, 235), hex(0xc9a66b), 30);
        TextStyle st;
        st.size = 30;
        st.color = hex(0xf4e4c0);
        st.align = Align::Left;
        c.text("菜单 MENU", 40, 34, st);
    });
    p.add("menu_layer_button.png", kMenuButtons, [](Canvas& c) { skin(c, hex(0x3d6fb6), false); });
    p.add("menu_layer_button_pressed.png", kMenuButtons, [](Canvas& c) { skin(c, hex(0x3d6fb6), true); });
    for (bool on : {false, true})
        p.add(on ? "menu_layer_close_pressed.png" : "menu_layer_close.png", kMenuButtons, [on](Canvas& c) {
            roundButton(c, hex(0xc0443a), on, [&](const Box& b) { crossMark(c, b, pal::white); });
        });
    const std::vector<std::pair<std::string, std::string>> small = {
        {"menu_layer_about.png", "ABOUT"}, {"menu_layer_help.png", "HELP"},     {"menu_layer_other_app.png", "APPS"},
        {"menu_layer_review.png", "REVIEW"}, {"menu_layer_share.png", "SHARE"}};
    for (const auto& [name, label] : small)
        p.add(name, kMenuButtons, [label](Canvas& c) {
            skin(c, hex(0x6a7a8a), false);
            // The label is centred 2 px above the middle because the raised face is not centred in
            // the picture. At a height of 60 the face spans 2 to 55, with its middle at 28.5, and
            // the text goes to 28.
            title(c, label, c.width() / 2.0f, c.height() / 2.0f - 2, c.height() * 0.36f, pal::ink, c.width() - 12.0f);
        });
    // The host's information pages and the small sprite on the first of them.
    p.add("res/yszc.png", kRoot, 300, 72, [](Canvas& c) {
        skin(c, hex(0xe8e2d4), false);
        title(c, "信息页 1  INFO", c.width() / 2.0f, c.height() / 2.0f - 2, 28, pal::ink, c.width() - 20.0f);
    });
    p.add("res/cxx.png", kRoot, 300, 72, [](Canvas& c) {
        skin(c, hex(0xe8e2d4), false);
        title(c, "信息页 2  INFO", c.width() / 2.0f, c.height() / 2.0f - 2, 28, pal::ink, c.width() - 20.0f);
    });
    p.add("res/kfqq.png", kRoot, 96, 40, [](Canvas& c) {
        c.fillRoundRect(c.bounds().inset(1), 12, hex(0x4a9a5a));
        title(c, "联系", c.width() / 2.0f, c.height() / 2.0f, 22, pal::ink);
    });

    // ---- settings ------------------------------------------------------------
    p.add("setting_panel.png", kSetting, [](Canvas& c) {
        panel(c, hex(0xfffdf6), hex(0x3d6fb6), 30);
        speaker(c, Box{30, 20, 60, 60}, hex(0x3d6fb6));
        // The note mirrors the speaker: both boxes are 60 wide and keep 30 px from their side of
        // the panel, whatever its width.
        musicNote(c, Box{c.width() - 90.0f, 20, 60, 60}, hex(0x3d6fb6));
    });
    p.add("setting_bar.png", kSetting, [](Canvas& c) {
        c.fillRoundRect(c.bounds().inset(2, 8), 12, hex(0xc8ccd2));
        c.strokeRoundRect(c.bounds().inset(2, 8), 12, 2, hex(0x8a9099));
    });
    // The inset and radius repeat those of setting_bar.png, so that the two coincide when one is
    // laid over the other. A change to one has to be made to both.
    p.add("setting_bar_full.png", kSetting, [](Canvas& c) { c.fillRoundRect(c.bounds().inset(2, 8), 12, hex(0x4caf50)); });
    p.add("setting_thumb.png", kSetting, 40, 56, [](Canvas& c) {
        c.fillRoundRect(c.bounds().inset(3), 14, pal::white);
        c.strokeRoundRect(c.bounds().inset(3), 14, 3, hex(0x3d6fb6));
        // The grip line is centred on the 40 × 56 thumb: 18 to 22 across and 16 to 40 down.
        c.fillRect(Box{18, 16, 4, 24}, hex(0x3d6fb6));
    });
    p.add("setting_close.png", kSetting, [](Canvas& c) { skin(c, hex(0x3d6fb6), false); });
    p.add("setting_close_pressed.png", kSetting, [](Canvas& c) { skin(c, hex(0x3d6fb6), true); });

    // ---- tutorial ------------------------------------------------------------
    p.add("tutorial_slide_tap.png", kGame, [](Canvas& c) {
        slide(
            c, "点击  TAP",
            [&](const Box& b) {
                door(c, b.part(0.3f, 0.05f, 0.3f, 0.9f), hex(0x7a9ac0));
                // Two rings and a dot share one centre at 0.62 of the width, just right of the
                // door's edge at 0.6, so the tap mark overlaps the door without hiding it. The
                // outer ring is thinner and more transparent, like a ripple fading out.
                c.strokeEllipse(b.x + b.w * 0.62f, b.cy(), 40, 40, 5, hex(0xf08a24));
                c.strokeEllipse(b.x + b.w * 0.62f, b.cy(), 60, 60, 3, hex(0xf08a24, 140));
                c.fillCircle(b.x + b.w * 0.62f, b.cy(), 14, hex(0xf08a24));
            },
            "点击房间里的东西来调查。\n左右箭头：转到其他墙壁\n下方的返回箭头：回到上一个画面",
            "Tap things in the room to look at them.\nThe side arrows turn to the other walls;\nthe back arrow returns.");
    });
    p.add("tutorial_slide_press_hold.png", kGame, [](Canvas& c) {
        slide(
            c, "道具  ITEMS", [&](const Box& b) { stripPreview(c, b); },
            "点一下道具栏里的道具：选中它，\n再点房间里的东西来使用。\n再点一次选中的道具：放大查看。",
            "Tap an item to select it, then tap\nsomething in the room to use it.\nTap it again to look at it closely.");
    });
    p.add("tutorial_slide_swipe.png", kGame, [](Canvas& c) {
        slide(
            c, "滑动  SWIPE",
            [&](const Box& b) {
                c.fillRoundRect(b.part(0.25f, 0.0f, 0.5f, 1.0f), 20, hex(0x2a3b57));
                c.fillRoundRect(b.part(0.28f, 0.05f, 0.44f, 0.9f), 12, hex(0xdfe8f0));
                // The phone ends at 0.75 of the width but the arrow's box runs from 0.35 to 0.85,
                // so the arrow can cross the right edge and show a swipe that begins there.
                arrow(c, b.part(0.35f, 0.3f, 0.5f, 0.4f), Dir::Left, hex(0xf08a24));
            },
            "从屏幕右边缘向左滑动，\n打开便笺。",
            "Swipe left from the right edge\nof the screen to open the memo pad.");
    });
    p.add("tutorial_slide_music.png", kGame, [](Canvas& c) {
        slide(
            c, "声音  SOUND",
            [&](const Box& b) {
                speaker(c, b.part(0.1f, 0.1f, 0.4f, 0.8f), hex(0x3d6fb6));
                musicNote(c, b.part(0.55f, 0.1f, 0.35f, 0.8f), hex(0x3d6fb6));
            },
            "「菜单」→「设置」\n可以调整音效和背景乐的音量。",
            "Menu, then Settings: set the volume\nof the sound effects and of the music.");
    });
    p.add("tutorial_slide_memo.png", kGame, [](Canvas& c) {
        slide(
            c, "便笺  MEMO",
            [&](const Box& b) {
                c.fillRoundRect(b.part(0.2f, 0.0f, 0.6f, 1.0f), 10, pal::white);
                c.strokeRoundRect(b.part(0.2f, 0.0f, 0.6f, 1.0f), 10, 3, hex(0xb0b0b0));
                // The scribble stays between 0.3 and 0.6 of the height, which keeps it clear of
                // the digits centred at 0.8. The sheet spans 0.2 to 0.8 of the width, so both lie
                // on the paper.
                c.polyline({{b.x + b.w * 0.3f, b.y + b.h * 0.5f}, {b.x + b.w * 0.4f, b.y + b.h * 0.3f},
                            {b.x + b.w * 0.5f, b.y + b.h * 0.6f}, {b.x + b.w * 0.62f, b.y + b.h * 0.35f}},
                           6, pal::ink);
                title(c, "1 2 3 4", b.cx(), b.y + b.h * 0.8f, 34, pal::ink);
            },
            "在便笺上画画或打字，\n把线索记下来。",
            "Draw or type on the memo pad\nto keep track of your clues.");
    });
    p.add("tutorial_slide_hint.png", kGame, [](Canvas& c) {
        slide(
            c, "提示  HINT", [&](const Box& b) { lightBulb(c, b.part(0.3f, 0.0f, 0.4f, 1.0f)); },
            "卡住了？\n点上方的「菜单」，再点「提示」。",
            "Stuck? Tap MENU at the top,\nthen HINT.");
    });
    // The English slides (the game keeps their names but shows the slides above).
    const std::vector<std::pair<std::string, std::string>> english = {
        {"tutorial_1-1.png", "TAP"},  {"tutorial_2-1.png", "SWIPE"}, {"tutorial_3-1.png", "ITEMS"},
        {"tutorial_4-1.png", "HINT"}, {"tutorial_5-1.png", "SOUND"}, {"tutorial_6-1.png", "MEMO"}};
    // The init captures copy the name and label into the stored function, as the table is gone
    // when it runs. The file name is written on the picture, so a slide that turns up can be
    // traced to its entry.
    for (const auto& [name, label] : english)
        p.add(name, kGame, 560, 800, [name = name, label = label](Canvas& c) {
            panel(c, hex(0xf0f4ff), hex(0x3d6fb6), 28);
            title(c, label, c.width() / 2.0f, 300, 60, hex(0x3d6fb6));
            title(c, "English tutorial\n" + name, c.width() / 2.0f, 480, 28, pal::ink);
        });

    // ---- memo pad --------------------------------------------------------------
    p.add("memo_paper.png", kGame, [](Canvas& c) { c.clear(pal::white); });
    // The centre and radius are fixed and reach from 3 to 97, which fits a picture of about 100
    // px. The alpha of 170 lets what lies beneath show through.
    p.add("memo_marker.png", kGame, [](Canvas& c) { c.fillCircle(50, 50, 47, hex(0xf5d63a, 170)); });
    struct Tool {
        std::string name, label;
        std::function<void(Canvas&, const Box&)> icon;
    };
    const std::vector<Tool> tools = {
        {"memo_pen.png", "PEN",
         [](Canvas& c, const Box& b) { c.line(b.x + 6, b.bottom() - 6, b.right() - 6, b.y + 6, 8, pal::ink); }},
        {"memo_eraser.png", "ERASE",
         [](Canvas& c, const Box& b) {
             c.fillRoundRect(b.part(0.15f, 0.25f, 0.7f, 0.5f), 6, hex(0xf29cb0));
             c.fillRect(b.part(0.15f, 0.25f, 0.25f, 0.5f), hex(0x6f8fd0));
         }},
        {"memo_undo.png", "UNDO", [](Canvas& c, const Box& b) { arrow(c, b, Dir::Back, hex(0x3d6fb6)); }},
        {"memo_trash.png", "CLEAR", [](Canvas& c, const Box& b) { trashCan(c, b.inset(b.w * 0.12f, 0)); }},
        {"memo_type.png", "TEXT",
         [](Canvas& c, const Box& b) { title(c, "Aa", b.cx(), b.cy(), b.h * 0.7f, hex(0x3d6fb6)); }},
        {"memo_slide_out.png", "CLOSE", [](Canvas& c, const Box& b) { arrow(c, b, Dir::Right, hex(0xc0443a)); }},
    };
    // Capturing t copies the whole row, including its icon function, because the tools vector ends
    // with this call.
    for (const Tool& t : tools)
        p.add(t.name, kGame, [t](Canvas& c) {
            c.fillRoundRect(c.bounds().inset(2), 14, hex(0xf4f1ea));
            c.strokeRoundRect(c.bounds().inset(2), 14, 3, hex(0x8a9099));
            // The icon gets the upper part and the label the lower. At a height of 100 the icon
            // box spans 8 to 66, and the label is centred at 82 with size 18.
            t.icon(c, Box{16, 8, c.width() - 32.0f, c.height() * 0.58f});
            TextStyle st;
            st.size = c.height() * 0.18f;
            st.color = pal::ink;
            c.text(t.label, c.width() / 2.0f, c.height() * 0.82f, st);
        });
    p.add("memo_done.png", kGame, [](Canvas& c) { skin(c, hex(0xf4f1ea), false); });

    // ---- follow pop-up -----------------------------------------------------------
    p.add("follow_frame.png", kGame, [](Canvas& c) { panel(c, hex(0xf4fff4), hex(0x3a9a4a), 30); });
    p.add("follow_account.png", kGame, [](Canvas& c) {
        c.fillRoundRect(c.bounds().inset(4), 20, pal::white);
        // A fixed pattern that only looks like a scannable code and holds no data. A cell is
        // filled when the sum divides by 3: x = 1, y = 0 gives 7 and stays empty, x = 1, y = 2
        // gives 15 and is filled. Cells are 28 px on a 30 px pitch, so the grid ends at y = 318,
        // above the plate.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if ((x * 7 + y * 3 + x * y) % 3 == 0) c.fillRect(Box{65.0f + x * 30, 50.0f + y * 30, 28, 28}, pal::ink);
        plate(c, "FOLLOW US", 200, 355, 28, hex(0x3a9a4a), pal::white);
    });
    p.add("follow_close.png", kGame, [](Canvas& c) {
        roundButton(c, hex(0x888888), false, [&](const Box& b) { crossMark(c, b, pal::white); });
    });

    // ---- message-box icons ------------------------------------------------------
    p.add("glyphwell-warning-3-240.png", kGame, 160, 160, [](Canvas& c) { warningSign(c, c.bounds()); });
    p.add("glyphwell-light-bulb-18-240-2.png", kGame, 160, 160, [](Canvas& c) { lightBulb(c, c.bounds()); });
    p.add("glyphwell-handshake-6-240.png", kGame, 160, 160, [](Canvas& c) {
        c.fillRoundRect(Box{20, 60, 70, 40}, 18, hex(0xf0c090));
        c.fillRoundRect(Box{70, 60, 70, 40}, 18, hex(0xd09a6a));
        // The sleeves are drawn after the hands to cover their rounded outer ends: the left hand
        // starts at 20 and its sleeve runs to 28. The hands overlap from 70 to 90.
        c.fillRect(Box{0, 60, 28, 40}, hex(0x3d6fb6));
        c.fillRect(Box{132, 60, 28, 40}, hex(0xc0443a));
    });
    p.add("clear.png", kGame, 160, 160, [](Canvas& c) {
        star(c, 80, 78, 72, pal::gold);
        title(c, "CLEAR", 80, 84, 28, hex(0xb5483a));
    });

    // ---- title scene -------------------------------------------------------------
    p.add("title_background.png", kTitle, [](Canvas& c) {
        // Sky, sea and sand meet at 700 and 950 and end at 1136, so the scene is laid out for 640
        // × 1136. Moving a boundary means changing the start of one band and the height of the one
        // above.
        c.gradient(Box{0, 0, 640, 700}, hex(0x1b2d5a), hex(0xf0a070));
        c.gradient(Box{0, 700, 640, 250}, hex(0x3070a8), hex(0x1d4a7a));
        c.gradient(Box{0, 950, 640, 186}, pal::sand, shade(pal::sand, -0.2f));
        // Multiplying and wrapping scatters the stars without a random generator, so each run
        // gives the same sky. For i = 5 the star lands at (45, 145) with radius 3.5. They stay in
        // the top 300 px.
        for (int i = 0; i < 40; ++i)
            c.fillCircle(float((i * 137) % 640), float((i * 89) % 300), 1.5f + (i % 3), withAlpha(pal::white, 180));
        // The disc reaches from 590 to 710 and so dips 10 px below the horizon; being drawn after
        // the sea, it shows there too.
        c.fillCircle(110, 650, 60, hex(0xffd080, 200));
    });
    p.add("title_house.png", kTitle, [](Canvas& c) { house(c, c.bounds(), false); });
    p.add("title_lightup.png", kTitle, 560, 320, [](Canvas& c) { house(c, c.bounds(), true); });
    p.add("title_gull.png", kTitle, [](Canvas& c) { gull(c, 42, 32, 52); });
    p.add("title_name.png", kTitle, [](Canvas& c) {
        title(c, "Brimvale", c.width() / 2.0f, c.height() / 2.0f, 84, hex(0x2a3b57), c.width() - 20.0f);
    });
    p.add("title_new.png", kTitle, [](Canvas& c) { skin(c, hex(0xd9603a), false); });
    p.add("title_new_pressed.png", kTitle, [](Canvas& c) { skin(c, hex(0xd9603a), true); });
    p.add("title_load.png", kTitle, [](Canvas& c) { skin(c, hex(0x3d6fb6), false); });
    p.add("title_load_pressed.png", kTitle, [](Canvas& c) { skin(c, hex(0x3d6fb6), true); });
    p.add("title_credit.png", kTitle, [](Canvas& c) {
        skin(c, hex(0x6a7a8a), false);
        title(c, "CREDITS", c.width() / 2.0f, c.height() / 2.0f - 2, 20, pal::ink, c.width() - 12.0f);
    });
    p.add("title_ginger_mark.png", kTitle, [](Canvas& c) {
        c.fillCircle(28, 28, 26, pal::gold);
        c.strokeEllipse(28, 28, 26, 26, 3, hex(0xa07010));
        gull(c, 26, 30, 32);
    });
    p.add("splash_logo.png", kSplash, [](Canvas& c) {
        c.fillRoundRect(c.bounds().inset(10), 60, hex(0x2a3b57));
        gull(c, 200, 170, 150);
        title(c, "Brimvale", 200, 320, 56, hex(0x2a3b57));
    });

    // ---- ending ---------------------------------------------------------------
    p.add("clear_back.png", kClear, [](Canvas& c) {
        c.gradient(Box{0, 0, 640, 640}, hex(0x6fb8f0), hex(0xd8f0ff));
        c.gradient(Box{0, 640, 640, 200}, hex(0x3a88c8), hex(0x2a6aa8));
        c.gradient(Box{0, 840, 640, 296}, pal::sand, shade(pal::sand, -0.2f));
        c.fillCircle(520, 140, 60, hex(0xfff0a0));
        house(c, Box{60, 360, 520, 520}, false);
        // This pale rectangle turns the door into an open, lit doorway. house puts the door at
        // about x 289 to 351 and y 682 to 854, and the rectangle covers 288 to 352 and 690 to 860.
        // It must follow house and be moved whenever that call's box changes.
        c.fillRect(Box{288, 690, 64, 170}, hex(0xfff4c0));
        for (int i = 0; i < 3; ++i) gull(c, 160.0f + i * 150, 250.0f - (i % 2) * 40, 60, true);
        title(c, "逃脱成功！  ESCAPED!", 320, 1000, 52, hex(0xb5483a), 600);
    });
    p.add("clear_sentence.png", kClear, [](Canvas& c) {
        c.clear(hex(0xfff8e8));
        title(c, "恭喜逃脱！", 320, 420, 64, hex(0xb5483a));
        title(c, "你从海边的小屋里逃了出来。\nYou made it out of the house.", 320, 560, 30, pal::ink, 600);
        plate(c, "点击继续  tap to continue", 320, 820, 28, hex(0x3d6fb6), pal::white);
    });
    p.add("clear_ginger.png", kClear, [](Canvas& c) {
        c.gradient(c.bounds(), hex(0x9fd3f5), hex(0xfff8e8));
        // The remainder picks the column and the integer division the row: i = 5 gives column 1,
        // row 1, at (245, 530). The eight gulls fill two rows of four.
        for (int i = 0; i < 8; ++i) gull(c, 100.0f + (i % 4) * 145, 380.0f + (i / 4) * 150, 90);
        title(c, "8 只海鸥全部找到了！\nAll 8 gulls found!", 320, 180, 40, hex(0x2a3b57), 600);
        plate(c, "点击返回标题  tap for the title", 320, 820, 28, hex(0x3d6fb6), pal::white);
    });
    p.add("clear_frame.png", kClear, [](Canvas& c) { ruledPanel(c, hex(0xfffdf6), hex(0xc9a030)); });
    p.add("clear_review_panel.png", kClear, [](Canvas& c) { ruledPanel(c, hex(0xfffdf6), hex(0x3a9a4a)); });
    p.add("clear_review_button.png", kClear, [](Canvas& c) { skin(c, hex(0x3a9a4a), false); });
    p.add("clear_title_button.png", kClear, [](Canvas& c) { skin(c, hex(0x3d6fb6), false); });

    // ---- particles ----------------------------------------------------------------
    p.add("snowflake.png", kParticle, 32, 32, [](Canvas& c) {
        // Each line runs through the centre to both sides, so three lines at 0, 60 and 120 degrees
        // make six arms. With round ends they reach 14.5 px from the centre, which stays inside
        // the 32 px picture.
        for (int i = 0; i < 3; ++i) {
            const float a = i * 3.14159265f / 3;
            c.line(16 - 13 * std::cos(a), 16 - 13 * std::sin(a), 16 + 13 * std::cos(a), 16 + 13 * std::sin(a), 3, pal::white);
        }
        c.fillCircle(16, 16, 4, pal::white);
    });
    p.add("star.png", kParticle, 32, 32, [](Canvas& c) { star(c, 16, 17, 15, hex(0xffe060)); });
}

}  // namespace art
