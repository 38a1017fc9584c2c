#include "Layers/IndicatorLayer.h"

#include "Manager/GameManager.h"
#include "engine/scene/Create.h"

namespace {
constexpr float kFade = 0.5f;
constexpr std::uint8_t kDim = 204;
constexpr float kParticleScale = 0.5f;
// A timer that was meant to give up on the wait; it changes nothing.
constexpr float kIdleTimer = 30.0f;
}  // namespace

IndicatorLayer* IndicatorLayer::create() { return engine::initAndAutorelease(new IndicatorLayer()); }

bool IndicatorLayer::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;
    // The dim itself lets touches through; the shared blocker stops them.
    setSwallowTouches(false);

    // Without its definition the indicator still dims and blocks (the
    // particle system has logged which file failed).
    if (engine::ParticleSystem* particle = engine::ParticleSystem::create(PARTICLE)) {
        particle->resetSystem();
        particle->setAutoRemoveOnFinish(true);
        const engine::Size window = engine::Director::instance().windowSize();
        particle->setPosition(window.width / 2, window.height / 2);
        particle->setScale(kParticleScale);
        particle->setVisible(false);
        addChild(particle, PARTICLE_Z);
        particle_ = particle;
    }
    return true;
}

void IndicatorLayer::startAnimation() {
    if (engine::ParticleSystem* particle = particle_.get()) particle->setVisible(true);
    runAction(engine::FadeTo::create(kFade, kDim));
    running_ = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    runAction(engine::Sequence::create({engine::Delay::create(kIdleTimer), engine::Call::create([] {})}));
}

void IndicatorLayer::stopAnimation() {
    if (engine::ParticleSystem* particle = particle_.get()) particle->setVisible(false);
    stopAllActions();
    runAction(engine::FadeOut::create(kFade));
    running_ = false;
    GameManager::getInstance()->endIgnoringInteractionEvents();
}
