/*
 * Keeps touch and contact listeners tied to nodes and delivers events to them. A Began touch is
 * offered to listeners from the topmost drawn node down, and those that accept are recorded as a
 * claim under the touch id. Later phases go to these claimants alone, until Ended or Cancelled
 * drops the claim. Registration holds a reference on the listener, and callbacks may add or remove
 * listeners because dispatch walks a snapshot of counted references.
 */
#include "engine/scene/Touch.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Layer.h"

namespace engine {

// ---- listeners --------------------------------------------------------------

SingleTouchListener* SingleTouchListener::create() { return initAndAutorelease(new SingleTouchListener()); }
bool SingleTouchListener::init() { return true; }
// Claims are made through onTouchBegan, so a listener without it could not receive any phase;
// addListener refuses it.
bool SingleTouchListener::checkAvailable() { return static_cast<bool>(onTouchBegan); }

// Copies the callbacks and flags but not the registration or the node, so the copy can be added to
// another node.
SingleTouchListener* SingleTouchListener::clone() {
    SingleTouchListener* copy = SingleTouchListener::create();
    if (!copy) return nullptr;
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallow_ = swallow_;
    copy->enabled_ = enabled_;
    return copy;
}

ContactListener* ContactListener::create() { return initAndAutorelease(new ContactListener()); }

// ---- dispatcher -------------------------------------------------------------

EventDispatcher::~EventDispatcher() { clear(); }

void EventDispatcher::addListener(SingleTouchListener* listener, Node* node) {
    if (!ENGINE_ASSERT(listener != nullptr && node != nullptr, "addListener: null listener or node")) return;
    if (!ENGINE_ASSERT(!listener->registered_, "addListener: the listener is already registered")) return;
    if (!listener->checkAvailable()) {
        ENGINE_ASSERT(false, "Invalid touch listener: registration refused");
        return;
    }
    // This reference belongs to the dispatcher and is given back by removeListener or clear.
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    // A count per node over both kinds of listener; it lets removeListenersForNode return at once
    // for a node that has none.
    ++perNode_[node];
    touchListeners_.push_back(listener);
    listenersChanged_ = true;
}

void EventDispatcher::addListener(ContactListener* listener, Node* node) {
    if (!ENGINE_ASSERT(listener != nullptr && node != nullptr, "addListener: null listener or node")) return;
    // Adding a contact listener twice is quietly ignored and keeps its first node, whereas a
    // second touch registration asserts.
    if (std::find(contactListeners_.begin(), contactListeners_.end(), listener) != contactListeners_.end()) return;
    listener->retain();
    listener->node_ = node;
    ++perNode_[node];
    contactListeners_.push_back(listener);
}

void EventDispatcher::removeListener(SingleTouchListener* listener) {
    auto it = std::find(touchListeners_.begin(), touchListeners_.end(), listener);
    if (it == touchListeners_.end()) return;
    touchListeners_.erase(it);
    listener->registered_ = false;
    // Has to run while node_ still names the node, so it comes before the reset below.
    forgetNode(listener->node_);
    listener->node_ = nullptr;
    listenersChanged_ = true;
    // ordered_ holds plain pointers, so it is emptied before the release that may destroy the
    // listener. The changed flag makes the next touch rebuild it.
    ordered_.clear();
    listener->release();
}

void EventDispatcher::removeListener(ContactListener* listener) {
    auto it = std::find(contactListeners_.begin(), contactListeners_.end(), listener);
    if (it == contactListeners_.end()) return;
    contactListeners_.erase(it);
    forgetNode(listener->node_);
    listener->node_ = nullptr;
    listener->release();
}

void EventDispatcher::forgetNode(const Node* node) {
    auto it = perNode_.find(node);
    // The entry goes when its count reaches zero, so being in the map means having at least one
    // listener.
    if (it != perNode_.end() && --it->second == 0) perNode_.erase(it);
}

void EventDispatcher::removeListenersForNode(Node* node) {
    if (perNode_.find(node) == perNode_.end()) return;
    // Collected first, because removeListener erases from the very vector being walked.
    std::vector<SingleTouchListener*> touch;
    for (SingleTouchListener* l : touchListeners_)
        if (l->node_ == node) touch.push_back(l);
    for (SingleTouchListener* l : touch) removeListener(l);
    std::vector<ContactListener*> contact;
    for (ContactListener* l : contactListeners_)
        if (l->node_ == node) contact.push_back(l);
    for (ContactListener* l : contact) removeListener(l);
}

std::size_t EventDispatcher::touchListenerCount() const { return touchListeners_.size(); }

// Returns the cached order while neither the listeners nor the node order generation have changed.
// Otherwise it numbers the nodes by drawing order and sorts the listeners by that number.
const std::vector<SingleTouchListener*>& EventDispatcher::orderedTouchListeners() {
    if (!listenersChanged_ && orderedGeneration_ == Node::orderGeneration()) return ordered_;
    listenersChanged_ = false;
    orderedGeneration_ = Node::orderGeneration();
    ordered_.clear();
    if (touchListeners_.empty()) return ordered_;

    // Position of every node of the running scenes in drawing order (global z
    // included); listeners are served in the reverse of it.
    std::unordered_map<const Node*, std::size_t> drawIndex;
    std::vector<detail::DrawItem> items;
    std::size_t next = 0;
    Director& director = Director::instance();
    // The numbering runs on from one scene to the next, so nodes of the incoming scene rank above
    // those of the running one and are served first.
    for (Scene* scene : {director.runningScene(), director.incomingScene()}) {
        if (!scene) continue;
        detail::collectDrawOrder(scene, true, false, items);
        for (const auto& item : items) drawIndex[item.node] = next++;
    }
    struct Entry { std::size_t index; std::size_t registration; SingleTouchListener* listener; };
    std::vector<Entry> entries;
    entries.reserve(touchListeners_.size());
    for (std::size_t i = 0; i < touchListeners_.size(); ++i) {
        auto it = drawIndex.find(touchListeners_[i]->node_);
        // A listener whose node is not among the collected nodes is left out, and so is offered no
        // Began touch.
        if (it != drawIndex.end()) entries.push_back({it->second, i, touchListeners_[i]});
    }
    // Drawn on top first; two listeners of one node in registration order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // A node at index 7 comes before one at index 3. Two listeners on node 7 tie here and fall
        // through to their registration numbers.
        if (a.index != b.index) return a.index > b.index;
        return a.registration < b.registration;
    });
    ordered_.reserve(entries.size());
    for (const Entry& e : entries) ordered_.push_back(e.listener);
    return ordered_;
}

namespace {
bool deliverable(const SingleTouchListener* l) {
    return l->isEnabled() && l->node() && l->node()->isRunning();
}
}  // namespace

void EventDispatcher::dispatchTouch(TouchPhase phase, Touch& touch) {
    if (!enabled_) return;
    ++dispatching_;
    if (phase == TouchPhase::Began) {
        // A second Began with the same id replaces the earlier claim, so an id has at most one
        // claim when the later phases look it up.
        claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.touchId == touch.id(); }),
                      claims_.end());
        // A snapshot: listeners added by a callback join from the next event;
        // the references keep removed ones alive until the loop is done.
        std::vector<Ptr<SingleTouchListener>> snapshot;
        const auto& ordered = orderedTouchListeners();
        snapshot.reserve(ordered.size());
        for (SingleTouchListener* l : ordered) snapshot.emplace_back(l);
        Claim claim{touch.id(), {}};
        for (const auto& l : snapshot) {
            // Tested again for each listener, since a callback earlier in this loop may have
            // removed or disabled it or taken its node off stage.
            if (!l->registered_ || !deliverable(l.get()) || !l->onTouchBegan) continue;
            TouchEvent event(TouchPhase::Began);
            const SingleTouchListener::BeganFn began = l->onTouchBegan;  // the callback may replace itself
            const bool claimed = began(&touch, &event);
            // A listener that removed itself inside its own callback does not become a claimant,
            // even if it returned true.
            if (claimed && l->registered_) {
                claim.claimants.push_back(l);
                // Swallowing hides the touch from the listeners below. Without it, several
                // listeners can claim the same touch.
                if (l->swallow_) break;
            }
            // Stopping the event ends the search whether or not this listener claimed; claims made
            // so far still count.
            if (event.isStopped()) break;
        }
        if (!claim.claimants.empty()) claims_.push_back(std::move(claim));
    } else {
        auto it = std::find_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.touchId == touch.id(); });
        if (it != claims_.end()) {
            // A copy, because a callback may dispatch another touch or call clear and so change
            // claims_ under the loop.
            std::vector<Ptr<SingleTouchListener>> claimants = it->claimants;
            // Dropped before the callbacks run, so the id is already free for a new touch while
            // they execute.
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) claims_.erase(it);
            for (const auto& l : claimants) {
                // A listener removed since it claimed gets nothing more.
                if (!l->registered_ || !deliverable(l.get())) continue;
                TouchEvent event(phase);
                const auto& fn = phase == TouchPhase::Moved ? l->onTouchMoved
                                 : phase == TouchPhase::Ended ? l->onTouchEnded
                                                              : l->onTouchCancelled;
                if (fn) {
                    const SingleTouchListener::PhaseFn call = fn;  // the callback may replace itself
                    call(&touch, &event);
                }
                // Stopping holds back this one event from the remaining claimants. They stay in
                // the claim, so after a stopped Moved they can still receive Ended.
                if (l->swallow_ || event.isStopped()) break;
            }
        }
    }
    --dispatching_;
}

// Asks the listeners in the order they were added. A false does not end the loop, but one is
// enough: true, false, true gives false. With no listeners the contact proceeds.
bool EventDispatcher::dispatchContactBegin(PhysicsContact& contact) {
    std::vector<Ptr<ContactListener>> snapshot(contactListeners_.begin(), contactListeners_.end());
    bool proceed = true;
    for (const auto& l : snapshot) {
        if (!l->node_ || !l->node_->isRunning() || !l->onContactBegin) continue;
        // An earlier callback may have removed this listener; the snapshot keeps it alive, but it
        // should hear nothing more.
        if (std::find(contactListeners_.begin(), contactListeners_.end(), l.get()) == contactListeners_.end()) continue;
        const auto fn = l->onContactBegin;
        if (!fn(contact)) proceed = false;
    }
    return proceed;
}

void EventDispatcher::clear() {
    claims_.clear();
    perNode_.clear();
    ordered_.clear();
    listenersChanged_ = true;
    std::vector<SingleTouchListener*> touch;
    // The list is emptied before anything is released, so a destructor that calls back into the
    // dispatcher finds no half-released entries.
    touch.swap(touchListeners_);
    for (SingleTouchListener* l : touch) {
        l->registered_ = false;
        l->node_ = nullptr;
        l->release();
    }
    std::vector<ContactListener*> contact;
    contact.swap(contactListeners_);
    for (ContactListener* l : contact) l->release();
}

}  // namespace engine
