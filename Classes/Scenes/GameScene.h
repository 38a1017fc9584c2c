#pragma once
// The play scene's root layer (scene type 1). It loads the play screen, puts
// the inventory strip and the gull counter into the header, wires the arrows
// of the footer and keeps the open room views as a stack: the living room at
// the bottom, the view the player sees on top. Touches come in through the
// forwarder; the scene hands them to the top view, and a leftward swipe from
// the right edge opens the memo pad. It starts the music, saves, and on a
// first play shows the tutorial.
#include <functional>
#include <string>

#include "Base/OrvekScene.h"
#include "engine/Engine.h"

class GullListLayer;
class ItemListLayer;
class ObjectLayer;

class GameScene : public Orvek::Scene {
public:
    static GameScene* create();
    // The current layer when it is the play scene, else null. Everything
    // that reaches the play scene through the scene manager goes through here.
    static GameScene* fromCurrentLayer();

    // A swipe that starts right of this x and moves more than SWIPE_DISTANCE
    // to the left opens the memo pad.
    static constexpr float SWIPE_EDGE = 600.0f;
    static constexpr float SWIPE_DISTANCE = 40.0f;

    void update(float dt) override;
    bool init() override;
    ~GameScene() override;

    void touch(engine::Vec2 location) override;
    void touchMoved(engine::Vec2 location) override;
    void touchEnded(engine::Vec2 location) override;
    using Orvek::Scene::touch;
    using Orvek::Scene::touchEnded;
    using Orvek::Scene::touchMoved;
    virtual void touchCancelled(engine::Vec2 location);

    // Puts the view on top of the stack and shows the arrows for it.
    void addObjectLayer(ObjectLayer* view);
    // Closes the top view; the view below rebuilds itself at once.
    void removeObjectLayer();
    // Closes the top `count` views together.
    void removeObjectLayer(int count);
    // A copy of the stack, bottom first.
    engine::RetainVector<ObjectLayer> getObjectLayers() const;
    ObjectLayer* getTopObjectLayer() const { return objectLayers_.back(); }

    // "left" and "right" while the living room is on top, "back" otherwise.
    void setBtnVisble(ObjectLayer* view);
    void setBtnVisble(bool left, bool right, bool back);
    void setupDefaultRoom();
    // The first view of the stack: the living room.
    virtual ObjectLayer* getFirstRoom();
    void setupButtons();
    // Runs `action` when a touch ends on the button while the touch lock is off.
    static void setWidgetEvent(engine::ui::Button* button, std::function<void()> action);
    void setTouchEvent();

    ItemListLayer* getItemListLayer() const { return itemListLayer_; }
    GullListLayer* getGullListLayer() const { return gullListLayer_; }

    // A one-button message box with the hint icon after 1 s.
    void showFrameLayer(const std::string& text, std::function<void()> action);
    void loadObjectLayers();
    void setTouchBlockEnabled(bool enabled);
    void adjusumentBarSize();
    void showParticle();
    void hiddenParticle();

    engine::ui::Button* getLeftButton() const { return left_; }
    engine::ui::Button* getRightButton() const { return right_; }
    engine::ui::Button* getBackButton() const { return back_; }
    engine::Node* getHeader() const { return header_; }
    engine::Node* getFooter() const { return footer_; }
    engine::Node* getLayer() const { return layer_; }

protected:
    GameScene() = default;

private:
    // Starts the close of one view; its end removes that very view.
    void closeObjectLayer(ObjectLayer* view);
    void finishClose(ObjectLayer* view);

    engine::Vec2 startPoint_;
    engine::Node* header_ = nullptr;
    engine::Node* footer_ = nullptr;
    engine::Node* layer_ = nullptr;
    engine::ui::Widget* touchBlockWidget_ = nullptr;
    engine::ui::Button* back_ = nullptr;
    engine::ui::Button* left_ = nullptr;
    engine::ui::Button* right_ = nullptr;
    ItemListLayer* itemListLayer_ = nullptr;
    GullListLayer* gullListLayer_ = nullptr;
    engine::RetainVector<ObjectLayer> objectLayers_;
};
