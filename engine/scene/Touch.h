#pragma once
// Touches and their listeners.
//
// Dispatch, per touch event: listeners whose node is running are ordered by
// higher global z first, then by reverse drawing order (two listeners on one
// node: in registration order). Visibility is not tested here (widgets test it
// in their own claim). Began: each is offered the touch in order; one that
// returns true claims it, and if it swallows, no later listener is offered it.
// Moved / ended / cancelled go, in the same order, only to the listeners that
// claimed the touch; a swallowing claimant stops delivery to later ones.
// Listeners added during a dispatch join from the next event; listeners
// removed during a dispatch are skipped at once, claims included.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

class Touch {
public:
    Touch() = default;
    Touch(int id, const Vec2& location) : id_(id), location_(location), previous_(location), start_(location) {}
    int id() const { return id_; }
    // Design coordinates (640 x 1136, origin bottom-left).
    const Vec2& location() const { return location_; }
    const Vec2& previousLocation() const { return previous_; }
    const Vec2& startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }
    void moveTo(const Vec2& p) { previous_ = location_; location_ = p; }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Passed to listener callbacks; lets a callback stop delivery of this event.
class TouchEvent {
public:
    explicit TouchEvent(TouchPhase phase) : phase_(phase) {}
    TouchPhase phase() const { return phase_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    TouchPhase phase_;
    bool stopped_ = false;
};

class SingleTouchListener : public Object {
public:
    using BeganFn = std::function<bool(Touch*, TouchEvent*)>;
    using PhaseFn = std::function<void(Touch*, TouchEvent*)>;

    static SingleTouchListener* create();
    virtual bool init();

    BeganFn onTouchBegan;
    PhaseFn onTouchMoved;
    PhaseFn onTouchEnded;
    PhaseFn onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Checked at registration: false refuses the registration (with an
    // assertion report). The default requires onTouchBegan.
    virtual bool checkAvailable();
    virtual SingleTouchListener* clone();

    Node* node() const { return node_; }

protected:
    SingleTouchListener() = default;

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
};

class PhysicsContact;

// Contact-begin callback of a physics world; return true to let the
// collision proceed. Active while its node is running.
class ContactListener : public Object {
public:
    static ContactListener* create();
    virtual bool init() { return true; }
    std::function<bool(PhysicsContact&)> onContactBegin;
    Node* node() const { return node_; }

protected:
    ContactListener() = default;

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Scene-graph priority for `node`. Retains the listener.
    void addListener(SingleTouchListener* listener, Node* node);
    void addListener(ContactListener* listener, Node* node);
    void removeListener(SingleTouchListener* listener);
    void removeListener(ContactListener* listener);
    // Called when a node is destroyed.
    void removeListenersForNode(Node* node);
    std::size_t touchListenerCount() const;

    // Off while a scene transition runs: events are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // One touch event (the touch carries its id and locations).
    void dispatchTouch(TouchPhase phase, Touch& touch);
    // Physics worlds report a beginning contact here; true unless a listener
    // of a running node returns false.
    bool dispatchContactBegin(PhysicsContact& contact);

    void clear();

private:
    struct Claim { int touchId; std::vector<Ptr<SingleTouchListener>> claimants; };
    // Listeners of running nodes in delivery order (cached until the tree, a
    // z-order or the set of listeners changes).
    const std::vector<SingleTouchListener*>& orderedTouchListeners();
    void forgetNode(const Node* node);
    std::vector<SingleTouchListener*> touchListeners_;
    std::vector<ContactListener*> contactListeners_;
    std::vector<Claim> claims_;
    std::vector<SingleTouchListener*> ordered_;
    std::unordered_map<const Node*, std::size_t> perNode_;  // listeners (of both kinds) per node
    std::uint64_t orderedGeneration_ = 0;
    bool listenersChanged_ = true;
    bool enabled_ = true;
    int dispatching_ = 0;
};

}  // namespace engine
