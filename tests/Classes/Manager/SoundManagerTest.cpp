/*
 * Plays music and effects through the sound manager and reads the outcome from the audio engine's
 * log of calls. Volumes passed in are multiplied by percentages stored in the data manager, so
 * most tests set those first, then act, then compare the engine's volume with the product. Fades
 * and delays run on the current scene's root layer, which is why the fixture starts a scene before
 * it fetches the manager. Timed tests advance the harness clock and check both sides of the
 * expected moment.
 */
#include "Manager/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerTestSupport.h"
#include "Manager/DataManager.h"

namespace {

engine::Audio& audio() { return engine::Audio::instance(); }

// A running scene whose root is the current layer (the fades and delays run
// on it), with the stored percentages given.
class Sound : public coretest::CoreFixture {
protected:
    void useVolumes(int se, int bgm) {
        DataManager::getInstance()->saveSeVolume(se);
        DataManager::getInstance()->saveBgmVolume(bgm);
    }
    void SetUp() override {
        // At 100 percent the volumes reach the engine unchanged. The log is cleared last, so the
        // preloads made by the manager's creation do not count in a test.
        useVolumes(100, 100);
        startScene();
        sound = SoundManager::getInstance();
        audio().clearCalls();
    }
    // The calls of one kind since the last clear.
    std::vector<engine::AudioCall> calls(const std::string& op) const {
        std::vector<engine::AudioCall> out;
        for (const engine::AudioCall& c : audio().calls())
            if (c.op == op) out.push_back(c);
        return out;
    }

    SoundManager* sound = nullptr;
};

// A plain harness is used because the fixture would create the manager and clear its preload calls
// before the body could see them.
TEST(SoundManagerStart, PreloadsTheThreeTracks) {
    engine::testing::Harness h;
    audio().clearCalls();
    SoundManager::getInstance();
    std::vector<std::string> preloaded;
    for (const engine::AudioCall& c : audio().calls())
        if (c.op == "preloadMusic") preloaded.push_back(c.file);
    EXPECT_EQ(preloaded, (std::vector<std::string>{"stageclear.mp3", "bgm_game.m4a", "bgm_title.mp3"}));
    EXPECT_EQ(SoundManager::getInstance(), SoundManager::obj);
}

TEST_F(Sound, MusicIsScaledByTheStoredPercent) {
    useVolumes(100, 60);
    sound->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    // 0.5 x 60 / 100 = 0.3 is what the engine gets, while the manager's default volume stays the
    // unscaled 0.5.
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.3f);
    EXPECT_EQ(audio().currentMusic(), "bgm_game.m4a");
    EXPECT_TRUE(audio().isMusicPlaying());
    ASSERT_EQ(calls("playMusic").size(), 1u);
    EXPECT_TRUE(calls("playMusic")[0].loop);
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), 0.5f);
}

TEST_F(Sound, ZeroPercentMeansSilence) {
    useVolumes(0, 0);
    sound->play(SoundManager::fileName::BGM_TITLE, 0.7f);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.0f);
    sound->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.0f);
}

TEST_F(Sound, PlayNeverReplacesARunningTrackButKeepsTheVolume) {
    sound->play(SoundManager::fileName::BGM_TITLE, 0.7f);
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    EXPECT_EQ(audio().currentMusic(), "bgm_title.mp3");
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.7f);
    EXPECT_EQ(calls("playMusic").size(), 1u);
    // The refused second call still overwrites the remembered default, so it now differs from the
    // 0.7 being heard.
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), 0.5f);
}

TEST_F(Sound, OnlyTheStageClearConstantPlaysOnce) {
    sound->play(SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    ASSERT_EQ(calls("playMusic").size(), 1u);
    EXPECT_FALSE(calls("playMusic")[0].loop);
    // play() ignores a request while a track is running, so the first one has to stop before the
    // second constant can be tried.
    audio().stopMusic();
    audio().clearCalls();
    // The same file through another constant loops: the constant is what counts.
    sound->play(SoundManager::fileName::STAGE_CLEAR, 1.0f);
    ASSERT_EQ(calls("playMusic").size(), 1u);
    EXPECT_TRUE(calls("playMusic")[0].loop);
}

TEST_F(Sound, StopMusicFadesInTenEqualStepsAndStopsAtTheTenth) {
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    audio().clearCalls();
    h.clearLog();
    sound->stopMusic(1.0f);

    std::vector<float> volumes;
    std::vector<int> framesAtStep;
    int frame = 0;
    // One frame at a time, so each volume change is tied to its frame. The limit of 70 frames,
    // about 1.17 s, ends the loop if the stop never comes.
    while (frame < 70 && calls("stopMusic").empty()) {
        h.frames(1);
        ++frame;
        const auto set = calls("setMusicVolume");
        // The log keeps growing, so a larger count than the volumes noted so far means a new step
        // in this frame.
        if (set.size() > volumes.size()) {
            volumes.push_back(set.back().value);
            framesAtStep.push_back(frame);
        }
    }
    ASSERT_EQ(volumes.size(), 10u);
    // The step is 0.5 / 10 = 0.05: the first volume is 0.45 and the tenth is 0.
    for (std::size_t i = 0; i < volumes.size(); ++i)
        EXPECT_NEAR(volumes[i], 0.5f - 0.05f * static_cast<float>(i + 1), 1e-5) << i;
    // A step every 0.1 s; the track stops with the tenth, 0.9 s after the first.
    EXPECT_NEAR((framesAtStep.back() - framesAtStep.front()) / 60.0, 0.9, 1.5 / 60.0);
    // Steps can only fall on frame boundaries, hence the tolerance of one and a half frames.
    EXPECT_NEAR((framesAtStep[1] - framesAtStep[0]) / 60.0, 0.1, 1.5 / 60.0);
    EXPECT_EQ(frame, framesAtStep.back());
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(h.logged("0.450000"));
}

TEST_F(Sound, TheFadeStepIsFixedWhenItStarts) {
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    sound->stopMusic(1.0f);
    h.frames(1);  // first step: 0.45
    // An outside change tells the two possible rules apart: a fixed step gives 0.3 - 0.05 = 0.25,
    // while a tenth of the present volume would give 0.27.
    audio().setMusicVolume(0.3f);
    h.advance(0.1);  // second step takes 0.05 off what is there now
    EXPECT_NEAR(audio().musicVolume(), 0.25f, 1e-5);
}

TEST_F(Sound, ALongerFadeStepsEveryTenthOfIt) {
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    sound->stopMusic(2.0f);
    // Steps are 0.2 s apart and the first comes almost at once, so the tenth falls near 1.8 s,
    // between the two checks.
    h.advance(1.75);
    EXPECT_TRUE(audio().isMusicPlaying());
    h.advance(0.1);
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Sound, ChangingTheTrackStartsTheNewOneASecondLater) {
    useVolumes(100, 50);
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    sound->changeBackGroundMusic(SoundManager::fileName::BGM_MAGURO, 0.3f);
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), 0.3f);
    h.advance(0.95);
    EXPECT_EQ(audio().currentMusic(), "");  // the old one stopped at 0.9 s
    h.advance(0.1);
    EXPECT_EQ(audio().currentMusic(), "bgm_maguro.mp3");
    // 0.3 at 50 percent gives 0.15; the new track does not inherit the faded-out volume.
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.15f);
    EXPECT_TRUE(calls("playMusic").back().loop);
}

TEST_F(Sound, EffectsAreScaledAndPlayedOnce) {
    useVolumes(80, 100);
    sound->soundEffect(SoundManager::fileName::NO_BTN, 0.8f);
    ASSERT_EQ(calls("playEffect").size(), 1u);
    EXPECT_EQ(calls("playEffect")[0].file, "no.mp3");
    EXPECT_FALSE(calls("playEffect")[0].loop);
    EXPECT_FLOAT_EQ(calls("playEffect")[0].value, 1.0f);  // gain
    // The scaling, 0.8 x 80 / 100 = 0.64, goes into the shared effects volume and leaves the gain
    // of the single effect at 1.
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.64f);
}

TEST_F(Sound, ADelayedEffectReadsThePercentWhenItPlays) {
    useVolumes(100, 100);
    sound->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f, 0.5f);
    h.advance(0.45);
    EXPECT_TRUE(calls("playEffect").empty());
    // Changed while the effect is still waiting. A percentage read at the request would give 1.0
    // instead of 0.4.
    useVolumes(40, 100);
    h.advance(0.1);
    ASSERT_EQ(calls("playEffect").size(), 1u);
    EXPECT_EQ(calls("playEffect")[0].file, "itemGet.mp3");
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.4f);
}

}  // namespace
