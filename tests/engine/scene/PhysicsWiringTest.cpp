// Bodies join their scene's world while their node is on stage.
#include "SceneTestSupport.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Takes one node through entering the stage, swapping bodies, leaving and returning, and checks
// the world's body count along the way. setPhysicsBody ties a body to its node at once, but the
// world holds it only while the node is on a running stage. The last part steps the world and
// checks the fall.
TEST(PhysicsWiringTest, BodiesFollowTheirNodesOnAndOffStage) {
    engine::testing::Harness h;
    Scene* scene = Scene::createWithPhysics();
    ASSERT_NE(scene->physicsWorld(), nullptr);
    PhysicsWorld& world = *scene->physicsWorld();
    Layer* root = Layer::create();
    scene->addChild(root);

    Ptr<Node> node(Node::create());
    node->setContentSize({10, 10});
    PhysicsBody* first = PhysicsBody::createBox({8, 8});
    node->setPhysicsBody(first);
    EXPECT_EQ(first->node(), node.get());
    root->addChild(node);
    EXPECT_EQ(world.bodyCount(), 0u) << "the scene is not running yet";

    h.runScene(scene);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_EQ(first->world(), &world);

    // Keeps the first body alive after the swap, so that its world() and node() can still be read.
    Ptr<PhysicsBody> keepFirst(first);
    PhysicsBody* second = PhysicsBody::createBox({8, 8});
    node->setPhysicsBody(second);
    EXPECT_EQ(world.bodyCount(), 1u) << "a new body replaces the old one in the world";
    EXPECT_EQ(first->world(), nullptr);
    EXPECT_EQ(first->node(), nullptr);
    EXPECT_EQ(second->world(), &world);

    node->removeFromParent(false);
    EXPECT_EQ(world.bodyCount(), 0u);
    root->addChild(node);
    EXPECT_EQ(world.bodyCount(), 1u);

    // A dynamic body falls under gravity: the director steps the running scene's world.
    world.setGravity({0, -100});
    node->setPosition(100, 500);
    // Free fall over 0.5 s is about 0.5 * 100 * 0.25 = 12.5, so y ends near 487.5, below the bound
    // of 495.
    h.advance(0.5);
    EXPECT_LT(node->positionY(), 495.0f);
    EXPECT_NEAR(node->positionX(), 100.0f, 1e-3);
}

}  // namespace
