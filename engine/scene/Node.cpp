/*
 * Maintains the scene tree: who owns whom, which nodes are running, where they sit and in what
 * order they are drawn. A parent holds one reference on each child, taken in attachChild and given
 * back in detachChild or the destructor; a node holds its physics body the same way. Entering runs
 * from parent to children and leaving from children to parent, with bodies joining and leaving the
 * scene's physics world on the way. Changes to the tree, z order or running state advance a shared
 * generation counter. The drawing order itself is built by collectDrawOrder, on which
 * forEachInDrawOrder and findNodeByPath rest.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Action.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
// A cached order is current only while this equals the value it was built at. Both counters are
// plain integers without locking, so trees must be changed from one thread.
std::uint64_t g_orderGeneration = 1;
// Incremented before use, so the first child attached gets 1 and 0 means not attached yet.
// Attaching a node again gives it a new number, which puts it after siblings of equal local z.
std::uint64_t g_arrivalCounter = 0;

std::uint8_t cascade(std::uint8_t own, std::uint8_t parentDisplayed) {
    // Multiplied as unsigned because the product can reach 65025. 255 leaves the other value
    // unchanged and the division rounds down: 200 under 128 gives 25600 / 255 = 100.
    return static_cast<std::uint8_t>(static_cast<unsigned>(own) * parentDisplayed / 255u);
}

Color3 cascade(const Color3& own, const Color3& parentDisplayed) {
    return {cascade(own.r, parentDisplayed.r), cascade(own.g, parentDisplayed.g), cascade(own.b, parentDisplayed.b)};
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    Director& director = Director::instance();
    // The director's managers know this node by its address, so their entries are dropped before
    // the memory goes.
    director.events().removeListenersForNode(this);
    director.scheduler().unscheduleUpdate(this);
    director.scheduler().unscheduleAllForTarget(this);
    if (director.actions().countForTarget(this) > 0) director.actions().removeAllFromTarget(this);

    std::vector<Node*> children;
    // Emptying children_ first means that nothing run by the releases below can find a
    // half-released list here.
    children.swap(children_);
    for (Node* child : children) {
        // A child that something else still holds survives this node, so its parent pointer must
        // not be left dangling.
        child->parent_ = nullptr;
        child->release();
    }
    if (body_) {
        if (PhysicsWorld* world = body_->world()) world->removeBody(body_);
        // The body may also have other holders, so its link back to this node is cut before the
        // reference is given up.
        body_->node_ = nullptr;
        body_->release();
        body_ = nullptr;
    }
    markOrderDirty();
}

Node* Node::create() { return initAndAutorelease(new Node()); }
bool Node::init() { return true; }

// ---- geometry -------------------------------------------------------------

void Node::setPosition(const Vec2& p) { position_ = p; }
void Node::setPositionX(float x) { position_.x = x; }
void Node::setPositionY(float y) { position_.y = y; }
void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
void Node::setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScaleX(float s) { scaleX_ = s; }
void Node::setScaleY(float s) { scaleY_ = s; }
void Node::setRotation(float degrees) { rotation_ = degrees; }

Transform Node::nodeToParentTransform() const {
    // Scale, then rotate clockwise, about the pivot; then place the pivot.
    float cosR = 1.0f, sinR = 0.0f;
    if (rotation_ != 0.0f) {
        const double radians = static_cast<double>(rotation_) * 3.14159265358979323846 / 180.0;
        cosR = static_cast<float>(std::cos(radians));
        sinR = static_cast<float>(std::sin(radians));
    }
    Transform t;
    // With y pointing up, positive degrees turn clockwise: at 90 and scale 1, a = 0 and b = -1, so
    // the point (1, 0) goes to (0, -1).
    t.a = cosR * scaleX_;
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    // Ordinary nodes pivot on their anchor, which sits at `position`. Layers
    // and scenes are placed by their bottom-left corner and pivot on their centre.
    Vec2 pivot;
    Vec2 pivotInParent;
    if (ignoreAnchor_) {
        pivot = {contentSize_.width * 0.5f, contentSize_.height * 0.5f};
        pivotInParent = position_ + pivot;
    } else {
        pivot = {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
        pivotInParent = position_;
    }
    // Picks the translation that carries the pivot to pivotInParent. A layer of 100 by 50 at (10,
    // 20) has pivot (50, 25), placed at (60, 45). At scale 2 its corner moves to (60 - 100, 45 -
    // 50) = (-40, -5) while the centre stays put.
    t.tx = pivotInParent.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = pivotInParent.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return nodeToWorldTransform().inverse().apply(world); }
Vec2 Node::convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }

// ---- appearance -------------------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

std::uint8_t Node::displayedOpacity() const {
    // The recursion stops below the first parent that does not cascade, so the opacity of anything
    // from that parent upwards has no effect here.
    if (parent_ && parent_->cascadeOpacity_) return cascade(opacity_, parent_->displayedOpacity());
    return opacity_;
}

void Node::setColor(const Color3& color) { color_ = color; }

Color3 Node::displayedColor() const {
    if (parent_ && parent_->cascadeColor_) return cascade(color_, parent_->displayedColor());
    return color_;
}

void Node::setVisible(bool visible) { visible_ = visible; }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// ---- tree -------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ) {
    // Each check also returns when its condition fails, before anything has been changed, so a
    // refused child leaves the tree as it was.
    if (!ENGINE_ASSERT(child != nullptr, "addChild: null child")) return;
    if (!ENGINE_ASSERT(child->parent_ == nullptr, "addChild: the child already has a parent")) return;
    if (!ENGINE_ASSERT(child != this, "addChild: a node cannot be its own child")) return;
    // Adding an ancestor would close a loop, and walks along parent_, such as the one in
    // nodeToWorldTransform, would not end.
    for (const Node* p = parent_; p; p = p->parent_)
        if (!ENGINE_ASSERT(p != child, "addChild: the child is an ancestor of this node")) return;
    attachChild(child, localZ);
}

void Node::attachChild(Node* child, int localZ) {
    child->retain();
    children_.push_back(child);
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = ++g_arrivalCounter;
    markOrderDirty();
    // Comes last because onEnter finds the scene through parent_. Under a node that is not
    // running, the child waits for that node's own onEnter.
    if (running_) child->onEnter();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Held until the end so that exit and clean-up run on a live node; the
    // last release (when nothing else holds it) destroys it right here.
    Ptr<Node> hold(child);
    // Exit and clean-up run while parent_ is still set, so an override can still reach its parent
    // and scene.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Searched only after those callbacks, since they may change children_ and make an earlier
    // iterator invalid.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;  // already detached by a callback of the exit
    children_.erase(it);
    child->parent_ = nullptr;
    markOrderDirty();
    // Gives back the reference taken in attachChild; `hold` keeps the child alive until the
    // return.
    child->release();
}

bool Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = childByTag(tag);
    if (!child) return false;
    removeChild(child, cleanup);
    return true;
}

void Node::removeAllChildren(bool cleanup) {
    // Copied because each removal erases from children_.
    const std::vector<Node*> children = children_;
    for (Node* child : children) removeChild(child, cleanup);
}

Node* Node::childByName(std::string_view name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> sorted = children_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    return sorted;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost node is not a Scene, as in a subtree that is not on any stage.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZOrder(int z) {
    if (localZ_ == z) return;
    localZ_ = z;
    markOrderDirty();
}

void Node::setGlobalZOrder(float z) {
    if (globalZ_ == z) return;
    globalZ_ = z;
    markOrderDirty();
}

// ---- life cycle -------------------------------------------------------------

void Node::onEnter() {
    // Set first, so that a child added while this call runs is entered by attachChild even though
    // the copy below may not hold it.
    running_ = true;
    markOrderDirty();
    if (body_) {
        if (Scene* s = scene())
            if (PhysicsWorld* world = s->physicsWorld()) world->addBody(body_);
    }
    // Copied: an override may add or remove children while entering.
    const std::vector<Node*> children = children_;
    // The parent test skips a child that an earlier sibling's onEnter removed; the running test
    // skips one that has already entered.
    for (Node* child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    const std::vector<Node*> children = children_;
    for (Node* child : children)
        if (child->parent_ == this && child->running_) child->onExit();
    if (body_) {
        if (PhysicsWorld* world = body_->world()) world->removeBody(body_);
    }
    running_ = false;
    markOrderDirty();
}

// Does not depend on the running state and leaves the tree links and the physics body as they are.
void Node::cleanup() {
    Director& director = Director::instance();
    if (director.actions().countForTarget(this) > 0) director.actions().removeAllFromTarget(this);
    director.scheduler().unscheduleUpdate(this);
    director.scheduler().unscheduleAllForTarget(this);
    const std::vector<Node*> children = children_;
    for (Node* child : children)
        if (child->parent_ == this) child->cleanup();
}

// ---- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!ENGINE_ASSERT(action != nullptr, "runAction: null action")) return nullptr;
    Director::instance().actions().add(action, this);
    return action;
}

void Node::stopAllActions() { Director::instance().actions().removeAllFromTarget(this); }

std::size_t Node::runningActionCount() const { return Director::instance().actions().countForTarget(this); }

// ---- scheduler --------------------------------------------------------------

void Node::scheduleUpdate() { Director::instance().scheduler().scheduleUpdate(this, 0.0f); }
void Node::scheduleUpdate(float interval) { Director::instance().scheduler().scheduleUpdate(this, interval); }
void Node::unscheduleUpdate() { Director::instance().scheduler().unscheduleUpdate(this); }
bool Node::isUpdateScheduled() const { return Director::instance().scheduler().isUpdateScheduled(this); }
void Node::update(float) {}

// ---- physics ----------------------------------------------------------------

void Node::setPhysicsBody(PhysicsBody* body) {
    // Setting the same body again must stop here: the release below could destroy the very body
    // that is to be attached.
    if (body == body_) return;
    if (body_) {
        if (PhysicsWorld* world = body_->world()) world->removeBody(body_);
        body_->node_ = nullptr;
        body_->release();
        body_ = nullptr;
    }
    if (!body) return;
    body->retain();  // before leaving another node, which may hold the only reference
    // The nested call takes the body out of the other node's world, clears node_ and drops that
    // node's reference, so it has to run before node_ is set below.
    if (body->node_ && body->node_ != this) body->node_->setPhysicsBody(nullptr);
    body->node_ = this;
    body_ = body;
    // On a node that is not running the body stays out of the world until onEnter adds it.
    if (running_) {
        if (Scene* s = scene())
            if (PhysicsWorld* world = s->physicsWorld()) world->addBody(body);
    }
}

// ---- drawing ----------------------------------------------------------------

void Node::draw(Renderer&, const DrawContext&) {}

void Node::markOrderDirty() { ++g_orderGeneration; }
std::uint64_t Node::orderGeneration() { return g_orderGeneration; }

// ---- draw order and look-up -------------------------------------------------

namespace detail {
namespace {

// Walks a subtree depth first and appends it in tree order. It also notes whether a visited node
// has a non-zero global z, so that the caller can skip the final sort when none has.
struct Collector {
    bool includeHidden;
    bool withContext;
    std::vector<DrawItem>& out;
    bool anyGlobalZ = false;

    void visit(Node* node, const DrawContext& context) {
        if (!includeHidden && !node->isVisible()) return;
        if (node->globalZOrder() != 0.0f) anyGlobalZ = true;
        const auto& children = node->children();
        // A node without children needs no sorted copy, which spares an allocation for each leaf.
        if (children.empty()) {
            out.push_back({node, context});
            return;
        }
        const std::vector<Node*> sorted = node->sortedChildren();
        std::size_t i = 0;
        // Stops at the first child with local z of 0 or more. Children at -1, 0 and 2 come out as
        // -1, the node itself, 0, 2.
        for (; i < sorted.size() && sorted[i]->localZOrder() < 0; ++i) visitChild(node, sorted[i], context);
        out.push_back({node, context});
        for (; i < sorted.size(); ++i) visitChild(node, sorted[i], context);
    }

    void visitChild(Node* parent, Node* child, const DrawContext& parentContext) {
        DrawContext context;
        // Gives the same values as nodeToWorldTransform, displayedOpacity and displayedColor, but
        // in one step from the parent's context instead of a walk to the root per node.
        if (withContext) {
            context.world = parentContext.world * child->nodeToParentTransform();
            context.opacity = parent->isCascadeOpacityEnabled() ? cascade(child->opacity(), parentContext.opacity)
                                                                 : child->opacity();
            context.color = parent->isCascadeColorEnabled() ? cascade(child->color(), parentContext.color)
                                                             : child->color();
        }
        visit(child, context);
    }
};

}  // namespace

void collectDrawOrder(Node* root, bool includeHidden, bool withContext, std::vector<DrawItem>& out) {
    out.clear();
    if (!root) return;
    DrawContext context;
    if (withContext) {
        // The starting node may itself have ancestors, so its context is worked out over the full
        // chain once and the children build on it.
        context.world = root->nodeToWorldTransform();
        context.opacity = root->displayedOpacity();
        context.color = root->displayedColor();
    }
    Collector collector{includeHidden, withContext, out};
    collector.visit(root, context);
    if (collector.anyGlobalZ) {
        // Stability keeps tree order among equal values: A, B, C with global z 0, -1, 0 become B,
        // A, C.
        std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.node->globalZOrder() < b.node->globalZOrder();
        });
    }
}

}  // namespace detail

void forEachInDrawOrder(Node* root, bool includeHidden, const std::function<void(Node*)>& visit) {
    std::vector<detail::DrawItem> items;
    // The list is complete before the first visit, so changes made by a visit do not alter the
    // order. It holds plain pointers, so a visit must not destroy a node still to come.
    detail::collectDrawOrder(root, includeHidden, false, items);
    for (const auto& item : items) visit(item.node);
}

Node* findNodeByPath(Node* root, std::string_view path) {
    std::vector<std::string_view> names;
    while (true) {
        const auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are dropped, so "/menu//play/" reads as menu, play.
        if (!part.empty()) names.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    if (names.empty() || !root) return nullptr;

    Node* found = nullptr;
    // Hidden subtrees are skipped, so every match has its whole chain visible;
    // the last match in drawing order is the one drawn on top.
    forEachInDrawOrder(root, false, [&](Node* node) {
        if (node->name() != names.back()) return;
        // The earlier names must appear among the ancestors, in order, from
        // the outermost down (a nearest-first greedy match decides it).
        std::size_t want = names.size() - 1;
        // For "a/b/c" and a node c with ancestors b, x, a, `want` starts at 2, falls to 1 at b,
        // stays at x and reaches 0 at a.
        for (const Node* a = node->parent(); a && want > 0; a = a->parent()) {
            if (a->name() == names[want - 1]) --want;
            // The root's own name may match, but nothing above it is considered.
            if (a == root) break;
        }
        if (want == 0) found = node;
    });
    return found;
}

}  // namespace engine
