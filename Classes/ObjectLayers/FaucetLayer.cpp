/*
 * Lets a tap on the faucet's handle do one of two things, depending on the inventory and saved
 * progress. With the handle item selected it is fitted and used up; with it already used, the tap
 * turns it and starts a timed sequence that ends with the tub full. Setup rebuilds the matching
 * picture from that same saved state, so a view opened again after either step shows its result.
 * Input is blocked throughout both animations.
 */
#include "ObjectLayers/FaucetLayer.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/BathroomLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::FaucetLayer;

}  // namespace

FaucetLayer* FaucetLayer::create() { return engine::initAndAutorelease(new FaucetLayer()); }

bool FaucetLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;
    front_ = BathroomViews::loadFront(this, Names::NAME);
    points.pushBack(front_);

    handle_ = BathroomViews::child(front_, Names::HANDLE, Names::NAME);
    water_ = BathroomViews::child(front_, Names::WATER, Names::NAME);

    const bool filled = isComplete(ProgressManager::FAUCET);
    // Before fitting, the handle is transparent but not invisible, because this same widget must
    // receive the tap that fits it.
    handle_->setOpacity(isItemUsed(ItemManager::HANDLE) ? BathroomViews::SHOWN : BathroomViews::HIDDEN);
    handle_->setTouchEnabled(!filled);
    water_->setOpacity(filled ? BathroomViews::SHOWN : BathroomViews::HIDDEN);

    // Selection is tested first, so the fitting tap never turns the handle as well. With the item
    // neither selected nor used, the tap does nothing.
    setWidgetEvent(handle_, [this] {
        if (ItemManager::getInstance()->getCurrentItemType() == ItemManager::HANDLE) {
            setHandle();
        } else if (isItemUsed(ItemManager::HANDLE)) {
            twist();
        }
    });

    show();
    return true;
}

void FaucetLayer::loadLayer() {}

void FaucetLayer::setHandle() {
    // The block is as long as the fade-in, so no tap can start the turn, and its fade-out, while
    // the handle is still appearing.
    GameManager::getInstance()->beginIgnoringInteractionEvents(FIT_SECONDS);
    ItemManager::getInstance()->removeItem(ItemManager::HANDLE);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, VOLUME);
    handle_->runAction(engine::FadeIn::create(FIT_SECONDS));
}

void FaucetLayer::twist() {
    // Begun without a duration, so it holds until the last step of the timeline ends it. A new
    // step added there must keep that final call.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::WATER_CLOSE, VOLUME);
    // Saved at once: leaving during the animation keeps the tub filled.
    ProgressManager::getInstance()->complateCondition(ProgressManager::FAUCET);

    engine::ui::Widget* handleOpen = BathroomViews::child(front_, Names::HANDLE_OPEN, Names::NAME);
    engine::ui::Widget* faucet = BathroomViews::child(front_, Names::FAUCET, Names::NAME);
    handle_->runAction(engine::FadeOut::create(FADE_SECONDS));
    handleOpen->runAction(engine::FadeIn::create(FADE_SECONDS));
    // The delay matches the first fade, so the filling sound starts as the running water begins to
    // appear.
    sound->soundEffect(SoundManager::fileName::WATER_BATHTAB, VOLUME, FILL_SOUND_DELAY);

    // The timeline runs on the view, so that a picture missing from the
    // layout cannot keep the input blocked.
    engine::ui::Widget* handle = handle_;
    engine::ui::Widget* water = water_;
    // The delays add up to TWIST_SECONDS: 1 + (1 + 2) + 1 + 1 = 6. The running water fades in from
    // 1 to 2 s, flows until 4 s and fades out by 5 s; the full tub then fades in by 6 s. Each step
    // merely starts a fade on another widget, so the delay after it has to cover that fade's
    // length.
    runAction(engine::Sequence::create({
        engine::Delay::create(FADE_SECONDS),
        engine::Call::create([faucet] { faucet->runAction(engine::FadeIn::create(FADE_SECONDS)); }),
        engine::Delay::create(FADE_SECONDS + RUN_SECONDS),
        engine::Call::create([handle, handleOpen, faucet] {
            // The handle turns back and is dead from now on.
            handle->setTouchEnabled(false);
            handle->runAction(engine::FadeIn::create(FADE_SECONDS));
            handleOpen->runAction(engine::FadeOut::create(FADE_SECONDS));
            faucet->runAction(engine::FadeOut::create(FADE_SECONDS));
        }),
        engine::Delay::create(FADE_SECONDS),
        engine::Call::create([water] { water->runAction(engine::FadeIn::create(FADE_SECONDS)); }),
        engine::Delay::create(FADE_SECONDS),
        engine::Call::create([] {
            // Sound and release of the input come together, once the tub's fade has had its full
            // second.
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, VOLUME);
            GameManager::getInstance()->endIgnoringInteractionEvents();
        }),
    }));
}
