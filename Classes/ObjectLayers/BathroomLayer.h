#pragma once
// The bathroom at the foot of the stairs: a plain navigation view that opens
// the bath tub, the shelf with the bottles, the way out and a picture of the
// aquarium. Also home of the few helpers every bathroom view shares.
#include <cstdint>
#include <string>

#include "ObjectLayers/ObjectLayer.h"

namespace BathroomViews {

// Loads the layout `layoutName`, adds its root to `view` and returns the
// root's "front", the view's only picture (a logged placeholder when the
// layout lacks it).
engine::ui::Widget* loadFront(engine::Node* view, const std::string& layoutName);
// A direct child of `parent` by name or by tag (a logged placeholder on a miss).
engine::ui::Widget* child(const engine::Node* parent, const std::string& name, const std::string& layoutName);
engine::ui::Widget* childByTag(const engine::Node* parent, int tag, const std::string& layoutName);

// Shown and hidden doors, bottles and shadows: a picture at this opacity is
// shown (a door open), at 0 hidden (a door closed).
constexpr std::uint8_t SHOWN = 255;
constexpr std::uint8_t HIDDEN = 0;
// Flips the widget between hidden and shown (anything not hidden counts as
// shown) and returns the new opacity.
std::uint8_t toggle(engine::ui::Widget* widget);

// Builds the view of class View that a tap opens and adds it as a child of
// `parent`, which it then covers; `what` names it in the log when it cannot
// be built.
template <class View>
void openView(engine::Node* parent, const char* what) {
    if (View* view = View::create()) {
        parent->addChild(view);
    } else {
        engine::log("the %s view could not be built", what);
    }
}

}  // namespace BathroomViews

class BathroomLayer : public ObjectLayer {
public:
    static BathroomLayer* create();
    bool init() override;
    // Nothing here depends on progress.
    void loadLayer() override;

protected:
    BathroomLayer() = default;
};
