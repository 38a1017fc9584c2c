/*
 * Drives two lists from one update call: nodes, with or without an interval, and callbacks keyed
 * by target and string. Per-frame nodes run first, then interval nodes, then the keyed callbacks.
 * While updating_ is set, a removal only marks its entry, so indices and the counts taken at the
 * start stay valid. The outermost update erases the marked entries at the end.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Frames of 1/60 s summed in floats fall a hair short of round numbers; a
// timer counts as due when it is this close to its interval.
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

void Scheduler::scheduleUpdate(Node* node, float interval) {
    if (!node) return;
    interval = std::max(interval, 0.0f);
    for (NodeEntry& e : nodes_) {
        // A marked entry is passed over, so a node unscheduled and scheduled again within one
        // update gets a fresh entry, which first runs in the next frame.
        if (e.removed || e.node != node) continue;
        if (e.interval == interval) return;  // already registered: nothing changes
        e.interval = interval;
        e.elapsed = 0.0f;
        return;
    }
    nodes_.push_back({node, interval, 0.0f, false});
}

void Scheduler::unscheduleUpdate(Node* node) {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].node != node || nodes_[i].removed) continue;
        if (updating_) {
            nodes_[i].removed = true;
        } else {
            nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

bool Scheduler::isUpdateScheduled(const Node* node) const {
    return std::any_of(nodes_.begin(), nodes_.end(), [&](const NodeEntry& e) { return e.node == node && !e.removed; });
}

void Scheduler::schedule(const void* target, const std::string& key, float interval, Callback callback) {
    // A replacement is a new entry: the old one may be running right now.
    unschedule(target, key);
    keyed_.push_back({target, key, std::max(interval, 0.0f), 0.0f, std::move(callback), false});
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (std::size_t i = 0; i < keyed_.size(); ++i) {
        KeyedEntry& e = keyed_[i];
        if (e.removed || e.target != target || e.key != key) continue;
        if (updating_) {
            e.removed = true;
        } else {
            keyed_.erase(keyed_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
}

// Covers the keyed callbacks only; a node's own update registration stays.
void Scheduler::unscheduleAllForTarget(const void* target) {
    if (updating_) {
        for (KeyedEntry& e : keyed_)
            if (e.target == target) e.removed = true;
    } else {
        keyed_.erase(std::remove_if(keyed_.begin(), keyed_.end(), [&](const KeyedEntry& e) { return e.target == target; }),
                     keyed_.end());
    }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return std::any_of(keyed_.begin(), keyed_.end(),
                       [&](const KeyedEntry& e) { return !e.removed && e.target == target && e.key == key; });
}

void Scheduler::update(float dt) {
    // A callback may call update again. Only the outermost call clears the flag and erases, since
    // the outer loops still rely on their indices.
    const bool outer = !updating_;
    updating_ = true;
    // Entries added during this update take part from the next frame.
    const std::size_t nodeCount = nodes_.size();
    const std::size_t keyedCount = keyed_.size();

    // Per-frame node updates.
    for (std::size_t i = 0; i < nodeCount; ++i) {
        // Entries are reached by index each time because an update may schedule something and make
        // the vector reallocate.
        if (nodes_[i].removed || nodes_[i].interval > 0.0f) continue;
        Node* node = nodes_[i].node;
        if (!node->isRunning()) continue;
        // The node may take itself off its parent during its update; this reference keeps it alive
        // until the call returns.
        Ptr<Node> hold(node);
        node->update(dt);
    }
    // Interval node updates, then keyed callbacks.
    for (std::size_t i = 0; i < nodeCount; ++i) {
        if (nodes_[i].removed || nodes_[i].interval <= 0.0f) continue;
        Node* node = nodes_[i].node;
        if (!node->isRunning()) continue;  // held while off stage
        nodes_[i].elapsed += dt;
        // The time past the interval is not carried over: with interval 0.1 and frames of 0.04 s
        // the node runs at 0.12, is given 0.12 and counts from 0 again.
        if (nodes_[i].elapsed + kTimeEpsilon < nodes_[i].interval) continue;
        const float sinceLast = nodes_[i].elapsed;
        nodes_[i].elapsed = 0.0f;
        Ptr<Node> hold(node);
        node->update(sinceLast);
    }
    for (std::size_t i = 0; i < keyedCount; ++i) {
        if (keyed_[i].removed) continue;
        keyed_[i].elapsed += dt;
        if (keyed_[i].interval > 0.0f && keyed_[i].elapsed + kTimeEpsilon < keyed_[i].interval) continue;
        // An interval callback receives the time since its last call, a per-frame one just this
        // frame's dt.
        const float sinceLast = keyed_[i].interval > 0.0f ? keyed_[i].elapsed : dt;
        keyed_[i].elapsed = 0.0f;
        // Copied: the callback may unschedule or replace itself.
        Callback fn = keyed_[i].fn;
        if (fn) fn(sinceLast);
    }

    if (outer) {
        updating_ = false;
        nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(), [](const NodeEntry& e) { return e.removed; }), nodes_.end());
        keyed_.erase(std::remove_if(keyed_.begin(), keyed_.end(), [](const KeyedEntry& e) { return e.removed; }), keyed_.end());
    }
}

void Scheduler::clear() {
    if (updating_) {
        for (NodeEntry& e : nodes_) e.removed = true;
        for (KeyedEntry& e : keyed_) e.removed = true;
        return;
    }
    nodes_.clear();
    std::vector<KeyedEntry> old;
    // Destroying a callback can run destructors of what it captured, and these may call the
    // scheduler; by then keyed_ is already empty.
    old.swap(keyed_);
}

}  // namespace engine
