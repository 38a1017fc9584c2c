/*
 * Turns a JSON layout into a tree of scene nodes. Both loaders pass their text to loadFrom(),
 * which parses it and has a Builder make the root; build() checks a node's keys, creates it with
 * make(), applies the shared keys and recurses into the children. The value readers throw
 * NodeError on bad input: the catch around each child logs it and drops that subtree, while an
 * error in the root itself reaches loadFrom(). When the root can't be built, the caller gets an
 * empty node.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

// The layout format is described in docs/layout-format.md. In short: the file
// is one JSON object, the root node; every node is an object with a "kind"
// and the keys that kind allows, and "children" holds its child nodes in
// order. A node that breaks a rule is reported with its path and left out
// together with its subtree; the rest of the tree still loads.

namespace engine::ui {

namespace {

using Json = nlohmann::json;

// What went wrong with one node; the node (and its subtree) is left out.
struct NodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A new entry needs a row in kinds() to be reachable from a layout and a case in make() to be
// created.
enum class Kind { Node, Panel, Image, Button, Text, Slider, NinePatch, Sprite, ColorLayer };

// One row of kinds(). The keys list feeds the unknown-key check in build(), so a key that make()
// reads but that is missing here is refused before make() runs.
struct KindInfo {
    const char* name;
    Kind kind;
    std::vector<std::string> keys;  // the keys this kind allows beyond the common ones
};

const std::vector<std::string> kCommonKeys = {"kind",     "name",   "tag",    "position", "anchor",  "scale",
                                              "scaleX",   "scaleY", "rotation", "opacity", "visible", "z",
                                              "color",    "cascade", "children", "note"};

const std::vector<KindInfo>& kinds() {
    // Built on first use and kept, since kindOf() returns references into it.
    static const std::vector<KindInfo> table = {
        {"node", Kind::Node, {"size"}},
        {"panel", Kind::Panel, {"size", "touch"}},
        {"image", Kind::Image, {"size", "touch", "picture", "insets"}},
        {"button",
         Kind::Button,
         {"size", "touch", "normal", "pressed", "disabled", "insets", "title", "titleFont", "titleFontSize",
          "titleColor"}},
        {"text", Kind::Text, {"touch", "text", "font", "fontSize", "textColor", "align", "valign", "area"}},
        {"slider", Kind::Slider, {"size", "touch", "bar", "progress", "thumb", "percent"}},
        {"ninepatch", Kind::NinePatch, {"size", "touch", "picture", "insets"}},
        {"sprite", Kind::Sprite, {"picture"}},
        {"colorLayer", Kind::ColorLayer, {"size"}},
    };
    return table;
}

bool contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// ---- value readers (each throws NodeError naming the key) -----------------

float number(const Json& j, const char* key) {
    if (!j.is_number()) throw NodeError(std::string("\"") + key + "\" must be a number");
    return j.get<float>();
}

int integer(const Json& j, const char* key, int lo, int hi) {
    // 3.0 is refused as well, because the parser stores it as a floating-point value.
    if (!j.is_number_integer()) throw NodeError(std::string("\"") + key + "\" must be a whole number");
    // Read wide first, so that 3000000000 fails the range test instead of being cut down to an int
    // before it.
    const auto v = j.get<long long>();
    if (v < lo || v > hi)
        throw NodeError(std::string("\"") + key + "\" must lie in " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v);
}

bool boolean(const Json& j, const char* key) {
    if (!j.is_boolean()) throw NodeError(std::string("\"") + key + "\" must be true or false");
    return j.get<bool>();
}

std::string text(const Json& j, const char* key) {
    if (!j.is_string()) throw NodeError(std::string("\"") + key + "\" must be a string");
    return j.get<std::string>();
}

// Returns exactly count values or throws, so callers can index the result without checking its
// length. The shape text completes the error message.
std::vector<float> numbers(const Json& j, const char* key, std::size_t count, const char* shape) {
    if (!j.is_array() || j.size() != count) throw NodeError(std::string("\"") + key + "\" must be " + shape);
    std::vector<float> out;
    for (const Json& v : j) {
        if (!v.is_number()) throw NodeError(std::string("\"") + key + "\" must be " + shape);
        out.push_back(v.get<float>());
    }
    return out;
}

Vec2 vec2(const Json& j, const char* key) {
    auto v = numbers(j, key, 2, "[x, y]");
    return {v[0], v[1]};
}

Size size2(const Json& j, const char* key) {
    auto v = numbers(j, key, 2, "[width, height]");
    // Zero is allowed: [0, 40] passes, [-1, 40] does not.
    if (v[0] < 0 || v[1] < 0) throw NodeError(std::string("\"") + key + "\" must not be negative");
    return {v[0], v[1]};
}

Rect insets(const Json& j) {
    auto v = numbers(j, "insets", 4, "[x, y, width, height]");
    return {v[0], v[1], v[2], v[3]};
}

// [r, g, b] or, where alpha is allowed, [r, g, b, a]; each 0..255.
Color4 colour(const Json& j, const char* key, bool alphaAllowed) {
    const char* shape = alphaAllowed ? "[r, g, b] or [r, g, b, a] with values 0..255" : "[r, g, b] with values 0..255";
    if (!j.is_array() || (j.size() != 3 && !(alphaAllowed && j.size() == 4)))
        throw NodeError(std::string("\"") + key + "\" must be " + shape);
    // Alpha starts at 255, so a three-value colour comes out opaque: [255, 0, 0] gives 255, 0, 0,
    // 255.
    std::uint8_t c[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < j.size(); ++i) {
        // The range is tested before narrowing to eight bits, where 256 would wrap to 0.
        if (!j[i].is_number_integer() || j[i].get<long long>() < 0 || j[i].get<long long>() > 255)
            throw NodeError(std::string("\"") + key + "\" must be " + shape);
        c[i] = static_cast<std::uint8_t>(j[i].get<int>());
    }
    return {c[0], c[1], c[2], c[3]};
}

HAlign hAlign(const Json& j) {
    const std::string v = text(j, "align");
    if (v == "left") return HAlign::Left;
    if (v == "center") return HAlign::Center;
    if (v == "right") return HAlign::Right;
    throw NodeError("\"align\" must be \"left\", \"center\" or \"right\"");
}

VAlign vAlign(const Json& j) {
    const std::string v = text(j, "valign");
    if (v == "top") return VAlign::Top;
    if (v == "center") return VAlign::Center;
    if (v == "bottom") return VAlign::Bottom;
    throw NodeError("\"valign\" must be \"top\", \"center\" or \"bottom\"");
}

// Returns a pointer into the document, valid while that document lives; loadFrom() keeps it for
// the whole build. nullptr means the key is absent. A key present with the value null is still
// found, and then fails the type check of its reader.
const Json* find(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Makes the path used in log lines from the child's name or, failing that, its zero-based
// position. The second child of "/front" without a name is "/front/[1]". A name of the wrong type
// also falls back to the position here; applyCommon() reports it later.
std::string childPath(const std::string& parentPath, const Json& child, std::size_t index) {
    std::string label;
    if (child.is_object()) {
        const Json* name = find(child, "name");
        if (name && name->is_string() && !name->get<std::string>().empty()) label = name->get<std::string>();
    }
    if (label.empty()) label = "[" + std::to_string(index) + "]";
    // The root's path is itself a slash, so it is dropped to get "/kitchen" and not "//kitchen".
    return (parentPath == "/" ? "" : parentPath) + "/" + label;
}

// Builds one document. Nodes are made depth first, and a child is attached only after its own
// subtree is complete. The object holds no state besides the source name, so build() can call
// itself freely.
class Builder {
public:
    explicit Builder(const std::string& source) : source_(source) {}

    // Builds the node described by `j` (and the children that load); throws
    // NodeError when this node itself is broken.
    Node* build(const Json& j, const std::string& path) {
        if (!j.is_object()) throw NodeError("a node must be a JSON object");
        const KindInfo& info = kindOf(j);
        // Keys are checked before anything is created, so a misspelt key is reported with the
        // node's path instead of being silently ignored.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!contains(kCommonKeys, it.key()) && !contains(info.keys, it.key()))
                throw NodeError("unknown key \"" + it.key() + "\" for kind \"" + info.name + "\"");
        }
        const Json* children = find(j, "children");
        if (children && !children->is_array()) throw NodeError("\"children\" must be an array of nodes");

        Node* node = make(info.kind, j);
        applyCommon(node, info.kind, j);

        if (children) {
            std::size_t index = 0;
            for (const Json& c : *children) {
                // The index rises for broken children too, so the number in a path matches the
                // position in the file.
                const std::string cp = childPath(path, c, index++);
                // Caught for each child separately, so its siblings still load. Errors further
                // down were already handled by the inner build() calls, which return a child
                // without its broken parts.
                try {
                    Node* child = build(c, cp);
                    // The child's own build() has already validated this value, so reading it
                    // again can't fail. It is handed to addChild() because the order belongs to
                    // the parent's list of children.
                    const Json* z = c.is_object() ? find(c, "z") : nullptr;
                    if (z)
                        node->addChild(child, integer(*z, "z", -1000000, 1000000));
                    else
                        node->addChild(child);
                } catch (const NodeError& e) {
                    log("%s: %s: %s", source_.c_str(), cp.c_str(), e.what());
                }
            }
        }
        return node;
    }

private:
    static const KindInfo& kindOf(const Json& j) {
        const Json* k = find(j, "kind");
        // A node without a kind is a plain node; a kind that is not a string is an error.
        const std::string name = k ? text(*k, "kind") : "node";
        for (const KindInfo& info : kinds())
            if (name == info.name) return info;
        throw NodeError("unknown kind \"" + name + "\"");
    }

    // Creates the node with its kind's own keys applied (pictures first, so
    // that an authored size can then fix the content size).
    Node* make(Kind kind, const Json& j) {
        // Null when the layout gives no size; the kind then keeps the size it gets from its
        // picture or its defaults.
        const Json* size = find(j, "size");
        switch (kind) {
        case Kind::Node: {
            Node* n = Node::create();
            if (size) n->setContentSize(size2(*size, "size"));
            return n;
        }
        case Kind::Panel: {
            Widget* w = Widget::create();
            if (size) w->setContentSize(size2(*size, "size"));
            return w;
        }
        case Kind::Image: {
            ImageWidget* w = ImageWidget::create();
            if (const Json* v = find(j, "picture")) w->loadPicture(text(*v, "picture"));
            if (const Json* v = find(j, "insets")) w->setNinePatch(true, insets(*v));
            if (size) {
                // Following is switched off before the authored size is set, so the picture's size
                // no longer governs. Without "size" the widget's default behaviour stays.
                w->setSizeFollowsPicture(false);
                w->setContentSize(size2(*size, "size"));
            }
            return w;
        }
        case Kind::Button: {
            Button* b = Button::create();
            std::string normal, pressed, disabled;
            if (const Json* v = find(j, "normal")) normal = text(*v, "normal");
            if (const Json* v = find(j, "pressed")) pressed = text(*v, "pressed");
            if (const Json* v = find(j, "disabled")) disabled = text(*v, "disabled");
            // The three states are loaded in one call, so one that the layout leaves out is passed
            // as an empty name.
            b->loadPictures(normal, pressed, disabled);
            if (const Json* v = find(j, "insets")) b->setNinePatch(true, insets(*v));
            if (size) {
                b->setSizeFollowsPicture(false);
                b->setContentSize(size2(*size, "size"));
            }
            if (const Json* v = find(j, "title")) b->setTitleText(text(*v, "title"));
            if (const Json* v = find(j, "titleFont")) b->setTitleFontName(text(*v, "titleFont"));
            if (const Json* v = find(j, "titleFontSize")) b->setTitleFontSize(positive(*v, "titleFontSize"));
            if (const Json* v = find(j, "titleColor")) b->setTitleColor(colour(*v, "titleColor", true));
            return b;
        }
        case Kind::Text: {
            // Text takes "area" in place of "size"; a "size" key on it is refused as unknown. The
            // string is set last, with font, alignment and area already in place.
            Text* t = Text::create();
            if (const Json* v = find(j, "font")) t->setFontName(text(*v, "font"));
            if (const Json* v = find(j, "fontSize")) t->setFontSize(positive(*v, "fontSize"));
            if (const Json* v = find(j, "textColor")) t->setTextColor(colour(*v, "textColor", true));
            if (const Json* v = find(j, "align")) t->setHorizontalAlignment(hAlign(*v));
            if (const Json* v = find(j, "valign")) t->setVerticalAlignment(vAlign(*v));
            if (const Json* v = find(j, "area")) t->setTextAreaSize(size2(*v, "area"));
            if (const Json* v = find(j, "text")) t->setString(text(*v, "text"));
            return t;
        }
        case Kind::Slider: {
            Slider* s = Slider::create();
            if (const Json* v = find(j, "bar")) s->loadBarPicture(text(*v, "bar"));
            if (const Json* v = find(j, "progress")) s->loadProgressPicture(text(*v, "progress"));
            if (const Json* v = find(j, "thumb")) s->loadThumbPicture(text(*v, "thumb"));
            if (size) {
                s->setSizeFollowsPicture(false);
                s->setContentSize(size2(*size, "size"));
            }
            // Whole percentages only: 62.5 is refused, as is 101.
            if (const Json* v = find(j, "percent")) s->setPercent(integer(*v, "percent", 0, 100));
            return s;
        }
        case Kind::NinePatch: {
            // Collected first because create() takes picture and insets together; without "insets"
            // a default Rect is passed.
            Rect caps;
            if (const Json* v = find(j, "insets")) caps = insets(*v);
            std::string picture;
            if (const Json* v = find(j, "picture")) picture = text(*v, "picture");
            NinePatchImage* n = NinePatchImage::create(picture, caps);
            if (size) n->setContentSize(size2(*size, "size"));
            return n;
        }
        case Kind::Sprite: {
            std::string picture;
            if (const Json* v = find(j, "picture")) picture = text(*v, "picture");
            // An empty picture name counts the same as a missing one and gives a sprite without a
            // picture.
            return picture.empty() ? Sprite::create() : Sprite::create(picture);
        }
        case Kind::ColorLayer: {
            // The fill goes into create(), so this kind reads "color" here, with alpha allowed,
            // and not in applyCommon(). With no colour given the layer is fully transparent.
            Color4 fill{0, 0, 0, 0};
            if (const Json* v = find(j, "color")) fill = colour(*v, "color", true);
            if (size) {
                const Size s = size2(*size, "size");
                return ColorLayer::create(fill, s.width, s.height);
            }
            return ColorLayer::create(fill);
        }
        }
        // Each Kind returns above; this ends the function for a value outside the enum.
        throw NodeError("unknown kind");
    }

    static float positive(const Json& j, const char* key) {
        const float v = number(j, key);
        // Written as a negated comparison so that a NaN would be refused along with zero and
        // negative values.
        if (!(v > 0)) throw NodeError(std::string("\"") + key + "\" must be greater than 0");
        return v;
    }

    void applyCommon(Node* node, Kind kind, const Json& j) {
        if (const Json* v = find(j, "name")) node->setName(text(*v, "name"));
        if (const Json* v = find(j, "tag")) node->setTag(integer(*v, "tag", INT32_MIN, INT32_MAX));
        if (const Json* v = find(j, "anchor")) node->setAnchorPoint(vec2(*v, "anchor"));
        if (const Json* v = find(j, "position")) node->setPosition(vec2(*v, "position"));
        // Comes before scaleX and scaleY, so that a per-axis key has the last word: scale 2 with
        // scaleX 3 leaves x at 3.
        if (const Json* v = find(j, "scale")) node->setScale(number(*v, "scale"));
        if (const Json* v = find(j, "scaleX")) node->setScaleX(number(*v, "scaleX"));
        if (const Json* v = find(j, "scaleY")) node->setScaleY(number(*v, "scaleY"));
        if (const Json* v = find(j, "rotation")) node->setRotation(number(*v, "rotation"));
        // make() has already used the colour of a ColorLayer; reading it again here would refuse a
        // value with alpha such as [0, 0, 0, 128].
        if (kind != Kind::ColorLayer) {
            if (const Json* v = find(j, "color")) {
                const Color4 c = colour(*v, "color", false);
                node->setColor({c.r, c.g, c.b});
            }
        }
        if (const Json* v = find(j, "cascade")) {
            // One key switches opacity and colour cascading together; without it both keep the
            // defaults of the node's class.
            const bool on = boolean(*v, "cascade");
            node->setCascadeOpacityEnabled(on);
            node->setCascadeColorEnabled(on);
        }
        // The 0..255 check makes the narrowing cast lossless.
        if (const Json* v = find(j, "opacity")) node->setOpacity(static_cast<std::uint8_t>(integer(*v, "opacity", 0, 255)));
        if (const Json* v = find(j, "visible")) node->setVisible(boolean(*v, "visible"));
        // The cast is unchecked. It relies on kinds() listing "touch" only for kinds whose class
        // derives from Widget, so keep to that when adding a kind.
        if (const Json* v = find(j, "touch")) static_cast<Widget*>(node)->setTouchEnabled(boolean(*v, "touch"));
        // Checking inside the child's own build makes a bad value drop that child before it is
        // attached. On the root the value is checked but has no effect, as no parent reads it.
        if (const Json* v = find(j, "z")) integer(*v, "z", -1000000, 1000000);  // checked here, used by the parent
        // Only the type is checked; the text never reaches the node.
        if (const Json* v = find(j, "note")) text(*v, "note");
    }

    // A reference, so the string must outlive the builder; in loadFrom() it is the caller's
    // argument.
    const std::string& source_;
};

// Shared end of both loaders. Each failure path logs under the source name and returns a new empty
// node, so callers need no null check for a bad layout.
Node* loadFrom(const std::string& textIn, const std::string& source) {
    Json doc;
    try {
        doc = Json::parse(textIn);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (auto p = what.find("] "); what.rfind("[json.exception", 0) == 0 && p != std::string::npos)
            what = what.substr(p + 2);
        log("%s: malformed layout: %s", source.c_str(), what.c_str());
        return Node::create();
    }
    if (!doc.is_object()) {
        log("%s: malformed layout: the top level must be an object (the root node)", source.c_str());
        return Node::create();
    }
    Builder builder(source);
    try {
        return builder.build(doc, "/");
    } catch (const NodeError& e) {
        // Only errors of the root itself arrive here, hence the fixed path "/".
        log("%s: /: %s", source.c_str(), e.what());
        return Node::create();
    } catch (const Json::exception& e) {
        // build() catches only NodeError around a child, so a library exception from any depth
        // ends the whole load here.
        log("%s: malformed layout: %s", source.c_str(), e.what());
        return Node::create();
    }
}

}  // namespace

Node* loadLayout(const std::string& file) {
    const Files& files = Files::instance();
    // Tested first so that a missing file gets its own message and isn't reported as malformed
    // JSON.
    if (files.fullPath(file).empty()) {
        log("%s: layout file not found", file.c_str());
        return Node::create();
    }
    return loadFrom(files.readText(file), file);
}

Node* loadLayoutFromText(std::string_view json, const std::string& source) {
    // The source is only a label for log lines; no file is opened under that name.
    return loadFrom(std::string(json), source);
}

}  // namespace engine::ui
