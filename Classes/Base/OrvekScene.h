#pragma once
// The base of the game's scene root layers (title, play, ending, credits,
// splash). The scene manager builds every scene with one such root layer and
// attaches overlays, blockers and timed actions to it. Each root gets six
// touch entry points taking a location in design coordinates; they are empty
// here, and only the play scene overrides them (the touch forwarder calls the
// first three).
#include "engine/Engine.h"

namespace Orvek {

class Scene : public engine::Layer {
public:
    ~Scene() override = default;

    virtual void touch(engine::Vec2 location);
    virtual void touchMoved(engine::Vec2 location);
    virtual void touchEnded(engine::Vec2 location);
    // The forms with an index are never called by the game.
    virtual void touch(engine::Vec2 location, int index);
    virtual void touchMoved(engine::Vec2 location, int index);
    virtual void touchEnded(engine::Vec2 location, int index);

protected:
    Scene() = default;
};

}  // namespace Orvek
