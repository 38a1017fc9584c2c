#pragma once
// Drawing without a window: SDL's software renderer on a surface in memory.
// Needs no display and no video driver, so it serves headless screenshots,
// drawing tests and the drawing benchmark.
#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/sdl/Canvas.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// A surface of width x height pixels with a software renderer and a canvas on it.
class OffscreenCanvas {
public:
    OffscreenCanvas(int width, int height, headless::FontText& fonts);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False when the surface or the renderer could not be made (logged).
    bool ok() const { return canvas_ != nullptr; }
    Canvas& canvas() { return *canvas_; }
    // The pixel at (x, y) from the top-left of what was drawn last (alpha 255).
    Color4 pixel(int x, int y) const;
    int width() const;
    int height() const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
};

// The headless services with an offscreen canvas as the renderer: every
// frame the director steps is drawn into memory.
class OffscreenBackend final : public Backend {
public:
    OffscreenBackend(int width, int height);
    ImageService& images() override { return images_; }
    TextService& text() override { return fonts_; }
    AudioDevice& audio() override { return audio_; }
    TextInputService& textInput() override { return keyboard_; }
    Renderer* renderer() override { return offscreen_.ok() ? &offscreen_.canvas() : nullptr; }
    OffscreenCanvas& offscreen() { return offscreen_; }

private:
    struct NoKeyboard final : TextInputService {
        void beginEditing() override {}
        void endEditing() override {}
    };
    headless::ImageSizes images_;
    headless::FontText fonts_;
    headless::SilentAudio audio_;
    NoKeyboard keyboard_;
    OffscreenCanvas offscreen_;  // after fonts_, which it uses
};

// The size in pixels of screenshots drawn offscreen: 640 x 1136 unless set
// (another aspect shows the letterbox bars).
void setOffscreenScreenshotSize(int width, int height);

// Writes the director's current frame as a PNG: through the backend's canvas
// when it draws with one (a window: bars included), else drawn on demand
// offscreen at the screenshot size. False (logged) on failure.
bool saveScreenshot(const std::string& path);

}  // namespace engine::sdl
