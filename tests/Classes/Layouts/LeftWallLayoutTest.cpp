// The layouts of the bed, the bird cage, the hanger rack, the clothes and the
// pond hold every node their code looks up, in the start state the code
// relies on, with the tap targets where taps can reach them.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "tests/Classes/Scenes/SceneTestSupport.h"
#include "tests/support/LayoutCheck.h"

namespace {

using brimvale::testsupport::LayoutRow;

class LeftWallLayoutTest : public scenetest::SceneFixture {
protected:
    engine::ui::Widget* node(const std::string& layout, const std::string& name) {
        roots.push_back(engine::ui::loadLayout(layout));
        engine::Node* front = roots.back()->childByName("front");
        EXPECT_NE(front, nullptr) << layout;
        auto* widget = front ? front->childByName<engine::ui::Widget>(name) : nullptr;
        EXPECT_NE(widget, nullptr) << layout << " / " << name;
        return widget;
    }
    // The index of the child in its parent's drawing order.
    static int drawIndex(const engine::Node* child) {
        const auto order = child->parent()->sortedChildren();
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i] == child) return static_cast<int>(i);
        return -1;
    }
    static engine::Rect box(const engine::Node* n) {
        const engine::Size s = n->contentSize();
        const engine::Vec2 a = n->anchorPoint();
        return {n->positionX() - a.x * s.width, n->positionY() - a.y * s.height, s.width, s.height};
    }

    std::vector<engine::Ptr<engine::Node>> roots;
};

TEST_F(LeftWallLayoutTest, HoldEveryNodeTheCodeLooksUp) {
    const LayoutRow rows[] = {
        {"BedLayer.csb", "", "front", "widget"},
        {"BedLayer.csb", "front", "bird", "widget"},
        {"BedLayer.csb", "front", "left", "widget"},
        {"BedLayer.csb", "front", "right", "widget"},
        {"BedLayer.csb", "front", "futon", "widget"},
        {"BirdCaseLayer.csb", "", "front", "widget"},
        {"BirdCaseLayer.csb", "front", "bird", "widget"},
        {"BirdCaseLayer.csb", "front", "open", "widget"},
        {"HangerRackLayer.csb", "", "front", "widget"},
        {"HangerRackLayer.csb", "front", "clothes", "widget"},
        {"ClothesLayer.csb", "", "front", "widget"},
        {"ClothesLayer.csb", "front", "yarn", "widget"},
        {"PondLayer.csb", "", "front", "widget"},
        {"PondLayer.csb", "front", "board", "widget"},
        {"PondLayer.csb", "front", "penguin", "widget"},
        {"PondLayer.csb", "front", "mark", "widget"},
        {"PondLayer.csb", "front", "gull", "widget"},
        {"PondLayer.csb", "front", "1", "widget"},
        {"PondLayer.csb", "front", "2", "widget"},
        {"PondLayer.csb", "front", "3", "widget"},
        {"PondLayer.csb", "front", "4", "widget"},
    };
    brimvale::testsupport::expectLayoutRows(rows);
}

// Every point fills the room area from its origin: the cast pictures are laid
// over it at its own position.
TEST_F(LeftWallLayoutTest, EachPointFillsTheRoomArea) {
    for (const char* layout :
         {"BedLayer.csb", "BirdCaseLayer.csb", "HangerRackLayer.csb", "ClothesLayer.csb", "PondLayer.csb"}) {
        SCOPED_TRACE(layout);
        engine::Ptr<engine::Node> root = engine::ui::loadLayout(layout);
        auto* front = root->childByName<engine::ui::Widget>("front");
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->position(), engine::Vec2(0, 0));
        EXPECT_EQ(front->anchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(front->contentSize(), engine::Size(640, 736));
        EXPECT_TRUE(front->isVisible());
    }
}

struct TargetRow {
    const char* layout;
    const char* name;
};
// Test names and failure messages show the row by its name.
void PrintTo(const TargetRow& r, std::ostream* os) { *os << r.layout << " / " << r.name; }

class LeftWallTapTargets : public LeftWallLayoutTest, public ::testing::WithParamInterface<TargetRow> {};

// A tap target takes touches, has a size to be hit in even while its picture
// is missing, and lies inside the room.
TEST_P(LeftWallTapTargets, CanBeHit) {
    engine::ui::Widget* target = node(GetParam().layout, GetParam().name);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isTouchEnabled());
    const engine::Rect r = box(target);
    EXPECT_GT(r.size.width, 0);
    EXPECT_GT(r.size.height, 0);
    EXPECT_GE(r.origin.x, 0);
    EXPECT_GE(r.origin.y, 0);
    EXPECT_LE(r.origin.x + r.size.width, 640);
    EXPECT_LE(r.origin.y + r.size.height, 736);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LeftWallTapTargets,
    ::testing::Values(TargetRow{"BedLayer.csb", "bird"}, TargetRow{"BedLayer.csb", "left"},
                      TargetRow{"BedLayer.csb", "right"}, TargetRow{"BedLayer.csb", "futon"},
                      TargetRow{"BirdCaseLayer.csb", "bird"}, TargetRow{"HangerRackLayer.csb", "clothes"},
                      TargetRow{"ClothesLayer.csb", "yarn"}, TargetRow{"PondLayer.csb", "board"},
                      TargetRow{"PondLayer.csb", "mark"}, TargetRow{"PondLayer.csb", "gull"}),
    [](const auto& info) { return std::string(info.param.layout).substr(0, std::string(info.param.layout).find('.')) +
                                  "_" + info.param.name; });

TEST_F(LeftWallLayoutTest, StartInTheStatesTheCodeReliesOn) {
    // The open cage fades in over the cage: transparent, and it lets taps through to the bird.
    engine::ui::Widget* open = node("BirdCaseLayer.csb", "open");
    EXPECT_EQ(open->opacity(), 0);
    EXPECT_FALSE(open->isTouchEnabled());

    // The yarn rests at x 0: every pull puts it back there.
    engine::ui::Widget* yarn = node("ClothesLayer.csb", "yarn");
    EXPECT_FLOAT_EQ(yarn->positionX(), 0.0f);
    EXPECT_TRUE(yarn->isVisible());

    // The code lets the bolts take taps once the spanner is found.
    for (const char* name : {"1", "2", "3", "4"}) {
        engine::ui::Widget* bolt = node("PondLayer.csb", name);
        EXPECT_FALSE(bolt->isTouchEnabled()) << name;
        EXPECT_EQ(bolt->opacity(), 255) << name;
    }
    // Shown only once the game is cleared, and by code.
    EXPECT_FALSE(node("PondLayer.csb", "gull")->isVisible());
    // The penguin is a picture: it takes no taps from the board.
    engine::ui::Widget* penguin = node("PondLayer.csb", "penguin");
    EXPECT_FALSE(penguin->isVisible());
    EXPECT_FALSE(penguin->isTouchEnabled());
}

// The bolts and the gull lie on the board and are drawn above it, so they get
// the touch first; the bird is drawn above the open cage.
TEST_F(LeftWallLayoutTest, WhatSitsOnSomethingIsDrawnAboveIt) {
    engine::ui::Widget* board = node("PondLayer.csb", "board");
    for (const char* name : {"1", "2", "3", "4"}) {
        engine::ui::Widget* bolt = node("PondLayer.csb", name);
        EXPECT_TRUE(box(board).intersects(box(bolt))) << name << " lies on the board";
        EXPECT_GT(drawIndex(bolt), drawIndex(board)) << name;
    }
    EXPECT_GT(drawIndex(node("PondLayer.csb", "gull")), drawIndex(board));
    EXPECT_GT(drawIndex(node("PondLayer.csb", "mark")), drawIndex(board));

    engine::ui::Widget* bird = node("BirdCaseLayer.csb", "bird");
    EXPECT_GT(drawIndex(bird), drawIndex(node("BirdCaseLayer.csb", "open")));
}

}  // namespace
