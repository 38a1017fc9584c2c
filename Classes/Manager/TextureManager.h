#pragma once
// Preloads every picture named in the column "name" of "FileNames.csv".
// Nothing in the game starts it.
#include <string>

#include "engine/Engine.h"

class TextureManager : public engine::Node {
public:
    static TextureManager* getInstance();
    bool init() override;
    // Completion of one load.
    void loadImage(const std::string& path);

    static TextureManager* obj;

protected:
    TextureManager() = default;
};
