/*
 * Blocks input for a while and passes overlay requests on to the scene being shown. Blockers are
 * added to SceneManager's current layer, which owns them; the manager holds just a weak handle to
 * the shared one. Timed removals run as actions on that same layer, so they depend on it staying
 * alive. Particle and touch requests go to the play scene through GameScene::fromCurrentLayer().
 */
#include "Manager/GameManager.h"

#include "Base/BaseLayer.h"
#include "Base/OrvekScene.h"
#include "Manager/SceneManager.h"
#include "Layers/TutorialLayer.h"
#include "Scenes/GameScene.h"

namespace {

constexpr float kBlockerSize = 2000.0f;
constexpr float kBlockerX = -500.0f;
constexpr float kBlockerZ = 1000.0f;

// The blocker is set up but not yet attached; the caller must add it to a layer, which then keeps
// it alive.
BaseLayer* makeBlocker(const engine::Color4& color) {
    BaseLayer* blocker = BaseLayer::create(color);
    if (!blocker) return nullptr;
    blocker->setContentSize({kBlockerSize, kBlockerSize});
    blocker->setPosition(kBlockerX, 0.0f);
    blocker->setGlobalZOrder(kBlockerZ);
    return blocker;
}

}  // namespace

bool GameManager::isTouch = false;

GameManager* GameManager::getInstance() {
    static GameManager* instance = [] {
        auto* manager = new GameManager();
        manager->init();
        return manager;
    }();
    return instance;
}

void GameManager::beginIgnoringInteractionEvents() {
    // The handle is weak, so it reads null once the old scene has taken its blocker with it, and a
    // new one can then be made on the next scene.
    if (blockLayer_) return;
    Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
    if (!layer) {
        engine::log("GameManager: no current layer to block input on");
        return;
    }
    BaseLayer* blocker = makeBlocker({0, 100, 0, 0});
    if (!blocker) return;
    layer->addChild(blocker, static_cast<int>(kBlockerZ));
    blockLayer_ = blocker;
}

// Calls do not add up. With calls of 1 and 3 seconds made together, one blocker is shown and goes
// after 1 second; the later callback finds none and does nothing.
void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
    if (!layer) return;
    // The wait runs on the current layer, which also holds a blocker just added, so both end
    // together if that layer goes.
    layer->runAction(engine::Sequence::create(
        {engine::Delay::create(seconds), engine::Call::create([] { GameManager::getInstance()->endIgnoringInteractionEvents(); })}));
}

void GameManager::endIgnoringInteractionEvents() {
    // The pointer is read before the handle is cleared, and the handle is cleared before the
    // removal, so blockLayer() already answers null while the blocker is being taken off its
    // parent.
    BaseLayer* blocker = blockLayer_.get();
    blockLayer_.reset();
    if (blocker) blocker->removeFromParent();
}

// Each call adds its own blocker, and several may overlap. They are not recorded in blockLayer_,
// so endIgnoringInteractionEvents() does not remove them and blockLayer() does not report them.
void GameManager::createTouchBlockLayer(float seconds) {
    Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
    if (!layer) {
        engine::log("GameManager: no current layer to block input on");
        return;
    }
    BaseLayer* blocker = makeBlocker({100, 0, 0, 0});
    if (!blocker) return;
    layer->addChild(blocker, static_cast<int>(kBlockerZ));
    // The layer keeps the blocker alive until the removal runs; when the layer
    // goes first, the pending removal goes with it.
    engine::Weak<BaseLayer> weak(blocker);
    layer->runAction(engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create([weak] {
                                                   // The weak handle covers a blocker that was
                                                   // destroyed before the delay ran out.
                                                   if (BaseLayer* b = weak.get()) b->removeFromParent();
                                               })}));
}

void GameManager::showTutorialLayer() {
    Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
    TutorialLayer* tutorial = TutorialLayer::create();
    if (layer && tutorial) layer->addChild(tutorial);
}

// The three forward to the play scene, and do nothing on any other scene.
void GameManager::showParticle() {
    if (GameScene* scene = GameScene::fromCurrentLayer()) scene->showParticle();
}

void GameManager::hiddenParticle() {
    if (GameScene* scene = GameScene::fromCurrentLayer()) scene->hiddenParticle();
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (GameScene* scene = GameScene::fromCurrentLayer()) scene->setTouchBlockEnabled(enabled);
}
