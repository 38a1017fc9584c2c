#pragma once
// The audio engine the game talks to: one music track at a time and fire-and-
// forget effects, over the backend's device. Files are resolved through the
// search paths; a missing file is one log line. The music-volume getter
// returns the last value set (clamped to 0..1). Every call is recorded for tests.
#include <string>
#include <vector>

namespace engine {

class AudioDevice;

struct AudioCall {
    std::string op;    // "preloadMusic", "playMusic", "stopMusic", "pauseMusic", "resumeMusic",
                       // "setMusicVolume", "setEffectsVolume", "playEffect"
    std::string file;  // the name as given
    bool loop = false;
    float value = 0;   // the volume as applied (clamped to 0..1), or the effect's gain
};

class Audio {
public:
    static Audio& instance();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    // No-op when nothing is paused.
    void resumeMusic();
    // Asks the device: true from play until stop or the end of a non-looping
    // track (a paused track still counts); false without a device.
    bool isMusicPlaying();
    // The file of the last playMusic ("" after stop).
    const std::string& currentMusic() const { return currentMusic_; }

    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Forgets the state and the calls (tests); an installed device stays, with its music stopped.
    void reset();
    // The backend's device (the director installs it); null: calls are only recorded.
    void setDevice(AudioDevice* device) { device_ = device; }
    AudioDevice* device() const { return device_; }
    // Moves the device's playback time on (the frame loop calls it every frame).
    void advance(float dt);

private:
    Audio() = default;
    // The resolved path, or (logged once per call) the name as given when no folder holds it.
    std::string resolve(const std::string& file) const;
    AudioDevice* device_ = nullptr;
    std::string currentMusic_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::vector<AudioCall> calls_;
};

}  // namespace engine
