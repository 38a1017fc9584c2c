#include "app/GameProbe.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Base/BaseLayer.h"
#include "Base/OrvekScene.h"
#include "Manager/SceneManager.h"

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
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Fill when the play scene exists: GameScene::getObjectLayers(), bottom first,
// through className().
std::vector<std::string> GameProbe::views() const { return {}; }

// Fill when the room-view base exists: the top view's current point.
int GameProbe::point() const { return 0; }

std::vector<std::string> GameProbe::overlays() const {
    std::vector<std::string> names;
    engine::Node* layer = currentLayer();
    if (!layer) return names;
    for (engine::Node* child : layer->sortedChildren()) {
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

// Fill when the inventory strip exists: the item id of each of its six slots.
std::vector<int> GameProbe::slots() const { return {}; }

// Fill when the inventory strip exists: ItemManager::getCurrentItemType().
int GameProbe::selected() const { return 0; }

// Fill when the inventory strip exists: the world centre of the slot widget
// ("item1" ... "item6") that holds the item.
std::optional<engine::Vec2> GameProbe::slotCenter(int /*itemId*/) const { return std::nullopt; }

}  // namespace app
