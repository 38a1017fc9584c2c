/*
 * Opens an SDL window with a renderer and a canvas on top, then turns the window's events into
 * game input and into quit, background and foreground signals. Everything else relies on open
 * having succeeded, since the other methods use the window and renderer unchecked. The loop calls
 * pollEvents to read input and present to show the drawn frame; once a quit has been seen,
 * pollEvents keeps returning false. Window positions go through a letterbox that is measured from
 * the current window size, for input as well as for placing the IME.
 */
#include "engine/backends/sdl/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace engine::sdl {
namespace {

// SDL counts starts per subsystem, so open and the destructor must pass this same mask for the
// counts to balance.
constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::open(const WindowOptions& options, std::string& error) {
    // SDL reads this hint when a texture is created, so it is set before any texture exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(kVideo) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Made only after the subsystems are up, because its destructor quits them. From here on, each
    // early return cleans up through that destructor.
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->audio_ = std::make_unique<MixerAudio>();

    // The surface the game asked for; only a GL-based renderer looks at it.
    const SurfaceAttributes& surface = Director::instance().surfaceAttributes();
    // SDL applies GL attributes to windows created afterwards, so these calls must stay ahead of
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);

    int width = options.width;
    int height = options.height;
    // One missing dimension discards both: 800 x 0 is treated like 0 x 0.
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{};
        float displayHeight = 0;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) displayHeight = static_cast<float>(usable.h);
        const Size start = startWindowSize(Director::instance().windowSize(), displayHeight);
        // The cast drops the fraction, so 0.6 would become 0; the lower bound of 1 keeps the
        // window from having an empty side.
        width = std::max(1, static_cast<int>(start.width));
        height = std::max(1, static_cast<int>(start.height));
    }
    backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!backend->window_) {
        // The message is copied before the return destroys the backend, whose own SDL calls could
        // replace it.
        error = SDL_GetError();
        return nullptr;
    }
    // Index -1 takes the first driver that supports the flags; software drawing is tried only when
    // no accelerated one can be made.
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!backend->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(backend->window_, 160, 284);
    // Typing reaches the game only while a text box is being edited.
    SDL_StopTextInput();
    backend->canvas_ = std::make_unique<Canvas>(backend->renderer_, backend->fonts_);
    // Zeroed first, so if the query fails the name is null and the log shows "?".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend->renderer_, &info);
    log("Window: %dx%d, drawn by SDL's \"%s\" renderer", width, height, info.name ? info.name : "?");
    return backend;
}

// Also runs for a backend that open gave up on halfway, hence the null checks.
WindowBackend::~WindowBackend() {
    canvas_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Dropped by hand, because members are otherwise destroyed after this body, when SDL may
    // already have quit.
    audio_.reset();
    SDL_QuitSubSystem(kVideo);
    // Nothing else of SDL left running: let it close its own helpers too
    // (the desktop bus connection the video driver opened).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Letterbox WindowBackend::windowLetterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(Director::instance().windowSize(), Size(static_cast<float>(w), static_cast<float>(h)));
}

// One letterbox serves the whole batch, so a resize found in the queue changes the mapping from
// the next call on. A quit does not cut the batch short: the remaining events are still handled
// before false is returned.
bool WindowBackend::pollEvents() {
    const Letterbox box = windowLetterbox();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (input_.feed(event, box)) {
            case WindowSignal::Quit: closed_ = true; break;
            case WindowSignal::Minimised:
                if (!inBackground_) {
                    // Set before the handler runs, so a repeated minimise signal does not call it
                    // twice.
                    inBackground_ = true;
                    if (toBackground_) toBackground_();
                }
                break;
            case WindowSignal::Restored:
                // Also sent when a maximised window is made smaller: only a
                // window coming back from the task bar returns to the foreground.
                if (inBackground_) {
                    inBackground_ = false;
                    if (toForeground_) toForeground_();
                }
                break;
            case WindowSignal::None: break;
        }
    }
    return !closed_;
}

void WindowBackend::present() { SDL_RenderPresent(renderer_); }

void WindowBackend::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

// Either function may be empty; pollEvents checks before calling.
void WindowBackend::setLifecycleHandlers(std::function<void()> toBackground, std::function<void()> toForeground) {
    toBackground_ = std::move(toBackground);
    toForeground_ = std::move(toForeground);
}

// With a null event SDL leaves the arriving event in the queue, so the next pollEvents still
// receives it.
void WindowBackend::waitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void WindowBackend::Keyboard::beginEditing() {
    // The IME's candidate window goes next to the box being edited.
    if (ui::TextInputBox* box = ui::TextInputBox::activeBox()) {
        const Size& size = box->contentSize();
        // For a rotated box this is the upright rectangle around it.
        const Rect world = box->nodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
        const Letterbox window = owner_.windowLetterbox();
        // The top edge is maxY because world y grows upwards, while the window counts y downwards.
        const Vec2 topLeft = window.toOutput({world.minX(), world.maxY()});
        const Vec2 bottomRight = window.toOutput({world.maxX(), world.minY()});
        SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                      static_cast<int>(bottomRight.x - topLeft.x), static_cast<int>(bottomRight.y - topLeft.y)};
        SDL_SetTextInputRect(&rect);
    }
    // Reached without an active box too; the input rectangle then stays as it was last set.
    SDL_StartTextInput();
}

void WindowBackend::Keyboard::endEditing() { SDL_StopTextInput(); }

}  // namespace engine::sdl
