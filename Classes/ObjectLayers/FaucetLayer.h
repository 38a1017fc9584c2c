#pragma once
// The bath tub's faucet. With the tap handle selected, a tap fits it; once
// fitted, a tap turns it: the water runs, the tub fills, and the handle turns
// back and reacts no more. The view sets itself up from the progress only
// when it opens.
#include "ObjectLayers/ObjectLayer.h"

class FaucetLayer : public ObjectLayer {
public:
    // Fitting the handle: the input block and the handle's fade-in.
    static constexpr float FIT_SECONDS = 1.0f;
    // Each fade of the turn.
    static constexpr float FADE_SECONDS = 1.0f;
    // The running water keeps flowing this long between its fades.
    static constexpr float RUN_SECONDS = 2.0f;
    // The filling sound starts this long after the turn.
    static constexpr float FILL_SOUND_DELAY = 1.0f;
    // From the turn to the end of the tub's fill, with input blocked.
    static constexpr float TWIST_SECONDS = 6.0f;
    static constexpr float VOLUME = 1.0f;

    static FaucetLayer* create();
    bool init() override;
    // Not refreshed: the faucet shows what it showed when it opened.
    void loadLayer() override;

    // Fits the selected tap handle, using it up.
    void setHandle();
    // Turns the fitted handle and fills the tub.
    void twist();

    engine::ui::Widget* getHandle() const { return handle_; }
    engine::ui::Widget* getWater() const { return water_; }

protected:
    FaucetLayer() = default;

private:
    engine::ui::Widget* front_ = nullptr;
    engine::ui::Widget* handle_ = nullptr;
    engine::ui::Widget* water_ = nullptr;
};
