#pragma once
// Sound through SDL2_mixer: one music track at a time and fire-and-forget
// effects, at the volumes the game sets.
//
// The game's logic reads the music state ("is playing", the end of a track
// that does not loop), so it must never depend on whether a sound can be
// heard: a track the mixer cannot play (a missing file, one it cannot decode)
// keeps the headless device's timing instead, and when no sound device can be
// opened at all (no sound card, CI) every track does. Each file that cannot be
// decoded is one log line, the missing device one line at start.
#include <map>
#include <string>

#include "engine/backends/headless/HeadlessServices.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine::sdl {

class MixerAudio final : public AudioDevice {
public:
    // `driver`: an SDL audio driver to use ("dummy" in tests), or null for the
    // system's choice.
    explicit MixerAudio(const char* driver = nullptr);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void advance(float dt) override;

    // True when a sound device is open (else everything keeps silent timing).
    bool hasDevice() const { return open_; }
    // True while the current track is played by the mixer (not by silent timing).
    bool mixerPlaysMusic() const { return mixerTrack_; }

private:
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    bool open_ = false;
    bool mixerTrack_ = false;  // the current track plays through the mixer
    bool playing_ = false;     // between play and stop, for the mixer's track
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    int nextEffect_ = 0;
    headless::SilentAudio silent_;
    std::map<std::string, _Mix_Music*> music_;  // null: cannot be played
    std::map<std::string, Mix_Chunk*> chunks_;  // null: cannot be played
};

}  // namespace engine::sdl
