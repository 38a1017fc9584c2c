/*
 * Implements the touchable and drawable controls of the interface on top of one shared base.
 * Loading a picture resolves its name to a path and a size, and drawing later tests just the path,
 * so a failed load shows nothing. Touches come from a listener registered when a touch-enabled
 * control is on a running tree; the handlers update the highlight, then run the user callback, and
 * derived controls add their own step before or after calling the base handler. Since callbacks
 * and delegates may drop the last reference to a control, the methods that call them first hold a
 * Ptr to it. Text entry shares a single file-wide pointer to the box being edited, so opening one
 * box first closes another.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/PictureSize.h"

namespace engine::ui {

namespace {


Backend& backend() { return Director::instance().backend(); }

// The picture's size and resolved path; a picture that cannot be read is
// one log line (naming it), size 0 x 0 and no path, so nothing is drawn.
Size openPicture(const std::string& file, std::string& path) {
    const Size size = pictureSize(file, path);
    // One bad dimension is enough to drop the path. The draw methods test the path and not the
    // size, so clearing it here is what keeps a broken picture off the screen.
    if (size.width <= 0 || size.height <= 0) path.clear();
    return size;
}

// A font name as the text service wants it: resolved through the search
// paths when found there, else passed on as given (the service falls back to
// its default font). Empty stays empty: the default font.
TextStyle resolvedStyle(const TextStyle& style) {
    // Works on a copy, so the control keeps the font name it was given and the lookup is repeated
    // at each measure or draw.
    TextStyle out = style;
    if (!out.fontFile.empty()) {
        std::string path = Files::instance().fullPath(out.fontFile);
        if (!path.empty()) out.fontFile = std::move(path);
    }
    return out;
}

// Multiplies two channels where 255 stands for one, rounding to nearest through the + 127. 255
// with 200 gives (51000 + 127) / 255 = 200, so full tint changes nothing; 128 with 128 gives 16511
// / 255 = 64. The product is formed as unsigned, so it cannot overflow a byte before the division.
std::uint8_t mul255(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

// For pictures the displayed colour and opacity are the whole tint. Text has a colour of its own
// and goes through tinted() instead.
Color4 tintOf(const DrawContext& ctx) { return {ctx.color.r, ctx.color.g, ctx.color.b, ctx.opacity}; }

// A glyph colour tinted by the displayed colour and opacity.
Color4 tinted(const Color4& glyph, const DrawContext& ctx) {
    return {mul255(glyph.r, ctx.color.r), mul255(glyph.g, ctx.color.g), mul255(glyph.b, ctx.color.b),
            mul255(glyph.a, ctx.opacity)};
}

// Sets just the offset, and so relies on a default Transform being the identity.
Transform translation(float x, float y) {
    Transform t;
    t.tx = x;
    t.ty = y;
    return t;
}

// Number of UTF-8 code points (continuation bytes are not counted).
std::size_t codePoints(const std::string& s) {
    // Counts the bytes that start a code point, those not of the form 10xxxxxx. The two bytes C3
    // A9 count as 1, while a letter followed by a separate combining accent counts as 2.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Byte length of the first `count` code points of `s`.
std::size_t prefixBytes(const std::string& s, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops at the start of the code point after the last one wanted, so the continuation
            // bytes of that last one are included. For the bytes 61 C3 A9 62 and a count of 2 the
            // result is 3. A count beyond the end falls through to the full size.
            if (seen == count) return i;
            ++seen;
        }
    }
    return s.size();
}

// The box now being edited, or null. It is a plain pointer that keeps nothing alive, so both
// finishEditing() and the destructor must clear it.
TextInputBox* g_activeBox = nullptr;

}  // namespace

// ---------------------------------------------------------------------------
// Widget

Widget::Widget() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

// The listener's callbacks capture this as a raw pointer, so the registration has to go before the
// widget does.
Widget::~Widget() {
    if (listener_) {
        // The dispatcher holds its own reference while it is inside one of
        // the listener's callbacks (a widget destroyed by its own callback).
        Director::instance().events().removeListener(listener_);
        listener_->release();
        listener_ = nullptr;
    }
}

Widget* Widget::create() { return initAndAutorelease(new Widget()); }

bool Widget::init() { return Node::init(); }

void Widget::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // A press cut off by disabling would otherwise stay highlighted, because the end and cancel
    // handlers return early while touch is off.
    if (!enabled) highlighted_ = false;
    // Before the widget is running nothing is registered here; onEnter() does it. Disabling leaves
    // the listener in place, and the handlers refuse touches by testing touchEnabled_.
    if (enabled && isRunning() && !listener_) ensureListener();
}

void Widget::setTouchCallback(TouchCallback callback) { callback_ = std::move(callback); }

bool Widget::hitTest(const Vec2& world) const {
    const Size& size = contentSize();
    // An empty box (a picture that failed to load) never takes a touch.
    if (size.width <= 0 || size.height <= 0 || !isVisibleInTree()) return false;
    // Testing in the widget's own space lets the plain box from (0, 0) to the content size serve
    // however the widget is placed, scaled or rotated on stage.
    const Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

void Widget::onEnter() {
    Node::onEnter();
    if (touchEnabled_) ensureListener();
}

void Widget::ensureListener() {
    EventDispatcher& events = Director::instance().events();
    if (!listener_) {
        listener_ = SingleTouchListener::create();
        // The widget's own reference, kept across leaving and re-entering the stage and given back
        // in the destructor.
        listener_->retain();
        listener_->setSwallowTouches(true);
        // The lambdas call the member handlers, so a derived control's override receives the touch
        // first.
        listener_->onTouchBegan = [this](Touch* t, TouchEvent* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, TouchEvent* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, TouchEvent* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, TouchEvent* e) { onTouchCancelled(t, e); };
    } else {
        // A clean-up (removal from a running tree) may have dropped the
        // registration; registering afresh on entering covers both cases.
        events.removeListener(listener_);
    }
    events.addListener(listener_, this);
}

bool Widget::onTouchBegan(Touch* touch, TouchEvent*) {
    if (!touchEnabled_ || !hitTest(touch->location())) return false;
    // The press hook or the callback may remove this widget from its parent, and the handler must
    // still be able to finish.
    Ptr<Widget> keep(this);
    // Both positions start at the same point, so the moved position is valid even if the finger
    // never moves.
    beganAt_ = movedAt_ = touch->location();
    highlighted_ = true;
    pressStateChanged();
    fire(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, TouchEvent*) {
    if (!touchEnabled_) return;
    Ptr<Widget> keep(this);
    movedAt_ = touch->location();
    // The highlight goes off when the finger slides outside and returns when it comes back, yet
    // Moved is fired in both cases.
    highlighted_ = hitTest(movedAt_);
    pressStateChanged();
    fire(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, TouchEvent*) {
    if (!touchEnabled_) return;
    Ptr<Widget> keep(this);
    endedAt_ = touch->location();
    // Tested before the press hook and the callback run, since either could move, resize or hide
    // the widget and change the answer. A release outside the box is reported as Cancelled, so
    // Ended means a completed tap.
    const bool inside = hitTest(endedAt_);
    highlighted_ = false;
    pressStateChanged();
    fire(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(Touch* touch, TouchEvent*) {
    if (!touchEnabled_) return;
    Ptr<Widget> keep(this);
    endedAt_ = touch->location();
    highlighted_ = false;
    pressStateChanged();
    fire(TouchEventType::Cancelled);
}

void Widget::fire(TouchEventType type) {
    if (!callback_) return;
    // Declared before the copied callback and therefore destroyed after it, so the widget outlives
    // both the call and whatever the copy captured.
    Ptr<Widget> keep(this);
    // A copy, so that a callback replacing itself does not destroy the running function.
    TouchCallback callback = callback_;
    callback(this, type);
}

// ---------------------------------------------------------------------------
// ImageWidget

ImageWidget::ImageWidget() = default;

ImageWidget* ImageWidget::create() { return initAndAutorelease(new ImageWidget()); }
ImageWidget* ImageWidget::create(const std::string& file) { return initAndAutorelease(new ImageWidget(), file); }

bool ImageWidget::init() { return Widget::init(); }

bool ImageWidget::init(const std::string& file) {
    if (!ImageWidget::init()) return false;
    loadPicture(file);
    return true;
}

void ImageWidget::loadPicture(const std::string& file) {
    // An empty name keeps the current picture; it does not clear it.
    if (file.empty()) return;
    file_ = file;
    picture_ = openPicture(file, path_);
    // A failed load gives 0 x 0 here, which also stops the widget from taking touches.
    if (followPicture_) setContentSize(picture_);
}

void ImageWidget::setSizeFollowsPicture(bool follows) {
    followPicture_ = follows;
    // Uses the size remembered from the last load, so the file is not read again. Turning the
    // option off leaves the current size as it is.
    if (follows && !file_.empty()) setContentSize(picture_);
}

void ImageWidget::setNinePatch(bool on, const Rect& capInsets) {
    ninePatch_ = on;
    capInsets_ = capInsets;
}

void ImageWidget::draw(Renderer& renderer, const DrawContext& context) {
    if (path_.empty() || context.opacity == 0) return;
    if (ninePatch_)
        renderer.drawNinePatch(path_, capInsets_, contentSize(), context.world, tintOf(context));
    else
        renderer.drawImage(path_, contentSize(), context.world, tintOf(context));
}

// ---------------------------------------------------------------------------
// Text

Text::Text() = default;

Text* Text::create() { return initAndAutorelease(new Text()); }
Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return initAndAutorelease(new Text(), text, fontFile, fontSize);
}

bool Text::init() {
    if (!Widget::init()) return false;
    // Even an empty text is laid out once, so the content size is settled before anything is set.
    relayout();
    return true;
}

bool Text::init(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Widget::init()) return false;
    text_ = text;
    style_.fontFile = fontFile;
    style_.fontSize = fontSize;
    relayout();
    return true;
}

void Text::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Text::setFontName(const std::string& fontFile) {
    style_.fontFile = fontFile;
    relayout();
}

void Text::setFontSize(float size) {
    style_.fontSize = size;
    relayout();
}

// Colour does not affect the measured size, so no relayout is needed; draw() reads it afresh. The
// same goes for the two alignments below.
void Text::setTextColor(const Color4& color) { style_.color = color; }

void Text::setTextAreaSize(const Size& area) {
    area_ = area;
    relayout();
}

void Text::setHorizontalAlignment(HAlign a) { style_.hAlign = a; }
void Text::setVerticalAlignment(VAlign a) { style_.vAlign = a; }

// Must run after any change to the string, font, font size or area, because the content size is
// derived from them. A full area wins outright and the text is not measured.
void Text::relayout() {
    if (area_.width > 0 && area_.height > 0) {
        setContentSize(area_);
        return;
    }
    // No area: the measured size. A width alone wraps at it and lets the height follow the text.
    const float wrap = area_.width > 0 ? area_.width : 0.0f;
    Size measured = text_.empty() ? Size(0, 0) : backend().text().measure(resolvedStyle(style_), text_, wrap);
    // Keeps the whole given width even if the longest line is shorter, so alignment has the full
    // width to work in. With an area of 200 x 0 and text measured at 150 x 40 the size becomes 200
    // x 40; with empty text it is 200 x 0.
    if (wrap > 0) measured.width = wrap;
    setContentSize(measured);
}

void Text::draw(Renderer& renderer, const DrawContext& context) {
    if (text_.empty() || context.opacity == 0) return;
    // Must be the same wrap width as in relayout(), or the lines would break differently from the
    // measured size.
    const float wrap = area_.width > 0 ? area_.width : 0.0f;
    renderer.drawText(resolvedStyle(style_), text_, contentSize(), wrap, context.world,
                      tinted(style_.color, context));
}

// ---------------------------------------------------------------------------
// Button

Button::Button() { titleStyle_.hAlign = HAlign::Center; titleStyle_.vAlign = VAlign::Center; }

Button* Button::create() { return initAndAutorelease(new Button()); }
Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return initAndAutorelease(new Button(), normal, pressed, disabled);
}

bool Button::init() {
    if (!Widget::init()) return false;
    // The button is not running yet, so this only sets the flag and the listener follows in
    // onEnter().
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!Button::init()) return false;
    loadPictures(normal, pressed, disabled);
    return true;
}

// Each empty name leaves that state's picture as it was, so one picture can be replaced without
// naming the others.
void Button::loadPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!normal.empty()) {
        normal_ = normal;
        const Size size = openPicture(normal, normalPath_);
        // Only the normal picture sets the size. The pressed one is drawn into the same box, so
        // the button and its touch area do not jump during a press.
        if (followPicture_) setContentSize(size);
    }
    if (!pressed.empty()) {
        pressed_ = pressed;
        openPicture(pressed, pressedPath_);
    }
    if (!disabled.empty()) {
        disabled_ = disabled;
        openPicture(disabled, disabledPath_);
    }
}

void Button::setTitleText(const std::string& text) { title_ = text; }
void Button::setTitleFontSize(float size) { titleStyle_.fontSize = size; }
void Button::setTitleFontName(const std::string& fontFile) { titleStyle_.fontFile = fontFile; }
void Button::setTitleColor(const Color4& color) { titleStyle_.color = color; }

void Button::setNinePatch(bool on, const Rect& capInsets) {
    ninePatch_ = on;
    capInsets_ = capInsets;
}

void Button::draw(Renderer& renderer, const DrawContext& context) {
    if (context.opacity == 0) return;
    // Falls back to the normal picture while pressed if no pressed picture was given or it could
    // not be read.
    const std::string& path = (isHighlighted() && !pressedPath_.empty()) ? pressedPath_ : normalPath_;
    if (!path.empty()) {
        if (ninePatch_)
            renderer.drawNinePatch(path, capInsets_, contentSize(), context.world, tintOf(context));
        else
            renderer.drawImage(path, contentSize(), context.world, tintOf(context));
    }
    // Drawn after the picture so that it lies on top, and also when there is no picture at all.
    // The wrap width of 0 leaves the title unwrapped, and the constructor's alignment centres it
    // in the box.
    if (!title_.empty())
        renderer.drawText(resolvedStyle(titleStyle_), title_, contentSize(), 0.0f, context.world,
                          tinted(titleStyle_.color, context));
}

// ---------------------------------------------------------------------------
// Slider

Slider::Slider() = default;

Slider* Slider::create() { return initAndAutorelease(new Slider()); }

bool Slider::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Slider::loadBarPicture(const std::string& file) {
    if (file.empty()) return;
    bar_ = file;
    const Size size = openPicture(file, barPath_);
    // The bar alone gives the slider its size and so its touch area; a thumb reaching past the
    // bar's ends does not widen it.
    if (followPicture_) setContentSize(size);
}

void Slider::loadProgressPicture(const std::string& file) {
    if (file.empty()) return;
    progress_ = file;
    openPicture(file, progressPath_);
}

void Slider::loadThumbPicture(const std::string& file) {
    if (file.empty()) return;
    thumb_ = file;
    thumbSize_ = openPicture(file, thumbPath_);
}

// Clamping here lets followFinger() pass on values from outside the bar. The touch callback is not
// fired from here, so setting a value in code stays silent.
void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, 100); }

void Slider::followFinger(const Vec2& world) {
    const float width = contentSize().width;
    // Avoids a division by zero when the bar has no width.
    if (width <= 0) return;
    const float x = convertToNodeSpace(world).x;
    // On a bar 200 wide, x = 50 gives 25. A finger at x = -10 gives -5 and one at x = 230 gives
    // 115, which setPercent() turns into 0 and 100.
    setPercent(static_cast<int>(std::lround(x / width * 100.0f)));
}

bool Slider::onTouchBegan(Touch* touch, TouchEvent* event) {
    // The base handler tests this again, but a touch that misses must be refused before it can
    // change the value.
    if (!isTouchEnabled() || !hitTest(touch->location())) return false;
    // Moves the value before the base handler fires Began, so the callback already reads the new
    // percentage.
    followFinger(touch->location());
    return Widget::onTouchBegan(touch, event);
}

void Slider::onTouchMoved(Touch* touch, TouchEvent* event) {
    if (!isTouchEnabled()) return;
    // No hit test here: once the press has begun, the finger may leave the bar and still drag the
    // value.
    followFinger(touch->location());
    Widget::onTouchMoved(touch, event);
}

void Slider::draw(Renderer& renderer, const DrawContext& context) {
    if (context.opacity == 0) return;
    const Size& size = contentSize();
    const Color4 tint = tintOf(context);
    if (!barPath_.empty()) renderer.drawImage(barPath_, size, context.world, tint);
    // The filled width also places the thumb. At 25 percent of a 200 x 30 bar it is 50, and a 20 x
    // 20 thumb is drawn at (40, 5), its centre on the end of the filled part. At 0 percent the
    // progress picture is skipped and the thumb hangs half over the left edge.
    const float filled = size.width * static_cast<float>(percent_) / 100.0f;
    if (!progressPath_.empty() && filled > 0)
        renderer.drawImage(progressPath_, Size(filled, size.height), context.world, tint);
    if (!thumbPath_.empty()) {
        const Transform at =
            context.world * translation(filled - thumbSize_.width / 2, (size.height - thumbSize_.height) / 2);
        renderer.drawImage(thumbPath_, thumbSize_, at, tint);
    }
}

// ---------------------------------------------------------------------------
// NinePatchImage

NinePatchImage::NinePatchImage() = default;

NinePatchImage* NinePatchImage::create(const std::string& file, const Rect& capInsets) {
    return initAndAutorelease(new NinePatchImage(), file, capInsets);
}

bool NinePatchImage::init() { return Widget::init(); }

bool NinePatchImage::init(const std::string& file, const Rect& capInsets) {
    if (!NinePatchImage::init()) return false;
    capInsets_ = capInsets;
    loadPicture(file);
    return true;
}

// A later picture is fitted into the size already set, unlike in ImageWidget, where the size can
// follow each load.
void NinePatchImage::loadPicture(const std::string& file) {
    if (file.empty()) return;
    file_ = file;
    const Size size = openPicture(file, path_);
    // The picture's own size until the code gives another.
    if (contentSize() == Size()) setContentSize(size);
}

void NinePatchImage::draw(Renderer& renderer, const DrawContext& context) {
    if (path_.empty() || context.opacity == 0) return;
    renderer.drawNinePatch(path_, capInsets_, contentSize(), context.world, tintOf(context));
}

// ---------------------------------------------------------------------------
// TextInputBox

TextInputBox::TextInputBox() { style_.color = {0, 0, 0, 255}; }

TextInputBox::~TextInputBox() {
    // Editing ends with the box, silently: the delegate may be gone already.
    if (g_activeBox == this) g_activeBox = nullptr;
    // Only a box that is being edited ends the text input, so destroying an idle one does not
    // close the keyboard of another. finishEditing() is not used here because it would take a
    // reference to an object already being destroyed.
    if (editing_) {
        editing_ = false;
        backend().textInput().endEditing();
    }
}

TextInputBox* TextInputBox::create(const Size& size, const std::string& backgroundFile) {
    return initAndAutorelease(new TextInputBox(), size, backgroundFile);
}

bool TextInputBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool TextInputBox::init(const Size& size, const std::string& backgroundFile) {
    if (!TextInputBox::init()) return false;
    if (!backgroundFile.empty()) {
        background_ = backgroundFile;
        openPicture(backgroundFile, backgroundPath_);
    }
    // The given size holds whatever the background's own size is; the background is stretched to
    // it when drawn.
    setContentSize(size);
    return true;
}

// Cuts to the limit by code points, never inside one; a negative limit means none. The delegate is
// not told, unlike for typed text.
void TextInputBox::setText(const std::string& text) {
    if (maxLength_ >= 0 && codePoints(text) > static_cast<std::size_t>(maxLength_))
        text_ = text.substr(0, prefixBytes(text, static_cast<std::size_t>(maxLength_)));
    else
        text_ = text;
}

void TextInputBox::openKeyboard() {
    if (editing_) return;
    Ptr<TextInputBox> keep(this);
    // The other box is finished first, so its end of text input and its delegate call come before
    // this box begins. In the other order its endEditing() would close the input just opened here.
    if (g_activeBox && g_activeBox != this) g_activeBox->finishEditing();
    editing_ = true;
    g_activeBox = this;
    backend().textInput().beginEditing();
    if (delegate_) delegate_->editingDidBegin(this);
}

void TextInputBox::closeKeyboard() { finishEditing(); }

void TextInputBox::insertText(const std::string& utf8) {
    if (!editing_ || utf8.empty()) return;
    std::string add = utf8;
    if (maxLength_ >= 0) {
        const std::size_t have = codePoints(text_);
        // The comparison comes first because the subtraction is unsigned and would wrap to a huge
        // number if the text were already over the limit. With a limit of 5 and 3 code points
        // present, room is 2 and typing abcd adds ab.
        const std::size_t room = have >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - have;
        add = add.substr(0, prefixBytes(add, room));
    }
    // A full box drops the input without reporting a change.
    if (add.empty()) return;
    Ptr<TextInputBox> keep(this);
    text_ += add;
    if (delegate_) delegate_->textChanged(this, text_);
}

void TextInputBox::deleteBackward() {
    if (!editing_ || text_.empty()) return;
    Ptr<TextInputBox> keep(this);
    // Steps back from the last byte over continuation bytes to the start of the code point, so one
    // call removes one whole code point. For 61 C3 A9 cut goes from 2 to 1 and 61 remains.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.erase(cut);
    if (delegate_) delegate_->textChanged(this, text_);
}

// Only reports the key. The keyboard stays open and the text gains no line break unless the
// delegate acts.
void TextInputBox::pressReturn() {
    if (!editing_) return;
    Ptr<TextInputBox> keep(this);
    if (delegate_) delegate_->returnPressed(this);
}

void TextInputBox::finishEditing() {
    if (!editing_) return;
    Ptr<TextInputBox> keep(this);
    // The state is cleared before the service and the delegate are called, so a nested
    // closeKeyboard() returns at once and the delegate may open a box again.
    editing_ = false;
    if (g_activeBox == this) g_activeBox = nullptr;
    backend().textInput().endEditing();
    if (delegate_) delegate_->editingDidEnd(this);
}

TextInputBox* TextInputBox::activeBox() { return g_activeBox; }

void TextInputBox::onTouchEnded(Touch* touch, TouchEvent* event) {
    // Decided before the base handler, whose callback may move or hide the box. The reference
    // taken next spans both calls, since the base handler's own is gone by the time openKeyboard()
    // runs.
    const bool tapped = isTouchEnabled() && hitTest(touch->location());
    Ptr<TextInputBox> keep(this);
    Widget::onTouchEnded(touch, event);
    if (tapped) openKeyboard();
}

void TextInputBox::draw(Renderer& renderer, const DrawContext& context) {
    if (context.opacity == 0) return;
    const Size& size = contentSize();
    if (!backgroundPath_.empty())
        renderer.drawNinePatch(backgroundPath_, Rect(), size, context.world, tintOf(context));
    const bool showPlaceholder = text_.empty();
    const std::string& shown = showPlaceholder ? placeholder_ : text_;
    if (shown.empty()) return;
    // A small margin inside the background.
    constexpr float kMargin = 8.0f;
    // The margin comes off both sides: a 200 x 40 box leaves 184 x 24 for text, shifted by 8 each
    // way. A box narrower than 16 gets width 0 instead of a negative one.
    const Size box(std::max(0.0f, size.width - 2 * kMargin), std::max(0.0f, size.height - 2 * kMargin));
    const Color4 color = showPlaceholder ? placeholderColor_ : style_.color;
    renderer.drawText(resolvedStyle(style_), shown, box, box.width, context.world * translation(kMargin, kMargin),
                      tinted(color, context));
}

}  // namespace engine::ui
