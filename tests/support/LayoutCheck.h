#pragma once
// Checks that a layout file holds the nodes the code looks up.
//
// One row per look-up: the layout, the path of the parent inside it ("" for
// the root, "footer" or "itemList/item1" for deeper ones, names separated by
// "/", each a direct child of the one before), and the child: a name, or "#N"
// for a look-up by tag N. `kind` optionally names the engine class the code
// casts to ("button", "image", "text", "slider", "widget", "node").
//
//   const LayoutRow rows[] = {
//       {"GameScene.csb", "", "footer"},
//       {"GameScene.csb", "footer", "left", "button"},
//       {"GameScene.csb", "", "#0", "widget"},
//   };
//   expectLayoutRows(rows);
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace brimvale::testsupport {

struct LayoutRow {
    const char* layout;
    const char* parent;
    const char* child;
    const char* kind = nullptr;
};

inline engine::Node* layoutChild(engine::Node* parent, std::string_view key) {
    if (!parent) return nullptr;
    if (!key.empty() && key.front() == '#') return parent->childByTag(std::stoi(std::string(key.substr(1))));
    return parent->childByName(key);
}

inline bool hasKind(engine::Node* node, std::string_view kind) {
    using namespace engine::ui;
    if (kind == "button") return dynamic_cast<Button*>(node) != nullptr;
    if (kind == "image") return dynamic_cast<ImageWidget*>(node) != nullptr;
    if (kind == "text") return dynamic_cast<Text*>(node) != nullptr;
    if (kind == "slider") return dynamic_cast<Slider*>(node) != nullptr;
    if (kind == "widget") return dynamic_cast<Widget*>(node) != nullptr;
    return node != nullptr;
}

// Needs a running harness (the engine's files and backend); loads each layout
// once per row, which keeps the rows independent.
inline void expectLayoutRows(std::span<const LayoutRow> rows) {
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(std::string(row.layout) + " : " + row.parent + " / " + row.child);
        engine::Ptr<engine::Node> root = engine::ui::loadLayout(row.layout);
        ASSERT_TRUE(root);
        ASSERT_TRUE(engine::Files::instance().exists(row.layout)) << "layout file missing";
        engine::Node* parent = root.get();
        std::string_view path = row.parent;
        while (!path.empty()) {
            const auto slash = path.find('/');
            parent = layoutChild(parent, path.substr(0, slash));
            ASSERT_NE(parent, nullptr) << "parent path missing";
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        engine::Node* child = layoutChild(parent, row.child);
        ASSERT_NE(child, nullptr) << "child missing";
        if (row.kind) { EXPECT_TRUE(hasKind(child, row.kind)) << "child is not a " << row.kind; }
    }
}

}  // namespace brimvale::testsupport
