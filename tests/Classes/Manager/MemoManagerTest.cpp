/*
 * Drives the memo pad through a running play scene, both by calling MemoManager::show and by
 * swiping in from the right edge. The manager opens a MemoLayer as a child of the current play
 * scene, and only while the memo is allowed. Closing hides that pad instead of removing it, so the
 * next opening brings back the same object with its drawings and note. The allowed flag sits in a
 * singleton, so the fixture clears it before and after each test.
 */
#include "Manager/MemoManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Layers/MemoLayer.h"
#include "Manager/DataManager.h"
#include "tests/Classes/ObjectLayers/PlayTestSupport.h"

namespace {

class MemoManagerTest : public playtest::PlayFixture {
protected:
    MemoManagerTest() {
        MemoManager::getInstance()->setMemoAllowed(false);
        DataManager::getInstance()->saveSeVolume(100);
        ProgressManager::getInstance()->resetAllData();
    }
    ~MemoManagerTest() override { MemoManager::getInstance()->setMemoAllowed(false); }

    // Gives null when there is no layer, no child of that name, or a child of that name that is no
    // MemoLayer.
    MemoLayer* padOn(engine::Node* layer) const {
        return layer ? dynamic_cast<MemoLayer*>(layer->childByName("MemoLayer")) : nullptr;
    }
    // Counts by type and not by name, so a second pad shows up even where padOn would return just
    // one.
    int pads(engine::Node* layer) const {
        int n = 0;
        for (engine::Node* child : layer->children())
            if (dynamic_cast<MemoLayer*>(child)) ++n;
        return n;
    }
    // effectVolumes yields one entry for each time the sound was played, so the size is the number
    // of plays.
    int paperSounds() const {
        return static_cast<int>(scenetest::effectVolumes(h.audioCalls(), "paper-take2.mp3").size());
    }
    // A leftward swipe from `x` at the height of the room.
    void swipeFrom(float x) { h.drag({x, 600}, {x - 120, 600}, 0.2); }
};

TEST_F(MemoManagerTest, ThePadOpensOnThePlaySceneOnlyWhileTheMemoIsAllowed) {
    startPlay();
    MemoManager* memo = MemoManager::getInstance();
    // Starting the play scene leaves the memo allowed, as the swipe test asserts, so it is
    // forbidden again here.
    memo->setMemoAllowed(false);
    memo->show();
    EXPECT_EQ(padOn(scene), nullptr);
    EXPECT_EQ(memo->getMemoLayer(), nullptr);

    memo->setMemoAllowed(true);
    memo->show();
    MemoLayer* pad = padOn(scene);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->localZOrder(), MemoManager::MEMO_Z_ORDER);
    EXPECT_EQ(memo->getMemoLayer(), pad);
    EXPECT_EQ(paperSounds(), 1);
    h.advance(0.35);
    EXPECT_EQ(pad->position(), engine::Vec2(0, 0));

    // Again while shown: the same pad, nothing moves.
    memo->show();
    EXPECT_EQ(pads(scene), 1);
    EXPECT_EQ(paperSounds(), 1);
    expectInputFree();
}

TEST_F(MemoManagerTest, NoPadOpensOnAnyOtherScene) {
    MemoManager::getInstance()->setMemoAllowed(true);
    // A scene root of the play type that is not the play scene, then the title.
    for (SceneManager::SceneType type : {SceneManager::GAME, SceneManager::TITLE}) {
        scenetest::RecordingScene* root = startRecordingRoot(type);
        MemoManager::getInstance()->show();
        EXPECT_EQ(pads(root), 0);
        EXPECT_EQ(paperSounds(), 0);
        // A refused opening must not leave the touch lock on.
        EXPECT_FALSE(GameManager::isTouch);
    }
}

TEST_F(MemoManagerTest, NoPadOpensOnTheTitleWhileThePlaySceneFadesOut) {
    startPlay();
    MemoManager::getInstance()->setMemoAllowed(true);
    SceneManager::getInstance()->setRootLayerMaker(SceneManager::TITLE,
                                                   [] { return scenetest::RecordingScene::create(); });
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    // During the fade currentLayer is already the title's root, while `scene` still points to the
    // play scene that is leaving. Neither of them may get a pad.
    Orvek::Scene* next = SceneManager::getInstance()->currentLayer;
    // A swipe still reaching the play scene during the fade.
    scene->touch({630, 600});
    // The swipe starts at x 630, where the next test shows that it opens the pad, so here only the
    // scene change can hold it back.
    scene->touchMoved({560, 600});
    EXPECT_EQ(pads(next), 0);
    EXPECT_EQ(pads(scene), 0);
    h.advance(2.1);
    EXPECT_EQ(MemoManager::getInstance()->getMemoLayer(), nullptr);
}

TEST_F(MemoManagerTest, TheSwipeFromTheRightEdgeOpensThePad) {
    startPlay();
    ASSERT_TRUE(MemoManager::getInstance()->isMemoAllowed());
    // Both swipes are 120 long and at the same height; only the start differs. From 590 the finger
    // is too far from the edge at 640, from 630 it is near enough.
    swipeFrom(590);
    EXPECT_EQ(padOn(scene), nullptr);
    swipeFrom(630);
    ASSERT_NE(padOn(scene), nullptr);
    h.advance(0.35);
    EXPECT_TRUE(padOn(scene)->isVisible());
    EXPECT_EQ(padOn(scene)->positionX(), 0.0f);
}

TEST_F(MemoManagerTest, ThePadKeepsItsDrawingsAndNoteWhileItIsAway) {
    startPlay();
    swipeFrom(630);
    h.advance(0.35);
    MemoLayer* pad = padOn(scene);
    ASSERT_NE(pad, nullptr);

    h.drag({200, 500}, {300, 520}, 0.2);
    ASSERT_TRUE(h.tap("obj/label"));
    ASSERT_TRUE(h.typeText("钥匙在鱼缸里"));
    h.advance(0.2);
    const std::size_t drawn = pad->getCanvas()->children().size();
    const int strokes = pad->getStrokeCount();
    // One stroke leaves more than one node on the canvas, so nodes and strokes are counted
    // separately.
    ASSERT_GT(drawn, 1u);
    ASSERT_EQ(strokes, 1);

    ASSERT_TRUE(h.tap("obj/close"));
    h.advance(0.35);
    EXPECT_FALSE(pad->isVisible());
    expectInputFree();

    swipeFrom(630);
    // Comparing pointers proves that the hidden pad came back and was not rebuilt with copied
    // content.
    EXPECT_EQ(padOn(scene), pad);
    EXPECT_EQ(pads(scene), 1);
    h.advance(0.35);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->getCanvas()->children().size(), drawn);
    EXPECT_EQ(pad->getNote()->string(), "钥匙在鱼缸里");
    EXPECT_EQ(pad->getStrokeCount(), strokes);
    expectInputFree();
}

}  // namespace
