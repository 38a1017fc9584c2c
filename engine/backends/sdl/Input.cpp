/*
 * Turns SDL events into one touch queued on the director and into edits of the active text box,
 * and reports window changes to the caller as a WindowSignal. The flag touching_ ties press, move
 * and release together: moves and releases are passed on only while it is set, and both Ended and
 * Cancelled clear it, so a touch ends at most once. Mouse positions go through the Letterbox
 * handed in with the event.
 */
#include "engine/backends/sdl/Input.h"

#include <SDL.h>

#include "engine/core/Object.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace engine::sdl {
namespace {

constexpr int kTouchId = 0;

// The press is compared in the box's own space, where its area starts at (0, 0).
bool insideBox(ui::TextInputBox* box, const Vec2& design) {
    const Size& size = box->contentSize();
    const Vec2 local = box->convertToNodeSpace(design);
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

}  // namespace

// Remembers the position because a minimise event carries none, and the Cancelled touch sent then
// needs one.
void InputFeeder::touch(TouchPhase phase, const Vec2& design) {
    last_ = design;
    Director::instance().queueTouch(phase, kTouchId, design);
}

WindowSignal InputFeeder::feed(const SDL_Event& e, const Letterbox& window) {
    switch (e.type) {
        case SDL_QUIT: return WindowSignal::Quit;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: return WindowSignal::Quit;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // A finger cannot stay down on a hidden window.
                    if (touching_) {
                        touching_ = false;
                        touch(TouchPhase::Cancelled, last_);
                    }
                    return WindowSignal::Minimised;
                case SDL_WINDOWEVENT_RESTORED: return WindowSignal::Restored;
                default: return WindowSignal::None;
            }
        case SDL_MOUSEBUTTONDOWN: {
            // A second left press while one is down is ignored, so Began is not queued twice for
            // one touch.
            if (e.button.button != SDL_BUTTON_LEFT || touching_) return WindowSignal::None;
            const Vec2 at(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            const Vec2 design = window.toDesign(at);
            // Comes before the viewport test, so a press on the bars ends editing too; a press
            // that ends editing can still begin a touch below.
            if (ui::TextInputBox* box = ui::TextInputBox::activeBox())
                if (!insideBox(box, design)) box->finishEditing();
            if (!window.inViewport(at)) return WindowSignal::None;
            touching_ = true;
            touch(TouchPhase::Began, design);
            return WindowSignal::None;
        }
        case SDL_MOUSEMOTION:
            if (touching_)
                touch(TouchPhase::Moved,
                      window.toDesign({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            return WindowSignal::None;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && touching_) {
                touching_ = false;
                touch(TouchPhase::Ended,
                      window.toDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            }
            return WindowSignal::None;
        case SDL_TEXTINPUT:
            if (ui::TextInputBox* box = ui::TextInputBox::activeBox()) box->insertText(e.text.text);
            return WindowSignal::None;
        case SDL_KEYDOWN: {
            ui::TextInputBox* box = ui::TextInputBox::activeBox();
            if (!box) return WindowSignal::None;
            // Holds a reference across the calls below, so the box still exists for finishEditing
            // if pressReturn leads to its release.
            Ptr<ui::TextInputBox> keep(box);
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE: box->deleteBackward(); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    box->pressReturn();
                    box->finishEditing();
                    break;
                case SDLK_ESCAPE: box->finishEditing(); break;
                default: break;
            }
            return WindowSignal::None;
        }
        default: return WindowSignal::None;
    }
}

}  // namespace engine::sdl
