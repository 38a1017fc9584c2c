#pragma once
// UI widgets (namespace engine::ui).
//
// A widget takes touches only while touch-enabled. At began it claims the touch
// (and swallows it) when the world location, converted into its space, lies in
// (0, 0, content size) and it and all its ancestors are visible; opacity does
// not matter. It then reports, to its single callback: Began; Moved on each
// move (tracking whether the finger is still inside: "highlighted"); and on
// release Ended when the finger is inside, else Cancelled. Registering a
// callback replaces the old one. The callback may switch the widget's touch
// off, hide or remove it or its ancestors, or open new layers.
//
// Widgets cascade opacity and colour to their descendants; their anchor is
// (0.5, 0.5) by default.
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/platform/Backend.h"

namespace engine {
class SingleTouchListener;
}

namespace engine::ui {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Replaces any callback the widget had; an empty function clears it.
    void setTouchCallback(TouchCallback callback);
    bool isHighlighted() const { return highlighted_; }
    // True when the world point, in the widget's space, lies in (0, 0, content
    // size) and the widget and all its ancestors are visible. An empty box never hits.
    virtual bool hitTest(const Vec2& world) const;

    const Vec2& touchBeganPosition() const { return beganAt_; }
    const Vec2& touchMovePosition() const { return movedAt_; }
    const Vec2& touchEndPosition() const { return endedAt_; }

    void onEnter() override;

protected:
    Widget();
    virtual bool onTouchBegan(Touch* touch, TouchEvent* event);
    virtual void onTouchMoved(Touch* touch, TouchEvent* event);
    virtual void onTouchEnded(Touch* touch, TouchEvent* event);
    virtual void onTouchCancelled(Touch* touch, TouchEvent* event);
    // Hooks for subclasses (the slider follows the finger); the callback runs after them.
    virtual void pressStateChanged() {}
    void fire(TouchEventType type);

private:
    void ensureListener();
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    TouchCallback callback_;
    SingleTouchListener* listener_ = nullptr;
    Vec2 beganAt_, movedAt_, endedAt_;
};

// A picture. Loading an empty name changes nothing; a missing picture is one
// log line naming it. The content size follows the picture unless that is
// switched off (layouts do so for nodes with an authored size), in which case
// the picture is stretched over the kept size.
//
// Cap insets of nine-patch drawing, here and below: the stretchable centre of
// the picture in picture pixels, measured from its top-left corner; an empty
// rectangle lets the renderer take the middle third of each side.
class ImageWidget : public Widget {
public:
    static ImageWidget* create();
    static ImageWidget* create(const std::string& file);
    bool init() override;
    virtual bool init(const std::string& file);

    void loadPicture(const std::string& file);
    const std::string& pictureFile() const { return file_; }
    // When false, the authored content size is kept across picture changes;
    // switching it back on takes the current picture's size.
    void setSizeFollowsPicture(bool follows);
    bool sizeFollowsPicture() const { return followPicture_; }
    // Nine-patch drawing of the picture with cap insets.
    void setNinePatch(bool on, const Rect& capInsets = {});

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    ImageWidget();

private:
    std::string file_;
    std::string path_;  // resolved; empty when the picture is missing
    Size picture_;      // the picture's own size
    bool followPicture_ = true;
    bool ninePatch_ = false;
    Rect capInsets_;
};

// A text. Without an area the content size is the measured size of the text;
// with an area the text wraps inside it and the content size is the area.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontName(const std::string& fontFile);
    const std::string& fontName() const { return style_.fontFile; }
    void setFontSize(float size);
    float fontSize() const { return style_.fontSize; }
    // The glyph colour (the node colour tints it further).
    void setTextColor(const Color4& color);
    const Color4& textColor() const { return style_.color; }
    // {0,0}: no area (the size is the measured text); {w,0}: wrap at w, the
    // height follows the text.
    void setTextAreaSize(const Size& area);
    const Size& textAreaSize() const { return area_; }
    void setHorizontalAlignment(HAlign a);
    void setVerticalAlignment(VAlign a);
    const TextStyle& style() const { return style_; }

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    Text();

private:
    void relayout();
    std::string text_;
    TextStyle style_;
    Size area_;
};

// A button with normal / pressed / disabled pictures (the pressed one while
// highlighted) and a title. Touch-enabled by default.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadPictures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    const std::string& normalFile() const { return normal_; }
    const std::string& pressedFile() const { return pressed_; }
    const std::string& disabledFile() const { return disabled_; }
    void setSizeFollowsPicture(bool follows) { followPicture_ = follows; }

    void setTitleText(const std::string& text);
    const std::string& titleText() const { return title_; }
    void setTitleFontSize(float size);
    float titleFontSize() const { return titleStyle_.fontSize; }
    void setTitleFontName(const std::string& fontFile);
    const std::string& titleFontName() const { return titleStyle_.fontFile; }
    void setTitleColor(const Color4& color);
    const Color4& titleColor() const { return titleStyle_.color; }
    // Nine-patch drawing of the pictures with cap insets.
    void setNinePatch(bool on, const Rect& capInsets = {});

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    Button();

private:
    std::string normal_, pressed_, disabled_;
    std::string normalPath_, pressedPath_, disabledPath_;
    bool followPicture_ = true;
    bool ninePatch_ = false;
    Rect capInsets_;
    std::string title_;
    TextStyle titleStyle_;
};

// A slider with an integer percent 0..100. The whole slider is its hit area;
// began and every move set the percent from the finger's x along the bar.
// Touch-enabled by default.
class Slider : public Widget {
public:
    static Slider* create();
    bool init() override;

    void loadBarPicture(const std::string& file);
    void loadProgressPicture(const std::string& file);
    void loadThumbPicture(const std::string& file);
    const std::string& barFile() const { return bar_; }
    const std::string& progressFile() const { return progress_; }
    const std::string& thumbFile() const { return thumb_; }
    // When false, the authored content size is kept when the bar picture changes.
    void setSizeFollowsPicture(bool follows) { followPicture_ = follows; }

    void setPercent(int percent);  // clamped to 0..100
    int percent() const { return percent_; }

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    Slider();
    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchMoved(Touch* touch, TouchEvent* event) override;

private:
    void followFinger(const Vec2& world);
    std::string bar_, progress_, thumb_;
    std::string barPath_, progressPath_, thumbPath_;
    Size thumbSize_;
    bool followPicture_ = true;
    int percent_ = 0;
};

// A picture drawn as nine patches over any size.
class NinePatchImage : public Widget {
public:
    static NinePatchImage* create(const std::string& file, const Rect& capInsets = {});
    bool init() override;
    bool init(const std::string& file, const Rect& capInsets);
    // Empty name: no change. The content size is the picture's until set.
    void loadPicture(const std::string& file);
    const std::string& pictureFile() const { return file_; }
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    const Rect& capInsets() const { return capInsets_; }
    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    NinePatchImage();

private:
    std::string file_;
    std::string path_;
    Rect capInsets_;
};

class TextInputBox;

class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;
    virtual void editingDidBegin(TextInputBox* box) { (void)box; }
    virtual void editingDidEnd(TextInputBox* box) { (void)box; }
    virtual void textChanged(TextInputBox* box, const std::string& text) { (void)box; (void)text; }
    virtual void returnPressed(TextInputBox* box) { (void)box; }
    virtual void keyboardWillShow() {}
    virtual void keyboardDidShow() {}
    virtual void keyboardWillHide() {}
    virtual void keyboardDidHide() {}
};

// A text-input box over a nine-patch background. A tap on the visible box, or
// openKeyboard(), starts editing through the platform's text input; while
// editing the platform feeds text (insertText / deleteBackward) and ends it
// (finishEditing). At most maxLength characters (UTF-8 code points).
class TextInputBox : public Widget {
public:
    static TextInputBox* create(const Size& size, const std::string& backgroundFile);
    bool init() override;
    bool init(const Size& size, const std::string& backgroundFile);
    // Destroyed while editing: editing ends without a call to the delegate.
    ~TextInputBox() override;

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setPlaceholder(const std::string& text) { placeholder_ = text; }
    const std::string& placeholder() const { return placeholder_; }
    void setMaxLength(int n) { maxLength_ = n; }
    int maxLength() const { return maxLength_; }
    void setFontSize(float size) { style_.fontSize = size; }
    float fontSize() const { return style_.fontSize; }
    void setFontColor(const Color4& color) { style_.color = color; }
    const Color4& fontColor() const { return style_.color; }
    void setPlaceholderFontColor(const Color4& color) { placeholderColor_ = color; }
    const Color4& placeholderFontColor() const { return placeholderColor_; }
    void setDelegate(TextInputDelegate* delegate) { delegate_ = delegate; }
    TextInputDelegate* delegate() const { return delegate_; }
    const std::string& backgroundFile() const { return background_; }

    // As if the box had been tapped (works while the box is hidden).
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return editing_; }

    // Platform side while editing.
    void insertText(const std::string& utf8);
    void deleteBackward();
    void pressReturn();
    void finishEditing();

    // The box being edited, if any.
    static TextInputBox* activeBox();

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    TextInputBox();
    // A tap (released on the box) starts editing.
    void onTouchEnded(Touch* touch, TouchEvent* event) override;

private:
    std::string text_, placeholder_, background_;
    std::string backgroundPath_;
    int maxLength_ = -1;
    TextStyle style_;
    Color4 placeholderColor_{128, 128, 128, 255};
    TextInputDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

}  // namespace engine::ui
