/*
 * Keeps the music name, both volumes and a list of requests in one shared object, and forwards the
 * requests to an audio device when one is installed. A request is recorded before its file is
 * looked up, so the list holds the name as given while the device gets the resolved path. State
 * changes happen with or without a device.
 */
#include "engine/platform/Audio.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// 0..1; anything below 0 (and NaN) is silence.
float clampVolume(float volume) {
    // NaN compares false with everything, so the negated test catches it; volume <= 0.0f would let
    // it through, and std::min would return NaN.
    if (!(volume > 0.0f)) return 0.0f;
    return std::min(volume, 1.0f);
}

}  // namespace

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

std::string Audio::resolve(const std::string& file) const {
    const std::string path = Files::instance().fullPath(file);
    if (!path.empty()) return path;
    log("Audio: sound file not found: \"%s\"", file.c_str());
    // The device still gets the name, so the music state goes on as if it played.
    return file;
}

void Audio::preloadMusic(const std::string& file) {
    calls_.push_back({"preloadMusic", file, false, 0.0f});
    const std::string path = resolve(file);
    if (device_) device_->preloadMusic(path);
}

void Audio::playMusic(const std::string& file, bool loop) {
    calls_.push_back({"playMusic", file, loop, 0.0f});
    // Set even when the file is missing or there is no device, and not cleared when a track ends
    // by itself.
    currentMusic_ = file;
    const std::string path = resolve(file);
    if (device_) device_->playMusic(path, loop);
}

void Audio::stopMusic() {
    calls_.push_back({"stopMusic", "", false, 0.0f});
    currentMusic_.clear();
    if (device_) device_->stopMusic();
}

void Audio::pauseMusic() {
    calls_.push_back({"pauseMusic", "", false, 0.0f});
    if (device_) device_->pauseMusic();
}

void Audio::resumeMusic() {
    calls_.push_back({"resumeMusic", "", false, 0.0f});
    if (device_) device_->resumeMusic();
}

bool Audio::isMusicPlaying() { return device_ && device_->isMusicPlaying(); }

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // The clamped value is recorded: a request for 1.5 appears as 1.0.
    calls_.push_back({"setMusicVolume", "", false, musicVolume_});
    if (device_) device_->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    calls_.push_back({"setEffectsVolume", "", false, effectsVolume_});
    if (device_) device_->setEffectsVolume(effectsVolume_);
}

int Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    calls_.push_back({"playEffect", file, loop, gain});
    const std::string path = resolve(file);
    // Returns 0 without a device. Pitch and pan reach the device but are not recorded.
    return device_ ? device_->playEffect(path, loop, pitch, pan, gain) : 0;
}

void Audio::advance(float dt) {
    if (device_) device_->advance(dt);
}

void Audio::reset() {
    currentMusic_.clear();
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    calls_.clear();
    // Calls the device directly, since stopMusic() and the volume setters would add entries to the
    // list just cleared.
    if (device_) {
        device_->stopMusic();
        device_->setMusicVolume(musicVolume_);
        device_->setEffectsVolume(effectsVolume_);
    }
}

}  // namespace engine
