#pragma once
// The hanger rack of the living room's left wall; its clothes open the
// clothes close-up.
#include "ObjectLayers/ObjectLayer.h"

class HangerRackLayer : public ObjectLayer {
public:
    static HangerRackLayer* create();
    bool init() override;
    // Nothing here changes elsewhere.
    void loadLayer() override;

protected:
    HangerRackLayer() = default;
};
