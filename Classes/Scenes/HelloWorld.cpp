/*
 * Wraps one layer, which loads its layout in init(), in a new engine scene; the scene is returned
 * empty if the layer cannot be created.
 */
#include "Scenes/HelloWorld.h"

#include "engine/scene/Create.h"

engine::Scene* HelloWorld::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create() { return engine::initAndAutorelease(new HelloWorld()); }

bool HelloWorld::init() {
    if (!engine::Layer::init()) return false;
    addChild(engine::ui::loadLayout(LAYOUT));
    return true;
}
