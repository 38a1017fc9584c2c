/*
 * Draws shapes, pictures and text into an oversampled pixel buffer in memory and writes the result
 * as an image. Callers use canvas units with y growing downwards; shapes go through `fillShape`,
 * which tests sample centres, while pictures and glyphs compute their own samples, and all of
 * these end in `blendPixel`. Drawing order matters, because each sample is blended over what is
 * already there. `save` averages every block of kScale by kScale samples into one output pixel,
 * which smooths the edges. Text shares a cache of opened fonts, whose style and outline settings
 * persist between calls.
 */
#include "tools/art/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace art {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Opened fonts by pixel size; opened once, kept for the whole run.
std::map<int, TTF_Font*>& fonts() {
    static std::map<int, TTF_Font*> cache;
    return cache;
}

// Starts SDL_ttf on first use. A font that fails to open is cached as null, so the error is
// printed once per size and later calls return null at once. A failed TTF_Init is not cached and
// is tried again on the next call. Sizes under 4 are opened at 4 but cached under the size asked
// for.
TTF_Font* fontOfSize(int px) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    auto& cache = fonts();
    if (auto it = cache.find(px); it != cache.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(kFontFile, std::max(px, 4));
    if (!font) std::fprintf(stderr, "make_art: cannot open %s: %s\n", kFontFile, TTF_GetError());
    cache[px] = font;
    return font;
}

// Blank lines in the middle are kept, but a final line break adds no extra line: "a\n" gives one
// line and "a\n\nb" gives three. Empty text gives one blank line, so callers always have at least
// one.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    if (lines.empty()) lines.push_back("");
    return lines;
}

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

Rgba withAlpha(Rgba c, std::uint8_t alpha) {
    c.a = alpha;
    return c;
}

// Moves each channel towards white for a positive amount and towards black otherwise, by the
// fraction |amount|, and keeps alpha. With -0.5 a channel of 200 becomes 100; with 0.5 a channel
// of 100 becomes 178. The amount must stay within -1 to 1 for the result to fit a byte.
Rgba shade(Rgba c, float amount) {
    const float t = std::fabs(amount);
    const float target = amount > 0 ? 255.0f : 0.0f;
    auto mix = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v + (target - v) * t)); };
    return Rgba{mix(c.r), mix(c.g), mix(c.b), c.a};
}

// Converts a centre point with y growing upwards into a box with a top-left corner and y growing
// downwards. For x 100, y 50, size 40 by 20 and parent height 200, the box starts at (80, 140).
Box fromLayout(float x, float y, float w, float h, float parentHeight) {
    return Box{x - w / 2, parentHeight - y - h / 2, w, h};
}

// The buffer holds kScale by kScale samples for each output pixel, stored row by row, and starts
// fully transparent.
Canvas::Canvas(int width, int height)
    : w_(width), h_(height), px_(static_cast<std::size_t>(width * kScale) * height * kScale, Rgba{0, 0, 0, 0}) {}

// Tells a caller beforehand whether text can be drawn. Without a font `textWidth` returns 0 and
// `drawLine` draws nothing, neither reporting a failure to its caller.
bool Canvas::fontReady() { return fontOfSize(20) != nullptr; }

// Overwrites without blending, so a transparent colour erases the canvas, whereas filling a
// rectangle with it changes nothing.
void Canvas::clear(Rgba c) { std::fill(px_.begin(), px_.end(), c); }

// Takes sample coordinates, not canvas units. Positions outside the buffer are ignored, which lets
// `drawLine` pass glyph samples without clipping them.
void Canvas::blendPixel(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ * kScale || y >= h_ * kScale || c.a == 0) return;
    Rgba& d = px_[static_cast<std::size_t>(y) * w_ * kScale + x];
    // An opaque source hides what is below and an empty destination adds nothing, so in both cases
    // the result is the source itself.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    // Source over destination, both straight alpha.
    const float sa = c.a / 255.0f, da = d.a / 255.0f;
    // Colours are weighted by alpha and then divided by the combined alpha to stay straight. White
    // at alpha 128 over opaque black gives oa = 1 and a channel value of 128. `oa` cannot be zero
    // here because `c.a` is above zero.
    const float oa = sa + da * (1 - sa);
    auto ch = [&](std::uint8_t s, std::uint8_t dd) {
        return static_cast<std::uint8_t>(std::lround((s * sa + dd * da * (1 - sa)) / oa));
    };
    d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255))};
}

// Visits the samples in the bounding box, clipped to the canvas, and paints those whose centre
// passes `inside`. The box must enclose the whole shape, since nothing beyond it is tested. The
// predicate receives canvas units, so shapes need not know about kScale.
template <class Inside>
void Canvas::fillShape(float x0, float y0, float x1, float y1, Rgba c, Inside inside) {
    const int sx0 = std::max(0, static_cast<int>(std::floor(x0 * kScale)));
    const int sy0 = std::max(0, static_cast<int>(std::floor(y0 * kScale)));
    const int sx1 = std::min(w_ * kScale, static_cast<int>(std::ceil(x1 * kScale)));
    const int sy1 = std::min(h_ * kScale, static_cast<int>(std::ceil(y1 * kScale)));
    for (int sy = sy0; sy < sy1; ++sy) {
        const float py = (sy + 0.5f) / kScale;
        for (int sx = sx0; sx < sx1; ++sx) {
            const float px = (sx + 0.5f) / kScale;
            if (inside(px, py)) blendPixel(sx, sy, c);
        }
    }
}

// The right and bottom edges are excluded, so rectangles that touch do not paint a shared sample
// twice. `gradient` relies on this for its strips.
void Canvas::fillRect(const Box& b, Rgba c) {
    fillShape(b.x, b.y, b.right(), b.bottom(), c,
              [&](float x, float y) { return x >= b.x && x < b.right() && y >= b.y && y < b.bottom(); });
}

namespace {
bool insideRoundRect(const Box& b, float r, float x, float y) {
    if (x < b.x || x >= b.right() || y < b.y || y >= b.bottom()) return false;
    // The radius is limited to half the shorter side: a 100 by 40 box with radius 30 uses 20.
    r = std::min(r, std::min(b.w, b.h) / 2);
    // Distance to the nearest corner centre along each axis, zero between the corners. In that 100
    // by 40 box at the origin, point (2, 2) gives dx = dy = 18, and 648 exceeds 400, so it lies
    // outside.
    const float dx = std::max({b.x + r - x, 0.0f, x - (b.right() - r)});
    const float dy = std::max({b.y + r - y, 0.0f, y - (b.bottom() - r)});
    return dx * dx + dy * dy <= r * r;
}
bool insideEllipse(float cx, float cy, float rx, float ry, float x, float y) {
    // Also avoids dividing by zero. In `strokeEllipse` a stroke as thick as a radius leaves no
    // inner ellipse, so the whole shape is filled.
    if (rx <= 0 || ry <= 0) return false;
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}
}  // namespace

void Canvas::fillRoundRect(const Box& b, float radius, Rgba c) {
    fillShape(b.x, b.y, b.right(), b.bottom(), c, [&](float x, float y) { return insideRoundRect(b, radius, x, y); });
}

// The stroke lies entirely inside the box: it is the outer shape minus one inset by `t`. Reducing
// the corner radius by the same amount keeps the band even around the corners.
void Canvas::strokeRoundRect(const Box& b, float radius, float t, Rgba c) {
    const Box inner = b.inset(t);
    const float innerRadius = std::max(0.0f, radius - t);
    fillShape(b.x, b.y, b.right(), b.bottom(), c, [&](float x, float y) {
        return insideRoundRect(b, radius, x, y) && !insideRoundRect(inner, innerRadius, x, y);
    });
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry, c,
              [&](float x, float y) { return insideEllipse(cx, cy, rx, ry, x, y); });
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float t, Rgba c) {
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float x, float y) {
        return insideEllipse(cx, cy, rx, ry, x, y) && !insideEllipse(cx, cy, rx - t, ry - t, x, y);
    });
}

// Paints the whole canvas except the ellipse; a radius of zero or less leaves no opening.
void Canvas::fillOutsideEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    fillShape(0, 0, float(w_), float(h_), c, [&](float x, float y) { return !insideEllipse(cx, cy, rx, ry, x, y); });
}

void Canvas::fillPolygon(const std::vector<Pt>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Pt& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    fillShape(x0, y0, x1, y1, c, [&](float x, float y) {
        bool in = false;
        // Even-odd rule: each edge crossed to the right of the point flips the result, and `j`
        // starts at the last point to close the outline. In a square from (0,0) to (4,4), point
        // (1,2) has one crossing, at x = 4, so it is inside. Areas covered twice by a
        // self-crossing outline stay empty.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Pt& a = pts[i];
            const Pt& b = pts[j];
            // The first test is true only when the edge's ends lie on different sides of `y`, so
            // horizontal edges are skipped and the division is never by zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    });
}

void Canvas::line(float x1, float y1, float x2, float y2, float t, Rgba c) {
    const float r = t / 2;
    const float dx = x2 - x1, dy = y2 - y1;
    const float len2 = dx * dx + dy * dy;
    fillShape(std::min(x1, x2) - r, std::min(y1, y2) - r, std::max(x1, x2) + r, std::max(y1, y2) + r, c,
              [&](float x, float y) {
                  // `u` is the position of the nearest point along the segment, and clamping it to
                  // 0..1 gives round ends. For a line from (0,0) to (10,0) of thickness 4, point
                  // (11,1) has u = 1.1, clamped to 1; its squared distance is 2, within 4, so it
                  // is painted. Equal end points give a disc.
                  float u = len2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / len2 : 0;
                  u = clamp01(u);
                  const float ex = x1 + u * dx - x, ey = y1 + u * dy - y;
                  return ex * ex + ey * ey <= r * r;
              });
}

// The round ends of neighbouring segments fill the outer corner at each joint. Fewer than two
// points draw nothing.
void Canvas::polyline(const std::vector<Pt>& pts, float t, Rgba c) {
    for (std::size_t i = 1; i < pts.size(); ++i) line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y, t, c);
}

// Paints strips one unit high, the last one cut to fit. A height of 2.5 gives three strips with t
// = 0, 0.5 and 1, the last half a unit high, so the first and last strips have exactly the given
// colours.
void Canvas::gradient(const Box& b, Rgba top, Rgba bottom) {
    const int rows = std::max(1, static_cast<int>(std::ceil(b.h)));
    for (int i = 0; i < rows; ++i) {
        const float t = rows == 1 ? 0 : float(i) / (rows - 1);
        auto mix = [&](std::uint8_t a, std::uint8_t z) { return static_cast<std::uint8_t>(std::lround(a + (z - a) * t)); };
        fillRect(Box{b.x, b.y + i, b.w, std::min(1.0f, b.h - i)},
                 Rgba{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
    }
}

bool Canvas::drawImage(const std::string& path, const Box& b, float opacity) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* src = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // A picture that loads but has an empty box counts as success with nothing drawn; false means
    // it could not be loaded or converted.
    if (!src || b.w <= 0 || b.h <= 0) {
        if (src) SDL_FreeSurface(src);
        return src != nullptr;
    }
    SDL_LockSurface(src);
    const int sx0 = std::max(0, static_cast<int>(std::floor(b.x * kScale)));
    const int sy0 = std::max(0, static_cast<int>(std::floor(b.y * kScale)));
    const int sx1 = std::min(w_ * kScale, static_cast<int>(std::ceil(b.right() * kScale)));
    const int sy1 = std::min(h_ * kScale, static_cast<int>(std::ceil(b.bottom() * kScale)));
    for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
            // Maps the sample centre to 0..1 across the box and takes the nearest source pixel,
            // stretching the picture to fill the box without keeping its proportions.
            const float u = ((sx + 0.5f) / kScale - b.x) / b.w, v = ((sy + 0.5f) / kScale - b.y) / b.h;
            if (u < 0 || v < 0 || u >= 1 || v >= 1) continue;
            const int px = std::min(src->w - 1, static_cast<int>(u * src->w));
            const int py = std::min(src->h - 1, static_cast<int>(v * src->h));
            const std::uint8_t* p = static_cast<const std::uint8_t*>(src->pixels) + py * src->pitch + px * 4;
            blendPixel(sx, sy, Rgba{p[0], p[1], p[2], static_cast<std::uint8_t>(std::lround(p[3] * clamp01(opacity)))});
        }
    SDL_UnlockSurface(src);
    SDL_FreeSurface(src);
    return true;
}

float Canvas::textWidth(const std::string& utf8, const TextStyle& style) {
    TTF_Font* font = fontOfSize(static_cast<int>(std::lround(style.size * kScale)));
    if (!font || utf8.empty()) return 0;
    // The cached font is shared by bold and normal text, so the style is set before each use.
    TTF_SetFontStyle(font, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    return float(w) / kScale;
}

// `y` is the vertical middle of the line, and `size` replaces `style.size` because `text` may have
// shrunk it.
void Canvas::drawLine(const std::string& utf8, float x, float y, const TextStyle& style, float size) {
    if (utf8.empty()) return;
    TTF_Font* font = fontOfSize(static_cast<int>(std::lround(size * kScale)));
    if (!font) return;
    TTF_SetFontStyle(font, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    auto render = [&](Rgba colour, int outline) {
        TTF_SetFontOutline(font, outline);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        // Reset at once because the font is shared: a leftover outline would widen later
        // measurements and renderings.
        TTF_SetFontOutline(font, 0);
        if (!glyphs) return;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (!argb) return;
        float left = x * kScale;
        if (style.align == Align::Center) left -= argb->w / 2.0f;
        if (style.align == Align::Right) left -= argb->w;
        // Outlined glyphs grow by the outline on every side.
        if (style.align == Align::Left) left -= outline;
        // Keeps the letters in place under the halo. With plain glyphs 100 wide, an outline of 4
        // and the right edge at 500, the outlined surface is 108 wide and starts at 396, so it
        // reaches 4 past the plain glyphs on both sides.
        if (style.align == Align::Right) left += outline;
        const int ox = static_cast<int>(std::lround(left));
        const int oy = static_cast<int>(std::lround(y * kScale - argb->h / 2.0f));
        SDL_LockSurface(argb);
        for (int row = 0; row < argb->h; ++row) {
            const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     row * argb->pitch);
            for (int col = 0; col < argb->w; ++col) {
                // The glyphs are rendered white and just their alpha is used, as coverage for the
                // wanted colour. ARGB8888 puts alpha in the top byte of each 32-bit value.
                const std::uint8_t a = static_cast<std::uint8_t>(src[col] >> 24);
                if (a == 0) continue;
                blendPixel(ox + col, oy + row, withAlpha(colour, static_cast<std::uint8_t>(a * colour.a / 255)));
            }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    };
    const int outline = static_cast<int>(std::lround(style.outline * kScale));
    if (outline > 0) {
        // The outlined glyphs are larger by the outline on every side; their
        // centre is the same, so the halo lines up with the plain glyphs.
        render(style.outlineColor, outline);
    }
    // Drawn after the halo so that the letters cover its middle.
    render(style.color, 0);
}

float Canvas::text(const std::string& utf8, float x, float y, const TextStyle& style) {
    const std::vector<std::string> lines = splitLines(utf8);
    float size = style.size;
    if (style.maxWidth > 0) {
        // Shrinks by 8 percent per step until the widest line fits, for example 20, 18.4, then
        // about 16.9. It stops once the size is 6 or less, even if the text is still too wide. All
        // lines share the final size.
        while (size > 6) {
            float widest = 0;
            TextStyle probe = style;
            probe.size = size;
            for (const std::string& l : lines) widest = std::max(widest, textWidth(l, probe));
            if (widest <= style.maxWidth) break;
            size *= 0.92f;
        }
    }
    const float step = size * style.lineSpacing;
    const float total = step * lines.size();
    // Centres the block of lines on `y`. Two lines with a step of 30 at y = 100 are centred at 85
    // and 115.
    float cy = y - total / 2 + step / 2;
    for (const std::string& l : lines) {
        drawLine(l, x, cy, style, size);
        cy += step;
    }
    return total;
}

bool Canvas::save(const std::string& path) const {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return false;
    SDL_LockSurface(out);
    const int stride = w_ * kScale;
    for (int y = 0; y < h_; ++y) {
        auto* row = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w_; ++x) {
            // Average the samples with their alpha as weight, so transparent
            // samples do not darken the edges.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kScale; ++sy)
                for (int sx = 0; sx < kScale; ++sx) {
                    const Rgba& s = px_[static_cast<std::size_t>(y * kScale + sy) * stride + x * kScale + sx];
                    const float w = s.a / 255.0f;
                    r += s.r * w, g += s.g * w, b += s.b * w, a += w;
                }
            std::uint8_t* p = row + x * 4;
            if (a <= 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            p[0] = static_cast<std::uint8_t>(std::lround(r / a));
            p[1] = static_cast<std::uint8_t>(std::lround(g / a));
            p[2] = static_cast<std::uint8_t>(std::lround(b / a));
            // `a` sums the alpha of the block, so the colours divide by it while alpha divides by
            // the sample count. If kScale were 2, one opaque red sample among three clear ones
            // would give full red with alpha 64.
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255 / (kScale * kScale)));
        }
    }
    SDL_UnlockSurface(out);
    // The match is case-sensitive; other endings are written as PNG. JPEG has no alpha, so the
    // picture is reduced to RGB first, and fully transparent pixels, stored as zeros, come out
    // black.
    const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    int rc = 0;
    if (jpeg) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(out, SDL_PIXELFORMAT_RGB24, 0);
        // A failed conversion is given the same kind of code as a failed write, so both are
        // reported below.
        rc = rgb ? IMG_SaveJPG(rgb, path.c_str(), 90) : -1;
        if (rgb) SDL_FreeSurface(rgb);
    } else {
        rc = IMG_SavePNG(out, path.c_str());
    }
    SDL_FreeSurface(out);
    if (rc != 0) std::fprintf(stderr, "make_art: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    return rc == 0;
}

}  // namespace art
