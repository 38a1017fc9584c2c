/*
 * Drives the audio facade by simulated time and checks what it reports about music, volumes and
 * recorded calls. AudioFixture installs the headless backend's device in the Audio singleton, and
 * run() feeds it fixed frames, so seconds of playback pass without waiting. The tests write their
 * tracks into a temporary resource tree, or leave them out, then compare the facade's answers with
 * those of the device and the log. Since the singleton outlives a test, the device must be taken
 * out before the backend that owns it is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "TestSupport.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/platform/Backend.h"

using namespace basetest;
using engine::Audio;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A silent 16-bit mono PCM wave file of the given length.
std::string waveFile(double seconds, int rate = 8000) {
    // Rounding gives a whole sample count: 0.5 s at 8000 Hz is 4000 samples, so 8000 data bytes at
    // two bytes each.
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * rate));
    const std::uint32_t dataBytes = samples * 2;
    std::string out;
    const auto u32 = [&out](std::uint32_t v) {
        // Lowest byte first, as RIFF requires, whatever the byte order of the host.
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&out](std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the fmt chunk and
    // 8 for the data chunk header make 36.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, which is the rate times the 2 bytes of a mono 16-bit sample; a decoder may
    // derive the length from it, so it must agree with the rate.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    out.append(dataBytes, '\0');
    return out;
}

// Platform state plus a headless device installed in the audio facade.
struct AudioFixture {
    // Members are initialised before this body runs, so the backend already exists when its device
    // is handed over.
    AudioFixture() { Audio::instance().setDevice(&backend->audio()); }
    // The destructor body runs before the members are destroyed, so the singleton never keeps a
    // pointer to a dead device.
    ~AudioFixture() { Audio::instance().setDevice(nullptr); }
    void run(double seconds) {
        // Rounds to whole frames, so 0.07 s becomes 4 frames; the times in the tests stay more
        // than half a frame away from the limits they probe.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) Audio::instance().advance(kFrame);
    }
    PlatformState state;
    std::unique_ptr<engine::Backend> backend = engine::makeHeadlessBackend();
};

// Each row is probed just before and just after its expected end. With the 3 s default, 2.9 s is
// 174 frames and the further 0.12 s adds 7, giving 181 frames or about 3.017 s.
TEST(AudioState, ATrackEndsByItsDurationUnlessItLoops) {
    struct Case {
        const char* label;
        std::string file;       // under the resource root; "wave" files are written as 0.5 s waves
        std::optional<std::string> envSeconds;
        bool loop;
        double before, after;  // playing at `before` seconds, and (unless looping) not at `after`
    };
    const Case cases[] = {
        {"default length of a file that cannot be decoded", "stageclear.mp3", std::nullopt, false, 2.9, 3.02},
        {"configured length", "stageclear.mp3", "1.5", false, 1.45, 1.52},
        {"bad configured length falls back to 3 s", "stageclear.mp3", "soon", false, 2.9, 3.02},
        {"length decoded from the file beats the setting", "short.wav", "10", false, 0.45, 0.52},
        {"looping track keeps playing", "bgm_game.m4a", "1", true, 100, 0},
        {"looping decoded track keeps playing", "short.wav", std::nullopt, true, 100, 0},
    };
    for (const Case& c : cases) {
        AudioFixture f;
        // Set before playMusic and kept until the end of the row, so the setting holds whenever
        // the device reads it.
        ScopedEnv env("BRIMVALE_HEADLESS_MUSIC_SECONDS", c.envSeconds);
        if (c.file == "short.wav") f.state.root.write("res/Sound/short.wav", waveFile(0.5));
        else f.state.root.write("res/Sound/" + c.file, "not really music");
        engine::Files::instance().addSearchPath("res/Sound");
        Audio& audio = Audio::instance();

        EXPECT_FALSE(audio.isMusicPlaying()) << c.label;
        audio.playMusic(c.file, c.loop);
        EXPECT_TRUE(audio.isMusicPlaying()) << c.label;
        f.run(c.before);
        EXPECT_TRUE(audio.isMusicPlaying()) << c.label;
        if (!c.loop) {
            // Only the difference is run, because the track has already advanced by `before`.
            f.run(c.after - c.before);
            EXPECT_FALSE(audio.isMusicPlaying()) << c.label;
            EXPECT_EQ(audio.currentMusic(), c.file) << c.label;  // the last track asked for
        }
        // Running out leaves the track name in place, while an explicit stop clears it too.
        audio.stopMusic();
        EXPECT_FALSE(audio.isMusicPlaying()) << c.label;
        EXPECT_EQ(audio.currentMusic(), "") << c.label;
    }
}

// Only unpaused time counts towards the 1 s length: 0.5 + 0.4 = 0.9 s is still playing, and 0.15 s
// more gives 1.05 s. The 5 s spent paused would have ended the track long before.
TEST(AudioState, PauseFreezesTheTrackAndResumeGoesOn) {
    AudioFixture f;
    ScopedEnv env("BRIMVALE_HEADLESS_MUSIC_SECONDS", "1");
    Audio& audio = Audio::instance();
    audio.resumeMusic();  // nothing paused: nothing starts
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.playMusic("gull.mp3", false);
    f.run(0.5);
    audio.pauseMusic();
    f.run(5);
    EXPECT_TRUE(audio.isMusicPlaying());  // paused, not ended
    audio.resumeMusic();
    f.run(0.4);
    EXPECT_TRUE(audio.isMusicPlaying());
    f.run(0.15);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();  // an ended track does not come back
    EXPECT_FALSE(audio.isMusicPlaying());
}

// The two runs add up to 1.6 s, past the 1 s length, so the track can still be playing only if the
// second call set its time back to zero.
TEST(AudioState, PlayingAgainRestartsTheTrackTime) {
    AudioFixture f;
    ScopedEnv env("BRIMVALE_HEADLESS_MUSIC_SECONDS", "1");
    Audio& audio = Audio::instance();
    audio.playMusic("stageclear.mp3", false);
    f.run(0.8);
    audio.playMusic("stageclear.mp3", false);
    f.run(0.8);
    EXPECT_TRUE(audio.isMusicPlaying());
}

// NaN needs its own row because comparisons with it are false, so a plain min/max clamp could let
// it through; it has to come out as 0.
TEST(AudioVolume, GetterReturnsTheLastValueSetClampedToZeroOne) {
    struct Case {
        float set, expected;
    };
    const Case cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f}, {-0.05f, 0.0f}, {1.0f, 1.0f},
                          {1.5f, 1.0f}, {0.3f, 0.3f}, {std::nanf(""), 0.0f}};
    AudioFixture f;
    // A cast to a reference throws std::bad_cast if the backend supplies another audio type, so
    // the test cannot go on with a wrong device.
    auto& device = dynamic_cast<engine::headless::SilentAudio&>(f.backend->audio());
    Audio& audio = Audio::instance();
    for (const Case& c : cases) {
        audio.setMusicVolume(c.set);
        EXPECT_EQ(audio.musicVolume(), c.expected) << c.set;
        EXPECT_EQ(device.musicVolume(), c.expected) << c.set;
        audio.setEffectsVolume(c.set);
        EXPECT_EQ(audio.effectsVolume(), c.expected) << c.set;
        EXPECT_EQ(device.effectsVolume(), c.expected) << c.set;
        // The call record holds the clamped value, not the one passed in: setting 1.5 is recorded
        // as 1.
        EXPECT_EQ(audio.calls().back().value, c.expected) << c.set;
    }
}

TEST(AudioVolume, TenEqualStepsDownEndAtSilenceNotBelow) {
    AudioFixture f;
    Audio& audio = Audio::instance();
    audio.setMusicVolume(0.5f);
    // The step is fixed at a tenth of the starting volume, 0.05. Repeated float subtraction need
    // not meet zero exactly, and the clamp turns a slightly negative last result into exactly 0.
    const float step = audio.musicVolume() * 0.1f;
    for (int i = 0; i < 10; ++i) {
        audio.setMusicVolume(audio.musicVolume() - step);
        EXPECT_GE(audio.musicVolume(), 0.0f);
    }
    EXPECT_EQ(audio.musicVolume(), 0.0f);
}

TEST(AudioCalls, EveryCallIsRecordedAndMissingFilesAreLogged) {
    AudioFixture f;
    LogCapture log;
    // Only yes.mp3 exists, so the calls naming the other two files are the ones expected to log.
    f.state.root.write("res/Sound/yes.mp3", "x");
    engine::Files::instance().addSearchPath("res/Sound");
    Audio& audio = Audio::instance();

    audio.preloadMusic("bgm_title.mp3");
    audio.playMusic("bgm_title.mp3", true);
    audio.setEffectsVolume(0.5f);
    const int first = audio.playEffect("yes.mp3");
    // The last argument, 0.8, is what the record keeps as its value; the shorter call above
    // records 1.
    const int second = audio.playEffect("no.mp3", false, 1.0f, 0.0f, 0.8f);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();

    struct Expected {
        const char* op;
        const char* file;
        bool loop;
        float value;
    };
    const Expected expected[] = {
        {"preloadMusic", "bgm_title.mp3", false, 0}, {"playMusic", "bgm_title.mp3", true, 0},
        {"setEffectsVolume", "", false, 0.5f},       {"playEffect", "yes.mp3", false, 1.0f},
        {"playEffect", "no.mp3", false, 0.8f},       {"pauseMusic", "", false, 0},
        {"resumeMusic", "", false, 0},               {"stopMusic", "", false, 0},
    };
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same range.
    ASSERT_EQ(audio.calls().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(audio.calls()[i].op, expected[i].op) << i;
        EXPECT_EQ(audio.calls()[i].file, expected[i].file) << i;
        EXPECT_EQ(audio.calls()[i].loop, expected[i].loop) << i;
        EXPECT_EQ(audio.calls()[i].value, expected[i].value) << i;
    }
    // Effect ids grow with each call, even when the file is missing.
    EXPECT_GT(second, first);
    // One line per call on a missing file, naming it; the found one is silent.
    EXPECT_EQ(log.count({"bgm_title.mp3"}), 2u);
    EXPECT_EQ(log.count({"no.mp3"}), 1u);
    EXPECT_EQ(log.count({"yes.mp3"}), 0u);
    // Two lines for bgm_title.mp3, from preload and play, plus one for no.mp3.
    EXPECT_EQ(log.lines.size(), 3u);
}

// Game code may wait for a track to end, so an absent file is logged but still counts as playing
// under its own name.
TEST(AudioCalls, AMissingTrackStillKeepsTheMusicState) {
    AudioFixture f;
    LogCapture log;
    Audio& audio = Audio::instance();
    audio.playMusic("stageclear.mp3", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "stageclear.mp3");
    EXPECT_TRUE(log.has({"stageclear.mp3"}));
}

// The facade itself keeps the track name, volume and call list, whereas playing is reported only
// with a device present.
TEST(AudioCalls, WithoutADeviceCallsAreOnlyRecorded) {
    PlatformState state;
    Audio& audio = Audio::instance();
    audio.playMusic("bgm_game.m4a", true);
    audio.setMusicVolume(0.25f);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "bgm_game.m4a");
    EXPECT_EQ(audio.musicVolume(), 0.25f);
    EXPECT_EQ(audio.calls().size(), 2u);
    audio.advance(kFrame);  // harmless

    audio.reset();
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_EQ(audio.musicVolume(), 1.0f);
}

// 1.25 s at 8000 Hz is 10000 samples. A result of zero or less means that no length could be read,
// which covers both an undecodable file and an absent one.
TEST(AudioDuration, DecodedFromAWaveFile) {
    PlatformState state;
    const std::string path = state.root.write("tone.wav", waveFile(1.25));
    EXPECT_NEAR(engine::headless::decodeMusicSeconds(path), 1.25, 1e-3);
    EXPECT_LE(engine::headless::decodeMusicSeconds(state.root.write("junk.mp3", "junk")), 0.0);
    EXPECT_LE(engine::headless::decodeMusicSeconds(state.root / "absent.mp3"), 0.0);
}

}  // namespace
