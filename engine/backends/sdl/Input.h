#pragma once
// Window input turned into what the game knows: the left mouse button is the
// single touch (id 0) in design coordinates, queued on the director; typing
// goes to the text box being edited.
//
// A press on the bars outside the design area starts no touch; once a touch
// is down, its moves and its release are delivered wherever the mouse goes.
// While a text box is being edited: typed (or IME-composed) text is
// inserted, Backspace deletes the last character, Return presses return and
// ends editing, Escape or a press outside the box ends editing.
#include "engine/backends/sdl/Letterbox.h"
#include "engine/scene/Touch.h"

union SDL_Event;

namespace engine::sdl {

enum class WindowSignal { None, Quit, Minimised, Restored };

class InputFeeder {
public:
    // `window` maps window coordinates (those of mouse events) to design ones.
    WindowSignal feed(const SDL_Event& event, const Letterbox& window);
    bool touching() const { return touching_; }

private:
    void touch(TouchPhase phase, const Vec2& design);
    bool touching_ = false;
    Vec2 last_;
};

}  // namespace engine::sdl
