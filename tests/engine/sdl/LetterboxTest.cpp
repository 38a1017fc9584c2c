// Show-all fitting of the 640 x 1136 design area into windows of other shapes,
// and the mapping of window points to design points and back.
#include "engine/backends/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;
using engine::Vec2;
using engine::sdl::Letterbox;
using engine::sdl::PixelRect;

// Checks the letterbox arithmetic with tables of windows around one design size. Fitting a window
// yields a scale and bar offsets; the viewport, the point mapping in both directions and the hit
// test all rest on that one result. The size of the first window is computed separately from the
// display height.
const Size kDesign{640, 1136};

struct FitCase {
    const char* name;
    Size window;
    float scale;
    PixelRect viewport;  // the design area in window pixels
};

// The scale is the smaller of the two side ratios, and the spare space is halved. For 1920 x 1080
// the ratios are 3 and about 0.951, so the width is about 608.5 and the bar about 655.8, given as
// 608 and 656 in whole pixels.
TEST(Letterbox, FitsTheWholeDesignAreaCentredWithBarsOnTheSpareSides) {
    const FitCase cases[] = {
        {"the design size itself", {640, 1136}, 1.0f, {0, 0, 640, 1136}},
        {"twice as wide: bars left and right", {1280, 1136}, 1.0f, {320, 0, 640, 1136}},
        {"half size", {320, 568}, 0.5f, {0, 0, 320, 568}},
        {"landscape desktop", {1920, 1080}, 1080.0f / 1136.0f, {656, 0, 608, 1080}},
        {"square: bars left and right", {1136, 1136}, 1.0f, {248, 0, 640, 1136}},
        {"tall and narrow: bars above and below", {640, 1600}, 1.0f, {0, 232, 640, 1136}},
        {"narrow and tall, scaled down", {320, 1136}, 0.5f, {0, 284, 320, 568}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::fit(kDesign, c.window);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_EQ(box.viewport(), c.viewport);
    }
}

struct PointCase {
    const char* name;
    Size window;
    Vec2 windowPoint;  // y down from the top-left corner
    Vec2 design;       // y up from the design area's bottom-left corner
};

// Take off the bar, divide by the scale, then flip y. At scale 0.5 the point (100, 100) gives x
// 200 and y 1136 - 200 = 936. Points in a bar are not clamped, hence the -220.
TEST(Letterbox, WindowPointsMapToDesignPointsWithYFlippedAndBack) {
    const PointCase cases[] = {
        {"top-left corner of the design size", {640, 1136}, {0, 0}, {0, 1136}},
        {"bottom-left corner", {640, 1136}, {0, 1136}, {0, 0}},
        {"centre, bars left and right", {1280, 1136}, {640, 568}, {320, 568}},
        {"left edge of the design area after its bar", {1280, 1136}, {320, 1136}, {0, 0}},
        {"half size: the scale divides", {320, 568}, {100, 100}, {200, 936}},
        {"bars above and below: the offset comes off", {640, 1600}, {10, 232}, {10, 1136}},
        {"inside a bar: outside the design area", {1280, 1136}, {100, 568}, {-220, 568}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::fit(kDesign, c.window);
        const Vec2 design = box.toDesign(c.windowPoint);
        EXPECT_NEAR(design.x, c.design.x, 1e-3);
        EXPECT_NEAR(design.y, c.design.y, 1e-3);
        // Starts from the expected design point and not from the computed one, so an error in one
        // direction cannot cancel an error in the other.
        const Vec2 back = box.toOutput(c.design);
        EXPECT_NEAR(back.x, c.windowPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.windowPoint.y, 1e-3);
    }
}

// The left and top edges belong to the area and the right one does not: with a bar of 320 and a
// width of 640, x runs from 320 up to but not including 960.
TEST(Letterbox, OnlyPointsOfTheDesignAreaAreInTheViewport) {
    const Letterbox box = Letterbox::fit(kDesign, {1280, 1136});
    EXPECT_FALSE(box.inViewport({319, 500}));
    EXPECT_TRUE(box.inViewport({320, 500}));
    EXPECT_TRUE(box.inViewport({959, 500}));
    EXPECT_FALSE(box.inViewport({960, 500}));
}

TEST(Letterbox, TheFirstWindowTakes85PercentOfTheDisplayHeightInTheDesignShape) {
    // 1080 * 0.85 = 918, and the width of about 517.2 is rounded to 517.
    const Size start = engine::sdl::startWindowSize(kDesign, 1080);
    EXPECT_FLOAT_EQ(start.height, 918);
    EXPECT_FLOAT_EQ(start.width, 517);  // 918 * 640 / 1136, rounded
    // Without a display to measure: the design size.
    EXPECT_EQ(engine::sdl::startWindowSize(kDesign, 0), kDesign);
}

}  // namespace
