#pragma once
// The bed close-up of the living room's left wall. The futon can be pulled
// away and the two pillows lifted (both only for show, nothing is saved), and
// the bird cage on the bed opens the cage view. Once the bird is free the
// cage picture turns transparent but still opens the cage view.
#include "ObjectLayers/ObjectLayer.h"

class BedLayer : public ObjectLayer {
public:
    static BedLayer* create();
    bool init() override;
    // The cage picture follows whether the bird has been freed.
    void loadLayer() override;

protected:
    BedLayer() = default;

private:
    // A tap lifts the pillow from its rest height, or puts it back.
    void setupPillow(engine::ui::Widget* pillow);

    engine::ui::Widget* birdCase_ = nullptr;
};
