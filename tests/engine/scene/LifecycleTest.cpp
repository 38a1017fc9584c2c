// Off-stage pausing, clean-up, reference counting and the containers.
#include "SceneTestSupport.h"
#include "engine/core/Containers.h"
#include "engine/core/Object.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

// A node that starts its own animation in init, as the game's overlays do.
class SelfAnimating : public Node {
public:
    // The node is initialised before actions are put on it and handed to the release pool last, so
    // the caller has to retain it or give it a parent before the frame ends. The counter is kept
    // by reference and must outlive the node's actions.
    static SelfAnimating* create(int& calls) {
        auto* n = new SelfAnimating();
        n->init();
        n->setup(calls);
        n->autorelease();
        return n;
    }
    void setup(int& calls) {
        runAction(FadeOut::create(1.0f));
        runAction(Sequence::create({Delay::create(0.5f), Call::create([&calls] { ++calls; })}));
        scheduleUpdate();
    }
    // Counts calls, not time, so it can be compared with a number of frames.
    void update(float) override { ++updates; }
    int updates = 0;
};

class OffStageTest : public SceneTest {};

TEST_F(OffStageTest, ActionsStartWhenTheNodeEntersTheRunningTree) {
    int calls = 0;
    // Held by the test, because no parent on stage owns the node while the first two seconds pass.
    Ptr<SelfAnimating> node = SelfAnimating::create(calls);
    Node* offStageParent = Node::create();
    Ptr<Node> holdParent(offStageParent);
    offStageParent->addChild(node);  // a parent that is not on stage does not start it either
    // Longer than the fade and the delayed call together, so either would have finished if time
    // counted off stage.
    h.advance(2.0);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->updates, 0);
    EXPECT_FALSE(node->isRunning());

    root->addChild(offStageParent);
    EXPECT_TRUE(node->isRunning());
    EXPECT_EQ(calls, 0) << "entering fires nothing by itself";
    // The full half second is still to run after entry, which shows that the actions begin here:
    // 30 updates, the call exactly on time and the fade at 127.
    h.advance(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->updates, 30);
    EXPECT_NEAR(node->opacity(), 127, 1);
    h.advance(0.5);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(OffStageTest, RemovalWithCleanupStopsTheWholeSubtreeForGood) {
    // parent -> child -> grandchild, each with a delayed call, an update and a keyed timer.
    int calls = 0;
    std::vector<Ptr<Probe>> nodes;
    // The strong references keep the three nodes alive after removal, so their state can be
    // examined.
    for (int i = 0; i < 3; ++i) nodes.emplace_back(Probe::create());
    root->addChild(nodes[0]);
    nodes[0]->addChild(nodes[1]);
    nodes[1]->addChild(nodes[2]);
    for (auto& n : nodes) {
        n->runAction(Sequence::create({Delay::create(0.5f), Call::create([&calls] { ++calls; })}));
        n->scheduleUpdate(0.25f);
    }
    // Shorter than the 0.25 second update interval and the 0.5 second delay, so nothing has fired
    // before the removal and the final counts must all be 0.
    h.advance(0.1);
    // With true, actions and updates are dropped for the node and its descendants, not just
    // paused; entering the stage again therefore finds nothing to resume.
    nodes[0]->removeFromParent(true);
    for (auto& n : nodes) {
        EXPECT_FALSE(n->isRunning());
        EXPECT_EQ(n->runningActionCount(), 0u);
        EXPECT_FALSE(n->isUpdateScheduled());
    }
    root->addChild(nodes[0]);  // back on stage: nothing comes back
    h.advance(2.0);
    EXPECT_EQ(calls, 0);
    for (auto& n : nodes) EXPECT_EQ(n->updates, 0);
}

TEST_F(OffStageTest, RemovalWithoutCleanupKeepsARunningFadeForReparenting) {
    Node* panel = Node::create();
    root->addChild(panel);
    panel->setOpacity(0);
    panel->runAction(FadeIn::create(1.0f));
    h.advance(0.5);
    const std::uint8_t halfWay = panel->opacity();
    EXPECT_NEAR(halfWay, 127, 1);

    Ptr<Node> hold(panel);
    // With false, the fade stays attached to the panel but gets no time until the panel is on
    // stage again.
    panel->removeFromParent(false);
    // The fade had only half a second left, so a full second would have finished it had it gone on
    // running.
    h.advance(1.0);
    EXPECT_EQ(panel->opacity(), halfWay) << "paused while off stage";
    EXPECT_EQ(panel->runningActionCount(), 1u);

    Node* box = Node::create();
    root->addChild(box);
    box->addChild(panel);
    // Exactly the remaining half second: the fade picks up where it was paused, under a different
    // parent.
    h.advance(0.5);
    EXPECT_EQ(panel->opacity(), 255);
}

// ---- reference counting ------------------------------------------------------------

class OwnershipTest : public SceneTest {};

TEST_F(OwnershipTest, PoolParentsContainersAndWeakReferences) {
    {
        SCOPED_TRACE("an autoreleased node nobody keeps goes at the end of the frame");
        Weak<Node> weak = Node::create();
        EXPECT_TRUE(weak);
        // The pool is emptied at the end of the frame and held the only reference.
        h.frames(1);
        EXPECT_FALSE(weak);
    }
    {
        SCOPED_TRACE("a parent keeps its child; removal destroys it at once");
        Node* child = Node::create();
        Weak<Node> weak = child;
        root->addChild(child);
        // Until the pool has let go, the count would include its reference. Afterwards the
        // parent's is the only one, and removal destroys the child immediately.
        h.frames(2);
        ASSERT_TRUE(weak);
        EXPECT_EQ(child->referenceCount(), 1u);
        child->removeFromParent();
        EXPECT_FALSE(weak) << "destroyed inside removeFromParent";
    }
    {
        SCOPED_TRACE("removing a parent destroys its subtree");
        Node* parent = Node::create();
        Node* child = Node::create();
        parent->addChild(child);
        root->addChild(parent);
        Weak<Node> weakChild = child;
        // Needed for the same reason: a node still in the pool would survive the removal of its
        // parent.
        h.frames(1);
        root->removeAllChildren();
        EXPECT_FALSE(weakChild);
    }
    {
        SCOPED_TRACE("retaining vector: push retains, copy retains again, erase and clear release");
        Weak<Node> a = Node::create();
        Weak<Node> b = Node::create();
        // Allocated on the heap so that the original can be destroyed while its copy lives on.
        // With the pool emptied, the two vectors account for the count of 2.
        auto* vec = new RetainVector<Node>{a.get(), b.get()};
        h.frames(1);
        ASSERT_TRUE(a && b);
        RetainVector<Node> copy = *vec;
        EXPECT_EQ(a->referenceCount(), 2u);
        delete vec;
        EXPECT_TRUE(a && b);
        // The copy is now the only holder, so erasing the first entry destroys a and leaves b
        // alone.
        copy.erase(0);
        EXPECT_FALSE(a);
        EXPECT_TRUE(b);
        copy.clear();
        EXPECT_FALSE(b);
    }
    {
        SCOPED_TRACE("retaining map keeps its values and releases a replaced one");
        RetainMap<Node> map;
        Weak<Node> first = Node::create();
        map.insert("k", first.get());
        h.frames(1);
        ASSERT_TRUE(first);
        // Replacing the value drops the only reference to the first node. The new one is still in
        // the pool here, so it is looked up again after another frame, when only the map can be
        // holding it.
        map.insert("k", Node::create());
        EXPECT_FALSE(first);
        EXPECT_NE(map.find("k"), nullptr);
        h.frames(1);
        EXPECT_NE(map.find("k"), nullptr);
    }
    {
        SCOPED_TRACE("an action keeps its target alive until it is done");
        Node* node = Node::create();
        root->addChild(node);
        Weak<Node> weak = node;
        // Removal without clean-up leaves the other delay attached. At that point 0.3 of its 0.5
        // seconds remain, and it is now what keeps the node alive.
        node->runAction(Sequence::create({Delay::create(0.2f), Call::create([node] { node->removeFromParent(false); })}));
        node->runAction(Delay::create(0.5f));
        h.advance(0.3);
        ASSERT_TRUE(weak) << "the running delay holds it off stage";
        EXPECT_FALSE(weak->isRunning());
        // On stage, 0.6 seconds in total would have ended the delay and freed the node.
        h.advance(0.3);
        EXPECT_TRUE(weak) << "an off-stage action never finishes, so it still holds it";
        // Dropping the delay gives up the last reference, so the node is destroyed by this call.
        weak->stopAllActions();
        EXPECT_FALSE(weak);
    }
}

// Ties a touch listener, a keyed timer and an update to one node, then checks that destroying the
// node takes them along without any being removed by hand.
TEST_F(OwnershipTest, DestroyedNodesLeaveNoListenersOrTimersBehind) {
    Node* node = Node::create();
    root->addChild(node);
    auto* listener = SingleTouchListener::create();
    listener->onTouchBegan = [](Touch*, TouchEvent*) { return true; };
    director().events().addListener(listener, node);
    director().scheduler().schedule(node, "tick", 0.0f, [](float) {});
    node->scheduleUpdate();
    h.frames(1);  // out of the release pool: only its parent holds it
    // Compared as a difference, so listeners registered elsewhere do not matter.
    const std::size_t before = director().events().touchListenerCount();
    node->removeFromParent();
    EXPECT_EQ(director().events().touchListenerCount(), before - 1);
    EXPECT_FALSE(director().scheduler().isScheduled(node, "tick"));
    h.advance(0.1);  // nothing may call into the destroyed node
}

// ---- geometry and opacity -----------------------------------------------------------

struct BoxCase {
    const char* name;
    bool parentIsLayer;
    Vec2 parentPos;
    float parentScale;
    Vec2 pos, anchor;
    Size size;
    float scale, rotation;
    // Worked out by hand from position, anchor, size, scale and rotation, without the parent's own
    // placement; worldCentre adds that in.
    Rect box;        // in the parent's space
    Vec2 worldCentre;
};

class GeometryTest : public SceneTest {};

// A 100 by 50 node centred on (320, 368) starts at (270, 343); scale 2 doubles the size about the
// anchor and moves the origin to (220, 318). A quarter turn swaps width and height, giving (75,
// 50, 50, 100) around (100, 100).
TEST_F(GeometryTest, BoundingBoxIsInParentSpaceAndWorldPositionsIncludeAncestors) {
    const std::vector<BoxCase> cases = {
        {"anchor at the centre", false, {0, 200}, 1, {320, 368}, {0.5f, 0.5f}, {100, 50}, 1, 0, {270, 343, 100, 50}, {320, 568}},
        {"scaled about the anchor", false, {0, 200}, 1, {320, 368}, {0.5f, 0.5f}, {100, 50}, 2, 0, {220, 318, 200, 100}, {320, 568}},
        {"anchor at the corner", false, {0, 200}, 1, {10, 20}, {0, 0}, {100, 50}, 1, 0, {10, 20, 100, 50}, {60, 245}},
        {"rotated 90 degrees clockwise", false, {0, 0}, 1, {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 90, {75, 50, 50, 100}, {100, 100}},
        {"anchor (0, 1)", false, {0, 0}, 1, {0, 1026}, {0, 1}, {640, 250}, 1, 0, {0, 776, 640, 250}, {320, 901}},
        {"inside a layer scaled about its centre", true, {0, 200}, 0.5f, {0, 0}, {0, 0}, {20, 20}, 1, 0, {0, 0, 20, 20}, {165, 389}},
        {"inside a shifted layer", true, {-500, 0}, 1, {600, 100}, {0.5f, 0.5f}, {20, 20}, 1, 0, {590, 90, 20, 20}, {100, 100}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = c.parentIsLayer ? static_cast<Node*>(Layer::create()) : Node::create();
        // The size matters for a layer because it scales about its centre, here (320, 368). The
        // local point (10, 10) at scale 0.5 becomes 320 - 155 = 165 across and 200 + 368 - 179 =
        // 389 up.
        if (c.parentIsLayer) parent->setContentSize({640, 736});
        parent->setPosition(c.parentPos);
        parent->setScale(c.parentScale);
        root->addChild(parent);
        Node* node = Node::create();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.pos);
        node->setScale(c.scale);
        node->setRotation(c.rotation);
        parent->addChild(node);
        const Rect box = node->boundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
        // The middle of the node in its own space, whatever its anchor. Converting the result back
        // has to undo the scale, rotation and offset of both node and parent.
        const Vec2 centre = node->convertToWorldSpace({c.size.width / 2, c.size.height / 2});
        EXPECT_NEAR(centre.x, c.worldCentre.x, 1e-3);
        EXPECT_NEAR(centre.y, c.worldCentre.y, 1e-3);
        const Vec2 back = node->convertToNodeSpace(centre);
        EXPECT_NEAR(back.x, c.size.width / 2, 1e-3);
        EXPECT_NEAR(back.y, c.size.height / 2, 1e-3);
        parent->removeFromParent();
    }
}

TEST_F(GeometryTest, DefaultsOfEachKind) {
    Node* node = Node::create();
    EXPECT_EQ(node->tag(), -1);
    EXPECT_EQ(node->anchorPoint(), Vec2(0, 0));
    EXPECT_TRUE(node->isCascadeOpacityEnabled());
    // The alpha of the colour passed in becomes the layer's opacity, so this layer starts out at
    // 0. Without a size of its own it takes 640 by 1136.
    ColorLayer* layer = ColorLayer::create({0, 100, 0, 0});
    EXPECT_EQ(layer->contentSize(), Size(640, 1136));
    EXPECT_EQ(layer->opacity(), 0);
    EXPECT_EQ(layer->fillColor(), (Color4{0, 100, 0, 0}));
    EXPECT_FALSE(layer->isCascadeOpacityEnabled());
    EXPECT_TRUE(layer->ignoresAnchorForPosition());
    EXPECT_EQ(Layer::create()->contentSize(), Size(640, 1136));
}

struct CascadeCase {
    const char* name;
    std::function<Node*()> makeParent;
    // Only false is applied to the parent; true leaves its default as it is.
    bool cascadeOn;
    std::uint8_t parentOpacity, childOpacity, grandOpacity;
    std::uint8_t childShown, grandShown;
};

// Shown opacity is the node's own times what its parent passes down, over 255: 128 * 128 / 255 is
// about 64. A parent that does not cascade affects nothing below it, but the child still passes
// its own opacity on, so a child at 200 shows its grandchild at 200.
TEST_F(GeometryTest, OpacityCascadesThroughNodesButNotThroughColourLayers) {
    const std::vector<CascadeCase> cases = {
        {"plain node cascades", [] { return Node::create(); }, true, 128, 255, 255, 128, 128},
        {"cascade multiplies down the chain", [] { return Node::create(); }, true, 128, 128, 255, 64, 64},
        {"a parent at 0 hides its subtree", [] { return Node::create(); }, true, 0, 255, 255, 0, 0},
        {"cascade switched off", [] { return Node::create(); }, false, 0, 200, 255, 200, 200},
        {"colour layer does not cascade", [] { return ColorLayer::create({0, 0, 0, 0}); }, false, 0, 255, 100, 255, 100},
        {"plain layer does not cascade", [] { return Layer::create(); }, false, 10, 50, 255, 50, 50},
    };
    for (const CascadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = c.makeParent();
        if (!c.cascadeOn) parent->setCascadeOpacityEnabled(false);
        parent->setOpacity(c.parentOpacity);
        Node* child = Node::create();
        child->setOpacity(c.childOpacity);
        Node* grand = Node::create();
        grand->setOpacity(c.grandOpacity);
        root->addChild(parent);
        parent->addChild(child);
        child->addChild(grand);
        EXPECT_EQ(child->displayedOpacity(), c.childShown);
        EXPECT_EQ(grand->displayedOpacity(), c.grandShown);
        parent->removeFromParent();
    }
    Node* tinted = Node::create();
    // Colours multiply channel by channel, so the parent's blue of 0 removes the child's blue,
    // while red and green pass through unchanged. Neither node is on stage, so this does not
    // depend on running.
    tinted->setColor({255, 255, 0});
    Node* inner = Node::create();
    inner->setColor({128, 255, 255});
    tinted->addChild(inner);
    EXPECT_EQ(inner->displayedColor(), (Color3{128, 255, 0}));
}

}  // namespace
