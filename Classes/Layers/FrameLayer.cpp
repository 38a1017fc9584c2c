#include "Layers/FrameLayer.h"

#include <algorithm>

#include "Base/OrvekScene.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"

const std::string FrameLayer::EN_YES = "是";
const std::string FrameLayer::EN_NO = "否";
const std::string FrameLayer::EN_OK = "好";
const std::string FrameLayer::BORING = "Boring";

const std::string FrameLayer::fileName::HINT = "glyphwell-light-bulb-18-240-2.png";
const std::string FrameLayer::fileName::WARNING = "glyphwell-warning-3-240.png";
const std::string FrameLayer::fileName::ESCAPE = "glyphwell-handshake-6-240.png";
const std::string FrameLayer::fileName::CLEAR = "clear.png";

namespace {

constexpr float kYesVolume = 0.5f;
constexpr float kNoVolume = 0.8f;
constexpr float kGullMessageScale = 1.2f;
// The close button has no name constant of its own.
const char* const kCloseButton = "close";

const std::string& layoutName() { return Constants::FrameLayer::NAME; }

}  // namespace

FrameLayer::FrameLayer() { AdManager::getInstance()->hideNativeMovie(); }

FrameLayer::~FrameLayer() { AdManager::getInstance()->showPanelView(); }

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& message, const std::string& imageFile) {
    auto* box = new FrameLayer();
    if (!box->initWithText(type, message, imageFile)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool FrameLayer::initWithText(FrameType type, const std::string& message, const std::string& imageFile) {
    // Before the first scene there is nothing to show the box on (the host may
    // ask for one that early): build nothing rather than a box nobody sees.
    if (!SceneManager::getInstance()->currentLayer) {
        engine::log("FrameLayer: no current layer to show the message box on: %s", message.c_str());
        return false;
    }

    // A transparent layer over the whole window; its listener swallows every
    // touch that begins on it, which makes the box modal.
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    layout_ = engine::ui::loadLayout(layoutName());
    frame_ = Orvek::findChild<engine::ui::Widget>(layout_.get(), Constants::FrameLayer::FRAME, layoutName());
    frame_->setOpacity(0);

    type_ = type;

    text_ = Orvek::findChild<engine::ui::Text>(frame_, Constants::FrameLayer::TEXT, layoutName());
    text_->setString(message);

    Orvek::findChild<engine::ui::ImageWidget>(frame_, Constants::FrameLayer::IMAGE, layoutName())
        ->loadPicture(imageFile);

    createButtons();
    setup();
    setOpacity(0);
    runAnimation(true);

    // The panel leaves the loaded layout (whose root is not used further) and
    // joins the box, keeping the fade it has just been given.
    engine::Ptr<engine::ui::Widget> panel(frame_);
    frame_->removeFromParent(false);
    addChild(frame_);
    layout_.reset();

    show();

    closeButton = Orvek::findChild<engine::ui::Button>(frame_, kCloseButton, layoutName());
    setWidgetEvent(closeButton, [this] { runAnimation(false); });

    if (message == MessageConstants::FrameLayer::GINGER || message == MessageConstants::FrameLayer::EN_GINGER)
        text_->setScale(kGullMessageScale);
    return true;
}

void FrameLayer::createButtons() {
    yesButton = Orvek::findChild<engine::ui::Button>(frame_, Constants::FrameLayer::YES, layoutName());
    noButton = Orvek::findChild<engine::ui::Button>(frame_, Constants::FrameLayer::NO, layoutName());

    setWidgetEvent(yesButton, [this] {
        engine::Ptr<FrameLayer> self(this);
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kYesVolume);
    });
    setWidgetEvent(noButton, [this] {
        engine::Ptr<FrameLayer> self(this);
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kNoVolume);
    });
    yesButton->setTitleText(EN_YES);
    noButton->setTitleText(EN_NO);
}

void FrameLayer::setup() {
    switch (type_) {
        case NONE:
            hiddenButtons();
            break;
        case SINGLE:
            hiddenNoButton();
            break;
        case DOUBLE:
            break;
    }
}

void FrameLayer::hiddenNoButton() {
    noButton->setVisible(false);
    yesButton->setPositionX(frame_->contentSize().width / 2);
    yesButton->setTitleText(EN_OK);
}

void FrameLayer::hiddenButtons() {
    noButton->setVisible(false);
    yesButton->setVisible(false);
    text_->setPositionY(frame_->contentSize().height / 2);
}

void FrameLayer::show() {
    Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
    if (!layer) {
        engine::log("FrameLayer: no current layer to show the message box on");
        return;
    }
    layer->addChild(this, Z_ORDER);
}

void FrameLayer::runAnimation(bool show) {
    GameManager::getInstance()->createTouchBlockLayer(FADE_SECONDS);
    yesButton->setTouchEnabled(show);
    noButton->setTouchEnabled(show);

    auto* fade = engine::FadeTo::create(FADE_SECONDS, show ? 255 : 0);
    if (show) {
        frame_->runAction(fade);
        return;
    }
    // Weak: a box that has gone already (a second close) is not touched again.
    engine::Weak<FrameLayer> box(this);
    frame_->runAction(engine::Sequence::create({fade, engine::Call::create([box] {
                                                    FrameLayer* self = box.get();
                                                    if (!self) return;
                                                    AdManager::getInstance()->showPanelView();
                                                    self->removeFromParent();
                                                })}));
}

void FrameLayer::setTouchEvent(std::function<void()> action) {
    setWidgetEvent(yesButton, [this, action = std::move(action)] {
        engine::Ptr<FrameLayer> self(this);  // the action may take the box off the screen
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kYesVolume);
        if (action) action();
        runAnimation(false);
    });
}

void FrameLayer::setTouchEventNo(std::function<void()> action) { setWidgetEvent(noButton, std::move(action)); }

void FrameLayer::setWidgetEvent(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->setTouchCallback([action = std::move(action)](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (type != engine::ui::TouchEventType::Ended) return;
        // The action may take the box (and the button) off the screen.
        engine::Ptr<engine::ui::Widget> keep(sender);
        const std::function<void()> run = action;
        if (run) run();
        sender->setTouchEnabled(false);
    });
}

void FrameLayer::setMessage(const std::string& text) {
    text_->setString(text);
    const float width = text_->contentSize().width;
    const float window = engine::Director::instance().windowSize().width;
    // Shrinks a text wider than the window. Nothing calls this; the factor
    // reaches zero (and then mirrors the text) once the text is 1.9 windows wide.
    if (width > window) text_->setScale(2.0f - 1.05f * width / window);
}
