// The menu of tappable pictures.
#include "SceneTestSupport.h"
#include "engine/scene/ImageMenu.h"

using namespace engine;
using scenetest::SceneTest;

namespace {

// Puts a menu with two items above a listener on the root. That listener notes a touch but
// declines it, so "below" in the record means the menu let the touch through.
class ImageMenuTest : public SceneTest {
protected:
    ImageMenuTest() {
        scenetest::addPicture(h, "yszc.png");
        scenetest::addPicture(h, "cxx.png");
        below = SingleTouchListener::create();
        below->onTouchBegan = [this](Touch*, TouchEvent*) {
            fired.push_back("below");
            return false;
        };
        director().events().addListener(below, root);
        a = ImageMenuItem::create("yszc.png", "yszc.png", [this](ImageMenuItem*) { fired.push_back("a"); });
        b = ImageMenuItem::create("cxx.png", "cxx.png", [this](ImageMenuItem*) { fired.push_back("b"); });
        // Relative to the menu: with the menu at (320, 318), this item's centre lies at (320,
        // 436).
        b->setPosition(0, 118);
        menu = ImageMenu::create({a, b});
        menu->setPosition(320, 318);
        root->addChild(menu, 3);
    }
    // Goes to the listeners at once, so a whole touch can be played without running a frame.
    void send(TouchPhase p, const Vec2& at) { director().dispatchTouch(p, 0, at); }

    SingleTouchListener* below = nullptr;
    ImageMenuItem* a = nullptr;
    ImageMenuItem* b = nullptr;
    ImageMenu* menu = nullptr;
    std::vector<std::string> fired;
};

TEST_F(ImageMenuTest, ItemsSitRelativeToTheMenuAndFireWhereTheTouchEnds) {
    EXPECT_EQ(a->contentSize(), Size(4, 2));
    EXPECT_EQ(h.worldCenter(a), Vec2(320, 318)) << "the menu's anchor does not shift it";
    EXPECT_EQ(h.worldCenter(b), Vec2(320, 436));

    struct Case {
        const char* name;
        std::vector<std::pair<TouchPhase, Vec2>> touch;
        std::vector<std::string> fired;
    };
    // The pictures measure only 4 by 2, so (321, 318) still hits the first item. What fires is
    // decided by where the touch ends, not by where it began.
    const std::vector<Case> cases = {
        {"tap on an item", {{TouchPhase::Began, {321, 318}}, {TouchPhase::Ended, {321, 318}}}, {"a"}},
        {"no item under the finger: not claimed", {{TouchPhase::Began, {100, 100}}, {TouchPhase::Ended, {100, 100}}},
         {"below"}},
        {"slide to the other item and release there",
         {{TouchPhase::Began, {320, 318}}, {TouchPhase::Moved, {320, 436}}, {TouchPhase::Ended, {320, 436}}}, {"b"}},
        {"released away from every item",
         {{TouchPhase::Began, {320, 318}}, {TouchPhase::Moved, {0, 0}}, {TouchPhase::Ended, {0, 0}}}, {}},
        {"cancelled", {{TouchPhase::Began, {320, 318}}, {TouchPhase::Cancelled, {320, 318}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        for (const auto& [phase, at] : c.touch) {
            send(phase, at);
            // The pressed look follows the finger. Both moves used here leave the first item, so
            // it must be released; the second is pressed only while the finger is on it.
            if (phase == TouchPhase::Moved) {
                EXPECT_EQ(b->isPressed(), at == Vec2(320, 436));
                EXPECT_FALSE(a->isPressed());
            }
        }
        EXPECT_EQ(fired, c.fired);
        EXPECT_FALSE(a->isPressed() || b->isPressed());
    }

    fired.clear();
    // Beginning on the first item's spot, the touch now has to reach the listener underneath.
    menu->setVisible(false);
    send(TouchPhase::Began, {320, 318});
    send(TouchPhase::Ended, {320, 318});
    EXPECT_EQ(fired, std::vector<std::string>{"below"}) << "a hidden menu takes nothing";
}

TEST_F(ImageMenuTest, AnItemMayRemoveItsMenu) {
    Weak<ImageMenu> weak = menu;
    // Lets the release pool drop its reference, so the parent alone holds the menu and removing it
    // destroys it.
    h.frames(1);
    // Destroys the menu, and this item with it, from inside the item's own callback while the menu
    // is still handling the touch.
    auto* closer = ImageMenuItem::create("cxx.png", "", [this](ImageMenuItem*) { menu->removeFromParent(); });
    closer->setPosition(0, -200);
    menu->addItem(closer);
    // The closer sits 200 below the menu's position, at 318 - 200 = 118.
    h.tap(Vec2(320, 118));
    EXPECT_FALSE(weak);
}

}  // namespace
