/*
 * Carries a room view through its life: set-up, appearing, turning between points and closing,
 * with input held back during each of these. init() raises GameManager::isTouch, hands the view to
 * the play scene if there is one, and starts a timer that lowers the flag again; close() follows
 * the same pattern. A view's own init() calls the base init() first, then fills points, and only
 * then calls show() or open(), which work on points at currentPoint. The pick-up, gull and picture
 * helpers build on the same blockers and on the shared item and progress managers.
 */
#include "ObjectLayers/ObjectLayer.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Condition.h"
#include "Common/Item.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Platform/AdManager.h"
#include "Scenes/GameScene.h"
#include "engine/scene/Create.h"

namespace {

// The strip has six slots.
constexpr int kStripSlots = 6;
// Pick-ups and gulls fade out this long, with input blocked.
constexpr float kPickUpSeconds = 0.2f;
// A close-up zooms in this long.
constexpr float kZoomSeconds = 0.2f;
// The touch blocker: far larger than the screen, above every listener.
constexpr float kBlockerSize = 2000.0f;
constexpr float kBlockerX = -500.0f;
constexpr int kBlockerZ = 1000;
// Half of 640 by 736, which is (320, 368).
const engine::Vec2 kRoomCentre{ObjectLayer::ROOM_WIDTH / 2, ObjectLayer::ROOM_HEIGHT / 2};

}  // namespace

// Because a missing record counts as complete, code that waits for an unfinished condition does
// nothing when its record is absent.
bool ObjectLayer::isComplete(ProgressManager::ConditionType type) {
    Condition* condition = ProgressManager::getInstance()->getCondition(type);
    return condition ? condition->isComplate() : true;
}

// A missing item counts as got, so setItemEvent() hides its widget and does not offer a pick-up
// that has no record behind it.
bool ObjectLayer::isItemGot(ItemManager::ItemType type) {
    Item* item = ItemManager::getInstance()->getItem(type);
    return item ? item->isGet() : true;
}

bool ObjectLayer::isItemUsed(ItemManager::ItemType type) {
    Item* item = ItemManager::getInstance()->getItem(type);
    return item ? item->isUse() : true;
}

// With five items there is still one free slot and the answer is false; with six the message is
// shown and the answer is true. Callers must ask before they change anything, since this only
// reports and undoes nothing.
bool ObjectLayer::refuseWhenStripFull() {
    if (ItemManager::getInstance()->getCurrentItemCount() < kStripSlots) return false;
    FrameLayer::createWithText(FrameLayer::SINGLE, MessageConstants::FrameLayer::ITEM_MAX,
                               FrameLayer::fileName::WARNING);
    return true;
}

ObjectLayer* ObjectLayer::create(const engine::Rect& rect) {
    return engine::initAndAutorelease(new ObjectLayer(), rect);
}

// Defined here, where GameScene is a complete type; the header only forward-declares it for
// owner_.
ObjectLayer::~ObjectLayer() = default;

bool ObjectLayer::init(const engine::Rect& rect) {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;
    GameManager::isTouch = true;
    setPosition(rect.origin);
    setContentSize(rect.size);
    // The living room is built while the title is still the current layer;
    // the play scene pushes it itself.
    if (GameScene* scene = GameScene::fromCurrentLayer()) scene->addObjectLayer(this);
    // The blocker and the isTouch flag cover the same 0.1 s: both start now and end after
    // actionDuration.
    touchBlock(actionDuration);
    AdManager::getInstance()->hideAllPanelView();
    // Started after the view was handed to the play scene, so that runAfter() can use the scene as
    // its host. The step captures nothing of the view and stays valid if the view goes first.
    runAfter(actionDuration, [] {
        GameManager::isTouch = false;
        AdManager::getInstance()->showPanelView();
    });
    return true;
}

// Callers must not capture the view in `fn` unless they know it is still alive at the end: with
// the play scene as host, the step also runs after the view has been removed.
void ObjectLayer::runAfter(float seconds, std::function<void()> fn) {
    engine::Node* host = owner_.get();
    if (!host) host = this;
    host->runAction(engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create(std::move(fn))}));
}

// points must already hold an entry at currentPoint, so a view calls this at the end of its
// init().
void ObjectLayer::show() {
    engine::ui::Widget* point = points.at(static_cast<std::size_t>(currentPoint));
    if (!point) return;
    point->setOpacity(0);
    point->runAction(engine::FadeIn::create(actionDuration));
}

void ObjectLayer::open(engine::Vec2 from) {
    touchBlock(actionDuration);
    engine::ui::Widget* point = points.at(static_cast<std::size_t>(currentPoint));
    if (!point) return;
    // The anchor moves to the middle so that the picture grows evenly around the travelling point.
    // From a widget at (100, 200), its centre goes to (320, 368) while the scale rises from 0.01
    // to 1.
    point->setAnchorPoint({0.5f, 0.5f});
    point->setScale(0.01f);
    point->setPosition(from);
    point->runAction(engine::Spawn::create(
        {engine::ScaleTo::create(kZoomSeconds, 1.0f), engine::MoveTo::create(kZoomSeconds, kRoomCentre)}));
}

// The flag stays raised until the delayed step lowers it, just before the callback. An empty
// callback is allowed; the flag is still lowered.
void ObjectLayer::close(std::function<void()> callback) {
    GameManager::isTouch = true;
    touchBlock(actionDuration);
    runAction(engine::FadeOut::create(actionDuration));
    if (engine::ui::Widget* point = points.at(static_cast<std::size_t>(currentPoint)))
        point->runAction(engine::FadeOut::create(actionDuration));
    // The end runs on the play scene: when an enclosing view is removed
    // first (several views closing together), this view's own actions are
    // cancelled with it, but its end must still come.
    runAfter(actionDuration, [callback = std::move(callback)] {
        GameManager::isTouch = false;
        if (callback) callback();
    });
}

// Any direction other than LEFT counts as RIGHT. Turning right from point 1 gives target 2 and
// shift -640: the next point starts at x = 640 and slides to 0 while the current one leaves to the
// left. Turning left mirrors this with shift 640.
void ObjectLayer::switchThePoint(Direction direction) {
    touchBlock(actionDuration);
    const float width = ROOM_WIDTH;
    int target = currentPoint + 1;
    float shift = -width;
    if (direction == LEFT) {
        target = currentPoint - 1;
        shift = width;
    }
    // The turn goes round the four walls.
    if (currentPoint == 3 && direction != LEFT) target = 0;
    // The wrap is fixed to the indexes 0 and 3, so a view that can be turned needs exactly four
    // points.
    if (currentPoint == 0 && direction == LEFT) target = 3;

    engine::ui::Widget* next = points.at(static_cast<std::size_t>(target));
    engine::ui::Widget* current = points.at(static_cast<std::size_t>(currentPoint));
    // Leaves currentPoint unchanged, so the view stays on the point it was showing.
    if (!next || !current) {
        engine::log("ObjectLayer: no point %d to turn to", target);
        return;
    }
    // Must become visible before it moves, because the end of the previous turn hid every point
    // but the current one.
    next->setVisible(true);
    next->setPositionX(-shift);
    next->runAction(engine::MoveBy::create(actionDuration, {shift, 0.0f}));
    current->runAction(engine::Sequence::create(
        {engine::MoveBy::create(actionDuration, {shift, 0.0f}), engine::Call::create([this] {
             for (std::size_t i = 0; i < points.size(); ++i)
                 points[i]->setVisible(static_cast<int>(i) == currentPoint);
         })}));
    // Set at once, while the slide is still running. The closing step above reads the member when
    // it runs and so keeps the new point visible; LivingLayer::update() also sees the new wall
    // from the start of the turn.
    currentPoint = target;
}

void ObjectLayer::loadLayer() {}

// Only y changes, as the room area begins 200 above the bottom of the screen: a touch at (300,
// 500) is stored as (300, 300).
void ObjectLayer::touch(engine::Vec2 point) { touchPoint = {point.x, point.y - ROOM_BOTTOM}; }
void ObjectLayer::touchMoved(engine::Vec2 point) { touchPoint = {point.x, point.y - ROOM_BOTTOM}; }
void ObjectLayer::touchEnded(engine::Vec2 point) { touchPoint = {point.x, point.y - ROOM_BOTTOM}; }

ObjectLayer* ObjectLayer::makeCloseUp(const std::string& imageFile) {
    engine::ui::ImageWidget* picture = engine::ui::ImageWidget::create(imageFile);
    if (!picture) return nullptr;
    picture->setTouchEnabled(true);
    picture->setAnchorPoint({0.0f, 0.0f});
    // A picture that failed to load would leave the view below open to taps.
    const engine::Size& size = picture->contentSize();
    // An empty picture is given the full room size, 640 by 736, so that it still catches taps.
    // Following the picture's size is switched off first, so that the size set here holds.
    if (size.width <= 0 || size.height <= 0) {
        picture->setSizeFollowsPicture(false);
        picture->setContentSize({ROOM_WIDTH, ROOM_HEIGHT});
    }
    // Created only once the picture exists: create() runs init(), which puts the view on the play
    // scene's stack, and a failed picture must not leave an empty view there.
    ObjectLayer* view = ObjectLayer::create({0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT});
    if (!view) return nullptr;
    view->addChild(picture);
    view->points.pushBack(picture);
    return view;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& imageFile) {
    ObjectLayer* view = makeCloseUp(imageFile);
    if (view) view->show();
    return view;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& imageFile, engine::ui::Widget* widget) {
    ObjectLayer* view = makeCloseUp(imageFile);
    // Without a widget the zoom starts at the centre of the room, so the picture only grows and
    // does not travel.
    if (view) view->open(widget ? widget->position() : kRoomCentre);
    return view;
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, engine::ui::Widget* widget) {
    setItemEvent(item, widget, ItemManager::NONE, [] {});
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, engine::ui::Widget* widget,
                               ItemManager::ItemType requiredItem, std::function<void()> callback) {
    if (!widget) return;
    // Decided once, when the handler is attached; a later change to the item's record does not
    // update the widget by itself.
    widget->setVisible(!isItemGot(item));
    setWidgetEvent(widget, [this, item, widget, requiredItem, callback] {
        ItemManager* items = ItemManager::getInstance();
        // A tap with the wrong item selected ends here, before input is blocked, and has no
        // effect.
        if (requiredItem != ItemManager::NONE && requiredItem != items->getCurrentItemType()) return;
        touchBlock(kPickUpSeconds);
        // Only a pick-up without a required item is refused. With one, the callback runs before
        // addItem() and has the chance to free a slot first. A refusal leaves the widget tappable
        // for another try.
        if (requiredItem == ItemManager::NONE && refuseWhenStripFull()) return;
        // Switched off before the fade begins, so that one widget cannot hand out its item twice.
        widget->setTouchEnabled(false);
        widget->runAction(engine::Sequence::create({engine::FadeOut::create(kPickUpSeconds),
                                                    engine::Call::create([item, callback] {
                                                        if (callback) callback();
                                                        ItemManager::getInstance()->addItem(item);
                                                    })}));
    });
}

void ObjectLayer::setGullFamily(GullListLayer::LocationType location, engine::ui::Widget* widget) {
    if (!widget) return;
    // The gull's item record is found by the location's number written as text, so changing the
    // enum's values would point to other records.
    Item* gull = Item::createWithId(Orvek::Common::to_string(static_cast<int>(location)));
    // A gull without a record counts as found and stays hidden.
    const bool found = gull ? gull->isGet() : true;
    widget->setVisible(!found && isComplete(ProgressManager::GAME_CLEAR));
    setWidgetEvent(widget, [this, location, widget] {
        touchBlock(kPickUpSeconds);
        widget->setTouchEnabled(false);
        widget->runAction(engine::Sequence::create(
            {engine::FadeOut::create(kPickUpSeconds), engine::Call::create([location, widget] {
                 GameScene* scene = GameScene::fromCurrentLayer();
                 GullListLayer* counter = scene ? scene->getGullListLayer() : nullptr;
                 if (counter) {
                     counter->addGinger(location);
                 } else {
                     engine::log("ObjectLayer: no gull counter to record gull %d", static_cast<int>(location));
                 }
                 widget->stopAllActions();
             })}));
    });
}

void ObjectLayer::fadeAnimation(engine::ui::Widget* widget, const std::vector<std::string>& imageFiles,
                                float interval, std::function<void()> callback) {
    fade(widget, imageFiles, interval, std::move(callback), true);
}

// Differs from fadeAnimation() only in the last flag: the pictures are not faded out or removed
// and remain children of the widget.
void ObjectLayer::fadeInAnimation(engine::ui::Widget* widget, const std::vector<std::string>& imageFiles,
                                  float interval, std::function<void()> callback) {
    fade(widget, imageFiles, interval, std::move(callback), false);
}

// Each picture waits for its own turn, i * interval, so they all start now but appear in order.
// With two pictures and an interval of 1 s, the first fades in at 0 and out from 1.1 to 1.2; the
// second fades in at 1.0 and is gone at 2.2. A picture that cannot be created is skipped, but its
// time slot remains.
void ObjectLayer::fade(engine::ui::Widget* widget, const std::vector<std::string>& imageFiles, float interval,
                       std::function<void()> callback, bool fadeOut) {
    // Paired with the end call in the last step below; a path that skipped that step would leave
    // input ignored.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    const std::size_t count = imageFiles.size();
    for (std::size_t i = 0; i < count && widget; ++i) {
        engine::ui::ImageWidget* picture = engine::ui::ImageWidget::create(imageFiles[i]);
        if (!picture) continue;
        picture->setPosition(widget->position());
        picture->setAnchorPoint(widget->anchorPoint());
        picture->setOpacity(0);
        widget->addChild(picture);
        std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(static_cast<float>(i) * interval),
                                                     engine::FadeIn::create(actionDuration)};
        if (fadeOut) {
            steps.push_back(engine::Delay::create(interval));
            steps.push_back(engine::FadeOut::create(actionDuration));
            steps.push_back(engine::Call::create([picture] { picture->removeFromParent(); }));
        }
        picture->runAction(engine::Sequence::create(steps));
    }
    const float n = static_cast<float>(count);
    // The moment the last picture is finished. Two pictures at 1 s give 2 * 1 + 0.2 = 2.2 s with
    // fading out, and 1 + 0.1 = 1.1 s without.
    const float total = fadeOut ? n * interval + 2 * actionDuration : (n - 1) * interval + actionDuration;
    runAction(engine::Sequence::create(
        {engine::Delay::create(std::max(0.0f, total)), engine::Call::create([callback = std::move(callback)] {
             GameManager::getInstance()->endIgnoringInteractionEvents();
             if (callback) callback();
         })}));
}

void ObjectLayer::touchBlock(float seconds) {
    // The blocker is added to the current scene layer and not to this view, so it also covers
    // whatever lies around the view. Without a current layer nothing is blocked.
    Orvek::Scene* layer = SceneManager::getInstance()->currentLayer;
    if (!layer) return;
    // Each call adds a blocker of its own. Overlapping calls do not shorten one another: touches
    // pass again when the last blocker is gone.
    BaseLayer* blocker = BaseLayer::create(engine::Color4{0, 0, 0, 0});
    if (!blocker) return;
    blocker->setContentSize({kBlockerSize, kBlockerSize});
    blocker->setPosition(kBlockerX, 0.0f);
    blocker->setGlobalZOrder(static_cast<float>(kBlockerZ));
    layer->addChild(blocker, kBlockerZ);
    // The blocker removes itself: it must not depend on this view, which may
    // be removed in the same frame.
    blocker->runAction(engine::Sequence::create(
        {engine::Delay::create(seconds), engine::Call::create([blocker] { blocker->removeFromParent(); })}));
}

SampleLayer* SampleLayer::create() { return engine::initAndAutorelease(new SampleLayer()); }

// Adds no point. show(), open(), close() and switchThePoint() read points at currentPoint, so a
// view made from this skeleton must fill points before it uses them.
bool SampleLayer::init() { return ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT)); }

void SampleLayer::loadLayer() {}
