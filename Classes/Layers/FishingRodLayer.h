#pragma once
// The close-up of the yarn, the branch, the three lures, the fishing rod and
// the fish. Tapped with the branch selected, the yarn (and the other way
// round) becomes the fishing rod; the rod tapped with a lure selected (or a
// lure with the rod selected) takes the lure. The lure on the rod is kept in
// the settings store.
#include <string>

#include "Layers/ItemLayer.h"
#include "Manager/ItemManager.h"

class FishingRodLayer : public ItemLayer {
public:
    static FishingRodLayer* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);

    // The selected and the shown item are the yarn and the branch.
    bool isLogicalChoice() const;
    void createFishingRod();
    // No lure on the rod, and the selected and shown item are a lure and the rod.
    bool canAttachLure() const;
    void setLuer();
    // The rod's picture for the lure on it; "" when there is none.
    static std::string getFileName();
    // The lure on the rod, NONE when there is none (also for a stored value
    // that names no lure).
    static ItemManager::ItemType storedLure();

    ItemManager::ItemType getItemType() const { return type_; }

protected:
    FishingRodLayer() = default;

private:
    ItemManager::ItemType type_ = ItemManager::NONE;
};
