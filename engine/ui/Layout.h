#pragma once
// The layout loader: a layout file (our JSON node tree, stored under the
// ".csb" names; see docs/layout-format.md) becomes a fresh node tree at every
// load, autoreleased and not yet on stage. A missing or malformed file is one
// log line naming the file and yields an empty node; an unknown kind or key is
// one log line with the file and the node path and skips only that node.
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace engine::ui {

Node* loadLayout(const std::string& file);
// The same from text (`source` names it in log lines).
Node* loadLayoutFromText(std::string_view json, const std::string& source);

}  // namespace engine::ui
