/*
 * Provides the window-sized containers of a scene tree: a plain layer, a colour-filled layer and
 * the scene at the root. Their init methods chain down to Node::init, each adding its own settings
 * after the base has succeeded. ColorLayer keeps no fill of its own: it splits the given colour
 * into the node's colour and opacity, and draw takes both from the drawing context. A scene can
 * own a physics world, which nodes find through Node::scene when they enter.
 */
#include "engine/scene/Layer.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Backend.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"

namespace engine {

// ---- Layer ------------------------------------------------------------------

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
}

Layer* Layer::create() { return initAndAutorelease(new Layer()); }

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance().windowSize());
    return true;
}

// Claims nothing by default; a subclass that wants the touch overrides this and returns true.
bool Layer::onTouchBegan(Touch*, TouchEvent*) { return false; }
void Layer::onTouchMoved(Touch*, TouchEvent*) {}
void Layer::onTouchEnded(Touch*, TouchEvent*) {}
void Layer::onTouchCancelled(Touch*, TouchEvent*) {}

// ---- ColorLayer -------------------------------------------------------------

ColorLayer::ColorLayer() = default;

ColorLayer* ColorLayer::create(const Color4& color) { return initAndAutorelease(new ColorLayer(), color); }

ColorLayer* ColorLayer::create(const Color4& color, float width, float height) {
    return initAndAutorelease(new ColorLayer(), color, width, height);
}

// Alpha 0 makes the default layer fully transparent, so draw returns early until the opacity is
// raised.
bool ColorLayer::init() { return init(Color4{0, 0, 0, 0}); }

bool ColorLayer::init(const Color4& color) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(const Color4& color, float width, float height) {
    if (!init(color)) return false;
    // Must follow init(color), which sets the window size and would overwrite these values.
    setContentSize({width, height});
    return true;
}

Color4 ColorLayer::fillColor() const { return {color().r, color().g, color().b, opacity()}; }

void ColorLayer::draw(Renderer& renderer, const DrawContext& context) {
    if (context.opacity == 0) return;
    renderer.drawRect(contentSize(), context.world,
                      {context.color.r, context.color.g, context.color.b, context.opacity});
}

// ---- Scene ------------------------------------------------------------------

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
}

Scene::~Scene() {
    // Children go first so that their bodies leave the world while it exists.
    removeAllChildren(true);
    delete world_;
    world_ = nullptr;
}

Scene* Scene::create() { return initAndAutorelease(new Scene()); }

Scene* Scene::createWithPhysics() {
    Scene* scene = new Scene();
    // Only a scene that initialised fully is autoreleased; on failure it is deleted at once and
    // the caller gets null.
    if (scene->initWithPhysics()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance().windowSize());
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    // Created after init has succeeded, so a failed init leaves world_ null and the destructor has
    // no world to delete.
    world_ = new PhysicsWorld(this);
    return true;
}

}  // namespace engine
