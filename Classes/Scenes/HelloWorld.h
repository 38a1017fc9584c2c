#pragma once
// A bare template scene: one plain layer holding the layout "MainScene.csb".
// Nothing in the game opens it.
#include "engine/Engine.h"

class HelloWorld : public engine::Layer {
public:
    static constexpr const char* LAYOUT = "MainScene.csb";

    static engine::Scene* createScene();
    static HelloWorld* create();
    bool init() override;

protected:
    HelloWorld() = default;
};
