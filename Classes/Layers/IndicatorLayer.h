#pragma once
// A waiting indicator: a particle spinner over a dim that blocks all input
// until it is stopped. Nothing in the game shows it.
#include "Base/BaseLayer.h"
#include "engine/Engine.h"

class IndicatorLayer : public BaseLayer {
public:
    static constexpr const char* PARTICLE = "indicator.plist";
    static constexpr int PARTICLE_Z = 100;

    static IndicatorLayer* create();
    bool init() override;
    using BaseLayer::init;

    // Shows the spinner, dims the screen and blocks input until stopAnimation.
    void startAnimation();
    void stopAnimation();

    bool isRunning() const { return running_; }
    // Null when the particle definition could not be loaded (or once the
    // system has removed itself).
    engine::ParticleSystem* getParticle() const { return particle_.get(); }

protected:
    IndicatorLayer() = default;

private:
    engine::Weak<engine::ParticleSystem> particle_;
    bool running_ = false;
};
