#pragma once
// The base of every room view: a transparent layer over the room area holding
// one or more full-size pictures ("points"), of which one is shown. It puts
// the view on the play scene's stack, fades it in and out, turns between
// points, keeps input away while it animates, and offers the helpers the
// views share: item pick-ups, hidden gulls, picture close-ups and timed
// picture sequences.
#include <functional>
#include <string>
#include <vector>

#include "Base/BaseLayer.h"
#include "Layers/GullListLayer.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "engine/Engine.h"

class GameScene;

class ObjectLayer : public BaseLayer {
    friend class GameScene;

public:
    // The argument of switchThePoint.
    enum Direction : int {
        RIGHT = 1,  // the next point
        LEFT = 3,   // the previous point
    };

    // The room area: a view's rectangle inside the play scene's view container.
    static constexpr float ROOM_WIDTH = 640.0f;
    static constexpr float ROOM_HEIGHT = 736.0f;
    // A screen position becomes a room position by taking this off its y.
    static constexpr float ROOM_BOTTOM = 200.0f;

    // A plain view of that rectangle (used for the picture close-ups).
    static ObjectLayer* create(const engine::Rect& rect);
    ~ObjectLayer() override;

    // The initialisation every view's own init() starts with.
    bool init(const engine::Rect& rect);
    using BaseLayer::init;

    // The current point fades in.
    void show();
    // The current point zooms in from `from` to the middle of the room area.
    void open(engine::Vec2 from);
    // Fades the view out, then calls `callback` (the play scene's, which
    // removes the view).
    virtual void close(std::function<void()> callback);
    // Slides to the next (RIGHT) or the previous (LEFT) of four points.
    virtual void switchThePoint(Direction direction);
    // Rebuilds what the view shows from the saved progress; empty here.
    virtual void loadLayer();

    // The play scene hands every touch to its top view; the view keeps the
    // position in room coordinates.
    void touch(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

    // A close-up of one picture, on the stack like any view, faded in; the
    // caller adds it as its own child.
    ObjectLayer* createDummyObjectLayer(const std::string& imageFile);
    // The same, growing out of the widget's position.
    ObjectLayer* createDummyObjectLayer(const std::string& imageFile, engine::ui::Widget* widget);

    // Makes the widget an item pick-up: shown while the item is not got; a
    // tap takes the item unless the strip is full.
    void setItemEvent(ItemManager::ItemType item, engine::ui::Widget* widget);
    // The same, acting only while `requiredItem` (unless 0) is selected, and
    // calling `callback` before the item goes into the strip.
    void setItemEvent(ItemManager::ItemType item, engine::ui::Widget* widget, ItemManager::ItemType requiredItem,
                      std::function<void()> callback);
    // Makes the widget a hidden gull: shown once the game is cleared and
    // until the gull is found.
    void setGullFamily(GullListLayer::LocationType location, engine::ui::Widget* widget);

    // Shows the pictures one after the other over the widget, each for
    // `interval` seconds, with input blocked, then calls `callback`.
    void fadeAnimation(engine::ui::Widget* widget, const std::vector<std::string>& imageFiles, float interval,
                       std::function<void()> callback);
    // The same, but the pictures fade in and stay.
    void fadeInAnimation(engine::ui::Widget* widget, const std::vector<std::string>& imageFiles, float interval,
                         std::function<void()> callback);
    void fade(engine::ui::Widget* widget, const std::vector<std::string>& imageFiles, float interval,
              std::function<void()> callback, bool fadeOut);

    // An invisible layer over the whole screen that swallows every touch for
    // `seconds`, then removes itself.
    void touchBlock(float seconds);

    // Progress as the views read it. A record missing from its table reads
    // as empty, and its flags hold.
    static bool isComplete(ProgressManager::ConditionType type);
    static bool isItemGot(ItemManager::ItemType type);
    static bool isItemUsed(ItemManager::ItemType type);
    // When every slot of the strip is taken: shows the "item full" message
    // and answers true, so that the caller takes nothing.
    static bool refuseWhenStripFull();

    int getCurrentPoint() const { return currentPoint; }
    const engine::RetainVector<engine::ui::Widget>& getPoints() const { return points; }
    engine::Vec2 getTouchPoint() const { return touchPoint; }

protected:
    ObjectLayer() = default;

    // Runs `fn` after `seconds` on a node that outlives this view: the play
    // scene that holds the view on its stack, or the view itself while it is
    // on no stack (the living room during its own set-up, which lives as long
    // as its scene). Steps that must happen even when the view is removed
    // meanwhile (unlocking input, the end of a close) go through here.
    void runAfter(float seconds, std::function<void()> fn);

    // The length of the opening and closing fades, the point slide and their blockers.
    const float actionDuration = 0.1f;
    // The last touch position handed over by the play scene, in room coordinates.
    engine::Vec2 touchPoint;
    // Index in `points` of the point that is shown.
    int currentPoint = 0;
    engine::RetainVector<engine::ui::Widget> points;

private:
    // A plain view whose only point is the picture.
    static ObjectLayer* makeCloseUp(const std::string& imageFile);

    // The play scene whose stack holds this view.
    engine::Weak<GameScene> owner_;
};

// A skeleton view: the base set-up only, no layout, no point.
class SampleLayer : public ObjectLayer {
public:
    static SampleLayer* create();
    bool init() override;
    void loadLayer() override;

protected:
    SampleLayer() = default;
};
