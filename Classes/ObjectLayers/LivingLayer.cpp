/*
 * Builds the four walls of the living room and keeps their widgets in step with the recorded
 * progress. init() loads the layout, stores the walls in points and lets the set-up methods look
 * up the widgets and attach tap handlers. loadLayer() can run only after that, because it works
 * through the widget pointers found there. A tap makes a new view or an aquarium close-up and adds
 * it as a child of this layer. On each update the layer compares currentPoint, which the base
 * class changes on a turn, with the spanner's used flag to decide when the penguin moves.
 */
#include "ObjectLayers/LivingLayer.h"

#include "Common/Common.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/ProgressManager.h"
#include "ObjectLayers/BathroomEntranceLayer.h"
#include "ObjectLayers/BedLayer.h"
#include "ObjectLayers/HangerRackLayer.h"
#include "ObjectLayers/PondLayer.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::LivingLayer;

const std::string& layoutName() { return Names::NAME; }

// The bottle widgets on the front wall are named by number, "1" to "6"; showBottles() turns its
// counter into those names.
constexpr int kBottles = 6;
// The penguin appears on the left wall this long after it was moved.
constexpr float kPenguinDelay = 0.2f;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kClear = 0;

// The search has to start at a wall and not at the layout's root: names such as CAT, WINDOW, BIRD,
// PENGUIN and CLOSE are looked up on two walls, and AQUARIUM on all four.
engine::ui::Widget* child(engine::Node* wall, const std::string& name) {
    return Orvek::findChild<engine::ui::Widget>(wall, name, layoutName());
}

}  // namespace

LivingLayer* LivingLayer::create() { return engine::initAndAutorelease(new LivingLayer()); }

const std::vector<std::string>& LivingLayer::aquariumFiles() {
    namespace Image = Constants::ImageFileName;
    // The position in this list is the wall number: front, right, back, left. setupAquqriums()
    // pairs the entries with points by index, so reordering one without the other opens the wrong
    // picture.
    static const std::vector<std::string> files{Image::KITCHEN_AQUARIUM, Image::TV_AQUARIUM,
                                                Image::ENTRANCE_AQUARIUM, Image::BED_AQUARIUM};
    return files;
}

bool LivingLayer::init() {
    // Four rooms wide: 4 * 640 = 2560 by 736.
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, 4 * ROOM_WIDTH, ROOM_HEIGHT))) return false;

    layout_ = engine::ui::loadLayout(layoutName());
    addChild(layout_);
    // The order must match the Wall enum, since getWall() and currentPoint both use these
    // positions as indexes, and a turn to the right simply goes to the next one.
    for (const std::string* name : {&ObjectConstants::ObjectLayer::FRONT, &ObjectConstants::ObjectLayer::RIGHT,
                                    &ObjectConstants::ObjectLayer::BACK, &ObjectConstants::ObjectLayer::LEFT})
        points.pushBack(child(layout_, *name));

    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    setupAquqriums();

    // Needs the widget pointers from the set-up methods above. It runs before the fade-in, so the
    // front wall (point 0) appears with its progress already applied.
    loadLayer();
    show();
    scheduleUpdate();
    return true;
}

void LivingLayer::setupFrontObjects() {
    engine::ui::Widget* wall = getWall(FRONT_WALL);
    window_ = child(wall, Names::WINDOW);
    kitchen_ = child(wall, Names::KITCHEN);
    table_ = child(wall, Names::TABLE);
    trash_ = child(wall, Names::TRASH);
    frontCat_ = child(wall, Names::CAT);
    fryingPan_ = child(wall, Names::FRYING_PAN);
    setOpener(window_, Room::KitchenWindow, "kitchen window");
    setOpener(kitchen_, Room::Kitchen, "kitchen");
    setOpener(table_, Room::Table, "table");
    setOpener(trash_, Room::Trash, "trash");
}

void LivingLayer::setupRightObjects() {
    engine::ui::Widget* wall = getWall(RIGHT_WALL);
    sofa_ = child(wall, Names::SOFA);
    tv_ = child(wall, Names::TV);
    tree_ = child(wall, Names::TREE);
    rightBlinds_ = child(wall, Names::CLOSE);
    // The two discs are found by their tags, 1 and 2, while the other widgets here are found by
    // name.
    disc1_ = Orvek::findChildByTag<engine::ui::Widget>(wall, 1, layoutName());
    disc2_ = Orvek::findChildByTag<engine::ui::Widget>(wall, 2, layoutName());
    setOpener(sofa_, Room::Sofa, "sofa");
    setOpener(tv_, Room::Tv, "television");
    setOpener(tree_, Room::Tree, "tree");
}

void LivingLayer::setupBackObjects() {
    engine::ui::Widget* wall = getWall(BACK_WALL);
    bathroom_ = child(wall, Names::BATHROOM);
    door_ = child(wall, Names::DOOR);
    backCat_ = child(wall, Names::CAT);
    backPenguin_ = child(wall, Names::PENGUIN);
    entranceWindow_ = child(wall, Names::WINDOW);
    backBird_ = child(wall, Names::BIRD);
    backBlinds_ = child(wall, Names::CLOSE);
    setOpener(bathroom_, Room::BathroomEntrance, "bathroom entrance");
    setOpener(door_, Room::Door, "front door");
    setOpener(entranceWindow_, Room::EntranceWindow, "entrance window");
}

void LivingLayer::setupLeftObjects() {
    engine::ui::Widget* wall = getWall(LEFT_WALL);
    hangerRack_ = child(wall, Names::HANGER_RACK);
    pond_ = child(wall, Names::POND);
    bed_ = child(wall, Names::BED);
    // The bird and the penguin each have a second widget on the back wall; loadLayer() and
    // update() decide which of them is seen.
    leftBird_ = child(wall, Names::BIRD);
    leftPenguin_ = child(wall, Names::PENGUIN);
    setOpener(hangerRack_, Room::HangerRack, "hanger rack");
    setOpener(pond_, Room::Pond, "pond");
    setOpener(bed_, Room::Bed, "bed");
}

void LivingLayer::setupAquqriums() {
    const std::vector<std::string>& files = aquariumFiles();
    for (std::size_t wall = 0; wall < files.size(); ++wall) {
        const std::string file = files[wall];
        // The file name is captured by value, so the handler does not depend on this loop's
        // variables when the tap comes. The close-up is made at the tap, not here.
        setWidgetEvent(child(points.at(wall), Names::AQUARIUM), [this, file] {
            if (ObjectLayer* closeUp = createDummyObjectLayer(file)) addChild(closeUp);
        });
    }
}

// The handler keeps the pointer `what`, not a copy of the text, so callers must pass a string that
// outlives the widget, such as the literals used above.
void LivingLayer::setOpener(engine::ui::Widget* widget, Room room, const char* what) {
    setWidgetEvent(widget, [this, room, what] {
        // The view is created inside the handler, so each tap reads the progress of that moment. A
        // null answer leaves the room as it is and only writes a log line.
        if (ObjectLayer* view = createRoom(room)) {
            addChild(view);
        } else {
            engine::log("LivingLayer: the %s view is not there yet", what);
        }
    });
}

ObjectLayer* LivingLayer::createRoom(Room room) {
    // Each line becomes the view's create() once that view is built.
    switch (room) {
    case Room::KitchenWindow: return nullptr;     // TODO(rooms): KitchenWindowLayer::create()
    case Room::Kitchen: return nullptr;           // TODO(rooms): KitchenLayer::create()
    case Room::Table: return nullptr;             // TODO(rooms): TableLayer::create()
    case Room::Trash: return nullptr;             // TODO(rooms): TrashLayer::create()
    case Room::Sofa: return nullptr;              // TODO(rooms): SofaLayer::create()
    case Room::Tv: return nullptr;                // TODO(rooms): TvLayer::create()
    case Room::Tree: return nullptr;              // TODO(rooms): TreeLayer::create()
    case Room::BathroomEntrance: return BathroomEntranceLayer::create();
    case Room::Door: return nullptr;              // TODO(rooms): DoorLayer::create()
    case Room::EntranceWindow: return nullptr;    // TODO(rooms): EntranceWindowLayer::create()
    case Room::HangerRack: return HangerRackLayer::create();
    case Room::Pond: return PondLayer::create();
    case Room::Bed: return BedLayer::create();
    }
    // Reached only by a value outside the enum; every named room returns from the switch.
    return nullptr;
}

std::vector<std::string> LivingLayer::bottleFiles() {
    // TODO(rooms): the table's bottle puzzle owns the order; once it is built:
    //   const auto& order = isComplete(ProgressManager::KITCHEN_BOTTLE) ? KitchenBottleLayer::correntArray
    //                                                                   : KitchenBottleLayer::currentColorTypes;
    //   for (auto colour : order) files.push_back(KitchenBottleLayer::getFileName(colour));
    // Until then the bottles keep the pictures of the layout.
    std::vector<std::string> files;
    return files;
}

void LivingLayer::showBottles(const std::vector<std::string>& files) {
    engine::ui::Widget* wall = getWall(FRONT_WALL);
    // Stops at the sixth bottle or at the end of the list, whichever comes first. With {"a", "",
    // "c"}, bottle 1 loads "a", bottle 2 keeps its picture, bottle 3 loads "c" and bottles 4 to 6
    // are not touched.
    for (int i = 1; i <= kBottles && i <= static_cast<int>(files.size()); ++i) {
        const std::string& file = files[static_cast<std::size_t>(i - 1)];
        if (file.empty()) continue;
        Orvek::findChild<engine::ui::ImageWidget>(wall, Orvek::Common::to_string(i), layoutName())->loadPicture(file);
    }
}

void LivingLayer::loadLayer() {
    // Each flag is read once and drives a pair of widgets, so that the two cannot disagree. A
    // missing record reads as true, which gives the finished state of the room.
    const bool fishUsed = isItemUsed(ItemManager::FISH);
    const bool spannerUsed = isItemUsed(ItemManager::SPANNER);
    const bool birdFreed = isComplete(ProgressManager::BIRD_CAGE);
    const bool blindsClosed = isComplete(ProgressManager::REMOTE_BLINDS);

    // A disc is seen only between two events: after it has been used and before its game is
    // completed.
    disc1_->setVisible(isItemUsed(ItemManager::DISC_1) && !isComplete(ProgressManager::SWIMMING_GAME));
    disc2_->setVisible(isItemUsed(ItemManager::DISC_2) && !isComplete(ProgressManager::HIT_GAME));
    // One cat is shown at a time: on the back wall until the fish is used, then on the front wall.
    // The bird moves from left to back in the same way.
    frontCat_->setVisible(fishUsed);
    backCat_->setVisible(!fishUsed);
    fryingPan_->setVisible(isItemUsed(ItemManager::FRYING_PAN));
    backPenguin_->setVisible(!spannerUsed);
    // The pond stays tappable once the board is gone: only its picture goes.
    pond_->setOpacity(spannerUsed ? kClear : kOpaque);
    leftBird_->setVisible(!birdFreed);
    backBird_->setVisible(birdFreed);
    backBlinds_->setVisible(blindsClosed);
    rightBlinds_->setVisible(blindsClosed);
    leftPenguin_->setVisible(isComplete(ProgressManager::LIVING_PENGUIN));
    showBottles(bottleFiles());
}

void LivingLayer::update(float) {
    // Once moved, the penguin stays: the steady frame costs one look-up.
    if (isComplete(ProgressManager::LIVING_PENGUIN)) return;
    // switchThePoint() sets currentPoint when a turn begins, so the test passes as soon as the
    // player starts to leave the left wall, not when the slide ends.
    if (currentPoint == LEFT_WALL || !isItemUsed(ItemManager::SPANNER)) return;
    // Recorded before the delayed change of pictures: the early return above relies on this record
    // to keep later frames from starting the action again.
    ProgressManager::getInstance()->complateCondition(ProgressManager::LIVING_PENGUIN);
    // The delay of 0.2 s is longer than the 0.1 s slide, so the left wall has already moved out
    // when its penguin appears.
    runAction(engine::Sequence::create({engine::Delay::create(kPenguinDelay), engine::Call::create([this] {
                                            leftPenguin_->setVisible(true);
                                            backPenguin_->setVisible(false);
                                        })}));
}
