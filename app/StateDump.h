#pragma once
// The `dump` line of the scripted runner: one JSON object describing the
// running game, with the keys in this order: scene, views, point, overlays,
// blockers, slots, selected, got, used, conditions, hints, store, music,
// touchLock.
#include <nlohmann/json.hpp>

namespace app {

class GameProbe;

nlohmann::ordered_json dumpState(const GameProbe& probe);

}  // namespace app
