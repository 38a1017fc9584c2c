/*
 * Shows the bathroom entrance, where the item and progress records decide which widgets can be
 * seen. init attaches the taps once, whatever the state; loadLayer then sets only visibility from
 * those records, so it can be repeated after a change.
 */
#include "ObjectLayers/BathroomEntranceLayer.h"

#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/BathroomLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::BathroomEntranceLayer;

}  // namespace

BathroomEntranceLayer* BathroomEntranceLayer::create() {
    return engine::initAndAutorelease(new BathroomEntranceLayer());
}

bool BathroomEntranceLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;
    engine::ui::Widget* front = BathroomViews::loadFront(this, Names::NAME);
    points.pushBack(front);

    cat_ = BathroomViews::child(front, Names::CAT, Names::NAME);
    close_ = BathroomViews::child(front, Names::CLOSE, Names::NAME);
    setting_ = BathroomViews::child(front, Names::SETTING, Names::NAME);
    stairs_ = BathroomViews::child(front, Names::STAIRS, Names::NAME);

    setWidgetEvent(stairs_, [this] { BathroomViews::openView<BathroomLayer>(this, "bathroom"); });
    setWidgetEvent(setting_, [this] {
        if (ObjectLayer* view = createSettingFloor()) {
            addChild(view);
        } else {
            engine::log("BathroomEntranceLayer: the setting floor view is not there yet");
        }
    });
    setWidgetEvent(cat_, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAT, CAT_VOLUME);
        // The cat wakes up again by itself, even if this view is gone by then.
        engine::ui::Widget* cat = cat_;
        // Further taps are ignored for CAT_QUIET_SECONDS, so quick tapping does not start the
        // sound again each time.
        cat->setTouchEnabled(false);
        cat->runAction(engine::Sequence::create(
            {engine::Delay::create(CAT_QUIET_SECONDS), engine::Call::create([cat] { cat->setTouchEnabled(true); })}));
    });

    // Comes before show, so that visibility is settled by the time the view is shown.
    loadLayer();
    show();
    return true;
}

void BathroomEntranceLayer::loadLayer() {
    // Until the fish is used the cat shows; with the fish used and the volume puzzle unsolved, the
    // setting shows; once that puzzle is solved, the stairs do.
    const bool fed = isItemUsed(ItemManager::FISH);
    const bool volumesSet = isComplete(ProgressManager::VOLUME_PUZZLE);
    cat_->setVisible(!fed);
    setting_->setVisible(fed && !volumesSet);
    // Depends on the blinds alone, whatever the state of the cat and the volume puzzle.
    close_->setVisible(isComplete(ProgressManager::REMOTE_BLINDS));
    stairs_->setVisible(volumesSet);
}

ObjectLayer* BathroomEntranceLayer::createSettingFloor() {
    return nullptr;  // TODO(rooms): SettingFloorLayer::create()
}
