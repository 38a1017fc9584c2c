// Particle systems: the definition loader, the emitter's life cycle and its
// determinism.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ui/UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/scene/ParticleSystem.h"

using engine::ParticleDefinition;
using engine::ParticleSystem;

namespace {

// Runs particle emitters on a test stage whose clock moves only through h().advance() and
// h().frames(), and checks the emitters' state, draw calls and log lines. Definitions come from a
// plist file, from XML text or from finite(); an emitter made from one starts running once it is
// added to the scene. The life-cycle tests check just before and just after duration plus life,
// where a finite emitter is due to end. Error and loader tests count log lines as well as results,
// so an extra message fails them too.
constexpr const char* kBurst = "ui_burst.plist";  // emits for 1.0 s, particles live 0.5 s

class Particles : public uitest::StageTest {
protected:
    // Emission is 20 a second, so with the durations and lives used here about 20 particles at
    // most are alive (1 s of emission, 1 s of life) and the cap of 50 never cuts in. The wide
    // angle variance spreads the flight directions, which gives xs() distinct values to compare
    // between runs.
    static ParticleDefinition finite(float duration, float life) {
        ParticleDefinition d;
        d.maxParticles = 50;
        d.duration = duration;
        d.emissionRate = 20;
        d.life = life;
        d.speed = 30;
        d.angleVariance = 180;
        return d;
    }
    // Positions stay in the emitter's own order, so comparing two results also compares particle
    // count and order, exactly and without a tolerance.
    static std::vector<float> xs(const ParticleSystem* p) {
        std::vector<float> out;
        for (const auto& particle : p->particles()) out.push_back(particle.position.x);
        return out;
    }
};

TEST_F(Particles, DefinitionFileIsReadWithItsKeys) {
    ParticleDefinition d;
    ASSERT_TRUE(engine::loadParticleDefinition(kBurst, d));
    EXPECT_EQ(d.maxParticles, 40);
    EXPECT_FLOAT_EQ(d.duration, 1.0f);
    EXPECT_FLOAT_EQ(d.emissionRate, 30.0f);
    EXPECT_FLOAT_EQ(d.angle, 270.0f);
    EXPECT_FLOAT_EQ(d.angleVariance, 20.0f);
    EXPECT_FLOAT_EQ(d.speed, 100.0f);
    EXPECT_FLOAT_EQ(d.speedVariance, 10.0f);
    EXPECT_EQ(d.gravity, engine::Vec2(0, -50));
    EXPECT_FLOAT_EQ(d.life, 0.5f);
    EXPECT_FLOAT_EQ(d.startSize, 8.0f);
    EXPECT_FLOAT_EQ(d.endSize, 2.0f);
    EXPECT_EQ(d.endColor, (engine::Color4F{1, 1, 1, 0}));
    EXPECT_EQ(d.positionVariance, engine::Vec2(100, 0));
    EXPECT_EQ(d.textureFile, uitest::kTile);
    // Unknown keys are logged, so an empty log shows that the loader recognised every key in the
    // file.
    EXPECT_TRUE(h().logLines().empty());
}

struct LifeCase {
    const char* name;
    float duration;   // -1: for ever
    float life;
    bool autoRemove;
    double stillThere;  // seconds after adding at which the system is still attached
    double gone;        // ... and by which it has removed itself (0: never within 10 s)
};
// GoogleTest finds this overload and prints the row's name in failure messages instead of its raw
// bytes.
void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

class ParticleLifeCycle : public Particles, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(ParticleLifeCycle, FiniteEmitterRemovesItselfAfterDurationPlusLife) {
    const LifeCase& c = GetParam();
    ParticleSystem* p = ParticleSystem::create(finite(c.duration, c.life));
    ASSERT_NE(p, nullptr);
    p->setAutoRemoveOnFinish(c.autoRemove);
    // A weak reference does not keep the system alive, so null later means it was destroyed, not
    // merely detached. Once that can have happened, p must not be dereferenced.
    engine::Weak<ParticleSystem> weak(p);
    scene()->addChild(p, 1000);

    h().advance(c.stillThere);
    ASSERT_NE(weak.get(), nullptr);
    EXPECT_EQ(p->parent(), scene());
    // Emission has already stopped in the finite rows, so these are the last particles living out
    // their time.
    EXPECT_FALSE(p->particles().empty());

    if (c.gone > 0) {
        // The clock already stands at stillThere, so only the difference is added: 1.6 - 1.4 = 0.2
        // s.
        h().advance(c.gone - c.stillThere);
        EXPECT_EQ(weak.get(), nullptr);
    } else {
        h().advance(10.0);
        ASSERT_NE(weak.get(), nullptr);
        EXPECT_EQ(p->parent(), scene());
    }
}

// LongLife has a life longer than its duration: a system removed when emission stops, at 0.5 s,
// would already be missing at 2.4 s.
INSTANTIATE_TEST_SUITE_P(Table, ParticleLifeCycle,
                         ::testing::Values(LifeCase{"ShortLife", 1.0f, 0.5f, true, 1.4, 1.6},
                                           LifeCase{"LongLife", 0.5f, 2.0f, true, 2.4, 2.6},
                                           LifeCase{"AutoRemovalOff", 1.0f, 0.5f, false, 1.4, 0},
                                           LifeCase{"ForeverNeverEnds", -1.0f, 0.5f, true, 5.0, 0}),
                         [](const ::testing::TestParamInfo<LifeCase>& info) { return std::string(info.param.name); });

TEST_F(Particles, FromFileLivesAsLongAsItsDefinitionSays) {
    // Auto-removal is not set here, so this also covers what a newly created system does by
    // default.
    ParticleSystem* p = ParticleSystem::create(kBurst);
    ASSERT_NE(p, nullptr);
    engine::Weak<ParticleSystem> weak(p);
    scene()->addChild(p);
    h().advance(1.4);
    ASSERT_NE(weak.get(), nullptr);
    EXPECT_LE(p->particles().size(), 40u);
    h().advance(0.2);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(Particles, ResetRestartsAFinishedEmitterFromTheBeginning) {
    ParticleSystem* p = ParticleSystem::create(finite(0.5f, 0.5f));
    // With auto-removal on, the system would be gone after about 1 s and the later uses of p would
    // dangle.
    p->setAutoRemoveOnFinish(false);
    scene()->addChild(p);
    h().frames(10);
    const std::vector<float> firstRun = xs(p);
    ASSERT_FALSE(firstRun.empty());

    // Well past 0.5 + 0.5 = 1 s, so emission is over and the last particle has died.
    h().advance(2.0);
    EXPECT_FALSE(p->isActive());
    EXPECT_TRUE(p->particles().empty());

    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    h().frames(10);
    EXPECT_EQ(xs(p), firstRun);  // same seed, same particles

    // A reset while emitting also starts again.
    h().frames(5);
    p->resetSystem();
    // The reset drops living particles at once, without waiting for a frame.
    EXPECT_TRUE(p->particles().empty());
    h().frames(10);
    EXPECT_EQ(xs(p), firstRun);
}

TEST_F(Particles, RunsOnlyOnStage) {
    ParticleSystem* p = ParticleSystem::create(finite(0.5f, 0.5f));
    // No parent owns the system yet, so this reference keeps it alive while the frames run.
    engine::Ptr<ParticleSystem> keep(p);
    h().advance(1.0);
    EXPECT_TRUE(p->particles().empty());
    // One second is twice the duration; still being active shows that time off stage does not
    // count.
    EXPECT_TRUE(p->isActive());
    scene()->addChild(p);
    h().frames(10);
    EXPECT_FALSE(p->particles().empty());
}

TEST_F(Particles, DrawsItsPictureOrDots) {
    auto& renderer = engine::testing::installRecordingBackend();
    ParticleSystem* withPicture = ParticleSystem::create(kBurst);
    ParticleSystem* dots = ParticleSystem::create(finite(1.0f, 1.0f));
    // Fully transparent particles must still be drawn, as the call count below expects one dot for
    // each.
    dots->setOpacity(0);
    scene()->addChild(withPicture);
    scene()->addChild(dots);
    h().frames(10);
    ASSERT_FALSE(withPicture->particles().empty());
    ASSERT_FALSE(dots->particles().empty());

    EXPECT_EQ(uitest::drawn(renderer, "image", uitest::kTile).size(), withPicture->particles().size());
    const auto dotCalls = uitest::drawn(renderer, "dot");
    ASSERT_EQ(dotCalls.size(), dots->particles().size());
    EXPECT_EQ(dotCalls[0].color.a, 0);  // the node's opacity reaches the particles
}

struct BadDefinitionCase {
    const char* name;
    const char* file;  // through the search paths, or
    const char* xml;   // given as text
    const char* expected;
};
void PrintTo(const BadDefinitionCase& c, std::ostream* os) { *os << c.name; }

class BadDefinitions : public Particles, public ::testing::WithParamInterface<BadDefinitionCase> {};

TEST_P(BadDefinitions, OneLogLineAndNoSystem) {
    const BadDefinitionCase& c = GetParam();
    // A row sets either file or xml; a null file selects the text parser, whose messages start
    // with the name passed in.
    if (c.file) {
        EXPECT_EQ(ParticleSystem::create(c.file), nullptr);
    } else {
        ParticleDefinition d;
        EXPECT_FALSE(engine::parseParticleDefinition(c.xml, "given.plist", d));
    }
    // Must stay an ASSERT, since the next line indexes the first entry.
    ASSERT_EQ(h().logLines().size(), 1u);
    EXPECT_NE(h().logLines()[0].find(c.expected), std::string::npos) << h().logLines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadDefinitions,
    ::testing::Values(
        BadDefinitionCase{"Missing", "no_such.plist", nullptr, "no_such.plist: particle definition not found"},
        BadDefinitionCase{"NotXml", nullptr, "capacity = 3", "given.plist: malformed particle definition"},
        BadDefinitionCase{"Unclosed", nullptr, "<plist><dict><key>capacity</key><integer>3</integer>",
                          "given.plist: malformed particle definition"},
        BadDefinitionCase{"WrongRoot", nullptr, "<dict/>", "the root element must be <plist>"},
        BadDefinitionCase{"KeyWithoutValue", nullptr, "<plist><dict><key>capacity</key></dict></plist>",
                          "\"capacity\" has no value"},
        BadDefinitionCase{"NotANumber", nullptr,
                          "<plist><dict><key>lifetime</key><real>long</real></dict></plist>",
                          "\"lifetime\" is not a number"},
        BadDefinitionCase{"NegativeLife", nullptr,
                          "<plist><dict><key>lifetime</key><real>-2</real></dict></plist>",
                          "\"lifetime\" must not be negative"},
        BadDefinitionCase{"ShortColour", nullptr,
                          "<plist><dict><key>colorFrom</key><array><real>1</real></array></dict></plist>",
                          "\"colorFrom\" must hold 4 numbers"}),
    [](const ::testing::TestParamInfo<BadDefinitionCase>& info) { return std::string(info.param.name); });

// An unknown key is not fatal: its value is skipped and the capacity after it is still read.
TEST_F(Particles, UnknownKeyIsReportedAndTheRestLoads) {
    ParticleDefinition d;
    ASSERT_TRUE(engine::parseParticleDefinition(
        "<plist><dict><key>lifespan</key><real>3</real><key>capacity</key><integer>9</integer></dict></plist>",
        "given.plist", d));
    EXPECT_EQ(d.maxParticles, 9);
    ASSERT_EQ(h().logLines().size(), 1u);
    EXPECT_EQ(h().logLines()[0], "given.plist: unknown particle key \"lifespan\" ignored");
}

// Ties the documentation to the parser: changing the example's capacity or texture means changing
// the values expected here.
TEST_F(Particles, DocumentedExampleParses) {
    const std::string example = uitest::docExample("docs/particle-format.md", "xml");
    ASSERT_FALSE(example.empty());
    ParticleDefinition d;
    ASSERT_TRUE(engine::parseParticleDefinition(example, "example.plist", d));
    EXPECT_TRUE(h().logLines().empty());
    EXPECT_EQ(d.maxParticles, 120);
    EXPECT_EQ(d.textureFile, "snowflake.png");
}

}  // namespace
