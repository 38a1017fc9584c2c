/*
 * Runs timed changes on nodes. The manager steps each running action once per update; interval
 * actions turn the elapsed time into a progress value and pass it to update(), where 1 means
 * finished. Containers drive their children through update() alone, so a child's own elapsed time
 * does not advance and the container decides when it starts and stops. An action must be started
 * on a target before it is stepped, since starting is where the initial values are captured. A
 * null target marks a stopped action, which is why containers test it again after running a child:
 * a callback may have stopped them meanwhile.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Create.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Frames of 1/60 s summed in floats fall a hair short of round numbers; a
// time counts as reached when it is this close.
constexpr float kTimeEpsilon = 1e-4f;

// With an end of 1.0, a time of 0.99995 counts as reached, while 0.9998 does not. An end of 0 is
// reached at once.
bool reached(float now, float end) { return now + kTimeEpsilon >= end; }

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions)
        if (a) out.push_back(a);
    return out;
}

// Deep copy for the containers: each clone is built from its settings, without the progress of the
// running original.
template <class T>
std::vector<FiniteTimeAction*> cloneAll(const RetainVector<T>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (T* a : actions) out.push_back(static_cast<FiniteTimeAction*>(a->clone()));
    return out;
}
}  // namespace

// ---- bases --------------------------------------------------------------------

bool Action::isDone() const { return true; }
void Action::startWithTarget(Node* target) { target_ = target; }
// Clearing the target is the signal that update() methods and containers check before going on.
void Action::stop() { target_ = nullptr; }
void Action::update(float) {}

bool InstantAction::isDone() const { return done_; }

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

// Used when the manager runs the action directly. Inside a container update(1) is called without
// step(), so done_ stays false there.
void InstantAction::step(float) {
    done_ = true;
    update(1.0f);
}

bool IntervalAction::initWithDuration(float duration) {
    // A negative duration becomes 0, which finishes on the first step.
    duration_ = std::max(duration, 0.0f);
    return true;
}

// Meaningful only for an action that is stepped itself; a container's child keeps elapsed_ at 0.
bool IntervalAction::isDone() const { return reached(elapsed_, duration_); }

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
    firstTick_ = true;
}

void IntervalAction::step(float dt) {
    // The first step consumes its frame's dt like every later one.
    firstTick_ = false;
    elapsed_ += dt;
    float t = 1.0f;
    // Once the end is reached, t stays exactly 1, even if the float sum is slightly short, because
    // update() methods compare with 1 to finish. A zero duration also keeps 1 and avoids the
    // division. With a duration of 0.5 and 0.25 elapsed, t is 0.5.
    if (!reached(elapsed_, duration_) && duration_ > 0.0f) t = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    update(t);
}

// ---- delay and call -------------------------------------------------------------

Delay* Delay::create(float duration) { return initAndAutorelease(new Delay(), duration); }
// Only the duration matters: it takes up time in a container.
void Delay::update(float) {}
Delay* Delay::clone() const { return Delay::create(duration_); }

Call* Call::create(std::function<void()> fn) { return initAndAutorelease(new Call(), std::move(fn)); }

bool Call::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return true;
}

void Call::update(float) {
    if (!fn_) return;
    // Copied: the call may destroy the sequence that holds this action.
    const std::function<void()> fn = fn_;
    fn();
}

Call* Call::clone() const { return Call::create(fn_); }

// ---- sequence -----------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return initAndAutorelease(new Sequence(), actions);
}

// Stores the running end time of each child. Durations 1, 0 and 2 give ends 1, 1 and 3 and a total
// of 3. Null entries are dropped, so actions_ and ends_ keep matching indexes.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0.0f;
    for (FiniteTimeAction* a : withoutNulls(actions)) {
        actions_.pushBack(a);
        total += a->duration();
        ends_.push_back(total);
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    // Only the first child starts now. The others start when their turn comes, so they capture the
    // values their predecessors left on the node.
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

void Sequence::stop() {
    if (current_ >= 0 && static_cast<std::size_t>(current_) < actions_.size()) actions_[static_cast<std::size_t>(current_)]->stop();
    // Moves past the last child, so a second stop() does not stop a child again and a running
    // update() loop ends.
    current_ = static_cast<int>(actions_.size());
    IntervalAction::stop();
}

// Converts progress back to seconds and catches up with as many children as that time covers. With
// ends 1, 1 and 3 and t = 0.5, now is 1.5: the first child is finished, the instant second one
// runs, and the third gets (1.5 - 1) / 2 = 0.25. At t = 1 the remaining children are all finished,
// whatever rounding did to now.
void Sequence::update(float t) {
    const bool finishing = t >= 1.0f;
    const float now = t * duration_;
    const std::size_t count = actions_.size();
    // Children that the time has passed end in order (an instant child runs
    // exactly once); the one the time lies in gets its progress.
    while (target_ && current_ >= 0 && static_cast<std::size_t>(current_) < count) {
        const std::size_t i = static_cast<std::size_t>(current_);
        FiniteTimeAction* child = actions_[i];
        const float start = i == 0 ? 0.0f : ends_[i - 1];
        const float end = ends_[i];
        if (finishing || reached(now, end)) {
            // Keeps the child alive through its own callback, which may drop other references to
            // it.
            Ptr<FiniteTimeAction> hold(child);
            child->update(1.0f);
            if (!target_) return;  // the child's callback stopped this sequence
            child->stop();
            ++current_;
            if (static_cast<std::size_t>(current_) < count) actions_[static_cast<std::size_t>(current_)]->startWithTarget(target_);
            continue;
        }
        const float d = end - start;
        // A child may be ended up to the epsilon early, so now can still lie just before the next
        // child's start; that child then waits for a later update.
        if (d > 0.0f && now >= start) child->update(std::clamp((now - start) / d, 0.0f, 1.0f));
        return;
    }
}

Sequence* Sequence::clone() const { return Sequence::create(cloneAll(actions_)); }

// ---- spawn --------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return initAndAutorelease(new Spawn(), actions); }

// The longest child sets the duration; finished_ holds one flag per child, so the shorter ones are
// ended once and then skipped.
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* a : withoutNulls(actions)) {
        actions_.pushBack(a);
        longest = std::max(longest, a->duration());
    }
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) {
            // Marked before stopping, so a nested stop() skips this child. Children that ended by
            // themselves were stopped in update().
            finished_[i] = true;
            actions_[i]->stop();
        }
    IntervalAction::stop();
}

// Children share one clock but end separately. With durations 1 and 2 and t = 0.75, now is 1.5:
// the first child is ended with update(1) and the second gets 0.75.
void Spawn::update(float t) {
    const bool finishing = t >= 1.0f;
    const float now = t * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* child = actions_[i];
        const float d = child->duration();
        const bool done = finishing || reached(now, d);
        Ptr<FiniteTimeAction> hold(child);
        child->update(done || d <= 0.0f ? 1.0f : std::clamp(now / d, 0.0f, 1.0f));
        // The child's callback stopped the spawn, and stop() has already dealt with every
        // unfinished child.
        if (!target_) return;
        if (done) {
            finished_[i] = true;
            child->stop();
        }
    }
}

Spawn* Spawn::clone() const { return Spawn::create(cloneAll(actions_)); }

// ---- fades --------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return initAndAutorelease(new FadeTo(), duration, opacity); }

bool FadeTo::init(float duration, std::uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Captured at start rather than at creation, so the fade begins from whatever opacity the node
    // has by then.
    from_ = target ? target->opacity() : 0;
}

void FadeTo::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setOpacity(to_);
        return;
    }
    const float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    // The cast drops the fraction: halfway from 255 to 0 the value 127.5 becomes 127. The final
    // value is set directly above, so it suffers no such loss.
    target_->setOpacity(static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)));
}

FadeTo* FadeTo::clone() const { return FadeTo::create(duration_, to_); }
FadeIn* FadeIn::create(float duration) { return initAndAutorelease(new FadeIn(), duration); }
FadeIn* FadeIn::clone() const { return FadeIn::create(duration_); }
FadeOut* FadeOut::create(float duration) { return initAndAutorelease(new FadeOut(), duration); }
FadeOut* FadeOut::clone() const { return FadeOut::create(duration_); }

// ---- moves --------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return initAndAutorelease(new MoveBy(), duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) start_ = previous_ = target->position();
}

// Adds to the node's position instead of dictating it, so moves running together combine. With a
// delta of 100 from 0, the node is at 50 for t = 0.5; if something pushes it to 60, start_ becomes
// 10 and the move ends at 110.
void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since this action's last step (another move,
    // the game's own setPosition) shifts this action's start along with it.
    start_ += target_->position() - previous_;
    const Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

MoveBy* MoveBy::clone() const { return MoveBy::create(duration_, delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& target) { return initAndAutorelease(new MoveTo(), duration, target); }

bool MoveTo::init(float duration, const Vec2& target) {
    end_ = target;
    return initWithDuration(duration);
}

// The delta can only be worked out here, where the starting position is known. The base call must
// come first because it sets start_.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    origin_ = start_;
    delta_ = end_ - start_;
}

void MoveTo::update(float t) {
    MoveBy::update(t);
    // Undisturbed, the move lands exactly on its target.
    if (target_ && t >= 1.0f && start_ == origin_) {
        target_->setPosition(end_);
        previous_ = end_;
    }
}

MoveTo* MoveTo::clone() const { return MoveTo::create(duration_, end_); }

// ---- scale and rotation ---------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return initAndAutorelease(new ScaleTo(), duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    toX_ = scaleX;
    toY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) {
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
    }
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Writes the targets directly, so rounding in the interpolation cannot leave the scale
    // slightly off.
    if (t >= 1.0f) {
        target_->setScaleX(toX_);
        target_->setScaleY(toY_);
        return;
    }
    target_->setScaleX(fromX_ + (toX_ - fromX_) * t);
    target_->setScaleY(fromY_ + (toY_ - fromY_) * t);
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(duration_, toX_, toY_); }

RotateTo* RotateTo::create(float duration, float degrees) { return initAndAutorelease(new RotateTo(), duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    to_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) from_ = target->rotation();
}

void RotateTo::update(float t) {
    if (!target_) return;
    // Interpolates the plain numbers without choosing the shorter way round: from 350 to 10
    // degrees the node turns back through 340.
    target_->setRotation(t >= 1.0f ? to_ : from_ + (to_ - from_) * t);
}

RotateTo* RotateTo::clone() const { return RotateTo::create(duration_, to_); }

// ---- ease ---------------------------------------------------------------------

EaseInOut* EaseInOut::create(FiniteTimeAction* inner, float rate) { return initAndAutorelease(new EaseInOut(), inner, rate); }

bool EaseInOut::init(FiniteTimeAction* inner, float rate) {
    // Refusing null here lets the other methods use inner_ unchecked.
    if (!inner) return false;
    inner_ = inner;
    rate_ = rate;
    return initWithDuration(inner->duration());
}

void EaseInOut::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseInOut::stop() {
    inner_->stop();
    IntervalAction::stop();
}

// Bends the progress and hands it to the inner action; the total duration is unchanged. At rate 2,
// t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875, so the two halves
// mirror each other.
void EaseInOut::update(float t) {
    if (!target_) return;
    float eased = 1.0f;
    if (t < 0.5f) {
        eased = 0.5f * std::pow(2.0f * t, rate_);
    } else if (t < 1.0f) {
        eased = 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), rate_);
        // At rate 3 and t = 0.9999 the subtracted part is about 4e-12, too small for a float next
        // to 1, so the result would round to 1 and finish the inner action early.
        if (eased >= 1.0f) eased = std::nextafter(1.0f, 0.0f);  // only t = 1 ends the inner action
    }
    inner_->update(eased);
}

EaseInOut* EaseInOut::clone() const {
    return EaseInOut::create(static_cast<FiniteTimeAction*>(inner_->clone()), rate_);
}

// ---- repeats ------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned times) { return initAndAutorelease(new Repeat(), inner, times); }

bool Repeat::init(FiniteTimeAction* inner, unsigned times) {
    if (!inner) return false;
    inner_ = inner;
    times_ = times;
    // Zero repetitions give a zero duration, and the inner action is neither started nor updated.
    return initWithDuration(inner->duration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    round_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update() has already stopped the inner action, so it is not stopped
    // twice.
    if (round_ < times_) inner_->stop();
    round_ = times_;
    IntervalAction::stop();
}

// With an inner duration of 2 and three rounds, t = 0.75 gives now = 4.5: rounds 0 and 1 end at 2
// and 4, and round 2 gets (4.5 - 4) / 2 = 0.25. An inner action without duration runs all its
// remaining rounds in this one call.
void Repeat::update(float t) {
    const bool finishing = t >= 1.0f;
    const float now = t * duration_;
    const float d = inner_->duration();
    // Each round that the time has passed ends with update(1); the next round
    // restarts the inner action, which captures its start values again.
    while (target_ && round_ < times_) {
        const float roundStart = d * static_cast<float>(round_);
        if (finishing || d <= 0.0f || reached(now, roundStart + d)) {
            inner_->update(1.0f);
            if (!target_) return;
            inner_->stop();
            ++round_;
            if (round_ < times_) inner_->startWithTarget(target_);
            continue;
        }
        inner_->update(std::clamp((now - roundStart) / d, 0.0f, 1.0f));
        return;
    }
}

bool Repeat::isDone() const { return IntervalAction::isDone(); }

Repeat* Repeat::clone() const { return Repeat::create(static_cast<FiniteTimeAction*>(inner_->clone()), times_); }

RepeatForever* RepeatForever::create(FiniteTimeAction* inner) { return initAndAutorelease(new RepeatForever(), inner); }

bool RepeatForever::init(FiniteTimeAction* inner) {
    if (!inner) return false;
    inner_ = inner;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0f;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// Keeps its own clock, as there is no total duration to measure progress against. With a period of
// 0.5, 0.4 elapsed and a dt of 0.25, the clock reads 0.65: the round ends, 0.15 carries over and
// the new round gets progress 0.3. A long frame can complete several rounds.
void RepeatForever::step(float dt) {
    if (!target_) return;
    const float d = inner_->duration();
    if (d <= 0.0f) {
        // An instant body runs once a frame.
        inner_->update(1.0f);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    elapsed_ += dt;
    // The time left over from a finished round counts towards the next one,
    // so the period stays exact.
    while (reached(elapsed_, d)) {
        inner_->update(1.0f);
        if (!target_) return;
        inner_->stop();
        // A round may end up to the epsilon early, which would leave a slightly negative remainder
        // without the max.
        elapsed_ = std::max(elapsed_ - d, 0.0f);
        inner_->startWithTarget(target_);
    }
    inner_->update(std::clamp(elapsed_ / d, 0.0f, 1.0f));
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(static_cast<FiniteTimeAction*>(inner_->clone()));
}

// ---- action manager -------------------------------------------------------------

struct ActionManager::Entry {
    Ptr<Action> action;
    Ptr<Node> target;
    bool removed = false;
};

ActionManager::~ActionManager() { clear(); }

void ActionManager::add(Action* action, Node* target) {
    if (!ENGINE_ASSERT(action && target, "runAction: null action or target")) return;
    for (const Entry* e : entries_)
        if (!e->removed && e->action.get() == action) {
            ENGINE_ASSERT(false, "runAction: the action is already running");
            return;
        }
    entries_.push_back(new Entry{Ptr<Action>(action), Ptr<Node>(target), false});
    ++counts_[target];
    // Started last, when the entry is listed and counted, so code run by the start can already
    // find or remove it.
    action->startWithTarget(target);
}

// Flag and count are settled before stop() runs, so a nested removal of the same entry returns at
// once and does not lower the count twice. A target's count is erased at zero, so a missing key
// means it has no running actions.
void ActionManager::markRemoved(Entry* entry) {
    if (entry->removed) return;
    entry->removed = true;
    auto it = counts_.find(entry->target.get());
    if (it != counts_.end() && --it->second == 0) counts_.erase(it);
    entry->action->stop();
}

// Moves the survivors forward in their order: A, removed, B becomes A, B. The deletions work from
// a separate list, so the manager no longer refers to an entry being deleted.
void ActionManager::compact() {
    std::vector<Entry*> dead;
    std::size_t keep = 0;
    for (Entry* e : entries_) {
        if (e->removed) {
            dead.push_back(e);
        } else {
            entries_[keep++] = e;
        }
    }
    entries_.resize(keep);
    // Released after the list is consistent: a target may be destroyed here.
    for (Entry* e : dead) delete e;
}

void ActionManager::removeAllFromTarget(Node* target) {
    if (counts_.find(target) == counts_.end()) return;
    // Index-based: stopping an action may start or stop others.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i]->removed && entries_[i]->target.get() == target) markRemoved(entries_[i]);
    // During update() the entries must stay in place, because its loop holds an index and a raw
    // pointer; update() compacts when it finishes.
    if (!updating_) compact();
}

void ActionManager::remove(Action* action) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i]->removed && entries_[i]->action.get() == action) {
            markRemoved(entries_[i]);
            break;
        }
    if (!updating_) compact();
}

std::size_t ActionManager::countForTarget(const Node* target) const {
    auto it = counts_.find(target);
    return it == counts_.end() ? 0 : it->second;
}

// Counts live entries only, since removed ones can linger until the next compact().
std::size_t ActionManager::size() const {
    std::size_t n = 0;
    for (const Entry* e : entries_)
        if (!e->removed) ++n;
    return n;
}

void ActionManager::update(float dt) {
    // A nested call from within an action's step is ignored, so no action is stepped twice in one
    // frame.
    if (updating_) return;
    updating_ = true;
    // Actions started during this step take their first step next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i];  // stays allocated until compact(), holding action and target
        // An action whose target is not running is skipped, not dropped: it keeps its progress and
        // goes on when the target runs again.
        if (e->removed || !e->target->isRunning()) continue;
        e->action->step(dt);
        // The step itself may have removed the entry, in which case it has already been stopped.
        if (!e->removed && e->action->isDone()) markRemoved(e);
    }
    updating_ = false;
    compact();
}

void ActionManager::clear() {
    for (std::size_t i = 0; i < entries_.size(); ++i) markRemoved(entries_[i]);
    counts_.clear();
    if (!updating_) compact();
}

}  // namespace engine
