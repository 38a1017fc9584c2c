#pragma once
// The close-up of the bottle with the remote control inside, and of the
// remote itself. With the hammer selected the bottle breaks and yields the
// remote; the remote takes the battery like the flashlight; with the battery
// in, it shows its display, whose button closes the window blinds: two
// pictures over everything, condition 2010, and every open room view rebuilt.
#include "Layers/ItemLayer.h"
#include "Manager/ItemManager.h"

class RemoteLayer : public ItemLayer {
public:
    // The blinds pictures lie above every overlay.
    static constexpr int BLIND_Z = 200;
    static constexpr float BREAK_DURATION = 9.0f;
    static constexpr float BLIND_DURATION = 7.0f;

    static RemoteLayer* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    // Once the blinds are closed, a remote without its battery, or whose
    // battery is used up, leaves the strip.
    ~RemoteLayer() override;

    void setupButtons();
    void setBattery();
    void removeBattery();
    void breakBottle();
    void closeBilnd();
    void setDefault();

    ItemManager::ItemType getItemType() const { return type_; }
    engine::ui::Widget* getRemote() const { return remote_; }
    engine::ui::Widget* getBack() const { return back_; }
    engine::ui::Widget* getDisplay() const { return display_; }
    engine::ui::Widget* getDisplayButton() const { return button_; }
    engine::ui::Widget* getBottleTonkachi() const { return bottleTonkachi_; }
    engine::ui::Widget* getBlack() const { return black_; }
    engine::ui::Widget* getBattery() const { return battery_; }
    engine::ui::Widget* getLid() const { return open_; }

protected:
    RemoteLayer() = default;

private:
    ItemManager::ItemType type_ = ItemManager::NONE;
    engine::ui::Widget* remote_ = nullptr;
    engine::ui::Widget* back_ = nullptr;
    engine::ui::Widget* display_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
    engine::ui::Widget* bottleTonkachi_ = nullptr;
    engine::ui::Widget* black_ = nullptr;
    engine::ui::Widget* battery_ = nullptr;
    engine::ui::Widget* open_ = nullptr;
};
