/*
 * Steps through the tutorial slides on simulated time and checks what a tap does at each stage. A
 * tap counts only when the current slide is fully shown. It then fades that slide out, moves the
 * index on and fades the next one in, and the tap on the last slide removes the tutorial and
 * allows the memo. Times are measured from the opening or from a tap, because the fades decide
 * when the next tap is accepted.
 */
#include "Layers/TutorialLayer.h"

#include <gtest/gtest.h>

#include "Manager/MemoManager.h"
#include "tests/Classes/Layers/MenuOverlaysTestSupport.h"

namespace {

class TutorialLayerTest : public overlaytest::OverlayFixture {
protected:
    // Forbidden from the start, so that the permission checked at the end can only come from the
    // tutorial.
    TutorialLayerTest() { MemoManager::getInstance()->setMemoAllowed(false); }

    // The tutorial as the play scene adds it, at z 0.
    TutorialLayer* open() {
        tutorial = TutorialLayer::create();
        EXPECT_NE(tutorial, nullptr);
        root->addChild(tutorial, 0);
        // Zero point for at() and now(). Since at() runs up to an absolute time, the frames spent
        // on taps in between are included and do not shift later checkpoints.
        t0 = engine::Director::instance().totalTime();
        return tutorial;
    }
    // Runs frames until `seconds` after the opening.
    void at(double seconds) {
        while (engine::Director::instance().totalTime() - t0 < seconds - 1e-6) h.frames(1);
    }
    double now() const { return engine::Director::instance().totalTime() - t0; }
    // A tap on the advance target (one frame down, one frame up).
    void tapTouch() { ASSERT_TRUE(h.tap("TutorialLayer/touch")); }
    int opacity(int slide) const { return tutorial->getSlide(slide)->opacity(); }

    TutorialLayer* tutorial = nullptr;
    double t0 = 0;
};

TEST_F(TutorialLayerTest, CountsAsSeenAtOnceAndFadesInTheFirstSlide) {
    open();
    // No frame has run yet, so the tutorial counts as seen on opening and not on completion.
    EXPECT_TRUE(isComplete(ProgressManager::TUTORIAL));
    EXPECT_NE(saved("Condition.csv").find("2001,1"), std::string::npos);
    EXPECT_EQ(tutorial->contentSize(), engine::Size(640, 1136));
    for (int i = 0; i < TutorialLayer::SLIDE_COUNT; ++i) EXPECT_EQ(opacity(i), 0) << i;

    // Taken as a baseline because the count may not start at zero. Only the one extra call between
    // 0.95 and 1.05 s matters.
    const std::size_t panelCalls = hostCalls("hidePanelView1");
    at(0.95);
    EXPECT_EQ(opacity(0), 0);
    EXPECT_EQ(hostCalls("hidePanelView1"), panelCalls);
    at(1.05);
    EXPECT_EQ(tutorial->opacity(), 204);
    EXPECT_GT(opacity(0), 0);
    EXPECT_EQ(hostCalls("hidePanelView1"), panelCalls + 1);
    at(2.0);
    EXPECT_EQ(opacity(0), 255);
    for (int i = 1; i < TutorialLayer::SLIDE_COUNT; ++i) EXPECT_EQ(opacity(i), 0) << i;
}

TEST_F(TutorialLayerTest, TapsBeforeTheFirstSlideIsFullyShownDoNothing) {
    open();
    // One tap before the fade begins at about 1 s and two during it. The target must stay enabled,
    // or the tutorial could not be advanced later.
    for (double t : {0.5, 1.2, 1.9}) {
        at(t);
        tapTouch();
        EXPECT_EQ(tutorial->getIndex(), 0) << t;
        EXPECT_TRUE(tutorial->getTouch()->isTouchEnabled()) << t;
    }
    at(2.2);
    EXPECT_EQ(opacity(0), 255);
}

TEST_F(TutorialLayerTest, EachTapBringsTheNextSlideFullyInTwoAndAHalfSecondsLater) {
    open();
    at(2.0);
    tapTouch();
    // Read after the tap, which itself takes two frames, so the offsets below count from the
    // release.
    const double tapped = now();
    // An accepted tap turns the target off until the slide has faded out, which is why the second
    // tap below is ignored.
    EXPECT_FALSE(tutorial->getTouch()->isTouchEnabled());
    // A second tap at once advances nothing more.
    tapTouch();
    at(tapped + 0.5);
    EXPECT_GT(opacity(0), 0);
    EXPECT_LT(opacity(0), 255);
    EXPECT_EQ(tutorial->getIndex(), 0);

    // After one second the index moves on and the target is on again, although the new slide is
    // still at opacity 0. From here the slide's opacity is what holds taps back.
    at(tapped + 1.05);
    EXPECT_EQ(opacity(0), 0);
    EXPECT_EQ(tutorial->getIndex(), 1);
    EXPECT_TRUE(tutorial->getTouch()->isTouchEnabled());
    EXPECT_EQ(opacity(1), 0);

    // Not yet fully shown: a tap does nothing.
    at(tapped + 2.3);
    EXPECT_LT(opacity(1), 255);
    tapTouch();
    EXPECT_EQ(tutorial->getIndex(), 1);
    EXPECT_TRUE(tutorial->getTouch()->isTouchEnabled());

    at(tapped + 2.5);
    EXPECT_EQ(opacity(1), 255);
    EXPECT_EQ(opacity(2), 0);
}

TEST_F(TutorialLayerTest, TheLastTapRemovesTheTutorialAndAllowsTheMemo) {
    // The last tap destroys the tutorial, so its removal has to be observed through a weak
    // pointer.
    engine::Weak<TutorialLayer> weak(open());
    at(2.0);
    const char* names[] = {"tap", "press_hold", "swipe", "music", "memo", "hint"};
    for (int i = 0; i < TutorialLayer::SLIDE_COUNT; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(tutorial->getSlide(i)->name(), names[i]);
        ASSERT_EQ(opacity(i), 255);
        EXPECT_FALSE(MemoManager::getInstance()->isMemoAllowed());
        tapTouch();
        // 2.5 s is exactly when the next slide is full. The wait is skipped after the last tap so
        // that the removal can be timed below.
        if (i + 1 < TutorialLayer::SLIDE_COUNT) h.advance(2.5);
    }
    // Still there at 1.4 s and gone at 1.55 s. The memo is allowed only when the tutorial goes,
    // not when it is tapped.
    h.advance(1.4);
    ASSERT_NE(weak.get(), nullptr);
    EXPECT_FALSE(MemoManager::getInstance()->isMemoAllowed());
    h.advance(0.15);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_TRUE(MemoManager::getInstance()->isMemoAllowed());
    EXPECT_TRUE(tapReachesBelow());
}

TEST_F(TutorialLayerTest, SwallowsEveryTouchAndRespectsTheTouchLock) {
    open();
    at(2.0);
    // While the lock is on, taps anywhere are swallowed and advance nothing.
    GameManager::isTouch = true;
    for (engine::Vec2 p : {engine::Vec2{10, 10}, engine::Vec2{320, 568}, engine::Vec2{630, 1130}})
        EXPECT_FALSE(tapReachesBelow(p));
    // Longer than the one second after which an accepted tap would have changed the index.
    h.advance(1.5);
    EXPECT_EQ(tutorial->getIndex(), 0);
    EXPECT_EQ(opacity(0), 255);

    GameManager::isTouch = false;
    tapTouch();
    h.advance(1.1);
    EXPECT_EQ(tutorial->getIndex(), 1);
}

}  // namespace
