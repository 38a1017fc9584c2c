/*
 * Draws simple vector pictures of rooms, furniture, animals, items and icons onto a Canvas,
 * together with the text plates that label them. The shapes are placed by fractions of a Box or of
 * a size argument, with y growing downwards, so one routine serves many picture sizes. Nothing is
 * kept between calls except what is already painted: later strokes cover earlier ones, so the
 * order of the calls inside a routine is part of its result. Larger shapes reuse smaller ones,
 * such as the fish in an aquarium or the lure on a rod. A room is built in the same way, with its
 * background first and wallpaper, boards and furniture on top.
 */
#include "tools/art/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {
constexpr float kPi = 3.14159265f;

// Places corners evenly round a circle, beginning at the angle start in radians. A positive inner
// radius doubles the count and alternates the two radii: n = 5 gives 10 points 36 degrees apart,
// with even indices on r and odd ones on inner. As y grows downwards, a start of -kPi / 2 puts the
// first corner at the top and the rest follow clockwise.
std::vector<Pt> regular(float cx, float cy, float r, int n, float start, float inner = 0) {
    std::vector<Pt> pts;
    const int count = inner > 0 ? n * 2 : n;
    for (int i = 0; i < count; ++i) {
        const float rr = (inner > 0 && i % 2) ? inner : r;
        // The product is already a float before the division by count, so no angle is lost to
        // integer rounding.
        const float a = start + i * 2 * kPi / count;
        pts.push_back(Pt{cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return pts;
}

// Round parts and line widths are scaled by the shorter side so that they keep their shape in a
// long or tall box.
float minSide(const Box& b) { return std::min(b.w, b.h); }
}  // namespace

// ---- labels ------------------------------------------------------------------

Box plate(Canvas& c, const std::string& text, float cx, float cy, float size, Rgba fill, Rgba ink, float maxWidth) {
    // Measures the text, resizes it when a limit is given, then paints shadow, plate, outline and
    // text around the same centre. The returned box is the plate itself, without the shadow.
    TextStyle st;
    st.size = size;
    st.color = ink;
    float w = 0;
    int lines = 1;
    {
        std::size_t start = 0;
        // The loop runs one step past the last character so that the final line, which has no
        // newline after it, is measured too. "AB\nC" gives two lines and the width of "AB"; an
        // empty text still counts as one line of width 0.
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == '\n') {
                w = std::max(w, c.textWidth(text.substr(start, i - start), st));
                start = i + 1;
                if (i < text.size()) ++lines;
            }
    }
    // A maxWidth of zero or less means no limit. Otherwise the font is scaled by the ratio of the
    // wanted width to the measured one: size 20, w 200 and maxWidth 120 give a size of 20 * 108 /
    // 200 = 10.8 and a w of 108. The new width is computed, not measured again, and relies on text
    // width growing in step with font size.
    if (maxWidth > 0 && w + size > maxWidth) {
        st.size = size * (maxWidth - size * 0.6f) / w;
        w = maxWidth - size * 0.6f;
    }
    // The padding follows the font size after any scaling, so in that example the plate is 108 +
    // 9.72 = 117.72 wide.
    const float pw = w + st.size * 0.9f;
    const float ph = st.size * st.lineSpacing * lines + st.size * 0.35f;
    const Box p{cx - pw / 2, cy - ph / 2, pw, ph};
    // The shadow is the same shape moved 2 right and 3 down. It has to come before the plate,
    // which then covers all but its right and lower edge.
    c.fillRoundRect(Box{p.x + 2, p.y + 3, p.w, p.h}, ph * 0.3f, hex(0x000000, 60));
    c.fillRoundRect(p, ph * 0.3f, fill);
    c.strokeRoundRect(p, ph * 0.3f, std::max(1.5f, st.size * 0.08f), shade(ink, 0.1f));
    c.text(text, cx, cy, st);
    return p;
}

// Sets a plate just inside the top or bottom edge of a box. The font is 16% of the shorter side,
// held between 10 and 30: a 100 by 60 box computes 9.6 and gets 10, a 400 by 300 box computes 48
// and gets 30. The width limit leaves 2 units free on each side; in a box no wider than 4 it is
// not positive, which plate takes as no limit.
void caption(Canvas& c, const Box& b, const std::string& text, bool top, Rgba fill) {
    const float size = std::clamp(minSide(b) * 0.16f, 10.0f, 30.0f);
    const float y = top ? b.y + size * 0.9f : b.bottom() - size * 0.9f;
    plate(c, text, b.cx(), y, size, fill, pal::ink, b.w - 4);
}

// Unlike plate, this paints no background; the outline, at least 2 thick, sets the letters off
// instead. The width limit is handed to the canvas through the style rather than worked out here.
void title(Canvas& c, const std::string& text, float cx, float cy, float size, Rgba ink, float maxWidth) {
    TextStyle st;
    st.size = size;
    st.color = ink;
    st.outline = std::max(2.0f, size * 0.08f);
    st.maxWidth = maxWidth;
    c.text(text, cx, cy, st);
}

// ---- rooms -------------------------------------------------------------------

void room(Canvas& c, Rgba wall, Rgba floor, float floorY) {
    // Covers the full canvas width from the top to the bottom edge, so it has to be the first call
    // of a picture; anything painted earlier is lost. The two gradients meet at floorY.
    const float W = float(c.width()), H = float(c.height());
    c.gradient(Box{0, 0, W, floorY}, shade(wall, 0.12f), shade(wall, -0.06f));
    c.gradient(Box{0, floorY, W, H - floorY}, shade(floor, 0.05f), shade(floor, -0.15f));
    // This skirting strip takes up the last 14 units of the wall. wallpaper ends its stripes at
    // the same floorY - 14, so the two numbers must change together.
    c.fillRect(Box{0, floorY - 14, W, 14}, shade(wall, -0.35f));
    // A thin dark line from 2 above floorY to 1 below it hides the seam between skirting and
    // floor.
    c.fillRect(Box{0, floorY - 2, W, 3}, shade(floor, -0.45f));
}

// Paints stripes over the wall that room has laid down, the first one half a spacing in from the
// left. The spacing has to be greater than zero, because it is the only thing that moves x towards
// the end of the loop.
void wallpaper(Canvas& c, Rgba stripe, float floorY, float spacing) {
    for (float x = spacing / 2; x < c.width(); x += spacing) c.fillRect(Box{x, 0, 6, floorY - 14}, stripe);
}

// Draws the long seams first, starting one spacing below floorY because room has already marked
// the floor's upper edge, and then the short joints between board ends. As in wallpaper, the
// spacing must be greater than zero.
void floorBoards(Canvas& c, Rgba line, float floorY, float spacing) {
    for (float y = floorY + spacing; y < c.height(); y += spacing) c.fillRect(Box{0, y, float(c.width()), 2}, line);
    int row = 0;
    // Odd rows are shifted by 90, half the joint distance of 180, so that joints in neighbouring
    // rows do not line up: even rows have them at x = 40, 220, 400 and odd rows at 130, 310, 490.
    for (float y = floorY; y < c.height(); y += spacing, ++row)
        for (float x = (row % 2) * 90.0f + 40; x < c.width(); x += 180) c.fillRect(Box{x, y, 2, spacing}, line);
}

// Draws only the grout, so the tile colour must already be on the canvas. The grid starts at the
// upper left corner; a box 100 wide with size 40 gets lines at 0, 40 and 80 and a narrower last
// column. Lines are centred on the grid, so those on an edge reach 1 unit outside the box. The
// size must be greater than zero.
void tiles(Canvas& c, const Box& b, Rgba grout, float size) {
    for (float x = b.x; x <= b.right(); x += size) c.fillRect(Box{x - 1, b.y, 2, b.h}, grout);
    for (float y = b.y; y <= b.bottom(); y += size) c.fillRect(Box{b.x, y - 1, b.w, 2}, grout);
}

// Puts the name in the upper left corner of the canvas. Left alignment is needed because the text
// is placed by its starting point: x = 20 is the plate's 8 plus a margin of 12, the added 24 gives
// the same margin on the right, and y = 25 is the middle of a plate 34 high from y = 8. The width
// is not limited.
void roomName(Canvas& c, const std::string& text) {
    TextStyle st;
    st.size = 20;
    st.align = Align::Left;
    st.color = hex(0xffffff);
    const float w = c.textWidth(text, st);
    c.fillRoundRect(Box{8, 8, w + 24, 34}, 10, hex(0x000000, 120));
    c.text(text, 20, 25, st);
}

// ---- furniture and fittings ----------------------------------------------------

void door(Canvas& c, const Box& b, Rgba colour, bool knobRight) {
    // The whole box is filled as the door frame, and the leaf painted on it leaves 7% visible at
    // each side and 4% at the top. In a 100 by 200 box the leaf covers x 7 to 93 and y 8 to 200,
    // so it stands on the lower edge without a sill.
    c.fillRect(b, shade(colour, -0.35f));
    const Box leaf = b.inset(b.w * 0.07f, 0).part(0, 0.04f, 1, 0.96f);
    c.fillRect(leaf, colour);
    const Box upper = leaf.part(0.15f, 0.06f, 0.7f, 0.38f);
    const Box lower = leaf.part(0.15f, 0.52f, 0.7f, 0.4f);
    c.strokeRoundRect(upper, 4, std::max(2.0f, b.w * 0.025f), shade(colour, -0.25f));
    c.strokeRoundRect(lower, 4, std::max(2.0f, b.w * 0.025f), shade(colour, -0.25f));
    // The knob sits 12% of the leaf's width in from the chosen side, which makes the opposite side
    // read as the hinge side.
    const float kx = knobRight ? leaf.right() - leaf.w * 0.12f : leaf.x + leaf.w * 0.12f;
    c.fillCircle(kx, leaf.y + leaf.h * 0.5f, std::max(3.0f, b.w * 0.055f), pal::gold);
}

// Fills the box with the frame colour, lays the glass over it and paints the cross bars last,
// which splits one gradient into four panes. Anything meant to be seen behind the bars would have
// to be painted between those steps.
void windowFrame(Canvas& c, const Box& b, Rgba frame, Rgba glassTop, Rgba glassBottom) {
    c.fillRect(b, frame);
    const float t = std::max(4.0f, minSide(b) * 0.07f);
    const Box glass = b.inset(t);
    c.gradient(glass, glassTop, glassBottom);
    c.fillRect(Box{b.cx() - t / 2, b.y, t, b.h}, frame);
    c.fillRect(Box{b.x, b.cy() - t / 2, b.w, t}, frame);
    // The sill is wider than the box and hangs below it. For a 100 by 200 box t is 7, so the sill
    // starts 4.2 left of the box, is 108.4 wide and ends 3.5 under it; neighbouring shapes need
    // that much room.
    c.fillRect(Box{b.x - t * 0.6f, b.bottom() - t * 0.4f, b.w + t * 1.2f, t * 0.9f}, shade(frame, -0.2f));
}

// The horizon lies at 55% of the height. The sky brightens towards it and the sea darkens away
// from it, which gives the view its depth.
void seaView(Canvas& c, const Box& b, bool island) {
    c.gradient(b.part(0, 0, 1, 0.55f), pal::sky, shade(pal::sky, 0.3f));
    c.gradient(b.part(0, 0.55f, 1, 0.45f), pal::sea, shade(pal::sea, -0.3f));
    if (island) {
        // Both ellipses are centred near the horizon and must be painted after the sky and sea.
        // The larger one spans 50% to 64% of the height, so the island stands partly in front of
        // the water.
        c.fillEllipse(b.x + b.w * 0.62f, b.y + b.h * 0.57f, b.w * 0.2f, b.h * 0.07f, hex(0x6f8f4a));
        c.fillEllipse(b.x + b.w * 0.62f, b.y + b.h * 0.55f, b.w * 0.11f, b.h * 0.05f, hex(0x4f7a3a));
    }
}

// The dark fill stays visible as the gaps between the slats that are painted over it.
void blinds(Canvas& c, const Box& b, Rgba colour) {
    c.fillRect(b, shade(colour, -0.25f));
    // Aims at slats about 16 high but keeps at least four: a height of 200 gives 12 slats with a
    // step of 16.7, a height of 30 gives 4 with a step of 7.5. Each slat is 3 shorter than its
    // step, so the height must leave a step above 3.
    const int slats = std::max(4, static_cast<int>(b.h / 16));
    const float step = b.h / slats;
    for (int i = 0; i < slats; ++i)
        c.fillRoundRect(Box{b.x + 2, b.y + i * step + 1, b.w - 4, step - 3}, 3, i % 2 ? colour : shade(colour, 0.08f));
    c.fillRect(Box{b.x, b.y, b.w, std::max(6.0f, b.h * 0.06f)}, shade(colour, -0.45f));
    // The cord ends 6 units below the box, so the drawing is slightly taller than the area given.
    c.line(b.x + b.w * 0.85f, b.y, b.x + b.w * 0.85f, b.bottom() + 6, 2, shade(colour, -0.5f));
}

// The top takes 18% of the height and the legs the rest. The darker rail starts at 80% of the
// top's thickness and is painted over its lower edge, which makes the slab look thinner than the
// rectangle it is drawn with.
void table(Canvas& c, const Box& b, Rgba top) {
    const float th = b.h * 0.18f;
    c.fillRoundRect(Box{b.x, b.y, b.w, th}, th * 0.3f, top);
    c.fillRect(Box{b.x + b.w * 0.02f, b.y + th * 0.8f, b.w * 0.96f, th * 0.3f}, shade(top, -0.3f));
    const float lw = std::max(8.0f, b.w * 0.06f);
    c.fillRect(Box{b.x + b.w * 0.07f, b.y + th, lw, b.h - th}, shade(top, -0.25f));
    // The right leg subtracts its own width as well as the 7% margin, so both legs stand equally
    // far from their ends even when the minimum width of 8 applies.
    c.fillRect(Box{b.right() - b.w * 0.07f - lw, b.y + th, lw, b.h - th}, shade(top, -0.25f));
}

// Painted from back to front: backrest, seat, arms, feet. The seat overlaps the backrest and the
// arms cover the ends of both, which hides the rounded corners there. The last line divides the
// seat into two cushions.
void sofa(Canvas& c, const Box& b, Rgba colour) {
    c.fillRoundRect(b.part(0.08f, 0.0f, 0.84f, 0.55f), b.h * 0.12f, shade(colour, -0.1f));
    c.fillRoundRect(b.part(0.08f, 0.42f, 0.84f, 0.35f), b.h * 0.08f, colour);
    c.fillRoundRect(b.part(0.0f, 0.25f, 0.16f, 0.6f), b.h * 0.08f, shade(colour, -0.2f));
    c.fillRoundRect(b.part(0.84f, 0.25f, 0.16f, 0.6f), b.h * 0.08f, shade(colour, -0.2f));
    c.fillRect(b.part(0.12f, 0.85f, 0.06f, 0.15f), pal::darkWood);
    c.fillRect(b.part(0.82f, 0.85f, 0.06f, 0.15f), pal::darkWood);
    c.line(b.x + b.w * 0.5f, b.y + b.h * 0.45f, b.x + b.w * 0.5f, b.y + b.h * 0.75f, 2, shade(colour, -0.3f));
}

// Screen casing, neck and foot take 82%, 10% and 8% of the height, which add up to the whole box;
// changing one means moving the parts below it.
void television(Canvas& c, const Box& b, Rgba screen) {
    const Box body = b.part(0, 0, 1, 0.82f);
    c.fillRoundRect(body, 8, hex(0x2a2a2e));
    c.gradient(body.inset(body.w * 0.06f, body.h * 0.08f), shade(screen, 0.2f), shade(screen, -0.2f));
    c.fillRect(b.part(0.42f, 0.82f, 0.16f, 0.1f), hex(0x3a3a40));
    c.fillRoundRect(b.part(0.25f, 0.92f, 0.5f, 0.08f), 3, hex(0x3a3a40));
}

// The trunk runs down to 85% of the height while the pot starts at 82%, so the pot must come after
// it to hide its end. The crown is painted over the top of the trunk and the branch for the same
// reason.
void pottedTree(Canvas& c, const Box& b) {
    c.fillRect(b.part(0.44f, 0.3f, 0.12f, 0.55f), pal::darkWood);
    c.line(b.cx(), b.y + b.h * 0.5f, b.x + b.w * 0.18f, b.y + b.h * 0.38f, std::max(3.0f, b.w * 0.06f), pal::darkWood);
    c.fillEllipse(b.cx(), b.y + b.h * 0.22f, b.w * 0.48f, b.h * 0.2f, pal::leaf);
    c.fillEllipse(b.x + b.w * 0.3f, b.y + b.h * 0.33f, b.w * 0.3f, b.h * 0.1f, shade(pal::leaf, 0.15f));
    c.fillEllipse(b.x + b.w * 0.7f, b.y + b.h * 0.12f, b.w * 0.3f, b.h * 0.09f, shade(pal::leaf, -0.15f));
    c.fillPolygon({{b.x + b.w * 0.15f, b.y + b.h * 0.82f}, {b.x + b.w * 0.85f, b.y + b.h * 0.82f},
                   {b.x + b.w * 0.75f, b.bottom()}, {b.x + b.w * 0.25f, b.bottom()}},
                  hex(0xc0643a));
}

// A side view with the taller headboard on the left. Both end boards go first, so the side rail
// and mattress overlap them and leave no gap.
void bed(Canvas& c, const Box& b, Rgba frame, Rgba cover) {
    c.fillRoundRect(b.part(0.0f, 0.0f, 0.14f, 1.0f), 6, frame);
    c.fillRoundRect(b.part(0.86f, 0.3f, 0.14f, 0.7f), 6, frame);
    c.fillRect(b.part(0.08f, 0.45f, 0.84f, 0.4f), shade(frame, -0.2f));
    c.fillRoundRect(b.part(0.1f, 0.38f, 0.8f, 0.3f), 8, hex(0xf4f4f4));
    c.fillRoundRect(b.part(0.14f, 0.3f, 0.26f, 0.14f), 8, hex(0xffffff));
    // The cover has to follow the pillow: it starts at 32% of the width, while the pillow ends at
    // 40%, so the pillow looks tucked in.
    c.fillRoundRect(b.part(0.32f, 0.4f, 0.6f, 0.34f), 10, cover);
    c.fillRect(b.part(0.08f, 0.85f, 0.06f, 0.15f), shade(frame, -0.3f));
    c.fillRect(b.part(0.86f, 0.85f, 0.06f, 0.15f), shade(frame, -0.3f));
}

// The tub fills the box from 20% to 88% of its height, and the feet reach from there to the lower
// edge.
void bathTub(Canvas& c, const Box& b, Rgba colour, bool water) {
    const Box tub = b.part(0, 0.2f, 1, 0.68f);
    c.fillRoundRect(tub, tub.h * 0.35f, colour);
    c.fillRoundRect(tub.part(0.04f, 0.0f, 0.92f, 0.22f), tub.h * 0.1f, shade(colour, -0.2f));
    if (water) c.fillRoundRect(tub.part(0.06f, 0.04f, 0.88f, 0.14f), tub.h * 0.07f, withAlpha(pal::water, 200));
    // The rim is painted after the water and covers the upper tenth of the tub. The water spans 4%
    // to 18%, so only the strip from 10% to 18% remains visible below the rim.
    c.fillRoundRect(tub.part(0.0f, 0.0f, 1.0f, 0.1f), tub.h * 0.05f, shade(colour, 0.3f));
    // The feet begin 4 units above the tub's lower edge so that they join it although its corners
    // are rounded.
    c.fillRect(Box{b.x + b.w * 0.1f, tub.bottom() - 4, b.w * 0.07f, b.bottom() - tub.bottom() + 4}, pal::metal);
    c.fillRect(Box{b.right() - b.w * 0.17f, tub.bottom() - 4, b.w * 0.07f, b.bottom() - tub.bottom() + 4}, pal::metal);
}

// The bank is what remains of the first ellipse once a smaller one covers it. Its width is a fixed
// 6 units, so the box has to be more than 12 in each direction to hold any water.
void pond(Canvas& c, const Box& b) {
    c.fillEllipse(b.cx(), b.cy(), b.w / 2, b.h / 2, hex(0x8a8f7a));
    c.fillEllipse(b.cx(), b.cy(), b.w / 2 - 6, b.h / 2 - 6, pal::water);
    c.fillEllipse(b.cx() - b.w * 0.15f, b.cy() - b.h * 0.12f, b.w * 0.18f, b.h * 0.06f, withAlpha(pal::white, 90));
    c.fillEllipse(b.cx() + b.w * 0.22f, b.cy() + b.h * 0.15f, b.w * 0.08f, b.h * 0.05f, pal::leaf);
}

// Three grooves at the quarter heights divide the board. The outline comes last so that its stroke
// lies over the fill and stays unbroken.
void plank(Canvas& c, const Box& b, Rgba colour) {
    c.fillRoundRect(b, 6, colour);
    for (int i = 1; i < 4; ++i) c.fillRect(Box{b.x + 4, b.y + b.h * i / 4, b.w - 8, 2}, shade(colour, -0.25f));
    c.strokeRoundRect(b, 6, 3, shade(colour, -0.4f));
}

// The smaller light hexagon leaves a dark rim of 18% of the radius. Starting at 30 degrees puts
// corners at the top and bottom and flat sides at the left and right; both hexagons need the same
// angle for an even rim.
void bolt(Canvas& c, float cx, float cy, float r) {
    c.fillPolygon(regular(cx, cy, r, 6, kPi / 6), pal::darkMetal);
    c.fillPolygon(regular(cx, cy, r * 0.82f, 6, kPi / 6), pal::metal);
    c.fillCircle(cx, cy, r * 0.35f, pal::darkMetal);
}

// Works from the back of the tank to the front: water, sand, weeds, fish, then a streak of light
// near the top. Except for the border, sizes come from the glass and not from the outer box, so a
// thicker border shrinks the contents with it.
void aquarium(Canvas& c, const Box& b, Rgba fish1, Rgba fish2, Rgba fish3) {
    c.fillRoundRect(b, 6, hex(0x3a4450));
    const Box glass = b.inset(std::max(3.0f, minSide(b) * 0.05f));
    c.gradient(glass, hex(0x8fd7f0), hex(0x2d7fb0));
    c.fillRect(glass.part(0, 0.82f, 1, 0.18f), pal::sand);
    // The three weeds stand at 15%, 50% and 85% of the glass width and are rooted at 90% of its
    // height, inside the sand that starts at 82%.
    for (int i = 0; i < 3; ++i) {
        const float x = glass.x + glass.w * (0.15f + 0.35f * i);
        c.line(x, glass.bottom() - glass.h * 0.1f, x + glass.w * 0.03f, glass.y + glass.h * 0.45f,
               std::max(2.0f, glass.w * 0.025f), pal::leaf);
    }
    // Fish lengths follow the glass width alone, while their positions use both sides. The middle
    // fish faces left and the other two face right.
    fish(c, glass.x + glass.w * 0.3f, glass.y + glass.h * 0.3f, glass.w * 0.22f, fish1, true);
    fish(c, glass.x + glass.w * 0.7f, glass.y + glass.h * 0.5f, glass.w * 0.2f, fish2, false);
    fish(c, glass.x + glass.w * 0.45f, glass.y + glass.h * 0.66f, glass.w * 0.15f, fish3, true);
    c.fillRect(glass.part(0.05f, 0.04f, 0.9f, 0.03f), withAlpha(pal::white, 120));
}

// Divides the inside evenly among the doors and leaves 2 units on each side of a door, so
// neighbours show a dark gap of 4. At least one door is expected, as the width is divided by their
// number.
void cabinet(Canvas& c, const Box& b, Rgba colour, int doors) {
    c.fillRoundRect(b, 6, shade(colour, -0.3f));
    const Box inner = b.inset(std::max(4.0f, b.w * 0.03f));
    const float dw = inner.w / doors;
    for (int i = 0; i < doors; ++i) {
        const Box d{inner.x + i * dw + 2, inner.y, dw - 4, inner.h};
        c.fillRoundRect(d, 4, colour);
        c.strokeRoundRect(d.inset(d.w * 0.1f, d.h * 0.06f), 4, 2, shade(colour, -0.2f));
        // Doors with an even index have the knob on the right and odd ones on the left, so the
        // knobs of doors 0 and 1 meet at their shared edge. With an odd number of doors the last
        // one has its knob on the right.
        c.fillCircle(i % 2 ? d.x + d.w * 0.15f : d.right() - d.w * 0.15f, d.cy(), std::max(3.0f, d.w * 0.05f),
                     pal::gold);
    }
}

// Suggests depth by making the far steps narrower and darker. Going down, the far end is at the
// bottom of the box; going up, it is at the top.
void stairs(Canvas& c, const Box& b, bool down) {
    const int steps = 6;
    c.fillRect(b, hex(0x5a4636));
    for (int i = 0; i < steps; ++i) {
        const float t = float(i) / steps;
        // For a box 120 wide and down set, step 3 has t = 0.5 and shrink 0.15: it is 102 wide and
        // starts 9 in from the left, which keeps it centred. Going up, shrink runs from 0.3 at the
        // top step to 0.05 at the bottom one.
        const float shrink = down ? t * 0.3f : (1 - t) * 0.3f;
        const Box s{b.x + b.w * shrink / 2, b.y + b.h * t, b.w * (1 - shrink), b.h / steps};
        c.fillRect(s, shade(pal::lightWood, down ? -t * 0.5f : -(1 - t) * 0.5f));
        c.fillRect(Box{s.x, s.y, s.w, 3}, shade(pal::lightWood, 0.3f));
    }
}

// The arms rise from the post at 10% of the height to 4%, and the feet spread from 96% down to the
// lower edge. The knob is painted last to cover the top of the post.
void hangerRack(Canvas& c, const Box& b) {
    const float t = std::max(5.0f, b.w * 0.06f);
    c.fillRect(Box{b.cx() - t / 2, b.y + b.h * 0.05f, t, b.h * 0.9f}, pal::darkWood);
    c.line(b.cx(), b.y + b.h * 0.1f, b.x + b.w * 0.2f, b.y + b.h * 0.04f, t * 0.7f, pal::darkWood);
    c.line(b.cx(), b.y + b.h * 0.1f, b.right() - b.w * 0.2f, b.y + b.h * 0.04f, t * 0.7f, pal::darkWood);
    c.line(b.cx(), b.bottom() - b.h * 0.04f, b.x + b.w * 0.15f, b.bottom(), t * 0.8f, pal::darkWood);
    c.line(b.cx(), b.bottom() - b.h * 0.04f, b.right() - b.w * 0.15f, b.bottom(), t * 0.8f, pal::darkWood);
    c.fillCircle(b.cx(), b.y + b.h * 0.05f, t * 0.8f, pal::gold);
}

// The outline runs from the collar over the shoulders, which are widest at 20% of the height, to
// the hem. The buttons sit 6% of the width to the right of the centre seam so that the seam line
// does not run through them.
void coat(Canvas& c, const Box& b, Rgba colour) {
    c.fillPolygon({{b.x + b.w * 0.35f, b.y}, {b.x + b.w * 0.65f, b.y}, {b.x + b.w * 0.95f, b.y + b.h * 0.2f},
                   {b.x + b.w * 0.9f, b.bottom()}, {b.x + b.w * 0.1f, b.bottom()}, {b.x + b.w * 0.05f, b.y + b.h * 0.2f}},
                  colour);
    c.line(b.cx(), b.y + b.h * 0.05f, b.cx(), b.bottom(), 2, shade(colour, -0.35f));
    for (int i = 0; i < 4; ++i) c.fillCircle(b.cx() + b.w * 0.06f, b.y + b.h * (0.25f + 0.17f * i), 3, shade(colour, 0.5f));
    c.fillRect(b.part(0.15f, 0.55f, 0.22f, 0.04f), shade(colour, -0.3f));
    c.fillRect(b.part(0.63f, 0.55f, 0.22f, 0.04f), shade(colour, -0.3f));
}

// Nine gaps need ten bars, hence the loop up to and including bars. When the cage is open, bars 4
// to 6 are left out over their full height, which clears the space between bars 3 and 7.
void birdCage(Canvas& c, const Box& b, bool open) {
    const Rgba bar = hex(0xc89b2c);
    const Box body = b.part(0.05f, 0.12f, 0.9f, 0.8f);
    c.strokeEllipse(body.cx(), body.y, body.w / 2, body.h * 0.14f, std::max(2.0f, b.w * 0.02f), bar);
    const int bars = 9;
    for (int i = 0; i <= bars; ++i) {
        const float x = body.x + body.w * i / bars;
        if (open && i >= 4 && i <= 6) continue;
        c.line(x, body.y, x, body.bottom(), std::max(1.5f, b.w * 0.015f), bar);
    }
    c.fillRoundRect(Box{body.x - 4, body.bottom() - 6, body.w + 8, 12}, 4, shade(bar, -0.25f));
    c.strokeEllipse(b.cx(), b.y + b.h * 0.06f, b.w * 0.06f, b.h * 0.06f, 3, bar);
    if (open) {
        // The door is two gaps wide, from bar 4 to bar 6, and is drawn swung out to the left of
        // its hinge. With a body 90 wide starting at 0, the gate spans 40 to 60 and the open door
        // reaches from 40 back to 16. The bar numbers here must match those skipped in the loop.
        const Box gate{body.x + body.w * 4 / bars, body.y + body.h * 0.35f, body.w * 2 / bars, body.h * 0.6f};
        c.polyline({{gate.x, gate.y}, {gate.x - gate.w * 1.2f, gate.y + gate.h * 0.15f},
                    {gate.x - gate.w * 1.2f, gate.bottom() - gate.h * 0.05f}, {gate.x, gate.bottom()}},
                   3, bar);
    }
}

// The body narrows towards the floor, and the lid strip is painted over its upper edge to cover
// the join.
void trashCan(Canvas& c, const Box& b) {
    const Rgba body = hex(0x6f7f8f);
    c.fillPolygon({{b.x + b.w * 0.1f, b.y + b.h * 0.14f}, {b.right() - b.w * 0.1f, b.y + b.h * 0.14f},
                   {b.right() - b.w * 0.2f, b.bottom()}, {b.x + b.w * 0.2f, b.bottom()}},
                  body);
    c.fillRoundRect(b.part(0.04f, 0.06f, 0.92f, 0.1f), 4, shade(body, -0.3f));
    for (int i = 1; i < 4; ++i) {
        const float x = b.x + b.w * (0.2f + 0.2f * i);
        // The factor i - 2 slants the ribs to suit the taper: the first one moves right on its way
        // down, the second stays upright and the third moves left.
        c.line(x, b.y + b.h * 0.25f, x - b.w * 0.02f * (i - 2), b.bottom() - b.h * 0.08f, 2, shade(body, -0.25f));
    }
    c.fillEllipse(b.x + b.w * 0.42f, b.y + b.h * 0.07f, b.w * 0.14f, b.h * 0.07f, hex(0xf0f0e0));
}

// The pipe pieces overlap one another so that no gaps open at their joints. Without the handle a
// small dark stub takes its place; tapHandle draws a handle as a separate item in the same red.
void faucet(Canvas& c, const Box& b, bool handle) {
    c.fillRoundRect(b.part(0.35f, 0.0f, 0.3f, 0.22f), 6, pal::metal);
    c.fillRoundRect(b.part(0.42f, 0.18f, 0.16f, 0.5f), 6, pal::metal);
    c.fillRoundRect(b.part(0.1f, 0.55f, 0.48f, 0.14f), 6, pal::metal);
    c.fillRoundRect(b.part(0.08f, 0.55f, 0.12f, 0.3f), 5, pal::darkMetal);
    if (handle) {
        c.fillRoundRect(b.part(0.2f, 0.02f, 0.6f, 0.1f), 6, pal::red);
        c.fillCircle(b.cx(), b.y + b.h * 0.07f, b.w * 0.08f, shade(pal::red, -0.3f));
    } else {
        c.fillCircle(b.cx(), b.y + b.h * 0.07f, b.w * 0.06f, pal::darkMetal);
    }
}

// The cord starts at y = 0 of the canvas, not at a box, so the lamp hangs from the top edge
// whatever the value of top. The bulb spans 0.41 to 0.55 of w below top while the shade ends at
// 0.45, so it sticks out underneath.
void lampShade(Canvas& c, float cx, float top, float w) {
    c.line(cx, 0, cx, top, 3, hex(0x444444));
    c.fillPolygon({{cx - w * 0.25f, top}, {cx + w * 0.25f, top}, {cx + w * 0.5f, top + w * 0.45f},
                   {cx - w * 0.5f, top + w * 0.45f}},
                  hex(0xf3e3b0));
    c.fillEllipse(cx, top + w * 0.48f, w * 0.12f, w * 0.07f, hex(0xfff7c0));
}

void frameOnWall(Canvas& c, const Box& b, Rgba inside) {
    c.fillRect(b, pal::darkWood);
    c.fillRect(b.inset(std::max(4.0f, b.w * 0.08f)), inside);
}

// ---- animals -------------------------------------------------------------------

void fish(Canvas& c, float cx, float cy, float len, Rgba colour, bool right) {
    // The sign s mirrors each horizontal offset, so one set of numbers serves both directions. The
    // fish reaches from 0.55 of len behind cx to 0.47 in front of it and is 0.44 of len high at
    // the body.
    const float s = right ? 1.0f : -1.0f;
    c.fillPolygon({{cx - s * len * 0.35f, cy}, {cx - s * len * 0.55f, cy - len * 0.2f}, {cx - s * len * 0.55f, cy + len * 0.2f}},
                  shade(colour, -0.15f));
    c.fillEllipse(cx + s * len * 0.05f, cy, len * 0.42f, len * 0.22f, colour);
    c.fillCircle(cx + s * len * 0.3f, cy - len * 0.05f, len * 0.045f, pal::white);
    c.fillCircle(cx + s * len * 0.31f, cy - len * 0.05f, len * 0.022f, pal::ink);
}

// The body stretches with the box, while the head is sized by the shorter side and stays round.
// Only the eyes depend on happy; nose and mouth are the same in both moods.
void cat(Canvas& c, const Box& b, Rgba colour, bool happy) {
    const float s = minSide(b);
    const float bodyY = b.y + b.h * 0.65f;
    c.fillEllipse(b.x + b.w * 0.55f, bodyY, b.w * 0.32f, b.h * 0.3f, colour);
    c.line(b.x + b.w * 0.85f, bodyY + b.h * 0.15f, b.right() - b.w * 0.03f, b.y + b.h * 0.35f, s * 0.07f, colour);
    const float hx = b.x + b.w * 0.3f, hy = b.y + b.h * 0.38f, hr = s * 0.27f;
    // The ears come before the head: their lower corners lie inside the head's circle, which then
    // hides them.
    c.fillPolygon({{hx - hr * 0.9f, hy - hr * 0.3f}, {hx - hr * 0.75f, hy - hr * 1.25f}, {hx - hr * 0.1f, hy - hr * 0.75f}}, colour);
    c.fillPolygon({{hx + hr * 0.9f, hy - hr * 0.3f}, {hx + hr * 0.75f, hy - hr * 1.25f}, {hx + hr * 0.1f, hy - hr * 0.75f}}, colour);
    c.fillCircle(hx, hy, hr, colour);
    if (happy) {
        // Each happy eye is two strokes that meet at a higher middle point, which looks like an
        // eye closed in a smile.
        c.line(hx - hr * 0.55f, hy - hr * 0.1f, hx - hr * 0.25f, hy - hr * 0.25f, 2.5f, pal::ink);
        c.line(hx - hr * 0.25f, hy - hr * 0.25f, hx - hr * 0.05f, hy - hr * 0.1f, 2.5f, pal::ink);
        c.line(hx + hr * 0.05f, hy - hr * 0.1f, hx + hr * 0.25f, hy - hr * 0.25f, 2.5f, pal::ink);
        c.line(hx + hr * 0.25f, hy - hr * 0.25f, hx + hr * 0.55f, hy - hr * 0.1f, 2.5f, pal::ink);
    } else {
        c.fillCircle(hx - hr * 0.35f, hy - hr * 0.15f, hr * 0.13f, pal::ink);
        c.fillCircle(hx + hr * 0.35f, hy - hr * 0.15f, hr * 0.13f, pal::ink);
    }
    c.fillCircle(hx, hy + hr * 0.2f, hr * 0.09f, hex(0xf28cb0));
    c.line(hx - hr * 0.2f, hy + hr * 0.45f, hx, hy + hr * 0.32f, 2, pal::ink);
    c.line(hx + hr * 0.2f, hy + hr * 0.45f, hx, hy + hr * 0.32f, 2, pal::ink);
}

// White patches are laid over dark shapes, first for the body and then for the head, so the head
// must follow the belly. The head's radius depends on the width alone and its centre on the
// height: 60 by 100 gives radius 18 at y = 22, which fits, but a box wider than about 0.73 of its
// height pushes the head above the upper edge.
void penguin(Canvas& c, const Box& b) {
    c.fillEllipse(b.cx(), b.y + b.h * 0.58f, b.w * 0.42f, b.h * 0.4f, hex(0x24303c));
    c.fillEllipse(b.cx(), b.y + b.h * 0.62f, b.w * 0.28f, b.h * 0.32f, hex(0xf6f6f6));
    c.fillCircle(b.cx(), b.y + b.h * 0.22f, b.w * 0.3f, hex(0x24303c));
    c.fillEllipse(b.cx(), b.y + b.h * 0.25f, b.w * 0.2f, b.h * 0.1f, hex(0xf6f6f6));
    c.fillCircle(b.cx() - b.w * 0.1f, b.y + b.h * 0.21f, b.w * 0.04f, pal::ink);
    c.fillCircle(b.cx() + b.w * 0.1f, b.y + b.h * 0.21f, b.w * 0.04f, pal::ink);
    c.fillPolygon({{b.cx() - b.w * 0.08f, b.y + b.h * 0.27f}, {b.cx() + b.w * 0.08f, b.y + b.h * 0.27f},
                   {b.cx(), b.y + b.h * 0.34f}},
                  pal::orange);
    c.fillEllipse(b.cx() - b.w * 0.18f, b.bottom() - b.h * 0.02f, b.w * 0.14f, b.h * 0.03f, pal::orange);
    c.fillEllipse(b.cx() + b.w * 0.18f, b.bottom() - b.h * 0.02f, b.w * 0.14f, b.h * 0.03f, pal::orange);
}

// A flying gull is a single bent line seen from afar and returns early; a standing one is built
// from filled shapes and faces right.
void gull(Canvas& c, float cx, float cy, float size, bool flying) {
    const Rgba body = hex(0xf7f7f7), wing = hex(0x9aa4ad), outline = hex(0x55606a);
    if (flying) {
        c.polyline({{cx - size * 0.6f, cy - size * 0.1f}, {cx - size * 0.25f, cy - size * 0.3f}, {cx, cy},
                    {cx + size * 0.25f, cy - size * 0.3f}, {cx + size * 0.6f, cy - size * 0.1f}},
                   std::max(2.0f, size * 0.09f), outline);
        return;
    }
    // The outline is the same ellipse made 1.5 larger and painted first. The head repeats this
    // after the body is finished, so its outline also separates it from the body.
    c.fillEllipse(cx, cy + size * 0.05f, size * 0.48f + 1.5f, size * 0.28f + 1.5f, outline);
    c.fillEllipse(cx, cy + size * 0.05f, size * 0.48f, size * 0.28f, body);
    c.fillEllipse(cx - size * 0.05f, cy, size * 0.32f, size * 0.15f, wing);
    c.fillPolygon({{cx - size * 0.4f, cy}, {cx - size * 0.72f, cy - size * 0.08f}, {cx - size * 0.6f, cy + size * 0.12f}}, wing);
    c.fillCircle(cx + size * 0.38f, cy - size * 0.22f, size * 0.2f + 1.5f, outline);
    c.fillCircle(cx + size * 0.38f, cy - size * 0.22f, size * 0.2f, body);
    c.fillCircle(cx + size * 0.44f, cy - size * 0.27f, size * 0.04f, pal::ink);
    c.fillPolygon({{cx + size * 0.55f, cy - size * 0.25f}, {cx + size * 0.82f, cy - size * 0.19f},
                   {cx + size * 0.55f, cy - size * 0.14f}},
                  pal::gold);
    c.line(cx - size * 0.05f, cy + size * 0.3f, cx - size * 0.05f, cy + size * 0.48f, std::max(1.5f, size * 0.05f), pal::orange);
    c.line(cx + size * 0.12f, cy + size * 0.3f, cx + size * 0.12f, cy + size * 0.48f, std::max(1.5f, size * 0.05f), pal::orange);
}

// Faces right, with the tail on the left. The head and eye radii use the shorter side while their
// positions use the box, so a very long box pulls the head away from the body.
void songBird(Canvas& c, const Box& b, Rgba colour) {
    const float s = minSide(b);
    c.fillEllipse(b.cx(), b.cy() + b.h * 0.05f, b.w * 0.34f, b.h * 0.3f, colour);
    c.fillCircle(b.cx() + b.w * 0.22f, b.cy() - b.h * 0.22f, s * 0.2f, colour);
    c.fillPolygon({{b.cx() - b.w * 0.25f, b.cy()}, {b.x + b.w * 0.04f, b.cy() - b.h * 0.12f}, {b.x + b.w * 0.06f, b.cy() + b.h * 0.18f}},
                  shade(colour, -0.25f));
    c.fillEllipse(b.cx() - b.w * 0.02f, b.cy() + b.h * 0.02f, b.w * 0.18f, b.h * 0.13f, shade(colour, -0.2f));
    c.fillCircle(b.cx() + b.w * 0.27f, b.cy() - b.h * 0.26f, s * 0.045f, pal::ink);
    c.fillPolygon({{b.cx() + b.w * 0.38f, b.cy() - b.h * 0.25f}, {b.right() - b.w * 0.02f, b.cy() - b.h * 0.18f},
                   {b.cx() + b.w * 0.38f, b.cy() - b.h * 0.12f}},
                  pal::orange);
}

// ---- items -------------------------------------------------------------------

void yarnBall(Canvas& c, const Box& b, Rgba colour) {
    // The radius stays at 38% of the shorter side to leave room for the loose end, which reaches
    // 1.25 r from the centre, or 47.5% of that side.
    const float r = minSide(b) * 0.38f;
    c.fillCircle(b.cx(), b.cy(), r, colour);
    for (int i = -2; i <= 2; ++i)
        c.line(b.cx() - r * 0.8f, b.cy() + i * r * 0.3f - r * 0.2f, b.cx() + r * 0.8f, b.cy() + i * r * 0.3f + r * 0.2f,
               std::max(1.5f, r * 0.05f), shade(colour, -0.25f));
    c.polyline({{b.cx() + r * 0.7f, b.cy() + r * 0.6f}, {b.cx() + r * 1.1f, b.cy() + r * 0.9f}, {b.cx() + r * 1.25f, b.cy() + r * 0.7f}},
               std::max(1.5f, r * 0.06f), colour);
}

// The pan is limited by both sides of the box so that the handle still fits: a 200 by 100 box
// gives r = min(60, 45) = 45 and a centre at x = 55. The handle runs from 91 to 192 and is painted
// first, so the pan, which ends at 100, covers its start.
void fryingPan(Canvas& c, const Box& b) {
    const float r = std::min(b.w * 0.3f, b.h * 0.45f);
    const float cx = b.x + r + b.w * 0.05f;
    c.line(cx + r * 0.8f, b.cy(), b.right() - b.w * 0.04f, b.cy(), std::max(4.0f, r * 0.28f), pal::darkWood);
    c.fillCircle(cx, b.cy(), r, hex(0x33373b));
    c.fillCircle(cx, b.cy(), r * 0.82f, hex(0x4a4f55));
    c.fillEllipse(cx - r * 0.25f, b.cy() - r * 0.3f, r * 0.25f, r * 0.12f, hex(0x70767d));
}

// Kinds 1 and 2 have drawings of their own, and every other value falls through to the minnow. A
// caller that wants no lure for some value has to test for that itself, as fishingRod does.
void lure(Canvas& c, const Box& b, int kind) {
    const float s = minSide(b);
    const float cx = b.cx(), cy = b.cy();
    if (kind == 1) {  // spoon: red and white stripes
        c.fillEllipse(cx, cy, s * 0.22f, s * 0.36f, pal::white);
        c.fillEllipse(cx, cy - s * 0.12f, s * 0.2f, s * 0.12f, pal::red);
        c.fillEllipse(cx, cy + s * 0.14f, s * 0.18f, s * 0.1f, pal::red);
        c.strokeEllipse(cx, cy, s * 0.22f, s * 0.36f, std::max(1.5f, s * 0.02f), pal::ink);
    } else if (kind == 2) {  // frog: green with yellow spots and legs
        c.line(cx - s * 0.18f, cy + s * 0.15f, cx - s * 0.32f, cy + s * 0.33f, s * 0.06f, shade(pal::green, -0.2f));
        c.line(cx + s * 0.18f, cy + s * 0.15f, cx + s * 0.32f, cy + s * 0.33f, s * 0.06f, shade(pal::green, -0.2f));
        c.fillEllipse(cx, cy, s * 0.24f, s * 0.28f, pal::green);
        c.fillCircle(cx - s * 0.1f, cy - s * 0.22f, s * 0.07f, pal::yellow);
        c.fillCircle(cx + s * 0.1f, cy - s * 0.22f, s * 0.07f, pal::yellow);
        c.fillCircle(cx - s * 0.1f, cy - s * 0.22f, s * 0.03f, pal::ink);
        c.fillCircle(cx + s * 0.1f, cy - s * 0.22f, s * 0.03f, pal::ink);
        c.fillCircle(cx, cy + s * 0.05f, s * 0.05f, pal::yellow);
    } else {  // minnow: yellow fish with a blue back
        fish(c, cx, cy, s * 0.75f, pal::yellow, true);
        c.fillEllipse(cx + s * 0.02f, cy - s * 0.09f, s * 0.25f, s * 0.05f, pal::blue);
    }
    // The eye and the hook every lure has.
    c.strokeEllipse(cx, b.y + s * 0.06f + (b.h - s) / 2, s * 0.05f, s * 0.05f, std::max(1.5f, s * 0.015f), pal::darkMetal);
    // Half of b.h - s moves the hook, like the eye above, into the centred square in which the
    // lure is drawn. In a 100 by 160 box the shift is 30, so the lowest point of the hook is at
    // 126 instead of 156. In a wide box the shift is 0.
    c.polyline({{cx, b.bottom() - s * 0.13f - (b.h - s) / 2}, {cx, b.bottom() - s * 0.04f - (b.h - s) / 2},
                {cx + s * 0.07f, b.bottom() - s * 0.06f - (b.h - s) / 2}, {cx + s * 0.07f, b.bottom() - s * 0.1f - (b.h - s) / 2}},
               std::max(1.5f, s * 0.02f), pal::darkMetal);
}

// Number 1 is orange and any other number blue, while the printed digit is the number as given. It
// sits up and to the right of the hub, on the coloured ring between 0.3 r and 0.92 r.
void disc(Canvas& c, const Box& b, int number) {
    const float r = minSide(b) * 0.45f;
    c.fillCircle(b.cx(), b.cy(), r, hex(0xd8dde3));
    c.fillCircle(b.cx(), b.cy(), r * 0.92f, number == 1 ? hex(0xf29c38) : hex(0x4aa3df));
    c.fillCircle(b.cx(), b.cy(), r * 0.3f, hex(0xd8dde3));
    c.fillCircle(b.cx(), b.cy(), r * 0.1f, hex(0x555555));
    TextStyle st;
    st.size = r * 0.6f;
    st.color = pal::white;
    st.outline = std::max(1.0f, r * 0.04f);
    st.outlineColor = pal::ink;
    c.text(std::to_string(number), b.cx() + r * 0.55f, b.cy() - r * 0.45f, st);
}

// The twig starts at the middle of the box, which is close to the main stem, and leaves are
// painted last so that they cover the ends of the wood.
void branch(Canvas& c, const Box& b) {
    const float s = minSide(b);
    c.line(b.x + b.w * 0.12f, b.bottom() - b.h * 0.15f, b.right() - b.w * 0.12f, b.y + b.h * 0.2f, s * 0.07f, pal::wood);
    c.line(b.cx(), b.cy(), b.cx() + b.w * 0.05f, b.y + b.h * 0.12f, s * 0.04f, pal::wood);
    c.fillEllipse(b.cx() + b.w * 0.07f, b.y + b.h * 0.12f, s * 0.09f, s * 0.05f, pal::leaf);
    c.fillEllipse(b.right() - b.w * 0.1f, b.y + b.h * 0.17f, s * 0.09f, s * 0.05f, pal::leaf);
    c.fillEllipse(b.x + b.w * 0.35f, b.cy() + b.h * 0.1f, s * 0.08f, s * 0.045f, pal::leaf);
}

void key(Canvas& c, const Box& b) {
    const float s = minSide(b);
    c.strokeEllipse(b.x + b.w * 0.28f, b.cy(), s * 0.18f, s * 0.18f, s * 0.07f, pal::gold);
    // The shaft starts 0.17 s from the ring's centre, just inside the ring's radius of 0.18 s, so
    // that the two join without filling the hole. The two bits hang from the middle line of the
    // shaft.
    c.line(b.x + b.w * 0.28f + s * 0.17f, b.cy(), b.right() - b.w * 0.1f, b.cy(), s * 0.08f, pal::gold);
    c.fillRect(Box{b.right() - b.w * 0.2f, b.cy(), s * 0.06f, s * 0.13f}, pal::gold);
    c.fillRect(Box{b.right() - b.w * 0.32f, b.cy(), s * 0.06f, s * 0.1f}, pal::gold);
}

// The jaw is a pale hexagon painted on the round head, shifted towards its outer side. It is not a
// real hole, so the background does not show through it.
void spanner(Canvas& c, const Box& b) {
    const float s = minSide(b);
    const float x1 = b.x + b.w * 0.2f, y1 = b.bottom() - b.h * 0.2f, x2 = b.right() - b.w * 0.25f, y2 = b.y + b.h * 0.25f;
    c.line(x1, y1, x2, y2, s * 0.1f, pal::metal);
    c.fillCircle(x2, y2, s * 0.15f, pal::metal);
    c.fillPolygon(regular(x2 + s * 0.06f, y2 - s * 0.06f, s * 0.08f, 6, 0.3f), hex(0xe8ecef));
    c.fillCircle(x1, y1, s * 0.08f, pal::darkMetal);
}

// The shank begins at 50% of the width and the handle ends at 53%, so the handle is painted second
// to cover the joint.
void screwdriver(Canvas& c, const Box& b) {
    const float s = minSide(b);
    c.line(b.x + b.w * 0.5f, b.cy(), b.right() - b.w * 0.06f, b.cy(), s * 0.05f, pal::metal);
    c.fillRoundRect(Box{b.x + b.w * 0.08f, b.cy() - s * 0.11f, b.w * 0.45f, s * 0.22f}, s * 0.08f, pal::red);
    c.fillRect(Box{b.x + b.w * 0.14f, b.cy() - s * 0.02f, b.w * 0.33f, s * 0.04f}, shade(pal::red, -0.3f));
    c.fillRect(Box{b.right() - b.w * 0.08f, b.cy() - s * 0.04f, b.w * 0.04f, s * 0.08f}, pal::darkMetal);
}

// The head is a slanted block whose corners are fractions of both sides, so it is skewed in a box
// that is far from square. It follows the handle to cover the handle's upper end.
void hammer(Canvas& c, const Box& b) {
    const float s = minSide(b);
    c.line(b.x + b.w * 0.25f, b.bottom() - b.h * 0.12f, b.x + b.w * 0.62f, b.y + b.h * 0.3f, s * 0.09f, pal::wood);
    c.fillPolygon({{b.x + b.w * 0.42f, b.y + b.h * 0.12f}, {b.x + b.w * 0.86f, b.y + b.h * 0.42f},
                   {b.x + b.w * 0.76f, b.y + b.h * 0.56f}, {b.x + b.w * 0.32f, b.y + b.h * 0.26f}},
                  pal::darkMetal);
}

// The casing uses only the middle 60% of the box width. The display argument changes nothing but
// the colour of the screen, so lit and unlit pictures match in every other part.
void remoteControl(Canvas& c, const Box& b, bool display) {
    const Box body = b.part(0.2f, 0.04f, 0.6f, 0.92f);
    c.fillRoundRect(body, body.w * 0.25f, hex(0x30343a));
    c.fillRoundRect(body.part(0.15f, 0.06f, 0.7f, 0.22f), 6, display ? hex(0x7fe08a) : hex(0x1b1e22));
    c.fillCircle(body.cx(), body.y + body.h * 0.38f, body.w * 0.1f, pal::red);
    // Columns start at 16%, 41% and 66% of the casing and are 18% wide, which leaves the same 16%
    // margin on the right.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            c.fillRoundRect(Box{body.x + body.w * (0.16f + 0.25f * k), body.y + body.h * (0.5f + 0.13f * r), body.w * 0.18f,
                                body.h * 0.07f},
                            3, hex(0xb0b6bd));
}

void battery(Canvas& c, const Box& b) {
    const Box body = b.part(0.3f, 0.14f, 0.4f, 0.8f);
    // The contact is made 2 units longer than the space above the casing, and the casing painted
    // next hides the overlap.
    c.fillRect(Box{body.cx() - body.w * 0.2f, b.y + b.h * 0.06f, body.w * 0.4f, body.y - b.y - b.h * 0.06f + 2}, pal::metal);
    c.fillRoundRect(body, body.w * 0.12f, hex(0x2f2f2f));
    c.fillRoundRect(body.part(0, 0, 1, 0.4f), body.w * 0.12f, pal::orange);
    TextStyle st;
    st.size = body.w * 0.45f;
    st.color = pal::white;
    c.text("+", body.cx(), body.y + body.h * 0.2f, st);
}

// The torch takes up the same left part of the box whether it is on or off, so the two pictures
// line up when one replaces the other. The beam goes first so that the head covers its narrow end;
// the lens and the switch also change colour.
void flashlight(Canvas& c, const Box& b, bool on) {
    const float s = minSide(b);
    if (on)
        c.fillPolygon({{b.x + b.w * 0.62f, b.cy() - s * 0.1f}, {b.right(), b.cy() - s * 0.42f}, {b.right(), b.cy() + s * 0.42f},
                       {b.x + b.w * 0.62f, b.cy() + s * 0.1f}},
                      hex(0xfff36b, 150));
    c.fillRoundRect(Box{b.x + b.w * 0.1f, b.cy() - s * 0.09f, b.w * 0.4f, s * 0.18f}, s * 0.05f, pal::blue);
    c.fillPolygon({{b.x + b.w * 0.48f, b.cy() - s * 0.09f}, {b.x + b.w * 0.62f, b.cy() - s * 0.15f},
                   {b.x + b.w * 0.62f, b.cy() + s * 0.15f}, {b.x + b.w * 0.48f, b.cy() + s * 0.09f}},
                  shade(pal::blue, -0.2f));
    c.fillRect(Box{b.x + b.w * 0.6f, b.cy() - s * 0.15f, b.w * 0.04f, s * 0.3f}, on ? hex(0xfff9b0) : pal::metal);
    c.fillRoundRect(Box{b.x + b.w * 0.25f, b.cy() - s * 0.13f, b.w * 0.08f, s * 0.05f}, 2, on ? pal::green : pal::red);
}

void glassBottle(Canvas& c, const Box& b, bool withRemote) {
    const Rgba glass = hex(0x8fd3b0, 170);
    c.fillRoundRect(b.part(0.42f, 0.04f, 0.16f, 0.3f), 6, glass);
    c.fillRoundRect(b.part(0.4f, 0.0f, 0.2f, 0.06f), 4, hex(0xa0764a));
    c.fillRoundRect(b.part(0.25f, 0.26f, 0.5f, 0.7f), b.w * 0.12f, glass);
    // The remote goes between the glass and the highlight, which makes it look as if it were
    // inside. Its casing is 60% of the box passed on, so a bottle 100 wide shows a remote 24 wide.
    // The display stays off here.
    if (withRemote) remoteControl(c, b.part(0.3f, 0.42f, 0.4f, 0.48f), false);
    c.fillRoundRect(b.part(0.3f, 0.32f, 0.06f, 0.55f), 3, withAlpha(pal::white, 140));
}

// The stem starts behind the red bar and is painted before it, and the hub covers the point where
// the two cross.
void tapHandle(Canvas& c, const Box& b) {
    const float s = minSide(b);
    c.fillRoundRect(Box{b.cx() - s * 0.08f, b.cy() - s * 0.05f, s * 0.16f, s * 0.35f}, 4, pal::metal);
    c.fillRoundRect(Box{b.cx() - s * 0.4f, b.cy() - s * 0.18f, s * 0.8f, s * 0.16f}, s * 0.08f, pal::red);
    c.fillCircle(b.cx(), b.cy() - s * 0.1f, s * 0.12f, shade(pal::red, -0.25f));
}

void fishingRod(Canvas& c, const Box& b, int lureKind) {
    const float s = minSide(b);
    const float x1 = b.x + b.w * 0.12f, y1 = b.bottom() - b.h * 0.1f, x2 = b.right() - b.w * 0.18f, y2 = b.y + b.h * 0.1f;
    c.line(x1, y1, x2, y2, s * 0.035f, pal::darkWood);
    // The grip is the first quarter of the rod, found by going 25% of the way from the lower to
    // the upper end. The reel uses the same method at 18% and is then moved slightly off the rod.
    c.line(x1, y1, x1 + (x2 - x1) * 0.25f, y1 + (y2 - y1) * 0.25f, s * 0.06f, hex(0x303030));
    c.fillCircle(x1 + (x2 - x1) * 0.18f + s * 0.05f, y1 + (y2 - y1) * 0.18f + s * 0.04f, s * 0.06f, pal::metal);
    const float lx = x2 + s * 0.02f, ly = b.y + b.h * 0.55f;
    c.line(x2, y2, lx, ly, 1.5f, hex(0x404040));
    // The range test is needed because lure draws a minnow for any unknown kind; other values
    // leave a bare line. The lure's box is centred on the line and raised a little, which brings
    // the lure's eye close to the line's end.
    if (lureKind >= 1 && lureKind <= 3) lure(c, Box{lx - s * 0.13f, ly - s * 0.02f, s * 0.26f, s * 0.3f}, lureKind);
}

// An openness of zero or less gives a closed chest, and larger values raise the lid. Negative
// fractions passed to part reach above the body. The body is painted after the lid in both cases
// and covers its lower edge.
void treasureChest(Canvas& c, const Box& b, float openness) {
    const Box body = b.part(0.1f, 0.42f, 0.8f, 0.48f);
    if (openness > 0) {
        c.fillRect(body.part(0.04f, -0.1f, 0.92f, 0.3f), hex(0x2a1a0a));
        for (int i = 0; i < 5; ++i) c.fillCircle(body.x + body.w * (0.2f + 0.15f * i), body.y - body.h * 0.02f, body.w * 0.06f, pal::gold);
        // The lid rises by 0.7 of the body height times openness: with a body 60 high, 0.5 lifts
        // it by 21. At 1 its edge is 8.4% of the height below the top of the box, so larger values
        // soon leave the box.
        c.fillPolygon({{body.x, body.y}, {body.right(), body.y}, {body.right() - body.w * 0.05f, body.y - body.h * 0.7f * openness},
                       {body.x + body.w * 0.05f, body.y - body.h * 0.7f * openness}},
                      shade(pal::wood, 0.1f));
    } else {
        c.fillRoundRect(body.part(0, -0.45f, 1, 0.5f), body.h * 0.2f, shade(pal::wood, 0.1f));
    }
    c.fillRect(body, pal::wood);
    c.fillRect(body.part(0.1f, 0, 0.08f, 1), pal::gold);
    c.fillRect(body.part(0.82f, 0, 0.08f, 1), pal::gold);
    c.fillRoundRect(body.part(0.42f, 0.05f, 0.16f, 0.3f), 4, pal::gold);
}

// The barrels mirror each other about the centre with a gap of 0.16 s. The bridge is 0.2 s wide
// and so overlaps each barrel by 0.02 s. Each lens is ringed in the body colour after it is
// filled.
void binoculars(Canvas& c, const Box& b) {
    const float s = minSide(b);
    const Rgba body = hex(0x333a40);
    c.fillRoundRect(Box{b.cx() - s * 0.38f, b.cy() - s * 0.25f, s * 0.3f, s * 0.45f}, s * 0.08f, body);
    c.fillRoundRect(Box{b.cx() + s * 0.08f, b.cy() - s * 0.25f, s * 0.3f, s * 0.45f}, s * 0.08f, body);
    c.fillRect(Box{b.cx() - s * 0.1f, b.cy() - s * 0.12f, s * 0.2f, s * 0.12f}, shade(body, 0.2f));
    c.fillCircle(b.cx() - s * 0.23f, b.cy() + s * 0.2f, s * 0.14f, hex(0x6fc3f0));
    c.fillCircle(b.cx() + s * 0.23f, b.cy() + s * 0.2f, s * 0.14f, hex(0x6fc3f0));
    c.strokeEllipse(b.cx() - s * 0.23f, b.cy() + s * 0.2f, s * 0.15f, s * 0.15f, s * 0.03f, body);
    c.strokeEllipse(b.cx() + s * 0.23f, b.cy() + s * 0.2f, s * 0.15f, s * 0.15f, s * 0.03f, body);
}

void kitchenBottle(Canvas& c, const Box& b, Rgba colour, const std::string& initial) {
    c.fillRoundRect(b.part(0.36f, 0.0f, 0.28f, 0.3f), b.w * 0.08f, shade(colour, -0.15f));
    c.fillRoundRect(b.part(0.33f, 0.0f, 0.34f, 0.07f), b.w * 0.06f, hex(0x5a4030));
    c.fillRoundRect(b.part(0.08f, 0.24f, 0.84f, 0.76f), b.w * 0.22f, colour);
    c.fillRoundRect(b.part(0.18f, 0.32f, 0.1f, 0.55f), b.w * 0.05f, withAlpha(pal::white, 110));
    const Box label = b.part(0.2f, 0.5f, 0.6f, 0.3f);
    c.fillRoundRect(label, b.w * 0.08f, pal::white);
    TextStyle st;
    // The font is fitted to the label's height and width for a single letter. The text itself is
    // not measured, so a longer string can run over the label.
    st.size = std::min(label.h * 0.8f, label.w * 0.9f);
    st.color = pal::ink;
    c.text(initial, label.cx(), label.cy(), st);
}

// ---- icons -------------------------------------------------------------------

void arrow(Canvas& c, const Box& b, Dir d, Rgba colour) {
    // Each straight arrow is one polygon of seven corners, sized by the shorter side, with a head
    // 0.6 s across and a shaft 0.24 s thick. Left and Right differ only in the sign of the x
    // offsets, Up and Down only in that of the y offsets, so a change of proportion has to be made
    // in all four.
    const float s = minSide(b);
    const float cx = b.cx(), cy = b.cy();
    switch (d) {
    case Dir::Left:
        c.fillPolygon({{cx - s * 0.35f, cy}, {cx + s * 0.05f, cy - s * 0.3f}, {cx + s * 0.05f, cy - s * 0.12f}, {cx + s * 0.32f, cy - s * 0.12f},
                       {cx + s * 0.32f, cy + s * 0.12f}, {cx + s * 0.05f, cy + s * 0.12f}, {cx + s * 0.05f, cy + s * 0.3f}},
                      colour);
        break;
    case Dir::Right:
        c.fillPolygon({{cx + s * 0.35f, cy}, {cx - s * 0.05f, cy - s * 0.3f}, {cx - s * 0.05f, cy - s * 0.12f}, {cx - s * 0.32f, cy - s * 0.12f},
                       {cx - s * 0.32f, cy + s * 0.12f}, {cx - s * 0.05f, cy + s * 0.12f}, {cx - s * 0.05f, cy + s * 0.3f}},
                      colour);
        break;
    case Dir::Up:
        c.fillPolygon({{cx, cy - s * 0.35f}, {cx - s * 0.3f, cy + s * 0.05f}, {cx - s * 0.12f, cy + s * 0.05f}, {cx - s * 0.12f, cy + s * 0.32f},
                       {cx + s * 0.12f, cy + s * 0.32f}, {cx + s * 0.12f, cy + s * 0.05f}, {cx + s * 0.3f, cy + s * 0.05f}},
                      colour);
        break;
    case Dir::Down:
        c.fillPolygon({{cx, cy + s * 0.35f}, {cx - s * 0.3f, cy - s * 0.05f}, {cx - s * 0.12f, cy - s * 0.05f}, {cx - s * 0.12f, cy - s * 0.32f},
                       {cx + s * 0.12f, cy - s * 0.32f}, {cx + s * 0.12f, cy - s * 0.05f}, {cx + s * 0.3f, cy - s * 0.05f}},
                      colour);
        break;
    case Dir::Back: {
        // A U-turn: down the right side, round the bottom, up to the arrow head on the left.
        std::vector<Pt> arc;
        // Angles from 0 to pi give the lower half of the circle, because y grows downwards. The 17
        // points run from the right side to the left.
        for (int i = 0; i <= 16; ++i) {
            const float a = kPi * i / 16;
            arc.push_back(Pt{cx + s * 0.18f * std::cos(a), cy + s * 0.02f + s * 0.18f * std::sin(a)});
        }
        // This line ends exactly at the first point of the arc, so the right side and the bend
        // join up.
        c.line(cx + s * 0.18f, cy - s * 0.25f, cx + s * 0.18f, cy + s * 0.02f, s * 0.1f, colour);
        c.polyline(arc, s * 0.1f, colour);
        c.fillPolygon({{cx - s * 0.18f, cy - s * 0.32f}, {cx - s * 0.38f, cy - s * 0.05f}, {cx + s * 0.02f, cy - s * 0.05f}}, colour);
        // The short piece overlaps both the base of the arrow head and the end of the arc by about
        // 0.01 s to 0.02 s, which closes the left side without a gap.
        c.line(cx - s * 0.18f, cy - s * 0.06f, cx - s * 0.18f, cy + s * 0.04f, s * 0.1f, colour);
        break;
    }
    }
}

void crossMark(Canvas& c, const Box& b, Rgba colour) {
    const float s = minSide(b) * 0.28f;
    c.line(b.cx() - s, b.cy() - s, b.cx() + s, b.cy() + s, minSide(b) * 0.11f, colour);
    c.line(b.cx() + s, b.cy() - s, b.cx() - s, b.cy() + s, minSide(b) * 0.11f, colour);
}

// The body is moved 0.12 s to the left of the centre to make room for the sound waves. The box and
// the cone overlap by 0.02 s so that no seam shows between them.
void speaker(Canvas& c, const Box& b, Rgba colour) {
    const float s = minSide(b);
    const float cx = b.cx() - s * 0.12f, cy = b.cy();
    c.fillRect(Box{cx - s * 0.25f, cy - s * 0.12f, s * 0.15f, s * 0.24f}, colour);
    c.fillPolygon({{cx - s * 0.12f, cy - s * 0.12f}, {cx + s * 0.1f, cy - s * 0.3f}, {cx + s * 0.1f, cy + s * 0.3f}, {cx - s * 0.12f, cy + s * 0.12f}},
                  colour);
    for (int i = 1; i <= 2; ++i) {
        std::vector<Pt> arc;
        // Each wave is an arc of 13 points from -0.72 to 0.72 radians, about 41 degrees to either
        // side. The radii are 0.14 s and 0.28 s round the middle of the cone's front edge.
        for (int k = -6; k <= 6; ++k) {
            const float a = k * 0.12f;
            arc.push_back(Pt{cx + s * 0.1f + s * 0.14f * i * std::cos(a), cy + s * 0.14f * i * std::sin(a)});
        }
        c.polyline(arc, std::max(2.0f, s * 0.05f), colour);
    }
}

void musicNote(Canvas& c, const Box& b, Rgba colour) {
    const float s = minSide(b);
    c.fillEllipse(b.cx() - s * 0.12f, b.cy() + s * 0.22f, s * 0.13f, s * 0.1f, colour);
    c.fillEllipse(b.cx() + s * 0.22f, b.cy() + s * 0.14f, s * 0.13f, s * 0.1f, colour);
    c.line(b.cx() + 0.0f, b.cy() + s * 0.22f, b.cx() + 0.0f, b.cy() - s * 0.3f, s * 0.05f, colour);
    c.line(b.cx() + s * 0.34f, b.cy() + s * 0.14f, b.cx() + s * 0.34f, b.cy() - s * 0.38f, s * 0.05f, colour);
    // The beam reaches 0.025 s past the middle of each stem, which is half the stem's thickness,
    // so its ends are flush with the stems' outer sides. A change of stem width has to be carried
    // over here.
    c.fillPolygon({{b.cx() - s * 0.025f, b.cy() - s * 0.3f}, {b.cx() + s * 0.365f, b.cy() - s * 0.4f},
                   {b.cx() + s * 0.365f, b.cy() - s * 0.28f}, {b.cx() - s * 0.025f, b.cy() - s * 0.18f}},
                  colour);
}

void padlock(Canvas& c, const Box& b, bool open, Rgba colour) {
    const float s = minSide(b);
    const float cx = b.cx(), cy = b.cy();
    std::vector<Pt> shackle;
    for (int i = 0; i <= 16; ++i) {
        // Angles from pi to 2 pi trace the upper half of an ellipse from left to right, since the
        // sine is negative there and y grows downwards.
        const float a = kPi + kPi * i / 16;
        shackle.push_back(Pt{cx + s * 0.2f * std::cos(a), cy - s * 0.05f + s * 0.22f * std::sin(a)});
    }
    // Opening lifts the whole bow by 0.14 s. Only the left leg is then drawn down to the body,
    // starting at 0.19 s above the centre, which is 0.05 s plus that lift; the right end hangs
    // free.
    if (open)
        for (Pt& p : shackle) p.y -= s * 0.14f;
    c.polyline(shackle, s * 0.07f, pal::darkMetal);
    if (!open) c.line(cx + s * 0.2f, cy - s * 0.05f, cx + s * 0.2f, cy + s * 0.05f, s * 0.07f, pal::darkMetal);
    c.line(cx - s * 0.2f, open ? cy - s * 0.19f : cy - s * 0.05f, cx - s * 0.2f, cy + s * 0.05f, s * 0.07f, pal::darkMetal);
    // The body starts at cy while the legs run to 0.05 s below it, so it has to be painted after
    // them to hide their ends.
    c.fillRoundRect(Box{cx - s * 0.3f, cy, s * 0.6f, s * 0.42f}, s * 0.06f, colour);
    c.fillCircle(cx, cy + s * 0.17f, s * 0.05f, pal::ink);
    c.line(cx, cy + s * 0.17f, cx, cy + s * 0.3f, s * 0.04f, pal::ink);
}

void lightBulb(Canvas& c, const Box& b) {
    const float s = minSide(b);
    for (int i = 0; i < 8; ++i) {
        // Eight rays fan out round the upward direction: i - 3.5 runs from -3.5 to 3.5, so the
        // outer rays lean 1.33 radians, about 76 degrees, to each side. None points down, where
        // the socket is painted.
        const float a = -kPi / 2 + (i - 3.5f) * 0.38f;
        c.line(b.cx() + s * 0.36f * std::cos(a), b.cy() - s * 0.1f + s * 0.36f * std::sin(a), b.cx() + s * 0.46f * std::cos(a),
               b.cy() - s * 0.1f + s * 0.46f * std::sin(a), s * 0.04f, pal::gold);
    }
    c.fillCircle(b.cx(), b.cy() - s * 0.08f, s * 0.26f, hex(0xfff07a));
    c.strokeEllipse(b.cx(), b.cy() - s * 0.08f, s * 0.26f, s * 0.26f, s * 0.03f, hex(0xc8a020));
    c.fillRoundRect(Box{b.cx() - s * 0.12f, b.cy() + s * 0.16f, s * 0.24f, s * 0.2f}, s * 0.04f, pal::metal);
    c.fillRect(Box{b.cx() - s * 0.12f, b.cy() + s * 0.22f, s * 0.24f, s * 0.03f}, pal::darkMetal);
}

// The border is the part of the dark triangle that the smaller gold one leaves uncovered, so the
// dark one has to come first.
void warningSign(Canvas& c, const Box& b) {
    const float s = minSide(b);
    c.fillPolygon({{b.cx(), b.cy() - s * 0.42f}, {b.cx() + s * 0.46f, b.cy() + s * 0.38f}, {b.cx() - s * 0.46f, b.cy() + s * 0.38f}},
                  hex(0x7a5a00));
    c.fillPolygon({{b.cx(), b.cy() - s * 0.33f}, {b.cx() + s * 0.38f, b.cy() + s * 0.33f}, {b.cx() - s * 0.38f, b.cy() + s * 0.33f}},
                  pal::gold);
    c.line(b.cx(), b.cy() - s * 0.12f, b.cx(), b.cy() + s * 0.12f, s * 0.08f, pal::ink);
    c.fillCircle(b.cx(), b.cy() + s * 0.23f, s * 0.045f, pal::ink);
}

// Passes regular an inner radius of 0.45 r, which yields ten corners, and starts at the top so
// that one point of the star faces straight up.
void star(Canvas& c, float cx, float cy, float r, Rgba colour) {
    c.fillPolygon(regular(cx, cy, r, 5, -kPi / 2, r * 0.45f), colour);
}

}  // namespace art
