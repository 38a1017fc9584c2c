/*
 * Builds scenes and switches between them. Each scene type has a maker function in a table;
 * scene() wraps the made root layer in a physics scene, records it as current and listens for
 * contacts. The sceneWithFade() forms all go through fadeTo(), which builds the next scene first
 * and then hands it to the director. Other managers find the layer to work on through
 * currentLayer.
 */
#include "Manager/SceneManager.h"

#include "Base/OrvekScene.h"
#include "Scenes/ClearScene.h"
#include "Scenes/CreditScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/SplashScene.h"
#include "Scenes/TitleScene.h"

namespace {
constexpr float kFadeSeconds = 2.0f;
}

SceneManager* SceneManager::getInstance() {
    static SceneManager* instance = new SceneManager();
    return instance;
}

SceneManager::SceneManager() {
    makers_[TITLE] = [] { return static_cast<Orvek::Scene*>(TitleScene::create()); };
    makers_[GAME] = [] { return static_cast<Orvek::Scene*>(GameScene::create()); };
    makers_[CLEAR] = [] { return static_cast<Orvek::Scene*>(ClearScene::create()); };
    makers_[CREDIT] = [] { return static_cast<Orvek::Scene*>(CreditScene::create()); };
    makers_[SPLASH] = [] { return static_cast<Orvek::Scene*>(SplashScene::create()); };
}

// Replaces the maker for later scenes; one already built is not changed. An index outside the
// table is ignored, and an empty maker makes scene() build a scene without a root layer.
void SceneManager::setRootLayerMaker(SceneType type, RootLayerMaker maker) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(makers_.size())) return;
    makers_[static_cast<std::size_t>(index)] = std::move(maker);
}

engine::Scene* SceneManager::scene(SceneType type) {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    // Set before the maker runs, so a root layer that calls setGravity() while it is being made
    // reaches its own new world. currentLayer still names the former layer until the maker has
    // returned.
    currentScene_ = scene;

    Orvek::Scene* root = nullptr;
    const int index = static_cast<int>(type);
    // A type outside the table gets no root layer, but the physics scene is still built and
    // returned.
    if (ENGINE_ASSERT(index >= 0 && index < static_cast<int>(makers_.size()), "error::未定義のシーンです。")) {
        const RootLayerMaker& maker = makers_[static_cast<std::size_t>(index)];
        if (maker) {
            root = maker();
        }
    }
    if (root && scene) scene->addChild(root);

    sceneType_ = type;
    // Changes as soon as the scene is built, before a fade has begun. It becomes null when no root
    // was made, which is why its users test it.
    currentLayer = root;

    if (scene) {
        auto* contact = engine::ContactListener::create();
        // Capturing this relies on the manager outliving its scenes; getInstance() never deletes
        // it.
        contact->onContactBegin = [this](engine::PhysicsContact& c) { return onContactBegin(c); };
        engine::Director::instance().events().addListener(contact, scene);
    }
    return scene;
}

// Current scene and layer already point at the next scene when the fade starts, so code running in
// the old one during the fade no longer finds itself through currentLayer.
void SceneManager::fadeTo(SceneType type, float seconds, const engine::Color3& color) {
    engine::Scene* next = scene(type);
    if (next) engine::Director::instance().replaceSceneWithFade(next, seconds, color);
}

void SceneManager::sceneWithFade(SceneType type) { fadeTo(type, kFadeSeconds, engine::colors::White); }

void SceneManager::sceneWithFade(SceneType type, float seconds) { fadeTo(type, seconds, engine::colors::White); }

void SceneManager::sceneWithFade(SceneType type, const engine::Color3& color) { fadeTo(type, kFadeSeconds, color); }

// Acts on the scene built last, and does nothing before there is one. The values belong to that
// scene's world, so a later scene does not take them over.
void SceneManager::setGravity(const engine::Vec2& gravity, float speed) {
    engine::PhysicsWorld* world = currentScene_ ? currentScene_->physicsWorld() : nullptr;
    if (!world) return;
    world->setGravity(gravity);
    world->setSpeed(speed);
}

// The observer is told that a contact began but not between which bodies.
bool SceneManager::onContactBegin(engine::PhysicsContact&) {
    // JumpingGameLayer::isGameOver = true; goes here once the swimming game exists.
    if (contactObserver_) contactObserver_();
    return true;
}
