#pragma once
// The way out of the bathroom: the stairs back up. A tap on the picture takes
// the player straight back to the living room, closing this view, the
// bathroom and the bathroom entrance together. After a clear one of the
// hidden gulls sits here. Seeing this view marks the game as no longer new,
// so that the title asks before starting over.
#include "ObjectLayers/ObjectLayer.h"

class BathroomExitLayer : public ObjectLayer {
public:
    // The exit, the bathroom and the entrance.
    static constexpr int VIEWS_TO_CLOSE = 3;

    static BathroomExitLayer* create();
    bool init() override;
    // Nothing here depends on progress.
    void loadLayer() override;

protected:
    BathroomExitLayer() = default;
};
