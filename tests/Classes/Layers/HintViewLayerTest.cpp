/*
 * Runs the hint viewer on a live scene and checks its text, its fades, its touch area and its
 * closing. Viewers enter the scene through show(), and simulated time then moves them through a
 * fade-in that is over by 1.05 s, so tests that need a settled viewer advance 1.1 s first. Touches
 * are judged by whether a tap reaches what lies below the viewer, sounds and panel calls by what
 * was recorded.
 */
#include "Layers/HintViewLayer.h"

#include <gtest/gtest.h>

#include "tests/Classes/Layers/MenuOverlaysTestSupport.h"

namespace {

class HintViewLayerTest : public overlaytest::OverlayFixture {
protected:
    // A viewer of hint `id`, added as the progress manager adds it.
    HintViewLayer* show(const std::string& id) {
        // A null viewer only records a failure here and the test runs on, so the add is guarded
        // and callers may get null back.
        HintViewLayer* viewer = HintViewLayer::create(Hint::createWithId(id));
        EXPECT_NE(viewer, nullptr);
        if (viewer) root->addChild(viewer, 120);
        return viewer;
    }
    std::vector<HintViewLayer*> viewers() const { return onRoot<HintViewLayer>(); }
    static engine::ui::Text* text(HintViewLayer* viewer) {
        return viewer->getTexture()->childByName<engine::ui::Text>("hintText");
    }
};

TEST_F(HintViewLayerTest, ShowsTheHintTextWithItsLineBreaksOverABlackBackdrop) {
    HintViewLayer* viewer = show("3000");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(text(viewer)->string(), "床上的鸟笼里关着一只小鸟。\n点一下小鸟，放它出来吧。");
    EXPECT_FLOAT_EQ(text(viewer)->scale(), 0.98f);
    EXPECT_FLOAT_EQ(viewer->positionY(), HintViewLayer::POSITION_Y);
    EXPECT_EQ(viewer->contentSize(), viewer->children().front()->contentSize());
    EXPECT_EQ(viewer->opacity(), 0);
    EXPECT_EQ(viewer->getTexture()->opacity(), 0);

    // Two fades overlap: at 0.5 s the first child is already opaque while the viewer itself is
    // still on its way to 255.
    h.advance(0.5);
    EXPECT_EQ(viewer->children().front()->opacity(), 255);
    EXPECT_LT(viewer->opacity(), 255);
    // Counted in mid-fade, so calls made while opening don't blur the single extra one expected at
    // the end.
    const std::size_t panelCalls = hostCalls("hidePanelView1");
    h.advance(0.55);
    EXPECT_EQ(viewer->opacity(), 255);
    EXPECT_EQ(viewer->getTexture()->opacity(), 255);
    // The panels are hidden once more when it is fully shown.
    EXPECT_EQ(hostCalls("hidePanelView1"), panelCalls + 1);
}

TEST_F(HintViewLayerTest, ResumesTheMusic) {
    engine::Audio::instance().playMusic("bgm_game.m4a", true);
    engine::Audio::instance().pauseMusic();
    show("3000");
    EXPECT_EQ(scenetest::audioOps(h.audioCalls(), "resumeMusic"), 1);
}

TEST_F(HintViewLayerTest, TakesOnlyTheTouchesInsideItsRectangle) {
    show("3000");
    h.advance(1.1);
    struct Case {
        engine::Vec2 at;
        bool reachesBelow;
    };
    for (const Case& c : {Case{{320, 50}, true}, Case{{320, 500}, false}, Case{{320, 1000}, true}})
        EXPECT_EQ(tapReachesBelow(c.at), c.reachesBelow) << c.at.y;
}

TEST_F(HintViewLayerTest, CloseFadesOutOnceAndThenLetsTouchesThrough) {
    // The viewer goes away by itself after closing; a weak handle then reads null where a raw
    // pointer would dangle.
    engine::Weak<HintViewLayer> viewer(show("3000"));
    h.advance(1.1);
    ASSERT_TRUE(h.tap("HintViewLayer/close"));
    EXPECT_EQ(plays("no.mp3"), std::vector<float>{0.8f});
    // Still fading at this point, so a second tap must not play the sound again.
    h.advance(0.3);
    h.tap("HintViewLayer/close");
    EXPECT_EQ(plays("no.mp3").size(), 1u);
    ASSERT_NE(viewer.get(), nullptr);
    EXPECT_GT(viewer->opacity(), 0);
    EXPECT_LT(viewer->opacity(), 255);

    h.advance(0.7);
    EXPECT_EQ(viewer.get(), nullptr);
    EXPECT_EQ(blockers(), 0);
    EXPECT_TRUE(tapReachesBelow({320, 500}));
}

TEST_F(HintViewLayerTest, CloseRespectsTheTouchLock) {
    show("3000");
    h.advance(1.1);
    GameManager::isTouch = true;
    // The tap does hit the button; it is the handler that gives up while the flag is set.
    ASSERT_TRUE(h.tap("HintViewLayer/close"));
    EXPECT_TRUE(plays("no.mp3").empty());
    EXPECT_EQ(viewers().size(), 1u);
}

TEST_F(HintViewLayerTest, ASecondViewerStacksOnTopAndClosesFirst) {
    HintViewLayer* first = show("3000");
    h.advance(0.5);
    HintViewLayer* second = show("3001");
    ASSERT_EQ(viewers(), (std::vector<HintViewLayer*>{first, second}));
    EXPECT_EQ(text(second)->string(), "衣架上的衣服露出了一根毛线。\n按住线头向右拉。");
    h.advance(1.1);
    // Both viewers have a close button of this name, so the survivor shows which one took the tap.
    ASSERT_TRUE(h.tap("HintViewLayer/close"));
    h.advance(1.1);
    ASSERT_EQ(viewers(), std::vector<HintViewLayer*>{first});
    EXPECT_EQ(text(first)->string(), "床上的鸟笼里关着一只小鸟。\n点一下小鸟，放它出来吧。");
}

TEST_F(HintViewLayerTest, NoHintGivesNoViewer) {
    EXPECT_EQ(HintViewLayer::create(nullptr), nullptr);
    EXPECT_TRUE(h.logged("HintViewLayer: no hint to show"));
}

}  // namespace
