#pragma once
// The bird-cage close-up on the bed. Tapping the bird opens the cage and lets
// it fly off; from then on the bird waits at the entrance window with the key.
#include "ObjectLayers/ObjectLayer.h"

class BirdCaseLayer : public ObjectLayer {
public:
    // How long the cage opens and the bird flies off, with input blocked.
    static constexpr float FREE_SECONDS = 3.0f;

    static BirdCaseLayer* create();
    bool init() override;
    // The cage shows nothing that changes elsewhere.
    void loadLayer() override;

protected:
    BirdCaseLayer() = default;

private:
    void freeBird(engine::ui::Widget* bird, engine::ui::Widget* open);
};
