/*
 * Shows the bed and handles taps on its futon, pillows and bird cage. Setup loads the layout,
 * finds the widgets and gives each its own tap handler, then lets loadLayer match the cage picture
 * to the saved progress before the view is shown. The futon and pillows keep their state just in
 * the widgets themselves, so a newly built view starts again from the layout. The cage tap stacks
 * another view on top of this one.
 */
#include "ObjectLayers/BedLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/BirdCaseLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::BedLayer;

constexpr float kCushionVolume = 0.7f;
// How far a tapped pillow rises.
constexpr float kPillowLift = 100.0f;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kClear = 0;

engine::ui::Widget* child(engine::Node* parent, const std::string& name) {
    return Orvek::findChild<engine::ui::Widget>(parent, name, Names::NAME);
}

void playCushion() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUSHION, kCushionVolume); }

}  // namespace

BedLayer* BedLayer::create() { return engine::initAndAutorelease(new BedLayer()); }

bool BedLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;

    engine::Node* root = engine::ui::loadLayout(Names::NAME);
    addChild(root);
    engine::ui::Widget* front = child(root, ObjectConstants::ObjectLayer::FRONT);
    points.pushBack(front);

    birdCase_ = child(front, Names::BIRD_CASE);
    engine::ui::Widget* futon = child(front, Names::FUTON);
    setupPillow(child(front, Names::PILLOW_LEFT));
    setupPillow(child(front, Names::PILLOW_RIGHT));

    // Pulled away until the bed is opened again.
    setWidgetEvent(futon, [futon] {
        playCushion();
        futon->setVisible(false);
    });
    setWidgetEvent(birdCase_, [this] {
        if (BirdCaseLayer* cage = BirdCaseLayer::create()) {
            addChild(cage);
        } else {
            engine::log("BedLayer: the bird cage view could not be built");
        }
    });

    // Must come after birdCase_ is assigned, since loadLayer uses it without a null check.
    loadLayer();
    show();
    return true;
}

void BedLayer::setupPillow(engine::ui::Widget* pillow) {
    // The rest height is the layout's; only it and the lifted height are ever
    // set, so the exact comparison is safe.
    const float rest = pillow->positionY();
    // Each handler holds its own copy of the pillow and its rest height, so the two pillows move
    // independently. With a rest height of 40, the first tap gives 140 and the next gives 40
    // again.
    setWidgetEvent(pillow, [pillow, rest] {
        playCushion();
        pillow->setPositionY(pillow->positionY() == rest ? rest + kPillowLift : rest);
    });
}

// Changes opacity and not visibility, so the cage still answers taps once it is transparent. It
// sets the value outright, so calling it again is harmless.
void BedLayer::loadLayer() { birdCase_->setOpacity(isComplete(ProgressManager::BIRD_CAGE) ? kClear : kOpaque); }
