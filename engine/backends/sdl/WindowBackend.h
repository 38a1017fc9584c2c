#pragma once
// The desktop backend: a resizable window that shows the design area
// show-all (letter-boxed), the mouse as the touch, SDL's text input (with the
// system's IME) for the text box, and SDL2_mixer for sound.
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/sdl/Canvas.h"
#include "engine/backends/sdl/Input.h"
#include "engine/backends/sdl/MixerAudio.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Brimvale";
    // Window size in points; 0 x 0: the design area at 85 % of the display's height.
    int width = 0;
    int height = 0;
};

class WindowBackend final : public Backend {
public:
    // Null, with `error` set, when no window can be opened (no display).
    static std::unique_ptr<WindowBackend> open(const WindowOptions& options, std::string& error);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    ImageService& images() override { return images_; }
    TextService& text() override { return fonts_; }
    AudioDevice& audio() override { return *audio_; }
    TextInputService& textInput() override { return keyboard_; }
    Renderer* renderer() override { return canvas_.get(); }
    // Feeds the window's input to the director; false once the window is closed.
    bool pollEvents() override;
    void present() override;

    void setTitle(const std::string& title);
    // Called from pollEvents when the window is minimised and when it comes back.
    void setLifecycleHandlers(std::function<void()> toBackground, std::function<void()> toForeground);
    // Sleeps until an event arrives or `milliseconds` have passed (the loop
    // waits this way while the game has stopped it).
    void waitForEvents(int milliseconds);
    // Window coordinates to design coordinates, as the window is now.
    Letterbox windowLetterbox() const;
    SDL_Window* window() const { return window_; }

private:
    WindowBackend() = default;

    class Keyboard final : public TextInputService {
    public:
        explicit Keyboard(WindowBackend& owner) : owner_(owner) {}
        void beginEditing() override;
        void endEditing() override;

    private:
        WindowBackend& owner_;
    };

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    headless::ImageSizes images_;
    headless::FontText fonts_;
    std::unique_ptr<MixerAudio> audio_;
    Keyboard keyboard_{*this};
    std::unique_ptr<Canvas> canvas_;
    InputFeeder input_;
    bool inBackground_ = false;
    bool closed_ = false;
    std::function<void()> toBackground_, toForeground_;
};

}  // namespace engine::sdl
