/*
 * Passes single touches on to a scene as plain locations. init() registers a listener whose
 * callbacks lead to the methods below, and setScene() names the receiver. A touch is followed only
 * if there was a receiver when it began, so setScene() has to come before the first touch that
 * matters.
 */
#include "Scenes/Interface.h"

#include "Base/OrvekScene.h"
#include "engine/scene/Create.h"

Interface* Interface::create() { return engine::initAndAutorelease(new Interface()); }

bool Interface::init() {
    if (!engine::Layer::init()) return false;
    scene_ = nullptr;

    auto* listener = engine::SingleTouchListener::create();
    if (!listener) return false;
    // Never swallows: the touch goes on to everything below.
    listener->setSwallowTouches(false);
    // The callbacks capture this, so the listener must not outlive the object; the destructor
    // removes it.
    listener->onTouchBegan = [this](engine::Touch* t, engine::TouchEvent* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::TouchEvent* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::TouchEvent* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::TouchEvent* e) { onTouchCancelled(t, e); };
    engine::Director::instance().events().addListener(listener, this);
    listener_ = listener;
    return true;
}

Interface::~Interface() {
    if (listener_) engine::Director::instance().events().removeListener(listener_);
}

void Interface::setScene(Orvek::Scene* scene) { scene_ = scene; }

bool Interface::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // Without a receiver the touch is not claimed, so nothing more of it comes here.
    if (!scene_) return false;
    scene_->touch(touch->location());
    return true;
}

void Interface::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    // Tested again for each event, because the receiver can be set to null while a touch is under
    // way.
    if (scene_) scene_->touchMoved(touch->location());
}

void Interface::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (scene_) scene_->touchEnded(touch->location());
}

void Interface::onTouchCancelled(engine::Touch*, engine::TouchEvent*) {}
