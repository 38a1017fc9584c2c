/*
 * Tests the message box from creation to removal. createWithText attaches the box to the current
 * scene and fades it in over a blocked second. A button then plays its sound, runs the caller's
 * action if it is Yes, and fades the box out before removal. The tests drive time by hand and
 * judge by counted sounds, opacity and the scene's children. Further cases cover stacked boxes,
 * touches outside the panel, a call before any scene exists, and damaged layouts.
 */
#include "Layers/FrameLayer.h"

#include <gtest/gtest.h>

#include "Constants/MessageConstants.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/Interface.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::effectVolumes;
using scenetest::RecordingScene;
using scenetest::TouchProbe;

class FrameLayerTest : public scenetest::SceneFixture {
protected:
    // The box needs a running scene to attach itself to, and this one also records the touch hooks
    // it receives.
    FrameLayerTest() { root = startRecordingRoot(); }

    // Lists the boxes in the scene's drawing order, lowest first, so the last entry is the one on
    // top.
    std::vector<FrameLayer*> boxes() const {
        std::vector<FrameLayer*> out;
        for (engine::Node* child : root->sortedChildren())
            if (auto* box = dynamic_cast<FrameLayer*>(child)) out.push_back(box);
        return out;
    }
    // Each play of a file adds one volume to the list, so its length is the number of plays.
    int plays(const std::string& file) const { return static_cast<int>(effectVolumes(h.audioCalls(), file).size()); }

    RecordingScene* root = nullptr;
};

TEST_F(FrameLayerTest, AYesNoBoxFadesInAndNoClosesItWithoutTheAction) {
    bool acted = false;
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::DOUBLE, MessageConstants::FrameLayer::NEW_GAME,
                                                 FrameLayer::fileName::WARNING);
    ASSERT_NE(box, nullptr);
    box->setTouchEvent([&] { acted = true; });
    // The box has already added itself to the scene, so callers must not add it a second time.
    EXPECT_EQ(box->parent(), root);
    EXPECT_EQ(box->localZOrder(), 100);
    EXPECT_EQ(box->getFrame()->parent(), box);
    // The frame starts fully transparent and the opacity is checked again halfway and at the end
    // of the fade.
    EXPECT_EQ(box->getFrame()->opacity(), 0);
    EXPECT_EQ(box->getText()->string(), MessageConstants::FrameLayer::NEW_GAME);
    EXPECT_EQ(box->yesButton->titleText(), "是");
    EXPECT_EQ(box->noButton->titleText(), "否");
    EXPECT_TRUE(box->yesButton->isVisible());
    EXPECT_TRUE(box->noButton->isVisible());
    EXPECT_FALSE(box->closeButton->isVisible());
    auto* icon = box->getFrame()->childByName<engine::ui::ImageWidget>("image");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pictureFile(), FrameLayer::fileName::WARNING);
    // The host's ad panels are hidden while the box is up.
    EXPECT_EQ(scenetest::hostCallsNamed(h.hostCalls(), "hidePanelView1").size(), 1u);

    // The first second is blocked.
    h.advance(0.5);
    EXPECT_GT(box->getFrame()->opacity(), 0);
    EXPECT_LT(box->getFrame()->opacity(), 255);
    EXPECT_TRUE(h.tap("No"));
    // The tap lands on the button, yet no sound follows: the silence, not the result of tap, is
    // the evidence that input is blocked.
    EXPECT_EQ(plays("no.mp3"), 0);

    // Brings the total to 1.1 seconds, just past the fade-in and its block.
    h.advance(0.6);
    EXPECT_EQ(box->getFrame()->opacity(), 255);
    EXPECT_TRUE(h.tap("No"));
    EXPECT_EQ(effectVolumes(h.audioCalls(), "no.mp3"), std::vector<float>{0.8f});
    EXPECT_FALSE(acted);
    // Both buttons go dead at once, so the box cannot be answered a second time, or differently,
    // while it fades out.
    EXPECT_FALSE(box->yesButton->isTouchEnabled());
    EXPECT_FALSE(box->noButton->isTouchEnabled());

    // The fade-out takes about a second and the box removes itself from the scene afterwards;
    // pointers to it must not be used from here on.
    h.advance(1.1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(acted);
    EXPECT_EQ(plays("yes.mp3"), 0);
}

TEST_F(FrameLayerTest, AOneButtonBoxIsCentredAndClosesOnce) {
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::SINGLE, MessageConstants::FrameLayer::ITEM_MAX,
                                                 FrameLayer::fileName::WARNING);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->noButton->isVisible());
    EXPECT_EQ(box->yesButton->titleText(), "好");
    // With No hidden, Yes moves to the middle of the frame instead of keeping its place beside it.
    EXPECT_FLOAT_EQ(box->yesButton->positionX(), box->getFrame()->contentSize().width / 2);

    h.advance(1.1);
    EXPECT_TRUE(h.tap("Yes"));
    EXPECT_EQ(effectVolumes(h.audioCalls(), "yes.mp3"), std::vector<float>{0.5f});
    // A second tap while it fades out does nothing.
    h.advance(0.3);
    // The result of tap is ignored here, because what counts is that the number of sounds stays at
    // one.
    h.tap("Yes");
    h.advance(0.3);
    h.tap("Yes");
    EXPECT_EQ(plays("yes.mp3"), 1);
    // At 0.6 seconds into the fade-out the box is still a child of the scene; half a second later
    // it must be gone.
    EXPECT_EQ(boxes().size(), 1u);
    h.advance(0.5);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(FrameLayerTest, ACallersYesActionRunsAfterTheSoundAndBeforeTheFadeOut) {
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::DOUBLE, MessageConstants::FrameLayer::HINT_MOVIE,
                                                 FrameLayer::fileName::HINT);
    ASSERT_NE(box, nullptr);
    // Starting at -1 keeps an action that never ran apart from one that saw zero sounds or zero
    // opacity.
    int soundsWhenActing = -1;
    int opacityWhenActing = -1;
    int runs = 0;
    box->setTouchEvent([&] {
        ++runs;
        // Sampled inside the action, as the order cannot be told afterwards: one sound already
        // played, and the frame still at full opacity.
        soundsWhenActing = plays("yes.mp3");
        opacityWhenActing = box->getFrame()->opacity();
    });
    h.advance(1.1);
    EXPECT_TRUE(h.tap("Yes"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(soundsWhenActing, 1);
    EXPECT_EQ(opacityWhenActing, 255);
    EXPECT_EQ(effectVolumes(h.audioCalls(), "yes.mp3"), std::vector<float>{0.5f});
    h.advance(1.1);
    EXPECT_TRUE(boxes().empty());
    // Checked again after the box is gone, so an action repeated at the end of the fade-out would
    // be noticed.
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameLayerTest, TheCloseButtonClosesSilentlyWhenACallerShowsIt) {
    bool acted = false;
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::DOUBLE, MessageConstants::FrameLayer::HINT_MOVIE,
                                                 FrameLayer::fileName::HINT);
    ASSERT_NE(box, nullptr);
    box->setTouchEvent([&] { acted = true; });
    // The close button is hidden by default and has to be shown by the caller that wants it.
    box->closeButton->setVisible(true);
    h.advance(1.1);
    ASSERT_TRUE(h.tap("close"));
    EXPECT_FALSE(box->closeButton->isTouchEnabled());
    h.advance(1.1);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(acted);
    // Counts every effect and not a single file, so this closing path must make no sound at all,
    // unlike Yes and No.
    EXPECT_EQ(scenetest::audioOps(h.audioCalls(), "playEffect"), 0);
}

TEST_F(FrameLayerTest, ABoxWithoutButtonsCentresItsText) {
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::NONE, "…", FrameLayer::fileName::HINT);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->yesButton->isVisible());
    EXPECT_FALSE(box->noButton->isVisible());
    // With no buttons to leave room for, the text sits at half the frame's height.
    EXPECT_FLOAT_EQ(box->getText()->positionY(), box->getFrame()->contentSize().height / 2);
}

// The text scale depends on the message itself: both language versions of one message get 1.2, and
// another message stays at 1.0.
TEST_F(FrameLayerTest, OnlyTheGullMessageIsEnlarged) {
    struct Case {
        std::string message;
        float scale;
    };
    for (const Case& c : {Case{MessageConstants::FrameLayer::GINGER, 1.2f}, Case{MessageConstants::FrameLayer::EN_GINGER, 1.2f},
                          Case{MessageConstants::FrameLayer::NOT_HINT_MOVIE, 1.0f}}) {
        FrameLayer* box = FrameLayer::createWithText(FrameLayer::SINGLE, c.message, FrameLayer::fileName::WARNING);
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->getText()->scale(), c.scale) << c.message;
    }
}

// Both boxes have the same z-order of 100, so the order of creation decides and the later one lies
// on top. It takes the first tap, and the lower box must stay usable once it is gone.
TEST_F(FrameLayerTest, TwoBoxesStackAndTheTopOneAnswersFirst) {
    FrameLayer* first = FrameLayer::createWithText(FrameLayer::SINGLE, "first", FrameLayer::fileName::WARNING);
    FrameLayer* second = FrameLayer::createWithText(FrameLayer::SINGLE, "second", FrameLayer::fileName::WARNING);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(boxes(), (std::vector<FrameLayer*>{first, second}));
    EXPECT_EQ(second->localZOrder(), 100);

    h.advance(1.1);
    EXPECT_TRUE(h.tap("Yes"));
    h.advance(1.1);
    // Fatal, because the next tap makes sense only if the first box is the one left.
    ASSERT_EQ(boxes(), std::vector<FrameLayer*>{first});
    EXPECT_TRUE(h.tap("Yes"));
    h.advance(1.1);
    EXPECT_TRUE(boxes().empty());
}

// The box swallows touches across the whole screen, not just on its panel. The forwarder is the
// exception: its global z-order of 255 puts it ahead of the box, so the scene's hooks still fire
// while the probe below sees nothing.
TEST_F(FrameLayerTest, IsModalForEverythingButThePlaySceneForwarder) {
    TouchProbe* below = TouchProbe::create();
    root->addChild(below);
    Interface* forwarder = Interface::create();
    forwarder->setScene(root);
    forwarder->setGlobalZOrder(255);
    root->addChild(forwarder);

    ASSERT_NE(FrameLayer::createWithText(FrameLayer::SINGLE, "modal", FrameLayer::fileName::WARNING), nullptr);
    h.advance(1.1);
    h.tap(engine::Vec2{320, 100});  // outside the panel
    EXPECT_EQ(below->began, 0);
    EXPECT_EQ(root->hooks(), (std::vector<std::string>{"touch", "touchEnded"}));
    // A tap beside the panel does not dismiss the box either.
    EXPECT_EQ(boxes().size(), 1u);
}

// Uses a plain TEST, since the fixture would start a scene and so remove the very condition being
// tested.
TEST(FrameLayerWithoutSceneTest, IsNotBuiltBeforeTheFirstScene) {
    engine::testing::Harness h;
    // Establishes the precondition: no scene has been started, so there is no layer to attach to
    // and creation must return null.
    ASSERT_EQ(SceneManager::getInstance()->currentLayer, nullptr);
    EXPECT_EQ(FrameLayer::createWithText(FrameLayer::SINGLE, "early", FrameLayer::fileName::WARNING), nullptr);
    // The host asks for the no-movie message that early.
    showFrameLayer();
    h.frames(2);
    // One line comes from the direct call and another from the host's request, so fewer than two
    // would mean that one of them failed silently.
    EXPECT_GE(h.countLogged("FrameLayer: no current layer"), 2u);
}

class BrokenFrameLayoutTest : public FrameLayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenFrameLayoutTest, StillGivesABoxAndNamesTheMissingNodes) {
    // The override has to be in place before the box is created, because that is when the layout
    // is read.
    writeOverride("FrameLayer.csb", GetParam());
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::DOUBLE, "broken", FrameLayer::fileName::WARNING);
    ASSERT_NE(box, nullptr);
    // Setting an action must work even if the layout supplied no buttons to hook it to.
    box->setTouchEvent([] {});
    EXPECT_TRUE(h.logged("FrameLayer.csb"));
    h.advance(2.0);
    EXPECT_EQ(box->getText()->string(), "broken");
}

// Three degrees of damage: a valid root without children, text that cannot be parsed, and a frame
// that lacks its text and buttons.
INSTANTIATE_TEST_SUITE_P(Layouts, BrokenFrameLayoutTest,
                         ::testing::Values(R"({"kind": "node"})", "not a layout",
                                           R"({"children": [{"kind": "image", "name": "frame", "size": [400, 300]}]})"));

}  // namespace
