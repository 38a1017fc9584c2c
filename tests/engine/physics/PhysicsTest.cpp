// Box bodies on nodes: the collision and report masks of the swimming game,
// contact episodes, obstacles that follow their (scrolling) ancestors, the
// time scale, and dynamic bodies that drive their nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// The masks the swimming game gives its bodies.
struct BodyKind {
    bool dynamic;
    std::uint32_t category;
    std::uint32_t collision;
    std::uint32_t contactTest;
};
constexpr BodyKind kTuna{true, 1, 2, 2};
constexpr BodyKind kObstacle{false, 2, 1, 1};  // rock, coral, fish
constexpr BodyKind kBlock{false, 2, 1, 0};

constexpr PhysicsMaterial kGameMaterial{10.0f, 0.1f, 1.0f};
constexpr Vec2 kGravity{0.0f, -740.0f};
constexpr Size kTunaSize{60.0f, 40.0f};
constexpr Size kRockSize{200.0f, 100.0f};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::createWithPhysics();
        ASSERT_NE(scene_, nullptr);
        harness_.runScene(scene_);
        world_ = scene_->physicsWorld();
        ASSERT_NE(world_, nullptr);
        world_->setGravity({0.0f, 0.0f});
        ContactListener* listener = ContactListener::create();
        listener->onContactBegin = [this](PhysicsContact& contact) {
            reports_.emplace_back(contact.bodyA(), contact.bodyB());
            return onContact_ ? onContact_(contact) : true;
        };
        Director::instance().events().addListener(listener, scene_);
    }

    // A node of `size` centred at `centre` in `parent`'s space, carrying a box
    // body of the same size.
    Node* addBody(Node* parent, const Vec2& centre, const Size& size, const BodyKind& kind,
                  const PhysicsMaterial& material = kGameMaterial) {
        Node* node = Node::create();
        node->setContentSize(size);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(centre);
        PhysicsBody* body = PhysicsBody::createBox(size, material);
        body->setDynamic(kind.dynamic);
        body->setRotationEnabled(false);
        body->setCategoryBitmask(kind.category);
        body->setCollisionBitmask(kind.collision);
        body->setContactTestBitmask(kind.contactTest);
        node->setPhysicsBody(body);
        parent->addChild(node);
        return node;
    }

    // A plain grouping node, like the game's "field" or one of its sections.
    Node* addGroup(Node* parent, const Vec2& position) {
        Node* node = Node::create();
        node->setPosition(position);
        parent->addChild(node);
        return node;
    }

    static Vec2 worldCentre(const Node* node) {
        const Size& s = node->contentSize();
        return node->convertToWorldSpace({s.width * 0.5f, s.height * 0.5f});
    }

    bool reportedOnce(const Node* a, const Node* b) const {
        if (reports_.size() != 1) return false;
        const auto& [x, y] = reports_.front();
        return (x == a->physicsBody() && y == b->physicsBody()) || (x == b->physicsBody() && y == a->physicsBody());
    }

    engine::testing::Harness harness_;
    Scene* scene_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> reports_;
    std::function<bool(PhysicsContact&)> onContact_;
};

// ---- masks ---------------------------------------------------------------

struct PairCase {
    const char* name;
    BodyKind a;
    BodyKind b;
    bool bNested;  // b sits under two offset parents, like a coral in a field section
    bool bSwims;   // b arrives by a move-by, like a fish
    bool collides;
    bool reported;
};

const PairCase kPairs[] = {
    {"tuna-rock", kTuna, kObstacle, false, false, true, true},
    {"tuna-coral", kTuna, kObstacle, true, false, true, true},
    {"tuna-fish", kTuna, kObstacle, true, true, true, true},
    {"tuna-block", kTuna, kBlock, false, false, true, false},
    {"rock-fish", kObstacle, kObstacle, false, true, false, false},
    {"coral-fish", kObstacle, kObstacle, true, true, false, false},
    // Both directions of each filter must share a bit.
    {"collision mask of the mover misses", {true, 1, 0, 2}, kObstacle, false, false, false, false},
    {"collision mask of the obstacle misses", kTuna, {false, 2, 0, 1}, false, false, false, false},
    {"contact mask of the mover misses", {true, 1, 2, 0}, kObstacle, false, false, true, false},
    {"contact mask of the obstacle misses", kTuna, {false, 2, 1, 2}, false, false, true, false},
};

TEST_F(PhysicsTest, MasksDecideWhichPairsCollideAndWhichAreReported) {
    // Each pair is made in both orders, so that each body is once the first of
    // the pair that Box2D hands over.
    for (const PairCase& c : kPairs) {
        for (const bool aFirst : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (aFirst ? ", a made first" : ", b made first"));
            scene_->removeAllChildren();
            reports_.clear();
            world_->setGravity(kGravity);

            // b is centred on world (200, 300): its top edge is at 350.
            const Vec2 bWorld{200.0f, 300.0f};
            Node* bParent = scene_;
            Vec2 bLocal = bWorld;
            if (c.bNested) {
                Node* field = addGroup(scene_, {-1000.0f, 40.0f});
                bParent = addGroup(field, {500.0f, -20.0f});
                bLocal = bWorld - Vec2(-500.0f, 20.0f);
            }
            if (c.bSwims) bLocal.x += 300.0f;
            // A dynamic a falls from above; a non-dynamic one overlaps b's top.
            const Vec2 aCentre = c.a.dynamic ? Vec2(200.0f, 500.0f) : Vec2(200.0f, 340.0f);
            Node* a = aFirst ? addBody(scene_, aCentre, kTunaSize, c.a) : nullptr;
            Node* b = addBody(bParent, bLocal, kRockSize, c.b);
            if (!aFirst) a = addBody(scene_, aCentre, kTunaSize, c.a);
            if (c.bSwims) b->runAction(MoveBy::create(0.25f, {-300.0f, 0.0f}));

            harness_.frames(60);

            EXPECT_EQ(world_->bodyCount(), 2u);
            if (c.a.dynamic) {
                if (c.collides)
                    EXPECT_GT(a->positionY(), 360.0f) << "should rest on b";
                else
                    EXPECT_LT(a->positionY(), 250.0f) << "should fall through b";
            }
            if (c.reported)
                EXPECT_TRUE(reportedOnce(a, b)) << reports_.size() << " reports";
            else
                EXPECT_TRUE(reports_.empty()) << reports_.size() << " reports";
        }
    }
}

// ---- contact episodes ----------------------------------------------------

struct EpisodeCase {
    const char* name;
    Vec2 gravity;
    BodyKind other;
    Vec2 otherCentre;
    bool scrolls;  // the other body's parent moves left 4.5 units a frame
    std::size_t reportsPerEpisode;
};

const EpisodeCase kEpisodes[] = {
    {"resting on a rock", kGravity, kObstacle, {200.0f, 300.0f}, false, 1},
    {"resting on the block", kGravity, kBlock, {200.0f, 300.0f}, false, 0},
    {"pressed against a rock by sideways gravity", {740.0f, 0.0f}, kObstacle, {340.0f, 400.0f}, false, 1},
    {"pushed along by a scrolling rock", {0.0f, 0.0f}, kObstacle, {340.0f, 400.0f}, true, 1},
};

TEST_F(PhysicsTest, BeginIsReportedOncePerTouchingEpisode) {
    for (const EpisodeCase& c : kEpisodes) {
        SCOPED_TRACE(c.name);
        scene_->removeAllChildren();
        reports_.clear();
        world_->setGravity(c.gravity);

        Node* field = addGroup(scene_, {0.0f, 0.0f});
        addBody(field, c.otherCentre, kRockSize, c.other);
        // Ten units clear of the rock's left edge (240) or top (350).
        Node* tuna = addBody(scene_, {200.0f, 380.0f}, kTunaSize, kTuna);
        if (c.gravity.x > 0.0f || c.scrolls) tuna->setPosition(200.0f, 400.0f);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                if (c.scrolls) field->setPositionX(field->positionX() - 4.5f);
                harness_.frames(1);
            }
        };

        frames(120);
        EXPECT_EQ(reports_.size(), c.reportsPerEpisode) << "first episode";

        // Apart for a while, then back where it was: a new episode.
        const Vec2 at = tuna->position();
        tuna->setPosition(at + Vec2(0.0f, 500.0f));
        frames(10);
        EXPECT_EQ(reports_.size(), c.reportsPerEpisode) << "while apart";
        tuna->setPosition(at);
        frames(60);
        EXPECT_EQ(reports_.size(), 2 * c.reportsPerEpisode) << "second episode";
    }
}

// ---- obstacles follow their ancestors -----------------------------------

struct ScrollCase {
    const char* name;
    bool byAction;  // the field scrolls by a move-by instead of setPositionX each frame
    bool accept;    // what the contact listener answers
};

const ScrollCase kScrolls[] = {
    {"setPositionX, accepted", false, true},
    {"setPositionX, refused", false, false},
    {"move-by, accepted", true, true},
    {"move-by, refused", true, false},
};

TEST_F(PhysicsTest, ObstacleUnderAScrollingParentIsHitWhereItNowIs) {
    for (const ScrollCase& c : kScrolls) {
        SCOPED_TRACE(c.name);
        scene_->removeAllChildren();
        reports_.clear();
        onContact_ = [&c](PhysicsContact&) { return c.accept; };

        Node* field = addGroup(scene_, {0.0f, 0.0f});
        // The rock never moves in its parent: its left edge is at 650 + the field's x.
        Node* rock = addBody(field, {700.0f, 400.0f}, {100.0f, 100.0f}, kObstacle);
        Node* tuna = addBody(scene_, {200.0f, 400.0f}, kTunaSize, kTuna);  // right edge at 230
        if (c.byAction) field->runAction(MoveBy::create(10.0f, {-2700.0f, 0.0f}));

        float gapAtReport = 1e9f;
        for (int frame = 0; frame < 150; ++frame) {
            if (!c.byAction) field->setPositionX(field->positionX() - 4.5f);
            harness_.frames(1);
            if (reports_.size() == 1 && gapAtReport == 1e9f) gapAtReport = 650.0f + field->positionX() - 230.0f;
        }

        ASSERT_TRUE(reportedOnce(tuna, rock)) << reports_.size() << " reports";
        // Reported as the moved rock reaches the tuna, not earlier and at most a frame or two late.
        EXPECT_LE(gapAtReport, 2.5f);
        EXPECT_GE(gapAtReport, -10.0f);
        EXPECT_EQ(rock->position(), Vec2(700.0f, 400.0f));
        if (c.accept)
            EXPECT_LT(tuna->positionX(), 150.0f) << "the rock should push the tuna along";
        else
            EXPECT_NEAR(tuna->positionX(), 200.0f, 1e-3f) << "a refused contact has no response";
    }
}

// ---- time scale ----------------------------------------------------------

struct SpeedCase {
    float speed;
    float rise;  // after one second at 120 units/s upwards
};

const SpeedCase kSpeeds[] = {{1.0f, 120.0f}, {0.5f, 60.0f}, {2.0f, 240.0f}, {0.0f, 0.0f}};

TEST_F(PhysicsTest, SpeedScalesSimulatedTime) {
    for (const SpeedCase& c : kSpeeds) {
        SCOPED_TRACE(c.speed);
        scene_->removeAllChildren();
        world_->setSpeed(c.speed);
        Node* tuna = addBody(scene_, {200.0f, 400.0f}, kTunaSize, kTuna);
        tuna->physicsBody()->setVelocity({0.0f, 120.0f});

        harness_.frames(60);

        EXPECT_NEAR(tuna->positionY() - 400.0f, c.rise, 0.5f);
        EXPECT_NEAR(tuna->physicsBody()->velocity().y, 120.0f, 1e-3f);
    }
}

TEST_F(PhysicsTest, SpeedZeroFreezesMotionAndContactsUntilTheWorldResumes) {
    world_->setGravity(kGravity);
    Node* field = addGroup(scene_, {0.0f, 0.0f});
    addBody(field, {700.0f, 400.0f}, {100.0f, 100.0f}, kObstacle);
    Node* tuna = addBody(scene_, {200.0f, 600.0f}, kTunaSize, kTuna);
    harness_.frames(1);
    tuna->physicsBody()->setVelocity({0.0f, 300.0f});
    world_->setSpeed(0.0f);
    const Vec2 frozenAt = tuna->position();

    // Frozen: the tuna hangs still, and the rock's node scrolls right onto it
    // without a contact. The game repositions the tuna meanwhile.
    for (int frame = 0; frame < 100; ++frame) {
        field->setPositionX(field->positionX() - 5.0f);
        harness_.frames(1);
    }
    EXPECT_EQ(tuna->position(), frozenAt);
    tuna->setPosition(200.0f, 400.0f);  // onto the rock's new place
    harness_.frames(30);
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(tuna->position(), Vec2(200.0f, 400.0f));
    EXPECT_NEAR(tuna->physicsBody()->velocity().y, 300.0f, 1e-3f);

    world_->setSpeed(1.0f);
    harness_.frames(1);
    EXPECT_EQ(reports_.size(), 1u);
}

// ---- dynamic bodies drive their nodes --------------------------------------

TEST_F(PhysicsTest, DynamicNodeFallsAndSetPositionTeleportsKeepingTheVelocity) {
    world_->setGravity(kGravity);
    Node* tuna = addBody(scene_, {200.0f, 400.0f}, kTunaSize, kTuna);
    PhysicsBody* body = tuna->physicsBody();

    harness_.frames(30);
    // Thirty ticks of 1/60 s: v = 30 g h, y = y0 - g h^2 (1 + 2 + ... + 30).
    EXPECT_NEAR(body->velocity().y, -370.0f, 0.5f);
    EXPECT_NEAR(tuna->positionY(), 400.0f - 740.0f / 3600.0f * 465.0f, 0.5f);
    EXPECT_NEAR(tuna->positionX(), 200.0f, 1e-3f);

    tuna->setPosition(200.0f, 400.0f);
    harness_.frames(1);
    const float v = -370.0f - 740.0f / 60.0f;
    EXPECT_NEAR(body->velocity().y, v, 0.5f);
    EXPECT_NEAR(tuna->positionY(), 400.0f + v / 60.0f, 0.1f);

    // A tap sets the velocity; a second tap does not add to it.
    body->setVelocity({0.0f, 300.0f});
    body->setVelocity({0.0f, 300.0f});
    EXPECT_EQ(body->velocity(), Vec2(0.0f, 300.0f));
    harness_.frames(1);
    EXPECT_NEAR(body->velocity().y, 300.0f - 740.0f / 60.0f, 0.5f);
}

struct PlacementCase {
    const char* name;
    Vec2 anchor;
    Vec2 parentPosition;
    float parentScale;
    float parentRotation;
};

const PlacementCase kPlacements[] = {
    {"anchor at the centre", {0.5f, 0.5f}, {0.0f, 0.0f}, 1.0f, 0.0f},
    {"anchor at the bottom left", {0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f, 0.0f},
    {"anchor at the top right", {1.0f, 1.0f}, {0.0f, 0.0f}, 1.0f, 0.0f},
    {"moved and scaled parent", {0.0f, 0.0f}, {100.0f, 50.0f}, 2.0f, 0.0f},
    {"rotated parent", {0.25f, 0.75f}, {300.0f, 300.0f}, 1.0f, 90.0f},
};

TEST_F(PhysicsTest, DynamicBodyMovesItsNodeInTheParentsSpace) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        scene_->removeAllChildren();
        Node* parent = addGroup(scene_, c.parentPosition);
        parent->setScale(c.parentScale);
        parent->setRotation(c.parentRotation);
        Node* node = Node::create();
        node->setContentSize({100.0f, 50.0f});
        node->setAnchorPoint(c.anchor);
        node->setPosition(100.0f, 80.0f);
        node->setPhysicsBody(PhysicsBody::createBox({100.0f, 50.0f}));
        parent->addChild(node);

        // Placed on the node's centre: a body at rest leaves its node alone.
        harness_.frames(1);
        EXPECT_NEAR(node->positionX(), 100.0f, 1e-3f);
        EXPECT_NEAR(node->positionY(), 80.0f, 1e-3f);

        // Sixty units to the right in world space over one second.
        const Vec2 before = worldCentre(node);
        node->physicsBody()->setVelocity({60.0f, 0.0f});
        harness_.frames(60);
        const Vec2 moved = worldCentre(node) - before;
        EXPECT_NEAR(moved.x, 60.0f, 0.05f);
        EXPECT_NEAR(moved.y, 0.0f, 0.05f);
    }
}

struct ScaleCase {
    const char* name;
    float blockScale;
    float blockParentScale;
    float tunaScale;
    bool scaledLater;  // scaled after the world has made the bodies
    float restY;       // the block's top plus the tuna's half height, in world units
};

const ScaleCase kScales[] = {
    {"unscaled", 1.0f, 1.0f, 1.0f, false, 300.0f + 25.0f + 20.0f},
    {"block scaled 2", 2.0f, 1.0f, 1.0f, false, 300.0f + 50.0f + 20.0f},
    {"block's parent scaled 2", 1.0f, 2.0f, 1.0f, false, 300.0f + 50.0f + 20.0f},
    {"tuna scaled 0.5", 1.0f, 1.0f, 0.5f, false, 300.0f + 25.0f + 10.0f},
    {"block scaled 2 while in the world", 2.0f, 1.0f, 1.0f, true, 300.0f + 50.0f + 20.0f},
    {"tuna scaled 0.5 while in the world", 1.0f, 1.0f, 0.5f, true, 300.0f + 25.0f + 10.0f},
};

TEST_F(PhysicsTest, BoxesFollowTheNodesWorldScale) {
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.name);
        scene_->removeAllChildren();
        world_->setGravity(kGravity);
        Node* parent = addGroup(scene_, {0.0f, 0.0f});
        parent->setScale(c.blockParentScale);
        Node* block = addBody(parent, Vec2(200.0f, 300.0f) / c.blockParentScale, {100.0f, 50.0f}, kBlock);
        Node* tuna = addBody(scene_, {200.0f, 500.0f}, kTunaSize, kTuna);
        if (c.scaledLater) harness_.frames(1);
        block->setScale(c.blockScale);
        tuna->setScale(c.tunaScale);

        harness_.frames(90);

        // Box2D keeps resting boxes a unit or two apart (their skins).
        EXPECT_NEAR(worldCentre(tuna).y, c.restY, 3.0f);
    }
}

TEST_F(PhysicsTest, RotationFollowsTheBodyOnlyWhenEnabled) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        scene_->removeAllChildren();
        world_->setGravity(kGravity);
        addBody(scene_, {200.0f, 300.0f}, kRockSize, kBlock);  // right edge at 300
        // Lands with its centre beyond the block's edge, so it tips over.
        Node* box = addBody(scene_, {315.0f, 400.0f}, kTunaSize, kTuna);
        box->physicsBody()->setRotationEnabled(enabled);

        harness_.frames(60);

        if (enabled)
            EXPECT_GT(std::fabs(box->rotation()), 10.0f);
        else
            EXPECT_EQ(box->rotation(), 0.0f);
    }
}

TEST_F(PhysicsTest, RestitutionIsTheProductOfBothBodies) {
    struct Case {
        float mover, obstacle;
        bool bounces;
    };
    for (const Case& c : {Case{1.0f, 1.0f, true}, Case{1.0f, 0.0f, false}, Case{0.0f, 1.0f, false}}) {
        SCOPED_TRACE(::testing::Message() << c.mover << " on " << c.obstacle);
        scene_->removeAllChildren();
        world_->setGravity(kGravity);
        addBody(scene_, {200.0f, 300.0f}, kRockSize, kBlock, {10.0f, c.obstacle, 1.0f});
        Node* tuna = addBody(scene_, {200.0f, 500.0f}, kTunaSize, kTuna, {10.0f, c.mover, 1.0f});

        float lowest = 1e9f, rebound = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            harness_.frames(1);
            lowest = std::min(lowest, tuna->positionY());
            rebound = std::max(rebound, tuna->positionY() - lowest);
        }

        // Without a bounce only the solver's push out of the landing overlap shows.
        if (c.bounces)
            EXPECT_GT(rebound, 60.0f);
        else
            EXPECT_LT(rebound, 5.0f);
    }
}

TEST_F(PhysicsTest, TurningABodyNonDynamicMakesItFollowItsNode) {
    world_->setGravity(kGravity);
    addBody(scene_, {200.0f, 100.0f}, {100.0f, 100.0f}, kObstacle);
    Node* tuna = addBody(scene_, {200.0f, 500.0f}, kTunaSize, kTuna);
    harness_.frames(10);
    PhysicsBody* body = tuna->physicsBody();

    body->setDynamic(false);
    const float y = tuna->positionY();
    harness_.frames(30);
    EXPECT_EQ(tuna->positionY(), y) << "a non-dynamic body no longer falls";

    // Moved by the game right through the rock: non-dynamic pairs never touch.
    tuna->setPosition(200.0f, 100.0f);
    harness_.frames(5);
    EXPECT_EQ(tuna->position(), Vec2(200.0f, 100.0f));
    tuna->runAction(MoveTo::create(0.5f, {250.0f, 300.0f}));
    harness_.frames(40);
    EXPECT_NEAR(tuna->positionX(), 250.0f, 1e-3f);
    EXPECT_NEAR(tuna->positionY(), 300.0f, 1e-3f);
    EXPECT_TRUE(reports_.empty());

    body->setDynamic(true);
    harness_.frames(10);
    EXPECT_LT(tuna->positionY(), 295.0f) << "dynamic again, it falls from where its node is";
}

// ---- bodies join and leave the world with their nodes --------------------

TEST_F(PhysicsTest, OnlyBodiesOfRunningNodesAreInTheWorld) {
    Node* node = Node::create();
    node->setContentSize({50.0f, 50.0f});
    PhysicsBody* first = PhysicsBody::createBox({50.0f, 50.0f});
    node->setPhysicsBody(first);
    EXPECT_EQ(world_->bodyCount(), 0u);
    EXPECT_EQ(first->world(), nullptr);

    scene_->addChild(node);
    EXPECT_EQ(world_->bodyCount(), 1u);
    EXPECT_EQ(first->world(), world_);

    // A new body replaces the old one in the world.
    PhysicsBody* second = PhysicsBody::createBox({50.0f, 50.0f});
    node->setPhysicsBody(second);
    EXPECT_EQ(world_->bodyCount(), 1u);
    EXPECT_EQ(first->world(), nullptr);
    EXPECT_EQ(second->world(), world_);
    EXPECT_EQ(second->node(), node);

    // Leaving the stage takes the body out; coming back keeps its velocity.
    second->setVelocity({50.0f, 0.0f});
    harness_.frames(1);
    Ptr<Node> keep(node);
    node->removeFromParent(false);
    EXPECT_EQ(world_->bodyCount(), 0u);
    EXPECT_EQ(second->world(), nullptr);
    scene_->addChild(node);
    EXPECT_EQ(world_->bodyCount(), 1u);
    harness_.frames(1);
    EXPECT_NEAR(second->velocity().x, 50.0f, 1e-3f);
}

TEST_F(PhysicsTest, DestroyedBodiesLeaveTheWorld) {
    world_->addBody(PhysicsBody::createBox({10.0f, 10.0f}));
    EXPECT_EQ(world_->bodyCount(), 1u);
    harness_.frames(1);  // the release pool destroys the unowned body
    EXPECT_EQ(world_->bodyCount(), 0u);
    harness_.frames(2);

    // A world that goes first lets go of its bodies.
    Ptr<PhysicsBody> body(PhysicsBody::createBox({10.0f, 10.0f}));
    auto world = std::make_unique<PhysicsWorld>(nullptr);
    world->addBody(body);
    world->addBody(body);
    EXPECT_EQ(world->bodyCount(), 1u);
    world.reset();
    EXPECT_EQ(body->world(), nullptr);
}

TEST_F(PhysicsTest, ListenerMayRemoveTheObstacleItHit) {
    world_->setGravity(kGravity);
    Node* rock = addBody(scene_, {200.0f, 300.0f}, kRockSize, kObstacle);
    Node* tuna = addBody(scene_, {200.0f, 500.0f}, kTunaSize, kTuna);
    onContact_ = [rock](PhysicsContact&) {
        rock->removeFromParent();
        return true;
    };

    harness_.frames(60);

    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(world_->bodyCount(), 1u);
    EXPECT_LT(tuna->positionY(), 250.0f) << "nothing left to stop the fall";
}

TEST_F(PhysicsTest, RefusedContactLetsTheBodyThroughForTheWholeEpisode) {
    world_->setGravity(kGravity);
    Node* rock = addBody(scene_, {200.0f, 300.0f}, kRockSize, kObstacle);
    Node* tuna = addBody(scene_, {200.0f, 500.0f}, kTunaSize, kTuna);
    onContact_ = [](PhysicsContact&) { return false; };

    harness_.frames(60);

    EXPECT_TRUE(reportedOnce(tuna, rock)) << reports_.size() << " reports";
    EXPECT_LT(tuna->positionY(), 250.0f);
}

}  // namespace
}  // namespace engine
