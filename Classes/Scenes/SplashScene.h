#pragma once
// The splash scene's root layer (scene type 4): the logo fades in, then the
// title follows. Nothing in the game asks for this scene.
#include "Base/OrvekScene.h"

class SplashScene : public Orvek::Scene {
public:
    static SplashScene* create();
    bool init() override;

protected:
    SplashScene() = default;
};
