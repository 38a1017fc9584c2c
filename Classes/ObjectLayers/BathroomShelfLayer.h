#pragma once
// The bathroom cabinet: three doors over a row of bottles. The first door
// hides the flashlight (and, after a clear, a hidden gull), the second a
// shadow, the third is locked until the bottle puzzle is solved and then
// gives the tap handle. The bottles open the puzzle. The doors start closed
// at every opening; nothing about them is saved.
#include "ObjectLayers/ObjectLayer.h"

class BathroomShelfLayer : public ObjectLayer {
public:
    // The tags of the open-door pictures.
    enum Door : int { LIGHT_DOOR = 1, SHADOW_DOOR = 2, HANDLE_DOOR = 3 };
    static constexpr float VOLUME = 1.0f;
    // A knock on the locked door blocks input this long.
    static constexpr float KNOCK_SECONDS = 0.5f;

    static BathroomShelfLayer* create();
    bool init() override;
    // The bottles show once their puzzle is solved.
    void loadLayer() override;
    void setupDoors();

    engine::ui::Widget* getDoor(Door door) const;
    engine::ui::Widget* getBottle() const { return bottle_; }
    engine::ui::Widget* getLight() const { return light_; }
    engine::ui::Widget* getHandle() const { return handle_; }
    engine::ui::Widget* getShadow() const { return shadow_; }
    engine::ui::Widget* getGull() const { return gull_; }

protected:
    BathroomShelfLayer() = default;

private:
    void playDoorSound();

    engine::ui::Widget* bottle_ = nullptr;
    engine::ui::Widget* door1_ = nullptr;
    engine::ui::Widget* door2_ = nullptr;
    engine::ui::Widget* door3_ = nullptr;
    engine::ui::Widget* light_ = nullptr;
    engine::ui::Widget* handle_ = nullptr;
    engine::ui::Widget* shadow_ = nullptr;
    engine::ui::Widget* gull_ = nullptr;
};
