/*
 * Records what a frame draws instead of drawing it. Each draw method packs its arguments into a
 * DrawCall and hands it to record(), which stamps the frame number and appends it. beginFrame()
 * empties the list, so calls stay readable in drawing order until the next frame begins.
 */
#include "engine/testing/RecordingBackend.h"

#include "engine/scene/Director.h"

namespace engine::testing {

void RecordingRenderer::beginFrame() {
    ++frames_;
    last_.clear();
}

void RecordingRenderer::record(DrawCall call) {
    // The draw methods leave frame at 0; it is filled in here, after beginFrame() has raised the
    // counter.
    call.frame = frames_;
    last_.push_back(std::move(call));
}

void RecordingRenderer::drawImage(const std::string& path, const Size& size, const Transform& world, const Color4& tint) {
    record({"image", path, size, world, tint});
}

void RecordingRenderer::drawNinePatch(const std::string& path, const Rect&, const Size& size, const Transform& world,
                                      const Color4& tint) {
    record({"ninePatch", path, size, world, tint});
}

void RecordingRenderer::drawRect(const Size& size, const Transform& world, const Color4& color) {
    record({"rect", "", size, world, color});
}

void RecordingRenderer::drawText(const TextStyle&, const std::string& text, const Size& box, float, const Transform& world,
                                 const Color4& color) {
    record({"text", text, box, world, color});
}

void RecordingRenderer::drawSegment(const Vec2&, const Vec2&, float, const Transform& world, const Color4& color) {
    record({"segment", "", {}, world, color});
}

void RecordingRenderer::drawDot(const Vec2&, float, const Transform& world, const Color4& color) {
    record({"dot", "", {}, world, color});
}

void RecordingRenderer::drawFullScreenFade(const Color3& color, std::uint8_t alpha) {
    record({"fade", "", {}, {}, {color.r, color.g, color.b, alpha}});
}

RecordingBackend::RecordingBackend() : base_(makeHeadlessBackend()) {}

RecordingRenderer& installRecordingBackend() {
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move: the renderer is a member of the heap-allocated backend, so the
    // reference stays valid for as long as the director keeps that backend.
    RecordingRenderer& renderer = backend->recorder();
    Director::instance().setBackend(std::move(backend));
    return renderer;
}

}  // namespace engine::testing
