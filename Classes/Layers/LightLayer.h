#pragma once
// The close-up of the flashlight: turned over it shows its back, whose lid
// opens; the selected battery goes in, or the battery comes out. With the
// battery in, the flashlight shines. The battery shares its place between the
// flashlight and the remote control through the "light_flg" and "remote_flg"
// flags.
#include "Layers/ItemLayer.h"
#include "Manager/ItemManager.h"

class LightLayer : public ItemLayer {
public:
    static LightLayer* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    // A flashlight without its battery is used up once the spanner is found.
    ~LightLayer() override;

    void setBattery();
    void removeBattery();
    void setDefault();

    ItemManager::ItemType getItemType() const { return type_; }
    engine::ui::Widget* getLight() const { return light_; }
    engine::ui::Widget* getBack() const { return back_; }
    engine::ui::Widget* getShine() const { return shine_; }
    engine::ui::Widget* getBattery() const { return battery_; }
    engine::ui::Widget* getLid() const { return open_; }

protected:
    LightLayer() = default;

private:
    ItemManager::ItemType type_ = ItemManager::NONE;
    engine::ui::Widget* light_ = nullptr;
    engine::ui::Widget* back_ = nullptr;
    engine::ui::Widget* shine_ = nullptr;
    engine::ui::Widget* battery_ = nullptr;
    engine::ui::Widget* open_ = nullptr;
};
