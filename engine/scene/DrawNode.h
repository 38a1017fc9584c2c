#pragma once
// Freehand drawing: round-ended segments and filled dots, kept as a list of
// primitives and drawn every frame. Honours the node's displayed opacity.
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Segment { Vec2 from, to; float radius; Color4F color; };
    struct Dot { Vec2 center; float radius; Color4F color; };

    static DrawNode* create(float lineWidth = 2.0f);
    bool init() override;
    bool init(float lineWidth);

    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& center, float radius, const Color4F& color);
    void clear();

    float lineWidth() const { return lineWidth_; }
    void setLineWidth(float w) { lineWidth_ = w; }
    const std::vector<Segment>& segments() const { return segments_; }
    const std::vector<Dot>& dots() const { return dots_; }

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    DrawNode();

private:
    float lineWidth_ = 2.0f;
    std::vector<Segment> segments_;
    std::vector<Dot> dots_;
};

}  // namespace engine
