#pragma once
// A single-touch listener that turns one finger's touch into a gesture: a
// tap, a long tap (began and ended) or a swipe in one of four directions.
#include <cstdint>
#include <functional>

#include "engine/Engine.h"

class EventListenerGesture : public engine::SingleTouchListener {
public:
    enum SwipeDirection : int {
        SWIPE_NONE = 0,
        SWIPE_UP = 1,
        SWIPE_DOWN = 2,
        SWIPE_LEFT = 3,
        SWIPE_RIGHT = 4,
    };

    static EventListenerGesture* create();
    bool init() override;
    ~EventListenerGesture() override;

    // Called with the touch's last movement when a touch ends that was
    // neither a long tap nor a swipe.
    std::function<void(engine::Vec2)> onTap;
    // Called with the current position once the touch has been held longer
    // than the long-tap time.
    std::function<void(engine::Vec2)> onLongTapBegan;
    // Called with the touch's last movement when a long tap's touch ends.
    std::function<void(engine::Vec2)> onLongTapEnded;
    // Called once when the touch has moved farther than the swipe distance.
    std::function<void(SwipeDirection)> onSwipe;

    // Values of 0 or below are refused (logged).
    void setLongTapThreshouldSeconds(const float& seconds);
    void setSwipeThreshouldDistance(const float& distance);
    float longTapThreshouldSeconds() const { return longTapSeconds_; }
    float swipeThreshouldDistance() const { return swipeDistance_; }

    bool checkAvailable() override;
    EventListenerGesture* clone() override;

    // The periodic long-tap check while a touch is followed.
    void _updateInTouch(float dt);

protected:
    EventListenerGesture() = default;

private:
    enum State : int { STATE_NONE = 0, STATE_LONG_TAP = 2, STATE_SWIPE = 3 };

    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void touchCancelled();
    void finishTouch();

    float longTapSeconds_ = 0.1f;
    float swipeDistance_ = 10.0f;
    std::int64_t touchStartNanos_ = 0;
    engine::Vec2 startPosition_;
    engine::Vec2 currentPosition_;
    int state_ = STATE_NONE;
    bool touching_ = false;
};
