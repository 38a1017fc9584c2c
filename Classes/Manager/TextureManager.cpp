#include "Manager/TextureManager.h"

#include "Common/CsvData.h"

TextureManager* TextureManager::obj = nullptr;

namespace {
const std::string kFileNames = "FileNames.csv";
const std::string kNameKey = "name";
}  // namespace

TextureManager* TextureManager::getInstance() {
    if (!obj) {
        auto* manager = new TextureManager();
        if (manager->init()) {
            obj = manager;
        } else {
            delete manager;
        }
    }
    return obj;
}

bool TextureManager::init() {
    if (!engine::Node::init()) return false;
    CsvData* table = CsvData::create(kFileNames);
    if (!table) return true;
    for (const std::string& name : table->getValues(kNameKey)) {
        // The engine caches pictures by path when they are first drawn; the
        // load is resolved on the main thread at the start of the next frame.
        engine::Director::instance().runOnMainThread(
            [this, name] { loadImage(engine::Files::instance().fullPath(name)); });
        engine::log("%s", name.c_str());
    }
    table->release();
    return true;
}

void TextureManager::loadImage(const std::string&) { engine::log("キャッシュ"); }
