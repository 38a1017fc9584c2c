#pragma once
// A headless backend whose renderer records every drawing call, for tests of
// what the frame draws (order, opacity, the transition overlay).
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"

namespace engine::testing {

struct DrawCall {
    std::string op;  // "image", "ninePatch", "rect", "text", "segment", "dot", "fade"
    std::string detail;  // picture path or text; "" otherwise
    Size size;
    Transform world;
    Color4 color;
    std::uint64_t frame = 0;  // number of the frame it was drawn in (1 for the first)
};

class RecordingRenderer final : public Renderer {
public:
    void beginFrame() override;
    void drawImage(const std::string& path, const Size& size, const Transform& world, const Color4& tint) override;
    void drawNinePatch(const std::string& path, const Rect& capInsets, const Size& size, const Transform& world,
                       const Color4& tint) override;
    void drawRect(const Size& size, const Transform& world, const Color4& color) override;
    void drawText(const TextStyle& style, const std::string& text, const Size& box, float wrapWidth,
                  const Transform& world, const Color4& color) override;
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Transform& world, const Color4& color) override;
    void drawDot(const Vec2& center, float radius, const Transform& world, const Color4& color) override;
    void drawFullScreenFade(const Color3& color, std::uint8_t alpha) override;
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    // Calls of the last frame drawn.
    const std::vector<DrawCall>& lastFrame() const { return last_; }
    std::uint64_t framesDrawn() const { return frames_; }

private:
    void record(DrawCall call);
    std::vector<DrawCall> last_;
    std::uint64_t frames_ = 0;
};

// Headless services (pictures, text, audio) with the recording renderer.
class RecordingBackend final : public Backend {
public:
    RecordingBackend();
    ImageService& images() override { return base_->images(); }
    TextService& text() override { return base_->text(); }
    AudioDevice& audio() override { return base_->audio(); }
    TextInputService& textInput() override { return base_->textInput(); }
    Renderer* renderer() override { return &renderer_; }
    RecordingRenderer& recorder() { return renderer_; }

private:
    std::unique_ptr<Backend> base_;
    RecordingRenderer renderer_;
};

// Installs a recording backend in the director and returns its renderer.
RecordingRenderer& installRecordingBackend();

}  // namespace engine::testing
