// The brimvale executable. Until the game's start-up exists this only
// checks that the engine layer links.
#include "engine/Engine.h"

int main() {
    engine::log("brimvale: engine layer only");
    return 0;
}
