#pragma once
// The pond of the living room's left wall. A board lies on it, held by four
// bolts that the spanner unscrews; the last bolt takes the board away and uses
// up the spanner. From the board the player fishes: the rod selected with a
// lure on it casts the line, and each lure catches one thing. The pond also
// has a fishing mark that opens its picture, and a hidden gull.
#include <string>

#include "ObjectLayers/ObjectLayer.h"

class PondLayer : public ObjectLayer {
public:
    // Input is blocked while a bolt comes out.
    static constexpr float BOLT_SECONDS = 0.5f;
    // Each picture of a cast shows this long.
    static constexpr float FISHING_INTERVAL = 2.0f;

    static PondLayer* create();
    bool init() override;
    // Nothing is rebuilt: the pond is set up once, when the view opens.
    void loadLayer() override;

    // Attaches the unscrewing tap to one bolt.
    void setupBolt(engine::ui::Widget* bolt);
    // True when no bolt takes taps any more.
    bool isOpen() const;
    // Takes the board away and uses up the spanner.
    void open();
    using ObjectLayer::open;
    // Casts the line with the lure on the rod.
    void fishing();

    // True while one of the three lures is not used up yet.
    static bool canFishing();
    // The lure on the rod, or NONE when there is none: a stored value that
    // is no lure counts as none.
    static ItemManager::ItemType getCurrentLure();
    // What the lure on the rod catches; NONE without a lure.
    static ItemManager::ItemType getCatch(ItemManager::ItemType lure);
    // The catch picture of the lure on the rod; "" without a lure.
    static std::string getFileName();

    engine::ui::Widget* getBoard() const { return board_; }
    const engine::RetainVector<engine::ui::Widget>& getBolts() const { return bolts_; }

protected:
    PondLayer() = default;

private:
    void onBoardTap();

    const int boltCount_ = 4;
    engine::RetainVector<engine::ui::Widget> bolts_;
    engine::ui::Widget* board_ = nullptr;
    engine::ui::Widget* penguin_ = nullptr;
    engine::ui::Widget* mark_ = nullptr;
};
