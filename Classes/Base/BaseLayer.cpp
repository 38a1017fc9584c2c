/*
 * Makes a colour layer touchable: init attaches a listener whose four callbacks forward to the
 * layer's virtual handlers, and onTouchBegan decides by the layer's box whether a touch is taken.
 * The listener is remembered so that swallowing can be switched later. Independently of that
 * listener, setWidgetEvent wraps a plain callback so that a widget runs it at the end of a touch.
 */
#include "Base/BaseLayer.h"

#include "Manager/GameManager.h"
#include "engine/scene/Create.h"

BaseLayer* BaseLayer::create(const engine::Color4& color) {
    return engine::initAndAutorelease(new BaseLayer(), color);
}

BaseLayer* BaseLayer::create() { return create(engine::Color4{0, 0, 0, 0}); }

bool BaseLayer::init(const engine::Color4& color) {
    if (!engine::ColorLayer::init(color)) return false;

    auto* listener = engine::SingleTouchListener::create();
    if (!listener) return false;
    listener->setSwallowTouches(true);
    // The lambdas dispatch virtually, so a subclass's handlers run.
    listener->onTouchBegan = [this](engine::Touch* t, engine::TouchEvent* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::TouchEvent* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::TouchEvent* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::TouchEvent* e) { onTouchCancelled(t, e); };
    engine::Director::instance().events().addListener(listener, this);
    // Set only after the listener is attached; until then setSwallowTouches does nothing and
    // isSwallowTouches answers false.
    listener_ = listener;
    return true;
}

bool BaseLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    return boundingBox().containsPoint(touch->location());
}

void BaseLayer::touch(engine::Vec2) {}
void BaseLayer::touchMoved(engine::Vec2) {}
void BaseLayer::touchEnded(engine::Vec2) {}
void BaseLayer::touchCanceled(engine::Vec2) {}

void BaseLayer::setSwallowTouches(bool swallow) {
    if (listener_) listener_->setSwallowTouches(swallow);
}

bool BaseLayer::isSwallowTouches() const { return listener_ && listener_->isSwallowTouches(); }

void BaseLayer::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->setTouchCallback([callback = std::move(callback)](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        // The lock is read when the touch ends, not when the callback is set, so a widget follows
        // later changes of the lock.
        if (GameManager::isTouch) return;
        if (callback) callback();
    });
}
