/*
 * Runs the play screen around one stack of room views, objectLayers_, whose last entry receives
 * the touches and decides which arrows show. init() looks up the layout's areas and buttons, puts
 * the living room on the stack, then wires the arrows and the touch forwarder. Closing a view
 * takes two steps: removeObjectLayer() starts the close and reloads the view below, and
 * finishClose() takes the view off the stack once its close has ended. Banners, music, tutorial
 * and message boxes start through delayed actions on the scene.
 */
#include "Scenes/GameScene.h"

#include <utility>

#include "Base/BaseLayer.h"
#include "Common/CsvManager.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Layers/FrameLayer.h"
#include "Layers/GullListLayer.h"
#include "Layers/ItemListLayer.h"
#include "Layers/ItemViewLayer.h"
#include "Layers/TutorialLayer.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/LivingLayer.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Platform/AdManager.h"
#include "Platform/NativeLauncher.h"
#include "Scenes/Interface.h"
#include "engine/scene/Create.h"

namespace {

constexpr float kBannerDelay = 1.5f;
// The music starts as the fade from the title ends.
constexpr float kMusicDelay = 2.0f;
constexpr float kTutorialDelay = 1.0f;
constexpr float kTutorialBlock = 2.0f;
constexpr float kArrowVolume = 0.5f;
constexpr float kFrameLayerDelay = 1.0f;
// The forwarder comes before every listener of the play screen, and after the blockers.
constexpr float kForwarderZ = 255.0f;

const std::string& layoutName() { return Constants::GameScene::NAME; }

// Builds the sequence only; nothing happens until the caller passes it to runAction().
engine::Sequence* after(float seconds, std::function<void()> fn) {
    return engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create(std::move(fn))});
}

void playArrowSound() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, kArrowVolume);
}

}  // namespace

GameScene* GameScene::create() { return engine::initAndAutorelease(new GameScene()); }

GameScene* GameScene::fromCurrentLayer() {
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
}

void GameScene::update(float) {}

bool GameScene::init() {
    if (!Orvek::Scene::init()) return false;

    runAction(after(kBannerDelay, [] {
        NativeLauncher::showFooterBanner();
        NativeLauncher::showHeaderBanner();
    }));
    runAction(after(kMusicDelay, [] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    }));

    engine::Node* root = engine::ui::loadLayout(layoutName());
    addChild(root);
    footer_ = Orvek::findChild(root, Constants::GameScene::FOOTER, layoutName());
    header_ = Orvek::findChild(root, Constants::GameScene::HEADER, layoutName());
    layer_ = Orvek::findChild(root, Constants::GameScene::LAYER, layoutName());
    // Found by its tag, 0, unlike the named nodes around it.
    touchBlockWidget_ = Orvek::findChildByTag<engine::ui::Widget>(root, 0, layoutName());
    // The arrows are searched for inside the footer, so footer_ has to be set before them.
    left_ = Orvek::findChild<engine::ui::Button>(footer_, Constants::GameScene::LEFT, layoutName());
    right_ = Orvek::findChild<engine::ui::Button>(footer_, Constants::GameScene::RIGHT, layoutName());
    back_ = Orvek::findChild<engine::ui::Button>(footer_, Constants::GameScene::BACK, layoutName());
    // A broken layout still gets its three areas, so that the rooms, the
    // strip and the arrows have somewhere to show.
    const std::pair<engine::Node*, float> areas[] = {
        {layer_, ObjectLayer::ROOM_BOTTOM}, {header_, ObjectLayer::ROOM_BOTTOM + ObjectLayer::ROOM_HEIGHT}, {footer_, 0.0f}};
    for (const auto& [area, y] : areas) {
        // Areas that the layout did contain keep their own position and parent.
        if (!Orvek::isLayoutPlaceholder(area)) continue;
        area->setPosition(0.0f, y);
        root->addChild(area);
    }

    itemListLayer_ = ItemListLayer::create();
    if (itemListLayer_) header_->addChild(itemListLayer_);
    gullListLayer_ = GullListLayer::create();
    if (gullListLayer_) header_->addChild(gullListLayer_);

    // Needs layer_ and the three buttons from above: adding the room sets their visibility and
    // hangs it under layer_.
    setupDefaultRoom();
    setupButtons();
    setTouchEvent();
    scheduleUpdate();
    CsvManager::getInstance()->saveAll();

    // On a first play touches are blocked for 2 s while the tutorial appears after 1 s, so no tap
    // gets in before it. The memo pad is allowed here only if the tutorial was already complete.
    if (!ObjectLayer::isComplete(ProgressManager::TUTORIAL)) {
        GameManager::getInstance()->createTouchBlockLayer(kTutorialBlock);
        runAction(after(kTutorialDelay, [this] {
            if (TutorialLayer* tutorial = TutorialLayer::create()) addChild(tutorial);
        }));
    } else {
        MemoManager::getInstance()->setMemoAllowed(true);
    }
    // Play starts with taps allowed, whatever the scene before left locked.
    // (The living room locks them while it fades in; its own unlock runs on
    // the room, as no play scene held it yet.)
    GameManager::isTouch = false;
    return true;
}

GameScene::~GameScene() {
    // These flags and counts live outside the scene and would survive it, so they are cleared for
    // whatever scene comes next.
    GameManager* game = GameManager::getInstance();
    game->setMenuLayerFlg(false);
    game->setItemViewLayerFlg(false);
    ItemViewLayer::resetOpenCount();
    MemoManager::getInstance()->setMemoAllowed(false);
}

void GameScene::touch(engine::Vec2 location) {
    if (ObjectLayer* top = objectLayers_.back()) top->touch(location);
    startPoint_ = location;
}

void GameScene::touchMoved(engine::Vec2 location) {
    if (ObjectLayer* top = objectLayers_.back()) top->touchMoved(location);
    // Both tests are strict. A touch from x = 700 to 655 opens the pad (45 > 40 and 700 > 600);
    // one from 590 never does, however far it goes. startPoint_ stays until the touch ends, so
    // show() is called again for each further move that passes.
    if (startPoint_.x - location.x > SWIPE_DISTANCE && startPoint_.x > SWIPE_EDGE) MemoManager::getInstance()->show();
}

void GameScene::touchEnded(engine::Vec2 location) {
    if (ObjectLayer* top = objectLayers_.back()) top->touchEnded(location);
    // An x of 0 can never pass the SWIPE_EDGE test, so the finished touch cannot count as a swipe
    // any more.
    startPoint_ = {0.0f, 0.0f};
}

void GameScene::touchCancelled(engine::Vec2) { startPoint_ = {0.0f, 0.0f}; }

// Only records the view and points it back to this scene; adding it to the node tree is left to
// the caller.
void GameScene::addObjectLayer(ObjectLayer* view) {
    if (!view) return;
    objectLayers_.pushBack(view);
    view->owner_ = this;
    setBtnVisble(view);
}

void GameScene::removeObjectLayer() {
    // The living room at the bottom is never closed.
    if (objectLayers_.size() < 2) {
        engine::log("GameScene: no view to close above the living room");
        return;
    }
    removeObjectLayer(1);
}

void GameScene::removeObjectLayer(int count) {
    const int size = static_cast<int>(objectLayers_.size());
    // The bottom view always stays. With 3 views and a count of 5, the count becomes 2.
    if (count > size - 1) {
        engine::log("GameScene: %d views to close, but only %d above the living room", count, size - 1);
        count = size - 1;
    }
    // Also covers a stack of one view or none, where the limit above gives 0 or -1, so the index
    // arithmetic below stays in range.
    if (count <= 0) return;
    AdManager::getInstance()->hideNativeMovie();
    // All the closes start now and end together; every index refers to the
    // stack as it is now, whatever a close does to it.
    const engine::RetainVector<ObjectLayer> stack = objectLayers_;
    // With 3 views and a count of 2, this closes view 2 and reloads view 1, then closes view 1 and
    // reloads view 0. The lower index, size - 2 - i, reaches 0 at the least because count is at
    // most size - 1.
    for (int i = 0; i < count; ++i) {
        closeObjectLayer(stack[static_cast<std::size_t>(size - 1 - i)]);
        stack[static_cast<std::size_t>(size - 2 - i)]->loadLayer();
    }
}

void GameScene::closeObjectLayer(ObjectLayer* view) {
    // The close reports back later, when the scene or the view may be gone. Weak references turn
    // that case into a null, which is tested here for the scene and in finishClose() for the view.
    engine::Weak<GameScene> scene(this);
    engine::Weak<ObjectLayer> closing(view);
    view->close([scene, closing] {
        if (GameScene* self = scene.get()) self->finishClose(closing.get());
    });
}

void GameScene::finishClose(ObjectLayer* view) {
    if (!view) return;
    // Whoever called us may still be inside the view: it lives to the end of the frame.
    view->retain();
    view->autorelease();
    view->removeFromParent();
    // The view that closed leaves the stack, wherever it stands now; a view
    // that already left (a second close of the same view) changes nothing.
    if (!objectLayers_.eraseObject(view)) return;
    AdManager::getInstance()->showPanelView();
    // With several closes ending together, each one sets the arrows for the view on top at that
    // moment; the last one leaves them right for the view that remains.
    setBtnVisble(objectLayers_.back());
}

engine::RetainVector<ObjectLayer> GameScene::getObjectLayers() const { return objectLayers_; }

void GameScene::setBtnVisble(ObjectLayer* view) {
    // The cast yields null for a null view too, which then counts as not being the living room.
    const bool living = dynamic_cast<LivingLayer*>(view) != nullptr;
    setBtnVisble(living, living, !living);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    if (left_) left_->setVisible(left);
    if (right_) right_->setVisible(right);
    if (back_) back_->setVisible(back);
}

void GameScene::setupDefaultRoom() {
    ObjectLayer* room = getFirstRoom();
    if (!room) {
        engine::log("GameScene: the living room could not be built");
        return;
    }
    // Comes before addChild(), so the room already knows its owner when it joins the node tree.
    addObjectLayer(room);
    layer_->addChild(room);
}

// Reached from init() and not from the constructor, so an override in a subclass takes effect.
ObjectLayer* GameScene::getFirstRoom() { return LivingLayer::create(); }

void GameScene::setupButtons() {
    // The handlers look up the top view when tapped, not when wired, so they need no rewiring as
    // the stack changes. The arrow sound plays even if there was no view to close or turn.
    setWidgetEvent(back_, [this] {
        removeObjectLayer();
        playArrowSound();
    });
    setWidgetEvent(left_, [this] {
        if (ObjectLayer* top = objectLayers_.back()) top->switchThePoint(ObjectLayer::LEFT);
        playArrowSound();
    });
    setWidgetEvent(right_, [this] {
        if (ObjectLayer* top = objectLayers_.back()) top->switchThePoint(ObjectLayer::RIGHT);
        playArrowSound();
    });
}

void GameScene::setWidgetEvent(engine::ui::Button* button, std::function<void()> action) {
    BaseLayer::setWidgetEvent(button, std::move(action));
}

void GameScene::setTouchEvent() {
    Interface* forwarder = Interface::create();
    if (!forwarder) return;
    // Until this is set the forwarder claims no touch.
    forwarder->setScene(this);
    forwarder->setGlobalZOrder(kForwarderZ);
    addChild(forwarder);
}

void GameScene::showFrameLayer(const std::string& text, std::function<void()> action) {
    // The text and the action are captured by value, because they are used 1 s after the caller
    // has returned.
    runAction(after(kFrameLayerDelay, [text, action = std::move(action)] {
        FrameLayer* box = FrameLayer::createWithText(FrameLayer::SINGLE, text, FrameLayer::fileName::HINT);
        if (box) box->setTouchEvent(action);
    }));
}

void GameScene::loadObjectLayers() {
    // Walks a copy of the stack, so a reload that adds or removes views does not upset the loop.
    for (ObjectLayer* view : getObjectLayers()) view->loadLayer();
}

// True lets the player act: the back button takes touches and the blocking widget does not. False
// turns both round.
void GameScene::setTouchBlockEnabled(bool enabled) {
    if (back_) back_->setTouchEnabled(enabled);
    if (touchBlockWidget_) touchBlockWidget_->setTouchEnabled(!enabled);
}

void GameScene::adjusumentBarSize() {}
void GameScene::showParticle() {}
void GameScene::hiddenParticle() {}
