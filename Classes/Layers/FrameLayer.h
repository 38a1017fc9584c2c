#pragma once
// The game's one modal message box: a transparent full-window layer that
// swallows every touch, holding the panel "frame" with a message, an icon and
// none, one or two buttons. It adds itself to the current scene's root layer
// at z-order 100, fades in over 1 s, and on a button fades out over 1 s and
// removes itself. Every button acts at most once.
#include <functional>
#include <string>

#include "Base/BaseLayer.h"

class FrameLayer : public BaseLayer {
public:
    enum FrameType : int {
        NONE = 0,    // no button; the text centred vertically
        SINGLE = 1,  // one centred button titled EN_OK
        DOUBLE = 2,  // Yes and No where the layout places them
    };

    // Button titles (Chinese words, whatever the prefix says).
    static const std::string EN_YES;
    static const std::string EN_NO;
    static const std::string EN_OK;
    // Read by the ending scene.
    static const std::string BORING;

    // Icon pictures.
    struct fileName {
        static const std::string HINT;
        static const std::string WARNING;
        static const std::string ESCAPE;
        static const std::string CLEAR;
    };

    static constexpr int Z_ORDER = 100;
    static constexpr float FADE_SECONDS = 1.0f;

    // Builds the box and puts it on the current layer; null when it cannot be
    // built or there is no current layer to show it on.
    static FrameLayer* createWithText(FrameType type, const std::string& message, const std::string& imageFile);
    bool initWithText(FrameType type, const std::string& message, const std::string& imageFile);

    // Yes now plays "yes.mp3", runs `action`, then closes the box.
    void setTouchEvent(std::function<void()> action);
    // No now runs `action` (and no longer closes the box or plays its sound).
    void setTouchEventNo(std::function<void()> action);
    // Fade in (true) or fade out and removal (false).
    void runAnimation(bool show);
    // Adds the box to the current layer at z-order 100.
    void show();

    void createButtons();
    void setup();
    void hiddenNoButton();
    void hiddenButtons();
    // Runs `action` once when a touch ends on the button, then switches the
    // button's touch off. The global touch lock is not consulted.
    static void setWidgetEvent(engine::ui::Button* button, std::function<void()> action);
    // Sets the text, shrinking it to fit when it is wider than the window.
    void setMessage(const std::string& text);

    FrameType getType() const { return type_; }
    engine::ui::Widget* getFrame() const { return frame_; }
    engine::ui::Text* getText() const { return text_; }

    // Open to callers, who may retitle them or show the close button.
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* yesButton = nullptr;
    engine::ui::Button* noButton = nullptr;

    ~FrameLayer() override;

protected:
    FrameLayer();

private:
    FrameType type_ = SINGLE;
    engine::ui::Widget* frame_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    // The loaded layout, kept until the panel has been moved into the box.
    engine::Ptr<engine::Node> layout_;
};
