/*
 * Fits the design area into an output with one scale and a centring offset, which the point
 * conversions and the viewport then read.
 */
#include "engine/backends/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Letterbox Letterbox::fit(const Size& design, const Size& output) {
    Letterbox box;
    box.design = design;
    box.output = output;
    // An empty size leaves the scale at 1, so toDesign does not divide by zero.
    if (design.width <= 0 || design.height <= 0 || output.width <= 0 || output.height <= 0) {
        box.scale = 1.0f;
        box.offset = {};
        return box;
    }
    // A 640 x 1136 design in a 1280 x 1136 output gets min(2, 1) = 1 as its scale and (320, 0) as
    // its offset.
    box.scale = std::min(output.width / design.width, output.height / design.height);
    box.offset = {(output.width - design.width * box.scale) * 0.5f, (output.height - design.height * box.scale) * 0.5f};
    return box;
}

Vec2 Letterbox::toDesign(const Vec2& p) const {
    return {(p.x - offset.x) / scale, design.height - (p.y - offset.y) / scale};
}

Vec2 Letterbox::toOutput(const Vec2& p) const {
    return {offset.x + p.x * scale, offset.y + (design.height - p.y) * scale};
}

PixelRect Letterbox::viewport() const {
    // The edges are rounded, not the size: an offset of 10.4 and a scaled width of 100.4 give
    // edges 10 and 111, so a width of 101.
    const int x0 = static_cast<int>(std::lround(offset.x));
    const int y0 = static_cast<int>(std::lround(offset.y));
    const int x1 = static_cast<int>(std::lround(offset.x + design.width * scale));
    const int y1 = static_cast<int>(std::lround(offset.y + design.height * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Letterbox::inViewport(const Vec2& p) const {
    const PixelRect v = viewport();
    return p.x >= static_cast<float>(v.x) && p.x < static_cast<float>(v.x + v.w) && p.y >= static_cast<float>(v.y) &&
           p.y < static_cast<float>(v.y + v.h);
}

Size startWindowSize(const Size& design, float displayHeight) {
    if (design.width <= 0 || design.height <= 0) return {};
    // Without a display to measure, the design size itself.
    const float height = displayHeight > 0 ? std::round(displayHeight * 0.85f) : design.height;
    // A display height of 1000 gives a height of 850 and a width of 850 * 640 / 1136, rounded to
    // 479.
    return {std::round(height * design.width / design.height), height};
}

}  // namespace engine::sdl
