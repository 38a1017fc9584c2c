#pragma once
// The base of nearly every layer of the game: a colour layer (transparent by
// default) whose own single-touch listener claims, and swallows, the touches
// that begin inside the layer's box. A bare BaseLayer is also the game's
// input blocker.
#include <functional>

#include "engine/Engine.h"

class BaseLayer : public engine::ColorLayer {
public:
    static BaseLayer* create(const engine::Color4& color);
    // Fully transparent.
    static BaseLayer* create();

    // Subclasses call it from their own initialisation.
    bool init(const engine::Color4& color) override;
    using engine::ColorLayer::init;

    // Claims the touch when it begins inside the layer's bounding box.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Hooks the play scene feeds from its top room view; empty here.
    virtual void touch(engine::Vec2 point);
    virtual void touchMoved(engine::Vec2 point);
    virtual void touchEnded(engine::Vec2 point);
    virtual void touchCanceled(engine::Vec2 point);

    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    // Runs `callback` when a touch ends on the widget while the global touch
    // lock (GameManager::isTouch) is off. Replaces any callback the widget had.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);

protected:
    BaseLayer() = default;

    engine::SingleTouchListener* listener_ = nullptr;
};
