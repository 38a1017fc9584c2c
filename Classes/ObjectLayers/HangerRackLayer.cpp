/*
 * Shows the hanger rack and serves as a step on the way to the clothes view. Setup loads the
 * picture and attaches a single tap handler to the clothes, which builds a new ClothesLayer each
 * time and stacks it on this view. It stores no widgets and reads no progress, so it has nothing
 * to refresh.
 */
#include "ObjectLayers/HangerRackLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/ObjectConstants.h"
#include "ObjectLayers/ClothesLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::HangerRackLayer;

engine::ui::Widget* child(engine::Node* parent, const std::string& name) {
    return Orvek::findChild<engine::ui::Widget>(parent, name, Names::NAME);
}

}  // namespace

HangerRackLayer* HangerRackLayer::create() { return engine::initAndAutorelease(new HangerRackLayer()); }

bool HangerRackLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;

    engine::Node* root = engine::ui::loadLayout(Names::NAME);
    addChild(root);
    engine::ui::Widget* front = child(root, ObjectConstants::ObjectLayer::FRONT);
    points.pushBack(front);

    setWidgetEvent(child(front, Names::CLOTHES), [this] {
        // If the view cannot be built, the rack stays open and usable, with just a log entry.
        if (ClothesLayer* clothes = ClothesLayer::create()) {
            addChild(clothes);
        } else {
            engine::log("HangerRackLayer: the clothes view could not be built");
        }
    });

    show();
    return true;
}

void HangerRackLayer::loadLayer() {}
