#pragma once
// Internal: the drawing order of a subtree with each node's drawing context.
#include <vector>

#include "engine/scene/Node.h"

namespace engine::detail {

struct DrawItem {
    Node* node;
    DrawContext context;
};

// `root` and its subtree in drawing order: tree order (children with negative
// local z before their parent, the others after it, ascending local z, ties in
// order of arrival), then stably by global z. Hidden subtrees are skipped
// unless `includeHidden`. With `withContext` each item carries its world
// transform and displayed opacity and colour.
void collectDrawOrder(Node* root, bool includeHidden, bool withContext, std::vector<DrawItem>& out);

}  // namespace engine::detail
