/*
 * Runs the memo pad: touches become small draw nodes on the canvas, and a text box supplies one
 * typed note. Pieces drawn during one touch share the current stroke number as their tag, which is
 * what undo and clear work by. The typing flag, set and cleared by the text box events, stops
 * drawing while the keyboard is in use. show and close slide the same layer in and out, so its
 * contents outlive a closing.
 */
#include "Layers/MemoLayer.h"

#include <vector>

#include "Common/LayoutLookup.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/scene/Create.h"

namespace {

// Nodes of "MemoLayer.csb".
constexpr const char* kCanvas = "back";
constexpr const char* kToolPanel = "obj";
constexpr const char* kNote = "label";
constexpr const char* kTypingClose = "close";
constexpr const char* kBanner = "banner";
// In the tool panel.
constexpr const char* kClose = "close";
constexpr const char* kPen = "black";
constexpr const char* kEraser = "white";
constexpr const char* kUndo = "back";
constexpr const char* kTrash = "trash";
constexpr const char* kText = "label";
constexpr const char* kMarker = "image";

constexpr const char* kTextBoxBackground = "white.jpg";
// Hung by its top left corner at y 1026, the box covers y 776 to 1026.
const engine::Size kTextBoxSize{640, 250};
const engine::Vec2 kTextBoxPosition{0, 1026};
constexpr int kTextMaxLength = 1000;
constexpr float kFontSize = 30.0f;
// The note hangs 10 below the top of the text box.
constexpr float kNoteY = 1016.0f;
const engine::Size kNoteArea{630, 2272};
constexpr int kTypingCloseZ = 110;

constexpr float kToolPanelY = -100.0f;
constexpr float kOffScreenX = 640.0f;
constexpr float kEase = 2.0f;
constexpr float kPaperVolume = 0.7f;
constexpr float kTrashVolume = 1.0f;
constexpr float kTrashLock = 1.0f;
// Typing counts as finished only this long after the text box reports its end, so a touch that
// ends within that time leaves no dot.
constexpr float kTypingGrace = 0.1f;
constexpr std::uint8_t kSegmentOpacity = 216;
constexpr std::uint8_t kDimmed = 51;
// Safety cap of the removals per stroke number.
constexpr int kMaxRemovals = 10000;

const engine::Color4F kBlack{0, 0, 0, 1};
const engine::Color4F kWhite{1, 1, 1, 1};
constexpr float kPenWidth = 3.0f;
constexpr float kEraserWidth = 15.0f;

engine::FiniteTimeAction* eased(engine::FiniteTimeAction* action) { return engine::EaseInOut::create(action, kEase); }

}  // namespace

MemoLayer* MemoLayer::create() { return engine::initAndAutorelease(new MemoLayer()); }

void MemoLayer::update(float) {}

bool MemoLayer::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;

    root_ = engine::ui::loadLayout(LAYOUT);
    canvas_ = Orvek::findChild<engine::ui::Widget>(root_, kCanvas, LAYOUT);
    toolPanel_ = Orvek::findChild<engine::ui::Widget>(root_, kToolPanel, LAYOUT);
    note_ = Orvek::findChild<engine::ui::Text>(root_, kNote, LAYOUT);
    typingClose_ = Orvek::findChild<engine::ui::Button>(root_, kTypingClose, LAYOUT);
    banner_ = Orvek::findChild<engine::ui::Text>(root_, kBanner, LAYOUT);
    // The names "close", "back" and "label" are each used twice in the layout, so the tools must
    // be searched from the tool panel and not from the root.
    closeButton_ = Orvek::findChild<engine::ui::Button>(toolPanel_, kClose, LAYOUT);
    penButton_ = Orvek::findChild<engine::ui::Button>(toolPanel_, kPen, LAYOUT);
    eraserButton_ = Orvek::findChild<engine::ui::Button>(toolPanel_, kEraser, LAYOUT);
    undoButton_ = Orvek::findChild<engine::ui::Button>(toolPanel_, kUndo, LAYOUT);
    trashButton_ = Orvek::findChild<engine::ui::Button>(toolPanel_, kTrash, LAYOUT);
    textButton_ = Orvek::findChild<engine::ui::Button>(toolPanel_, kText, LAYOUT);
    marker_ = Orvek::findChild<engine::ui::ImageWidget>(toolPanel_, kMarker, LAYOUT);

    banner_->setVisible(false);
    toolPanel_->setPositionY(kToolPanelY);
    note_->setTextAreaSize(kNoteArea);
    setName(MemoManager::MEMO_LAYER_NAME);

    if (!createTextBox()) return false;
    setupButtons();

    // The pad must be off screen and hidden before show is called, since show returns at once on a
    // visible layer.
    setPosition(kOffScreenX, 0);
    setVisible(false);
    addChild(root_);
    show();
    return true;
}

bool MemoLayer::createTextBox() {
    textBox_ = engine::ui::TextInputBox::create(kTextBoxSize, kTextBoxBackground);
    if (!textBox_) return false;
    textBox_->setAnchorPoint({0, 1});
    textBox_->setPosition(kTextBoxPosition);
    textBox_->setMaxLength(kTextMaxLength);
    textBox_->setFontSize(kFontSize);
    textBox_->setFontColor(engine::Color4{0, 0, 0, 255});
    textBox_->setPlaceholderFontColor(engine::Color4{0, 0, 0, 255});
    // The layer is the box's delegate: its begin and end events reach editBoxEditingDidBegin and
    // editBoxEditingDidEnd, which swap the box and the note.
    textBox_->setDelegate(this);
    textBox_->setTag(TEXT_BOX_TAG);
    textBox_->setVisible(false);
    canvas_->addChild(textBox_);

    note_->setPositionY(kNoteY);
    typingClose_->setLocalZOrder(kTypingCloseZ);
    typingClose_->setGlobalZOrder(static_cast<float>(kTypingCloseZ));
    return true;
}

void MemoLayer::setupButtons() {
    setWidgetEvent(closeButton_, [this] { close(); });
    setWidgetEvent(penButton_, [this] { selectPen(); });
    setWidgetEvent(eraserButton_, [this] { selectEraser(); });
    setWidgetEvent(undoButton_, [this] { remove(); });
    setWidgetEvent(trashButton_, [this] { removeAll(); });
    // Only opens the keyboard; the switch to typing mode is made in editBoxEditingDidBegin.
    setWidgetEvent(textButton_, [this] { textBox_->openKeyboard(); });
}

void MemoLayer::selectPen() {
    penColor_ = kBlack;
    penWidth_ = kPenWidth;
    marker_->setPosition(penButton_->position());
}

// Eraser strokes are ordinary pieces in white, with their own stroke number, so undoing one brings
// back what it covered.
void MemoLayer::selectEraser() {
    penColor_ = kWhite;
    penWidth_ = kEraserWidth;
    marker_->setPosition(eraserButton_->position());
}

// ---- sliding -----------------------------------------------------------------

void MemoLayer::show() {
    if (isVisible()) return;

    GameManager::getInstance()->createTouchBlockLayer(SLIDE_SECONDS);
    AdManager::getInstance()->hideNativeMovie();
    // The pad's own buttons stay dead until it has arrived.
    GameManager::isTouch = true;

    root_->setOpacity(0);
    root_->runAction(eased(engine::FadeIn::create(SLIDE_SECONDS)));

    setVisible(true);
    // The flag is released by the last step of the slide, so it holds for the full 0.3 seconds.
    runAction(engine::Sequence::create({eased(engine::MoveTo::create(SLIDE_SECONDS, {0, 0})),
                                        engine::Call::create([] { GameManager::isTouch = false; })}));

    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, kPaperVolume);
}

void MemoLayer::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, kPaperVolume);
    GameManager::getInstance()->createTouchBlockLayer(SLIDE_SECONDS);

    root_->runAction(eased(engine::FadeOut::create(SLIDE_SECONDS)));
    runAction(engine::Sequence::create({eased(engine::MoveTo::create(SLIDE_SECONDS, {kOffScreenX, 0})),
                                        engine::Call::create([this] {
                                            // Hiding the layer lets show run again and makes
                                            // onTouchBegan refuse touches.
                                            setVisible(false);
                                            if (GameManager::getInstance()->isMenuLayer())
                                                AdManager::getInstance()->showPanelView();
                                        })}));
}

// ---- drawing -----------------------------------------------------------------

bool MemoLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    touchDown_ = touch->location();
    return isVisible();
}

void MemoLayer::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    const engine::Vec2 location = touch->location();
    // The first move of a touch only stores its point, as lastPoint_ is still (0, 0). With a touch
    // down at (100, 100) and moves to (110, 100) and (120, 100), one segment is drawn, from 110 to
    // 120.
    if (lastPoint_ != engine::Vec2() && location != touchDown_ && !typing_) {
        engine::DrawNode* piece = engine::DrawNode::create();
        if (piece) {
            piece->setOpacity(kSegmentOpacity);
            piece->drawSegment(lastPoint_, location, penWidth_, penColor_);
            addPiece(piece);
            // Grows by the line width cut to a whole number, not by one. Apart from the log, the
            // sum is only compared with zero, to tell a drawn stroke from a tap.
            segmentCount_ += static_cast<int>(piece->lineWidth());
        }
    }
    lastPoint_ = location;
}

void MemoLayer::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (segmentCount_ == 0 && !typing_) {
        // A tap, or a stroke with a single move: a dot where the finger left.
        engine::DrawNode* piece = engine::DrawNode::create();
        if (piece) {
            piece->drawDot(touch->location(), penWidth_, penColor_);
            addPiece(piece);
        }
    }
    // Moves on only after the dot is added, so that the dot still carries the number of its own
    // touch and the next touch gets a new one.
    ++strokeCount_;
    engine::log("count %d", segmentCount_);
    engine::log("draw count %d", strokeCount_);
    segmentCount_ = 0;
    // Back to "no point yet"; otherwise the next stroke would be joined to the end of this one.
    lastPoint_ = engine::Vec2();
}

void MemoLayer::addPiece(engine::DrawNode* piece) {
    // Strokes are numbered from 0, so the current count is the number of the stroke being drawn.
    piece->setTag(strokeCount_);
    canvas_->addChild(piece, STROKE_Z);
}

// Each call removes a single child, so the loop repeats until none with the tag is left: a stroke
// of 12 segments takes 13 calls, the last finding nothing.
void MemoLayer::removeStroke(int tag) {
    for (int i = 0; i < kMaxRemovals; ++i)
        if (!canvas_->removeChildByTag(tag)) break;
}

void MemoLayer::remove() {
    engine::log("%d", strokeCount_);
    // With no stroke there is nothing to undo; the stroke number -1 would be
    // the tag of every untagged node.
    if (strokeCount_ <= 0) return;
    // With a count of 3 the strokes are 0, 1 and 2: number 2 goes and the count becomes 2, so the
    // next stroke takes the freed number.
    removeStroke(strokeCount_ - 1);
    --strokeCount_;
}

void MemoLayer::removeAll() {
    note_->setString("");
    textBox_->setText("");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRASH, kTrashVolume);

    engine::ui::Button* trash = trashButton_;
    // Locks the button for one second, so quick repeated taps do not clear and play the sound
    // again.
    trash->setTouchEnabled(false);
    runAction(engine::Sequence::create(
        {engine::Delay::create(kTrashLock), engine::Call::create([trash] { trash->setTouchEnabled(true); })}));

    engine::log("%d", strokeCount_);
    for (int tag = 0; tag < strokeCount_; ++tag) removeStroke(tag);
    // Reset only after the loop, which needs the old count to reach every stroke number.
    strokeCount_ = 0;
}

void MemoLayer::lightupButton(engine::ui::Widget* widget) {
    for (engine::ui::Widget* tool : std::vector<engine::ui::Widget*>{textButton_, trashButton_, penButton_,
                                                                      eraserButton_, undoButton_})
        tool->setOpacity(kDimmed);
    // Passing null leaves all five tools dimmed.
    if (widget) widget->setOpacity(255);
}

// ---- the typed note ----------------------------------------------------------

void MemoLayer::editBoxEditingDidBegin(engine::ui::TextInputBox*) {
    typingClose_->setVisible(true);
    typingClose_->setOpacity(0);
    typingClose_->runAction(engine::FadeIn::create(0.2f));
    textBox_->setVisible(true);
    note_->setVisible(false);
    // From here on moves draw no segments and lifted touches leave no dots.
    typing_ = true;
}

void MemoLayer::editBoxEditingDidEnd(engine::ui::TextInputBox* box) {
    const std::string text = box ? box->text() : textBox_->text();

    // Laid out as the note shows it: the default font at size 30, wrapped at the note's width.
    float height = 0.0f;
    if (engine::ui::Text* measure = engine::ui::Text::create(text, "", kFontSize)) {
        // Height 0 leaves the measured text unbounded, so contentSize gives the full wrapped
        // height. If the measuring text cannot be made, the height stays 0 and the note keeps its
        // full size.
        measure->setTextAreaSize({kNoteArea.width, 0});
        height = measure->contentSize().height;
    }

    textBox_->setVisible(false);
    note_->setVisible(true);
    note_->setString(text);
    typingClose_->setVisible(false);
    runAction(engine::Sequence::create(
        {engine::Delay::create(kTypingGrace), engine::Call::create([this] { typing_ = false; })}));

    // A text 1872 high gets scale 936 / 1872 = 0.5, which narrows it as well. Shorter texts are
    // set back to 1, undoing the shrinking of an earlier long note.
    note_->setScale(height > NOTE_MAX_HEIGHT ? NOTE_MAX_HEIGHT / height : 1.0f);
}

void MemoLayer::editBoxTextChanged(engine::ui::TextInputBox*, const std::string&) {}

void MemoLayer::editBoxReturn(engine::ui::TextInputBox*) {}
