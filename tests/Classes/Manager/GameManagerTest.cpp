#include "Manager/GameManager.h"

#include <gtest/gtest.h>

#include "ManagerTestSupport.h"

namespace {

using coretest::TestRoot;
using coretest::TouchProbe;

// A running scene whose root is the current layer, with a probe at the bottom
// that tells whether touches come through.
class Blockers : public coretest::CoreFixture {
protected:
    Blockers() {
        root = startScene();
        probe = TouchProbe::create();
        root->addChild(probe, 0);
        h.frames(1);
        GameManager::isTouch = false;
    }
    ~Blockers() override { GameManager::isTouch = false; }

    // One tap in the middle of the screen: did it reach the probe?
    bool comesThrough() {
        const int before = probe->began;
        h.tap({320, 568});
        return probe->began > before;
    }

    GameManager* manager = GameManager::getInstance();
    TestRoot* root = nullptr;
    TouchProbe* probe = nullptr;
};

TEST_F(Blockers, TheSharedBlockerCoversTheWholeScreenOnTop) {
    manager->beginIgnoringInteractionEvents();
    BaseLayer* blocker = manager->blockLayer();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->parent(), root);
    EXPECT_EQ(blocker->localZOrder(), 1000);
    EXPECT_EQ(blocker->globalZOrder(), 1000.0f);
    EXPECT_EQ(blocker->boundingBox(), engine::Rect(-500, 0, 2000, 2000));
    EXPECT_EQ(blocker->fillColor(), (engine::Color4{0, 100, 0, 0}));
    for (engine::Vec2 corner : {engine::Vec2{1, 1}, engine::Vec2{639, 1135}}) {
        h.tap(corner);
        EXPECT_EQ(probe->began, 0);
    }
    manager->endIgnoringInteractionEvents();
    EXPECT_EQ(manager->blockLayer(), nullptr);
    EXPECT_TRUE(comesThrough());
}

TEST_F(Blockers, TheFirstScheduledEndWins) {
    manager->beginIgnoringInteractionEvents(2.0f);
    h.advance(0.5);
    manager->beginIgnoringInteractionEvents(0.2f);
    h.advance(0.1);
    EXPECT_FALSE(comesThrough());  // 0.6 s + a tap's frames
    h.advance(0.15);
    EXPECT_TRUE(comesThrough());   // after 0.7 s the second end has fired
}

TEST_F(Blockers, TwoBeginsAreEndedByOneEnd) {
    manager->beginIgnoringInteractionEvents();
    manager->beginIgnoringInteractionEvents();
    EXPECT_EQ(root->children().size(), 2u);  // the probe and one blocker
    manager->endIgnoringInteractionEvents();
    EXPECT_TRUE(comesThrough());
    manager->endIgnoringInteractionEvents();  // nothing to end: nothing happens
    EXPECT_TRUE(comesThrough());
}

TEST_F(Blockers, AnIndependentBlockerOutlivesTheEndOfTheSharedOne) {
    manager->beginIgnoringInteractionEvents();
    manager->createTouchBlockLayer(1.5f);
    manager->endIgnoringInteractionEvents();
    EXPECT_FALSE(comesThrough());
    h.advance(1.3);
    EXPECT_FALSE(comesThrough());
    h.advance(0.2);
    EXPECT_TRUE(comesThrough());
    EXPECT_EQ(root->children().size(), 1u);  // only the probe is left
}

TEST_F(Blockers, IndependentBlockersAreReddishAndNotTheSharedOne) {
    manager->createTouchBlockLayer(1.0f);
    EXPECT_EQ(manager->blockLayer(), nullptr);
    ASSERT_EQ(root->children().size(), 2u);
    auto* blocker = dynamic_cast<BaseLayer*>(root->children().back());
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->fillColor(), (engine::Color4{100, 0, 0, 0}));
    EXPECT_EQ(blocker->globalZOrder(), 1000.0f);
}

TEST_F(Blockers, TheSharedBlockerIsForgottenWhenItsSceneGoes) {
    manager->beginIgnoringInteractionEvents();
    ASSERT_NE(manager->blockLayer(), nullptr);

    // The next scene replaces this one; once the fade is over the old scene,
    // and the blocker with it, is gone.
    SceneManager::getInstance()->setRootLayerMaker(SceneManager::GAME, [] { return TestRoot::create(); });
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    h.advance(2.5);
    EXPECT_EQ(manager->blockLayer(), nullptr);

    // A new begin blocks the new scene.
    auto* next = SceneManager::getInstance()->currentLayer;
    ASSERT_NE(next, nullptr);
    TouchProbe* nextProbe = TouchProbe::create();
    next->addChild(nextProbe, 0);
    h.frames(1);
    manager->beginIgnoringInteractionEvents();
    ASSERT_NE(manager->blockLayer(), nullptr);
    EXPECT_EQ(manager->blockLayer()->parent(), next);
    h.tap({320, 568});
    EXPECT_EQ(nextProbe->began, 0);
    manager->endIgnoringInteractionEvents();
    h.tap({320, 568});
    EXPECT_EQ(nextProbe->began, 1);
}

TEST_F(Blockers, TheTouchLockLeavesTouchListenersAlone) {
    GameManager::isTouch = true;
    EXPECT_TRUE(comesThrough());
}

TEST(GameManagerFlags, OverlayFlagsAreSetAndRead) {
    GameManager* manager = GameManager::getInstance();
    EXPECT_FALSE(manager->isItemViewLayer());
    EXPECT_FALSE(manager->isMenuLayer());
    manager->setItemViewLayerFlg(true);
    manager->setMenuLayerFlg(true);
    EXPECT_TRUE(manager->isItemViewLayer());
    EXPECT_TRUE(manager->isMenuLayer());
    manager->setItemViewLayerFlg(false);
    EXPECT_FALSE(manager->isItemViewLayer());
    EXPECT_TRUE(manager->isMenuLayer());
}

}  // namespace
