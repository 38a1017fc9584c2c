#pragma once
// The sound-settings panel: a slider for the sound effects and one for the
// music, both in steps of 10 %. The music follows its slider live; both values
// are stored when the panel closes. It also holds a hidden puzzle of the
// house: with the fish used, effects at 70 % and music at 80 % complete two
// conditions and play a short picture sequence.
#include "Base/BaseLayer.h"

class SettingLayer : public BaseLayer {
public:
    // The pair of percentages that solves the hidden puzzle.
    static constexpr int PUZZLE_SE = 70;
    static constexpr int PUZZLE_BGM = 80;
    // How long the reward blocks input.
    static constexpr float REWARD_SECONDS = 11.5f;

    static SettingLayer* create();

    void update(float dt) override;
    bool init() override;
    using BaseLayer::init;

    // The puzzle test at opening, the sliders' start values and their listeners.
    void setupSlider();
    // "N %", N the slider's percent rounded down to tens.
    void setSliderLabel(engine::ui::Slider* slider);
    // The puzzle's reward.
    void runAnimation();

    engine::ui::Slider* getSeSlider() const { return se_; }
    engine::ui::Slider* getBgmSlider() const { return bgm_; }

    ~SettingLayer() override;

protected:
    SettingLayer();

private:
    void close();
    // Whether the puzzle may be solved now (the fish used, condition 2012 open).
    static bool puzzleOpen();
    void testSliders();

    engine::Node* root_ = nullptr;
    engine::ui::Slider* se_ = nullptr;
    engine::ui::Slider* bgm_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    engine::Node* black_ = nullptr;
    float baseBgmVolume_ = 0.0f;
};
