// The layouts of the menu, the hint viewer, the settings panel and the
// tutorial hold every node their code looks up, in the start state the code
// relies on.
#include <gtest/gtest.h>

#include "Constants/Constants.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"
#include "tests/support/LayoutCheck.h"

namespace {

using brimvale::testsupport::LayoutRow;

// Proves first, by table, that the names can be found with the right kind, then reads start values
// from freshly loaded trees. The second test takes layout and slide names from Constants while the
// table spells them out, so a constant that drifts from the layout shows up there. Its three trees
// stay alive in local pointers until the test ends.
class OverlaysLayoutTest : public scenetest::SceneFixture {};

TEST_F(OverlaysLayoutTest, HoldEveryNodeTheCodeLooksUp) {
    // Rows without a kind ask only for the node. "black" has to be one of them, since the test
    // below requires that it is not a widget.
    const LayoutRow rows[] = {
        {"MenuLayer.csb", "", "close", "widget"},
        {"MenuLayer.csb", "", "back", "widget"},
        {"MenuLayer.csb", "", "hint", "widget"},
        {"MenuLayer.csb", "", "retry", "widget"},
        {"MenuLayer.csb", "", "setting", "widget"},
        {"MenuLayer.csb", "", "aboutAs", "widget"},
        {"MenuLayer.csb", "", "otherApp", "widget"},
        {"MenuLayer.csb", "", "share", "widget"},
        {"MenuLayer.csb", "", "review", "widget"},
        {"MenuLayer.csb", "", "help", "widget"},
        {"MenuLayer.csb", "", "banner"},
        {"HintViewLayer.csb", "", "hintTexture", "image"},
        {"HintViewLayer.csb", "hintTexture", "close", "widget"},
        {"HintViewLayer.csb", "hintTexture", "hintText", "text"},
        {"SettingLayer.csb", "", "se", "slider"},
        {"SettingLayer.csb", "se", "label", "text"},
        {"SettingLayer.csb", "", "bgm", "slider"},
        {"SettingLayer.csb", "bgm", "label", "text"},
        {"SettingLayer.csb", "", "close", "widget"},
        {"SettingLayer.csb", "", "black"},
        {"SettingLayer.csb", "", "Text_1", "text"},
        {"SettingLayer.csb", "", "Text_1_0", "text"},
        {"TutorialLayer.csb", "", "tap", "image"},
        {"TutorialLayer.csb", "", "press_hold", "image"},
        {"TutorialLayer.csb", "", "swipe", "image"},
        {"TutorialLayer.csb", "", "music", "image"},
        {"TutorialLayer.csb", "", "memo", "image"},
        {"TutorialLayer.csb", "", "hint", "image"},
        {"TutorialLayer.csb", "", "touch", "widget"},
    };
    brimvale::testsupport::expectLayoutRows(rows);
}

TEST_F(OverlaysLayoutTest, StartInTheStatesTheCodeReliesOn) {
    engine::Ptr<engine::Node> menu = engine::ui::loadLayout(Constants::MenuLayer::NAME);
    // These entries remain in the layout, as the table demands, and are kept from the player by
    // visibility alone.
    for (const char* unused : {"otherApp", "share", "review", "help"})
        EXPECT_FALSE(menu->childByName(unused)->isVisible()) << unused;
    // Transparent and without an action: it must not swallow taps either.
    EXPECT_FALSE(menu->childByName<engine::ui::Widget>("aboutAs")->isTouchEnabled());

    engine::Ptr<engine::Node> setting = engine::ui::loadLayout(Constants::SettingLayer::NAME);
    EXPECT_EQ(setting->childByName("black")->opacity(), 0);
    // A plain node has no touch flag to check, so the failed cast is the proof. The cast would
    // also give null for a missing node; that "black" exists is covered by the table.
    EXPECT_EQ(dynamic_cast<engine::ui::Widget*>(setting->childByName("black")), nullptr) << "the cover takes no touches";

    engine::Ptr<engine::Node> tutorial = engine::ui::loadLayout(Constants::TutorialLayer::NAME);
    auto* touch = tutorial->childByName<engine::ui::Widget>("touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->isTouchEnabled());
    // Above the six slides, which start transparent and take no touches.
    const auto order = tutorial->sortedChildren();
    // Children are sorted in drawing order, so the last one is on top and gets the touch first.
    // The check for a null "touch" above also ensures that the list is not empty when back() is
    // called.
    EXPECT_EQ(order.back(), touch);
    // Full screen size, so no tap can land beside it.
    EXPECT_EQ(touch->contentSize(), engine::Size(640, 1136));
    // The list holds pointers because an initializer list of strings would copy each constant.
    for (const std::string* name : {&Constants::TutorialLayer::TAP, &Constants::TutorialLayer::PRESS_HOLD,
                                    &Constants::TutorialLayer::SWIPE, &Constants::TutorialLayer::MUSIC,
                                    &Constants::TutorialLayer::MEMO, &Constants::TutorialLayer::HINT}) {
        auto* slide = tutorial->childByName<engine::ui::Widget>(*name);
        ASSERT_NE(slide, nullptr) << *name;
        EXPECT_EQ(slide->opacity(), 0) << *name;
        // A slide is hidden by opacity, which leaves touch handling unchanged, so the flag is
        // checked separately.
        EXPECT_FALSE(slide->isTouchEnabled()) << *name;
    }
}

}  // namespace
