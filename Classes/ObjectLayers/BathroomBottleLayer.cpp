/*
 * Runs the six-bottle puzzle from the tap to the opened cabinet. init reads the static pattern
 * into the widgets; each tap toggles one bottle, writes its opacity back and compares the whole
 * pattern with the solution. A match calls open, which plays the sounds, records the progress,
 * schedules the picture and has sort freeze the bottles.
 */
#include "ObjectLayers/BathroomBottleLayer.h"

#include "Common/Common.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/BathroomLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::BathroomBottleLayer;

}  // namespace

// Static, so the pattern outlives the view: closing and opening it again brings back the same
// bottles.
std::vector<int> BathroomBottleLayer::currentBottlesOpacity{0, 0, 0, 0, 0, 0};
std::vector<int> BathroomBottleLayer::defaultBottlesOpacity{0, 0, 0, 0, 0, 0};
// Compared number for number with the current pattern, so only the exact values 0 and 255 can
// match.
std::vector<int> BathroomBottleLayer::correctBottlesOpacity{255, 0, 0, 255, 255, 0};

BathroomBottleLayer* BathroomBottleLayer::create() { return engine::initAndAutorelease(new BathroomBottleLayer()); }

bool BathroomBottleLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;
    front_ = BathroomViews::loadFront(this, Names::NAME);
    points.pushBack(front_);

    for (int i = 0; i < BOTTLE_COUNT; ++i) {
        engine::ui::Widget* bottle = BathroomViews::child(front_, Orvek::Common::to_string(i + 1), Names::NAME);
        setupBottle(bottle);
        bottles_.pushBack(bottle);
    }
    // After a restart the pattern is all 0 again although the puzzle may be solved, so this
    // overrides what setupBottle has just set.
    if (isComplete(ProgressManager::BATHROOM_BOTTLE)) sort();

    show();
    return true;
}

void BathroomBottleLayer::loadLayer() {}

int BathroomBottleLayer::bottleIndex(const engine::Node* bottle) {
    if (!bottle) return -1;
    const std::string& name = bottle->name();
    // "4" gives 3. "04" fails the comparison with "4" below, even if it is read as the number 4.
    const int index = Orvek::Common::stoi(name) - 1;
    // Only the plain names "1" to "6" count.
    if (index < 0 || index >= BOTTLE_COUNT || name != Orvek::Common::to_string(index + 1)) return -1;
    // The pattern is public and could have been replaced by a shorter one.
    if (static_cast<std::size_t>(index) >= currentBottlesOpacity.size()) return -1;
    return index;
}

void BathroomBottleLayer::setupBottle(engine::ui::Widget* bottle) {
    // The name gives the index, for reading and for writing the pattern alike.
    const int index = bottleIndex(bottle);
    if (index < 0) {
        engine::log("BathroomBottleLayer: \"%s\" is not one of the six bottles; it is left alone",
                    bottle ? bottle->name().c_str() : "");
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    bottle->setOpacity(static_cast<std::uint8_t>(currentBottlesOpacity[slot]));
    setWidgetEvent(bottle, [this, bottle, slot] {
        const std::uint8_t opacity = BathroomViews::toggle(bottle);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, VOLUME);
        // Saved before the check, because isCorrect looks at the saved pattern and not at the
        // widgets.
        currentBottlesOpacity[slot] = opacity;
        if (isCorrect()) open();
    });
}

bool BathroomBottleLayer::isCorrect() { return currentBottlesOpacity == correctBottlesOpacity; }

void BathroomBottleLayer::open() {
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::CORRECT, VOLUME);
    sound->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, VOLUME, DOOR_SOUND_DELAY);

    ProgressManager* progress = ProgressManager::getInstance();
    progress->complateCondition(ProgressManager::GULL_ISLAND);
    progress->complateCondition(ProgressManager::BATHROOM_BOTTLE);
    // Only if the strip holds them.
    ItemManager::getInstance()->removeItem(ItemManager::BINOCULARS);

    // Ended by the cabinet picture's fade.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    // Counted from the solving tap, the picture fades from 1 s to 3 s and the door sounds at 2 s,
    // halfway through.
    runAction(engine::Sequence::create({engine::Delay::create(PICTURE_DELAY), engine::Call::create([this] {
                                            fadeAnimation(front_, {Constants::ImageFileName::BATHROOM_SHELF},
                                                          PICTURE_SECONDS, [] {});
                                        })}));
    // Done at once, not after the fade, so that the bottles stop taking taps and cannot call open
    // again.
    sort();
}

void BathroomBottleLayer::sort() {
    for (std::size_t i = 0; i < bottles_.size() && i < correctBottlesOpacity.size(); ++i) {
        engine::ui::Widget* bottle = bottles_[i];
        bottle->setOpacity(static_cast<std::uint8_t>(correctBottlesOpacity[i]));
        bottle->setTouchEnabled(false);
    }
}
