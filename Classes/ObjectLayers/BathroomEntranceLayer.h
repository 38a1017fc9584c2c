#pragma once
// The top of the bathroom stairs, reached from the living room's back wall.
// A cat sits in the way until it has been fed the fish; then a loose floor
// panel shows, which opens the setting floor, and once the volume puzzle is
// solved the stairs down to the bathroom appear.
#include "ObjectLayers/ObjectLayer.h"

class BathroomEntranceLayer : public ObjectLayer {
public:
    // After a meow the cat ignores taps this long.
    static constexpr float CAT_QUIET_SECONDS = 1.0f;
    static constexpr float CAT_VOLUME = 1.0f;

    static BathroomEntranceLayer* create();
    bool init() override;
    // Cat, floor panel, blinds and stairs follow the fish, the volume puzzle
    // and the blinds.
    void loadLayer() override;

    engine::ui::Widget* getCat() const { return cat_; }
    engine::ui::Widget* getClose() const { return close_; }
    engine::ui::Widget* getSetting() const { return setting_; }
    engine::ui::Widget* getStairs() const { return stairs_; }

protected:
    BathroomEntranceLayer() = default;

private:
    // The view the floor panel opens; null while it does not exist yet.
    static ObjectLayer* createSettingFloor();

    engine::ui::Widget* cat_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    engine::ui::Widget* setting_ = nullptr;
    engine::ui::Widget* stairs_ = nullptr;
};
