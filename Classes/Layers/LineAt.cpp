/*
 * Builds a pop-up from a layout, animates it in and out, and opens an address when its picture is
 * tapped. init wires the buttons, starts the opening animation and records the showing, so all
 * this happens even before show attaches the layer. Closing goes through runAnimation(false),
 * which ends by removing the layer.
 */
#include "Layers/LineAt.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/scene/Create.h"

const std::string LineAt::ACCOUNT_URL = "https://example.com/message/brimvale-studio";

namespace {
constexpr const char* kClose = "close";
constexpr const char* kImage = "image";
constexpr float kEase = 2.0f;
constexpr float kOpenBlock = 0.5f;
// Slightly longer than the closing animation of 0.5 seconds, so touches stay blocked until the
// pop-up is gone.
constexpr float kCloseBlock = 0.6f;

engine::FiniteTimeAction* eased(engine::FiniteTimeAction* action) { return engine::EaseInOut::create(action, kEase); }
}  // namespace

LineAt* LineAt::create() { return engine::initAndAutorelease(new LineAt()); }

bool LineAt::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    engine::Node* root = engine::ui::loadLayout(LAYOUT);
    frame_ = Orvek::findChild<engine::ui::Widget>(root, Constants::FrameLayer::FRAME, LAYOUT);
    close_ = Orvek::findChild<engine::ui::Button>(frame_, kClose, LAYOUT);
    image_ = Orvek::findChild<engine::ui::Widget>(frame_, kImage, LAYOUT);
    frame_->setOpacity(0);

    setWidgetEvent(close_, [this] { runAnimation(false); });
    setWidgetEvent(image_, [] { NativeLauncher::jumpUrl(ACCOUNT_URL); });
    addChild(root);
    runAnimation(true);
    DataManager::getInstance()->saveLineAt();
    return true;
}

// Without a current layer the pop-up is not attached and nothing is reported to the caller.
void LineAt::show() {
    Orvek::Scene* current = SceneManager::getInstance()->currentLayer;
    if (!current) return;
    current->addChild(this, Z_ORDER);
}

void LineAt::runAnimation(bool show) {
    if (show) {
        GameManager::getInstance()->createTouchBlockLayer(kOpenBlock);
        frame_->setScale(0.0f);
        frame_->runAction(eased(engine::FadeIn::create(0.5f)));
        // Overshoots to 1.2 and settles at 1.0; 0.4 + 0.1 seconds matches the fade running beside
        // it.
        frame_->runAction(engine::Sequence::create(
            {eased(engine::ScaleTo::create(0.4f, 1.2f)), eased(engine::ScaleTo::create(0.1f, 1.0f))}));
        close_->setTouchEnabled(true);
        return;
    }
    GameManager::getInstance()->createTouchBlockLayer(kCloseBlock);
    frame_->runAction(engine::Sequence::create(
        {eased(engine::ScaleTo::create(0.1f, 1.2f)), eased(engine::ScaleTo::create(0.4f, 0.0f))}));
    // Runs beside the shrinking, also for 0.5 seconds. The removal is the last step, because the
    // layer may be destroyed by it.
    frame_->runAction(engine::Sequence::create({eased(engine::FadeTo::create(0.5f, 0)), engine::Call::create([this] {
                                                    NativeLauncher::setupNotification();
                                                    removeFromParent();
                                                })}));
    // Keeps a second tap from starting another closing sequence and a second removal.
    close_->setTouchEnabled(false);
}
