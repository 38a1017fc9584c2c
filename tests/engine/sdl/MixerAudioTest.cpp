// Sound through SDL2_mixer, and the silent timing that keeps the game's music
// logic the same when a track cannot be heard or there is no sound device.
#include "engine/backends/sdl/MixerAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backends/headless/HeadlessServices.h"
#include "engine/testing/Harness.h"
#include "SdlTestSupport.h"

namespace {

// Plays a track that does not loop and reports, after each step of
// virtual time, whether the device still calls it playing.
std::vector<bool> playingAfter(engine::AudioDevice& device, const std::string& path, const std::vector<float>& steps) {
    device.playMusic(path, false);
    std::vector<bool> out;
    for (float dt : steps) {
        device.advance(dt);
        out.push_back(device.isMusicPlaying());
    }
    return out;
}

class Mixer : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

TEST_F(Mixer, WithoutASoundDeviceTheHeadlessTimingGoesOn) {
    engine::sdl::MixerAudio audio("no-such-driver");
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_TRUE(h.logged("no sound device"));

    // A file found nowhere lasts the headless default; the ending is the same
    // as on the headless device, frame for frame.
    const std::string missing = h.tempDir() + "gone.mp3";
    const std::vector<float> steps{1.0f, 1.9f, 0.2f, 5.0f};
    engine::headless::SilentAudio headless;
    const std::vector<bool> expected = playingAfter(headless, missing, steps);
    EXPECT_EQ(expected, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(playingAfter(audio, missing, steps), expected);

    audio.playMusic(missing, true);
    audio.advance(30.0f);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_GT(audio.playEffect(missing, false, 1.0f, 0.0f, 1.0f), 0);
}

TEST_F(Mixer, AFileTheMixerCannotDecodeIsOneLogLineAndKeepsTheTiming) {
    engine::sdl::MixerAudio audio("dummy");
    ASSERT_TRUE(audio.hasDevice()) << SDL_GetError();
    const std::string broken = h.tempDir() + "broken.mp3";
    std::ofstream(broken) << "not a sound at all";

    audio.playMusic(broken, false);
    EXPECT_TRUE(h.logged("cannot decode the music file"));
    EXPECT_FALSE(audio.mixerPlaysMusic());
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.advance(3.1f);  // the headless length of a file without one
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.playEffect(broken, false, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(h.logged("cannot decode the sound file"));
    h.clearLog();
    audio.playMusic(broken, false);
    audio.playEffect(broken, false, 1.0f, 0.0f, 1.0f);
    EXPECT_FALSE(h.logged("cannot decode")) << "logged again";
}

TEST_F(Mixer, ADecodableTrackPlaysThroughTheMixerAtTheGamesVolume) {
    engine::sdl::MixerAudio audio("dummy");
    ASSERT_TRUE(audio.hasDevice()) << SDL_GetError();
    const std::string track = h.tempDir() + "quiet.wav";
    sdltest::writeSilentWav(track, 30);

    audio.setMusicVolume(0.5f);
    audio.playMusic(track, false);
    EXPECT_TRUE(audio.mixerPlaysMusic());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPlaying()) << "a paused track still counts as playing";
    audio.resumeMusic();
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.setEffectsVolume(0.25f);
    audio.playEffect(track, false, 1.0f, 0.0f, 1.0f);
    EXPECT_GE(Mix_Playing(-1), 1);
    EXPECT_FALSE(h.logged("cannot decode"));
}

}  // namespace
