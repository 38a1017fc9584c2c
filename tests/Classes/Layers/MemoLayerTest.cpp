/*
 * Checks the memo pad: its slide in and out, drawing and erasing, undo and clear, and the typed
 * note. Strokes are numbered from 0 and every drawn piece carries its stroke's number as tag,
 * which is how the tests find what a stroke left behind. A stroke that draws nothing still takes a
 * number, so the stroke count and the number of pieces can differ. Most input goes through
 * simulated touches and frames, so the waits between steps decide whether the touch lock, the
 * blocker and the typing state are still on.
 */
#include "Layers/MemoLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::effectVolumes;
using scenetest::RecordingScene;
using scenetest::TouchProbe;

const engine::Color4F kBlack{0, 0, 0, 1};
const engine::Color4F kWhite{1, 1, 1, 1};

// A pad on a bare root, slid in and settled.
class MemoLayerTest : public scenetest::SceneFixture {
protected:
    MemoLayerTest() {
        GameManager::isTouch = false;
        GameManager::getInstance()->setMenuLayerFlg(false);
        // At 100 the recorded volumes are the effects' own, such as 0.7 for the paper sound.
        DataManager::getInstance()->saveSeVolume(100);
        root = startRecordingRoot();
        probe = TouchProbe::create();
        // Added before the pad and so beneath it: the probe sees only the touches that the pad
        // lets through.
        root->addChild(probe);
        pad = MemoLayer::create();
        root->addChild(pad, MemoManager::MEMO_Z_ORDER);
        // Waits out the slide with a little to spare, so that a test starts with the lock and the
        // blocker off.
        h.advance(MemoLayer::SLIDE_SECONDS + 0.05);
    }

    // One stroke can give several nodes, one for each segment, all with the same tag. Other nodes,
    // such as the text box, live on the canvas too, hence the check of the type.
    std::vector<engine::DrawNode*> pieces(int tag) const {
        std::vector<engine::DrawNode*> out;
        for (engine::Node* child : pad->getCanvas()->children())
            if (auto* piece = dynamic_cast<engine::DrawNode*>(child); piece && piece->tag() == tag) out.push_back(piece);
        return out;
    }
    // Ignores the tag, so pieces left under an unexpected number are found as well.
    int allPieces() const {
        int n = 0;
        for (engine::Node* child : pad->getCanvas()->children())
            if (dynamic_cast<engine::DrawNode*>(child)) ++n;
        return n;
    }
    // The input blockers on the root (bare BaseLayers at global z 1000).
    int blockers() const {
        int n = 0;
        for (engine::Node* child : root->children())
            if (child->globalZOrder() == 1000.0f && dynamic_cast<BaseLayer*>(child)) ++n;
        return n;
    }
    // Down at the first point, one move per frame to the others, up at the last.
    void stroke(const std::vector<engine::Vec2>& points) {
        // The list must not be empty, as front() of an empty vector is undefined. A single point
        // makes a tap without a move.
        h.touchDown(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Each move gets a frame of its own, so that it arrives as a separate step of the
            // stroke.
            h.frames(1);
            h.touchMove(points[i]);
        }
        h.frames(1);
        h.touchUp(points.back());
        h.frames(1);
    }
    void tapWidget(engine::Node* widget) { h.tap(h.worldCenter(widget)); }
    int plays(const std::string& file) const { return static_cast<int>(effectVolumes(h.audioCalls(), file).size()); }

    RecordingScene* root = nullptr;
    TouchProbe* probe = nullptr;
    MemoLayer* pad = nullptr;
};

TEST_F(MemoLayerTest, ItSlidesInFromTheRightWithItsButtonsLockedOnTheWay) {
    // A second pad, because the one from the fixture has already finished its slide.
    MemoLayer* fresh = MemoLayer::create();
    ASSERT_NE(fresh, nullptr);
    root->addChild(fresh, MemoManager::MEMO_Z_ORDER);
    EXPECT_EQ(fresh->name(), "MemoLayer");
    EXPECT_TRUE(fresh->isVisible());
    // Starts one screen width to the right, just out of sight.
    EXPECT_EQ(fresh->positionX(), 640.0f);
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_EQ(blockers(), 1);
    // The fixture's pad played this sound too, so only the last entry belongs to the fresh one.
    EXPECT_EQ(effectVolumes(h.audioCalls(), "paper-take2.mp3").back(), 0.7f);
    EXPECT_FALSE(fresh->getBanner()->isVisible());
    EXPECT_EQ(fresh->getToolPanel()->positionY(), -100.0f);
    EXPECT_FALSE(fresh->getTextBox()->isVisible());
    EXPECT_FALSE(fresh->getTypingCloseButton()->isVisible());

    h.advance(0.15);
    EXPECT_GT(fresh->positionX(), 0.0f);
    EXPECT_LT(fresh->positionX(), 640.0f);
    EXPECT_GT(fresh->getRoot()->opacity(), 0);
    EXPECT_LT(fresh->getRoot()->opacity(), 255);
    EXPECT_TRUE(GameManager::isTouch);

    // 0.15 + 0.17 = 0.32 s after the start the slide is over, and the lock and the blocker have
    // gone with it.
    h.advance(0.17);
    EXPECT_EQ(fresh->position(), engine::Vec2(0, 0));
    EXPECT_EQ(fresh->getRoot()->opacity(), 255);
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_EQ(blockers(), 0);

    // Showing a shown pad changes nothing.
    const int paper = plays("paper-take2.mp3");
    // A second start would play the paper again and switch the lock and the blocker back on.
    fresh->show();
    EXPECT_EQ(plays("paper-take2.mp3"), paper);
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_EQ(blockers(), 0);
}

TEST_F(MemoLayerTest, ItsButtonsIgnoreTapsWhileTheLockIsOn) {
    GameManager::isTouch = true;
    tapWidget(pad->getCloseButton());
    // Longer than the slide, so a pad that had accepted the tap would be hidden by now.
    h.advance(0.5);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->positionX(), 0.0f);
    GameManager::isTouch = false;
    tapWidget(pad->getCloseButton());
    h.advance(0.5);
    EXPECT_FALSE(pad->isVisible());
}

TEST_F(MemoLayerTest, ClosingSlidesItOutAndShowsTheAdPanelsOnlyUnderTheMenu) {
    for (bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu open" : "no menu");
        GameManager::getInstance()->setMenuLayerFlg(menu);
        // Does nothing in the first round, where the pad is already up; in the second it brings
        // back the pad closed by the first.
        pad->show();
        h.advance(0.35);
        // Cleared after the pad is up, so that only calls made by the closing are counted below.
        engine::HostBridge::instance().clearCalls();
        const int paper = plays("paper-take2.mp3");

        tapWidget(pad->getCloseButton());
        EXPECT_EQ(plays("paper-take2.mp3"), paper + 1);
        EXPECT_EQ(blockers(), 1);
        h.advance(0.15);
        EXPECT_TRUE(pad->isVisible());
        EXPECT_GT(pad->positionX(), 0.0f);
        EXPECT_LT(pad->getRoot()->opacity(), 255);
        h.advance(0.2);
        EXPECT_FALSE(pad->isVisible());
        EXPECT_EQ(pad->positionX(), 640.0f);
        EXPECT_EQ(blockers(), 0);
        EXPECT_EQ(scenetest::hostCallsNamed(h.hostCalls(), "hidePanelView1").size(), menu ? 1u : 0u);
    }
}

TEST_F(MemoLayerTest, ItTakesEveryTouchWhileShownAndNoneWhileHidden) {
    // A touch without a move counts as a stroke, so this shows that the pad used the touch as well
    // as kept it from the probe.
    stroke({{300, 600}});
    EXPECT_EQ(probe->began, 0);
    EXPECT_EQ(pad->getStrokeCount(), 1);

    pad->close();
    h.advance(0.35);
    stroke({{300, 600}});
    EXPECT_EQ(probe->began, 1);
    // The hidden pad neither swallows the touch nor counts it.
    EXPECT_EQ(pad->getStrokeCount(), 1);
}

TEST_F(MemoLayerTest, StrokesBecomeSegmentsAfterTheFirstMoveAndTapsBecomeDots) {
    struct Case {
        const char* name;
        std::vector<engine::Vec2> points;
        std::size_t segments;
        bool dot;
    };
    // The first move draws nothing, so n moves give n - 1 segments: three moves give 310 to 320
    // and 320 to 330. With no segment at all the stroke becomes a dot. Passing over the touch-down
    // point again costs one more segment, so the last case has three moves but only 1.
    const Case cases[] = {
        {"a tap", {{300, 600}}, 0, true},
        {"one move", {{300, 600}, {320, 620}}, 0, true},
        {"three moves", {{300, 600}, {310, 600}, {320, 600}, {330, 600}}, 2, false},
        {"back over the touch-down point", {{300, 600}, {310, 600}, {300, 600}, {320, 600}}, 1, false},
    };
    // Nothing is erased between the cases, so the numbering runs on and the case's index is also
    // its stroke's tag.
    int tag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "count 0" logged for the tap would also satisfy the case with one move.
        h.clearLog();
        stroke(c.points);
        std::vector<engine::DrawNode*> drawn = pieces(tag);
        std::size_t segments = 0;
        std::size_t dots = 0;
        for (engine::DrawNode* piece : drawn) {
            EXPECT_EQ(piece->localZOrder(), MemoLayer::STROKE_Z);
            for (const auto& segment : piece->segments()) {
                ++segments;
                // Lines are slightly see-through while dots are opaque; the colour itself has full
                // alpha in both.
                EXPECT_EQ(piece->opacity(), 216);
                EXPECT_EQ(segment.radius, 3.0f);
                EXPECT_EQ(segment.color, kBlack);
            }
            for (const auto& dot : piece->dots()) {
                ++dots;
                EXPECT_EQ(piece->opacity(), 255);
                EXPECT_EQ(dot.radius, 3.0f);
                // The dot lies where the finger was lifted: for the case with one move at (320,
                // 620), not at (300, 600).
                EXPECT_EQ(dot.center, c.points.back());
            }
        }
        EXPECT_EQ(segments, c.segments);
        EXPECT_EQ(dots, c.dot ? 1u : 0u);
        EXPECT_EQ(pad->getStrokeCount(), tag + 1);
        // The logged number is twice the number of segments: 4 for the three moves that give 2.
        EXPECT_TRUE(h.logged("count " + std::to_string(2 * c.segments)));
        EXPECT_TRUE(h.logged("draw count " + std::to_string(tag + 1)));
        ++tag;
    }
    // The segments of a stroke join up where the finger went.
    std::vector<engine::DrawNode*> last = pieces(2);
    // Stroke 2 is the one with three moves. The stretch from 300 to 310 is left out, so the line
    // begins at 310.
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0]->segments().front().from, engine::Vec2(310, 600));
    EXPECT_EQ(last[0]->segments().front().to, engine::Vec2(320, 600));
    EXPECT_EQ(last[1]->segments().front().to, engine::Vec2(330, 600));
}

TEST_F(MemoLayerTest, TheEraserPaintsWideWhiteStrokesAndTheMarkerFollowsTheTool) {
    tapWidget(pad->getEraserButton());
    EXPECT_EQ(pad->getMarker()->position(), pad->getEraserButton()->position());
    // Two moves give exactly one segment, so the stroke is a single piece whose first segment can
    // be read below.
    stroke({{100, 500}, {110, 500}, {120, 500}});
    ASSERT_EQ(pieces(0).size(), 1u);
    EXPECT_EQ(pieces(0)[0]->segments()[0].radius, 15.0f);
    EXPECT_EQ(pieces(0)[0]->segments()[0].color, kWhite);

    tapWidget(pad->getPenButton());
    EXPECT_EQ(pad->getMarker()->position(), pad->getPenButton()->position());
    stroke({{100, 500}});
    ASSERT_EQ(pieces(1).size(), 1u);
    EXPECT_EQ(pieces(1)[0]->dots()[0].radius, 3.0f);
    EXPECT_EQ(pieces(1)[0]->dots()[0].color, kBlack);
    // Tool taps are no strokes.
    EXPECT_EQ(pad->getStrokeCount(), 2);
}

// A node on the canvas without a tag of its own, as a layout would put it there.
class MemoUndoTest : public MemoLayerTest {
protected:
    // The base constructor has already made the pad and waited for it, so the canvas can be used
    // here.
    MemoUndoTest() {
        untagged = engine::Node::create();
        pad->getCanvas()->addChild(untagged);
    }
    bool canvasKeepsItsOwnNodes() const {
        return untagged->parent() == pad->getCanvas() && pad->getTextBox()->parent() == pad->getCanvas();
    }
    engine::Node* untagged = nullptr;
};

TEST_F(MemoUndoTest, UndoWithNoStrokesLeavesTheCanvasAlone) {
    // The tag -1 is what comes just below stroke 0: an undo that went on counting down with no
    // strokes left would remove this node.
    ASSERT_EQ(untagged->tag(), -1);
    tapWidget(pad->getUndoButton());
    tapWidget(pad->getUndoButton());
    EXPECT_TRUE(canvasKeepsItsOwnNodes());
    EXPECT_EQ(pad->getStrokeCount(), 0);
}

TEST_F(MemoUndoTest, UndoTakesBackTheLastStrokeOnly) {
    stroke({{300, 600}});
    // Three moves give two pieces under one tag, so a single undo has to remove both of them.
    stroke({{300, 700}, {310, 700}, {320, 700}, {330, 700}});
    ASSERT_EQ(pieces(1).size(), 2u);

    tapWidget(pad->getUndoButton());
    EXPECT_TRUE(pieces(1).empty());
    EXPECT_EQ(pieces(0).size(), 1u);
    EXPECT_EQ(pad->getStrokeCount(), 1);

    tapWidget(pad->getUndoButton());
    EXPECT_EQ(allPieces(), 0);
    EXPECT_EQ(pad->getStrokeCount(), 0);

    // One undo more than there were strokes; it must not take the count below 0.
    tapWidget(pad->getUndoButton());
    EXPECT_TRUE(canvasKeepsItsOwnNodes());
    EXPECT_EQ(pad->getStrokeCount(), 0);

    // Numbering starts again at 0.
    stroke({{200, 600}});
    EXPECT_EQ(pieces(0).size(), 1u);
}

TEST_F(MemoUndoTest, ClearEmptiesTheCanvasAndTheNoteAndRestsTheTrashForASecond) {
    tapWidget(pad->getTextButton());
    ASSERT_TRUE(h.typeText("买牛奶"));
    // Drawing stays off for a moment after the box closes; without this wait the first stroke
    // would leave no piece.
    h.advance(0.2);
    stroke({{300, 600}});
    stroke({{300, 700}, {310, 700}, {320, 700}});
    stroke({{300, 800}});
    // A dot, one segment from two moves, and another dot.
    ASSERT_EQ(allPieces(), 3);

    tapWidget(pad->getTrashButton());
    EXPECT_EQ(allPieces(), 0);
    EXPECT_EQ(pad->getStrokeCount(), 0);
    // The text is kept in two places, the label and the input box. Both must be emptied, or the
    // old note would come back at the next editing.
    EXPECT_EQ(pad->getNote()->string(), "");
    EXPECT_EQ(pad->getTextBox()->text(), "");
    EXPECT_TRUE(canvasKeepsItsOwnNodes());
    EXPECT_EQ(effectVolumes(h.audioCalls(), "paper-round1.mp3"), std::vector<float>{1.0f});

    EXPECT_FALSE(pad->getTrashButton()->isTouchEnabled());
    // Still resting after 0.9 s and free after 0.9 + 0.15 = 1.05 s, which brackets the second.
    h.advance(0.9);
    EXPECT_FALSE(pad->getTrashButton()->isTouchEnabled());
    h.advance(0.15);
    EXPECT_TRUE(pad->getTrashButton()->isTouchEnabled());
}

TEST_F(MemoLayerTest, TheNoteIsTypedInTheBoxAndShownWhenEditingEnds) {
    tapWidget(pad->getTextButton());
    ASSERT_NE(engine::ui::TextInputBox::activeBox(), nullptr);
    EXPECT_TRUE(pad->isTyping());
    EXPECT_TRUE(pad->getTextBox()->isVisible());
    EXPECT_FALSE(pad->getNote()->isVisible());
    EXPECT_TRUE(pad->getTypingCloseButton()->isVisible());
    // Visible at once but hardly opaque yet: the button fades in over the next quarter second.
    EXPECT_LT(pad->getTypingCloseButton()->opacity(), 64);
    h.advance(0.25);
    EXPECT_EQ(pad->getTypingCloseButton()->opacity(), 255);

    // A touch while typing is a stroke that draws nothing.
    stroke({{300, 400}, {310, 400}, {320, 400}});
    EXPECT_EQ(allPieces(), 0);
    EXPECT_EQ(pad->getStrokeCount(), 1);

    // Entering the text also ends the editing, so the label takes the box's place straight away.
    ASSERT_TRUE(h.typeText("买牛奶\n给猫喂鱼"));
    EXPECT_FALSE(pad->getTextBox()->isVisible());
    EXPECT_TRUE(pad->getNote()->isVisible());
    EXPECT_EQ(pad->getNote()->string(), "买牛奶\n给猫喂鱼");
    EXPECT_FALSE(pad->getTypingCloseButton()->isVisible());
    EXPECT_EQ(pad->getNote()->scale(), 1.0f);

    // Drawing stays off for 0.1 s after the box closes.
    EXPECT_TRUE(pad->isTyping());
    // Takes only two frames, so it falls inside the short time in which drawing is still off.
    stroke({{300, 400}});
    EXPECT_EQ(allPieces(), 0);
    h.advance(0.1);
    EXPECT_FALSE(pad->isTyping());
    stroke({{300, 400}});
    // The two strokes that drew nothing took the numbers 0 and 1, so the first visible dot carries
    // 2.
    EXPECT_EQ(pieces(2).size(), 1u);

    // Undo steps back over the empty strokes too.
    tapWidget(pad->getUndoButton());
    tapWidget(pad->getUndoButton());
    EXPECT_EQ(allPieces(), 0);
    EXPECT_EQ(pad->getStrokeCount(), 1);
}

TEST_F(MemoLayerTest, ANoteTallerThanTheScreenIsShrunkToFit) {
    std::string tall;
    for (int i = 0; i < 60; ++i) tall += "第" + std::to_string(i) + "行\n";
    tapWidget(pad->getTextButton());
    ASSERT_TRUE(h.typeText(tall));

    // Measures the same text at the same width with a free height, which gives the height the note
    // would have without shrinking.
    engine::ui::Text* measure = engine::ui::Text::create(tall, "", 30);
    measure->setTextAreaSize({630, 0});
    const float height = measure->contentSize().height;
    // If the text fitted, there would be nothing to shrink and the checks below would mean
    // nothing.
    ASSERT_GT(height, MemoLayer::NOTE_MAX_HEIGHT);
    EXPECT_LT(pad->getNote()->scale(), 1.0f);
    EXPECT_NEAR(pad->getNote()->scale() * height, MemoLayer::NOTE_MAX_HEIGHT, 0.01);
    // Anchored at its top left corner, so shrinking keeps the top edge in place and pulls the
    // bottom up.
    EXPECT_EQ(pad->getNote()->anchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(pad->getNote()->positionY(), 1016.0f);

    // A short note afterwards is shown at full size again.
    h.advance(0.2);
    // Emptied so that the tall text cannot be part of the next note.
    pad->getTextBox()->setText("");
    tapWidget(pad->getTextButton());
    ASSERT_TRUE(h.typeText("短"));
    EXPECT_EQ(pad->getNote()->scale(), 1.0f);
}

TEST_F(MemoLayerTest, TheNoteHoldsAtMostAThousandCharacters) {
    tapWidget(pad->getTextButton());
    ASSERT_TRUE(h.typeText(std::string(1200, 'a')));
    // What goes beyond the limit is dropped and the rest kept, rather than the whole text being
    // refused. With one-byte letters the limit is the same in bytes and in characters.
    EXPECT_EQ(pad->getNote()->string(), std::string(1000, 'a'));
}

}  // namespace
