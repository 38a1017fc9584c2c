#pragma once
// The close-up of the treasure chest: tapped with the key selected it opens in
// a short animation, after which the key and the chest are gone and the
// second disc is in the strip.
#include "Layers/ItemLayer.h"
#include "Manager/ItemManager.h"

class TreasureLayer : public ItemLayer {
public:
    // The opening lasts this long; input is blocked throughout.
    static constexpr float OPEN_DURATION = 7.0f;

    static TreasureLayer* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    void open();
    bool isLogicalChoice() const { return false; }

    ItemManager::ItemType getItemType() const { return type_; }
    const engine::RetainVector<engine::Node>& getFrames() const { return frames_; }

protected:
    TreasureLayer() = default;

private:
    ItemManager::ItemType type_ = ItemManager::NONE;
    // The two frames of the opening, in order.
    engine::RetainVector<engine::Node> frames_;
};
