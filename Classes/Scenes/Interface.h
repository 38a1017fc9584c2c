#pragma once
// The play scene's touch forwarder: a layer with its own single-touch listener
// that passes the location of every touch it sees (began, moved, ended) to one
// scene root layer. It swallows nothing, so the same touch still reaches the
// room views, the strip and the overlays below it. A cancelled touch is not
// passed on.
#include "engine/Engine.h"

namespace Orvek {
class Scene;
}

class Interface : public engine::Layer {
public:
    static Interface* create();
    bool init() override;
    ~Interface() override;

    // The layer that receives the touches; not owned.
    void setScene(Orvek::Scene* scene);
    Orvek::Scene* getScene() const { return scene_; }

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

protected:
    Interface() = default;

private:
    Orvek::Scene* scene_ = nullptr;
    engine::SingleTouchListener* listener_ = nullptr;
};
