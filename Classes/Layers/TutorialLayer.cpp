/*
 * Leads through a row of slides over a darkened screen, one tap at a time. init() finds the
 * slides, fades in the first and puts the tap listener on touch_. advance() fades the current
 * slide out, then slideFinished() raises index_ and either brings in the next slide or fades the
 * layer out and removes it. index_ links the two and equals SLIDE_COUNT once the last slide has
 * gone.
 */
#include "Layers/TutorialLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Platform/AdManager.h"
#include "engine/scene/Create.h"

const std::string TutorialLayer::EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png";
const std::string TutorialLayer::EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png";
const std::string TutorialLayer::EN_LONG_TOUCH_ICON = "tutorial_2-1.png";
const std::string TutorialLayer::EN_MUSIC_ICON = "tutorial_5-1.png";
const std::string TutorialLayer::EN_MEMO_ICON = "tutorial_6-1.png";
const std::string TutorialLayer::EN_HINT_ICON = "tutorial_4-1.png";

namespace {

constexpr float kFirstSlideDelay = 1.0f;
constexpr float kSlideFade = 1.0f;
constexpr float kNextSlideDelay = 0.5f;
constexpr float kEaseRate = 2.0f;
// 204 of 255 is 80 %, so the play screen stays faintly visible behind the slides.
constexpr std::uint8_t kVeilOpacity = 204;
constexpr float kVeilFade = 1.0f;
constexpr float kPanelsHiddenAfter = 1.0f;
constexpr float kEndFade = 0.5f;
constexpr float kRemovedAfterMessage = 1.1f;
constexpr std::uint8_t kShown = 255;

const char* const kTouch = "touch";

const std::string& layoutName() { return Constants::TutorialLayer::NAME; }

engine::Sequence* waitThenFadeIn(float wait) {
    return engine::Sequence::create({engine::Delay::create(wait), engine::FadeIn::create(kSlideFade)});
}

}  // namespace

TutorialLayer* TutorialLayer::create() { return engine::initAndAutorelease(new TutorialLayer()); }

bool TutorialLayer::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    engine::Node* root = engine::ui::loadLayout(layoutName());
    addChild(root);
    setContentSize(root->contentSize());

    // Seen as soon as it opens: a tutorial left half-way is not shown again.
    ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL);

    // This is the order of showing, and localize() lists its pictures by the same indices, so the
    // two arrays have to be changed together.
    const std::string* names[SLIDE_COUNT] = {&Constants::TutorialLayer::TAP,   &Constants::TutorialLayer::PRESS_HOLD,
                                             &Constants::TutorialLayer::SWIPE, &Constants::TutorialLayer::MUSIC,
                                             &Constants::TutorialLayer::MEMO,  &Constants::TutorialLayer::HINT};
    for (int i = 0; i < SLIDE_COUNT; ++i)
        slides_[static_cast<std::size_t>(i)] = Orvek::findChild<engine::ui::ImageWidget>(root, *names[i], layoutName());

    // Starts to come in at 1 s, when the veil has reached its full opacity.
    slides_[0]->runAction(waitThenFadeIn(kFirstSlideDelay));
    runAction(engine::FadeTo::create(kVeilFade, kVeilOpacity));
    runAction(engine::Sequence::create({engine::Delay::create(kPanelsHiddenAfter), engine::Call::create([] {
                                            AdManager::getInstance()->hideAllPanelView();
                                        })}));

    touch_ = Orvek::findChild<engine::ui::Widget>(root, kTouch, layoutName());
    setWidgetEvent(touch_, [this] { advance(); });
    return true;
}

// Claims the touch wherever it falls on the screen.
bool TutorialLayer::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

engine::ui::ImageWidget* TutorialLayer::getSlide(int index) const {
    if (index < 0 || index >= SLIDE_COUNT) return nullptr;
    return slides_[static_cast<std::size_t>(index)];
}

void TutorialLayer::advance() {
    // Only a slide that is fully shown moves on; a tap during a fade does nothing.
    if (index_ >= SLIDE_COUNT) return;
    engine::ui::ImageWidget* slide = slides_[static_cast<std::size_t>(index_)];
    // Opacity 255 is reached at the end of the fade-in: the first slide takes a tap 1 + 1 = 2 s
    // after opening, a later one 0.5 + 1 = 1.5 s after the slide before it has gone.
    if (slide->opacity() != kShown) return;

    // Off until slideFinished() turns it on again, so one slide cannot be faded out twice and
    // index_ cannot skip a slide.
    touch_->setTouchEnabled(false);
    auto* fade = engine::Sequence::create(
        {engine::FadeOut::create(kSlideFade), engine::Call::create([this] { slideFinished(); })});
    // The ease changes the pace of the sequence but not its length, so slideFinished() still comes
    // after one second.
    slide->runAction(engine::EaseInOut::create(fade, kEaseRate));
}

void TutorialLayer::slideFinished() {
    // Turning taps on this early is harmless: advance() refuses a slide that is still fading in,
    // and after the last slide it stops at the index test.
    touch_->setTouchEnabled(true);
    ++index_;
    if (index_ < SLIDE_COUNT) {
        slides_[static_cast<std::size_t>(index_)]->runAction(waitThenFadeIn(kNextSlideDelay));
        return;
    }
    runAction(engine::Sequence::create({engine::FadeOut::create(kEndFade), engine::Call::create([this] {
                                            MemoManager::getInstance()->setMemoAllowed(true);
                                            // Comes last because the removal may destroy the
                                            // layer.
                                            removeFromParent();
                                        })}));
}

// Needs a finished init(), which fills slides_. It swaps just the pictures; the opacity and the
// current index stay as they are, so it can be called while a slide is showing.
void TutorialLayer::localize() {
    const std::string* pictures[SLIDE_COUNT] = {&EN_SINGLE_TOUCH_ICON, &EN_DOUBLE_TOUCH_ICON, &EN_LONG_TOUCH_ICON,
                                                &EN_MUSIC_ICON,        &EN_MEMO_ICON,         &EN_HINT_ICON};
    for (int i = 0; i < SLIDE_COUNT; ++i) slides_[static_cast<std::size_t>(i)]->loadPicture(*pictures[i]);
}

void TutorialLayer::showFrameLayer() {
    FrameLayer* box = FrameLayer::createWithText(FrameLayer::SINGLE, MessageConstants::FrameLayer::HINT_MENU,
                                                 FrameLayer::fileName::HINT);
    if (!box) return;
    // The box may outlive the tutorial.
    engine::Weak<TutorialLayer> weak(this);
    // The weak reference is resolved when the box reports its touch, so a tutorial that has gone
    // by then is left alone.
    box->setTouchEvent([weak] {
        TutorialLayer* tutorial = weak.get();
        if (!tutorial) return;
        // The wait runs on the tutorial itself, so the plain pointer in the inner callback belongs
        // to the node that runs the action.
        tutorial->runAction(engine::Sequence::create({engine::Delay::create(kRemovedAfterMessage),
                                                      engine::Call::create([tutorial] { tutorial->removeFromParent(); })}));
    });
}
