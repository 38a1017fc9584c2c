#pragma once
// Shared pieces of the play-screen tests: the play scene entered from a title
// through the scene manager's fade, stand-in room views built in code (one
// full-size point, a button that opens the next view, a button that runs a
// command), a living room that records its rebuilds, and readers for the
// blockers and the stack.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Base/BaseLayer.h"
#include "Common/Condition.h"
#include "Common/Item.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "ObjectLayers/LivingLayer.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Scenes/GameScene.h"
#include "engine/Engine.h"
#include "engine/scene/Create.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace playtest {

// Names of the views, in the order they were asked to rebuild.
inline std::vector<std::string>& rebuilds() {
    static std::vector<std::string> names;
    return names;
}

// A room view made in code: the point "front" (640 x 736, touch-enabled, so it
// covers the view below), the button "next" that opens `makeNext()` as its
// child, and the button "command" that runs `onCommand`.
class StandInView : public ObjectLayer {
public:
    static StandInView* create(const std::string& name, std::function<ObjectLayer*()> makeNext = {}) {
        auto* view = new StandInView();
        view->setName(name);
        view->makeNext = std::move(makeNext);
        return engine::initAndAutorelease(view);
    }
    bool init() override {
        if (!ObjectLayer::init(engine::Rect(0, 0, ROOM_WIDTH, ROOM_HEIGHT))) return false;
        front = engine::ui::ImageWidget::create();
        front->setName("front");
        front->setAnchorPoint({0, 0});
        front->setContentSize({ROOM_WIDTH, ROOM_HEIGHT});
        front->setTouchEnabled(true);
        addChild(front);
        points.pushBack(front);
        next = addButton("next", {160, 368});
        command = addButton("command", {480, 368});
        setWidgetEvent(next, [this] {
            if (!makeNext) return;
            if (ObjectLayer* view = makeNext()) addChild(view);
        });
        setWidgetEvent(command, [this] {
            if (onCommand) onCommand();
        });
        show();
        return true;
    }
    void loadLayer() override {
        ++loads;
        rebuilds().push_back(name());
    }
    // A view whose close ends at once (as a view with its own close may).
    void close(std::function<void()> callback) override {
        if (!closesAtOnce) {
            ObjectLayer::close(std::move(callback));
            return;
        }
        if (callback) callback();
    }

    engine::ui::Button* addButton(const std::string& buttonName, engine::Vec2 at) {
        engine::ui::Button* button = engine::ui::Button::create();
        button->setName(buttonName);
        button->setContentSize({120, 120});
        button->setPosition(at);
        front->addChild(button);
        return button;
    }

    using ObjectLayer::currentPoint;
    using ObjectLayer::points;

    engine::ui::ImageWidget* front = nullptr;
    engine::ui::Button* next = nullptr;
    engine::ui::Button* command = nullptr;
    std::function<ObjectLayer*()> makeNext;
    std::function<void()> onCommand;
    int loads = 0;
    bool closesAtOnce = false;

protected:
    StandInView() = default;
};

// A view with four points "p0" … "p3" (640 x 736 panels at x 0, only p0 shown).
class FourPointView : public ObjectLayer {
public:
    static FourPointView* create() { return engine::initAndAutorelease(new FourPointView()); }
    bool init() override {
        if (!ObjectLayer::init(engine::Rect(0, 0, 4 * ROOM_WIDTH, ROOM_HEIGHT))) return false;
        for (int i = 0; i < 4; ++i) {
            engine::ui::Widget* point = engine::ui::Widget::create();
            point->setName("p" + std::to_string(i));
            point->setAnchorPoint({0, 0});
            point->setContentSize({ROOM_WIDTH, ROOM_HEIGHT});
            point->setVisible(i == 0);
            addChild(point);
            points.pushBack(point);
        }
        show();
        return true;
    }
    using ObjectLayer::currentPoint;

protected:
    FourPointView() = default;
};

// The living room, noting its rebuilds with the stand-ins'.
class RecordingLiving : public LivingLayer {
public:
    static RecordingLiving* create() { return engine::initAndAutorelease(new RecordingLiving()); }
    void loadLayer() override {
        rebuilds().push_back("living");
        LivingLayer::loadLayer();
    }

protected:
    RecordingLiving() = default;
};

// The play scene with the recording living room.
class RecordingGameScene : public GameScene {
public:
    static RecordingGameScene* create() { return engine::initAndAutorelease(new RecordingGameScene()); }
    ObjectLayer* getFirstRoom() override { return RecordingLiving::create(); }

protected:
    RecordingGameScene() = default;
};

// The input blockers (bare BaseLayers at global z 1000) among the node's children.
inline int blockersOn(const engine::Node* node) {
    int n = 0;
    if (!node) return 0;
    for (const engine::Node* child : node->children())
        if (typeid(*child) == typeid(BaseLayer) && child->globalZOrder() >= 1000.0f) ++n;
    return n;
}

inline void complete(ProgressManager::ConditionType type) {
    ProgressManager::getInstance()->getCondition(type)->complate();
}
inline bool isComplete(ProgressManager::ConditionType type) {
    return ProgressManager::getInstance()->getCondition(type)->isComplate();
}
inline void use(ItemManager::ItemType type) {
    Item* item = ItemManager::getInstance()->getItem(type);
    item->obtainItem();
    item->use();
}
inline void obtain(ItemManager::ItemType type) { ItemManager::getInstance()->getItem(type)->obtainItem(); }
inline bool isGot(int id) { return Item::createWithId(std::to_string(id))->isGet(); }

class PlayFixture : public scenetest::SceneFixture {
protected:
    PlayFixture() {
        GameManager::isTouch = false;
        rebuilds().clear();
    }
    ~PlayFixture() override { GameManager::isTouch = false; }

    // A title, then the play scene through the 2 s fade, as a new or
    // continued game does; returns once touches come through again.
    GameScene* startPlay(bool tutorialSeen = true) {
        if (tutorialSeen) complete(ProgressManager::TUTORIAL);
        title = startRecordingRoot(SceneManager::TITLE);
        SceneManager* manager = SceneManager::getInstance();
        manager->setRootLayerMaker(SceneManager::GAME, [] { return RecordingGameScene::create(); });
        manager->sceneWithFade(SceneManager::GAME);
        scene = GameScene::fromCurrentLayer();
        built = engine::Director::instance().totalTime();
        h.advance(2.05);
        return scene;
    }
    // Waits until `seconds` after the play scene was built.
    void at(double seconds) {
        while (engine::Director::instance().totalTime() - built < seconds - 1e-6) h.frames(1);
    }

    LivingLayer* living() const { return dynamic_cast<LivingLayer*>(scene->getObjectLayers().front()); }
    ObjectLayer* top() const { return scene->getTopObjectLayer(); }
    std::size_t stackSize() const { return scene->getObjectLayers().size(); }

    // Opens a stand-in above the top view, as a tap on an opener does.
    StandInView* open(const std::string& name) {
        ObjectLayer* opener = top();  // the new view pushes itself
        StandInView* view = StandInView::create(name);
        opener->addChild(view);
        return view;
    }

    bool arrows(bool leftRight, bool back) const {
        return scene->getLeftButton()->isVisible() == leftRight && scene->getRightButton()->isVisible() == leftRight &&
               scene->getBackButton()->isVisible() == back;
    }

    // No blocker is left on the play scene (nor on the title) and taps are allowed.
    void expectInputFree() const {
        EXPECT_EQ(blockersOn(scene), 0);
        EXPECT_EQ(blockersOn(SceneManager::getInstance()->currentLayer), 0);
        EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
        EXPECT_FALSE(GameManager::isTouch);
    }

    scenetest::RecordingScene* title = nullptr;
    GameScene* scene = nullptr;
    double built = 0;
};

}  // namespace playtest
