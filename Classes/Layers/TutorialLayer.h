#pragma once
// The first-play tutorial: six slides over a darkened play screen, each
// advanced by a tap. It takes every touch while it is shown, and allows the
// memo pad once it has ended.
#include <array>
#include <string>

#include "Base/BaseLayer.h"

class TutorialLayer : public BaseLayer {
public:
    static constexpr int SLIDE_COUNT = 6;

    // English slide pictures, in slide order.
    static const std::string EN_SINGLE_TOUCH_ICON;
    static const std::string EN_DOUBLE_TOUCH_ICON;
    static const std::string EN_LONG_TOUCH_ICON;
    static const std::string EN_MUSIC_ICON;
    static const std::string EN_MEMO_ICON;
    static const std::string EN_HINT_ICON;

    static TutorialLayer* create();

    bool init() override;
    using BaseLayer::init;
    // Claims every touch, wherever it begins.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Loads the English slide pictures.
    void localize();
    // A one-button message box whose button makes the tutorial go.
    void showFrameLayer();

    int getIndex() const { return index_; }
    engine::ui::ImageWidget* getSlide(int index) const;
    engine::ui::Widget* getTouch() const { return touch_; }

protected:
    TutorialLayer() = default;

private:
    // A tap on "touch": the next slide.
    void advance();
    void slideFinished();

    std::array<engine::ui::ImageWidget*, SLIDE_COUNT> slides_{};
    int index_ = 0;
    engine::ui::Widget* touch_ = nullptr;
};
