/*
 * Holds the small helpers the bathroom views build on, and a navigation view made with them. The
 * helpers load a layout, look up its widgets with the layout's name for the log, and flip a
 * widget's opacity. The view loads its picture and ties four widgets to taps, each of which adds a
 * new view as a child on top of this one. It keeps no state of its own.
 */
#include "ObjectLayers/BathroomLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "ObjectLayers/BathTabLayer.h"
#include "ObjectLayers/BathroomExitLayer.h"
#include "ObjectLayers/BathroomShelfLayer.h"
#include "engine/scene/Create.h"

namespace BathroomViews {

// A layout that failed to load is not added, but the null root still goes through the lookup, so
// callers get their result from that one path.
engine::ui::Widget* loadFront(engine::Node* view, const std::string& layoutName) {
    engine::Node* root = engine::ui::loadLayout(layoutName);
    if (root && view) view->addChild(root);
    return child(root, ObjectConstants::ObjectLayer::FRONT, layoutName);
}

engine::ui::Widget* child(const engine::Node* parent, const std::string& name, const std::string& layoutName) {
    return Orvek::findChild<engine::ui::Widget>(parent, name, layoutName);
}

engine::ui::Widget* childByTag(const engine::Node* parent, int tag, const std::string& layoutName) {
    return Orvek::findChildByTag<engine::ui::Widget>(parent, tag, layoutName);
}

// Any opacity other than 0 flips to 0: 255 gives 0, 0 gives 255, and a half-faded 120 also gives
// 0. A null widget reports HIDDEN, so a caller comparing the result with SHOWN treats it as
// closed.
std::uint8_t toggle(engine::ui::Widget* widget) {
    if (!widget) return HIDDEN;
    const std::uint8_t next = widget->opacity() == HIDDEN ? SHOWN : HIDDEN;
    widget->setOpacity(next);
    return next;
}

}  // namespace BathroomViews

namespace {

namespace Names = ObjectConstants::BathroomLayer;

}  // namespace

BathroomLayer* BathroomLayer::create() { return engine::initAndAutorelease(new BathroomLayer()); }

bool BathroomLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;
    engine::ui::Widget* front = BathroomViews::loadFront(this, Names::NAME);
    points.pushBack(front);

    setWidgetEvent(BathroomViews::child(front, Names::BATHTAB, Names::NAME),
                   [this] { BathroomViews::openView<BathTabLayer>(this, "bath tub"); });
    // The aquarium has no class of its own: its close-up is a generic view built from an image
    // name, added only if it could be made.
    setWidgetEvent(BathroomViews::child(front, Names::AQUARIUM, Names::NAME), [this] {
        if (ObjectLayer* closeUp = createDummyObjectLayer(Constants::ImageFileName::BATHROOM_AQUARIUM))
            addChild(closeUp);
    });
    setWidgetEvent(BathroomViews::child(front, Names::BOTTLE, Names::NAME),
                   [this] { BathroomViews::openView<BathroomShelfLayer>(this, "bathroom shelf"); });
    setWidgetEvent(BathroomViews::child(front, Names::STAIRS, Names::NAME),
                   [this] { BathroomViews::openView<BathroomExitLayer>(this, "bathroom exit"); });

    show();
    return true;
}

void BathroomLayer::loadLayer() {}
