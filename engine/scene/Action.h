#pragma once
// Timed actions.
//
// An action runs on the node it was started on; a node may run several at
// once. All running actions step once a frame in the order they were started
// (the first step consumes that frame's dt; nothing fires inside runAction).
// Interval actions end with an update at exactly t = 1, so fades end exactly
// on their target. Fades, scale-to, rotate-to and move-to capture the current
// value when they start; repeats restart (and re-capture) their inner action
// each round. Moves are relative: each step adds its increment to the node's
// *current* position, so concurrent moves and outside position changes add up.
//
// Callbacks may remove or destroy their own target, stop its actions or start
// new ones: the runner keeps the target alive for the step.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    virtual bool isDone() const;
    // Binds the action to its target and captures start values.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Sets the progress t in [0, 1] (eased actions feed a mapped t).
    virtual void update(float t);
    virtual Action* clone() const = 0;
    Node* target() const { return target_; }

protected:
    Action() = default;
    Node* target_ = nullptr;
};

class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }

protected:
    float duration_ = 0.0f;
};

// Completes in one step.
class InstantAction : public FiniteTimeAction {
public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    bool done_ = false;
};

class IntervalAction : public FiniteTimeAction {
public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float elapsed() const { return elapsed_; }

protected:
    bool initWithDuration(float duration);
    float elapsed_ = 0.0f;
    bool firstTick_ = true;
};

class Delay : public IntervalAction {
public:
    static Delay* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
    Delay* clone() const override;
};

class Call : public InstantAction {
public:
    static Call* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void update(float t) override;
    Call* clone() const override;

private:
    std::function<void()> fn_;
};

class Sequence : public IntervalAction {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;

private:
    RetainVector<FiniteTimeAction> actions_;
    std::vector<float> ends_;  // cumulative end time of each child
    int current_ = -1;         // index of the child running now
    float lastT_ = -1.0f;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public IntervalAction {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    RetainVector<FiniteTimeAction> actions_;
    std::vector<bool> finished_;
};

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    std::uint8_t from_ = 0;
    std::uint8_t to_ = 0;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

protected:
    Vec2 delta_;
    Vec2 start_;     // start position, shifted by outside changes
    Vec2 previous_;  // where this action last left the node
};

// A move-by whose delta is computed from the current position when it starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& target);
    bool init(float duration, const Vec2& target);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 end_;
    Vec2 origin_;  // start position as captured, to land exactly on end_
};

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

private:
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

// Linear from the current angle to the exact target (1260 is three and a half turns).
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float from_ = 0, to_ = 0;
};

// t' = 1/2 (2t)^r for t < 1/2, else 1 - 1/2 (2(1 - t))^r.
class EaseInOut : public IntervalAction {
public:
    static EaseInOut* create(FiniteTimeAction* inner, float rate);
    bool init(FiniteTimeAction* inner, float rate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    EaseInOut* clone() const override;

private:
    Ptr<FiniteTimeAction> inner_;
    float rate_ = 2.0f;
};

class Repeat : public IntervalAction {
public:
    static Repeat* create(FiniteTimeAction* inner, unsigned times);
    bool init(FiniteTimeAction* inner, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    Repeat* clone() const override;

private:
    Ptr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned round_ = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* inner);
    bool init(FiniteTimeAction* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;

private:
    Ptr<FiniteTimeAction> inner_;
    float elapsed_ = 0.0f;  // time into the current round
};

// Runs every action of every node, in start order. Owned by the director.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Retains action and target while the action runs.
    void add(Action* action, Node* target);
    void removeAllFromTarget(Node* target);
    void remove(Action* action);
    std::size_t countForTarget(const Node* target) const;
    std::size_t size() const;
    // Steps every action whose target is running; removes finished ones.
    void update(float dt);
    void clear();

private:
    struct Entry;
    void markRemoved(Entry* entry);
    void compact();
    std::vector<Entry*> entries_;
    std::unordered_map<const Node*, std::size_t> counts_;  // live entries per target
    bool updating_ = false;
};

}  // namespace engine
