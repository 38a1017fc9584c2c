#pragma once
// The counter of found gulls in the play scene's header, shown once the game
// has been cleared, and the place where a found gull is recorded: the room
// views hand every tapped gull to addGinger, which marks it found, saves,
// raises the counter, shows the gull in the item viewer and, with the eighth
// gull, ends the game a second time.
#include "Base/BaseLayer.h"
#include "engine/Engine.h"

class GullListLayer : public BaseLayer {
public:
    // The hiding places; each value is the gull's id in "Item.csv".
    enum LocationType : int {
        BATHROOM_SHELF = 1022,
        BATHROOM_EXIT = 1023,
        TELEVISION = 1024,
        POND = 1025,
        KITCHEN_SHELF = 1026,
        KITCHEN = 1027,
        FRONT_DOOR = 1028,
        TREE = 1029,
    };
    static constexpr int GULL_COUNT = 8;
    // Where the counter sits in the play scene's header, a node at the
    // bottom-left corner of the top 200 of the screen: the counter's own
    // bottom-left corner, in the header's space.
    static constexpr float HEADER_X = 10.0f;
    static constexpr float HEADER_Y = 126.0f;

    static GullListLayer* create();
    bool init() override;
    using BaseLayer::init;

    // Claims the touches that fall on the counter while it is shown.

    void addGinger(LocationType location);
    // The gulls marked found in "Item.csv" (rows above 1021 with "isGet" set).
    static int getGingerCount();

    int getGingerMax() const { return gingerMax_; }
    engine::ui::ImageWidget* getNumberImage() const { return label_; }

protected:
    GullListLayer() = default;

private:
    void showCount();

    int gingerMax_ = GULL_COUNT;
    engine::ui::ImageWidget* label_ = nullptr;
};
