/*
 * Draws into a surface in memory with SDL's software renderer, and takes screenshots with or
 * without a drawing backend. OffscreenCanvas builds surface, renderer and canvas in that order,
 * and a failed step leaves canvas_ null, which ok() reports. saveScreenshot uses the backend's own
 * canvas if there is one, else a temporary one of g_shotWidth x g_shotHeight.
 */
#include "engine/backends/sdl/Offscreen.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine::sdl {
namespace {

int g_shotWidth = 640;
int g_shotHeight = 1136;

}  // namespace

OffscreenCanvas::OffscreenCanvas(int width, int height, headless::FontText& fonts) {
    // The surface has no alpha channel: what is drawn is an opaque picture.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        log("Offscreen drawing: cannot make a %dx%d picture: %s", width, height, SDL_GetError());
        return;
    }
    canvas_ = std::make_unique<Canvas>(renderer_, fonts);
}

OffscreenCanvas::~OffscreenCanvas() {
    canvas_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int OffscreenCanvas::width() const { return surface_ ? surface_->w : 0; }
int OffscreenCanvas::height() const { return surface_ ? surface_->h : 0; }

Color4 OffscreenCanvas::pixel(int x, int y) const {
    // Outside the picture the alpha is 0, which tells it apart from a drawn black pixel with alpha
    // 255.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // SDL may still hold queued drawing commands; flushing brings them into the surface before it
    // is read.
    if (renderer_) SDL_RenderFlush(renderer_);
    // Rows are pitch bytes apart and pixels 4 bytes: with a pitch of 2560, pixel (3, 2) starts at
    // byte 2 * 2560 + 3 * 4 = 5132.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface_->format, &r, &g, &b);
    return {r, g, b, 255};
}

OffscreenBackend::OffscreenBackend(int width, int height) : offscreen_(width, height, fonts_) {}

void setOffscreenScreenshotSize(int width, int height) {
    // One bad dimension rejects both, so the earlier size stays whole.
    if (width <= 0 || height <= 0) return;
    g_shotWidth = width;
    g_shotHeight = height;
}

bool saveScreenshot(const std::string& path) {
    // The cast also gives null when the backend has no renderer at all.
    if (auto* canvas = dynamic_cast<Canvas*>(Director::instance().backend().renderer()))
        return canvas->saveScreenshot(path);
    // A backend that draws nothing of its own (headless): draw this frame now, in memory.
    headless::FontText fonts;
    OffscreenCanvas offscreen(g_shotWidth, g_shotHeight, fonts);
    // ok() must be tested first, because canvas() dereferences the pointer.
    return offscreen.ok() && offscreen.canvas().saveScreenshot(path);
}

}  // namespace engine::sdl
