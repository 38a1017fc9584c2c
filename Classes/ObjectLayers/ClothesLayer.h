#pragma once
// The clothes close-up: a loose yarn thread hangs from the clothes, and the
// player pulls it sideways. Pulled more than PULL_DISTANCE to the right, it
// comes off and the yarn goes into the inventory strip. It follows the finger
// through the touch positions the play scene hands to its top view, which
// arrive before the yarn's own touch events.
#include "ObjectLayers/ObjectLayer.h"

class ClothesLayer : public ObjectLayer {
public:
    // The yarn comes off once it is pulled further than this to the right.
    static constexpr float PULL_DISTANCE = 200.0f;
    // How far the yarn rises while it is held.
    static constexpr float HOLD_LIFT = 50.0f;

    static ClothesLayer* create();
    bool init() override;
    // Nothing is rebuilt: the yarn is set up once, when the view opens.
    void loadLayer() override;

    // The play scene's hooks, given screen positions; kept in room coordinates.
    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

    // Attaches the yarn's own touch events.
    void setupYarn();
    // Puts the yarn back at x 0 and lowers it again.
    void cancel();

    engine::Vec2 getCurrentTouch() const { return current_; }
    engine::Vec2 getStartTouch() const { return start_; }

protected:
    ClothesLayer() = default;

private:
    void onYarnTouch(engine::ui::TouchEventType type);
    // The yarn has been pulled far enough: take it, or refuse while the strip is full.
    void pullOff();

    engine::Vec2 current_;
    engine::Vec2 start_;
    engine::ui::Widget* yarn_ = nullptr;
    // Set when a pull was refused for a full strip: the rest of that drag
    // moves nothing, and the yarn is already back.
    bool refused_ = false;
};
