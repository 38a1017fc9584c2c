#pragma once
// Input locks and overlay flags.
//
// Two kinds of input blocker, both invisible 2000 x 2000 BaseLayers on top of
// everything (global z 1000) that swallow every touch: the shared blocker,
// switched on and off (optionally off after a delay), and independent
// blockers that remove themselves after a delay. `isTouch` is the global
// touch lock that the widget tap handlers respect.
#include "engine/Engine.h"

class BaseLayer;

class GameManager : public engine::Node {
public:
    static GameManager* getInstance();

    // The global touch lock: while true, taps on widgets set up through
    // BaseLayer::setWidgetEvent (and the play scene's own form) do nothing.
    static bool isTouch;

    // Shows the shared blocker on the current layer unless it is shown already.
    void beginIgnoringInteractionEvents();
    // The same, then ends it after `seconds` (the first end that comes wins).
    void beginIgnoringInteractionEvents(float seconds);
    // Removes the shared blocker, if one is shown.
    void endIgnoringInteractionEvents();
    // An independent blocker that removes itself after `seconds`.
    void createTouchBlockLayer(float seconds);

    void showTutorialLayer();
    void showParticle();
    void hiddenParticle();
    void setGameSceneTouchEnabled(bool enabled);

    void setItemViewLayerFlg(bool shown) { itemViewShown_ = shown; }
    bool isItemViewLayer() const { return itemViewShown_; }
    void setMenuLayerFlg(bool shown) { menuShown_ = shown; }
    bool isMenuLayer() const { return menuShown_; }

    // The shared blocker while it is shown, else null (also once it went away
    // with its scene).
    BaseLayer* blockLayer() const { return blockLayer_.get(); }

protected:
    GameManager() = default;

private:
    bool itemViewShown_ = false;
    bool menuShown_ = false;
    // Not retained: the blocker belongs to the layer it was added to, and dies
    // with that layer's scene.
    engine::Weak<BaseLayer> blockLayer_;
};
