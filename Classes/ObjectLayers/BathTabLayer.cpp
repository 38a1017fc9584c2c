/*
 * Builds the tub view and derives its look from the item and progress records. init finds the
 * widgets and attaches their taps once; loadLayer only reads those records, so it can be called
 * again whenever the handle, the water or a pick-up has changed.
 */
#include "ObjectLayers/BathTabLayer.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/BathroomLayer.h"
#include "ObjectLayers/FaucetLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::BathTabLayer;

}  // namespace

BathTabLayer* BathTabLayer::create() { return engine::initAndAutorelease(new BathTabLayer()); }

bool BathTabLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;
    engine::ui::Widget* front = BathroomViews::loadFront(this, Names::NAME);
    points.pushBack(front);

    water_ = BathroomViews::child(front, Names::WATER, Names::NAME);
    handle_ = BathroomViews::child(front, Names::HANDLE, Names::NAME);
    bottle_ = BathroomViews::child(front, Names::BOTTLE, Names::NAME);
    driver_ = BathroomViews::child(front, Names::DRIVER, Names::NAME);

    // The faucet opens whether or not the handle is fitted yet.
    setWidgetEvent(handle_, [this] { BathroomViews::openView<FaucetLayer>(this, "faucet"); });
    setItemEvent(ItemManager::SCREWDRIVER, driver_);
    setItemEvent(ItemManager::BOTTLE, bottle_);

    // After the pick-ups' own set-up: until the tub is filled they stay hidden.
    loadLayer();
    show();
    return true;
}

void BathTabLayer::loadLayer() {
    const bool filled = isComplete(ProgressManager::FAUCET);
    water_->setOpacity(filled ? BathroomViews::SHOWN : BathroomViews::HIDDEN);
    // Hidden by opacity, not by visibility, because its tap has to open the faucet even before it
    // is fitted.
    handle_->setOpacity(isItemUsed(ItemManager::HANDLE) ? BathroomViews::SHOWN : BathroomViews::HIDDEN);
    // Each pick-up shows only between the filling of the tub and its own collection.
    driver_->setVisible(filled && !isItemGot(ItemManager::SCREWDRIVER));
    bottle_->setVisible(filled && !isItemGot(ItemManager::BOTTLE));
}
