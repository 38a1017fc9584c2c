#pragma once
// The drawing side of the desktop backend: engine drawing calls turned into
// SDL_Renderer calls, on a window or on an offscreen surface.
//
// Design coordinates (640 x 1136, y up) are fitted show-all into the target
// (see Letterbox); everything outside the design area stays black. Pictures
// are cached as textures by path, laid-out texts as textures by font, size,
// wrap width, alignment and string. Axis-aligned pictures and rectangles go
// through the renderer's copy and fill calls; rotated or mirrored ones, and
// segments and dots, through SDL_RenderGeometry with vertex colours carrying
// the tint and the opacity.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/Letterbox.h"
#include "engine/platform/Backend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::headless {
class FontText;
}

namespace engine::sdl {

class Canvas final : public Renderer {
public:
    // Draws into `target` (not owned). Texts are laid out by `fonts`, the
    // same service that measures them for the game, so drawn and measured
    // texts agree.
    Canvas(SDL_Renderer* target, headless::FontText& fonts);
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void beginFrame() override;
    void drawImage(const std::string& path, const Size& size, const Transform& world, const Color4& tint) override;
    void drawNinePatch(const std::string& path, const Rect& capInsets, const Size& size, const Transform& world,
                       const Color4& tint) override;
    void drawRect(const Size& size, const Transform& world, const Color4& color) override;
    void drawText(const TextStyle& style, const std::string& text, const Size& box, float wrapWidth,
                  const Transform& world, const Color4& color) override;
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Transform& world,
                     const Color4& color) override;
    void drawDot(const Vec2& center, float radius, const Transform& world, const Color4& color) override;
    void drawFullScreenFade(const Color3& color, std::uint8_t alpha) override;
    void endFrame() override;
    // Draws the director's current frame again and writes it as a PNG (the
    // whole target, bars included).
    bool saveScreenshot(const std::string& path) override;

    // Writes what the target holds now as a PNG.
    bool writePng(const std::string& path);
    // The fitting of the last frame begun.
    const Letterbox& letterbox() const { return box_; }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: the file could not be decoded
        int width = 0, height = 0;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };
    // An opaque texture of one colour the size of the design area: the
    // software renderer blends a copy of it with a constant alpha several
    // times faster than it blends a filled rectangle (veils, fades).
    struct Solid {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct TextBlock {
        SDL_Texture* texture = nullptr;  // null: nothing to show (no font, blank lines)
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };

    const Picture& picture(const std::string& path);  // the entry stays valid for the frame
    TextBlock& textBlock(const TextStyle& style, const std::string& text, float wrapWidth);
    void dropStale();
    // A translucent axis-aligned rectangle of output pixels, through a solid texture.
    void blendSolid(float x, float y, float w, float h, const Color4& color);
    // A part of a texture (in texels) over the node-space rectangle (x0, y0)-(x1, y1).
    void drawTextured(SDL_Texture* texture, int texWidth, int texHeight, bool opaque, const Rect& source,
                      float x0, float y0, float x1, float y1, const Transform& world, const Color4& tint);
    // A convex polygon in node space, filled as a fan around `center`.
    void fillFan(const Vec2& center, const std::vector<Vec2>& rim, const Transform& world, const Color4& color);
    // Rim points of a circle of `radius` in node space, enough for a smooth edge on screen.
    int circleSteps(float radius, const Transform& world) const;
    Vec2 toOutput(const Transform& world, const Vec2& p) const { return box_.toOutput(world.apply(p)); }

    SDL_Renderer* target_;
    headless::FontText& fonts_;
    Letterbox box_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, TextBlock> texts_;
    std::unordered_map<std::uint32_t, Solid> solids_;  // by colour
    bool software_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
