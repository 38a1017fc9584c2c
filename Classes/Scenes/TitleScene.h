#pragma once
// The title scene's root layer (scene type 0): the title layout under falling
// snow and the title music; the title picture, the game's name and the two
// commands fade in one after the other (after a clear, the five gull pictures
// first). "new" starts a new game, "load" continues the saved one; both lead
// to the play scene through a white fade.
#include <functional>
#include <string>

#include "Base/OrvekScene.h"
#include "engine/Engine.h"

class TitleScene : public Orvek::Scene {
public:
    // Key-value store key: true until the bathroom exit has been seen.
    static constexpr const char* IS_NEW_GAME = "isNewGame";
    static constexpr float MUSIC_VOLUME = 0.7f;

    static TitleScene* create();

    void update(float dt) override;
    bool init() override;

    void createButtons();
    void fadeImages();
    void gullActino();
    void fadeLabels();
    void showSnow();
    // The new-game command.
    void showFrameLayer();
    // The white fade to the scene of that type, then the scene manager's fade.
    void sceneTransition(int type);
    // Calls `callback` each time a touch ends on the widget, whatever the
    // global touch lock says.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback);
    void showImage(const std::string& file, bool slide);
    void showReviewLayer();

    engine::ui::Button* getNewButton() const { return newButton_; }
    engine::ui::Button* getLoadButton() const { return loadButton_; }
    engine::ui::Button* getCreditButton() const { return creditButton_; }
    engine::ui::Button* getNameButton() const { return nameButton_; }
    engine::ui::ImageWidget* getTitleImage() const { return title_; }
    const engine::RetainVector<engine::ui::Widget>& getGullImages() const { return gulls_; }

protected:
    TitleScene() = default;

private:
    engine::ui::Button* newButton_ = nullptr;
    engine::ui::Button* loadButton_ = nullptr;
    engine::ui::Button* creditButton_ = nullptr;
    engine::ui::Button* nameButton_ = nullptr;
    engine::ui::ImageWidget* title_ = nullptr;
    engine::RetainVector<engine::ui::Widget> gulls_;
};
