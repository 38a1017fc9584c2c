#include "Scenes/Interface.h"

#include <gtest/gtest.h>

#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::RecordingScene;
using scenetest::TouchProbe;

// A play-scene-like setup: a recording root with a swallowing overlay and the
// forwarder at global z 255 on top of it.
class InterfaceTest : public scenetest::SceneFixture {
protected:
    InterfaceTest() {
        root = startRecordingRoot();
        overlay = TouchProbe::create();
        root->addChild(overlay);
        forwarder = Interface::create();
        forwarder->setScene(root);
        forwarder->setGlobalZOrder(255);
        root->addChild(forwarder);
        h.frames(1);
    }

    RecordingScene* root = nullptr;
    TouchProbe* overlay = nullptr;
    Interface* forwarder = nullptr;
};

TEST_F(InterfaceTest, ForwardsEveryPhaseUnchangedAndSwallowsNothing) {
    h.touchDown({100, 900});
    h.touchMove({150, 880});
    h.touchMove({220, 860});
    h.touchUp({230, 850});

    ASSERT_EQ(root->hooks(), (std::vector<std::string>{"touch", "touchMoved", "touchMoved", "touchEnded"}));
    EXPECT_EQ(root->calls[0].location, engine::Vec2(100, 900));
    EXPECT_EQ(root->calls[2].location, engine::Vec2(220, 860));
    EXPECT_EQ(root->calls[3].location, engine::Vec2(230, 850));
    // The overlay below still got the whole touch.
    EXPECT_EQ(overlay->began, 1);
    EXPECT_EQ(overlay->ended, 1);
}

TEST_F(InterfaceTest, IsServedBeforeASwallowingOverlayAddedLater) {
    // An overlay added on top (like a message box) swallows, but the forwarder comes first.
    TouchProbe* modal = TouchProbe::create();
    root->addChild(modal, 100);
    h.frames(1);
    h.tap(engine::Vec2{320, 568});
    EXPECT_EQ(root->hooks(), (std::vector<std::string>{"touch", "touchEnded"}));
    EXPECT_EQ(modal->began, 1);
    EXPECT_EQ(overlay->began, 0);
}

TEST_F(InterfaceTest, DropsACancelledTouch) {
    h.touchDown({300, 300});
    h.touchCancel({300, 300});
    EXPECT_EQ(root->hooks(), (std::vector<std::string>{"touch"}));
}

TEST_F(InterfaceTest, WithoutASceneClaimsNothing) {
    forwarder->setScene(nullptr);
    engine::Touch touch(0, {10, 10});
    engine::TouchEvent began(engine::TouchPhase::Began);
    EXPECT_FALSE(forwarder->onTouchBegan(&touch, &began));
    h.tap(engine::Vec2{10, 10});
    EXPECT_TRUE(root->calls.empty());
    EXPECT_EQ(overlay->began, 1);
}

TEST_F(InterfaceTest, NeverSeesATouchThatBeganUnderABlocker) {
    // An input blocker (global z 1000, swallowing every touch) is served first.
    BaseLayer* blocker = BaseLayer::create();
    blocker->setContentSize({2000, 2000});
    blocker->setPosition(-500, 0);
    blocker->setGlobalZOrder(1000);
    root->addChild(blocker, 1000);
    h.frames(1);

    h.touchDown({320, 500});
    blocker->removeFromParent();
    h.frames(1);
    h.touchMove({330, 500});
    h.touchUp({340, 500});
    EXPECT_TRUE(root->calls.empty());

    // The next touch, with the blocker gone, comes through.
    h.tap(engine::Vec2{320, 500});
    EXPECT_EQ(root->hooks(), (std::vector<std::string>{"touch", "touchEnded"}));
}

TEST_F(InterfaceTest, TakesItsListenerAlongWhenItGoes) {
    const std::size_t before = engine::Director::instance().events().touchListenerCount();
    forwarder->removeFromParent();
    h.frames(1);
    EXPECT_EQ(engine::Director::instance().events().touchListenerCount(), before - 1);
    h.tap(engine::Vec2{320, 500});
    EXPECT_TRUE(root->calls.empty());
}

}  // namespace
