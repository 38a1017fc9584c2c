// The layout loader: every kind with its keys and defaults, a fresh tree per
// load, and broken files or nodes reported in one log line each.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using engine::Node;
using engine::Size;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Loads layouts from fixture files and from JSON text and inspects the node trees that come back.
// The good layout is checked key by key, then for independent copies and for touches on the stage.
// The broken ones run through two parameterised suites: one for files that give an empty node, one
// for single nodes left out of a tree that otherwise loads. The log belongs to the harness of each
// test, so the exact number of lines is part of what is checked.
class LayoutLoading : public uitest::StageTest {
protected:
    // Uses EXPECT because the ASSERT macros return from the function without a value, which does
    // not compile here. A cast of null gives null, so a missing node reports two failures and a
    // node of the wrong class one.
    template <class T>
    T* child(Node* parent, const char* name) {
        Node* n = parent->childByName(name);
        EXPECT_NE(n, nullptr) << "missing " << name;
        T* t = dynamic_cast<T*>(n);
        EXPECT_NE(t, nullptr) << name << " has the wrong class";
        return t;
    }
};

TEST_F(LayoutLoading, EveryKindWithItsKeysAndDefaults) {
    Node* root = ui::loadLayout("ui_every_kind.csb");
    ASSERT_NE(root, nullptr);
    // The first line is read only when the expectation fails, and then there is one.
    EXPECT_TRUE(h().logLines().empty()) << h().logLines().front();
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->contentSize(), Size(640, 1136));
    // Loading does not put the tree on the stage; that is left to the caller.
    EXPECT_FALSE(root->isRunning());
    EXPECT_EQ(root->children().size(), 12u);

    // Defaults, checked on every node of the tree.
    struct Defaults {
        const char* name;
        bool touch;  // for widgets
        Vec2 anchor;
    };
    // Buttons and sliders take touches without being told to, while texts, images and frames do
    // not. The plain node is the one here with its anchor in the corner.
    const Defaults defaults[] = {
        {"plain", false, {0, 0}}, {"follow", false, {0.5f, 0.5f}}, {"button", true, {0.5f, 0.5f}},
        {"text", false, {0.5f, 0.5f}}, {"se", true, {0.5f, 0.5f}}, {"frame", false, {0.5f, 0.5f}},
        {"sprite", false, {0.5f, 0.5f}}};
    for (const Defaults& d : defaults) {
        SCOPED_TRACE(d.name);
        Node* n = root->childByName(d.name);
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(n->isVisible());
        EXPECT_EQ(n->opacity(), 255);
        EXPECT_EQ(n->tag(), -1);
        EXPECT_EQ(n->scaleX(), 1.0f);
        EXPECT_EQ(n->scaleY(), 1.0f);
        EXPECT_EQ(n->rotation(), 0.0f);
        EXPECT_TRUE(n->isCascadeOpacityEnabled());
        EXPECT_TRUE(n->isCascadeColorEnabled());
        EXPECT_EQ(n->anchorPoint(), d.anchor);
        // The touch value counts for widgets alone; for other nodes the table entry is not looked
        // at.
        if (auto* w = dynamic_cast<ui::Widget*>(n)) {
            EXPECT_EQ(w->isTouchEnabled(), d.touch);
        }
    }

    child<Node>(root, "plain");
    auto* panel = child<ui::Widget>(root, "panel");
    // A panel differs from the other widgets in two defaults: it takes touches, and its anchor is
    // the bottom-left corner.
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(panel->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(panel->contentSize(), Size(640, 1136));

    auto* follow = child<ui::ImageWidget>(root, "follow");
    EXPECT_EQ(follow->position(), Vec2(320, 368));
    EXPECT_EQ(follow->contentSize(), Size(100, 50));
    // A second picture of another size shows where the size comes from. The same step on the node
    // below, which has its own size, must change nothing.
    follow->loadPicture(uitest::kTile);
    EXPECT_EQ(follow->contentSize(), Size(40, 30));  // no authored size: follows its picture

    auto* fixed = child<ui::ImageWidget>(root, "fixed");
    EXPECT_EQ(fixed->pictureFile(), uitest::kCard);
    EXPECT_EQ(fixed->contentSize(), Size(60, 60));
    fixed->loadPicture(uitest::kTile);
    EXPECT_EQ(fixed->contentSize(), Size(60, 60));  // authored size: kept
    // From here each value differs from the default checked above, so a loader that skipped one of
    // these keys would be noticed.
    EXPECT_EQ(fixed->tag(), 7);
    EXPECT_EQ(fixed->opacity(), 0);
    EXPECT_FALSE(fixed->isVisible());
    EXPECT_EQ(fixed->scale(), 0.5f);
    EXPECT_EQ(fixed->rotation(), 30.0f);
    EXPECT_EQ(fixed->color(), (engine::Color3{255, 0, 0}));
    EXPECT_FALSE(fixed->isCascadeOpacityEnabled());
    EXPECT_FALSE(fixed->isCascadeColorEnabled());

    auto* button = child<ui::Button>(root, "button");
    EXPECT_EQ(button->normalFile(), uitest::kCard);
    EXPECT_EQ(button->pressedFile(), uitest::kTile);
    EXPECT_EQ(button->disabledFile(), uitest::kTile);
    // This button has the size of its picture, unlike the slot further down, which keeps 90 x 90
    // after a picture of 40 x 30 is loaded.
    EXPECT_EQ(button->contentSize(), Size(100, 50));
    EXPECT_EQ(button->titleText(), "是");
    EXPECT_EQ(button->titleFontName(), "ui_no_font.ttf");
    EXPECT_EQ(button->titleFontSize(), 24.0f);
    EXPECT_EQ(button->titleColor(), (engine::Color4{0, 0, 255, 255}));
    // Children are loaded under widgets too, not just under plain nodes.
    EXPECT_EQ(child<ui::Text>(button, "Text_1")->string(), "菜单");

    auto* slot = child<ui::Button>(root, "slot");
    // Zero is a real tag, distinct from the -1 of a node without one.
    EXPECT_EQ(slot->tag(), 0);
    EXPECT_FALSE(slot->isTouchEnabled());
    slot->loadPictures(uitest::kTile);
    EXPECT_EQ(slot->contentSize(), Size(90, 90));

    auto* text = child<ui::Text>(root, "text");
    // The escape in the JSON arrives as a real line break.
    EXPECT_EQ(text->string(), "a\nb");
    EXPECT_EQ(text->fontSize(), 30.0f);
    EXPECT_EQ(text->textColor(), (engine::Color4{0, 0, 0, 255}));
    EXPECT_EQ(text->style().hAlign, engine::HAlign::Center);
    EXPECT_EQ(text->style().vAlign, engine::VAlign::Bottom);
    EXPECT_EQ(text->textAreaSize(), Size(630, 200));
    // The content size is the text area and not the extent of the three characters in it.
    EXPECT_EQ(text->contentSize(), Size(630, 200));

    auto* slider = child<ui::Slider>(root, "se");
    EXPECT_EQ(slider->percent(), 70);
    EXPECT_EQ(slider->contentSize(), Size(200, 20));
    EXPECT_EQ(slider->thumbFile(), uitest::kKnob);
    EXPECT_EQ(child<ui::Text>(slider, "label")->string(), "70 %");

    auto* frame = child<ui::NinePatchImage>(root, "frame");
    EXPECT_EQ(frame->contentSize(), Size(300, 120));
    // The insets are a rectangle inside the picture given as x, y, width and height, not four
    // margins.
    EXPECT_EQ(frame->capInsets(), engine::Rect(10, 10, 20, 10));

    auto* sprite = child<engine::Sprite>(root, "sprite");
    EXPECT_EQ(sprite->pictureFile(), uitest::kTile);
    EXPECT_EQ(sprite->localZOrder(), -1);

    auto* veil = child<engine::ColorLayer>(root, "veil");
    EXPECT_EQ(veil->fillColor(), (engine::Color4{0, 0, 0, 128}));
    // The alpha of the fill colour and the opacity are one value: both read 128.
    EXPECT_EQ(veil->opacity(), 128);
    EXPECT_EQ(veil->contentSize(), Size(640, 200));
    EXPECT_EQ(veil->localZOrder(), 5);
    // Cascading is off here although it is on by default for the nodes in the table, so children
    // of the veil would not take on its 128.
    EXPECT_FALSE(veil->isCascadeOpacityEnabled());

    auto* scaled = child<ui::ImageWidget>(root, "scaled");
    // The two axes can be scaled separately; the node named fixed has one scale for both.
    EXPECT_EQ(scaled->scaleX(), 2.0f);
    EXPECT_EQ(scaled->scaleY(), 3.0f);
    EXPECT_EQ(scaled->anchorPoint(), Vec2(0, 1));

    // The plain root cascades: fading it fades the whole layout.
    root->setOpacity(0);
    // The text sits two levels below the root, so the fade has to pass through the button. The
    // displayed value is read because it includes the ancestors.
    EXPECT_EQ(child<ui::Text>(button, "Text_1")->displayedOpacity(), 0);
    root->setOpacity(255);

    // Drawing order: z first, file order among equals.
    const std::vector<Node*> order = root->sortedChildren();
    // The sprite has z -1 and the veil z 5, so they take the two ends wherever they stand in the
    // file. The plain node comes first among those with z 0.
    EXPECT_EQ(order.front()->name(), "sprite");
    EXPECT_EQ(order.back()->name(), "veil");
    EXPECT_EQ(order[1]->name(), "plain");
}

TEST_F(LayoutLoading, EveryLoadGivesAFreshTree) {
    Node* first = ui::loadLayout("ui_every_kind.csb");
    Node* second = ui::loadLayout("ui_every_kind.csb");
    ASSERT_NE(first, second);
    Node* a = first->childByName("follow");
    Node* b = second->childByName("follow");
    ASSERT_NE(a, b);
    // Changes one tree and takes a node out of it; the other tree would show this if the two
    // shared nodes.
    a->setOpacity(0);
    a->removeFromParent();
    EXPECT_EQ(b->opacity(), 255);
    EXPECT_EQ(b->parent(), second);

    // Autoreleased: a tree that nobody keeps is gone after the frame.
    engine::Weak<Node> dropped(first);
    // Weak references do not keep their nodes alive, so they can tell which tree survived.
    engine::Weak<Node> kept(second);
    // Must come before the frame: the parent then holds the second tree when the autoreleased
    // objects are let go, and the first has no holder.
    scene()->addChild(second);
    h().frames(1);
    EXPECT_EQ(dropped.get(), nullptr);
    EXPECT_EQ(kept.get(), second);
    EXPECT_TRUE(second->isRunning());
}

TEST_F(LayoutLoading, LoadedButtonTakesTapsOnStage) {
    Node* root = ui::loadLayout("ui_every_kind.csb");
    scene()->addChild(root);
    // Lets the scene run one frame with the new tree before it is touched.
    h().frames(1);
    auto* button = root->childByName<ui::Button>("button");
    int ended = 0;
    // The comparison adds 1 for the end of a touch and 0 for the other event types, so one tap has
    // to give exactly one.
    button->setTouchCallback([&](ui::Widget*, ui::TouchEventType t) { ended += t == ui::TouchEventType::Ended; });
    h().tap(Vec2(100, 100));
    EXPECT_EQ(ended, 1);
}

// Exactly one of file and text is set in each row, and the test picks the loader by it.
struct BrokenFileCase {
    const char* name;
    const char* file;      // loaded through the search paths, or
    const char* text;      // given as text when file is null
    const char* expected;  // the one log line contains this
};
// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const BrokenFileCase& c, std::ostream* os) { *os << c.name; }

class BrokenFiles : public LayoutLoading, public ::testing::WithParamInterface<BrokenFileCase> {};

// The caller gets a node even when nothing could be read, so code that adds the result to a scene
// need not test for null.
TEST_P(BrokenFiles, OneLogLineAndAnEmptyNode) {
    const BrokenFileCase& c = GetParam();
    Node* root = c.file ? ui::loadLayout(c.file) : ui::loadLayoutFromText(c.text, "Given.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->children().empty());
    EXPECT_EQ(root->name(), "");
    // Has to stop the test on a wrong count, as the next line reads the first entry.
    ASSERT_EQ(h().logLines().size(), 1u);
    // Looks for a part of the line, which leaves the parser free to add its own details after it.
    EXPECT_NE(h().logLines()[0].find(c.expected), std::string::npos) << h().logLines()[0];
}

// The rows cover a file that is not found, text that is not valid JSON, valid JSON of the wrong
// shape, and a root with an unknown key or kind. A fault in the root costs the whole tree, and its
// path is a single slash. The function at the end turns the row's name into the test's name, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFiles,
    ::testing::Values(
        BrokenFileCase{"Missing", "NoSuchLayer.csb", nullptr, "NoSuchLayer.csb: layout file not found"},
        BrokenFileCase{"TrailingComma", "ui_broken.csb", nullptr, "ui_broken.csb: malformed layout"},
        BrokenFileCase{"Empty", nullptr, "", "Given.csb: malformed layout"},
        BrokenFileCase{"Truncated", nullptr, "{\"kind\": \"node\", \"children\": [", "Given.csb: malformed layout"},
        BrokenFileCase{"TopLevelArray", nullptr, "[{\"kind\": \"node\"}]", "Given.csb: malformed layout: the top level"},
        BrokenFileCase{"BadUtf8", nullptr, "{\"name\": \"\xff\"}", "Given.csb: malformed layout"},
        BrokenFileCase{"RootUnknownKey", nullptr, "{\"kind\": \"node\", \"size\": [1, 1], \"sise\": 2}",
                       "Given.csb: /: unknown key \"sise\""},
        BrokenFileCase{"RootUnknownKind", nullptr, "{\"kind\": \"scene\"}", "Given.csb: /: unknown kind \"scene\""}),
    [](const ::testing::TestParamInfo<BrokenFileCase>& info) { return std::string(info.param.name); });

// The node text may be any JSON value, since one row passes a bare string where an object belongs.
struct BrokenNodeCase {
    const char* name;
    const char* node;      // the JSON of the node put at /footer/<slot>
    const char* expected;  // the one log line
    const char* lost;      // the name of the child of "footer" that is left out
};
void PrintTo(const BrokenNodeCase& c, std::ostream* os) { *os << c.name; }

class BrokenNodes : public LayoutLoading, public ::testing::WithParamInterface<BrokenNodeCase> {};

TEST_P(BrokenNodes, OnlyThatNodeAndItsSubtreeAreLeftOut) {
    const BrokenNodeCase& c = GetParam();
    // The broken node stands between two good ones, so the loader has to carry on after it. It is
    // the second child of the footer, which is why a node without a name is reported as [1].
    const std::string json = std::string(R"({"kind": "node", "children": [
        {"kind": "node", "name": "layer"},
        {"kind": "node", "name": "footer", "children": [
            {"kind": "button", "name": "back"},
            )") + c.node + R"(,
            {"kind": "button", "name": "right", "children": [{"kind": "text", "name": "t"}]}
        ]}
    ]})";
    Node* root = ui::loadLayoutFromText(json, "GameScene.csb");
    ASSERT_EQ(h().logLines().size(), 1u);
    // Compared in full, so the file name, the path of the node and the wording are all fixed here.
    EXPECT_EQ(h().logLines()[0], c.expected);

    ASSERT_NE(root->childByName("layer"), nullptr);
    Node* footer = root->childByName("footer");
    ASSERT_NE(footer, nullptr);
    // Carries the check for the rows whose node has no name: looking for the name left finds
    // nothing there in any case.
    EXPECT_EQ(footer->children().size(), 2u);
    EXPECT_NE(footer->childByName("back"), nullptr);
    ASSERT_NE(footer->childByName("right"), nullptr);
    // The sibling after the broken node must be complete, with its own child.
    EXPECT_NE(footer->childByName("right")->childByName("t"), nullptr);
    EXPECT_EQ(footer->childByName(c.lost), nullptr);
}

// Which keys are allowed depends on the kind: a title fits a button but not an image, and a size
// fits a button but not a text. Values are checked for type, for shape and for range, and 300 and
// 101 lie just outside 0..255 and 0..100 or beyond. Misspelt keys are errors and are not passed
// over.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenNodes,
    ::testing::Values(
        BrokenNodeCase{"UnknownKey", R"({"kind": "button", "name": "left", "colr": [1, 2, 3]})",
                       "GameScene.csb: /footer/left: unknown key \"colr\" for kind \"button\"", "left"},
        BrokenNodeCase{"UnknownKind", R"({"kind": "buton", "name": "left"})",
                       "GameScene.csb: /footer/left: unknown kind \"buton\"", "left"},
        BrokenNodeCase{"KeyOfAnotherKind", R"({"kind": "image", "name": "left", "title": "x"})",
                       "GameScene.csb: /footer/left: unknown key \"title\" for kind \"image\"", "left"},
        BrokenNodeCase{"TouchOnPlainNode", R"({"kind": "node", "name": "left", "touch": true})",
                       "GameScene.csb: /footer/left: unknown key \"touch\" for kind \"node\"", "left"},
        BrokenNodeCase{"SizeOnText", R"({"kind": "text", "name": "left", "size": [1, 2]})",
                       "GameScene.csb: /footer/left: unknown key \"size\" for kind \"text\"", "left"},
        BrokenNodeCase{"WrongShape", R"({"kind": "button", "name": "left", "position": [1]})",
                       "GameScene.csb: /footer/left: \"position\" must be [x, y]", "left"},
        BrokenNodeCase{"WrongType", R"({"kind": "button", "name": "left", "visible": "yes"})",
                       "GameScene.csb: /footer/left: \"visible\" must be true or false", "left"},
        BrokenNodeCase{"OpacityOutOfRange", R"({"kind": "image", "name": "left", "opacity": 300})",
                       "GameScene.csb: /footer/left: \"opacity\" must lie in 0..255", "left"},
        BrokenNodeCase{"PercentOutOfRange", R"({"kind": "slider", "name": "left", "percent": 101})",
                       "GameScene.csb: /footer/left: \"percent\" must lie in 0..100", "left"},
        BrokenNodeCase{"UnnamedNodeShowsItsIndex", R"({"kind": "image", "visble": false})",
                       "GameScene.csb: /footer/[1]: unknown key \"visble\" for kind \"image\"", "left"},
        BrokenNodeCase{"NotAnObject", R"("left")", "GameScene.csb: /footer/[1]: a node must be a JSON object", "left"}),
    [](const ::testing::TestParamInfo<BrokenNodeCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutLoading, BrokenGrandChildKeepsItsParent) {
    // The root gives no kind and still loads as a node. The fault is two levels down, so the
    // logged path names both the button and the image.
    Node* root = ui::loadLayoutFromText(
        R"({"children": [{"kind": "button", "name": "left", "children": [
              {"kind": "image", "name": "arrow", "picture": 5}, {"kind": "image", "name": "ok"}]}]})",
        "GameScene.csb");
    Node* left = root->childByName("left");
    ASSERT_NE(left, nullptr);
    // Only the image with the number for a picture is dropped; its parent and the sibling after it
    // stay.
    EXPECT_EQ(left->childByName("arrow"), nullptr);
    EXPECT_NE(left->childByName("ok"), nullptr);
    ASSERT_EQ(h().logLines().size(), 1u);
    EXPECT_EQ(h().logLines()[0], "GameScene.csb: /left/arrow: \"picture\" must be a string");
}

// A picture that cannot be found is no fault of the layout: the node is kept with size zero, and
// the one log line names the picture.
TEST_F(LayoutLoading, MissingPictureIsLoggedAndTheNodeStays) {
    Node* root = ui::loadLayoutFromText(R"({"children": [{"kind": "image", "name": "pic", "picture": "ui_gone.png"}]})",
                                        "Room.csb");
    auto* pic = root->childByName<ui::ImageWidget>("pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->contentSize(), Size(0, 0));
    ASSERT_EQ(h().logLines().size(), 1u);
    EXPECT_NE(h().logLines()[0].find("ui_gone.png"), std::string::npos);
}

// Loads the example straight from the documentation, so the text and the loader cannot drift apart
// unnoticed.
TEST_F(LayoutLoading, DocumentedExampleLoads) {
    const std::string example = uitest::docExample("docs/layout-format.md", "json");
    // Without this stop, an example that was not found would be handed to the loader as a
    // malformed layout.
    ASSERT_FALSE(example.empty());
    Node* root = ui::loadLayoutFromText(example, "Example.csb");
    // Its pictures are not among the fixtures: only those may be reported.
    for (const std::string& line : h().logLines()) EXPECT_EQ(line.rfind("Cannot load picture", 0), 0u) << line;
    EXPECT_EQ(root->children().size(), 8u);
    Node* panel = root->childByName("panel");
    ASSERT_NE(panel, nullptr);
    // The button is looked up under the panel and not under the root, which checks the nesting of
    // the example as well.
    EXPECT_NE(panel->childByName<ui::Button>("Yes"), nullptr);
    EXPECT_NE(root->childByTag(1), nullptr);
}

}  // namespace
