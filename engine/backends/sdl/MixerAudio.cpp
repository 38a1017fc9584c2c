/*
 * Plays music and effects through SDL2_mixer and hands a track to silent_ when the mixer cannot
 * play it. playMusic decides which of the two owns the current track and records it in
 * mixerTrack_; pause, resume and the playing query then go to that owner alone. Decoded files stay
 * in two maps by path until the destructor frees them. Volumes are kept here as well as passed on,
 * because the mixer needs them again when a track or an effect starts.
 */
#include "engine/backends/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The audio facade has already logged a file that is found nowhere.
bool isFile(const std::string& path) {
    // With the error code overload, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

MixerAudio::MixerAudio(const char* driver) {
    // The override priority lets the requested driver win over the environment variable; the hint
    // is reset after the start so that it does not affect later audio initialisation.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {
        open_ = true;
        Mix_AllocateChannels(16);
        Mix_VolumeMusic(mixerVolume(musicVolume_));
        return;
    }
    log("Audio: no sound device (%s); sounds stay silent and music keeps its timing", SDL_GetError());
    // Leave SDL's audio closed, so that reading track lengths can open it quietly.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::~MixerAudio() {
    // Without a device nothing was loaded, since music() and chunk() are reached only when open_
    // is set.
    if (!open_) return;
    // Playback stops before the music and chunks are freed, and they are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, m] : music_)
        if (m) Mix_FreeMusic(m);
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerAudio::music(const std::string& path) {
    if (const auto it = music_.find(path); it != music_.end()) return it->second;
    Mix_Music* m = nullptr;
    if (isFile(path)) {
        m = Mix_LoadMUS(path.c_str());
        if (!m) log("Audio: cannot decode the music file %s: %s", path.c_str(), Mix_GetError());
    }
    // A failure is stored as null too, so the file is neither tried nor logged again.
    music_[path] = m;
    return m;
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    if (const auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (isFile(path)) {
        c = Mix_LoadWAV(path.c_str());
        if (!c) log("Audio: cannot decode the sound file %s: %s", path.c_str(), Mix_GetError());
    }
    chunks_[path] = c;
    return c;
}

void MixerAudio::preloadMusic(const std::string& path) {
    if (open_)
        music(path);
    else
        silent_.preloadMusic(path);
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (open_) {
        // Halted first: starting over a track that is fading out would wait for the fade.
        Mix_HaltMusic();
        if (Mix_Music* m = music(path)) {
            // Stops the silent clock, so that an earlier silent track does not run on beside the
            // mixer's.
            silent_.stopMusic();
            Mix_VolumeMusic(mixerVolume(musicVolume_));
            if (Mix_PlayMusic(m, loop ? -1 : 0) == 0) {
                mixerTrack_ = true;
                playing_ = true;
                return;
            }
            log("Audio: cannot play %s: %s", path.c_str(), Mix_GetError());
        }
    }
    // Heard or not, the track plays for its length.
    mixerTrack_ = false;
    // Reached with no device, no decodable file or a failed start; from here silent_ answers for
    // the track.
    playing_ = false;
    silent_.playMusic(path, loop);
}

void MixerAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
    silent_.stopMusic();
    mixerTrack_ = false;
    playing_ = false;
}

void MixerAudio::pauseMusic() {
    if (mixerTrack_)
        Mix_PauseMusic();
    else
        silent_.pauseMusic();
}

void MixerAudio::resumeMusic() {
    if (mixerTrack_)
        Mix_ResumeMusic();
    else
        silent_.resumeMusic();
}

bool MixerAudio::isMusicPlaying() {
    // The mixer counts a paused track as playing, as the game expects.
    if (mixerTrack_) return playing_ && Mix_PlayingMusic() != 0;
    return silent_.isMusicPlaying();
}

void MixerAudio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    silent_.setMusicVolume(volume);
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

// The new volume is read when an effect starts; channels already sounding are not touched.
void MixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    silent_.setEffectsVolume(volume);
}

int MixerAudio::playEffect(const std::string& path, bool loop, float, float pan, float gain) {
    // The number goes up on every call, so a dropped or silent effect still gets an id of its own.
    ++nextEffect_;
    if (!open_) return nextEffect_;
    Mix_Chunk* c = chunk(path);
    if (!c) return nextEffect_;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return nextEffect_;  // every channel busy: the effect is dropped
    // Set for each effect, because a channel keeps the volume of the one it played before.
    Mix_Volume(channel, mixerVolume(effectsVolume_ * gain));
    // Pan -1 (left) .. 1 (right); centred resets the channel's panning.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan gets quieter: a pan of 0.5 gives left 128 and right 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    return nextEffect_;
}

// Only silent timing needs the game's clock; the mixer's track advances by itself.
void MixerAudio::advance(float dt) { silent_.advance(dt); }

}  // namespace engine::sdl
