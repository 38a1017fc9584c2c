#pragma once
// The ending scene's root layer (scene type 2). It marks the game as cleared,
// restarts the gull hunt, saves, plays the ending animation and music and
// returns to the title when the player taps. The ordinary ending closes with
// a message announcing the gull hunt; the gull ending, shown when all eight
// gulls had been found, leads straight back to the title.
#include <functional>
#include <string>

#include "Base/OrvekScene.h"
#include "engine/Engine.h"

class ClearScene : public Orvek::Scene {
public:
    // English text of the unused review panel.
    static const std::string EN_REVIEW_MESSAGE;
    static constexpr const char* EN_FONT = "SourceHanSansKR-Medium.ttf";

    static ClearScene* create();
    bool init() override;

    void createButtons();
    void runAnimation();
    // The second panel's action.
    void showNextLayer();
    // The gull-hunt message of the ordinary ending.
    void showFrameLayer();
    // Back to the title.
    void sceneTransition();
    // Runs `callback` each time a touch ends on the widget, then plays the
    // confirmation sound (silent for the second panel). The global touch lock
    // is not consulted.
    void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);
    // Nothing in the game calls these two.
    void showAndroidReview();
    void localize();

    bool isAllGulls() const { return allGulls_; }
    engine::Node* getRoot() const { return root_; }
    engine::ui::Widget* getBackground() const { return background_; }
    engine::ui::Widget* getPanel() const { return panel_; }
    engine::ui::Widget* getSecondPanel() const { return secondPanel_; }
    engine::ui::Button* getReviewButton() const { return reviewButton_; }
    engine::ui::Button* getTitleButton() const { return titleButton_; }

protected:
    ClearScene() = default;

private:
    bool allGulls_ = false;
    engine::Node* root_ = nullptr;
    engine::ui::Widget* background_ = nullptr;
    engine::ui::Widget* frame_ = nullptr;
    engine::ui::Widget* reviewPanel_ = nullptr;
    engine::ui::Widget* ginger_ = nullptr;
    engine::ui::Widget* sentence_ = nullptr;
    engine::ui::Widget* panel_ = nullptr;
    engine::ui::Widget* secondPanel_ = nullptr;
    engine::ui::Button* reviewButton_ = nullptr;
    engine::ui::Button* titleButton_ = nullptr;
};
