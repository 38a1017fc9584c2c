// Small scenes drawn offscreen with SDL's software renderer, checked by the
// colours of pixels at known design points.
#include "engine/backends/sdl/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/backends/sdl/Offscreen.h"
#include "engine/testing/Harness.h"
#include "SdlTestSupport.h"

namespace {

using engine::Color4;
using engine::Vec2;

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kWhite{255, 255, 255, 255};
constexpr Color4 kBlack{0, 0, 0, 255};

class Drawing : public ::testing::Test {
protected:
    Drawing() {
        useOutput(640, 1136);
        engine::Files::instance().addSearchPath(h.tempDir());
        scene = engine::Scene::create();
    }

    // Another offscreen size (before the first draw).
    void useOutput(int width, int height) {
        auto made = std::make_unique<engine::sdl::OffscreenBackend>(width, height);
        backend = made.get();
        engine::Director::instance().setBackend(std::move(made));
    }

    // A picture in the test's folder, found through the search paths by `name`.
    std::string picture(const std::string& name, int width, int height,
                        const std::function<Color4(int, int)>& paint) const {
        EXPECT_TRUE(sdltest::writePicture(h.tempDir() + name, width, height, paint)) << SDL_GetError();
        return name;
    }

    // Runs the scene (first call) or steps a frame; either way one frame is drawn.
    void draw() {
        if (running) {
            h.frames(1);
        } else {
            h.runScene(scene);
            running = true;
        }
    }

    Color4 at(float x, float y) const {
        const Vec2 p = backend->offscreen().canvas().letterbox().toOutput({x, y});
        return backend->offscreen().pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }

    void expectAt(float x, float y, const Color4& want, int tolerance = 3) const {
        const Color4 got = at(x, y);
        EXPECT_TRUE(sdltest::near(got, want, tolerance))
            << "at (" << x << ", " << y << "): " << sdltest::describe(got) << ", want " << sdltest::describe(want);
    }

    // Extent of the pixels brighter than 128 (red channel) in the design
    // rows y0..y1; min > max when there are none.
    struct Span {
        float minX = 1e9f, maxX = -1e9f;
        bool any() const { return minX <= maxX; }
    };
    Span litColumns(float y0, float y1) const {
        Span span;
        for (float y = y0; y <= y1; y += 1.0f)
            for (float x = 0.5f; x < 640.0f; x += 1.0f)
                if (at(x, y).r > 128) {
                    span.minX = std::min(span.minX, x);
                    span.maxX = std::max(span.maxX, x);
                }
        return span;
    }

    engine::testing::Harness h;
    engine::sdl::OffscreenBackend* backend = nullptr;
    engine::Scene* scene = nullptr;
    bool running = false;
};

TEST_F(Drawing, ColourLayersFillTheirRectanglesAndTranslucentOnesBlend) {
    auto* red = engine::ColorLayer::create(kRed, 200, 100);
    red->setPosition(50, 50);
    auto* green = engine::ColorLayer::create({0, 255, 0, 128}, 200, 100);
    green->setPosition(150, 50);
    scene->addChild(red);
    scene->addChild(green);
    draw();
    expectAt(100, 100, kRed);
    expectAt(200, 100, {127, 128, 0, 255});  // half green over red
    expectAt(300, 100, {0, 128, 0, 255});    // half green over the black background
    expectAt(100, 160, kBlack);
    expectAt(400, 400, kBlack);
}

TEST_F(Drawing, PicturesKeepTheirOrientationUnderScaleAndRotation) {
    // 40 x 20: the left half red, the right half blue.
    const std::string file = picture("halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    auto* plain = engine::Sprite::create(file);
    plain->setPosition(160, 800);
    plain->setScale(2);  // 80 x 40 around its centre
    auto* turned = engine::Sprite::create(file);
    turned->setPosition(480, 800);
    turned->setScale(2);
    turned->setRotation(90);  // clockwise: the left half goes up
    auto* missing = engine::Sprite::create("no-such-picture.png");
    missing->setPosition(320, 400);
    scene->addChild(plain);
    scene->addChild(turned);
    scene->addChild(missing);
    draw();

    expectAt(135, 800, kRed);
    expectAt(185, 800, kBlue);
    expectAt(160, 825, kBlack);
    expectAt(205, 800, kBlack);

    expectAt(480, 830, kRed);
    expectAt(480, 770, kBlue);
    expectAt(505, 800, kBlack);
    expectAt(480, 845, kBlack);

    // A missing picture draws nothing (the engine has logged it).
    expectAt(320, 400, kBlack);
    EXPECT_TRUE(h.logged("no-such-picture.png"));
}

TEST_F(Drawing, OpacityAndColourCascadeThroughNodesAndWidgetsButNotColourLayers) {
    const std::string white = picture("white.png", 20, 20, [](int, int) { return kWhite; });
    const auto place = [&](engine::Node* parent, float x, float y) {
        auto* image = engine::ui::ImageWidget::create(white);
        image->setPosition(x, y);
        parent->addChild(image);
    };
    // A widget at half opacity dims its picture.
    auto* panel = engine::ui::Widget::create();
    panel->setOpacity(128);
    place(panel, 100, 900);
    // A plain node (as a layout root) dims and tints what it holds.
    auto* root = engine::Node::create();
    root->setOpacity(64);
    place(root, 200, 900);
    auto* tinted = engine::Node::create();
    tinted->setColor(engine::colors::Yellow);
    place(tinted, 300, 900);
    // A colour layer at opacity 0 shows nothing itself and leaves its child alone.
    auto* veil = engine::ColorLayer::create({0, 0, 0, 0});
    place(veil, 400, 900);
    scene->addChild(panel);
    scene->addChild(root);
    scene->addChild(tinted);
    scene->addChild(veil);
    draw();

    expectAt(100, 900, {128, 128, 128, 255});
    expectAt(200, 900, {64, 64, 64, 255});
    expectAt(300, 900, {255, 255, 0, 255});
    expectAt(400, 900, kWhite);
}

TEST_F(Drawing, NinePatchCornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    // 30 x 30: 10 x 10 red corners, green edges, a blue centre.
    const std::string file = picture("frame.png", 30, 30, [](int x, int y) {
        const bool midX = x >= 10 && x < 20;
        const bool midY = y >= 10 && y < 20;
        if (midX && midY) return kBlue;
        if (midX || midY) return kGreen;
        return kRed;
    });
    struct Case {
        const char* name;
        engine::Rect insets;
    };
    const Case cases[] = {
        {"insets given", {10, 10, 10, 10}},
        {"no insets: the middle thirds", {}},
    };
    std::vector<engine::ui::NinePatchImage*> patches;
    float y = 150;
    for (const Case& c : cases) {
        auto* patch = engine::ui::NinePatchImage::create(file, c.insets);
        patch->setContentSize({200, 100});
        patch->setPosition(320, y);  // spans x 220..420, y-50..y+50
        scene->addChild(patch);
        y += 300;
    }
    draw();
    y = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectAt(225, y + 45, kRed);    // top-left corner
        expectAt(415, y - 45, kRed);    // bottom-right corner
        expectAt(236, y + 45, kGreen);  // just past the corner: the corner did not stretch
        expectAt(320, y + 45, kGreen);  // top edge
        expectAt(225, y, kGreen);       // left edge
        expectAt(320, y, kBlue);        // centre
        expectAt(232, y + 38, kBlue);   // the centre reaches the corners' inner edges
        y += 300;
    }
}

TEST_F(Drawing, CjkTextIsDrawnWhereItWasMeasuredInItsTint) {
    auto* label = engine::ui::Text::create("菜单", "", 60);
    label->setPosition(320, 300);
    label->setColor(engine::colors::Yellow);
    auto* lines = engine::ui::Text::create("上\n下", "", 40);
    lines->setPosition(320, 700);
    scene->addChild(label);
    scene->addChild(lines);
    draw();

    const engine::Rect box = label->boundingBox();
    ASSERT_GT(box.size.width, 60);
    const Span span = litColumns(box.minY() + 2, box.maxY() - 2);
    ASSERT_TRUE(span.any()) << "no text drawn";
    // The glyphs fill the measured box from edge to edge, and not beyond.
    EXPECT_GE(span.minX, box.minX() - 1);
    EXPECT_LE(span.minX, box.minX() + 12);
    EXPECT_LE(span.maxX, box.maxX() + 1);
    EXPECT_GE(span.maxX, box.maxX() - 12);
    EXPECT_TRUE(litColumns(box.maxY() + 3, box.maxY() + 20).minX > 640) << "drawn above its box";
    // Yellow: red and green lit, no blue.
    bool yellow = false;
    for (float x = box.minX(); x <= box.maxX() && !yellow; x += 1.0f)
        for (float yy = box.minY(); yy <= box.maxY() && !yellow; yy += 1.0f) {
            const Color4 c = at(x, yy);
            yellow = c.r > 200 && c.g > 200 && c.b < 40;
        }
    EXPECT_TRUE(yellow);

    // A line break: one line in each half of the box.
    const engine::Rect two = lines->boundingBox();
    EXPECT_TRUE(litColumns(two.midY() + 4, two.maxY() - 4).any()) << "no first line";
    EXPECT_TRUE(litColumns(two.minY() + 4, two.midY() - 4).any()) << "no second line";
}

TEST_F(Drawing, SegmentsHaveRoundEndsAndTranslucentOnesCoverEachPointOnce) {
    auto* pen = engine::DrawNode::create();
    pen->drawSegment({100, 800}, {300, 800}, 10, {1, 0, 0, 1});
    pen->drawDot({500, 800}, 20, {0, 1, 0, 1});
    auto* faint = engine::DrawNode::create();
    faint->setOpacity(128);
    faint->drawSegment({100, 600}, {300, 600}, 10, {1, 1, 1, 1});
    scene->addChild(pen);
    scene->addChild(faint);
    draw();

    expectAt(200, 800, kRed);
    expectAt(200, 815, kBlack);
    expectAt(306, 806, kRed);    // inside the round end
    expectAt(308, 808, kBlack);  // where a square end would reach
    expectAt(94, 794, kRed);
    expectAt(500, 800, kGreen);
    expectAt(512, 812, kGreen);
    expectAt(517, 817, kBlack);  // inside the dot's bounding square, outside the dot

    expectAt(200, 600, {128, 128, 128, 255});
    expectAt(303, 600, {128, 128, 128, 255});  // the end cap is not drawn over the body
}

TEST_F(Drawing, TheTransitionFadeCoversTheDesignAreaAndLeavesTheBarsBlack) {
    useOutput(1000, 1136);  // bars of 180 pixels left and right
    scene->addChild(engine::ColorLayer::create(kRed));
    draw();
    expectAt(320, 568, kRed);
    const Color4 bar = backend->offscreen().pixel(90, 568);
    EXPECT_TRUE(sdltest::near(bar, kBlack)) << sdltest::describe(bar);

    auto* next = engine::Scene::create();
    next->addChild(engine::ColorLayer::create(kBlue));
    engine::Director::instance().replaceSceneWithFade(next, 2.0f, engine::colors::White);
    h.frames(60);  // half way: covered in white
    expectAt(320, 568, kWhite);
    expectAt(5, 5, kWhite);
    EXPECT_TRUE(sdltest::near(backend->offscreen().pixel(90, 568), kBlack));
    EXPECT_TRUE(sdltest::near(backend->offscreen().pixel(910, 568), kBlack));
    h.frames(30);  // the new scene through the thinning white
    expectAt(320, 568, {128, 128, 255, 255}, 4);
    h.frames(31);
    expectAt(320, 568, kBlue);
}

TEST_F(Drawing, AHeadlessScreenshotDrawsTheCurrentFrameOffscreen) {
    engine::Director::instance().setBackend(engine::makeHeadlessBackend());
    scene->addChild(engine::ColorLayer::create(kRed));
    draw();
    engine::sdl::setOffscreenScreenshotSize(320, 1136);  // half scale, bars above and below
    const std::string path = h.tempDir() + "shot.png";
    const bool saved = engine::sdl::saveScreenshot(path);
    engine::sdl::setOffscreenScreenshotSize(640, 1136);
    ASSERT_TRUE(saved);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 320);
    EXPECT_EQ(shot->h, 1136);
    const auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return Color4{p[0], p[1], p[2], 255};
    };
    EXPECT_TRUE(sdltest::near(pixel(160, 100), kBlack));   // the bar above
    EXPECT_TRUE(sdltest::near(pixel(160, 568), kRed));     // the design area
    EXPECT_TRUE(sdltest::near(pixel(160, 1100), kBlack));  // the bar below
    SDL_FreeSurface(shot);
    // The writable folder must exist; a path into nowhere fails cleanly.
    EXPECT_FALSE(engine::sdl::saveScreenshot(h.tempDir() + "no/such/folder/shot.png"));
}

}  // namespace
