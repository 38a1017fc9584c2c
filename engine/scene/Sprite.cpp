/*
 * Resolves a picture name to a path and a size, and draws the picture at that size. setPicture
 * stores both through pictureSize, and draw works from the stored values without searching again.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/PictureSize.h"

namespace engine {

Size pictureSize(const std::string& file, std::string& resolvedPath) {
    resolvedPath = Files::instance().fullPath(file);
    Size size;
    // A file that is found but cannot be decoded still leaves its path in resolvedPath; only the
    // size is zero.
    if (resolvedPath.empty() || !Director::instance().backend().images().imageSize(resolvedPath, size)) {
        log("Cannot load picture: %s", file.c_str());
        return {};
    }
    return size;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create(const std::string& file) { return initAndAutorelease(new Sprite(), file); }
Sprite* Sprite::create() { return initAndAutorelease(new Sprite()); }

bool Sprite::init() { return Node::init(); }

bool Sprite::init(const std::string& file) {
    if (!init()) return false;
    // A missing picture does not fail init; the sprite just has no size.
    setPicture(file);
    return true;
}

void Sprite::setPicture(const std::string& file) {
    if (file.empty()) return;
    file_ = file;
    setContentSize(pictureSize(file, path_));
}

void Sprite::draw(Renderer& renderer, const DrawContext& context) {
    if (path_.empty() || context.opacity == 0) return;
    renderer.drawImage(path_, contentSize(), context.world,
                       {context.color.r, context.color.g, context.color.b, context.opacity});
}

}  // namespace engine
