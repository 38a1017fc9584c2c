#pragma once
// A small RGBA drawing surface for the placeholder pictures. Everything is
// drawn at twice the picture's size and averaged down when saved, which
// smooths the edges of circles, slanted lines and text. Coordinates are
// picture pixels with the origin at the top-left corner and y pointing down.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct _TTF_Font;

namespace art {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// 0xRRGGBB with an optional alpha.
constexpr Rgba hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
}
Rgba withAlpha(Rgba c, std::uint8_t alpha);
// Mixes towards white (amount > 0) or black (amount < 0), amount in -1..1.
Rgba shade(Rgba c, float amount);

struct Pt {
    float x = 0, y = 0;
};

// An axis-aligned box in picture pixels (top-left corner and size).
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float cx() const { return x + w / 2; }
    float cy() const { return y + h / 2; }
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Box inset(float d) const { return Box{x + d, y + d, w - 2 * d, h - 2 * d}; }
    Box inset(float dx, float dy) const { return Box{x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    // A part of the box given in fractions of its size.
    Box part(float fx, float fy, float fw, float fh) const { return Box{x + fx * w, y + fy * h, fw * w, fh * h}; }
};

// A box given as a layout places it: centre (x, y) measured from the bottom
// of a parent `parentHeight` tall, and its size.
Box fromLayout(float x, float y, float w, float h, float parentHeight);

enum class Align { Left, Center, Right };

struct TextStyle {
    float size = 24;          // pixel height of the font
    Rgba color = hex(0x202020);
    Align align = Align::Center;
    float maxWidth = 0;       // > 0: the text shrinks until every line fits
    bool bold = true;
    float outline = 0;        // > 0: a halo of this width in `outlineColor`
    Rgba outlineColor = hex(0xffffff);
    float lineSpacing = 1.15f;
};

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    Box bounds() const { return Box{0, 0, float(w_), float(h_)}; }

    void clear(Rgba c);
    void fillRect(const Box& b, Rgba c);
    void fillRoundRect(const Box& b, float radius, Rgba c);
    // A border of `thickness` inside the box.
    void strokeRoundRect(const Box& b, float radius, float thickness, Rgba c);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void fillCircle(float cx, float cy, float r, Rgba c) { fillEllipse(cx, cy, r, r, c); }
    // A ring of `thickness` inside the ellipse.
    void strokeEllipse(float cx, float cy, float rx, float ry, float thickness, Rgba c);
    // Everything outside the ellipse (a mask around a round view).
    void fillOutsideEllipse(float cx, float cy, float rx, float ry, Rgba c);
    // Filled with the even-odd rule.
    void fillPolygon(const std::vector<Pt>& points, Rgba c);
    // A line with round ends.
    void line(float x1, float y1, float x2, float y2, float thickness, Rgba c);
    void polyline(const std::vector<Pt>& points, float thickness, Rgba c);
    // A vertical gradient over the box, from `top` to `bottom`.
    void gradient(const Box& b, Rgba top, Rgba bottom);

    // A picture file stretched over the box, at the given opacity; false when
    // the file cannot be read.
    bool drawImage(const std::string& path, const Box& b, float opacity = 1);

    // Text centred vertically on y; horizontally anchored at x by the alignment.
    // "\n" breaks lines. Returns the height used.
    float text(const std::string& utf8, float x, float y, const TextStyle& style);
    // Width of one line of text at this style (without shrinking).
    float textWidth(const std::string& utf8, const TextStyle& style);

    // PNG, or JPEG when the name ends in ".jpg" (quality 90, no alpha).
    bool save(const std::string& path) const;

    static bool fontReady();

private:
    static constexpr int kScale = 2;
    void blendPixel(int x, int y, Rgba c);
    template <class Inside>
    void fillShape(float x0, float y0, float x1, float y1, Rgba c, Inside inside);
    void drawLine(const std::string& utf8, float x, float y, const TextStyle& style, float size);
    int w_, h_;
    std::vector<Rgba> px_;  // kScale × kScale samples per picture pixel
};

}  // namespace art
