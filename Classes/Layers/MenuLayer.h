#pragma once
// The in-game menu: a black veil over the play screen with five commands
// (close, back to the title, the next hint, a new game after a confirmation,
// the settings panel) and two pictures that open pages of the host activity.
// While it is open it polls the advertising manager once a frame for the end
// of a rewarded movie.
#include <functional>

#include "Base/BaseLayer.h"

class MenuLayer : public BaseLayer {
public:
    // The tag while the menu is open; "back" sets it to LEAVING_TAG.
    static constexpr int OPEN_TAG = 100;
    static constexpr int LEAVING_TAG = -1;

    static MenuLayer* create();

    void update(float dt) override;
    bool init() override;
    using BaseLayer::init;

    // Fades the menu out and removes it (input is blocked meanwhile).
    void close();
    void setupButtons();
    // Runs the callback every time a touch ends on the widget, whatever the
    // global touch lock says.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);
    // Starts the tutorial over the play screen and closes the menu.
    void showTutorialLayer();
    // Offers a movie for a hint.
    void showFrameLayer();

    ~MenuLayer() override;

protected:
    MenuLayer();

private:
    engine::Node* root_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    engine::ui::Widget* back_ = nullptr;
    engine::ui::Widget* hint_ = nullptr;
    engine::ui::Widget* otherApp_ = nullptr;
    engine::ui::Widget* share_ = nullptr;
    engine::ui::Widget* review_ = nullptr;
    engine::ui::Widget* retry_ = nullptr;
    engine::ui::Widget* help_ = nullptr;
    engine::ui::Widget* aboutAs_ = nullptr;
    engine::ui::Widget* setting_ = nullptr;
};
