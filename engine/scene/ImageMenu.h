#pragma once
// A menu of tappable pictures. The menu is placed by its position (its anchor
// does not shift it) and positions its items relative to that position. It
// claims a touch only when an item lies under it, follows the finger between
// items (the item under the finger shows its pressed picture) and fires an
// item's callback when the touch ends on the same item; it swallows what it
// claims. Hidden items, or a hidden menu, take nothing.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Containers.h"
#include "engine/scene/Node.h"

namespace engine {

class SingleTouchListener;

class ImageMenuItem : public Node {
public:
    using Callback = std::function<void(ImageMenuItem* item)>;
    static ImageMenuItem* create(const std::string& normalFile, const std::string& pressedFile,
                                 Callback callback);
    bool init() override;
    bool init(const std::string& normalFile, const std::string& pressedFile, Callback callback);

    void setPressed(bool pressed) { pressed_ = pressed; }
    bool isPressed() const { return pressed_; }
    void activate();
    const std::string& normalFile() const { return normal_; }
    const std::string& pressedFile() const { return pressedFile_; }

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    ImageMenuItem();

private:
    std::string normal_;
    std::string pressedFile_;
    Callback callback_;
    bool pressed_ = false;
};

class ImageMenu : public Node {
public:
    static ImageMenu* create(std::initializer_list<ImageMenuItem*> items);
    bool init() override;
    bool init(std::initializer_list<ImageMenuItem*> items);
    ~ImageMenu() override;

    void addItem(ImageMenuItem* item);

protected:
    ImageMenu();

private:
    ImageMenuItem* itemAt(const Vec2& world) const;
    SingleTouchListener* listener_ = nullptr;
    void track(ImageMenuItem* item);
    Weak<ImageMenuItem> tracked_;  // the item under the finger during a claimed touch
};

}  // namespace engine
