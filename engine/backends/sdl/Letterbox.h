#pragma once
// Show-all fitting of the design area into a window or an offscreen picture:
// one uniform scale that keeps the whole design area visible, centred, with
// black bars on the two sides that are left over.
//
// Output coordinates are pixels (or window points) with y pointing down from
// the top-left corner; design coordinates have y pointing up from the
// bottom-left corner of the design area.
#include "engine/core/Math.h"

namespace engine::sdl {

// A rectangle of whole output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Letterbox {
    Size design{640, 1136};
    Size output{640, 1136};
    float scale = 1.0f;
    Vec2 offset;  // output position of the design area's top-left corner

    static Letterbox fit(const Size& design, const Size& output);

    Vec2 toDesign(const Vec2& outputPoint) const;
    Vec2 toOutput(const Vec2& designPoint) const;
    // The design area in whole output pixels (the bars lie outside it).
    PixelRect viewport() const;
    bool inViewport(const Vec2& outputPoint) const;
};

// The window size to start with: the design area scaled so that it takes
// 85 % of the display's height, the design's aspect kept.
Size startWindowSize(const Size& design, float displayHeight);

}  // namespace engine::sdl
