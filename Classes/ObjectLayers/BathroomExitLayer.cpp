/*
 * Builds a one-picture view whose tap leaves several stacked views at once. Opening it stores the
 * new-game flag as false, then loads the picture and hooks up the gull and the tap. The tap looks
 * up the current play scene and has it close VIEWS_TO_CLOSE views; with no such scene it just
 * logs.
 */
#include "ObjectLayers/BathroomExitLayer.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "ObjectLayers/BathroomLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/TitleScene.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::BathroomExitLayer;

}  // namespace

BathroomExitLayer* BathroomExitLayer::create() { return engine::initAndAutorelease(new BathroomExitLayer()); }

// The flag is stored ahead of the base init, so it stays false even when this returns false and no
// view appears.
bool BathroomExitLayer::init() {
    // Written on every opening, before anything else.
    engine::KeyValueStore::instance().setBool(TitleScene::IS_NEW_GAME, false);

    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;
    engine::ui::Widget* front = BathroomViews::loadFront(this, Names::NAME);
    points.pushBack(front);

    setGullFamily(GullListLayer::BATHROOM_EXIT,
                  BathroomViews::child(front, Constants::GullListLayer::GULL, Names::NAME));
    // Captures nothing, because the views being closed include this one.
    setWidgetEvent(front, [] {
        if (GameScene* scene = GameScene::fromCurrentLayer()) {
            scene->removeObjectLayer(VIEWS_TO_CLOSE);
        } else {
            engine::log("BathroomExitLayer: not in the play scene; nothing to close");
        }
    });

    show();
    return true;
}

void BathroomExitLayer::loadLayer() {}
