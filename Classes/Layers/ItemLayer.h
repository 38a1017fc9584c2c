#pragma once
// The base of the interactive close-ups shown in the item viewer: a
// touch-enabled picture of one item, a tap handler that ignores the global
// touch lock (only the input blockers stop it), a timed picture swap that ends
// with the success sound, and the attachment of a close-up's own layout.
#include <functional>
#include <string>

#include "engine/Engine.h"

class ItemLayer : public engine::ui::ImageWidget {
public:
    // Every close-up and plain item picture is shown at this size, whatever
    // the size of its picture file.
    static constexpr float PICTURE_SIZE = 400.0f;

    static ItemLayer* create();
    bool init() override;
    using engine::ui::ImageWidget::init;

    // Runs `action` every time a touch ends on the widget.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> action);
    // Fades to `fileName` over one second with input blocked; at its end runs
    // `action` (may be empty), plays the success sound and lifts the block.
    void changeTexture(const std::string& fileName, std::function<void()> action);
    // Adds the close-up's own layout at (0, 0), hidden for the first 0.5 s.
    void setRootNode(engine::Node* root);

protected:
    ItemLayer() = default;

    // A tap on a battery lid, shared by the flashlight and the remote: the
    // first tap opens a closed lid; on an open lid the selected battery goes
    // in, or the battery that is in (`batteryIn`) comes out.
    static void tapBatteryLid(engine::ui::Widget* battery, engine::ui::Widget* lid, bool batteryIn,
                              const std::function<void()>& setBattery, const std::function<void()>& removeBattery);
    // `fn` after `seconds`, on this close-up.
    void runAfter(float seconds, std::function<void()> fn);
};
