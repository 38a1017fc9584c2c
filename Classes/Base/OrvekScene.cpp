/*
 * Gives the touch hooks empty bodies, so a scene root that ignores touches need not override them.
 */
#include "Classes/Base/OrvekScene.h"

namespace Orvek {

void Scene::touch(engine::Vec2) {}
void Scene::touchMoved(engine::Vec2) {}
void Scene::touchEnded(engine::Vec2) {}
void Scene::touch(engine::Vec2, int) {}
void Scene::touchMoved(engine::Vec2, int) {}
void Scene::touchEnded(engine::Vec2, int) {}

}  // namespace Orvek
