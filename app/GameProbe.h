#pragma once
// What the scripted runner reads from the running game for `dump` and
// `select`, in one place. Off the play scene the view stack and the strip
// answer "nothing". Tests derive from GameProbe to stand in for a game state.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace app {

class GameProbe {
public:
    virtual ~GameProbe() = default;

    // Class names of the stacked room views, bottom first.
    virtual std::vector<std::string> views() const;
    // The top room view's current point (picture index).
    virtual int point() const;
    // Class names of the overlays on the current layer, bottom first: its
    // children that derive from BaseLayer, without the bare BaseLayers
    // (input blockers, the title's white fade layer).
    virtual std::vector<std::string> overlays() const;
    // Input blockers present: bare BaseLayers at global z 1000 on the current layer.
    virtual int blockers() const;
    // The inventory strip's six slots (item ids, 0 for empty); empty without a strip.
    virtual std::vector<int> slots() const;
    // The item selected in the strip, 0 for none.
    virtual int selected() const;
    // World centre of the strip slot that holds `itemId`, or nothing.
    virtual std::optional<engine::Vec2> slotCenter(int itemId) const;
};

// The class name of a node's dynamic type ("FrameLayer").
std::string className(const engine::Node& node);

}  // namespace app
