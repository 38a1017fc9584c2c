/*
 * Checks an indicator that is invisible and lets touches through at rest, and swallows them
 * between startAnimation and stopAnimation. The fixture lays it over a touch probe, and
 * tapsThrough() turns the probe's count into a yes or no for each phase. The last test repeats the
 * start and stop with a broken particle definition.
 */
#include "Layers/IndicatorLayer.h"

#include <gtest/gtest.h>

#include "Manager/GameManager.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::TouchProbe;

class IndicatorLayerTest : public scenetest::SceneFixture {
protected:
    IndicatorLayerTest() {
        root = startRecordingRoot();
        probe = TouchProbe::create();
        root->addChild(probe);
        indicator = IndicatorLayer::create();
        root->addChild(indicator);
    }
    // Returns the change in the probe's count, so earlier taps don't matter: 1 means the tap got
    // through, 0 that it was swallowed.
    int tapsThrough() {
        const int before = probe->began;
        h.tap({320, 568});
        return probe->began - before;
    }

    scenetest::RecordingScene* root = nullptr;
    TouchProbe* probe = nullptr;
    IndicatorLayer* indicator = nullptr;
};

TEST_F(IndicatorLayerTest, AtRestItShowsNothingAndLetsTouchesThrough) {
    ASSERT_NE(indicator, nullptr);
    engine::ParticleSystem* particle = indicator->getParticle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->parent(), indicator);
    EXPECT_EQ(particle->localZOrder(), IndicatorLayer::PARTICLE_Z);
    EXPECT_EQ(particle->position(), engine::Vec2(320, 568));
    EXPECT_EQ(particle->scale(), 0.5f);
    EXPECT_FALSE(particle->isVisible());
    EXPECT_EQ(indicator->opacity(), 0);
    EXPECT_FALSE(indicator->isRunning());
    EXPECT_EQ(tapsThrough(), 1);
}

TEST_F(IndicatorLayerTest, OnceStartedItBlocksEverythingUntilStopped) {
    indicator->startAnimation();
    EXPECT_TRUE(indicator->isRunning());
    EXPECT_TRUE(indicator->getParticle()->isVisible());
    h.advance(0.55);
    // 204 is 80% of 255, so the layer stays partly transparent while it runs.
    EXPECT_EQ(indicator->opacity(), 204);
    EXPECT_EQ(tapsThrough(), 0);
    // Its 30 s timer gives nothing back.
    h.advance(31.0);
    EXPECT_EQ(tapsThrough(), 0);
    EXPECT_TRUE(indicator->isRunning());
    ASSERT_NE(indicator->getParticle(), nullptr);

    indicator->stopAnimation();
    EXPECT_FALSE(indicator->isRunning());
    EXPECT_FALSE(indicator->getParticle()->isVisible());
    EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
    // Touches pass at once on stopping, before the fade-out has had any time to run.
    EXPECT_EQ(tapsThrough(), 1);
    h.advance(0.55);
    EXPECT_EQ(indicator->opacity(), 0);
}

TEST_F(IndicatorLayerTest, WithoutItsParticleDefinitionItStillBlocks) {
    // Written before create(), because the fixture's own indicator has already loaded a good
    // definition.
    writeOverride("indicator.plist", "not a property list");
    IndicatorLayer* bare = IndicatorLayer::create();
    ASSERT_NE(bare, nullptr);
    root->addChild(bare);
    EXPECT_EQ(bare->getParticle(), nullptr);
    EXPECT_TRUE(h.logged("indicator.plist"));
    bare->startAnimation();
    // The fixture's indicator is also on the root but idle, so the block comes from this one.
    EXPECT_EQ(tapsThrough(), 0);
    bare->stopAnimation();
    EXPECT_EQ(tapsThrough(), 1);
}

}  // namespace
