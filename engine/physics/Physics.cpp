#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

// How bodies sit on their nodes.
//
// A body is a box centred on the world position of its node's content centre
// plus the offset (both in the node's own units, so the node's world scale and
// rotation apply to them); the box measures size × the node's world scale.
// Box2D works in metres: PhysicsWorld::kUnitsPerMeter scene units make one.
//
// Non-dynamic bodies are Box2D kinematic bodies that are placed on their node
// (SetTransform) before every tick and carry no velocity of their own, so an
// obstacle that scrolls with its parent stops the dynamic body where it now
// is, without dragging it along by friction. Dynamic bodies are placed from
// their node once, and again whenever the node's position differs from what
// the world last wrote into it (the game moved it: the body is teleported and
// keeps its velocity); after every tick the node's position, in its parent's
// space, is set so that its content centre sits on the body.
//
// Box2D bodies are made lazily, at the first tick after a body joins the
// world, so that they start where their node is by then.

namespace engine {
namespace {

constexpr float kUnits = PhysicsWorld::kUnitsPerMeter;
constexpr float kPi = 3.14159265358979f;
// Box2D needs some area: thinner boxes are widened to this half-extent (metres).
constexpr float kMinHalfExtent = 0.005f;
// A very long frame runs at most this many ticks; the rest is dropped so that
// a stall does not snowball into ever longer frames.
constexpr int kMaxTicksPerFrame = 8;
// A speed above 1 splits a tick into this many sub-steps at most, so that no
// Box2D step is much longer than 1/60 s.
constexpr int kMaxPartsPerTick = 16;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toMeters(const Vec2& v) { return {v.x / kUnits, v.y / kUnits}; }
Vec2 toUnits(const b2Vec2& v) { return {v.x * kUnits, v.y * kUnits}; }

PhysicsBody* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetUserData().pointer);
}

// Where a body on `node` belongs, in world units.
struct Pose {
    Vec2 centre;
    float angle = 0.0f;  // counter-clockwise radians, as Box2D counts
    Vec2 scale{1.0f, 1.0f};
};

Pose poseOf(const Node& node, const Vec2& offset) {
    const Transform t = node.nodeToWorldTransform();
    const Size& content = node.contentSize();
    Pose pose;
    pose.centre = t.apply({content.width * 0.5f + offset.x, content.height * 0.5f + offset.y});
    pose.angle = std::atan2(t.b, t.a);
    pose.scale = {std::hypot(t.a, t.b), std::hypot(t.c, t.d)};
    return pose;
}

bool sameScale(const Vec2& a, const Vec2& b) {
    auto close = [](float x, float y) { return std::fabs(x - y) <= 1e-5f * std::max(1.0f, std::fabs(y)); };
    return close(a.x, b.x) && close(a.y, b.y);
}

}  // namespace

// ---- PhysicsBody ---------------------------------------------------------

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return initAndAutorelease(new PhysicsBody(), size, material, offset);
}

bool PhysicsBody::init(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    size_ = size;
    material_ = material;
    offset_ = offset;
    return true;
}

PhysicsBody::~PhysicsBody() {
    if (world_) world_->removeBody(this);
}

void PhysicsBody::setDynamic(bool dynamic) {
    dynamic_ = dynamic;
    if (world_) world_->bodyChanged(this);
}

void PhysicsBody::setRotationEnabled(bool enabled) {
    rotationEnabled_ = enabled;
    if (world_) world_->bodyChanged(this);
}

void PhysicsBody::setCategoryBitmask(std::uint32_t mask) {
    category_ = mask;
    if (world_) world_->bodyChanged(this);
}

void PhysicsBody::setCollisionBitmask(std::uint32_t mask) {
    collision_ = mask;
    if (world_) world_->bodyChanged(this);
}

void PhysicsBody::setContactTestBitmask(std::uint32_t mask) {
    // Read at the moment a contact begins; nothing to pass on.
    contactTest_ = mask;
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
    velocity_ = velocity;
    // Setting a velocity is safe even inside a step (a contact callback), and
    // the solver picks it up in the same step.
    auto* body = static_cast<b2Body*>(b2body_);
    if (body && body->GetType() == b2_dynamicBody) body->SetLinearVelocity(toMeters(velocity));
}

Vec2 PhysicsBody::velocity() const {
    const auto* body = static_cast<const b2Body*>(b2body_);
    if (body && body->GetType() == b2_dynamicBody) return toUnits(body->GetLinearVelocity());
    return velocity_;
}

// ---- PhysicsWorld --------------------------------------------------------

struct PhysicsWorld::Impl final : b2ContactFilter, b2ContactListener {
    // What the world keeps per body, and the settings last handed to Box2D.
    struct Entry {
        PhysicsBody* body = nullptr;
        b2Body* b2 = nullptr;
        bool dynamic = true;
        bool fixedRotation = false;
        std::uint32_t category = 0;
        std::uint32_t collision = 0;
        Vec2 shapeScale{1.0f, 1.0f};
        // The node's position and rotation as the world last saw or wrote them.
        Vec2 writtenPosition;
        float writtenRotation = 0.0f;
        // The body's angle at that moment.
        float bodyAngle = 0.0f;
    };

    Impl() : world(b2Vec2(0.0f, 0.0f)) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
        // A sleeping body misses contacts with an obstacle that is teleported
        // onto it; the worlds here hold a few dozen bodies at most.
        world.SetAllowSleeping(false);
    }

    ~Impl() override {
        world.SetContactListener(nullptr);
        world.SetContactFilter(nullptr);
    }

    Entry* find(const PhysicsBody* body) {
        for (auto& e : entries)
            if (e.body == body) return &e;
        return nullptr;
    }

    // ---- Box2D bodies ----

    void addShape(Entry& e, const Vec2& scale) {
        const PhysicsBody& body = *e.body;
        const float hx = std::max(std::fabs(body.size_.width * scale.x) * 0.5f / kUnits, kMinHalfExtent);
        const float hy = std::max(std::fabs(body.size_.height * scale.y) * 0.5f / kUnits, kMinHalfExtent);
        b2PolygonShape box;
        box.SetAsBox(hx, hy);
        b2FixtureDef def;
        def.shape = &box;
        def.density = std::max(body.material_.density, 0.0f);
        def.friction = std::max(body.material_.friction, 0.0f);
        def.restitution = std::max(body.material_.restitution, 0.0f);
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(e.body);
        e.b2->CreateFixture(&def);
        e.shapeScale = scale;
    }

    void create(Entry& e, const Node& node) {
        PhysicsBody& body = *e.body;
        const Pose pose = poseOf(node, body.offset_);
        b2BodyDef def;
        def.type = body.dynamic_ ? b2_dynamicBody : b2_kinematicBody;
        def.position = toMeters(pose.centre);
        def.angle = pose.angle;
        def.fixedRotation = !body.rotationEnabled_;
        if (body.dynamic_) def.linearVelocity = toMeters(body.velocity_);
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
        e.b2 = world.CreateBody(&def);
        addShape(e, pose.scale);
        e.dynamic = body.dynamic_;
        e.fixedRotation = !body.rotationEnabled_;
        e.category = body.category_;
        e.collision = body.collision_;
        e.writtenPosition = node.position();
        e.writtenRotation = node.rotation();
        e.bodyAngle = pose.angle;
        body.b2body_ = e.b2;
    }

    // Takes a Box2D body out of play. Inside a step Box2D cannot destroy it:
    // it is cut off from its PhysicsBody (so no callback sees it and its
    // contacts are disabled) and destroyed once the step returns.
    void discard(b2Body* b2) {
        if (!world.IsLocked()) {
            world.DestroyBody(b2);
            return;
        }
        b2->GetUserData().pointer = 0;
        for (b2Fixture* f = b2->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
        doomed.push_back(b2);
    }

    void destroyDoomed() {
        for (b2Body* b2 : doomed) world.DestroyBody(b2);
        doomed.clear();
    }

    // Puts a dynamic body where its node is, keeping its velocity.
    void teleport(Entry& e, const Node& node) {
        const Pose pose = poseOf(node, e.body->offset_);
        const float angle = e.body->rotationEnabled_ ? pose.angle : e.b2->GetAngle();
        e.b2->SetTransform(toMeters(pose.centre), angle);
        e.writtenPosition = node.position();
        e.writtenRotation = node.rotation();
        e.bodyAngle = angle;
    }

    // Hands changed settings to Box2D (never inside a step).
    void reconcile(Entry& e) {
        PhysicsBody& body = *e.body;
        if (!e.b2 || world.IsLocked()) return;
        if (e.dynamic != body.dynamic_) {
            if (body.dynamic_) {
                e.b2->SetType(b2_dynamicBody);
                e.b2->SetLinearVelocity(toMeters(body.velocity_));
                if (body.node_) teleport(e, *body.node_);
            } else {
                // Kept for the day it becomes dynamic again; a non-dynamic
                // body only follows its node.
                body.velocity_ = toUnits(e.b2->GetLinearVelocity());
                e.b2->SetType(b2_kinematicBody);
                e.b2->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
                e.b2->SetAngularVelocity(0.0f);
            }
            e.dynamic = body.dynamic_;
        }
        if (e.fixedRotation == body.rotationEnabled_) {
            e.fixedRotation = !body.rotationEnabled_;
            e.b2->SetFixedRotation(e.fixedRotation);
            if (e.fixedRotation) e.b2->SetAngularVelocity(0.0f);
        }
        if (e.category != body.category_ || e.collision != body.collision_) {
            e.category = body.category_;
            e.collision = body.collision_;
            for (b2Fixture* f = e.b2->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        }
    }

    // Before a tick: make missing bodies, pass on changed settings, and read
    // the nodes (every non-dynamic body, and the dynamic ones the game moved).
    void prepare() {
        for (auto& e : entries) {
            Node* node = e.body->node_;
            if (!node) continue;
            if (!e.b2) {
                create(e, *node);
                continue;
            }
            reconcile(e);
            const Pose pose = poseOf(*node, e.body->offset_);
            if (!sameScale(pose.scale, e.shapeScale)) {
                e.b2->DestroyFixture(e.b2->GetFixtureList());
                addShape(e, pose.scale);
            }
            if (!e.dynamic) {
                const b2Vec2 target = toMeters(pose.centre);
                if (target != e.b2->GetPosition() || pose.angle != e.b2->GetAngle())
                    e.b2->SetTransform(target, pose.angle);
                continue;
            }
            const bool moved = node->position() != e.writtenPosition ||
                               (e.body->rotationEnabled_ && node->rotation() != e.writtenRotation);
            if (moved) teleport(e, *node);
        }
    }

    // After a tick: every dynamic body moves its node.
    void writeBack() {
        for (auto& e : entries) {
            Node* node = e.body->node_;
            if (!node || !e.b2 || !e.dynamic) continue;
            if (e.body->rotationEnabled_) {
                const float angle = e.b2->GetAngle();
                const float turned = angle - e.bodyAngle;
                // Node rotation is clockwise degrees; Box2D turns counter-clockwise in radians.
                if (turned != 0.0f) node->setRotation(node->rotation() - turned * 180.0f / kPi);
                e.bodyAngle = angle;
            }
            const Vec2 target = toUnits(e.b2->GetPosition());
            const Vec2 delta = target - poseOf(*node, e.body->offset_).centre;
            if (delta.x != 0.0f || delta.y != 0.0f) {
                Vec2 local = delta;
                if (Node* parent = node->parent()) {
                    const Transform inv = parent->nodeToWorldTransform().inverse();
                    local = {inv.a * delta.x + inv.c * delta.y, inv.b * delta.x + inv.d * delta.y};
                }
                node->setPosition(node->position() + local);
            }
            e.writtenPosition = node->position();
            e.writtenRotation = node->rotation();
        }
    }

    // ---- Box2D callbacks ----

    // Collision filter; Box2D itself already rules out pairs without a dynamic body.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const PhysicsBody* a = bodyOf(fixtureA);
        const PhysicsBody* b = bodyOf(fixtureB);
        if (!a || !b) return false;
        return (a->category_ & b->collision_) != 0 && (b->category_ & a->collision_) != 0;
    }

    void BeginContact(b2Contact* contact) override {
        PhysicsBody* a = bodyOf(contact->GetFixtureA());
        PhysicsBody* b = bodyOf(contact->GetFixtureB());
        if (!a || !b) return;
        if ((a->category_ & b->contactTest_) == 0 || (b->category_ & a->contactTest_) == 0) return;
        // A listener may drop the last reference to a node and its body.
        Ptr<PhysicsBody> keepA(a), keepB(b);
        PhysicsContact report(a, b);
        if (!Director::instance().events().dispatchContactBegin(report)) {
            refused.insert(contact);
            contact->SetEnabled(false);
        }
    }

    void EndContact(b2Contact* contact) override { refused.erase(contact); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const PhysicsBody* a = bodyOf(contact->GetFixtureA());
        const PhysicsBody* b = bodyOf(contact->GetFixtureB());
        if (!a || !b || refused.count(contact) != 0) {
            contact->SetEnabled(false);
            return;
        }
        // Combined as the product of the two bodies' values.
        contact->SetFriction(a->material_.friction * b->material_.friction);
        contact->SetRestitution(a->material_.restitution * b->material_.restitution);
    }

    b2World world;
    std::vector<Entry> entries;     // in the order the bodies joined
    std::vector<b2Body*> doomed;    // removed during a step
    std::set<b2Contact*> refused;   // touching pairs whose listener said no
    double pendingTime = 0.0;       // frame time not yet simulated
    bool stepping = false;
};

PhysicsWorld::PhysicsWorld(Scene* scene) : impl_(std::make_unique<Impl>()), scene_(scene) {
    setGravity(gravity_);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl_->entries) {
        if (e.b2 && e.dynamic) e.body->velocity_ = toUnits(e.b2->GetLinearVelocity());
        e.body->world_ = nullptr;
        e.body->b2body_ = nullptr;
    }
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    gravity_ = gravity;
    impl_->world.SetGravity(toMeters(gravity));
}

void PhysicsWorld::step(float dt) {
    Impl& impl = *impl_;
    // A contact callback that steps the world again is ignored.
    if (impl.stepping) return;
    const float speed = speed_;
    // Speed 0 freezes the world: no motion, no contacts, and no time saved up.
    if (!(dt > 0.0f) || !(speed > 0.0f)) return;

    impl.pendingTime += dt;
    // Frames of 1/60 s in float arithmetic run exactly one tick each.
    int ticks = static_cast<int>(std::floor(impl.pendingTime / kTick + 1e-3));
    if (ticks <= 0) return;
    impl.pendingTime -= ticks * kTick;
    if (ticks > kMaxTicksPerFrame) {
        ticks = kMaxTicksPerFrame;
        impl.pendingTime = 0.0;
    }
    const int parts = std::clamp(static_cast<int>(std::ceil(speed)), 1, kMaxPartsPerTick);
    const float h = static_cast<float>(kTick) * speed / static_cast<float>(parts);

    for (int tick = 0; tick < ticks; ++tick) {
        impl.prepare();
        for (int part = 0; part < parts; ++part) {
            impl.stepping = true;
            impl.world.Step(h, kVelocityIterations, kPositionIterations);
            impl.stepping = false;
            impl.destroyDoomed();
            for (auto& e : impl.entries) impl.reconcile(e);
        }
        impl.writeBack();
    }
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->entries.size(); }

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (!body || body->world_ == this) return;
    if (body->world_) body->world_->removeBody(body);
    body->world_ = this;
    Impl::Entry entry;
    entry.body = body;
    impl_->entries.push_back(entry);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (!body || body->world_ != this) return;
    Impl& impl = *impl_;
    auto it = std::find_if(impl.entries.begin(), impl.entries.end(),
                           [body](const Impl::Entry& e) { return e.body == body; });
    if (it != impl.entries.end()) {
        if (it->b2) {
            if (it->dynamic) body->velocity_ = toUnits(it->b2->GetLinearVelocity());
            impl.discard(it->b2);
        }
        impl.entries.erase(it);
    }
    body->world_ = nullptr;
    body->b2body_ = nullptr;
}

void PhysicsWorld::bodyChanged(PhysicsBody* body) {
    if (Impl::Entry* e = impl_->find(body)) impl_->reconcile(*e);
}

}  // namespace engine
