/*
 * Shows the credits layout without banners and waits for a tap on its text. init() builds the
 * layout through createButtons(), which wires the tap at once but switches touch on only after a
 * delay.
 */
#include "Scenes/CreditScene.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/scene/Create.h"

namespace {
constexpr float kTouchAfter = 3.0f;
}

CreditScene* CreditScene::create() { return engine::initAndAutorelease(new CreditScene()); }

bool CreditScene::init() {
    if (!Orvek::Scene::init()) return false;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void CreditScene::createButtons() {
    const std::string& layout = Constants::CreditScene::NAME;
    engine::Node* root = engine::ui::loadLayout(layout);
    addChild(root);

    auto* sentence = Orvek::findChild<engine::ui::Widget>(root, Constants::CreditScene::SENTENCE, layout);
    // The action runs on the sentence itself, so the pointer it captures still points to a live
    // widget when the call fires.
    sentence->runAction(engine::Sequence::create({engine::Delay::create(kTouchAfter), engine::Call::create([sentence] {
                                                      sentence->setTouchEnabled(true);
                                                  })}));
    setWidgetEvent(sentence, [] { SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE); });
}

void CreditScene::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->setTouchCallback([callback = std::move(callback)](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        // A local copy keeps the action alive while it runs, even if it replaces the widget's
        // callback.
        const std::function<void()> run = callback;
        if (run) run();
    });
}
