/*
 * Keeps lists of segments and dots and sends them to the renderer on each draw, tinted by the
 * node's displayed colour and opacity. The shapes stay until clear is called, so they need not be
 * added again each frame.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "engine/platform/Backend.h"
#include "engine/scene/Create.h"

namespace engine {

namespace {
// Works in integers and rounds down twice: 0.5 becomes 127, and scale 128 then gives 127 * 128 /
// 255 = 63. With a scale up to 255, the clamp keeps the result within a byte.
std::uint8_t channel(float value, unsigned scale) {
    const float v = std::clamp(value, 0.0f, 1.0f) * 255.0f;
    return static_cast<std::uint8_t>(static_cast<unsigned>(v) * scale / 255u);
}

// The primitive's colour tinted by the node's displayed colour and opacity.
Color4 tinted(const Color4F& c, const DrawContext& context) {
    return {channel(c.r, context.color.r), channel(c.g, context.color.g), channel(c.b, context.color.b),
            channel(c.a, context.opacity)};
}
}  // namespace

DrawNode::DrawNode() = default;

DrawNode* DrawNode::create(float lineWidth) { return initAndAutorelease(new DrawNode(), lineWidth); }

bool DrawNode::init() { return Node::init(); }

bool DrawNode::init(float lineWidth) {
    if (!init()) return false;
    lineWidth_ = lineWidth;
    return true;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    segments_.push_back({from, to, radius, color});
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) { dots_.push_back({center, radius, color}); }

void DrawNode::clear() {
    segments_.clear();
    dots_.clear();
}

void DrawNode::draw(Renderer& renderer, const DrawContext& context) {
    if (context.opacity == 0) return;
    for (const Segment& s : segments_) renderer.drawSegment(s.from, s.to, s.radius, context.world, tinted(s.color, context));
    // Dots follow all segments, whatever order they were added in.
    for (const Dot& d : dots_) renderer.drawDot(d.center, d.radius, context.world, tinted(d.color, context));
}

}  // namespace engine
