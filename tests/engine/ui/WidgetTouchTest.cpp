// Touch phases of widgets: which phases reach the widget's callback for a
// given set-up and finger path, and what the callback may do to its widget.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Widget.h"

using engine::Vec2;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {

// Adds the highlight state to the two phases in which it can differ, "+" for highlighted and "-"
// for not. Ended and Cancelled carry no mark, so the tables make no claim about the highlight
// during those calls.
std::string phaseName(TouchEventType type, bool highlighted) {
    switch (type) {
    case TouchEventType::Began: return highlighted ? "began+" : "began-";
    case TouchEventType::Moved: return highlighted ? "moved+" : "moved-";
    case TouchEventType::Ended: return "ended";
    case TouchEventType::Cancelled: return "cancelled";
    }
    // Reached only by a value outside the four phases; the switch has no default.
    return "?";
}

// The widget covers (100, 100)-(200, 200) in the world.
const Vec2 kIn{150, 150};
// Still inside, but away from kIn and near the lower right corner, so a move between the two is a
// real one that stays on the widget.
const Vec2 kIn2{190, 110};
const Vec2 kOut{300, 300};

enum class Step { Down, Move, Up, Cancel };
struct FingerStep {
    Step step;
    Vec2 at;
};

struct PhaseCase {
    // Used as the suffix of the test's name, so it must be unique in the table and free of spaces
    // and punctuation other than underscores.
    const char* name;
    // The table fills the fields by position, so a new field in the middle would shift the values
    // of the existing rows. Rows that leave out the last field get false.
    bool widgetVisible = true;
    bool parentVisible = true;
    std::uint8_t opacity = 255;  // of the widget and its parent
    bool touchEnabled = true;
    std::vector<FingerStep> finger;
    std::vector<std::string> phases;  // what the callback sees, "+" while highlighted
    bool belowGetsBegan = false;      // the listener under the widget is offered the touch
};
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class WidgetPhases : public uitest::StageTest, public ::testing::WithParamInterface<PhaseCase> {};

// Plays a finger path against one widget and compares the phases its callback saw. The listener
// below shows who got the touch: if the widget claims the press, the listener is not offered it;
// if the widget declines, it is.
TEST_P(WidgetPhases, CallbackSeesExpectedPhases) {
    const PhaseCase& c = GetParam();

    // A listener on the parent, drawn below the widget, that claims everything.
    engine::Node* parent = engine::Node::create();
    scene()->addChild(parent);
    bool belowBegan = false;
    auto* below = engine::SingleTouchListener::create();
    below->setSwallowTouches(true);
    // Returning true claims the touch.
    below->onTouchBegan = [&](engine::Touch*, engine::TouchEvent*) { belowBegan = true; return true; };
    // Tied to the parent, which is drawn before its child, so the widget gets the first chance at
    // a press.
    engine::Director::instance().events().addListener(below, parent);

    Widget* w = Widget::create();
    w->setAnchorPoint({0, 0});
    w->setPosition(100, 100);
    w->setContentSize({100, 100});
    w->setTouchEnabled(c.touchEnabled);
    w->setVisible(c.widgetVisible);
    w->setOpacity(c.opacity);
    parent->setOpacity(c.opacity);
    parent->setVisible(c.parentVisible);
    std::vector<std::string> seen;
    w->setTouchCallback([&](Widget* sender, TouchEventType type) {
        EXPECT_EQ(sender, w);
        // The highlight is read during the call, because it changes in the course of a touch and
        // is gone by the end of the path.
        seen.push_back(phaseName(type, sender->isHighlighted()));
    });
    parent->addChild(w);
    h().frames(1);

    for (const FingerStep& s : c.finger) {
        switch (s.step) {
        case Step::Down: h().touchDown(s.at); break;
        case Step::Move: h().touchMove(s.at); break;
        case Step::Up: h().touchUp(s.at); break;
        case Step::Cancel: h().touchCancel(s.at); break;
        }
    }
    EXPECT_EQ(seen, c.phases);
    EXPECT_EQ(belowBegan, c.belowGetsBegan);
    // Whatever the path, including cancelled and slid-off touches, the highlight must not outlast
    // the touch.
    EXPECT_FALSE(w->isHighlighted());
}

// The press decides who owns the touch: a finger that lands outside and slides in gives the widget
// nothing. Once claimed, moves are reported outside the widget as well, without the highlight:
// (150, 150), (300, 300), (190, 110) and a lift give began+, moved-, moved+, ended. The lift is
// judged by its own position, so leaving without a move still cancels. Zero opacity does not stop
// a hit, while hiding the widget or its parent does.
INSTANTIATE_TEST_SUITE_P(
    Table, WidgetPhases,
    ::testing::Values(
        PhaseCase{"ReleaseInside", true, true, 255, true, {{Step::Down, kIn}, {Step::Up, kIn2}}, {"began+", "ended"}},
        PhaseCase{"MoveInsideThenRelease", true, true, 255, true,
                  {{Step::Down, kIn}, {Step::Move, kIn2}, {Step::Up, kIn2}}, {"began+", "moved+", "ended"}},
        PhaseCase{"SlideOutAndRelease", true, true, 255, true,
                  {{Step::Down, kIn}, {Step::Move, kOut}, {Step::Up, kOut}}, {"began+", "moved-", "cancelled"}},
        PhaseCase{"SlideOutAndBack", true, true, 255, true,
                  {{Step::Down, kIn}, {Step::Move, kOut}, {Step::Move, kIn2}, {Step::Up, kIn2}},
                  {"began+", "moved-", "moved+", "ended"}},
        PhaseCase{"ReleasedOutsideWithoutMove", true, true, 255, true, {{Step::Down, kIn}, {Step::Up, kOut}},
                  {"began+", "cancelled"}},
        PhaseCase{"CancelledByDispatcher", true, true, 255, true, {{Step::Down, kIn}, {Step::Cancel, kIn}},
                  {"began+", "cancelled"}},
        PhaseCase{"DownOutsideSlidesIn", true, true, 255, true,
                  {{Step::Down, kOut}, {Step::Move, kIn}, {Step::Up, kIn}}, {}, true},
        PhaseCase{"HiddenWidget", false, true, 255, true, {{Step::Down, kIn}, {Step::Up, kIn}}, {}, true},
        PhaseCase{"HiddenAncestor", true, false, 255, true, {{Step::Down, kIn}, {Step::Up, kIn}}, {}, true},
        PhaseCase{"TransparentStillHits", true, true, 0, true, {{Step::Down, kIn}, {Step::Up, kIn}},
                  {"began+", "ended"}},
        PhaseCase{"TouchDisabled", true, true, 255, false, {{Step::Down, kIn}, {Step::Up, kIn}}, {}, true}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

// A widget with the hit area (100, 100)-(200, 200) on a running scene.
class WidgetCallbacks : public uitest::StageTest {
protected:
    // The corner anchor makes the position the lower left corner of the hit area. Touch has to be
    // switched on because a plain widget starts with it off. The parent owns the result.
    Widget* makeWidget(engine::Node* parent) {
        Widget* w = Widget::create();
        w->setAnchorPoint({0, 0});
        w->setPosition(100, 100);
        w->setContentSize({100, 100});
        w->setTouchEnabled(true);
        parent->addChild(w);
        return w;
    }
};

// Switching touch off in the callback works at once, even for the touch in progress: neither the
// move nor the lift is reported, not even as a cancellation.
TEST_F(WidgetCallbacks, TouchSwitchedOffInBeganStopsTheRestAndLetsLaterTouchesThrough) {
    Widget* w = makeWidget(scene());
    std::vector<TouchEventType> seen;
    w->setTouchCallback([&](Widget* sender, TouchEventType type) {
        seen.push_back(type);
        if (type == TouchEventType::Began) sender->setTouchEnabled(false);
    });
    h().touchDown(kIn);
    h().touchMove(kIn2);
    h().touchUp(kIn2);
    EXPECT_EQ(seen, std::vector<TouchEventType>{TouchEventType::Began});
    EXPECT_FALSE(w->isTouchEnabled());

    // The next tap passes the widget and reaches what lies below it.
    bool belowBegan = false;
    auto* below = engine::SingleTouchListener::create();
    below->setSwallowTouches(true);
    below->onTouchBegan = [&](engine::Touch*, engine::TouchEvent*) { belowBegan = true; return true; };
    // Added after the first touch is over, so belowBegan can only be set by the tap that follows.
    engine::Director::instance().events().addListener(below, scene());
    h().tap(kIn);
    EXPECT_TRUE(belowBegan);
    // Still the single Began of the first touch, so the disabled widget saw nothing of the tap.
    EXPECT_EQ(seen.size(), 1u);
}

// Models a button that may act once: the first tap counts and disables the widget from its own
// callback, so the second tap does not raise the count to 2.
TEST_F(WidgetCallbacks, TouchSwitchedOffInEndedActsOnce) {
    Widget* w = makeWidget(scene());
    int ended = 0;
    w->setTouchCallback([&](Widget* sender, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        ++ended;
        sender->setTouchEnabled(false);
    });
    h().tap(kIn);
    h().tap(kIn);
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetCallbacks, SecondRegistrationReplacesTheFirst) {
    Widget* w = makeWidget(scene());
    std::vector<std::string> calls;
    w->setTouchCallback([&](Widget*, TouchEventType t) { if (t == TouchEventType::Ended) calls.push_back("first"); });
    // There is one callback slot, not a list, so the tap is reported to this function alone.
    w->setTouchCallback([&](Widget*, TouchEventType t) { if (t == TouchEventType::Ended) calls.push_back("second"); });
    h().tap(kIn);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    // A callback that replaces itself runs to its end; the new one serves the next event.
    w->setTouchCallback([&](Widget* sender, TouchEventType t) {
        calls.push_back("self-replacing");
        // Replacing the callback from within its own call would destroy the running closure if the
        // widget did not keep it alive until it returns.
        if (t == TouchEventType::Began)
            sender->setTouchCallback([&](Widget*, TouchEventType) { calls.push_back("replacement"); });
    });
    calls.clear();
    h().tap(kIn);
    // A tap is a press and a lift. The press runs the old function, which installs the new one,
    // and the lift already goes to the replacement.
    EXPECT_EQ(calls, (std::vector<std::string>{"self-replacing", "replacement"}));

    // An empty function clears the slot.
    w->setTouchCallback({});
    // Drops the entries of the tap before, so that any entry left afterwards comes from the
    // cleared slot.
    calls.clear();
    h().tap(kIn);
    EXPECT_TRUE(calls.empty());
}

struct TearDownCase {
    const char* name;
    // The phase in whose callback the removal happens.
    TouchEventType when;
    int levelsUp;  // 0: the widget removes itself, 2: it removes its grand-parent
};
// Shows the row's name in test messages instead of the struct's bytes.
void PrintTo(const TearDownCase& c, std::ostream* os) { *os << c.name; }

// Adds the table parameter to the fixture above, which supplies makeWidget().
class WidgetTearDown : public WidgetCallbacks, public ::testing::WithParamInterface<TearDownCase> {};

// Removes the widget, or a node above it, from inside its own callback. The tree holds the last
// reference, so the dispatch must keep the widget alive for the rest of the call and then let it
// go.
TEST_P(WidgetTearDown, CallbackMayRemoveItsWidgetOrAncestors) {
    const TearDownCase& c = GetParam();
    engine::Node* grand = engine::Node::create();
    engine::Node* parent = engine::Node::create();
    scene()->addChild(grand);
    grand->addChild(parent);
    Widget* w = makeWidget(parent);
    // Does not keep the widget alive, and turns null once it is destroyed.
    engine::Weak<Widget> weak(w);
    h().frames(1);  // only the tree holds the widget now
    std::vector<TouchEventType> seen;
    w->setTouchCallback([&, levels = c.levelsUp, when = c.when](Widget* sender, TouchEventType type) {
        seen.push_back(type);
        if (type != when) return;
        engine::Node* target = sender;
        // Zero steps leave the target at the widget; two lead from the widget over its parent to
        // grand, whose removal takes the whole branch along.
        for (int i = 0; i < levels; ++i) target = target->parent();
        target->removeFromParent();
        // The widget is still whole until the callback returns.
        EXPECT_FALSE(sender->isRunning());
        EXPECT_EQ(sender->contentSize(), engine::Size(100, 100));
    });
    // The full path is sent even when the widget goes away at the press, to show that the rest of
    // the touch finds nobody. Removal in Began leaves one entry in seen, in Moved two and in Ended
    // three.
    h().touchDown(kIn);
    h().touchMove(kIn2);
    h().touchUp(kIn2);
    // Gives releases that wait for the end of a frame the time to happen before the weak reference
    // is checked.
    h().frames(2);

    EXPECT_EQ(seen.front(), TouchEventType::Began);
    EXPECT_EQ(seen.back(), c.when);  // nothing reaches a removed widget
    // Null shows that neither the dispatcher nor the unfinished touch still holds on to the
    // widget.
    EXPECT_EQ(weak.get(), nullptr);

    // Later touches on the spot are harmless.
    h().tap(kIn);
}

// The two-level rows remove the branch in each of the three phases; the widget removes just itself
// at the press and at the lift.
INSTANTIATE_TEST_SUITE_P(Table, WidgetTearDown,
                         ::testing::Values(TearDownCase{"SelfInBegan", TouchEventType::Began, 0},
                                           TearDownCase{"SelfInEnded", TouchEventType::Ended, 0},
                                           TearDownCase{"GrandParentInBegan", TouchEventType::Began, 2},
                                           TearDownCase{"GrandParentInMoved", TouchEventType::Moved, 2},
                                           TearDownCase{"GrandParentInEnded", TouchEventType::Ended, 2}),
                         [](const ::testing::TestParamInfo<TearDownCase>& info) { return std::string(info.param.name); });

TEST_F(WidgetCallbacks, WidgetKeepsTakingTouchesAfterBeingRemovedAndAddedAgain) {
    Widget* w = makeWidget(scene());
    int ended = 0;
    w->setTouchCallback([&](Widget*, TouchEventType t) { ended += t == TouchEventType::Ended; });
    // Without this reference the removal could destroy the widget, and adding it back would use a
    // dead pointer.
    engine::Ptr<Widget> keep(w);
    w->removeFromParent();  // with clean-up
    h().tap(kIn);
    EXPECT_EQ(ended, 0);
    // Neither the callback nor the touch switch is set again, so both must have survived the
    // removal.
    scene()->addChild(w);
    h().frames(1);
    h().tap(kIn);
    EXPECT_EQ(ended, 1);
}

// Both widgets cover the same square, so the drawing order alone decides. The first tap goes to
// the upper one and not to both; once that is switched off, the same tap falls through to the
// lower one.
TEST_F(WidgetCallbacks, TopmostTouchEnabledWidgetTakesTheTap) {
    Widget* under = makeWidget(scene());
    Widget* over = makeWidget(scene());  // added later: drawn above
    std::vector<std::string> who;
    under->setTouchCallback([&](Widget*, TouchEventType t) { if (t == TouchEventType::Ended) who.push_back("under"); });
    over->setTouchCallback([&](Widget*, TouchEventType t) { if (t == TouchEventType::Ended) who.push_back("over"); });
    h().tap(kIn);
    over->setTouchEnabled(false);
    h().tap(kIn);
    EXPECT_EQ(who, (std::vector<std::string>{"over", "under"}));
}

TEST_F(WidgetCallbacks, HitTestUsesTheWidgetsOwnSpace) {
    // Scaled by 2 about its centre and rotated a quarter turn: the box is (50, 50)-(250, 250).
    Widget* w = Widget::create();
    w->setContentSize({100, 100});
    w->setPosition(150, 150);
    // The side grows from 100 to 200, which is 100 to either side of the centre at (150, 150).
    w->setScale(2.0f);
    w->setRotation(90.0f);
    scene()->addChild(w);
    // This point is 90 from the centre on both axes, which is 45 in the widget's own unscaled
    // space and within its half side of 50. Without the scale the box would end at 100 and 200 and
    // miss it. Touch is not enabled here, so hitTest() judges geometry alone.
    EXPECT_TRUE(w->hitTest({60, 240}));
    EXPECT_TRUE(w->hitTest({245, 55}));
    // 110 to the left of the centre is 55 in the widget's own space, just past the half side of
    // 50; the next point fails in the same way on the other axis.
    EXPECT_FALSE(w->hitTest({40, 150}));
    EXPECT_FALSE(w->hitTest({150, 260}));

    // An empty widget (say, an image whose picture is missing) takes nothing, not even at its position.
    Widget* empty = Widget::create();
    empty->setPosition(400, 400);
    scene()->addChild(empty);
    EXPECT_FALSE(empty->hitTest({400, 400}));
}

TEST(WidgetDefaults, TouchEnabledOnlyForButtonsSlidersAndInputBoxes) {
    // There is no fixture here, so the test makes its own harness, and does so before it creates
    // any widget.
    engine::testing::Harness h;
    struct Row {
        const char* kind;
        Widget* widget;
        bool touch;
    };
    // The widgets join no scene and no frame runs before the checks, so the references left from
    // creation keep them alive.
    const Row rows[] = {
        {"widget", Widget::create(), false},
        {"image", engine::ui::ImageWidget::create(), false},
        {"text", engine::ui::Text::create(), false},
        {"ninepatch", engine::ui::NinePatchImage::create(""), false},
        {"button", engine::ui::Button::create(), true},
        {"slider", engine::ui::Slider::create(), true},
        {"input", engine::ui::TextInputBox::create({640, 250}, ""), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        // An assertion instead of an expectation, because the lines below go through the pointer.
        ASSERT_NE(r.widget, nullptr);
        EXPECT_EQ(r.widget->isTouchEnabled(), r.touch);
        // The centre anchor is the reason why tests that place a widget by its corner set the
        // anchor to (0, 0) first.
        EXPECT_EQ(r.widget->anchorPoint(), Vec2(0.5f, 0.5f));
        // Cascading is on for all these kinds, so a parent's opacity and colour pass through them
        // to their children.
        EXPECT_TRUE(r.widget->isCascadeOpacityEnabled());
        EXPECT_TRUE(r.widget->isCascadeColorEnabled());
    }
}

// ---- slider ---------------------------------------------------------------

class SliderTouch : public uitest::StageTest {};

TEST_F(SliderTouch, PercentFollowsTheFingerAndIsSetBeforeTheCallback) {
    auto* s = engine::ui::Slider::create();
    // The slider takes its size from the bar picture, and that width is the scale on which the
    // percentage is measured.
    s->loadBarPicture(uitest::kBar);  // 200 x 20
    s->setPosition(320, 300);         // spans x 220 .. 420
    scene()->addChild(s);
    ASSERT_EQ(s->contentSize(), engine::Size(200, 20));

    std::vector<std::pair<std::string, int>> seen;
    s->setTouchCallback([&](Widget* sender, TouchEventType t) {
        // Reading the percentage inside the callback is what shows that it is already up to date
        // when the callback runs. The cast holds because the callback is registered on a slider.
        seen.emplace_back(phaseName(t, sender->isHighlighted()),
                          static_cast<engine::ui::Slider*>(sender)->percent());
    });
    struct Move {
        float x;
        int percent;
    };
    h().touchDown({270, 300});
    // The value is (x - 220) / 200 in percent: 378 gives 158 / 200 = 79 and 222 gives 1. Positions
    // beyond the ends are clamped, so 500 gives 100 and 100 gives 0, and the slider keeps
    // following there although it is no longer highlighted.
    for (const Move& m : {Move{420, 100}, Move{500, 100}, Move{100, 0}, Move{378, 79}, Move{222, 1}})
        h().touchMove({m.x, 300});
    // Lifting at x = 600 would mean 100 percent if the release moved the slider. It does not: the
    // touch is cancelled and the value of the last move, 1, stays.
    h().touchUp({600, 300});

    const std::vector<std::pair<std::string, int>> expected = {
        {"began+", 25}, {"moved+", 100}, {"moved-", 100}, {"moved-", 0}, {"moved+", 79}, {"moved+", 1},
        {"cancelled", 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(s->percent(), 1);
}

TEST(SliderPercent, ClampedToZeroToHundred) {
    engine::testing::Harness h;
    auto* s = engine::ui::Slider::create();
    struct Row {
        int set, expect;
    };
    // Values outside the range are pulled to the nearer end, 150 to 100 and -5 to 0, instead of
    // being refused, which would leave the value of the row before. The ends themselves are valid.
    for (const Row& r : {Row{50, 50}, Row{150, 100}, Row{-5, 0}, Row{100, 100}, Row{0, 0}}) {
        s->setPercent(r.set);
        EXPECT_EQ(s->percent(), r.expect) << "set " << r.set;
    }
}

}  // namespace
