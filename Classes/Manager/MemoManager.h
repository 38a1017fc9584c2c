#pragma once
// Decides whether the memo pad may open, and finds or makes it.
//
// The play scene asks for the pad on a leftward swipe from the right edge.
// The pad opens only while the memo is allowed (the play scene, the tutorial
// and the settings panel switch that) and only on the play scene. The pad
// lives on the play scene's root layer until that scene is left, so a later
// swipe slides the same pad, drawings and note included, back in.
#include "Base/BaseLayer.h"
#include "engine/Engine.h"

class MemoLayer;

class MemoManager : public BaseLayer {
public:
    // The pad's node name on the play scene's root layer.
    static constexpr const char* MEMO_LAYER_NAME = "MemoLayer";
    // z-order of the pad on the play scene's root layer.
    static constexpr int MEMO_Z_ORDER = 200;

    // Made on first use; it keeps itself alive until the process ends. It is
    // never added to a scene.
    static MemoManager* getInstance();

    bool init() override;
    // It never receives touches; these only claim and ignore.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    // Slides the pad of the current play scene in (making it on first use).
    // Does nothing while the memo is not allowed or when the current scene is
    // not the play scene.
    void show();

    // The memo-allowed flag.
    void setMemoAllowed(bool allowed) { memoAllowed_ = allowed; }
    bool isMemoAllowed() const { return memoAllowed_; }

    // The pad found or made by the last show(); null once it has gone with its scene.
    MemoLayer* getMemoLayer() const { return memoLayer_.get(); }

protected:
    MemoManager() = default;

private:
    bool memoAllowed_ = false;
    engine::Weak<MemoLayer> memoLayer_;
};
