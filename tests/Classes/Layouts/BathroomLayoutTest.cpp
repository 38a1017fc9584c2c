// The bathroom views' layouts hold every node their code looks up, in the
// start state the code relies on: tap targets that take touches, pictures
// over them that do not, pick-ups drawn above what they sit on, closed doors
// and hidden gulls.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/Classes/Scenes/SceneTestSupport.h"
// The checker's one-line ifs around the test macros read as a dangling else
// to this compiler.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-else"
#include "tests/support/LayoutCheck.h"
#pragma GCC diagnostic pop

namespace {

using brimvale::testsupport::LayoutRow;

// The layouts that share the same outer form, one touchable picture named "front" filling the room
// view.
const char* const kLayouts[] = {"BathroomEntranceLayer.csb", "BathroomLayer.csb", "BathroomExitLayer.csb",
                                "BathTabLayer.csb",          "FaucetLayer.csb",   "BathroomShelfLayer.csb",
                                "BathroomBottleLayer.csb"};

// Loads layouts on their own, without the layers that use them, so a failure here points to the
// layout data and not to the game code.
class BathroomLayoutTest : public scenetest::SceneFixture {
protected:
    // The returned pointer owns the tree. Keep it in a variable for as long as widgets from it are
    // used, since those are plain pointers into it.
    engine::Ptr<engine::Node> load(const std::string& name) {
        engine::Ptr<engine::Node> root = engine::ui::loadLayout(name);
        EXPECT_TRUE(root);
        return root;
    }
    // Gives nullptr both for a missing child and for one that is not a widget, so a single null
    // check covers both.
    static engine::ui::Widget* widget(engine::Node* parent, const std::string& key) {
        return dynamic_cast<engine::ui::Widget*>(brimvale::testsupport::layoutChild(parent, key));
    }
    // Position of the child in its parent's drawing order (-1 when absent).
    static int drawIndex(engine::Node* parent, const engine::Node* child) {
        // Later entries are drawn on top of earlier ones, so a higher index means nearer to the
        // viewer.
        const auto order = parent->sortedChildren();
        const auto it = std::find(order.begin(), order.end(), child);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    }
    // Shared edges count as inside, so a target that reaches exactly to x 640 still passes against
    // the room.
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
               inner.maxY() <= outer.maxY();
    }
};

TEST_F(BathroomLayoutTest, EveryLookedUpNodeIsThere) {
    // Each row names a layout, a parent in it, a child that must be found under that parent, and
    // the kind of node it must be. When game code starts to look up another node, it belongs here
    // too.
    const LayoutRow rows[] = {
        {"BathroomEntranceLayer.csb", "front", "cat", "widget"},
        {"BathroomEntranceLayer.csb", "front", "close", "widget"},
        {"BathroomEntranceLayer.csb", "front", "setting", "widget"},
        {"BathroomEntranceLayer.csb", "front", "stairs", "widget"},

        {"BathroomLayer.csb", "front", "bathTab", "widget"},
        {"BathroomLayer.csb", "front", "aquarium", "widget"},
        {"BathroomLayer.csb", "front", "bottle", "widget"},
        {"BathroomLayer.csb", "front", "stairs", "widget"},

        {"BathroomExitLayer.csb", "front", "gull", "widget"},

        {"BathTabLayer.csb", "front", "water", "widget"},
        {"BathTabLayer.csb", "front", "handle", "widget"},
        {"BathTabLayer.csb", "front", "bottle", "widget"},
        {"BathTabLayer.csb", "front", "driver", "widget"},

        {"FaucetLayer.csb", "front", "handle", "widget"},
        {"FaucetLayer.csb", "front", "water", "widget"},
        {"FaucetLayer.csb", "front", "handle_open", "widget"},
        {"FaucetLayer.csb", "front", "faucet", "widget"},

        {"BathroomShelfLayer.csb", "front", "bottle", "widget"},
        {"BathroomShelfLayer.csb", "front", "light", "widget"},
        {"BathroomShelfLayer.csb", "front", "handle", "widget"},
        {"BathroomShelfLayer.csb", "front", "shadow", "widget"},
        {"BathroomShelfLayer.csb", "front", "gull", "widget"},
        {"BathroomShelfLayer.csb", "front", "#1", "widget"},
        {"BathroomShelfLayer.csb", "front", "#2", "widget"},
        {"BathroomShelfLayer.csb", "front", "#3", "widget"},

        {"BathroomBottleLayer.csb", "front", "1", "widget"},
        {"BathroomBottleLayer.csb", "front", "2", "widget"},
        {"BathroomBottleLayer.csb", "front", "3", "widget"},
        {"BathroomBottleLayer.csb", "front", "4", "widget"},
        {"BathroomBottleLayer.csb", "front", "5", "widget"},
        {"BathroomBottleLayer.csb", "front", "6", "widget"},
    };
    brimvale::testsupport::expectLayoutRows(rows);
}

TEST_F(BathroomLayoutTest, EachViewIsOneRoomSizedPictureThatTakesTouches) {
    for (const char* name : kLayouts) {
        SCOPED_TRACE(name);
        engine::Ptr<engine::Node> root = load(name);
        engine::ui::Widget* front = widget(root.get(), "front");
        ASSERT_NE(front, nullptr);
        // With its anchor and position both at the origin, this size makes the picture cover x 0
        // to 640 and y 0 to 736, the same room rectangle the target test uses.
        EXPECT_EQ(front->contentSize(), engine::Size(640, 736));
        EXPECT_EQ(front->position(), engine::Vec2(0, 0));
        EXPECT_EQ(front->anchorPoint(), engine::Vec2(0, 0));
        // The picture takes touches itself, so whatever should react to a tap has to be drawn
        // above it.
        EXPECT_TRUE(front->isTouchEnabled());
        EXPECT_TRUE(front->isVisible());
        // The only point: nothing else at the root.
        EXPECT_EQ(root->children().size(), 1u);
    }
}

// One child of a layout's front picture and whether it must take touches.
struct TargetCase {
    const char* layout;
    const char* child;
    bool touch;
};
// googletest finds this by its name and argument type and uses it to describe the parameter.
// Without it a failing case would be printed as raw bytes.
inline void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.layout << " " << c.child; }

class BathroomLayoutTargets : public BathroomLayoutTest, public ::testing::WithParamInterface<TargetCase> {};

// Tap targets take touches and lie in the room; pictures laid over them do not.
TEST_P(BathroomLayoutTargets, TakeTouchesOnlyWhereTheCodeTaps) {
    engine::Ptr<engine::Node> root = load(GetParam().layout);
    engine::ui::Widget* front = widget(root.get(), "front");
    ASSERT_NE(front, nullptr);
    // Looked up under front, so its box is in front's coordinates and can be compared with the
    // room rectangle directly.
    engine::ui::Widget* target = widget(front, GetParam().child);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->isTouchEnabled(), GetParam().touch);
    // Pictures that take no touches end here, as their size and place do not affect tapping.
    if (!GetParam().touch) return;
    const engine::Rect box = target->boundingBox();
    // An empty box could lie inside the room and still never be hit, so the size is checked as
    // well as the position.
    EXPECT_GT(box.size.width, 0);
    EXPECT_GT(box.size.height, 0);
    EXPECT_TRUE(inside(box, engine::Rect(0, 0, 640, 736)));
}

// Where a picture lies over a target, touch must be false, or it would take the tap meant for what
// is under it. In the faucet view, for example, only "handle" is true and the other three are
// false.
INSTANTIATE_TEST_SUITE_P(
    BathroomLayout, BathroomLayoutTargets,
    ::testing::Values(
        TargetCase{"BathroomEntranceLayer.csb", "cat", true}, TargetCase{"BathroomEntranceLayer.csb", "setting", true},
        TargetCase{"BathroomEntranceLayer.csb", "stairs", true},
        TargetCase{"BathroomEntranceLayer.csb", "close", false}, TargetCase{"BathroomLayer.csb", "bathTab", true},
        TargetCase{"BathroomLayer.csb", "aquarium", true}, TargetCase{"BathroomLayer.csb", "bottle", true},
        TargetCase{"BathroomLayer.csb", "stairs", true}, TargetCase{"BathroomExitLayer.csb", "gull", true},
        TargetCase{"BathTabLayer.csb", "handle", true}, TargetCase{"BathTabLayer.csb", "driver", true},
        TargetCase{"BathTabLayer.csb", "bottle", true}, TargetCase{"BathTabLayer.csb", "water", false},
        TargetCase{"FaucetLayer.csb", "handle", true}, TargetCase{"FaucetLayer.csb", "water", false},
        TargetCase{"FaucetLayer.csb", "handle_open", false}, TargetCase{"FaucetLayer.csb", "faucet", false},
        TargetCase{"BathroomShelfLayer.csb", "bottle", true}, TargetCase{"BathroomShelfLayer.csb", "#1", true},
        TargetCase{"BathroomShelfLayer.csb", "#2", true}, TargetCase{"BathroomShelfLayer.csb", "#3", true},
        TargetCase{"BathroomShelfLayer.csb", "light", true}, TargetCase{"BathroomShelfLayer.csb", "handle", true},
        TargetCase{"BathroomShelfLayer.csb", "gull", true}, TargetCase{"BathroomShelfLayer.csb", "shadow", false},
        TargetCase{"BathroomBottleLayer.csb", "1", true}, TargetCase{"BathroomBottleLayer.csb", "2", true},
        TargetCase{"BathroomBottleLayer.csb", "3", true}, TargetCase{"BathroomBottleLayer.csb", "4", true},
        TargetCase{"BathroomBottleLayer.csb", "5", true}, TargetCase{"BathroomBottleLayer.csb", "6", true}));

// Two children of the same front picture, where top must be drawn over below and lie within it.
struct AboveCase {
    const char* layout;
    const char* top;
    const char* below;
};
// Prints the layout and the upper child, which is enough to tell the cases apart because no pair
// of these occurs twice.
inline void PrintTo(const AboveCase& c, std::ostream* os) { *os << c.layout << " " << c.top; }

class BathroomLayoutAbove : public BathroomLayoutTest, public ::testing::WithParamInterface<AboveCase> {};

// What sits on a picture is drawn above it and lies within it, so it gets the touch first.
TEST_P(BathroomLayoutAbove, PickUpsAreDrawnAboveWhatTheySitOn) {
    engine::Ptr<engine::Node> root = load(GetParam().layout);
    engine::ui::Widget* front = widget(root.get(), "front");
    ASSERT_NE(front, nullptr);
    engine::ui::Widget* top = widget(front, GetParam().top);
    engine::ui::Widget* below = widget(front, GetParam().below);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(below, nullptr);
    // Both indices come from front's own list of children, so the comparison has meaning only for
    // direct children of front.
    EXPECT_GT(drawIndex(front, top), drawIndex(front, below));
    // If the upper picture stuck out, its edge would react to taps outside the thing it is meant
    // to sit on.
    EXPECT_TRUE(inside(top->boundingBox(), below->boundingBox()));
}

// The shelf pairs match contents to doors: the light and the gull to "#1", the shadow to "#2" and
// the handle to "#3". In the bath view both pick-ups lie on the water.
INSTANTIATE_TEST_SUITE_P(BathroomLayout, BathroomLayoutAbove,
                         ::testing::Values(AboveCase{"BathroomShelfLayer.csb", "light", "#1"},
                                           AboveCase{"BathroomShelfLayer.csb", "gull", "#1"},
                                           AboveCase{"BathroomShelfLayer.csb", "shadow", "#2"},
                                           AboveCase{"BathroomShelfLayer.csb", "handle", "#3"},
                                           AboveCase{"BathTabLayer.csb", "driver", "water"},
                                           AboveCase{"BathTabLayer.csb", "bottle", "water"},
                                           AboveCase{"FaucetLayer.csb", "handle", "handle_open"}));

TEST_F(BathroomLayoutTest, StartInTheStatesTheCodeReliesOn) {
    engine::Ptr<engine::Node> shelf = load("BathroomShelfLayer.csb");
    engine::ui::Widget* front = widget(shelf.get(), "front");
    ASSERT_NE(front, nullptr);
    // The doors closed (transparent but shown, so they take taps), the shadow with them.
    for (const char* door : {"#1", "#2", "#3"}) {
        ASSERT_NE(widget(front, door), nullptr) << door;
        // Opacity and visibility are separate states. A closed door needs opacity 0 and must still
        // be visible, because hiding it would also stop it from taking the tap that opens it.
        EXPECT_EQ(widget(front, door)->opacity(), 0) << door;
        EXPECT_TRUE(widget(front, door)->isVisible()) << door;
    }
    EXPECT_EQ(widget(front, "shadow")->opacity(), 0);
    // The contents are hidden outright instead of being transparent. They lie above the doors, so
    // if they were shown they would take the tap meant for the closed door.
    for (const char* content : {"light", "handle", "gull"})
        EXPECT_FALSE(widget(front, content)->isVisible()) << content;

    engine::Ptr<engine::Node> exit = load("BathroomExitLayer.csb");
    // The gull is listed as a tap target for this layout, yet it starts hidden, so it has to be
    // shown before it can be tapped.
    EXPECT_FALSE(widget(widget(exit.get(), "front"), "gull")->isVisible());

    // The pictures of the turn start transparent.
    engine::Ptr<engine::Node> faucet = load("FaucetLayer.csb");
    engine::ui::Widget* faucetFront = widget(faucet.get(), "front");
    // These two lie over the faucet view from the start, so any opacity above 0 would show the
    // turned state before the handle is used.
    for (const char* name : {"handle_open", "faucet"}) EXPECT_EQ(widget(faucetFront, name)->opacity(), 0) << name;

    engine::Ptr<engine::Node> tub = load("BathTabLayer.csb");
    engine::ui::Widget* tubFront = widget(tub.get(), "front");
    // The water is likewise present but transparent at the start, with the driver and the bottle
    // drawn above it.
    EXPECT_EQ(widget(tubFront, "water")->opacity(), 0);
}

// Names count from 1 and tags from 0, so "1" carries tag 0 and "6" carries tag 5. Renaming or
// retagging one bottle alone breaks the pairing.
TEST_F(BathroomLayoutTest, EachBottleIsTaggedWithItsNameLessOne) {
    engine::Ptr<engine::Node> bottles = load("BathroomBottleLayer.csb");
    engine::ui::Widget* front = widget(bottles.get(), "front");
    ASSERT_NE(front, nullptr);
    // Collected in order of the names, so comparing neighbouring entries checks the left-to-right
    // order.
    std::vector<float> xs;
    for (int n = 1; n <= 6; ++n) {
        engine::ui::Widget* bottle = widget(front, std::to_string(n));
        ASSERT_NE(bottle, nullptr) << n;
        EXPECT_EQ(bottle->tag(), n - 1) << n;
        xs.push_back(bottle->position().x);
    }
    // In a row, "1" on the left, none covering another.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
    // Compares neighbours only, from 1 with 2 up to 5 with 6. The loop stops before 6 because it
    // looks at n + 1.
    for (int n = 1; n < 6; ++n)
        EXPECT_FALSE(widget(front, std::to_string(n))
                         ->boundingBox()
                         .intersects(widget(front, std::to_string(n + 1))->boundingBox()))
            << n;
}

TEST_F(BathroomLayoutTest, NoTapTargetIsCoveredByAnother) {
    // Within each view, the tap targets shown together do not overlap,
    // except the contents of an open door, which lie on it by design.
    struct Group {
        // Targets of one layout that can be on screen together. The names must exist in that
        // layout, because the boxes are read without a null check.
        const char* layout;
        std::vector<const char*> targets;
    };
    // The shelf's light, handle and gull are left out because they lie on the doors and would
    // always overlap them.
    const Group groups[] = {
        {"BathroomEntranceLayer.csb", {"stairs", "close"}},
        {"BathroomLayer.csb", {"bathTab", "aquarium", "bottle", "stairs"}},
        {"BathTabLayer.csb", {"handle", "driver", "bottle"}},
        {"BathroomShelfLayer.csb", {"bottle", "#1", "#2", "#3"}},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.layout);
        engine::Ptr<engine::Node> root = load(group.layout);
        engine::ui::Widget* front = widget(root.get(), "front");
        ASSERT_NE(front, nullptr);
        // Starting j at i + 1 tests each pair once and never a target against itself: four targets
        // give six pairs. The failure message names the two that overlap.
        for (std::size_t i = 0; i < group.targets.size(); ++i)
            for (std::size_t j = i + 1; j < group.targets.size(); ++j)
                EXPECT_FALSE(widget(front, group.targets[i])
                                 ->boundingBox()
                                 .intersects(widget(front, group.targets[j])->boundingBox()))
                    << group.targets[i] << " / " << group.targets[j];
    }
}

}  // namespace
