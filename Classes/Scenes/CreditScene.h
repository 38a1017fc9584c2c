#pragma once
// The credits scene's root layer (scene type 3): a text that becomes tappable
// after 3 s and leads back to the title. Nothing in the game asks for this scene.
#include <functional>

#include "Base/OrvekScene.h"
#include "engine/Engine.h"

class CreditScene : public Orvek::Scene {
public:
    static CreditScene* create();
    bool init() override;

    void createButtons();
    // Calls `callback` each time a touch ends on the widget, whatever the
    // global touch lock says.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);

protected:
    CreditScene() = default;
};
