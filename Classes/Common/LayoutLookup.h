#pragma once
// Finding the nodes of a loaded layout without trusting the layout file.
//
// A lookup that misses (no direct child of that name or tag, or one of another
// kind than asked for) writes one log line naming the layout, the parent and
// the name, and hands back a placeholder: a fresh node of the asked type that
// belongs to no tree. The caller may use it like the real node (set its
// opacity, run actions on it, attach a tap handler); nothing shows and nothing
// fires, and the game goes on. Placeholders are kept alive until the process
// ends, so a caller may hold on to one as long as it likes.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Engine.h"

namespace Orvek {

namespace detail {

// Makes a fresh node of type T (each type's own no-argument creation, or the
// plainest one it has).
template <class T>
T* makePlaceholder() {
    if constexpr (std::is_same_v<T, engine::ui::NinePatchImage>) {
        return engine::ui::NinePatchImage::create("", engine::Rect());
    } else if constexpr (std::is_same_v<T, engine::ui::TextInputBox>) {
        return engine::ui::TextInputBox::create(engine::Size(), "");
    } else if constexpr (std::is_same_v<T, engine::ColorLayer>) {
        return engine::ColorLayer::create(engine::Color4{0, 0, 0, 0});
    } else {
        return T::create();
    }
}

// Logs the miss and keeps `placeholder` alive for good (null-safe).
void notePlaceholder(engine::Node* placeholder, std::string_view layoutName, const engine::Node* parent,
                     const std::string& what, bool wrongKind);

std::string describeTag(int tag);

}  // namespace detail

// The direct child of `parent` called `name`, as a T; a placeholder T (and a
// log line naming `layoutName`) when there is none or it is of another kind.
// Never null.
template <class T = engine::Node>
T* findChild(const engine::Node* parent, std::string_view name, std::string_view layoutName) {
    engine::Node* found = parent ? parent->childByName(name) : nullptr;
    if (T* typed = dynamic_cast<T*>(found)) return typed;
    T* placeholder = detail::makePlaceholder<T>();
    placeholder->setName(std::string(name));
    detail::notePlaceholder(placeholder, layoutName, parent, "\"" + std::string(name) + "\"", found != nullptr);
    return placeholder;
}

// The same by tag.
template <class T = engine::Node>
T* findChildByTag(const engine::Node* parent, int tag, std::string_view layoutName) {
    engine::Node* found = parent ? parent->childByTag(tag) : nullptr;
    if (T* typed = dynamic_cast<T*>(found)) return typed;
    T* placeholder = detail::makePlaceholder<T>();
    placeholder->setTag(tag);
    detail::notePlaceholder(placeholder, layoutName, parent, detail::describeTag(tag), found != nullptr);
    return placeholder;
}

// True when `node` is a placeholder handed out by a lookup that missed.
bool isLayoutPlaceholder(const engine::Node* node);

}  // namespace Orvek
