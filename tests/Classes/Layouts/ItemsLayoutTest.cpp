// The layouts of the inventory strip, the item viewer and the close-ups hold
// every node their code looks up, in the start state the code relies on.
#include <gtest/gtest.h>

#include <string>

#include "Constants/Constants.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"
// The shared checker has an if around a test macro that -Werror rejects.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-else"
#include "tests/support/LayoutCheck.h"
#pragma GCC diagnostic pop

namespace {

using brimvale::testsupport::LayoutRow;

// Checks the item layouts in two passes: a table of rows goes to the shared checker, then three
// tests load the trees themselves and pin position, size, tag, opacity, visibility and touch
// flags. Each of those tests holds its tree in a local engine::Ptr and takes plain pointers into
// it, so the root must outlive every node read from it. Where a lookup is followed by ASSERT_NE, a
// missing node ends the test before the lines that would dereference it.
class ItemsLayoutTest : public scenetest::SceneFixture {};

TEST_F(ItemsLayoutTest, HoldEveryNodeTheCodeLooksUp) {
    // A row gives the layout, the parent's path from the root ("" is the root itself), the node's
    // name and its kind. So "itemList/item1" with "itemImage" asks for a picture two levels down.
    // The two "#" rows name no kind; the close-up test below takes that layout's nodes by tag 1
    // and 2.
    const LayoutRow rows[] = {
        {"ItemListLayer.csb", "", "itemList", "image"},
        {"ItemListLayer.csb", "itemList", "item1", "button"},
        {"ItemListLayer.csb", "itemList", "item2", "button"},
        {"ItemListLayer.csb", "itemList", "item3", "button"},
        {"ItemListLayer.csb", "itemList", "item4", "button"},
        {"ItemListLayer.csb", "itemList", "item5", "button"},
        {"ItemListLayer.csb", "itemList", "item6", "button"},
        {"ItemListLayer.csb", "itemList/item1", "itemImage", "image"},
        {"ItemListLayer.csb", "itemList/item2", "itemImage", "image"},
        {"ItemListLayer.csb", "itemList/item3", "itemImage", "image"},
        {"ItemListLayer.csb", "itemList/item4", "itemImage", "image"},
        {"ItemListLayer.csb", "itemList/item5", "itemImage", "image"},
        {"ItemListLayer.csb", "itemList/item6", "itemImage", "image"},
        {"ItemListLayer.csb", "itemList", "menu", "button"},
        {"ItemListLayer.csb", "itemList/menu", "Text_1", "text"},
        {"ItemViewLayer.csb", "", "itemViewLayer", "image"},
        {"ItemViewLayer.csb", "itemViewLayer", "close", "button"},
        {"TreasureLayer.csb", "", "#1"},
        {"TreasureLayer.csb", "", "#2"},
        {"LightLayer.csb", "", "light", "widget"},
        {"LightLayer.csb", "", "back", "widget"},
        {"LightLayer.csb", "", "shine", "widget"},
        {"LightLayer.csb", "back", "battery", "widget"},
        {"LightLayer.csb", "back", "open", "widget"},
        {"RemoteLayer.csb", "", "remote", "widget"},
        {"RemoteLayer.csb", "", "back", "widget"},
        {"RemoteLayer.csb", "", "display", "widget"},
        {"RemoteLayer.csb", "", "bottle_tonkachi", "widget"},
        {"RemoteLayer.csb", "", "black", "widget"},
        {"RemoteLayer.csb", "back", "battery", "widget"},
        {"RemoteLayer.csb", "back", "open", "widget"},
        {"RemoteLayer.csb", "display", "button", "widget"},
    };
    brimvale::testsupport::expectLayoutRows(rows);
}

// A null parent gives null instead of a crash, so lookups can be nested, as in
// widget(widget(remote, "display"), "button"). The result can still be null and belongs to the
// tree, not to the caller.
engine::ui::Widget* widget(engine::Node* parent, const std::string& name) {
    return parent ? parent->childByName<engine::ui::Widget>(name) : nullptr;
}

TEST_F(ItemsLayoutTest, TheStripSitsInTheHeaderWithEmptySlots) {
    engine::Ptr<engine::Node> root = engine::ui::loadLayout(Constants::ItemListLayer::NAME);
    engine::Node* list = root->childByName("itemList");
    ASSERT_NE(list, nullptr);
    // Header space: the strip fits the 640 x 200 header under the gull counter (y 126 up).
    const engine::Rect box = list->boundingBox();
    EXPECT_GE(box.origin.x, 0.0f);
    EXPECT_GE(box.origin.y, 0.0f);
    EXPECT_LE(box.origin.x + box.size.width, 640.0f);
    EXPECT_LE(box.origin.y + box.size.height, 126.0f);
    // Slots count from 1, and ITEM(n) supplies the name, so the test also fails if the constants
    // and the layout stop agreeing on it. A missing slot ends the whole test, and the printed n
    // tells which one it was.
    for (int n = 1; n <= 6; ++n) {
        engine::ui::Widget* slot = widget(list, Constants::ItemListLayer::ITEM(n));
        ASSERT_NE(slot, nullptr) << n;
        // The code reads a slot's tag as the item it holds.
        EXPECT_EQ(slot->tag(), 0) << n;
        // The slot takes the tap and the picture inside it does not. A picture with touch enabled
        // would lie over its own slot and could catch the tap first.
        EXPECT_TRUE(slot->isTouchEnabled()) << n;
        auto* picture = slot->childByName<engine::ui::ImageWidget>("itemImage");
        ASSERT_NE(picture, nullptr) << n;
        // Item pictures of every size fit the slot.
        EXPECT_FALSE(picture->sizeFollowsPicture()) << n;
        EXPECT_FALSE(picture->isTouchEnabled()) << n;
    }
}

TEST_F(ItemsLayoutTest, TheViewerPanelLeavesTheHeaderFree) {
    engine::Ptr<engine::Node> root = engine::ui::loadLayout(Constants::ItemViewLayer::NAME);
    engine::Node* panel = root->childByName("itemViewLayer");
    ASSERT_NE(panel, nullptr);
    const engine::Rect box = panel->boundingBox();
    EXPECT_GE(box.origin.y, 0.0f);
    // The limit is the 1136 units of the full screen height less the 200 of the header: a panel at
    // y 100 may be at most 836 high.
    EXPECT_LE(box.origin.y + box.size.height, 936.0f);
    // The close button lies inside the panel.
    engine::Node* close = panel->childByName("close");
    ASSERT_NE(close, nullptr);
    // The button is a child of the panel, so its box is measured from the panel's own corner. That
    // is why it is compared with the panel's content size and not with the box above, which is
    // placed in the root.
    const engine::Rect closeBox = close->boundingBox();
    EXPECT_GE(closeBox.origin.x, 0.0f);
    EXPECT_LE(closeBox.origin.x + closeBox.size.width, panel->contentSize().width);
    EXPECT_LE(closeBox.origin.y + closeBox.size.height, panel->contentSize().height);
}

TEST_F(ItemsLayoutTest, TheCloseUpsStartInTheStatesTheCodeReliesOn) {
    engine::Ptr<engine::Node> treasure = engine::ui::loadLayout(Constants::TreasureLayer::NAME);
    for (int tag : {1, 2}) {
        auto* frame = treasure->childByTag<engine::ui::Widget>(tag);
        ASSERT_NE(frame, nullptr) << tag;
        EXPECT_EQ(frame->opacity(), 0) << tag;
        // Opacity 0 does not stop a widget from taking touches, so the touch flag needs its own
        // check.
        EXPECT_FALSE(frame->isTouchEnabled()) << tag;
    }

    engine::Ptr<engine::Node> light = engine::ui::loadLayout(Constants::LightLayer::NAME);
    engine::ui::Widget* back = widget(light, "back");
    ASSERT_NE(back, nullptr);
    // The back is hidden as a whole, so its children's flags below describe what applies once it
    // is shown.
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(widget(light, "light")->isTouchEnabled());
    // The beam lies over the flashlight and must leave its taps to it.
    EXPECT_FALSE(widget(light, "shine")->isTouchEnabled());
    // An invisible tap area: fully transparent, yet touch stays enabled. The battery is just as
    // transparent but must not take touches.
    EXPECT_EQ(widget(back, "open")->opacity(), 0);
    EXPECT_TRUE(widget(back, "open")->isTouchEnabled());
    EXPECT_EQ(widget(back, "battery")->opacity(), 0);
    EXPECT_FALSE(widget(back, "battery")->isTouchEnabled());

    engine::Ptr<engine::Node> remote = engine::ui::loadLayout(Constants::RemoteLayer::NAME);
    EXPECT_TRUE(widget(remote, "remote")->isTouchEnabled());
    EXPECT_FALSE(widget(remote, "back")->isVisible());
    EXPECT_FALSE(widget(remote, "display")->isVisible());
    // Both stay visible as nodes and are hidden by opacity alone, so with touch enabled they could
    // swallow taps meant for the remote while nothing is seen.
    for (const char* veil : {"bottle_tonkachi", "black"}) {
        EXPECT_EQ(widget(remote, veil)->opacity(), 0) << veil;
        EXPECT_FALSE(widget(remote, veil)->isTouchEnabled()) << veil;
    }
    engine::ui::Widget* remoteBack = widget(remote, "back");
    EXPECT_EQ(widget(remoteBack, "open")->opacity(), 0);
    EXPECT_TRUE(widget(remoteBack, "open")->isTouchEnabled());
    EXPECT_FALSE(widget(remoteBack, "battery")->isTouchEnabled());
    EXPECT_TRUE(widget(widget(remote, "display"), "button")->isTouchEnabled());
    // The display covers only part of the remote, which stays tappable beside it.
    const engine::Rect display = widget(remote, "display")->boundingBox();
    // Both nodes hang directly under the root, so the box and the position share one coordinate
    // system and need no conversion. Only the remote's anchor position is tested: with a display
    // from x 300 to 600, a remote placed at x 200 passes, while one at x 400 fails if its y is
    // inside too.
    EXPECT_FALSE(display.containsPoint(widget(remote, "remote")->position()));
}

}  // namespace
