/*
 * Turns each sound request into engine audio calls, with every delay run as a timed action on the
 * scene manager's current layer. Both play and changeBackGroundMusic end in startMusic, which
 * starts nothing while music is playing, so a change of track has to fade out and stop the old one
 * first. The stored percentages are read when a sound starts, so nothing here applies a later
 * change to music already running.
 */
#include "Manager/SoundManager.h"

#include "Base/OrvekScene.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"

const float SoundManager::BGM_TITLE_VOLUME = 0.5f;
const float SoundManager::BGM_GAME_VOLUME = 0.5f;
const float SoundManager::BGM_MINI_GAME_VOLUME = 0.3f;
const float SoundManager::BGM_CLEAR_VOLUME = 1.0f;
const float SoundManager::BGM_MINI_GAME_1_VOLUME = 0.3f;
const float SoundManager::BGM_MINI_GAME_2_VOLUME = 0.3f;
const float SoundManager::ROULETTE = 0.1f;

SoundManager* SoundManager::obj = nullptr;

namespace {
// The two factors of 0.1 in stopMusic assume this ten; change them together, or the fade no longer
// ends at silence.
constexpr int kFadeSteps = 10;
// Must stay longer than the default fade, whose last step stops the old track after 0.9 s;
// startMusic would otherwise find music still playing and give up.
constexpr float kChangeDelay = 1.0f;
engine::Audio& audio() { return engine::Audio::instance(); }
}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!obj) {
        auto* manager = new SoundManager();
        if (manager->init()) {
            obj = manager;
        } else {
            delete manager;
        }
    }
    return obj;
}

bool SoundManager::init() {
    if (!engine::Node::init()) return false;
    audio().preloadMusic(fileName::BGM_STAGE_CLEAR);
    audio().preloadMusic(fileName::BGM_GAME);
    audio().preloadMusic(fileName::BGM_TITLE);
    return true;
}

void SoundManager::later(float delay, std::function<void()> fn) {
    Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
    if (!layer) {
        fn();
        return;
    }
    layer->runAction(engine::Sequence::create({engine::Delay::create(delay), engine::Call::create(std::move(fn))}));
}

void SoundManager::play(const char* file, float volume) {
    defaultBgmVolume_ = volume;
    if (!file) return;
    startMusic(file, volume, file != fileName::BGM_STAGE_CLEAR);
}

void SoundManager::startMusic(const std::string& file, float volume, bool loop) {
    if (audio().isMusicPlaying()) return;
    const float bgm = static_cast<float>(DataManager::getInstance()->getBgmVolume());
    // A volume of 0.5 with a stored 80 percent gives 0.4.
    audio().setMusicVolume(volume * (bgm / 100.0f));
    audio().preloadMusic(file);
    audio().playMusic(file, loop);
}

void SoundManager::stopMusic() { stopMusic(1.0f); }

void SoundManager::stopMusic(float seconds) {
    // The step is fixed now: each takes the same amount off, whatever happens
    // to the volume in between.
    const float step = audio().musicVolume() * 0.1f;
    for (int i = 0; i < kFadeSteps; ++i) {
        const bool last = i == kFadeSteps - 1;
        later(static_cast<float>(i) * seconds * 0.1f, [step, last] {
            const float volume = audio().musicVolume() - step;
            audio().setMusicVolume(volume);
            engine::log("%f", static_cast<double>(volume));
            if (last) audio().stopMusic();
        });
    }
}

void SoundManager::changeBackGroundMusic(const char* file, float volume) {
    stopMusic();
    defaultBgmVolume_ = volume;
    if (!file) return;
    // The caller's pointer may be gone when the delay ends, so the text is copied. The copy has
    // another address, so the loop choice is made now, from the original pointer.
    const std::string name(file);
    const bool loop = file != fileName::BGM_STAGE_CLEAR;
    later(kChangeDelay, [this, name, volume, loop] {
        // Set again because another call may have changed it during the wait.
        defaultBgmVolume_ = volume;
        startMusic(name, volume, loop);
    });
}

void SoundManager::soundEffect(const char* file, float volume) {
    if (!file) return;
    const float se = static_cast<float>(DataManager::getInstance()->getSeVolume());
    audio().setEffectsVolume(se * volume / 100.0f);
    audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::soundEffect(const char* file, float volume, float delay) {
    if (!file) return;
    const std::string name(file);
    later(delay, [this, name, volume] { soundEffect(name.c_str(), volume); });
}

void SoundManager::resumptionMusci() { audio().resumeMusic(); }

void SoundManager::pauseMusic() { audio().pauseMusic(); }
