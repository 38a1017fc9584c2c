/*
 * Shows pictures that act as buttons and turns touches into calls of their callbacks. The menu
 * registers one swallowing touch listener in init. Its began, moved and ended handlers look up the
 * item under the finger with itemAt and hand it to track, which moves the pressed flag from the
 * old item to the new one. That flag decides which of an item's two files draw sends to the
 * renderer. A touch that ends on the tracked item goes to activate, which runs the stored
 * callback.
 */
#include "engine/scene/ImageMenu.h"

#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/PictureSize.h"
#include "engine/scene/Touch.h"

namespace engine {

// ---- ImageMenuItem ----------------------------------------------------------

ImageMenuItem::ImageMenuItem() { setAnchorPoint({0.5f, 0.5f}); }

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& pressedFile, Callback callback) {
    return initAndAutorelease(new ImageMenuItem(), normalFile, pressedFile, std::move(callback));
}

bool ImageMenuItem::init() { return Node::init(); }

bool ImageMenuItem::init(const std::string& normalFile, const std::string& pressedFile, Callback callback) {
    if (!init()) return false;
    normal_ = normalFile;
    // An empty pressed name falls back to the normal picture, so the item still has something to
    // draw while pressed.
    pressedFile_ = pressedFile.empty() ? normalFile : pressedFile;
    callback_ = std::move(callback);
    std::string resolved;
    // The size comes from the normal picture alone. It is both the hit area in itemAt and the size
    // at which either picture is drawn.
    setContentSize(pictureSize(normal_, resolved));
    return true;
}

void ImageMenuItem::activate() {
    if (!callback_) return;
    // Copied: the callback may replace or destroy this item.
    Callback callback = callback_;
    callback(this);
}

void ImageMenuItem::draw(Renderer& renderer, const DrawContext& context) {
    const std::string& file = pressed_ ? pressedFile_ : normal_;
    if (file.empty() || context.opacity == 0) return;
    const std::string path = Files::instance().fullPath(file);
    if (path.empty()) return;
    renderer.drawImage(path, contentSize(), context.world,
                       {context.color.r, context.color.g, context.color.b, context.opacity});
}

// ---- ImageMenu --------------------------------------------------------------

ImageMenu::ImageMenu() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

ImageMenu::~ImageMenu() {
    // The listener's handlers capture this menu, so they must not outlive it. The pointer is still
    // null when init failed before creating the listener.
    if (listener_) Director::instance().events().removeListener(listener_);
}

ImageMenu* ImageMenu::create(std::initializer_list<ImageMenuItem*> items) {
    return initAndAutorelease(new ImageMenu(), items);
}

bool ImageMenu::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance().windowSize());
    listener_ = SingleTouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, TouchEvent*) {
        // Checks the whole ancestor chain here because itemAt tests only each item's own visible
        // flag.
        if (!isVisibleInTree()) return false;
        ImageMenuItem* item = itemAt(touch->location());
        if (!item) return false;
        track(item);
        return true;
    };
    // Off the items itemAt gives null, which unpresses the old item but keeps the touch, so
    // sliding back onto an item presses it again.
    listener_->onTouchMoved = [this](Touch* touch, TouchEvent*) { track(itemAt(touch->location())); };
    listener_->onTouchEnded = [this](Touch* touch, TouchEvent*) {
        ImageMenuItem* item = itemAt(touch->location());
        // Compared before track(nullptr) clears tracked_. The null test matters when the touch
        // ends on empty space, where both sides are null and would count as equal.
        const bool same = item && item == tracked_.get();
        track(nullptr);
        if (same) item->activate();  // last: the callback may remove the menu
    };
    listener_->onTouchCancelled = [this](Touch*, TouchEvent*) { track(nullptr); };
    Director::instance().events().addListener(listener_, this);
    return true;
}

bool ImageMenu::init(std::initializer_list<ImageMenuItem*> items) {
    if (!init()) return false;
    for (ImageMenuItem* item : items) addItem(item);
    return true;
}

void ImageMenu::addItem(ImageMenuItem* item) {
    if (item) addChild(item);
}

void ImageMenu::track(ImageMenuItem* item) {
    ImageMenuItem* old = tracked_.get();
    if (old == item) return;
    if (old) old->setPressed(false);
    tracked_ = item;
    if (item) item->setPressed(true);
}

ImageMenuItem* ImageMenu::itemAt(const Vec2& world) const {
    // The topmost visible item under the point.
    const std::vector<Node*> sorted = sortedChildren();
    // Walks from the end because sortedChildren puts the topmost last: of two overlapping items
    // with local z 0 and 1, the one with 1 is found.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        auto* item = dynamic_cast<ImageMenuItem*>(*it);
        if (!item || !item->isVisible()) continue;
        // In the item's own space the test is a plain rectangle from the origin, whatever the
        // item's scale or rotation.
        const Vec2 local = item->convertToNodeSpace(world);
        const Size& size = item->contentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

}  // namespace engine
