#pragma once
// The living room, the hub of the house and the bottom of the play scene's
// view stack: four walls (front, right, back, left) turned by the arrows,
// each leading to other views. Its walls show what has been done elsewhere
// (cat fed, frying pan placed, discs in the console, bird freed, blinds
// closed, penguin moved, the kitchen bottles' order), and once the spanner
// has been used it moves the penguin while the player looks away.
#include <string>
#include <vector>

#include "ObjectLayers/ObjectLayer.h"

class LivingLayer : public ObjectLayer {
public:
    // The walls, in the order of the points.
    enum Wall : int { FRONT_WALL = 0, RIGHT_WALL = 1, BACK_WALL = 2, LEFT_WALL = 3 };

    // The views the walls lead to.
    enum class Room {
        KitchenWindow,
        Kitchen,
        Table,
        Trash,
        Sofa,
        Tv,
        Tree,
        BathroomEntrance,
        Door,
        EntranceWindow,
        HangerRack,
        Pond,
        Bed,
    };

    static LivingLayer* create();
    bool init() override;
    void loadLayer() override;
    void update(float dt) override;

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
    void setupAquqriums();

    // Shows the kitchen bottles on the front wall, bottle 1 first; an empty
    // name leaves that bottle's picture as it is.
    void showBottles(const std::vector<std::string>& files);
    // The close-up picture of each wall's aquarium, in wall order.
    static const std::vector<std::string>& aquariumFiles();

    // The wall widgets that show progress.
    engine::ui::Widget* getWall(Wall wall) const { return points.at(static_cast<std::size_t>(wall)); }

protected:
    LivingLayer() = default;

private:
    // The view a wall opens, made anew for each tap; null while that view
    // does not exist yet.
    static ObjectLayer* createRoom(Room room);
    // Attaches the opener of `room` to the widget.
    void setOpener(engine::ui::Widget* widget, Room room, const char* what);
    // The kitchen bottles' pictures in the puzzle's current order (the
    // solution once it is solved).
    static std::vector<std::string> bottleFiles();

    engine::Node* layout_ = nullptr;

    // front
    engine::ui::Widget* window_ = nullptr;
    engine::ui::Widget* kitchen_ = nullptr;
    engine::ui::Widget* table_ = nullptr;
    engine::ui::Widget* trash_ = nullptr;
    engine::ui::Widget* frontCat_ = nullptr;
    engine::ui::Widget* fryingPan_ = nullptr;
    // right
    engine::ui::Widget* sofa_ = nullptr;
    engine::ui::Widget* tv_ = nullptr;
    engine::ui::Widget* tree_ = nullptr;
    engine::ui::Widget* disc1_ = nullptr;
    engine::ui::Widget* disc2_ = nullptr;
    engine::ui::Widget* rightBlinds_ = nullptr;
    // back
    engine::ui::Widget* bathroom_ = nullptr;
    engine::ui::Widget* door_ = nullptr;
    engine::ui::Widget* backPenguin_ = nullptr;
    engine::ui::Widget* backCat_ = nullptr;
    engine::ui::Widget* entranceWindow_ = nullptr;
    engine::ui::Widget* backBird_ = nullptr;
    engine::ui::Widget* backBlinds_ = nullptr;
    // left
    engine::ui::Widget* hangerRack_ = nullptr;
    engine::ui::Widget* pond_ = nullptr;
    engine::ui::Widget* bed_ = nullptr;
    engine::ui::Widget* leftBird_ = nullptr;
    engine::ui::Widget* leftPenguin_ = nullptr;
};
