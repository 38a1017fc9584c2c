#include "ObjectLayers/ClothesLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Layers/FrameLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::ClothesLayer;

// The strip has six slots.

engine::ui::Widget* child(engine::Node* parent, const std::string& name) {
    return Orvek::findChild<engine::ui::Widget>(parent, name, Names::NAME);
}

}  // namespace

ClothesLayer* ClothesLayer::create() { return engine::initAndAutorelease(new ClothesLayer()); }

bool ClothesLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;

    engine::Node* root = engine::ui::loadLayout(Names::NAME);
    addChild(root);
    engine::ui::Widget* front = child(root, ObjectConstants::ObjectLayer::FRONT);
    points.pushBack(front);

    yarn_ = child(front, Names::YARN);
    yarn_->setVisible(!isItemGot(ItemManager::YARN));
    setupYarn();

    show();
    return true;
}

void ClothesLayer::loadLayer() {}

void ClothesLayer::touch(engine::Vec2 point) {
    current_ = {point.x, point.y - ROOM_BOTTOM};
    start_ = current_;
}

void ClothesLayer::touchMoved(engine::Vec2 point) { current_ = {point.x, point.y - ROOM_BOTTOM}; }

void ClothesLayer::touchEnded(engine::Vec2) {}

void ClothesLayer::setupYarn() {
    // The yarn answers its own touches, whatever the touch lock says.
    yarn_->setTouchCallback([this](engine::ui::Widget*, engine::ui::TouchEventType type) { onYarnTouch(type); });
}

void ClothesLayer::onYarnTouch(engine::ui::TouchEventType type) {
    // Once the yarn is taken its place is inert.
    if (!yarn_->isVisible()) return;
    switch (type) {
    case engine::ui::TouchEventType::Began:
        refused_ = false;
        yarn_->setPositionY(yarn_->positionY() + HOLD_LIFT);
        break;
    case engine::ui::TouchEventType::Moved:
        if (refused_) break;
        yarn_->setPositionX(current_.x - start_.x);
        if (yarn_->positionX() > PULL_DISTANCE) pullOff();
        break;
    case engine::ui::TouchEventType::Ended:
    case engine::ui::TouchEventType::Cancelled:
        if (refused_) {
            refused_ = false;
        } else {
            cancel();
        }
        break;
    }
}

void ClothesLayer::pullOff() {
    ItemManager* items = ItemManager::getInstance();
    // A yarn taken into a full strip would show nowhere: it stays on the
    // clothes, with the same message as any other pick-up, once per drag.
    if (refuseWhenStripFull()) {
        refused_ = true;
        cancel();
        return;
    }
    items->addItem(ItemManager::YARN);
    yarn_->setVisible(false);
}

void ClothesLayer::cancel() { yarn_->setPosition(0.0f, yarn_->positionY() - HOLD_LIFT); }
