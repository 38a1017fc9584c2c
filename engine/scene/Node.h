#pragma once
// The scene-graph node.
//
// Position is in the parent's space and marks where the anchor point sits
// (layers and scenes ignore the anchor for position: their position is their
// bottom-left corner, and they scale and rotate about their centre). Children
// are drawn in ascending local z, ties in order of arrival; global z orders
// drawing across the whole scene and the priority of touch listeners.
//
// A node is *running* while it is in the tree of a running scene. Actions,
// updates, timers and listeners of a node that is not running are held paused
// and start when it enters. Removal with clean-up stops its actions, updates
// and timers for good, for the whole subtree (listeners go with the node).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Action;
class PhysicsBody;
class Renderer;
class Scene;

// What a node needs to draw itself: its node-to-world transform and its
// displayed (cascaded) opacity and colour.
struct DrawContext {
    Transform world;
    std::uint8_t opacity = 255;
    Color3 color = colors::White;
};

class Node : public Object {
public:
    static Node* create();
    virtual bool init();
    ~Node() override;

    // ---- geometry -------------------------------------------------------
    void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x);
    void setPositionY(float y);
    const Vec2& position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }

    void setAnchorPoint(const Vec2& anchor);
    const Vec2& anchorPoint() const { return anchor_; }
    // True for layers and scenes: the anchor does not shift the position.
    void setIgnoreAnchorForPosition(bool ignore);
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size);
    const Size& contentSize() const { return contentSize_; }

    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    float scale() const { return scaleX_; }  // the x scale, as uniform scales are the rule
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }

    // (0, 0, content size) through the node-to-parent transform, axis-aligned,
    // in the parent's coordinates.
    Rect boundingBox() const;
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;

    // ---- appearance -----------------------------------------------------
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t opacity() const { return opacity_; }
    // Own opacity times the parent's displayed opacity when the parent cascades.
    std::uint8_t displayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(const Color3& color);
    const Color3& color() const { return color_; }
    Color3 displayedColor() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Visible and every ancestor visible.
    bool isVisibleInTree() const;

    // ---- identity -------------------------------------------------------
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // ---- tree -----------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    // Removal with clean-up stops every action, update and timer of the
    // subtree for good; without clean-up they are kept (paused while the node
    // is off stage) so that it can be re-parented. Either way a node that
    // nothing else holds is destroyed at once, with its listeners.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    // Removes the first child with the tag; false when there is none.
    bool removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    // Direct children only, first match in order of arrival; null when absent.
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;
    template <class T>
    T* childByName(std::string_view name) const { return dynamic_cast<T*>(childByName(name)); }
    template <class T>
    T* childByTag(int tag) const { return dynamic_cast<T*>(childByTag(tag)); }

    // In order of arrival.
    const std::vector<Node*>& children() const { return children_; }
    // In drawing order: ascending local z, ties in order of arrival.
    std::vector<Node*> sortedChildren() const;
    Node* parent() const { return parent_; }
    // The scene this node is in, or null.
    Scene* scene() const;

    void setLocalZOrder(int z);
    int localZOrder() const { return localZ_; }
    void setGlobalZOrder(float z);
    float globalZOrder() const { return globalZ_; }
    std::uint64_t orderOfArrival() const { return arrival_; }

    // ---- life cycle -----------------------------------------------------
    bool isRunning() const { return running_; }
    // Called when the node (with its subtree) enters or leaves a running tree.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, updates and timers of this node and its subtree for good.
    // Touch and contact listeners stay registered (served only while the node
    // runs) until the node is destroyed, so a node put back on stage still
    // takes touches.
    virtual void cleanup();

    // ---- actions --------------------------------------------------------
    // Starts `action` on this node (it never fires inside this call) and
    // returns it. Every running action of every node steps once a frame, in the
    // order the actions were started.
    Action* runAction(Action* action);
    // Stops this node's actions (not its children's).
    void stopAllActions();
    std::size_t runningActionCount() const;

    // ---- scheduler ------------------------------------------------------
    // Calls update(dt) once a frame while running. Registering again changes nothing.
    void scheduleUpdate();
    // Calls update(dt) every `interval` seconds (first call one interval after
    // registration, at most once a frame, dt = time since the last call).
    void scheduleUpdate(float interval);
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float dt);

    // ---- physics --------------------------------------------------------
    // Attaching a body replaces (and removes from the world) the previous one.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* physicsBody() const { return body_; }

    // ---- drawing --------------------------------------------------------
    // Draws this node alone (not its children); empty for plain nodes.
    virtual void draw(Renderer& renderer, const DrawContext& context);

    // Marks the cached drawing/touch order as stale (tree or z changed).
    static void markOrderDirty();
    static std::uint64_t orderGeneration();

protected:
    Node();
    void setRunningFlag(bool running) { running_ = running; }

private:
    void attachChild(Node* child, int localZ);
    void detachChild(Node* child, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchor_ = false;

    std::uint8_t opacity_ = 255;
    Color3 color_ = colors::White;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    bool visible_ = true;

    std::string name_;
    int tag_ = -1;

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int localZ_ = 0;
    float globalZ_ = 0.0f;
    std::uint64_t arrival_ = 0;
    bool running_ = false;

    PhysicsBody* body_ = nullptr;
};

// Finds a node by a path of names separated by "/": the last is the node's
// own name, each earlier one the name of an ancestor (not necessarily the
// parent). Among the matches whose node and ancestors are all visible, the
// one drawn on top (highest in drawing order, global z included); null when
// nothing matches.
Node* findNodeByPath(Node* root, std::string_view path);

// Visits `root` and its subtree in drawing order (global z, then local z,
// then arrival). With `includeHidden` false hidden subtrees are skipped.
void forEachInDrawOrder(Node* root, bool includeHidden, const std::function<void(Node*)>& visit);

}  // namespace engine
