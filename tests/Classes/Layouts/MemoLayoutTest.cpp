// The layouts of the memo pad, the follow pop-up, the template scene, the
// ending and the gull counter hold every node the code looks up, in the start
// state the code expects.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"
#include "tests/support/LayoutCheck.h"

namespace {

using brimvale::testsupport::LayoutRow;

class MemoLayoutTest : public scenetest::SceneFixture {
protected:
    static engine::Ptr<engine::Node> load(const std::string& layout) { return engine::ui::loadLayout(layout); }
    // The node at `path` (names of direct children, separated by "/").
    static engine::Node* at(engine::Node* root, const std::string& path) {
        engine::Node* node = root;
        std::size_t start = 0;
        while (node && start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            node = node->childByName(name);
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return node;
    }
};

TEST_F(MemoLayoutTest, EveryLookedUpNodeIsThere) {
    const LayoutRow rows[] = {
        {"MemoLayer.csb", "", "back", "widget"},
        {"MemoLayer.csb", "", "obj", "widget"},
        {"MemoLayer.csb", "", "label", "text"},
        {"MemoLayer.csb", "", "close", "button"},
        {"MemoLayer.csb", "", "banner", "text"},
        {"MemoLayer.csb", "obj", "close", "button"},
        {"MemoLayer.csb", "obj", "black", "button"},
        {"MemoLayer.csb", "obj", "white", "button"},
        {"MemoLayer.csb", "obj", "back", "button"},
        {"MemoLayer.csb", "obj", "trash", "button"},
        {"MemoLayer.csb", "obj", "label", "button"},
        {"MemoLayer.csb", "obj", "image", "image"},
        {"LineAt.csb", "", "frame", "widget"},
        {"LineAt.csb", "frame", "close", "button"},
        {"LineAt.csb", "frame", "image", "widget"},
        {"ClearScene.csb", "", "clear_back", "widget"},
        {"ClearScene.csb", "", "frame", "widget"},
        {"ClearScene.csb", "", "review", "widget"},
        {"ClearScene.csb", "", "ginger", "widget"},
        {"ClearScene.csb", "", "sentence", "widget"},
        {"ClearScene.csb", "frame", "review", "button"},
        {"ClearScene.csb", "frame", "title", "button"},
        {"ClearScene.csb", "frame", "label", "text"},
        {"ClearScene.csb", "review", "review", "button"},
        {"ClearScene.csb", "review", "title", "button"},
        {"ClearScene.csb", "review", "label", "text"},
        {"GingerListLayer.csb", "", "layer", "image"},
        {"GingerListLayer.csb", "layer", "label", "image"},
    };
    brimvale::testsupport::expectLayoutRows(rows);
    // Nothing is looked up in the template scene's layout; it must only be there.
    EXPECT_TRUE(engine::Files::instance().exists("MainScene.csb"));
    load("MainScene.csb");
    EXPECT_FALSE(h.logged("MainScene.csb")) << "the template layout loads without complaint";
}

TEST_F(MemoLayoutTest, TheMemoCanvasHasNoChildThatUndoCouldTakeForAStroke) {
    engine::Ptr<engine::Node> root = load("MemoLayer.csb");
    engine::Node* canvas = at(root, "back");
    ASSERT_NE(canvas, nullptr);
    // Strokes are tagged 0, 1, 2, ... and a node without a tag carries -1.
    for (engine::Node* child : canvas->children()) EXPECT_LT(child->tag(), -1) << child->name();
    // Shown only while typing.
    EXPECT_FALSE(at(root, "close")->isVisible());
}

TEST_F(MemoLayoutTest, TheEndingStartsTransparentAndUntouchable) {
    engine::Ptr<engine::Node> root = load("ClearScene.csb");
    struct Case {
        const char* path;
        int opacity;  // -1: any
        bool touch;
    };
    const Case cases[] = {
        {"frame", 0, false},        {"frame/review", -1, false}, {"frame/title", -1, false},
        {"ginger", 0, false},       {"sentence", 0, false},      {"review/review", -1, false},
        {"review/title", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto* widget = dynamic_cast<engine::ui::Widget*>(at(root, c.path));
        ASSERT_NE(widget, nullptr);
        if (c.opacity >= 0) {
            EXPECT_EQ(widget->opacity(), c.opacity);
        }
        EXPECT_EQ(widget->isTouchEnabled(), c.touch);
    }
    // The gull ending's panel stays out of sight.
    EXPECT_FALSE(at(root, "review")->isVisible());
    // The second panels lie below the panel that fades in over them.
    const auto& kids = root->children();
    auto index = [&](const char* name) {
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i]->name() == name) return i;
        return kids.size();
    };
    EXPECT_LT(index("sentence"), index("frame"));
}

TEST_F(MemoLayoutTest, TheCounterDigitKeepsItsSizeAndTheIndicatorRunsForEver) {
    engine::Ptr<engine::Node> root = load("GingerListLayer.csb");
    auto* label = dynamic_cast<engine::ui::ImageWidget*>(at(root, "layer/label"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->sizeFollowsPicture());

    engine::ParticleDefinition indicator;
    ASSERT_TRUE(engine::loadParticleDefinition("indicator.plist", indicator));
    // A finite emitter would remove itself while the indicator still shows it.
    EXPECT_LT(indicator.duration, 0.0f);
    EXPECT_GT(indicator.maxParticles, 0);
}

}  // namespace
