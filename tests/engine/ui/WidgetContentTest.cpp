// Pictures, texts, buttons and the text-input box: sizes, drawing colours and
// the editing sequence.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

using engine::Size;
using engine::ui::ImageWidget;
using engine::ui::Text;

namespace {

// ---- image widget -----------------------------------------------------------

struct PictureCase {
    // Becomes the suffix of the test's name through the generator under the table, so it must be
    // unique there and hold only letters, digits and underscores.
    const char* name;
    // False turns size-following off after the first picture has loaded and gives the widget a
    // content size of 70 x 70 before the second load.
    bool follows;
    const char* first;   // loaded at creation
    const char* second;  // loaded afterwards
    Size size;           // content size at the end
    const char* file;    // pictureFile() at the end
    const char* logged;  // a log line that must appear once, or ""
};
// GoogleTest finds this by argument-dependent look-up and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class ImagePictures : public uitest::StageTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ImagePictures, SizeAndFileAfterLoading) {
    const PictureCase& c = GetParam();
    ImageWidget* w = ImageWidget::create(c.first);
    ASSERT_NE(w, nullptr);
    // Creation loads the first picture with following still at its default, so a fixed-size row
    // starts at 100 x 50 and is then set to 70 x 70. The second load must leave that size alone.
    if (!c.follows) {
        w->setSizeFollowsPicture(false);
        w->setContentSize({70, 70});
    }
    w->loadPicture(c.second);
    EXPECT_EQ(w->contentSize(), c.size);
    EXPECT_EQ(w->pictureFile(), c.file);
    // An empty string selects the stricter branch, where nothing at all may be logged. Otherwise
    // the name must appear in one line and that line must be the whole log, so a second message
    // about the same picture fails too. The fixture clears the log after starting the scene, which
    // keeps start-up lines out of the count.
    if (*c.logged) {
        EXPECT_EQ(logCount(c.logged), 1u);
        EXPECT_EQ(h().logLines().size(), 1u);
    } else {
        EXPECT_TRUE(h().logLines().empty());
    }
}

// An empty name and a missing file differ: the empty name keeps both the old picture and its size,
// while the missing file is still reported by pictureFile() and takes a following widget from 100
// x 50 to 0 x 0. With a fixed size the missing file changes the name but not the 70 x 70.
INSTANTIATE_TEST_SUITE_P(
    Table, ImagePictures,
    ::testing::Values(
        PictureCase{"FollowsNewPicture", true, uitest::kCard, uitest::kTile, {40, 30}, uitest::kTile, ""},
        PictureCase{"EmptyNameChangesNothing", true, uitest::kCard, "", {100, 50}, uitest::kCard, ""},
        PictureCase{"EmptyNameOnFixedSize", false, uitest::kCard, "", {70, 70}, uitest::kCard, ""},
        PictureCase{"FixedSizeKeptOnSwap", false, uitest::kCard, uitest::kTile, {70, 70}, uitest::kTile, ""},
        PictureCase{"MissingPictureFollowed", true, uitest::kCard, "ui_no_such.png", {0, 0}, "ui_no_such.png",
                    "ui_no_such.png"},
        PictureCase{"MissingPictureFixedSize", false, uitest::kCard, "ui_no_such.png", {70, 70}, "ui_no_such.png",
                    "ui_no_such.png"},
        PictureCase{"CreatedEmpty", true, "", "", {0, 0}, "", ""}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

class WidgetDrawing : public uitest::StageTest {
protected:
    // The base set-up gets the scene running, then the recording backend is put in place. The
    // renderer comes back by reference, so renderer_ is a borrowed pointer.
    void SetUp() override {
        uitest::StageTest::SetUp();
        renderer_ = &engine::testing::installRecordingBackend();
    }
    engine::testing::RecordingRenderer* renderer_ = nullptr;
};

// The widget sets no colour or opacity of its own, so the red and the 128 in its draw call can
// only have come down from the parent.
TEST_F(WidgetDrawing, PictureTintCarriesDisplayedColourAndOpacity) {
    engine::Node* parent = engine::Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    scene()->addChild(parent);
    ImageWidget* w = ImageWidget::create(uitest::kCard);
    parent->addChild(w);
    h().frames(1);

    auto calls = uitest::drawn(*renderer_, "image", uitest::kCard);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].size, Size(100, 50));
    EXPECT_EQ(calls[0].color, (engine::Color4{255, 0, 0, 128}));

    // A missing picture draws nothing.
    w->loadPicture("ui_no_such.png");
    // drawn() looks at the last frame alone, so a new frame is needed before the earlier picture's
    // call is out of view.
    h().frames(1);
    EXPECT_TRUE(uitest::drawn(*renderer_, "image").empty());
}

// The text colour and the node's tint are multiplied per channel. White text under yellow gives
// (255, 255, 0), and black text under white stays (0, 0, 0). The second half would fail if the
// tint replaced the text colour, because the text would then come out white.
TEST_F(WidgetDrawing, WhiteTextTintedYellowShowsYellow) {
    Text* t = Text::create("0", "", 30);
    t->setTextColor({255, 255, 255, 255});
    scene()->addChild(t);
    t->setColor(engine::colors::Yellow);
    h().frames(1);
    auto calls = uitest::drawn(*renderer_, "text", "0");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].color, (engine::Color4{255, 255, 0, 255}));

    t->setColor(engine::colors::White);
    t->setTextColor({0, 0, 0, 255});
    h().frames(1);
    calls = uitest::drawn(*renderer_, "text", "0");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].color, (engine::Color4{0, 0, 0, 255}));
}

// With its centre anchor the 100 x 50 button covers (270, 543)-(370, 593), so (330, 570) is on it
// and (320, 100) is off it.
TEST_F(WidgetDrawing, ButtonShowsPressedPictureWhileHighlightedAndItsTitle) {
    auto* b = engine::ui::Button::create(uitest::kCard, uitest::kTile);
    b->setPosition(320, 568);
    b->setTitleText("是");
    scene()->addChild(b);
    EXPECT_EQ(b->contentSize(), Size(100, 50));  // the normal picture's size

    struct Row {
        const char* step;
        const char* picture;
    };
    // The rows are one continuous touch and depend on their order: the finger that goes down in
    // the second row stays down until the last. "idle" matches none of the branches below and just
    // draws the untouched button.
    for (const Row& r : {Row{"idle", uitest::kCard}, Row{"down", uitest::kTile}, Row{"out", uitest::kCard},
                         Row{"back", uitest::kTile}, Row{"up", uitest::kCard}}) {
        SCOPED_TRACE(r.step);
        const std::string step = r.step;
        if (step == "down") h().touchDown({320, 568});
        if (step == "out") h().touchMove({320, 100});
        if (step == "back") h().touchMove({330, 570});
        if (step == "up") h().touchUp({330, 570});
        h().frames(1);
        auto images = uitest::drawn(*renderer_, "image");
        // One image in total means that the pressed picture takes the place of the normal one
        // instead of being drawn over it.
        ASSERT_EQ(images.size(), 1u);
        EXPECT_NE(images[0].detail.find(r.picture), std::string::npos) << images[0].detail;
        EXPECT_EQ(images[0].size, Size(100, 50));  // stretched over the button
        EXPECT_EQ(uitest::drawn(*renderer_, "text", "是").size(), 1u);
    }
}

// ---- text ---------------------------------------------------------------------

class TextMeasuring : public uitest::StageTest {
protected:
    // Measures with the widget's own style through the current backend, so the expected sizes
    // follow that backend's font metrics instead of fixed numbers. A wrap of 0 stands for text
    // without a width limit.
    Size measure(const Text* t, const std::string& s, float wrap) {
        engine::TextStyle style = t->style();
        return engine::Director::instance().backend().text().measure(style, s, wrap);
    }
};

TEST_F(TextMeasuring, ContentSizeIsTheMeasuredText) {
    Text* one = Text::create("第一行", "", 30);
    Text* two = Text::create("第一行\n第二行", "", 30);
    EXPECT_EQ(one->contentSize(), measure(one, "第一行", 0));
    EXPECT_EQ(two->contentSize(), measure(two, "第一行\n第二行", 0));
    EXPECT_GT(one->contentSize().height, 0.0f);
    // The line break makes a second line of the same width.
    EXPECT_GE(two->contentSize().height, 1.8f * one->contentSize().height);
    EXPECT_FLOAT_EQ(two->contentSize().width, one->contentSize().width);

    // Changing the string or the size lays the text out again.
    two->setString("第一行");
    EXPECT_EQ(two->contentSize(), one->contentSize());
    one->setFontSize(60);
    EXPECT_GT(one->contentSize().height, two->contentSize().height);
    // Empty text takes no room at all, not even the height of one line.
    one->setString("");
    EXPECT_EQ(one->contentSize(), Size(0, 0));
}

TEST_F(TextMeasuring, AreaFixesTheSizeAndAWidthAloneWraps) {
    // The string has no spaces, so wrapping it to a width has to break inside a word.
    const std::string longText(60, 'x');
    Text* t = Text::create(longText, "", 30);
    t->setTextAreaSize({630, 2272});
    EXPECT_EQ(t->contentSize(), Size(630, 2272));
    // With both sides of the area given, the text no longer has a say in the size, however short
    // it becomes.
    t->setString("short");
    EXPECT_EQ(t->contentSize(), Size(630, 2272));

    Text* w = Text::create(longText, "", 30);
    // Taken before the width is set, as the one-line height that the wrapped text must exceed.
    const float single = w->contentSize().height;
    // A height of 0 leaves that side open: the width becomes exactly 200 and the height is
    // measured from the wrapped lines.
    w->setTextAreaSize({200, 0});
    EXPECT_FLOAT_EQ(w->contentSize().width, 200.0f);
    EXPECT_EQ(w->contentSize().height, measure(w, longText, 200).height);
    EXPECT_GT(w->contentSize().height, single);  // wrapped onto several lines

    // Zero on both sides lifts the limit again, and the size returns to that of the unwrapped
    // text.
    w->setTextAreaSize({0, 0});
    EXPECT_EQ(w->contentSize(), measure(w, longText, 0));
}

// ---- text-input box -------------------------------------------------------------

// Wraps the headless backend and records the keyboard calls.
class KeyboardRecorder : public engine::Backend, public engine::TextInputService {
public:
    // Holds a reference to the same list that the delegate writes to, so keyboard calls and
    // delegate calls appear in the order in which they happened.
    explicit KeyboardRecorder(std::vector<std::string>& log) : log_(log), inner_(engine::makeHeadlessBackend()) {}
    engine::ImageService& images() override { return inner_->images(); }
    engine::TextService& text() override { return inner_->text(); }
    engine::AudioDevice& audio() override { return inner_->audio(); }
    // Returning itself is what routes the box's keyboard requests into the log; pictures, text and
    // audio still go to the wrapped backend.
    engine::TextInputService& textInput() override { return *this; }
    engine::Renderer* renderer() override { return nullptr; }
    void beginEditing() override { log_.push_back("keyboard up"); }
    void endEditing() override { log_.push_back("keyboard down"); }

private:
    std::vector<std::string>& log_;
    std::unique_ptr<engine::Backend> inner_;
};

class RecordingDelegate : public engine::ui::TextInputDelegate {
public:
    explicit RecordingDelegate(std::vector<std::string>& log) : log_(log) {}
    void editingDidBegin(engine::ui::TextInputBox*) override { log_.push_back("began"); }
    // Reads the text from the box at the moment of the call, so the entry shows what the box held
    // when editing ended. An empty box gives "ended " with the trailing space.
    void editingDidEnd(engine::ui::TextInputBox* box) override { log_.push_back("ended " + box->text()); }
    void textChanged(engine::ui::TextInputBox*, const std::string& text) override { log_.push_back("changed " + text); }
    void returnPressed(engine::ui::TextInputBox*) override { log_.push_back("return"); }

private:
    std::vector<std::string>& log_;
};

class TextInput : public uitest::StageTest {
protected:
    void SetUp() override {
        uitest::StageTest::SetUp();
        // Ownership of the recorder passes to the director, so the fixture keeps no pointer to it
        // and reads the results from events_.
        engine::Director::instance().setBackend(std::make_unique<KeyboardRecorder>(events_));
    }
    // The anchor (0, 1) puts the top left corner at the position, so the box reaches from y = 1026
    // down to 1026 - 250 = 776. The scene owns the box; the returned pointer is good for as long
    // as the box stays in the tree.
    engine::ui::TextInputBox* makeBox() {
        auto* box = engine::ui::TextInputBox::create({640, 250}, uitest::kCard);
        box->setAnchorPoint({0, 1});
        box->setPosition(0, 1026);
        box->setDelegate(&delegate_);
        scene()->addChild(box);
        return box;
    }
    // Declared before delegate_, which binds a reference to it on construction.
    std::vector<std::string> events_;
    RecordingDelegate delegate_{events_};
};

// Follows one session with a limit of five. "ab" leaves room for three characters, so the next
// insert is cut after the third and "z" is dropped. The limit counts characters, not bytes: the
// full text takes 2 + 3 * 3 = 11 bytes in UTF-8.
TEST_F(TextInput, EditingSequenceAndMaxLengthInCodePoints) {
    auto* box = makeBox();
    box->setMaxLength(5);
    box->setVisible(false);  // the game opens it from another button while hidden

    box->insertText("ignored");  // not editing yet
    EXPECT_EQ(engine::ui::TextInputBox::activeBox(), nullptr);
    box->openKeyboard();
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(engine::ui::TextInputBox::activeBox(), box);
    box->openKeyboard();  // already editing: nothing more
    box->insertText("ab");
    box->insertText("日本語です");  // only three of the five fit
    box->insertText("z");           // full: no change, no call
    // The character removed takes three bytes in UTF-8; taking off a single byte would leave a
    // broken sequence in the text.
    box->deleteBackward();          // removes one whole character
    // Return notifies the delegate but does not close the session, which is why the keyboard goes
    // down only at finishEditing().
    box->pressReturn();
    box->finishEditing();
    box->finishEditing();  // already ended: nothing more

    // The keyboard call comes before the delegate call at both ends of the session. The ignored
    // inserts and the repeated open and finish calls leave no entry.
    const std::vector<std::string> expected = {"keyboard up", "began",  "changed ab",    "changed ab日本語",
                                               "changed ab日本", "return", "keyboard down", "ended ab日本"};
    EXPECT_EQ(events_, expected);
    EXPECT_EQ(box->text(), "ab日本");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(engine::ui::TextInputBox::activeBox(), nullptr);

    // The limit also holds for text set from code, outside an editing session.
    box->setText("123456789");
    EXPECT_EQ(box->text(), "12345");
}

TEST_F(TextInput, TapOpensOnlyAVisibleTouchEnabledBox) {
    auto* box = makeBox();  // spans (0, 776)-(640, 1026)
    const engine::Vec2 inside{320, 900};
    struct Row {
        const char* name;
        bool visible, touch;
        bool opens;
    };
    // The row that opens the box comes last, because an open session would carry over into the
    // isEditing() check of a row after it. That row also leaves the box visible and touchable for
    // the slide-off check below.
    for (const Row& r : {Row{"hidden", false, true, false}, Row{"untouchable", true, false, false},
                         Row{"visible", true, true, true}}) {
        SCOPED_TRACE(r.name);
        box->setVisible(r.visible);
        box->setTouchEnabled(r.touch);
        h().tap(inside);
        EXPECT_EQ(box->isEditing(), r.opens);
    }
    box->finishEditing();
    // A press that slides off the box before lifting does not open it.
    h().touchDown(inside);
    // No move is sent first, so the place of the lift alone decides: y = 100 is far below the
    // lower edge at 776.
    h().touchUp({320, 100});
    EXPECT_FALSE(box->isEditing());
}

// typeText() returns false when no box is open. When one is, it enters the text and also ends the
// session, so the test itself does not call finishEditing().
TEST_F(TextInput, HarnessTypesIntoTheActiveBox) {
    auto* box = makeBox();
    EXPECT_FALSE(h().typeText("none open"));
    box->openKeyboard();
    EXPECT_TRUE(h().typeText("メモ"));
    EXPECT_EQ(box->text(), "メモ");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(events_.back(), "ended メモ");
}

TEST_F(TextInput, DestroyedWhileEditingEndsSilently) {
    auto* box = makeBox();
    // Lets go of the reference left from creation, so that the tree is the sole owner and the
    // removal below really destroys the box.
    h().frames(1);
    // A delegate of its own, since the fixture's one lives to the end of the test and could not be
    // destroyed before the box.
    auto delegate = std::make_unique<RecordingDelegate>(events_);
    box->setDelegate(delegate.get());
    box->openKeyboard();
    events_.clear();
    delegate.reset();          // the delegate goes first, as with a layer torn down
    box->removeFromParent();   // the last reference: destroyed here
    EXPECT_EQ(engine::ui::TextInputBox::activeBox(), nullptr);
    // The keyboard still has to be lowered, but there must be no "ended" entry: the box would have
    // to call a delegate that no longer exists.
    EXPECT_EQ(events_, std::vector<std::string>{"keyboard down"});
}

TEST_F(TextInput, OpeningASecondBoxEndsTheFirst) {
    auto* first = makeBox();
    auto* second = makeBox();
    first->openKeyboard();
    second->openKeyboard();
    EXPECT_FALSE(first->isEditing());
    EXPECT_EQ(engine::ui::TextInputBox::activeBox(), second);
    // The first session closes completely before the second one starts, so the keyboard goes down
    // and up again instead of staying up. "ended " has nothing after the space because the first
    // box is empty.
    const std::vector<std::string> expected = {"keyboard up", "began", "keyboard down", "ended ", "keyboard up",
                                               "began"};
    EXPECT_EQ(events_, expected);
}

}  // namespace
