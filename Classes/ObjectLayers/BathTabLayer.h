#pragma once
// The bath tub. Its tap opens the faucet view, where the tap handle is fitted
// and turned; once the tub has been filled the water shows, and with it the
// screwdriver and a bottle, which can be picked up here.
#include "ObjectLayers/ObjectLayer.h"

class BathTabLayer : public ObjectLayer {
public:
    static BathTabLayer* create();
    bool init() override;
    // Water, fitted handle and the two pick-ups follow the handle and the
    // filled tub.
    void loadLayer() override;

    engine::ui::Widget* getWater() const { return water_; }
    engine::ui::Widget* getHandle() const { return handle_; }
    engine::ui::Widget* getBottle() const { return bottle_; }
    engine::ui::Widget* getDriver() const { return driver_; }

protected:
    BathTabLayer() = default;

private:
    engine::ui::Widget* water_ = nullptr;
    engine::ui::Widget* handle_ = nullptr;
    engine::ui::Widget* bottle_ = nullptr;
    engine::ui::Widget* driver_ = nullptr;
};
