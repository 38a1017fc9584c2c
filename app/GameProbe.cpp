/*
 * Answers the script runner's questions by reading the live scene tree, changing nothing. Each
 * call starts again from the scene manager's current layer, so no pointer is kept from one frame
 * to the next. Questions about rooms and items go through the play scene and its strip, those
 * about overlays and blockers straight to the layer's children. Off the play scene the helpers
 * give null, which becomes 0 or an empty result.
 */
#include "app/GameProbe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Base/BaseLayer.h"
#include "Base/OrvekScene.h"
#include "Layers/ItemListLayer.h"
#include "Manager/SceneManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Scenes/GameScene.h"

namespace app {
namespace {

constexpr float kBlockerGlobalZ = 1000.0f;

// A blocker or the title's fade layer: a BaseLayer with nothing derived.
bool isBareBaseLayer(const engine::Node& node) { return typeid(node) == typeid(BaseLayer); }

engine::Node* currentLayer() { return SceneManager::getInstance()->currentLayer; }

}  // namespace

std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

namespace {
GameScene* playScene() { return GameScene::fromCurrentLayer(); }
ItemListLayer* strip() {
    GameScene* scene = playScene();
    return scene ? scene->getItemListLayer() : nullptr;
}
}  // namespace

std::vector<std::string> GameProbe::views() const {
    std::vector<std::string> names;
    if (GameScene* scene = playScene()) {
        for (ObjectLayer* view : scene->getObjectLayers()) names.push_back(className(*view));
    }
    return names;
}

int GameProbe::point() const {
    GameScene* scene = playScene();
    ObjectLayer* top = scene ? scene->getTopObjectLayer() : nullptr;
    return top ? top->getCurrentPoint() : 0;
}

std::vector<std::string> GameProbe::overlays() const {
    std::vector<std::string> names;
    engine::Node* layer = currentLayer();
    if (!layer) return names;
    // The sorted list gives the order from bottom to top; blockers only counts, so the plain child
    // list is enough there.
    for (engine::Node* child : layer->sortedChildren()) {
        // The cast accepts every class derived from BaseLayer as well as BaseLayer itself, so the
        // exact type has to be excluded separately.
        if (dynamic_cast<BaseLayer*>(child) && !isBareBaseLayer(*child)) names.push_back(className(*child));
    }
    return names;
}

int GameProbe::blockers() const {
    int count = 0;
    engine::Node* layer = currentLayer();
    if (!layer) return count;
    for (engine::Node* child : layer->children()) {
        if (isBareBaseLayer(*child) && child->globalZOrder() == kBlockerGlobalZ) ++count;
    }
    return count;
}

// A slot's tag is the item it holds (0 for an empty slot).
std::vector<int> GameProbe::slots() const {
    std::vector<int> ids;
    if (ItemListLayer* list = strip()) {
        for (int i = 0; i < 6; ++i) {
            engine::ui::Button* slot = list->getSlot(i);
            // A missing button also gives 0, so the list keeps six entries and an index stays the
            // slot's position.
            ids.push_back(slot ? slot->tag() : 0);
        }
    }
    return ids;
}

int GameProbe::selected() const {
    ItemListLayer* list = strip();
    return list ? static_cast<int>(list->getCurrentItemType()) : 0;
}

std::optional<engine::Vec2> GameProbe::slotCenter(int itemId) const {
    ItemListLayer* list = strip();
    // Empty slots carry tag 0, so asking for item 0 would otherwise find one of them.
    if (!list || itemId <= 0) return std::nullopt;
    for (int i = 0; i < 6; ++i) {
        engine::ui::Button* slot = list->getSlot(i);
        // A hidden slot is passed over, since the caller taps the point returned. The first match
        // wins.
        if (slot && slot->tag() == itemId && slot->isVisibleInTree()) {
            const engine::Size size = slot->contentSize();
            // The centre is taken in the slot's own coordinates and then converted: a slot of 80
            // by 80 gives {40, 40} before the conversion.
            return slot->convertToWorldSpace({size.width / 2, size.height / 2});
        }
    }
    return std::nullopt;
}

}  // namespace app
