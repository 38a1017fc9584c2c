/*
 * Builds scenes by type, runs them on the engine harness, and checks the current root layer, the
 * reported scene type, the fade's timing and the physics contacts. The fixture installs TestRoot
 * makers for three types; the closing test uses a plain harness instead and so gets the real root
 * layers. A test runs its first scene before it fades or simulates, then moves virtual time
 * forward. The manager's current layer is the main shared state, and it changes when a scene is
 * built, not when it is shown.
 */
#include "Manager/SceneManager.h"

#include <gtest/gtest.h>

#include "ManagerTestSupport.h"
#include "Scenes/CreditScene.h"
#include "Scenes/SplashScene.h"
#include "Scenes/TitleScene.h"

namespace {

using coretest::TestRoot;

class SceneManagerTest : public coretest::CoreFixture {
protected:
    SceneManagerTest() {
        for (auto type : {SceneManager::TITLE, SceneManager::GAME, SceneManager::CLEAR})
            manager->setRootLayerMaker(type, [] { return TestRoot::create(); });
    }
    SceneManager* manager = SceneManager::getInstance();
};

TEST_F(SceneManagerTest, TheFirstRootInitialisesWithoutACurrentLayer) {
    EXPECT_EQ(manager->currentLayer, nullptr);
    engine::Scene* scene = manager->scene(SceneManager::TITLE);
    ASSERT_NE(scene, nullptr);
    auto* title = static_cast<TestRoot*>(manager->currentLayer);
    ASSERT_NE(title, nullptr);
    // TestRoot keeps what the current layer was while it initialised. Nothing was built earlier,
    // so this is null.
    EXPECT_EQ(title->layerDuringInit, nullptr);
    EXPECT_EQ(title->parent(), scene);
    EXPECT_NE(scene->physicsWorld(), nullptr);
    EXPECT_EQ(manager->getSceneType(), SceneManager::TITLE);
    h.runScene(scene);

    // A later build initialises while the previous root is still current.
    manager->sceneWithFade(SceneManager::GAME);
    auto* play = static_cast<TestRoot*>(manager->currentLayer);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->layerDuringInit, title);
}

TEST_F(SceneManagerTest, TheCurrentLayerSwitchesBeforeTheFade) {
    h.runScene(manager->scene(SceneManager::TITLE));
    engine::Scene* title = h.runningScene();

    manager->sceneWithFade(SceneManager::CLEAR);
    Orvek::Scene* ending = manager->currentLayer;
    EXPECT_EQ(manager->getSceneType(), SceneManager::CLEAR);
    // A quarter of the two-second fade has passed here; the next advance brings the total to 2.5
    // s, past its end.
    h.advance(0.5);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    EXPECT_EQ(h.runningScene(), title);  // the old scene is still shown
    EXPECT_EQ(manager->currentLayer, ending);
    EXPECT_EQ(manager->getSceneType(), SceneManager::CLEAR);

    h.advance(2.0);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(h.runningScene(), ending->parent());
}

TEST_F(SceneManagerTest, TheFadeIsTwoSecondsThroughWhite) {
    h.runScene(manager->scene(SceneManager::TITLE));
    manager->sceneWithFade(SceneManager::GAME);
    h.advance(1.0);
    EXPECT_GT(engine::Director::instance().transitionOverlayAlpha(), 200);
    // These two advances bracket the end of the fade: still running at 1.9 s, finished by 2.1 s.
    h.advance(0.9);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    h.advance(0.2);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(SceneManagerTest, AnUnknownTypeIsReportedAndGetsNoRootLayer) {
    h.runScene(manager->scene(SceneManager::TITLE));
    engine::Scene* scene = manager->scene(static_cast<SceneManager::SceneType>(7));
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->children().empty());
    // The title layer was current until this build, so null shows that an unknown type clears the
    // pointer instead of leaving the old root in it.
    EXPECT_EQ(manager->currentLayer, nullptr);
    ASSERT_FALSE(h.assertions().empty());
    EXPECT_EQ(h.assertions().back().message, "error::未定義のシーンです。");
}

TEST_F(SceneManagerTest, AnyContactIsAcceptedAndReported) {
    int contacts = 0;
    manager->setContactObserver([&contacts] { ++contacts; });
    h.runScene(manager->scene(SceneManager::GAME));
    manager->setGravity({0, -100}, 1.0f);
    engine::PhysicsWorld* world = manager->getCurrentScene()->physicsWorld();
    EXPECT_EQ(world->gravity(), (engine::Vec2{0, -100}));
    EXPECT_EQ(world->speed(), 1.0f);

    // A falling box onto a fixed one.
    auto makeBox = [&](float y, bool dynamic) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({50, 50});
        node->setPosition(320, y);
        engine::PhysicsBody* body = engine::PhysicsBody::createBox({50, 50});
        body->setDynamic(dynamic);
        body->setContactTestBitmask(1);
        body->setCategoryBitmask(1);
        body->setCollisionBitmask(1);
        node->setPhysicsBody(body);
        manager->currentLayer->addChild(node);
    };
    makeBox(300, false);
    makeBox(380, true);
    // The gap between the boxes is 380 - 300 - 50 = 30 units, which a fall at 100 units/s² covers
    // in about 0.8 s, well within the two seconds.
    h.advance(2.0);
    EXPECT_GE(contacts, 1);

    engine::PhysicsContact contact(nullptr, nullptr);
    EXPECT_TRUE(manager->onContactBegin(contact));
}

TEST(SceneManagerRoots, EachTypeGetsItsOwnRootLayer) {
    engine::testing::Harness h;
    SceneManager* manager = SceneManager::getInstance();
    h.runScene(manager->scene(SceneManager::TITLE));
    EXPECT_NE(dynamic_cast<TitleScene*>(manager->currentLayer), nullptr);
    // Building alone switches the current layer; neither this scene nor the splash one is run.
    manager->scene(SceneManager::CREDIT);
    EXPECT_NE(dynamic_cast<CreditScene*>(manager->currentLayer), nullptr);
    manager->scene(SceneManager::SPLASH);
    EXPECT_NE(dynamic_cast<SplashScene*>(manager->currentLayer), nullptr);
    EXPECT_EQ(manager->getSceneType(), SceneManager::SPLASH);
}

}  // namespace
