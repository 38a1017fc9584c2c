// The play screen's and the living room's layouts hold every node the code
// looks up, in the start state the code expects.
#include <gtest/gtest.h>

#include <string>

#include "tests/Classes/Scenes/SceneTestSupport.h"
#include "tests/support/LayoutCheck.h"

namespace {

using brimvale::testsupport::LayoutRow;

// Adds a loader to the shared scene fixture. The tests hold the loaded root in an engine::Ptr and
// reach walls, buttons and widgets through plain pointers into that tree, so the root has to stay
// in scope for as long as those pointers are used.
class PlayLayoutTest : public scenetest::SceneFixture {
protected:
    // Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one. A failed load is therefore recorded here, but does not end the
    // calling test by itself.
    engine::Ptr<engine::Node> load(const char* name) {
        engine::Ptr<engine::Node> root = engine::ui::loadLayout(name);
        EXPECT_TRUE(root);
        return root;
    }
};

TEST_F(PlayLayoutTest, EveryLookedUpNodeIsThere) {
    // Rows name the parent as well as the node because names recur: "aquarium" hangs on all four
    // walls, "window" on the front and the back, "bird" on the back and the left. Finding one of
    // them says nothing about the others.
    const LayoutRow rows[] = {
        {"GameScene.csb", "", "layer"},
        {"GameScene.csb", "", "header"},
        {"GameScene.csb", "", "footer"},
        {"GameScene.csb", "", "#0", "widget"},
        {"GameScene.csb", "footer", "left", "button"},
        {"GameScene.csb", "footer", "right", "button"},
        {"GameScene.csb", "footer", "back", "button"},

        {"LivingLayer.csb", "", "front", "widget"},
        {"LivingLayer.csb", "", "right", "widget"},
        {"LivingLayer.csb", "", "back", "widget"},
        {"LivingLayer.csb", "", "left", "widget"},

        {"LivingLayer.csb", "front", "window", "widget"},
        {"LivingLayer.csb", "front", "kitchen", "widget"},
        {"LivingLayer.csb", "front", "table", "widget"},
        {"LivingLayer.csb", "front", "trash", "widget"},
        {"LivingLayer.csb", "front", "cat", "widget"},
        {"LivingLayer.csb", "front", "fryingPan", "widget"},
        {"LivingLayer.csb", "front", "aquarium", "widget"},
        {"LivingLayer.csb", "front", "1", "image"},
        {"LivingLayer.csb", "front", "2", "image"},
        {"LivingLayer.csb", "front", "3", "image"},
        {"LivingLayer.csb", "front", "4", "image"},
        {"LivingLayer.csb", "front", "5", "image"},
        {"LivingLayer.csb", "front", "6", "image"},

        {"LivingLayer.csb", "right", "sofa", "widget"},
        {"LivingLayer.csb", "right", "tv", "widget"},
        {"LivingLayer.csb", "right", "tree", "widget"},
        {"LivingLayer.csb", "right", "close", "widget"},
        {"LivingLayer.csb", "right", "#1", "widget"},
        {"LivingLayer.csb", "right", "#2", "widget"},
        {"LivingLayer.csb", "right", "aquarium", "widget"},

        {"LivingLayer.csb", "back", "bathroom", "widget"},
        {"LivingLayer.csb", "back", "door", "widget"},
        {"LivingLayer.csb", "back", "cat", "widget"},
        {"LivingLayer.csb", "back", "penguin", "widget"},
        {"LivingLayer.csb", "back", "window", "widget"},
        {"LivingLayer.csb", "back", "bird", "widget"},
        {"LivingLayer.csb", "back", "close", "widget"},
        {"LivingLayer.csb", "back", "aquarium", "widget"},

        {"LivingLayer.csb", "left", "hanger_rack", "widget"},
        {"LivingLayer.csb", "left", "pond", "widget"},
        {"LivingLayer.csb", "left", "bed", "widget"},
        {"LivingLayer.csb", "left", "bird", "widget"},
        {"LivingLayer.csb", "left", "penguin", "widget"},
        {"LivingLayer.csb", "left", "aquarium", "widget"},
    };
    brimvale::testsupport::expectLayoutRows(rows);
    // The nodes can all be found and the load still have logged a complaint, so the log is
    // searched as well. This has to follow the row check, which is what gives the log something to
    // hold.
    EXPECT_FALSE(h.logged("unknown key"));
    EXPECT_FALSE(h.logged("unknown kind"));
    EXPECT_FALSE(h.logged("must be"));
}

// Checks order and place, which the lookup by name in the test above cannot see: the same three
// nodes in another order would pass there and fail here.
TEST_F(PlayLayoutTest, ThePlayScreenStacksLayerHeaderFooter) {
    engine::Ptr<engine::Node> root = load("GameScene.csb");
    const auto& children = root->children();
    // The next lines index children 0 to 2, so a shorter list has to end the test here. More than
    // three children are allowed.
    ASSERT_GE(children.size(), 3u);
    EXPECT_EQ(children[0]->name(), "layer");
    EXPECT_EQ(children[1]->name(), "header");
    EXPECT_EQ(children[2]->name(), "footer");
    // The room area is y 200-936, the header above it, the footer below.
    EXPECT_EQ(root->childByName("layer")->position(), engine::Vec2(0, 200));
    EXPECT_EQ(root->childByName("header")->position(), engine::Vec2(0, 936));
    EXPECT_EQ(root->childByName("footer")->position(), engine::Vec2(0, 0));
    // Only the tag-0 widget has the tag 0, and it takes no touch at start.
    int tagged = 0;
    // A second direct child with tag 0 would make the lookup by tag below ambiguous, so exactly
    // one may carry it. Nodes deeper in the tree are not counted.
    for (engine::Node* child : children)
        if (child->tag() == 0) ++tagged;
    EXPECT_EQ(tagged, 1);
    EXPECT_FALSE(root->childByTag<engine::ui::Widget>(0)->isTouchEnabled());
    // The arrows lie inside the footer and on the screen.
    for (const char* arrow : {"left", "right", "back"}) {
        // The box is in the footer's coordinates. The footer sits at (0, 0), as checked above, so
        // the same numbers hold for the screen: x from 0 to 640, and y from 0 to 200, where the
        // room area begins.
        auto* button = root->childByName("footer")->childByName<engine::ui::Button>(arrow);
        const engine::Rect box = button->boundingBox();
        // An empty box inside the footer would pass the four limits below and still leave nothing
        // to tap.
        EXPECT_GT(box.size.width, 0) << arrow;
        EXPECT_GE(box.minX(), 0) << arrow;
        EXPECT_LE(box.maxX(), 640) << arrow;
        EXPECT_GE(box.minY(), 0) << arrow;
        EXPECT_LE(box.maxY(), 200) << arrow;
    }
}

TEST_F(PlayLayoutTest, TheLivingRoomShowsOnlyItsFrontWallAtStart) {
    engine::Ptr<engine::Node> root = load("LivingLayer.csb");
    // The order matters: index i is also the expected place among the root's children, and index 0
    // is the one wall that starts visible.
    const char* walls[] = {"front", "right", "back", "left"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(walls[i]);
        auto* wall = root->childByName<engine::ui::Widget>(walls[i]);
        // Ends the test at the first missing wall, since the checks below go through the pointer.
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(root->children()[static_cast<std::size_t>(i)], wall);
        // 736 is the height left between the footer's top and the header's bottom on the play
        // screen, 936 - 200.
        EXPECT_EQ(wall->contentSize(), engine::Size(640, 736));
        // With the anchor at (0, 0) the position names the lower left corner, so each wall covers
        // exactly x 0-640 and y 0-736 of the room, and the four lie on top of each other.
        EXPECT_EQ(wall->anchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(wall->position(), engine::Vec2(0, 0));
        EXPECT_EQ(wall->isVisible(), i == 0);
        // The wall takes the taps that miss its objects, so a view opened
        // above the living room never lets them through.
        EXPECT_TRUE(wall->isTouchEnabled());
    }
}

// Tap targets take touches; what only shows progress never lies over them.
TEST_F(PlayLayoutTest, OnlyTheTapTargetsTakeTouches) {
    engine::Ptr<engine::Node> root = load("LivingLayer.csb");
    // One wall with its two groups of children. Those in taps must be touchable, visible and wider
    // than zero. Those in pictures must only refuse touches; whether they start visible is left
    // open.
    struct Row {
        const char* wall;
        std::vector<const char*> taps;
        std::vector<const char*> pictures;
    };
    const Row rows[] = {
        {"front", {"window", "kitchen", "table", "trash", "aquarium"}, {"cat", "fryingPan", "1", "2", "3", "4", "5", "6"}},
        {"right", {"sofa", "tv", "tree", "aquarium"}, {"close", "disc1", "disc2"}},
        {"back", {"bathroom", "door", "window", "aquarium"}, {"cat", "penguin", "bird", "close"}},
        {"left", {"hanger_rack", "pond", "bed", "aquarium"}, {"bird", "penguin"}},
    };
    for (const Row& row : rows) {
        engine::Node* wall = root->childByName(row.wall);
        for (const char* name : row.taps) {
            auto* widget = wall->childByName<engine::ui::Widget>(name);
            // The message carries wall and name because a name alone can belong to several walls.
            // A missing node ends the whole test, so later rows are not looked at.
            ASSERT_NE(widget, nullptr) << row.wall << "/" << name;
            EXPECT_TRUE(widget->isTouchEnabled()) << row.wall << "/" << name;
            EXPECT_TRUE(widget->isVisible()) << row.wall << "/" << name;
            EXPECT_GT(widget->contentSize().width, 0) << row.wall << "/" << name;
        }
        for (const char* name : row.pictures) {
            auto* widget = wall->childByName<engine::ui::Widget>(name);
            ASSERT_NE(widget, nullptr) << row.wall << "/" << name;
            EXPECT_FALSE(widget->isTouchEnabled()) << row.wall << "/" << name;
        }
    }
    // The bottles keep their size when the code swaps their pictures.
    auto* bottle = root->childByName("front")->childByName<engine::ui::ImageWidget>("1");
    // Only the image named "1" is sampled here, not the other five.
    EXPECT_FALSE(bottle->sizeFollowsPicture());
}

}  // namespace
