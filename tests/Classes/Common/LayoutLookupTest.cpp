#include "Common/LayoutLookup.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace {

constexpr const char* kLayout = R"({"name": "root", "children": [
    {"kind": "button", "name": "ok", "size": [100, 40]},
    {"kind": "text", "name": "label", "text": "hello"},
    {"kind": "image", "tag": 3, "size": [10, 10]}]})";

class LayoutLookupTest : public ::testing::Test {
protected:
    LayoutLookupTest() { root = engine::ui::loadLayoutFromText(kLayout, "Test.csb"); }
    // Declared before root, so the harness exists when the constructor body parses the layout and
    // is destroyed after the nodes are released.
    engine::testing::Harness h;
    engine::Ptr<engine::Node> root;
};

TEST_F(LayoutLookupTest, HandsBackTheRealNodesQuietly) {
    auto* ok = Orvek::findChild<engine::ui::Button>(root.get(), "ok", "Test.csb");
    EXPECT_EQ(ok, root->childByName("ok"));
    EXPECT_EQ(Orvek::findChildByTag<engine::ui::ImageWidget>(root.get(), 3, "Test.csb"), root->childByTag(3));
    EXPECT_FALSE(Orvek::isLayoutPlaceholder(ok));
    EXPECT_FALSE(h.logged("placeholder"));
}

TEST_F(LayoutLookupTest, AMissOrAWrongKindGivesAUsablePlaceholderAndALogLine) {
    struct Case {
        std::function<engine::ui::Widget*()> lookup;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {[&] { return Orvek::findChild<engine::ui::Button>(root.get(), "missing", "Test.csb"); },
         "Test.csb: node \"missing\" not found under \"root\""},
        {[&] { return Orvek::findChild<engine::ui::Button>(root.get(), "label", "Test.csb"); },
         "Test.csb: node \"label\" under \"root\" is not of the kind"},
        {[&] { return Orvek::findChildByTag<engine::ui::ImageWidget>(root.get(), 9, "Test.csb"); },
         "Test.csb: node with tag 9 not found"},
        {[&] { return Orvek::findChild<engine::ui::Text>(nullptr, "text", "Other.csb"); },
         "Other.csb: node \"text\" not found under (no parent)"},
    };
    std::vector<engine::ui::Widget*> placeholders;
    for (const Case& c : cases) {
        // Clearing the log per case keeps a line written for one lookup from satisfying the check
        // of the next.
        h.clearLog();
        engine::ui::Widget* node = c.lookup();
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(h.logged(c.logged)) << c.logged;
        EXPECT_TRUE(Orvek::isLayoutPlaceholder(node));
        EXPECT_EQ(node->parent(), nullptr);
        placeholders.push_back(node);
    }
    EXPECT_NE(dynamic_cast<engine::ui::Button*>(placeholders[1]), nullptr);
    EXPECT_EQ(placeholders[2]->tag(), 9);

    // They stay valid across frames and take whatever the game does to widgets.
    h.frames(3);
    for (engine::ui::Widget* node : placeholders) {
        node->setOpacity(0);
        node->setVisible(false);
        node->setTouchEnabled(true);
        node->setTouchCallback([](engine::ui::Widget*, engine::ui::TouchEventType) {});
        node->runAction(engine::FadeIn::create(1.0f));
        node->addChild(engine::Node::create());
    }
    static_cast<engine::ui::Button*>(placeholders[1])->setTitleText("x");
    static_cast<engine::ui::ImageWidget*>(placeholders[2])->loadPicture("nothing.png");
    h.advance(2.0);
    // A running one-second FadeIn would have brought the opacity to 255 within these two seconds,
    // so 0 shows the action never advanced.
    EXPECT_EQ(placeholders[0]->opacity(), 0);  // not on the stage: nothing runs
}

TEST_F(LayoutLookupTest, MakesPlaceholdersOfKindsWithoutAPlainCreate) {
    auto* patch = Orvek::findChild<engine::ui::NinePatchImage>(root.get(), "patch", "Test.csb");
    auto* box = Orvek::findChild<engine::ui::TextInputBox>(root.get(), "box", "Test.csb");
    auto* layer = Orvek::findChild<engine::ColorLayer>(root.get(), "veil", "Test.csb");
    EXPECT_NE(patch, nullptr);
    EXPECT_NE(box, nullptr);
    EXPECT_NE(layer, nullptr);
    h.frames(2);
    EXPECT_TRUE(Orvek::isLayoutPlaceholder(box));
}

}  // namespace
