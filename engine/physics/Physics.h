#pragma once
// Physics on Box2D. Bodies are boxes attached to nodes: a dynamic body drives
// its node (after every step the node's position in its parent's space is set
// from the body), a non-dynamic body follows its node's world transform
// (read before every step, so motion of any ancestor moves it too). A
// setPosition by the game teleports a dynamic body; its velocity is kept.
//
// Two bodies collide when (A.category & B.collision) and (B.category &
// A.collision) are both non-zero and at least one is dynamic. A colliding pair
// is reported (contact begin, once per touching episode) only when
// (A.category & B.contactTest) and (B.category & A.contactTest) are both
// non-zero. Stepping is in fixed sub-steps of 1/60 s scaled by the speed;
// speed 0 freezes the world.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Node;
class Scene;
class PhysicsWorld;

struct PhysicsMaterial {
    float density = 1.0f;
    float restitution = 0.0f;
    float friction = 0.0f;
};

class PhysicsBody : public Object {
public:
    // A box of `size` (in the node's units, scaled by the node's world scale), centred on the node plus `offset`.
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = {}, const Vec2& offset = {});
    bool init(const Size& size, const PhysicsMaterial& material, const Vec2& offset);
    ~PhysicsBody() override;

    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    void setRotationEnabled(bool enabled);
    bool isRotationEnabled() const { return rotationEnabled_; }
    void setCategoryBitmask(std::uint32_t mask);
    void setCollisionBitmask(std::uint32_t mask);
    void setContactTestBitmask(std::uint32_t mask);
    std::uint32_t categoryBitmask() const { return category_; }
    std::uint32_t collisionBitmask() const { return collision_; }
    std::uint32_t contactTestBitmask() const { return contactTest_; }
    void setVelocity(const Vec2& velocity);
    Vec2 velocity() const;

    const Size& boxSize() const { return size_; }
    const Vec2& offset() const { return offset_; }
    const PhysicsMaterial& material() const { return material_; }
    Node* node() const { return node_; }
    PhysicsWorld* world() const { return world_; }

protected:
    PhysicsBody() = default;

private:
    friend class Node;
    friend class PhysicsWorld;
    struct Impl;
    Size size_;
    Vec2 offset_;
    PhysicsMaterial material_;
    bool dynamic_ = true;
    bool rotationEnabled_ = true;
    std::uint32_t category_ = 0xFFFFFFFFu;
    std::uint32_t collision_ = 0xFFFFFFFFu;
    std::uint32_t contactTest_ = 0;
    Vec2 velocity_;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    void* b2body_ = nullptr;
};

class PhysicsContact {
public:
    PhysicsContact(PhysicsBody* a, PhysicsBody* b) : a_(a), b_(b) {}
    PhysicsBody* bodyA() const { return a_; }
    PhysicsBody* bodyB() const { return b_; }

private:
    PhysicsBody* a_;
    PhysicsBody* b_;
};

// One per scene made with physics; steps while its scene is the running one.
class PhysicsWorld {
public:
    // Scene units (design pixels) per Box2D metre. Box2D is tuned for moving
    // bodies of 0.1 to 10 m; at this scale a body of tens to a few hundred
    // units is 0.1 to a few metres and a speed of 300 units/s is 3 m/s.
    static constexpr float kUnitsPerMeter = 100.0f;
    // Length of one simulation tick before the speed is applied.
    static constexpr double kTick = 1.0 / 60.0;

    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(const Vec2& gravity);
    Vec2 gravity() const { return gravity_; }
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }

    // Step 6 of the frame.
    void step(float dt);
    std::size_t bodyCount() const;

    // Called by nodes as bodies are attached, detached, enter and leave the stage.
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);

    Scene* scene() const { return scene_; }

private:
    friend class PhysicsBody;
    // A body's settings changed: applied at once, or before the next tick when
    // the world is in the middle of a step.
    void bodyChanged(PhysicsBody* body);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Scene* scene_;
    Vec2 gravity_{0, -98.0f};
    float speed_ = 1.0f;
};

}  // namespace engine
