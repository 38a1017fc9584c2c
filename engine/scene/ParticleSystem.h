#pragma once
// Particle emitter loaded from an XML property-list definition (gravity mode:
// maximum particles, duration, emission rate from life, angle, speed, gravity,
// life, start/end size, start/end colour, position variance, texture file).
// Deterministic: a seeded generator per system. A finite emitter whose
// duration has passed and whose particles have died removes itself from its
// parent when auto-removal is on (the default for systems made from a file).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleDefinition {
    int maxParticles = 0;
    float duration = -1.0f;  // -1: forever
    float emissionRate = 0.0f;  // particles a second (max particles / life when absent)
    float angle = 90.0f, angleVariance = 0.0f;
    float speed = 0.0f, speedVariance = 0.0f;
    Vec2 gravity;
    float life = 1.0f, lifeVariance = 0.0f;
    float startSize = 10.0f, startSizeVariance = 0.0f;
    float endSize = -1.0f, endSizeVariance = 0.0f;  // -1: same as start
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    Vec2 positionVariance;
    std::string textureFile;  // empty: particles are drawn as dots
    std::uint32_t seed = 12345u;  // the generator restarts from it at every reset
};

// Parses a definition file found through the search paths; false (and one log
// line naming the file) when it is missing or malformed. The format is in
// docs/particle-format.md.
bool loadParticleDefinition(const std::string& file, ParticleDefinition& out);
// The same from text (`source` names it in log lines).
bool parseParticleDefinition(const std::string& xml, const std::string& source, ParticleDefinition& out);

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 position;  // relative to the emitter
        Vec2 velocity;
        float life = 0, totalLife = 0;
        float size = 0, sizeDelta = 0;
        Color4F color, colorDelta;
    };

    // Null (after one log line) when the definition is missing or malformed.
    static ParticleSystem* create(const std::string& definitionFile);
    static ParticleSystem* create(const ParticleDefinition& definition);
    bool init() override;
    bool init(const std::string& definitionFile);
    bool init(const ParticleDefinition& definition);

    // Starts emitting from the beginning.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    const ParticleDefinition& definition() const { return def_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    ParticleSystem();

private:
    void emitOne();

    float emissionRate() const;

    ParticleDefinition def_;
    std::string texturePath_;
    std::vector<Particle> particles_;
    float elapsed_ = 0, emitCarry_ = 0;
    bool active_ = false;
    bool autoRemove_ = true;
    std::mt19937 rng_{12345u};
};

}  // namespace engine
