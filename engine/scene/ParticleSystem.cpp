/*
 * Turns an XML property list into a ParticleDefinition and runs the emitter it describes. The text
 * goes through parseParticleDefinition, which fills a local definition pair by pair and hands it
 * over once the whole list has been accepted. init then stores it, resolves the picture and calls
 * resetSystem. From there update spawns, moves and retires particles, and draw paints what is left
 * in the same vector. The generator is reseeded at a reset, so the order of random draws in
 * emitOne is part of what a seed looks like.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"

// Definitions are XML property lists: <plist><dict> with <key> / value pairs.
// The key names are described in docs/particle-format.md.

namespace engine {

namespace {


// Thrown by the parsing helpers and caught in parseParticleDefinition, which turns it into one log
// line and a false result.
struct BadDefinition : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using tinyxml2::XMLElement;

float parseNumber(const XMLElement* value, const std::string& key) {
    const std::string tag = value->Name();
    if (tag != "real" && tag != "integer") throw BadDefinition("\"" + key + "\" must be a <real> or an <integer>");
    const char* text = value->GetText();
    if (!text) throw BadDefinition("\"" + key + "\" has no value");
    char* end = nullptr;
    // strtod sets errno on failure but does not clear it, so a stale ERANGE would reject a good
    // number.
    errno = 0;
    const double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r')) ++end;
    // Blanks after the number were skipped above, so "12 " passes and "12px" fails. strtod also
    // accepts "inf" and "nan", which isfinite turns away.
    if (end == text || (end && *end != '\0') || errno == ERANGE || !std::isfinite(v))
        throw BadDefinition("\"" + key + "\" is not a number: \"" + text + "\"");
    return static_cast<float>(v);
}

std::vector<float> parseNumbers(const XMLElement* value, const std::string& key, std::size_t count) {
    if (std::string(value->Name()) != "array")
        throw BadDefinition("\"" + key + "\" must be an <array> of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    // Each child goes through parseNumber, so a child that is not a number is reported before a
    // wrong count is.
    for (const XMLElement* e = value->FirstChildElement(); e; e = e->NextSiblingElement()) out.push_back(parseNumber(e, key));
    if (out.size() != count) throw BadDefinition("\"" + key + "\" must hold " + std::to_string(count) + " numbers");
    return out;
}

Color4F parseColour(const XMLElement* value, const std::string& key) {
    auto v = parseNumbers(value, key, 4);
    // The spread colours come through here too, so a spread channel is also limited to 0..1.
    for (float c : v)
        if (c < 0 || c > 1) throw BadDefinition("\"" + key + "\" channels must lie in 0..1");
    return {v[0], v[1], v[2], v[3]};
}

float nonNegative(const XMLElement* value, const std::string& key) {
    const float v = parseNumber(value, key);
    if (v < 0) throw BadDefinition("\"" + key + "\" must not be negative");
    return v;
}

// Stores one value in the definition. A key given twice keeps its last value, and a key that is
// absent leaves the default from ParticleDefinition.
void applyKey(const std::string& key, const XMLElement* value, ParticleDefinition& d, const std::string& source) {
    if (key == "capacity") {
        const float v = nonNegative(value, key);
        // 250 and 100000 pass, 2.5 fails. The upper bound also keeps the cast to int in range.
        if (v != std::floor(v) || v > 100000) throw BadDefinition("\"capacity\" must be a whole number up to 100000");
        d.maxParticles = static_cast<int>(v);
    } else if (key == "emitFor") {
        const float v = parseNumber(value, key);
        // -1 is the one negative value let through, so -0.5 is an error. update reads a negative
        // duration as having no end.
        if (v < 0 && v != -1) throw BadDefinition("\"emitFor\" must be -1 (for ever) or not negative");
        d.duration = v;
    } else if (key == "rate") {
        d.emissionRate = nonNegative(value, key);
    } else if (key == "direction") {
        d.angle = parseNumber(value, key);
    } else if (key == "directionSpread") {
        d.angleVariance = parseNumber(value, key);
    } else if (key == "launchSpeed") {
        d.speed = parseNumber(value, key);
    } else if (key == "launchSpeedSpread") {
        d.speedVariance = parseNumber(value, key);
    } else if (key == "gravity") {
        auto v = parseNumbers(value, key, 2);
        d.gravity = {v[0], v[1]};
    } else if (key == "lifetime") {
        d.life = nonNegative(value, key);
    } else if (key == "lifetimeSpread") {
        d.lifeVariance = nonNegative(value, key);
    } else if (key == "sizeFrom") {
        d.startSize = nonNegative(value, key);
    } else if (key == "sizeFromSpread") {
        d.startSizeVariance = nonNegative(value, key);
    } else if (key == "sizeTo") {
        const float v = parseNumber(value, key);
        // The -1 is stored as it is; emitOne sees the negative size and reuses the size the
        // particle started with.
        if (v < 0 && v != -1) throw BadDefinition("\"sizeTo\" must be -1 (same as sizeFrom) or not negative");
        d.endSize = v;
    } else if (key == "sizeToSpread") {
        d.endSizeVariance = nonNegative(value, key);
    } else if (key == "colorFrom") {
        d.startColor = parseColour(value, key);
    } else if (key == "colorFromSpread") {
        d.startColorVariance = parseColour(value, key);
    } else if (key == "colorTo") {
        d.endColor = parseColour(value, key);
    } else if (key == "colorToSpread") {
        d.endColorVariance = parseColour(value, key);
    } else if (key == "spawnArea") {
        auto v = parseNumbers(value, key, 2);
        // The area reaches equally far to both sides of the emitter, so the sign carries nothing:
        // -20 and 20 give the same spread.
        d.positionVariance = {std::fabs(v[0]), std::fabs(v[1])};
    } else if (key == "image") {
        if (std::string(value->Name()) != "string") throw BadDefinition("\"image\" must be a <string>");
        // An empty <string> has null text and becomes an empty name, which means dots.
        d.textureFile = value->GetText() ? value->GetText() : "";
    } else if (key == "seed") {
        const float v = nonNegative(value, key);
        d.seed = static_cast<std::uint32_t>(v);
    } else {
        // A key we do not know is reported and passed over; the rest still loads.
        log("%s: unknown particle key \"%s\" ignored", source.c_str(), key.c_str());
    }
}

// One draw from -1 up to, but not including, 1. The distribution is made anew for each call, so
// the generator is the only state that carries over.
float spread(std::mt19937& rng) { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Scales a 0..1 channel by an 8-bit tint and rounds halves up: 0.5 with tint 255 is 127.5 and
// gives 128. The clamp catches colours that float steps in update have pushed slightly out of
// range.
std::uint8_t channel(float v, std::uint8_t tint) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * static_cast<float>(tint)));
}

}  // namespace

bool parseParticleDefinition(const std::string& xml, const std::string& source, ParticleDefinition& out) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        log("%s: malformed particle definition: %s", source.c_str(), doc.ErrorStr());
        return false;
    }
    // Filled apart from the caller's object, so a list that fails halfway leaves out untouched.
    ParticleDefinition def;
    try {
        const XMLElement* root = doc.RootElement();
        if (!root || std::string(root->Name()) != "plist") throw BadDefinition("the root element must be <plist>");
        const XMLElement* dict = root->FirstChildElement();
        if (!dict || std::string(dict->Name()) != "dict" || dict->NextSiblingElement())
            throw BadDefinition("<plist> must hold exactly one <dict>");
        // Walks the children in pairs: k is moved on to the value at the bottom, and the loop's
        // own step then lands on the next key.
        for (const XMLElement* k = dict->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::string(k->Name()) != "key") throw BadDefinition("expected <key>, found <" + std::string(k->Name()) + ">");
            const std::string key = k->GetText() ? k->GetText() : "";
            const XMLElement* value = k->NextSiblingElement();
            // A <key> straight after a <key> means the first one has no value; without this test
            // the pairs would slip by one.
            if (!value || std::string(value->Name()) == "key") throw BadDefinition("\"" + key + "\" has no value");
            applyKey(key, value, def, source);
            k = value;
        }
    } catch (const BadDefinition& e) {
        log("%s: malformed particle definition: %s", source.c_str(), e.what());
        return false;
    }
    out = std::move(def);
    return true;
}

bool loadParticleDefinition(const std::string& file, ParticleDefinition& out) {
    const Files& files = Files::instance();
    // Checked before reading so that a missing file is logged as not found and not as malformed.
    if (files.fullPath(file).empty()) {
        log("%s: particle definition not found", file.c_str());
        return false;
    }
    return parseParticleDefinition(files.readText(file), file, out);
}

// ---------------------------------------------------------------------------

ParticleSystem::ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& definitionFile) {
    return initAndAutorelease(new ParticleSystem(), definitionFile);
}

ParticleSystem* ParticleSystem::create(const ParticleDefinition& definition) {
    return initAndAutorelease(new ParticleSystem(), definition);
}

// Sets up the node alone: nothing emits until resetSystem is called, and the default definition
// has room for no particles.
bool ParticleSystem::init() { return Node::init(); }

bool ParticleSystem::init(const std::string& definitionFile) {
    ParticleDefinition def;
    if (!loadParticleDefinition(definitionFile, def)) return false;
    return init(def);
}

bool ParticleSystem::init(const ParticleDefinition& definition) {
    // The qualified call runs this class's own version, even when a subclass overrides init().
    if (!ParticleSystem::init()) return false;
    def_ = definition;
    texturePath_.clear();
    if (!def_.textureFile.empty()) {
        // A picture that is not found does not fail init: the path stays empty and draw falls back
        // to dots.
        texturePath_ = Files::instance().fullPath(def_.textureFile);
        if (texturePath_.empty())
            log("ParticleSystem: picture \"%s\" not found, drawing dots", def_.textureFile.c_str());
    }
    // Comes last because the reset seeds the generator from def_.
    resetSystem();
    return true;
}

// A rate above zero wins. Otherwise the capacity is spread over one lifetime: 100 particles living
// 2 s give 50 a second. A life of zero yields 0 instead of a division by zero.
float ParticleSystem::emissionRate() const {
    if (def_.emissionRate > 0) return def_.emissionRate;
    return def_.life > 0 ? static_cast<float>(def_.maxParticles) / def_.life : 0.0f;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    particles_.clear();
    rng_.seed(def_.seed);
    // update unschedules itself when the system finishes, so a restart has to register it again.
    scheduleUpdate();
}

// Ends emission only. Living particles play out, and update then finishes the system as if its
// duration had passed.
void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A system that had already finished gets one more update here, which finds it idle and
    // unschedules it again.
    scheduleUpdate();
}

// Builds one particle from the definition. Adding, dropping or reordering a spread call changes
// the look of every seed from that point on.
void ParticleSystem::emitOne() {
    Particle p;
    p.totalLife = def_.life + def_.lifeVariance * spread(rng_);
    // The rates below divide by totalLife. With life 1 and spread 2, a draw of -0.75 gives -0.5
    // and no particle appears, though update has already counted it as emitted.
    if (p.totalLife <= 0) return;
    p.life = p.totalLife;
    // A braced list is evaluated from left to right, so x is drawn before y; the velocity and
    // colours below rely on the same rule.
    p.position = {def_.positionVariance.x * spread(rng_), def_.positionVariance.y * spread(rng_)};
    constexpr float kPi = 3.14159265358979f;
    // The definition holds degrees: 0 points along +x and 90 along +y.
    const float angle = (def_.angle + def_.angleVariance * spread(rng_)) * kPi / 180.0f;
    const float speed = def_.speed + def_.speedVariance * spread(rng_);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.size = std::max(0.0f, def_.startSize + def_.startSizeVariance * spread(rng_));
    // With a negative end size no random number is drawn, so the end size spread has no effect and
    // the size stays constant.
    const float endSize =
        def_.endSize < 0 ? p.size : std::max(0.0f, def_.endSize + def_.endSizeVariance * spread(rng_));
    p.sizeDelta = (endSize - p.size) / p.totalLife;
    auto vary = [this](const Color4F& c, const Color4F& v) {
        return Color4F{clamp01(c.r + v.r * spread(rng_)), clamp01(c.g + v.g * spread(rng_)),
                       clamp01(c.b + v.b * spread(rng_)), clamp01(c.a + v.a * spread(rng_))};
    };
    p.color = vary(def_.startColor, def_.startColorVariance);
    const Color4F end = vary(def_.endColor, def_.endColorVariance);
    // Rates per second between the two clamped colours: alpha going from 1 to 0 over 2 s changes
    // by -0.5 a second and arrives as the life runs out.
    p.colorDelta = {(end.r - p.color.r) / p.totalLife, (end.g - p.color.g) / p.totalLife,
                    (end.b - p.color.b) / p.totalLife, (end.a - p.color.a) / p.totalLife};
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        // Only the part of this frame that lies inside the emitting time emits.
        float emitting = dt;
        // With a duration of 1, elapsed_ going from 0.9 to 1.15 in a 0.25 s frame overshoots by
        // 0.15, so 0.10 s still emits.
        if (def_.duration >= 0 && elapsed_ > def_.duration) emitting = std::max(0.0f, dt - (elapsed_ - def_.duration));
        // Fractions wait for the next frame. At 50 a second and 1/60 s frames the carry is 0.83
        // and nothing appears, then 1.67, which emits one and keeps 0.67.
        emitCarry_ += emissionRate() * emitting;
        while (emitCarry_ >= 1.0f) {
            emitCarry_ -= 1.0f;
            // The carry is spent even when the system is full, so no backlog bursts out once
            // particles die.
            if (particles_.size() < static_cast<std::size_t>(def_.maxParticles)) emitOne();
        }
        if (def_.duration >= 0 && elapsed_ >= def_.duration) active_ = false;
    }

    // Particles emitted above are aged by the whole frame too. Velocity changes before position,
    // so gravity already acts on this frame's movement.
    for (Particle& p : particles_) {
        p.life -= dt;
        p.velocity += def_.gravity * dt;
        p.position += p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                   p.color.a + p.colorDelta.a * dt};
    }
    // Expired particles go before draw can see them, and before the finish test below looks for an
    // empty vector.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.life <= 0; }),
                     particles_.end());

    if (!active_ && particles_.empty()) {
        unscheduleUpdate();
        if (autoRemove_ && parent()) {
            // Leaving the parent may drop the last reference, so this one keeps the object alive
            // until the block ends.
            Ptr<ParticleSystem> keep(this);
            removeFromParent();
        }
    }
}

void ParticleSystem::draw(Renderer& renderer, const DrawContext& context) {
    for (const Particle& p : particles_) {
        // Opacity is folded into the alpha value, hence the full tint of 255: alpha 0.5 at opacity
        // 128 gives 64.
        const Color4 color{channel(p.color.r, context.color.r), channel(p.color.g, context.color.g),
                           channel(p.color.b, context.color.b),
                           channel(p.color.a * static_cast<float>(context.opacity) / 255.0f, 255)};
        if (!texturePath_.empty()) {
            Transform at;
            // position is the particle's centre. The picture is shifted back by half its size,
            // while the dot below takes the centre and a radius: size 10 spans -5 to 5 in both
            // cases.
            at.tx = p.position.x - p.size / 2;
            at.ty = p.position.y - p.size / 2;
            renderer.drawImage(texturePath_, Size(p.size, p.size), context.world * at, color);
        } else {
            renderer.drawDot(p.position, p.size / 2, context.world, color);
        }
    }
}

}  // namespace engine
