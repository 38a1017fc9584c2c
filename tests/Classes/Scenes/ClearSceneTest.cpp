/*
 * Plays the game's ending from the fade out of the play scene to the title scene and checks what
 * has happened at given seconds. The fixture starts the real ending but puts recording scenes in
 * place of the title, so a test can count how often the title was asked for. enterEnding must come
 * first, since it sets the scene pointer and the zero of the clock that the other helpers use.
 * Sounds and store links are read back from the harness's records of calls. Progress and volumes
 * live in singletons that outlast a test, so the constructor resets them.
 */
#include "Scenes/ClearScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Common/Condition.h"
#include "Common/Item.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Layers/GullListLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::effectVolumes;
using scenetest::musicStarts;
using scenetest::RecordingScene;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a string
    // literal does. The old value is copied, because setenv may invalidate the text that getenv
    // returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    // A variable that was not set before is removed again and not left as an empty string, which a
    // reader could tell apart from an unset one.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time when it is destroyed, possibly over a newer
    // value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The ending entered from a play-scene stand-in whose music is playing, as
// the front door or the eighth gull enter it.
class ClearSceneTest : public scenetest::SceneFixture {
protected:
    ClearSceneTest() {
        // Full volumes and a new game, whatever an earlier test in this process left.
        DataManager::getInstance()->saveSeVolume(100);
        // The tests compare recorded effect volumes with exact numbers such as 0.7 and 1.0, so the
        // stored settings must be known.
        DataManager::getInstance()->saveBgmVolume(100);
        ProgressManager::getInstance()->resetAllData();
        SceneManager* manager = SceneManager::getInstance();
        // Each request for a title adds one entry in order, so titles.size() is the number of
        // requests. The lambda keeps a pointer to the fixture and must not run after the fixture
        // is gone.
        manager->setRootLayerMaker(SceneManager::TITLE, [this] {
            RecordingScene* title = RecordingScene::create();
            titles.push_back(title);
            return title;
        });
        manager->setRootLayerMaker(SceneManager::CLEAR, [] { return static_cast<Orvek::Scene*>(ClearScene::create()); });
    }

    // Relies on the gull items having consecutive ids: a count of 8 obtains 1022 to 1029. The
    // gulls must be found before enterEnding, because the scene picks its form on entry.
    void findGulls(int count) {
        for (int id = 1022; id < 1022 + count; ++id)
            ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(id))->obtainItem();
    }

    ClearScene* enterEnding() {
        play = startRecordingRoot(SceneManager::GAME);
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        // Taken just before the fade is requested, so the times given to at() include the fade in.
        t0 = engine::Director::instance().totalTime();
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
        // The new scene is the current layer as soon as the fade is requested. The cast gives null
        // for another kind of layer, so tests check the result before using clear.
        clear = dynamic_cast<ClearScene*>(SceneManager::getInstance()->currentLayer);
        return clear;
    }
    // Advances to `seconds` after the ending was built.
    void at(double seconds) {
        while (engine::Director::instance().totalTime() - t0 < seconds - 1e-6) h.frames(1);
    }
    static bool isComplete(ProgressManager::ConditionType type) {
        return ProgressManager::getInstance()->getCondition(type)->isComplate();
    }
    // Returns whether a tap was sent, not whether the widget reacted. Only visibility is checked:
    // a widget with opacity 0 or with touches disabled is still tapped.
    bool tapWidget(engine::Node* widget) {
        if (!widget->isVisibleInTree()) return false;
        h.tap(h.worldCenter(widget));
        return true;
    }
    // Searches the direct children anew on each call, so a box that has closed drops out of the
    // result.
    std::vector<FrameLayer*> boxes() const {
        std::vector<FrameLayer*> out;
        for (engine::Node* child : clear->children())
            if (auto* box = dynamic_cast<FrameLayer*>(child)) out.push_back(box);
        return out;
    }
    std::size_t storeLinks() const { return scenetest::hostCallsNamed(h.hostCalls(), "jumpUrl").size(); }

    // The ordinary ending up to the gull-hunt message and its OK.
    void throughTheMessage() {
        // The sentence takes touches from 14 s and the message comes shortly after 18 s. The box
        // then gets 1.1 s to open and 1.1 s to close, so this helper ends at about 20.4 s. It has
        // to return void, because the ASSERT macros leave the function without a value.
        at(14.1);
        ASSERT_TRUE(tapWidget(clear->getSecondPanel()));
        at(18.2);
        ASSERT_EQ(boxes().size(), 1u);
        h.advance(1.1);
        ASSERT_TRUE(tapWidget(boxes()[0]->yesButton));
        h.advance(1.1);
        ASSERT_TRUE(boxes().empty());
    }

    RecordingScene* play = nullptr;
    ClearScene* clear = nullptr;
    std::vector<RecordingScene*> titles;
    double t0 = 0;
};

TEST_F(ClearSceneTest, TheOrdinaryEndingClearsTheGameAndZoomsBeforeItsSecondPanel) {
    ASSERT_NE(enterEnding(), nullptr);
    EXPECT_FALSE(clear->isAllGulls());
    EXPECT_TRUE(isComplete(ProgressManager::GAME_CLEAR));
    // Reading the file shows that the cleared state was written to disk and not only held in
    // memory. An unreadable file becomes an empty text, in which the search fails.
    EXPECT_NE(engine::readFile(h.dataDir() + "Condition.csv").value_or("").find("2018,1"), std::string::npos);
    EXPECT_EQ(clear->getPanel()->name(), "frame");
    EXPECT_EQ(clear->getSecondPanel()->name(), "sentence");
    EXPECT_EQ(clear->getReviewButton()->parent(), clear->getPanel());
    EXPECT_EQ(clear->getReviewButton()->opacity(), 0);
    // Kept so that the end of the zoom can be compared with it: the picture changes size but must
    // finish where it began.
    const engine::Vec2 start = clear->getBackground()->position();

    // The play music fades out on the outgoing scene; the ending's starts at 2 s, once.
    at(1.0);
    EXPECT_FALSE(engine::Audio::instance().isMusicPlaying());
    at(1.9);
    // The checks at 1.9 s and 2.1 s enclose the start at 2 s. The count of 1 also shows that the
    // track was not started twice.
    EXPECT_EQ(musicStarts(h.audioCalls(), "stageclear.mp3"), 0);
    EXPECT_EQ(clear->getBackground()->scale(), 1.0f);
    at(2.1);
    EXPECT_EQ(musicStarts(h.audioCalls(), "stageclear.mp3"), 1);
    EXPECT_EQ(engine::Audio::instance().currentMusic(), "stageclear.mp3");

    at(6.0);
    // The zoom first goes below full size and only then up to 1.3, so at 6 s the scale lies
    // between 0.5 and 1.
    EXPECT_LT(clear->getBackground()->scale(), 1.0f);
    EXPECT_GT(clear->getBackground()->scale(), 0.5f);
    at(10.25);
    EXPECT_NEAR(clear->getBackground()->scale(), 1.3f, 1e-4);
    EXPECT_EQ(clear->getBackground()->position(), start);

    at(11.9);
    // Three samples pin the fade from 12 s to 13 s: nothing at 11.9, partly shown at 12.5 and full
    // at 13.05.
    EXPECT_EQ(clear->getSecondPanel()->opacity(), 0);
    at(12.5);
    EXPECT_GT(clear->getSecondPanel()->opacity(), 0);
    EXPECT_LT(clear->getSecondPanel()->opacity(), 255);
    at(13.05);
    EXPECT_EQ(clear->getSecondPanel()->opacity(), 255);
    // A tap before 14 s does nothing.
    at(13.85);
    // Full opacity does not mean ready: the panel is opaque from 13 s but takes touches only from
    // 14 s.
    EXPECT_FALSE(clear->getSecondPanel()->isTouchEnabled());
    tapWidget(clear->getSecondPanel());
    EXPECT_EQ(clear->getPanel()->opacity(), 0);
    at(14.1);
    EXPECT_TRUE(clear->getSecondPanel()->isTouchEnabled());
    EXPECT_TRUE(effectVolumes(h.audioCalls(), "cat7.mp3").empty());
    EXPECT_TRUE(titles.empty());
}

TEST_F(ClearSceneTest, TheGullEndingResetsTheHuntAndItsPanelLeadsStraightToTheTitle) {
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
    findGulls(8);
    ASSERT_NE(enterEnding(), nullptr);
    EXPECT_TRUE(clear->isAllGulls());
    // The count is already back to 0 while isAllGulls still answers true, so the scene must
    // remember its form and not work it out again from the count.
    EXPECT_EQ(GullListLayer::getGingerCount(), 0);
    EXPECT_TRUE(isComplete(ProgressManager::GAME_CLEAR));
    EXPECT_EQ(clear->getPanel()->name(), "review");
    EXPECT_FALSE(clear->getPanel()->isVisible());
    EXPECT_EQ(clear->getSecondPanel()->name(), "ginger");
    EXPECT_EQ(clear->getReviewButton()->opacity(), 255);

    at(10.25);
    EXPECT_NEAR(clear->getBackground()->scale(), 1.3f, 1e-4);
    EXPECT_EQ(clear->getBackground()->position(), engine::Vec2(-523, 1600));
    at(12.9);
    EXPECT_TRUE(effectVolumes(h.audioCalls(), "cat7.mp3").empty());
    at(13.1);
    // Comparing the whole list checks two things, that the cat is heard exactly once by now and
    // that it plays at full volume.
    EXPECT_EQ(effectVolumes(h.audioCalls(), "cat7.mp3"), std::vector<float>{1.0f});
    EXPECT_EQ(clear->getSecondPanel()->opacity(), 255);
    at(14.1);
    ASSERT_TRUE(clear->getSecondPanel()->isTouchEnabled());

    ASSERT_TRUE(tapWidget(clear->getSecondPanel()));
    EXPECT_FALSE(clear->getSecondPanel()->isTouchEnabled());
    // No frame has passed since the tap, so the title is requested within the tap itself and not
    // by a delayed step.
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    // The panel's tap is silent; no gull-hunt message in this form.
    EXPECT_EQ(effectVolumes(h.audioCalls(), "yes.mp3"), std::vector<float>{0.0f});
    EXPECT_TRUE(boxes().empty());
    h.advance(2.1);
    EXPECT_EQ(musicStarts(h.audioCalls(), "gull.mp3"), 0);
    // The title is a layer inside the scene that the director runs, so its parent is compared.
    EXPECT_EQ(h.runningScene(), titles[0]->parent());
}

TEST_F(ClearSceneTest, TheSentenceBringsTheGullHuntMessageAndThenTheTitleButtonLeaves) {
    ASSERT_NE(enterEnding(), nullptr);
    at(14.1);
    ASSERT_TRUE(tapWidget(clear->getSecondPanel()));
    EXPECT_FALSE(clear->getSecondPanel()->isTouchEnabled());
    EXPECT_EQ(effectVolumes(h.audioCalls(), "yes.mp3"), std::vector<float>{0.0f});

    h.advance(0.5);
    EXPECT_GT(clear->getPanel()->opacity(), 0);
    EXPECT_LT(clear->getPanel()->opacity(), 255);
    at(16.2);
    EXPECT_EQ(clear->getPanel()->opacity(), 255);
    // The panel is fully shown by now, but its buttons stay off and a block layer covers the
    // ending until the message appears at about 18 s. The message's arrival removes the block and
    // turns the buttons on.
    EXPECT_FALSE(clear->getReviewButton()->isTouchEnabled());
    EXPECT_FALSE(clear->getTitleButton()->isTouchEnabled());
    EXPECT_FALSE(clear->getPanel()->isTouchEnabled());
    ASSERT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->blockLayer()->parent(), clear);
    at(18.0);
    EXPECT_TRUE(boxes().empty());
    at(18.2);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getText()->string(), MessageConstants::FrameLayer::GINGER);
    EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_TRUE(clear->getTitleButton()->isTouchEnabled());
    EXPECT_TRUE(clear->getReviewButton()->isTouchEnabled());

    h.advance(1.1);
    ASSERT_TRUE(tapWidget(boxes()[0]->yesButton));
    h.advance(1.1);
    // Closing the message does not leave the ending; only the title button does here.
    ASSERT_TRUE(titles.empty());
    ASSERT_TRUE(tapWidget(clear->getTitleButton()));
    ASSERT_EQ(titles.size(), 1u);
    // The list already holds the silent tap on the sentence at volume 0, so the last entry is the
    // one made by the button.
    EXPECT_EQ(effectVolumes(h.audioCalls(), "yes.mp3").back(), 0.7f);
    // The title fade takes the music out with it.
    h.advance(1.0);
    EXPECT_FALSE(engine::Audio::instance().isMusicPlaying());
    h.advance(1.1);
    EXPECT_EQ(h.runningScene(), titles[0]->parent());
    EXPECT_EQ(storeLinks(), 0u);
}

// The length is kept as text because it goes into an environment variable and into the test's
// name.
struct MusicCase {
    const char* trackSeconds;
    bool gullStarts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MusicCase. Without it, a failure would show the raw bytes of the struct.
void PrintTo(const MusicCase& c, std::ostream* out) { *out << c.trackSeconds << " s track"; }

class ClearSceneMusicTest : public ClearSceneTest, public ::testing::WithParamInterface<MusicCase> {};

// The stage-clear music starts at 2 s; the sentence is tapped at 14.1 s.
TEST_P(ClearSceneMusicTest, TheGullMusicStartsOnlyOnceTheStageClearMusicHasEnded) {
    // Set before the ending starts its track and kept until the test ends. A track of 3 s ends at
    // 5 s, before the tap at 14.1 s, so the gull music starts. A track of 20 s would end at 22 s,
    // so the stage-clear music stays.
    ScopedEnv seconds("BRIMVALE_HEADLESS_MUSIC_SECONDS", GetParam().trackSeconds);
    // A track that cannot be decoded lasts as long as the setting says; the
    // packaged one is a few seconds long.
    writeOverride(SoundManager::fileName::BGM_STAGE_CLEAR, "not a track");
    ASSERT_NE(enterEnding(), nullptr);
    at(14.1);
    ASSERT_TRUE(tapWidget(clear->getSecondPanel()));
    EXPECT_EQ(musicStarts(h.audioCalls(), "gull.mp3"), GetParam().gullStarts ? 1 : 0);
    EXPECT_EQ(engine::Audio::instance().currentMusic(), GetParam().gullStarts ? "gull.mp3" : "stageclear.mp3");
    for (const engine::AudioCall& call : h.audioCalls())
        if (call.op == "playMusic" && call.file == "gull.mp3") {
            // Reached only when the gull music was started; with the long track the loop finds no
            // such call.
            EXPECT_TRUE(call.loop);
        }
}

INSTANTIATE_TEST_SUITE_P(TrackLengths, ClearSceneMusicTest,
                         ::testing::Values(MusicCase{"3", true}, MusicCase{"20", false}),
                         [](const ::testing::TestParamInfo<MusicCase>& info) {
                             // Gives Track3s and Track20s. GoogleTest allows only letters, digits
                             // and underscores here, and the names must be unique.
                             return std::string("Track") + info.param.trackSeconds + "s";
                         });

TEST_F(ClearSceneTest, TheHiddenReviewButtonOpensTheStorePageAndLeavesASecondLater) {
    ASSERT_NE(enterEnding(), nullptr);
    throughTheMessage();
    // The button is invisible only through its opacity, so it can still be tapped.
    ASSERT_EQ(clear->getReviewButton()->opacity(), 0);
    ASSERT_TRUE(tapWidget(clear->getReviewButton()));
    ASSERT_EQ(storeLinks(), 1u);
    EXPECT_EQ(scenetest::hostCallsNamed(h.hostCalls(), "jumpUrl")[0], "jumpUrl(" + NativeLauncher::Url::APP_2 + ")");
    // The samples at 0.9 s and 1.1 s enclose the delay of one second between the store page and
    // the title.
    h.advance(0.9);
    EXPECT_TRUE(titles.empty());
    h.advance(0.2);
    EXPECT_EQ(titles.size(), 1u);
    h.advance(2.1);
    EXPECT_EQ(h.runningScene(), titles[0]->parent());
}

TEST_F(ClearSceneTest, TwoTapsOnTheTitleButtonMakeOneTitle) {
    ASSERT_NE(enterEnding(), nullptr);
    throughTheMessage();
    ASSERT_TRUE(tapWidget(clear->getTitleButton()));
    // The fade has started: touches are off until it ends.
    tapWidget(clear->getTitleButton());
    // Long enough for the fade to end, so a second title requested by the other tap would have
    // shown up.
    h.advance(2.5);
    EXPECT_EQ(titles.size(), 1u);
    EXPECT_EQ(h.runningScene(), titles[0]->parent());
}

// The review button's delayed step runs on the ending, which keeps running
// while the fade to the title plays. Touches are off during the fade, but that
// step is no touch: when the title button (or a second review tap) comes
// within its second, the step asks for the title a second time.
TEST_F(ClearSceneTest, AReviewTapFollowedByTheTitleButtonFadesToASecondTitle) {
    ASSERT_NE(enterEnding(), nullptr);
    throughTheMessage();
    ASSERT_TRUE(tapWidget(clear->getReviewButton()));
    // Counted from the review tap, the title button follows at 0.3 s and the delayed step at 1.0
    // s, while the first fade is still running.
    h.advance(0.3);
    ASSERT_TRUE(tapWidget(clear->getTitleButton()));
    ASSERT_EQ(titles.size(), 1u);
    ASSERT_TRUE(engine::Director::instance().isInTransition());

    // One second after the review tap, in the middle of the first fade.
    h.advance(0.7);
    EXPECT_EQ(titles.size(), 2u);
    // currentLayer already points to the newest title, although not even the first one is on stage
    // yet.
    EXPECT_EQ(SceneManager::getInstance()->currentLayer, titles.back());

    // The first title comes on stage, and is then faded out for the second.
    h.advance(1.5);
    // The first fade began at 0.3 s and takes about two seconds, so at 2.5 s it is over and the
    // second is under way. The next 2.1 s let that one finish too.
    EXPECT_EQ(h.runningScene(), titles[0]->parent());
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    h.advance(2.1);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(h.runningScene(), titles[1]->parent());
    EXPECT_EQ(storeLinks(), 1u);
}

TEST_F(ClearSceneTest, TwoReviewTapsWithinASecondOpenTheStoreTwiceAndMakeTwoTitles) {
    ASSERT_NE(enterEnding(), nullptr);
    throughTheMessage();
    ASSERT_TRUE(tapWidget(clear->getReviewButton()));
    h.advance(0.3);
    // No fade has started yet, so touches still come through.
    ASSERT_TRUE(tapWidget(clear->getReviewButton()));
    EXPECT_EQ(storeLinks(), 2u);
    // The taps at 0 s and 0.3 s each start their own delay. At 1.0 s only the first has run out,
    // and by 1.35 s the second has as well.
    h.advance(0.7);
    EXPECT_EQ(titles.size(), 1u);
    h.advance(0.35);
    EXPECT_EQ(titles.size(), 2u);
    // Leaves room for two fades of about two seconds, one after the other.
    h.advance(4.5);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(h.runningScene(), titles[1]->parent());
}

}  // namespace
