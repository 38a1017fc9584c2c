/*
 * Tests the item picture used in close-ups: its size, its tap handling, the timed swap to another
 * picture and the delayed showing of a layout placed on it. Each test calls startWith() first and
 * then puts a layer on the scene with addCloseUp(). Timed steps are checked just before and just
 * after they are due, such as 0.45 s and 0.55 s for a step at half a second.
 */
#include "Layers/ItemLayer.h"

#include <gtest/gtest.h>

#include "tests/Classes/Layers/ItemListTestSupport.h"

namespace {

class ItemLayerTest : public itemtest::ItemFixture {
protected:
    ItemLayer* addCloseUp() {
        ItemLayer* layer = ItemLayer::create();
        layer->setPosition(320, 500);
        scene->addChild(layer, 10);
        return layer;
    }
};

TEST_F(ItemLayerTest, IsATouchablePictureOfTheItemSize) {
    startWith({});
    ItemLayer* layer = addCloseUp();
    EXPECT_TRUE(layer->isTouchEnabled());
    layer->loadPicture("key.png");
    EXPECT_EQ(layer->contentSize(), engine::Size(ItemLayer::PICTURE_SIZE, ItemLayer::PICTURE_SIZE));
}

TEST_F(ItemLayerTest, TapsIgnoreTheTouchLockAndNeedTheFingerToEndOnTheWidget) {
    startWith({});
    ItemLayer* layer = addCloseUp();
    int taps = 0;
    ItemLayer::setWidgetEvent(layer, [&taps] { ++taps; });
    // Both taps below must count with the lock on; it is released again before the
    // lifted-elsewhere case.
    GameManager::isTouch = true;
    tapNode(layer);
    EXPECT_EQ(taps, 1);
    tapNode(layer);
    EXPECT_EQ(taps, 2);
    GameManager::isTouch = false;
    // Lifted elsewhere: no tap.
    const engine::Vec2 at = h.worldCenter(layer);
    h.touchDown(at);
    h.frames(1);
    h.touchUp({at.x, at.y - 400});
    h.frames(1);
    EXPECT_EQ(taps, 2);
}

TEST_F(ItemLayerTest, ThePictureSwapLastsASecondAndLiftsEveryBlockAtItsEnd) {
    startWith({});
    ItemLayer* layer = addCloseUp();
    layer->loadPicture("yarn.png");
    // Whatever blocked input before the swap is lifted by its end.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    int actions = 0;
    layer->changeTexture("fishingRod.png", [&actions] { ++actions; });
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);

    // The old picture is nearly faded out here: a linear fade over 0.5 s would leave about 25 of
    // 255.
    h.advance(0.45);
    EXPECT_EQ(layer->pictureFile(), "yarn.png");
    EXPECT_LT(layer->opacity(), 40);
    h.advance(0.1);
    EXPECT_EQ(layer->pictureFile(), "fishingRod.png");
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(playCount("greate.mp3"), 0u);
    // Now at 0.95 s in total: the new picture is in place but input is still blocked. The next 0.1
    // s passes the one-second mark, where the action and the sound each come once.
    h.advance(0.4);
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    h.advance(0.1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(plays("greate.mp3"), (std::vector<float>{1.0f}));
    EXPECT_EQ(layer->opacity(), 255);
    expectInputFree();
}

TEST_F(ItemLayerTest, TheCloseUpsOwnLayoutShowsHalfASecondLater) {
    startWith({});
    ItemLayer* layer = addCloseUp();
    engine::Node* root = engine::Node::create();
    // An offset that setRootNode must reset; starting at the origin would prove nothing.
    root->setPosition(50, 50);
    layer->setRootNode(root);
    EXPECT_EQ(root->parent(), layer);
    EXPECT_EQ(root->position(), engine::Vec2(0, 0));
    EXPECT_FALSE(root->isVisible());
    h.advance(0.45);
    EXPECT_FALSE(root->isVisible());
    h.advance(0.1);
    EXPECT_TRUE(root->isVisible());
}

}  // namespace
