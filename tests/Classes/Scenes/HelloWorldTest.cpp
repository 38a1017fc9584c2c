/*
 * Checks that the template scene is one layer holding one layout node, and that it runs without
 * its layout file turning up in the log.
 */
#include "Scenes/HelloWorld.h"

#include <gtest/gtest.h>

#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

class HelloWorldTest : public scenetest::SceneFixture {};

TEST_F(HelloWorldTest, TheTemplateSceneHoldsOneLayerWithItsLayout) {
    engine::Scene* scene = HelloWorld::createScene();
    ASSERT_NE(scene, nullptr);
    // Checked first because the next line indexes child 0.
    ASSERT_EQ(scene->children().size(), 1u);
    auto* layer = dynamic_cast<HelloWorld*>(scene->children()[0]);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->children().size(), 1u);
    EXPECT_EQ(layer->children()[0]->name(), "MainScene");
    h.runScene(scene);
    EXPECT_EQ(h.runningScene(), scene);
    EXPECT_FALSE(h.logged("MainScene.csb"));
}

}  // namespace
