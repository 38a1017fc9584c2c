#pragma once
// The memo pad: freehand drawing with a pen and an eraser, undo of the last
// stroke, clearing everything, and one typed note. It slides in from the right
// edge over the whole play screen; sliding it out only hides it, so drawings
// and the note stay until the play scene is left.
//
// Every drawn piece is its own draw node on the canvas "back" at z-order 20,
// tagged with the number of the stroke it belongs to (0, 1, 2, ...). Undo and
// clear find the pieces by those tags, so the canvas layout holds no tagged
// children of its own (the text box carries -2, below every stroke number).
#include <string>

#include "Base/BaseLayer.h"
#include "engine/Engine.h"

class MemoLayer : public BaseLayer, public engine::ui::TextInputDelegate {
public:
    static constexpr const char* LAYOUT = "MemoLayer.csb";
    // Tag of the text box on the canvas.
    static constexpr int TEXT_BOX_TAG = -2;
    static constexpr int STROKE_Z = 20;
    static constexpr float SLIDE_SECONDS = 0.3f;
    // The note is never shown taller than this.
    static constexpr float NOTE_MAX_HEIGHT = 936.0f;

    static MemoLayer* create();

    void update(float dt) override;
    bool init() override;
    using BaseLayer::init;
    // The pad takes every touch while it is shown; each touch sequence is a stroke.
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    // Keyboard notifications: nothing to do.
    void keyboardWillShow() override {}
    void keyboardDidShow() override {}
    void keyboardWillHide() override {}
    void keyboardDidHide() override {}

    // The text box's events.
    void editBoxEditingDidBegin(engine::ui::TextInputBox* box);
    void editBoxEditingDidEnd(engine::ui::TextInputBox* box);
    void editBoxTextChanged(engine::ui::TextInputBox* box, const std::string& text);
    void editBoxReturn(engine::ui::TextInputBox* box);

    // Slide in (only while hidden) and out.
    void show();
    void close();
    // Undo the last stroke.
    void remove();
    // Clear the drawings and the note.
    void removeAll();
    // Tool buttons dimmed, `widget` lit. Nothing calls it.
    void lightupButton(engine::ui::Widget* widget);

    // Pen: black, 3 wide. Eraser: white, 15 wide (it paints white over the canvas).
    void selectPen();
    void selectEraser();

    engine::Node* getRoot() const { return root_; }
    engine::ui::Widget* getCanvas() const { return canvas_; }
    engine::ui::Widget* getToolPanel() const { return toolPanel_; }
    engine::ui::Text* getNote() const { return note_; }
    engine::ui::Button* getTypingCloseButton() const { return typingClose_; }
    engine::ui::Text* getBanner() const { return banner_; }
    engine::ui::Button* getCloseButton() const { return closeButton_; }
    engine::ui::Button* getPenButton() const { return penButton_; }
    engine::ui::Button* getEraserButton() const { return eraserButton_; }
    engine::ui::Button* getUndoButton() const { return undoButton_; }
    engine::ui::Button* getTrashButton() const { return trashButton_; }
    engine::ui::Button* getTextButton() const { return textButton_; }
    engine::ui::ImageWidget* getMarker() const { return marker_; }
    engine::ui::TextInputBox* getTextBox() const { return textBox_; }
    const engine::Color4F& getPenColor() const { return penColor_; }
    float getPenWidth() const { return penWidth_; }
    bool isTyping() const { return typing_; }
    int getStrokeCount() const { return strokeCount_; }

protected:
    MemoLayer() = default;

private:
    // engine::ui::TextInputDelegate
    void editingDidBegin(engine::ui::TextInputBox* box) override { editBoxEditingDidBegin(box); }
    void editingDidEnd(engine::ui::TextInputBox* box) override { editBoxEditingDidEnd(box); }
    void textChanged(engine::ui::TextInputBox* box, const std::string& text) override { editBoxTextChanged(box, text); }
    void returnPressed(engine::ui::TextInputBox* box) override { editBoxReturn(box); }

    bool createTextBox();
    void setupButtons();
    void removeStroke(int tag);
    void addPiece(engine::DrawNode* piece);

    engine::Node* root_ = nullptr;
    engine::ui::Widget* canvas_ = nullptr;
    engine::ui::Widget* toolPanel_ = nullptr;
    engine::ui::Text* note_ = nullptr;
    engine::ui::Button* typingClose_ = nullptr;
    engine::ui::Text* banner_ = nullptr;

    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* penButton_ = nullptr;
    engine::ui::Button* eraserButton_ = nullptr;
    engine::ui::Button* undoButton_ = nullptr;
    engine::ui::Button* trashButton_ = nullptr;
    engine::ui::Button* textButton_ = nullptr;
    engine::ui::ImageWidget* marker_ = nullptr;

    engine::ui::TextInputBox* textBox_ = nullptr;

    engine::Color4F penColor_{0, 0, 0, 1};
    float penWidth_ = 3.0f;
    bool typing_ = false;

    engine::Vec2 touchDown_;
    // (0, 0): the current stroke has no point yet.
    engine::Vec2 lastPoint_;
    int segmentCount_ = 0;
    int strokeCount_ = 0;
};
