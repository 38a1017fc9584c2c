#include "ObjectLayers/BirdCaseLayer.h"

#include <gtest/gtest.h>

#include "tests/Classes/ObjectLayers/LeftWallTestSupport.h"

namespace {

using leftwalltest::Seed;

class BirdCaseLayerTest : public leftwalltest::LeftWallFixture {};

TEST_F(BirdCaseLayerTest, FreeingTheBirdOpensTheCageAndLetsItFlyOff) {
    startWith({});
    BirdCaseLayer* cage = openView<BirdCaseLayer>();
    ASSERT_NE(cage, nullptr);
    engine::ui::Widget* bird = part(cage, "bird");
    engine::ui::Widget* open = part(cage, "open");
    ASSERT_TRUE(bird->isVisible());
    EXPECT_EQ(open->opacity(), 0);

    const double t0 = tapOn(bird);
    // At once: saved, the cage's sound, input held.
    EXPECT_TRUE(done(2006));
    EXPECT_EQ(savedRow("Condition.csv", 2006), "2006,1");
    EXPECT_EQ(plays("birdCase_open.m4a"), (std::vector<float>{1.0f}));
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);

    // 0-1 s the open cage appears while the bird waits.
    until(t0, 0.5);
    EXPECT_GT(open->opacity(), 0);
    EXPECT_LT(open->opacity(), 255);
    until(t0, 0.95);
    EXPECT_EQ(bird->opacity(), 255);
    // 1-2 s the open cage stays while the bird fades away.
    until(t0, 1.5);
    EXPECT_EQ(open->opacity(), 255);
    EXPECT_GT(bird->opacity(), 0);
    EXPECT_LT(bird->opacity(), 255);
    EXPECT_TRUE(bird->isVisible());
    EXPECT_TRUE(plays("bird.mp3").empty());

    // At 2 s the bird is gone with its call, and the open cage starts to fade.
    until(t0, 2.05);
    EXPECT_FALSE(bird->isVisible());
    EXPECT_EQ(plays("bird.mp3"), (std::vector<float>{1.0f}));
    until(t0, 2.5);
    EXPECT_GT(open->opacity(), 0);
    EXPECT_LT(open->opacity(), 255);

    // Until 3 s not even the back arrow gets through.
    until(t0, 2.9);
    ASSERT_TRUE(h.tap("footer/back"));
    h.frames(1);
    EXPECT_EQ(top(), cage);
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);

    until(t0, 3.05);
    EXPECT_EQ(open->opacity(), 0);
    expectInputFree();
    ASSERT_TRUE(h.tap("footer/back"));
    h.advance(0.3);
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(BirdCaseLayerTest, AnEmptyCageAnswersNothing) {
    startWith(Seed().with({2006}));
    BirdCaseLayer* cage = openView<BirdCaseLayer>();
    engine::ui::Widget* bird = part(cage, "bird");
    EXPECT_FALSE(bird->isVisible());
    h.tap(h.worldCenter(bird));
    h.advance(0.5);
    EXPECT_TRUE(plays("birdCase_open.m4a").empty());
    EXPECT_EQ(part(cage, "open")->opacity(), 0);
    EXPECT_EQ(top(), cage);
    expectInputFree();
}

}  // namespace
