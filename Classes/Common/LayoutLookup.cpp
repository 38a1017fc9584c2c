#include "Common/LayoutLookup.h"

namespace Orvek {

namespace {

// Never freed: placeholders stay valid for whoever kept a pointer to one, and
// nothing is released during static destruction, after the engine is gone.
engine::RetainVector<engine::Node>& placeholders() {
    static auto* pool = new engine::RetainVector<engine::Node>();
    return *pool;
}

std::string parentLabel(const engine::Node* parent) {
    if (!parent) return "(no parent)";
    if (parent->name().empty()) return "(root)";
    return "\"" + parent->name() + "\"";
}

}  // namespace

namespace detail {

void notePlaceholder(engine::Node* placeholder, std::string_view layoutName, const engine::Node* parent,
                     const std::string& what, bool wrongKind) {
    const std::string layout(layoutName);
    const std::string under = parentLabel(parent);
    if (wrongKind) {
        engine::log("%s: node %s under %s is not of the kind the game expects; using a placeholder",
                    layout.c_str(), what.c_str(), under.c_str());
    } else {
        engine::log("%s: node %s not found under %s; using a placeholder", layout.c_str(), what.c_str(),
                    under.c_str());
    }
    if (placeholder) placeholders().pushBack(placeholder);
}

std::string describeTag(int tag) { return "with tag " + std::to_string(tag); }

}  // namespace detail

bool isLayoutPlaceholder(const engine::Node* node) { return node && placeholders().contains(node); }

}  // namespace Orvek
