#pragma once
// Per-frame and interval updates of nodes, and keyed callbacks on any target
// (a listener, a manager). Node updates run only while their node is running;
// keyed callbacks are tied to no node and run until unscheduled. Unscheduling
// from inside a callback is safe.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // interval 0: every frame. Registering a node again changes nothing
    // (except that an interval registration replaces a per-frame one and the reverse).
    void scheduleUpdate(Node* node, float interval = 0.0f);
    void unscheduleUpdate(Node* node);
    bool isUpdateScheduled(const Node* node) const;

    // A callback under (target, key), first call one interval after this call,
    // at most once a frame; scheduling the same (target, key) again replaces it.
    void schedule(const void* target, const std::string& key, float interval, Callback callback);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;

    // Step 4 and 5 of the frame: per-frame updates, then interval timers.
    void update(float dt);
    void clear();

private:
    struct NodeEntry { Node* node; float interval; float elapsed; bool removed; };
    struct KeyedEntry { const void* target; std::string key; float interval; float elapsed; Callback fn; bool removed; };
    std::vector<NodeEntry> nodes_;
    std::vector<KeyedEntry> keyed_;
    bool updating_ = false;
};

}  // namespace engine
