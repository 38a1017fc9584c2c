/*
 * Builds the viewer of one hint from its layout, fades it in and takes it away again. create hands
 * out an autoreleased viewer, which the caller has to add to a scene. In init the layout root, the
 * backdrop and the picture each get a fade of their own; close fades the backdrop and the picture
 * together and then removes the viewer. The ads follow the object's lifetime: the constructor
 * hides the native movie and the destructor asks for the panel view.
 */
#include "Layers/HintViewLayer.h"

#include "Common/Hint.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"

namespace {

constexpr float kRootFadeIn = 0.5f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kTextScale = 0.98f;
constexpr float kNoVolume = 0.8f;

const std::string& layoutName() { return Constants::HintViewLayer::NAME; }

}  // namespace

HintViewLayer::HintViewLayer() { AdManager::getInstance()->hideNativeMovie(); }

HintViewLayer::~HintViewLayer() { AdManager::getInstance()->showPanelView(); }

HintViewLayer* HintViewLayer::create(Hint* hint) {
    auto* viewer = new HintViewLayer();
    // On failure, a null hint included, the delete runs the destructor, so the panel view is asked
    // for although no hint was shown.
    if (!viewer->init(hint)) {
        delete viewer;
        return nullptr;
    }
    viewer->autorelease();
    return viewer;
}

bool HintViewLayer::init(Hint* hint) {
    // An empty hint table gives no hint: there is nothing to show.
    if (!hint) {
        engine::log("HintViewLayer: no hint to show");
        return false;
    }
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    SoundManager::getInstance()->resumptionMusci();

    engine::Node* root = engine::ui::loadLayout(layoutName());
    root->setOpacity(0);
    root->runAction(engine::FadeIn::create(kRootFadeIn));

    // The black backdrop covers the layout's area, from y 100 up.
    setContentSize(root->contentSize());
    setOpacity(0);
    setPositionY(POSITION_Y);
    runAction(engine::FadeIn::create(kFadeSeconds));

    texture_ = Orvek::findChild<engine::ui::ImageWidget>(root, Constants::HintViewLayer::TEXTURE, layoutName());
    auto* closeButton = Orvek::findChild<engine::ui::Widget>(texture_, Constants::HintViewLayer::CLOSE, layoutName());
    auto* text = Orvek::findChild<engine::ui::Text>(texture_, Constants::HintViewLayer::TEXT, layoutName());
    texture_->setOpacity(0);
    texture_->runAction(engine::FadeIn::create(kFadeSeconds));

    text->setString(hint->getHintText());
    text->setScale(kTextScale);

    // The constructor has already hidden the native movie; this repeats the call once the 1 s
    // fade-in is over.
    runAction(engine::Sequence::create({engine::Delay::create(kFadeSeconds), engine::Call::create([] {
                                            AdManager::getInstance()->hideNativeMovie();
                                        })}));

    setWidgetEvent(closeButton, [this] { close(); });

    addChild(root);
    return true;
}

void HintViewLayer::close() {
    // Input is ignored for 1 s, the same span as the fades, after which the viewer removes itself.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kFadeSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kNoVolume);
    texture_->runAction(engine::FadeOut::create(kFadeSeconds));
    // The removal runs on the viewer itself, so that it comes even when the
    // picture is missing from the layout.
    runAction(engine::Sequence::create(
        {engine::FadeOut::create(kFadeSeconds), engine::Call::create([this] { removeFromParent(); })}));
}
