#pragma once
// Builds every scene of the game (an engine scene with a physics world
// holding one root layer), switches scenes through a white fade and remembers
// the scene built last. Its root layer, `currentLayer`, is where the game
// attaches overlays, input blockers and the managers' timed actions.
#include <array>
#include <functional>

#include "Base/OrvekScene.h"
#include "engine/Engine.h"

class SceneManager : public engine::Node {
public:
    enum SceneType : int {
        TITLE = 0,
        GAME = 1,
        CLEAR = 2,
        CREDIT = 3,
        SPLASH = 4,
    };

    static SceneManager* getInstance();

    // Builds the scene of `type`. The root layer initialises while
    // `currentLayer` still names the previous scene's root (null at launch);
    // right after, `currentLayer` is the new root.
    engine::Scene* scene(SceneType type);
    // Builds the scene and replaces the running one through a 2 s fade through white.
    void sceneWithFade(SceneType type);
    void sceneWithFade(SceneType type, float seconds);
    void sceneWithFade(SceneType type, const engine::Color3& color);

    SceneType getSceneType() const { return sceneType_; }
    engine::Scene* getCurrentScene() const { return currentScene_.get(); }

    // Gravity and simulation speed of the current scene's physics world.
    void setGravity(const engine::Vec2& gravity, float speed);
    // Any contact between two bodies ends the swimming game; the contact is accepted.
    bool onContactBegin(engine::PhysicsContact& contact);

    // Makes the root layer of a scene type. The game's own classes are set up
    // by default; tests put their own in.
    using RootLayerMaker = std::function<Orvek::Scene*()>;
    void setRootLayerMaker(SceneType type, RootLayerMaker maker);
    // Called on every physics contact (in addition to ending the swimming game).
    void setContactObserver(std::function<void()> observer) { contactObserver_ = std::move(observer); }

    // The root layer of the scene built last; null before the first scene.
    Orvek::Scene* currentLayer = nullptr;

protected:
    SceneManager();

private:
    void fadeTo(SceneType type, float seconds, const engine::Color3& color);

    // Retained so that `currentLayer` stays valid for as long as it is current.
    engine::Ptr<engine::Scene> currentScene_;
    SceneType sceneType_ = TITLE;
    std::array<RootLayerMaker, 5> makers_;
    std::function<void()> contactObserver_;
};
