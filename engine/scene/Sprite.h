#pragma once
// A picture from a file found through the search paths; its content size is
// the picture's size. A missing picture is one log line and an empty sprite.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    static Sprite* create();
    bool init() override;
    bool init(const std::string& file);

    // Empty name: no change.
    void setPicture(const std::string& file);
    const std::string& pictureFile() const { return file_; }

    void draw(Renderer& renderer, const DrawContext& context) override;

protected:
    Sprite();

private:
    std::string file_;
    std::string path_;  // resolved once per picture change
};

}  // namespace engine
