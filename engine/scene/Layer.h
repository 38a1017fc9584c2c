#pragma once
// Layers, colour layers and scenes.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Touch;
class TouchEvent;
class PhysicsWorld;

// A window-sized node whose position is its bottom-left corner, with four
// virtual touch handlers that subclasses override and bind to a listener.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    virtual bool onTouchBegan(Touch* touch, TouchEvent* event);
    virtual void onTouchMoved(Touch* touch, TouchEvent* event);
    virtual void onTouchEnded(Touch* touch, TouchEvent* event);
    virtual void onTouchCancelled(Touch* touch, TouchEvent* event);

protected:
    Layer();
};

// A layer filled with one colour. Its opacity is the fill's alpha; it does not
// cascade opacity or colour to its children.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4& color);
    static ColorLayer* create(const Color4& color, float width, float height);
    bool init() override;
    virtual bool init(const Color4& color);
    bool init(const Color4& color, float width, float height);

    Color4 fillColor() const;
    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    ColorLayer();
};

// The root of what the director runs. Made with a physics world (every game
// scene) or without one.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();
    ~Scene() override;

    // Null for a scene made without physics.
    PhysicsWorld* physicsWorld() const { return world_; }

protected:
    Scene();

private:
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
