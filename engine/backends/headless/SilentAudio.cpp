#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/backends/headless/HeadlessServices.h"

namespace engine::headless {
namespace {

constexpr double kDefaultSeconds = 3.0;

double configuredSeconds() {
    if (const char* text = std::getenv("BRIMVALE_HEADLESS_MUSIC_SECONDS")) {
        char* end = nullptr;
        const double seconds = std::strtod(text, &end);
        if (end != text && seconds > 0) return seconds;
    }
    return kDefaultSeconds;
}

}  // namespace

double decodeMusicSeconds(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return -1;

    // The mixer needs an open audio device to load music. Open one on the
    // silent "dummy" driver just for this, unless the mixer is already open;
    // leave SDL's audio alone when someone else has started it without the mixer.
    bool startedAudio = false;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0) return -1;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (started != 0) return -1;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return -1;
        }
        startedAudio = true;
    }
    double seconds = -1;
    if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
        seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
    }
    if (startedAudio) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return seconds;
}

double SilentAudio::durationOf(const std::string& path) {
    // Decoding opens an audio device, so lengths are remembered for the whole
    // process (by path, modification time and size), across backends.
    struct Known {
        long long stamp;
        double seconds;
    };
    static std::map<std::string, Known> known;
    const long long stamp = fileStamp(path);
    if (stamp < 0) return configuredSeconds();  // no file: nothing to decode
    auto it = known.find(path);
    if (it == known.end() || it->second.stamp != stamp) {
        it = known.insert_or_assign(path, Known{stamp, decodeMusicSeconds(path)}).first;
    }
    return it->second.seconds > 0 ? it->second.seconds : configuredSeconds();
}

void SilentAudio::preloadMusic(const std::string& path) { durationOf(path); }

void SilentAudio::playMusic(const std::string& path, bool loop) {
    duration_ = durationOf(path);
    loop_ = loop;
    elapsed_ = 0;
    paused_ = false;
    playing_ = true;
}

void SilentAudio::stopMusic() {
    playing_ = false;
    paused_ = false;
    elapsed_ = 0;
}

void SilentAudio::pauseMusic() {
    if (playing_) paused_ = true;
}

void SilentAudio::resumeMusic() { paused_ = false; }

int SilentAudio::playEffect(const std::string&, bool, float, float, float) { return ++nextEffect_; }

void SilentAudio::advance(float dt) {
    if (!playing_ || paused_ || loop_ || dt <= 0) return;
    elapsed_ += dt;
    // A hair of tolerance: sixty frames of 1/60 s add up to a little under one second.
    if (elapsed_ >= duration_ - 1e-6) {
        playing_ = false;
        elapsed_ = 0;
    }
}

}  // namespace engine::headless
