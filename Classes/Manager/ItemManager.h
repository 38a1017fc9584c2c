#pragma once
// One Item record per row of "Item.csv", each item's picture, and the facade
// through which room views and close-ups reach the play scene's inventory strip.
#include <string>

#include "engine/Engine.h"

class Item;
class ItemListLayer;

class ItemManager : public engine::Node {
public:
    // The ids of "Item.csv"; 0 is no item. Ids above 1021 are the hidden gulls,
    // which never enter the inventory strip.
    enum ItemType : int {
        NONE = 0,
        YARN = 1001,
        FRYING_PAN = 1002,
        LURE_1 = 1003,
        LURE_2 = 1004,
        LURE_3 = 1005,
        DISC_1 = 1006,
        DISC_2 = 1007,
        BRANCH = 1008,
        KEY = 1009,
        SPANNER = 1010,
        SCREWDRIVER = 1011,
        HAMMER = 1012,
        REMOTE = 1013,
        BATTERY = 1014,
        FLASHLIGHT = 1015,
        BOTTLE = 1016,
        HANDLE = 1017,
        FISHING_ROD = 1018,
        FISH = 1019,
        TREASURE = 1020,
        BINOCULARS = 1021,
    };
    static constexpr int FIRST_ITEM_ID = 1001;

    static ItemManager* getInstance();

    // The record at row position type - 1001 of the item table; null (and a
    // log line) for an id outside the table.
    Item* getItem(ItemType type) const;
    // "" for none, "Gull.png" for every id not in the list (the gulls).
    std::string getItemFileName(ItemType type) const;
    // The rod's picture follows the lure on it.
    std::string getFishingRodFileName() const;

    // Facade to the inventory strip of the play scene. When the current scene
    // is not the play scene these do nothing (and the queries answer 0).
    // The play scene's strip, or null on any other scene.
    ItemListLayer* getItemListLayer() const;
    void addItem(ItemType type);
    void removeItem(ItemType type);
    ItemType getCurrentItemType() const;
    int getCurrentItemCount() const;
    void setVisible(ItemType type, bool visible);
    void loadTexture();

    const engine::RetainVector<Item>& getItems() const { return items_; }

protected:
    ItemManager() = default;
    bool init() override;

private:
    engine::RetainVector<Item> items_;
};
