#pragma once
// Shows the text of one hint over the play screen until the player closes it.
#include "Base/BaseLayer.h"

class Hint;

class HintViewLayer : public BaseLayer {
public:
    // Where the viewer sits above the bottom of the screen.
    static constexpr float POSITION_Y = 100.0f;

    // Null when there is no hint to show or the layer cannot be built.
    static HintViewLayer* create(Hint* hint);
    bool init(Hint* hint);
    using BaseLayer::init;

    // Fades the viewer out and removes it.
    void close();

    engine::ui::ImageWidget* getTexture() const { return texture_; }

    ~HintViewLayer() override;

protected:
    HintViewLayer();

private:
    engine::ui::ImageWidget* texture_ = nullptr;
};
