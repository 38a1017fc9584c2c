/*
 * Runs a cabinet whose doors are pictures switched between opacity 0 and 255. That opacity is the
 * sole record of whether a door is open, and each tap flips it and then works out afresh what may
 * be seen behind the door. Items, the hidden gull and the third door's lock depend on saved
 * progress, read at the moment of the tap. Setup finds the widgets, attaches their events, hides
 * the contents and only then wires the doors.
 */
#include "ObjectLayers/BathroomShelfLayer.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/BathroomBottleLayer.h"
#include "ObjectLayers/BathroomLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::BathroomShelfLayer;

// The gulls have rows of their own in the item table.
bool isGullFound(GullListLayer::LocationType location) {
    // The cast works only while a gull's location value equals its row number in the item table.
    return ObjectLayer::isItemGot(static_cast<ItemManager::ItemType>(location));
}

}  // namespace

BathroomShelfLayer* BathroomShelfLayer::create() { return engine::initAndAutorelease(new BathroomShelfLayer()); }

bool BathroomShelfLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;
    engine::ui::Widget* front = BathroomViews::loadFront(this, Names::NAME);
    points.pushBack(front);

    bottle_ = BathroomViews::child(front, Names::BOTTLE, Names::NAME);
    light_ = BathroomViews::child(front, Names::LIGHT, Names::NAME);
    handle_ = BathroomViews::child(front, Names::HANDLE, Names::NAME);
    shadow_ = BathroomViews::child(front, Names::SHADOW, Names::NAME);
    gull_ = BathroomViews::child(front, Constants::GullListLayer::GULL, Names::NAME);
    door1_ = BathroomViews::childByTag(front, LIGHT_DOOR, Names::NAME);
    door2_ = BathroomViews::childByTag(front, SHADOW_DOOR, Names::NAME);
    door3_ = BathroomViews::childByTag(front, HANDLE_DOOR, Names::NAME);

    // These set-ups come before the hiding below, since they may change visibility themselves; the
    // other way round an item could show through a closed door.
    setItemEvent(ItemManager::FLASHLIGHT, light_);
    setItemEvent(ItemManager::HANDLE, handle_);
    setGullFamily(GullListLayer::BATHROOM_SHELF, gull_);
    setWidgetEvent(bottle_, [this] { BathroomViews::openView<BathroomBottleLayer>(this, "bathroom bottles"); });

    // Whatever their set-up decided, they are behind closed doors.
    light_->setVisible(false);
    handle_->setVisible(false);
    gull_->setVisible(false);

    // Needs the door, item and shadow pointers found above, because the tap handlers use them
    // through the view.
    setupDoors();
    loadLayer();
    show();
    return true;
}

void BathroomShelfLayer::setupDoors() {
    setWidgetEvent(door1_, [this] {
        const bool open = BathroomViews::toggle(door1_) == BathroomViews::SHOWN;
        // Recomputed at each tap: closing the door hides the flashlight, and reopening brings it
        // back only if it has not been taken.
        light_->setVisible(open && !isItemGot(ItemManager::FLASHLIGHT));
        // Three conditions must hold together: door open, game cleared once, and this gull not yet
        // found.
        gull_->setVisible(open && isComplete(ProgressManager::GAME_CLEAR) &&
                          !isGullFound(GullListLayer::BATHROOM_SHELF));
        playDoorSound();
    });
    // Door and shadow each flip from their own current opacity, so they stay in step only if the
    // layout starts them in a matching state.
    setWidgetEvent(door2_, [this] {
        BathroomViews::toggle(door2_);
        BathroomViews::toggle(shadow_);
        playDoorSound();
    });
    setWidgetEvent(door3_, [this] {
        // While the bottle puzzle is unsolved the handler returns before the toggle, so the door
        // keeps its opacity and the handle stays hidden. The puzzle is checked at the tap, so
        // solving it from this view unlocks the door without reopening the cabinet.
        if (!isComplete(ProgressManager::BATHROOM_BOTTLE)) {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::KNOCK, VOLUME);
            GameManager::getInstance()->beginIgnoringInteractionEvents(KNOCK_SECONDS);
            return;
        }
        const bool open = BathroomViews::toggle(door3_) == BathroomViews::SHOWN;
        handle_->setVisible(open && !isItemGot(ItemManager::HANDLE));
        playDoorSound();
    });
}

void BathroomShelfLayer::loadLayer() {
    // Uses opacity instead of visibility because the bottles must take taps before the puzzle is
    // solved: they are what opens it.
    bottle_->setOpacity(isComplete(ProgressManager::BATHROOM_BOTTLE) ? BathroomViews::SHOWN : BathroomViews::HIDDEN);
}

engine::ui::Widget* BathroomShelfLayer::getDoor(Door door) const {
    switch (door) {
    case LIGHT_DOOR: return door1_;
    case SHADOW_DOOR: return door2_;
    case HANDLE_DOOR: return door3_;
    }
    // Reached only if some other number is cast to Door; callers must then expect null.
    return nullptr;
}

void BathroomShelfLayer::playDoorSound() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, VOLUME);
}
