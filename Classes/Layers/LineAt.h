#pragma once
// A pop-up inviting the player to follow the studio's account on a messaging
// service: its picture opens the account page, its close button slides it
// away. It notes in the store that it has been shown. Nothing in the game
// shows it.
#include <string>

#include "Base/BaseLayer.h"
#include "engine/Engine.h"

class LineAt : public BaseLayer {
public:
    static constexpr const char* LAYOUT = "LineAt.csb";
    static constexpr int Z_ORDER = 100;
    // The account page the picture opens.
    static const std::string ACCOUNT_URL;

    static LineAt* create();
    bool init() override;
    using BaseLayer::init;

    // Adds the pop-up to the current layer at z-order 100.
    void show();
    // Pops in (true) or out and away (false).
    void runAnimation(bool show);

    engine::ui::Widget* getFrame() const { return frame_; }
    engine::ui::Button* getCloseButton() const { return close_; }
    engine::ui::Widget* getImage() const { return image_; }

protected:
    LineAt() = default;

private:
    engine::ui::Widget* frame_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::ui::Widget* image_ = nullptr;
};
