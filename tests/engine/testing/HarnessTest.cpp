// The harness: fresh state, records, finding nodes by path, taps and drags.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Tests the harness that the other engine tests stand on. One test follows its lifetime, from an
// empty state and a temporary folder to the removal of that folder. The other builds a small tree
// with this helper, looks nodes up by path, and taps and drags while a listener records the
// positions. Both read the shared Director, whose frame count shows how much virtual time a call
// used.
Node* named(Node* parent, const std::string& name, const Vec2& pos, const Size& size, int z = 0) {
    Node* n = Node::create();
    n->setName(name);
    n->setPosition(pos);
    n->setContentSize(size);
    parent->addChild(n, z);
    return n;
}

TEST(HarnessTest, StartsFreshAndRecords) {
    // Kept outside the block because the path is needed after the harness that made the folder is
    // gone.
    std::string dataDir;
    {
        engine::testing::Harness h;
        dataDir = h.dataDir();
        EXPECT_EQ(Files::instance().writablePath(), dataDir);
        EXPECT_EQ(dataDir.back(), '/');
        EXPECT_TRUE(std::filesystem::is_directory(dataDir));
        log("count %d", 3);
        // The failed assertion is recorded and the test runs on, so its message can be read back
        // below.
        ENGINE_ASSERT(1 == 2, "key is not found");
        EXPECT_TRUE(h.logged("count 3"));
        EXPECT_EQ(h.countLogged("count"), 1u);
        // Stops the test here when nothing was recorded, before the first element is read.
        ASSERT_EQ(h.assertions().size(), 1u);
        EXPECT_EQ(h.assertions()[0].message, "key is not found");
        h.runScene(Scene::create());
        EXPECT_NE(h.runningScene(), nullptr);
        h.advance(1.0);
        // One virtual second is 60 frames; the count of 61 also covers putting the scene on.
        EXPECT_EQ(Director::instance().frameCount(), 61u);
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir)) << "temporary folders are removed";
    // The Director is shared by the whole process, so a second harness shows that the 61 frames
    // and the scene of the first one were cleared.
    engine::testing::Harness again;
    EXPECT_EQ(again.runningScene(), nullptr);
    EXPECT_EQ(Director::instance().frameCount(), 0u);
}

struct PathCase {
    const char* path;
    const char* expected;  // name of the parent of the found node, or "" for none
};

TEST(HarnessTest, FindsNodesByPathAndTapsTheirCentre) {
    engine::testing::Harness h;
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    // front -> (inner) -> kitchen, a second "kitchen" under "back", and a hidden one.
    Node* front = named(layer, "front", {0, 200}, {640, 736});
    Node* inner = named(front, "inner", {0, 0}, {640, 736});
    // Its centre in the world is the sum of the positions plus half its size: x 0 + 0 + 100 + 20 =
    // 120 and y 200 + 0 + 100 + 10 = 310.
    Node* kitchen = named(inner, "kitchen", {100, 100}, {40, 20});
    Node* back = named(layer, "back", {0, 200}, {640, 736}, 1);  // drawn over front
    named(back, "kitchen", {300, 300}, {10, 10});
    // It has the highest z of the three, so a search that ignored visibility would pick its
    // kitchen for the bare name.
    Node* hidden = named(layer, "hidden", {0, 0}, {640, 1136}, 2);
    hidden->setVisible(false);
    named(hidden, "kitchen", {0, 0}, {10, 10});
    h.runScene(scene);

    const std::vector<PathCase> cases = {
        {"front/kitchen", "inner"},   // an ancestor, not necessarily the parent
        {"front/inner/kitchen", "inner"},
        {"kitchen", "back"},          // several visible matches: the one drawn on top
        {"back/kitchen", "back"},
        {"inner/front/kitchen", ""},  // ancestors in the wrong order
        {"hidden/kitchen", ""},       // under a hidden ancestor
        {"nothing", ""},
    };
    // The four matching nodes cannot be told apart by their own name, so the name of the parent
    // shows which one was found.
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        Node* found = h.find(c.path);
        if (*c.expected == '\0') {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->parent()->name(), c.expected);
        }
    }

    std::vector<Vec2> points;
    auto* l = SingleTouchListener::create();
    l->onTouchBegan = [&](Touch* t, TouchEvent*) {
        points.push_back(t->location());
        return true;
    };
    l->onTouchMoved = [&](Touch* t, TouchEvent*) { points.push_back(t->location()); };
    l->onTouchEnded = [&](Touch* t, TouchEvent*) { points.push_back(t->location()); };
    Director::instance().events().addListener(l, layer);
    EXPECT_TRUE(h.tap("front/kitchen"));
    // A tap is a press and a release at the same point, with no move in between.
    EXPECT_EQ(points, (std::vector<Vec2>{{120, 310}, {120, 310}}));
    EXPECT_EQ(h.worldCenter(kitchen), Vec2(120, 310));
    // A path that finds no visible node makes the tap report false.
    EXPECT_FALSE(h.tap("hidden/kitchen"));

    points.clear();
    const std::uint64_t before = Director::instance().frameCount();
    h.drag({0, 0}, {30, 60}, 0.05);
    // 0.05 seconds are three frames, so the way of (30, 60) is split into three moves of (10, 20).
    // The first point is the press and the repeated last one the release; the whole drag takes
    // four frames.
    EXPECT_EQ(points, (std::vector<Vec2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}}));
    EXPECT_EQ(Director::instance().frameCount(), before + 4);
}

}  // namespace
