/*
 * Interprets one touch at a time as a tap, a long tap or a swipe. touchBegan notes the time and
 * place and starts a periodic check; from then on the check may declare a long tap and touchMoved
 * may declare a swipe, and whichever sets state_ first shuts out the other. touchEnded reports
 * according to that state, and finishTouch resets it for the next touch.
 */
#include "Common/EventListenerGesture.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/Create.h"

namespace {
constexpr float kCheckInterval = 0.05f;
const char* const kUpdateKey = "_updateInTouch";
}  // namespace

EventListenerGesture* EventListenerGesture::create() {
    return engine::initAndAutorelease(new EventListenerGesture());
}

EventListenerGesture::~EventListenerGesture() {
    // The scheduled check captures this, so it must not outlive the listener.
    engine::Director::instance().scheduler().unscheduleAllForTarget(this);
}

bool EventListenerGesture::init() {
    if (!engine::SingleTouchListener::init()) return false;
    onTouchBegan = [this](engine::Touch* touch, engine::TouchEvent*) { return touchBegan(touch); };
    onTouchMoved = [this](engine::Touch* touch, engine::TouchEvent*) { touchMoved(touch); };
    onTouchEnded = [this](engine::Touch* touch, engine::TouchEvent*) { touchEnded(touch); };
    onTouchCancelled = [this](engine::Touch*, engine::TouchEvent*) { touchCancelled(); };
    return true;
}

void EventListenerGesture::setLongTapThreshouldSeconds(const float& seconds) {
    if (seconds > 0.0f) {
        longTapSeconds_ = seconds;
    } else {
        engine::log("%s : %s", "setLongTapThreshouldSeconds",
                    "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
    }
}

void EventListenerGesture::setSwipeThreshouldDistance(const float& distance) {
    if (distance > 0.0f) {
        swipeDistance_ = distance;
    } else {
        engine::log("%s : %s", "setSwipeThreshouldDistance",
                    "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
    }
}

bool EventListenerGesture::checkAvailable() {
    // init fills this handler, so the check fails only when it has not run or the handler was
    // cleared afterwards.
    if (onTouchBegan) return true;
    engine::reportAssertion(
        {"onTouchBegan", "Invalid EventListenerGesture!", "Classes/Common/EventListenerGesture", "checkAvailable", 155});
    return false;
}

EventListenerGesture* EventListenerGesture::clone() {
    // create() binds the touch handlers to the copy itself; copying them from this object would
    // send the copy's touches here. The state of a running touch is not carried over.
    EventListenerGesture* copy = create();
    if (!copy) return nullptr;
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapSeconds_ = longTapSeconds_;
    copy->swipeDistance_ = swipeDistance_;
    return copy;
}

bool EventListenerGesture::touchBegan(engine::Touch* touch) {
    // A second finger is turned down while one is followed, so the start time and position keep
    // belonging to the first.
    if (touching_) return false;
    touching_ = true;
    touchStartNanos_ = engine::Clock::current().steadyNanos();
    startPosition_ = touch->location();
    currentPosition_ = touch->location();
    engine::Director::instance().scheduler().schedule(this, kUpdateKey, kCheckInterval,
                                                      [this](float dt) { _updateInTouch(dt); });
    return true;
}

void EventListenerGesture::_updateInTouch(float) {
    // A callback may drop the last reference to this listener.
    const engine::Ptr<EventListenerGesture> keep(this);
    // The gesture is already decided, so the check removes itself; after a long tap this happens
    // on the following run.
    if (state_ != STATE_NONE) {
        engine::Director::instance().scheduler().unschedule(this, kUpdateKey);
        return;
    }
    const std::int64_t elapsedNanos = engine::Clock::current().steadyNanos() - touchStartNanos_;
    const float elapsed = static_cast<float>(static_cast<double>(elapsedNanos) / 1e9);
    // Time is compared only here, never in touchEnded. With the default 0.1 s, a touch released
    // after 0.12 s but before the next check still ends as a tap.
    if (elapsed > longTapSeconds_) {
        state_ = STATE_LONG_TAP;
        if (onLongTapBegan) onLongTapBegan(currentPosition_);
    }
}

void EventListenerGesture::touchMoved(engine::Touch* touch) {
    // Once a long tap or swipe is decided, further movement is ignored, so a held finger that
    // starts sliding does not become a swipe.
    if (state_ != STATE_NONE) return;
    currentPosition_ = touch->location();
    // The distances are truncated towards zero before they are compared.
    const float dx = currentPosition_.x - startPosition_.x;
    const float dy = currentPosition_.y - startPosition_.y;
    // With the default distance of 10, a move of 10.9 truncates to 10 and is not yet a swipe; 11
    // is.
    const int absX = std::abs(static_cast<int>(dx));
    const int absY = std::abs(static_cast<int>(dy));

    SwipeDirection direction = SWIPE_NONE;
    // The longer axis decides, and a tie counts as horizontal: dx 12 with dy -12 gives
    // SWIPE_RIGHT, dx 5 with dy -12 gives SWIPE_DOWN.
    if (absX < absY) {
        if (static_cast<float>(absY) > swipeDistance_) direction = dy >= 0 ? SWIPE_UP : SWIPE_DOWN;
    } else if (static_cast<float>(absX) > swipeDistance_) {
        direction = dx >= 0 ? SWIPE_RIGHT : SWIPE_LEFT;
    }
    if (direction == SWIPE_NONE) return;
    const engine::Ptr<EventListenerGesture> keep(this);
    // Set before the callback runs, so that one touch reports at most one swipe.
    state_ = STATE_SWIPE;
    if (onSwipe) onSwipe(direction);
}

void EventListenerGesture::touchEnded(engine::Touch* touch) {
    // finishTouch still uses the members after the callbacks, which may release this listener. A
    // swipe was already reported while moving, so neither branch handles it.
    const engine::Ptr<EventListenerGesture> keep(this);
    if (state_ == STATE_NONE) {
        if (onTap) onTap(touch->delta());
    } else if (state_ == STATE_LONG_TAP) {
        if (onLongTapEnded) onLongTapEnded(touch->delta());
    }
    finishTouch();
}

void EventListenerGesture::touchCancelled() { finishTouch(); }

// Shared end of ended and cancelled touches; without clearing touching_, touchBegan would refuse
// every later touch.
void EventListenerGesture::finishTouch() {
    engine::Director::instance().scheduler().unschedule(this, kUpdateKey);
    state_ = STATE_NONE;
    touching_ = false;
}
