/*
 * Runs the splash and the credits on a clock moved by hand and checks when they hand over to the
 * title. The fixture registers a title maker that counts its runs, so the counter shows both when
 * a hand-over starts and whether it happens twice. The title root is built as the fade begins,
 * about two seconds before its scene is the running one.
 */
#include <gtest/gtest.h>

#include "Scenes/CreditScene.h"
#include "Scenes/SplashScene.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::RecordingScene;

class SplashAndCreditTest : public scenetest::SceneFixture {
protected:
    SplashAndCreditTest() {
        SceneManager::getInstance()->setRootLayerMaker(SceneManager::TITLE, [this] {
            ++titlesBuilt;
            return RecordingScene::create();
        });
    }
    int titlesBuilt = 0;
};

TEST_F(SplashAndCreditTest, TheSplashLeadsToTheTitleAfterThreeSeconds) {
    Orvek::Scene* splash = start(SceneManager::SPLASH, [] { return SplashScene::create(); });
    ASSERT_NE(splash, nullptr);
    engine::Node* logo = h.find("splash");
    ASSERT_NE(logo, nullptr);
    EXPECT_LT(logo->opacity(), 10);
    h.advance(1.0);
    EXPECT_GT(logo->opacity(), 0);
    EXPECT_LT(logo->opacity(), 255);
    h.advance(1.05);
    EXPECT_EQ(logo->opacity(), 255);
    // 1.0 + 1.05 + 0.85 gives 2.9 s, just short of the hand-over, and the next 0.2 s passes it.
    h.advance(0.85);
    EXPECT_EQ(titlesBuilt, 0);
    h.advance(0.2);
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    h.advance(2.1);
    EXPECT_EQ(h.runningScene(), SceneManager::getInstance()->currentLayer->parent());
}

TEST_F(SplashAndCreditTest, TheSplashStillLeadsOnWhenItsLogoIsMissing) {
    // Valid JSON without a logo node, so the hand-over must not hang on the logo's fade.
    writeOverride("SplashScene.csb", R"({"kind": "node"})");
    start(SceneManager::SPLASH, [] { return SplashScene::create(); });
    EXPECT_TRUE(h.logged("SplashScene.csb"));
    h.advance(3.2);
    EXPECT_EQ(titlesBuilt, 1);
}

TEST_F(SplashAndCreditTest, TheCreditsTakeTapsOnlyAfterThreeSeconds) {
    start(SceneManager::CREDIT, [] { return CreditScene::create(); });
    // At 2.8 s a tap is ignored, and at 3.1 s the same tap starts the fade.
    h.advance(2.8);
    ASSERT_TRUE(h.tap("sentence"));
    EXPECT_EQ(titlesBuilt, 0);
    h.advance(0.3);
    ASSERT_TRUE(h.tap("sentence"));
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

TEST_F(SplashAndCreditTest, ADoubleTapOnTheCreditsStartsOneFade) {
    start(SceneManager::CREDIT, [] { return CreditScene::create(); });
    h.advance(3.1);
    ASSERT_TRUE(h.tap("sentence"));
    // Touch dispatch is off while the scene fade runs, so the second tap is dropped.
    h.tap("sentence");
    h.tap("sentence");
    h.advance(2.1);
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(h.runningScene(), SceneManager::getInstance()->currentLayer->parent());
}

}  // namespace
