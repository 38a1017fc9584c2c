/*
 * Checks the viewer that shows one item enlarged: how it opens and closes, what it lets through
 * meanwhile, which close-up it carries and how living viewers are counted. Tests open it either
 * through the strip, by selecting an item and tapping its slot again, or by adding it straight to
 * the play scene, which works for items that are not held. Progress is stored before startWith, so
 * that the play scene starts with it in place. The open count and the GameManager flag are shared
 * by all viewers and outlive each one, so the tests that remove viewers read them again
 * afterwards.
 */
#include "Layers/ItemViewLayer.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "Layers/FishingRodLayer.h"
#include "Layers/LightLayer.h"
#include "Layers/RemoteLayer.h"
#include "Layers/TreasureLayer.h"
#include "tests/Classes/Layers/ItemListTestSupport.h"

namespace {

using itemtest::Type;

class ItemViewLayerTest : public itemtest::ItemFixture {
protected:
    // A viewer added to the play scene as the strip and the gull counter do.
    ItemViewLayer* openDirect(Type type) {
        // A null result is handed on without being added, so that the calling test can assert on
        // it.
        ItemViewLayer* viewer = ItemViewLayer::createWithItemType(type);
        if (viewer) scene->addChild(viewer);
        return viewer;
    }
    // The recorded calls pile up, so a test compares this with an earlier reading and not with
    // zero.
    std::size_t panelHides() const { return scenetest::hostCallsNamed(h.hostCalls(), "hidePanelView1").size(); }
};

// ---- opening ------------------------------------------------------------------

TEST_F(ItemViewLayerTest, OpeningBlocksBrieflyAndGrowsThePanel) {
    startWith({ItemManager::KEY});
    // Read after startWith, so that calls made while the scene started are not credited to the
    // viewer.
    const std::size_t hidesBefore = panelHides();
    ItemViewLayer* viewer = openDirect(ItemManager::KEY);
    ASSERT_NE(viewer, nullptr);
    // The backdrop is invisible and covers everything but the header.
    EXPECT_EQ(viewer->opacity(), 0);
    EXPECT_EQ(viewer->position(), engine::Vec2(0, 0));
    // From the origin up to y 936, so touches above that height are left to the header.
    EXPECT_EQ(viewer->contentSize(), engine::Size(640, 936));
    // openDirect runs no frames, so this is the state before the first step of the animation.
    EXPECT_FLOAT_EQ(viewer->getPanel()->scale(), 0.8f);
    EXPECT_EQ(viewer->getPanel()->opacity(), 0);
    EXPECT_EQ(blockers(), 1);
    // The content sits at the panel's centre.
    const engine::Size panel = viewer->getPanel()->contentSize();
    EXPECT_EQ(viewer->getContent()->position(), engine::Vec2(panel.width / 2, panel.height / 2));

    // The panel overshoots: 0.8 at the start, about 1.05 after 0.1 s, and back to exactly 1.0
    // after 0.2 s.
    h.advance(0.1);
    EXPECT_EQ(viewer->getPanel()->opacity(), 255);
    EXPECT_NEAR(viewer->getPanel()->scale(), 1.05f, 0.01f);
    h.advance(0.1);
    EXPECT_FLOAT_EQ(viewer->getPanel()->scale(), 1.0f);
    // Only pins that a call came within the first 0.2 s, not how many or in which frame.
    EXPECT_GT(panelHides(), hidesBefore);
    EXPECT_EQ(blockers(), 1);
    // 0.1 + 0.1 + 0.12 = 0.32 s since opening. The blocker was still there at 0.2 s, so it
    // outlasts the growth of the panel and ends between these two moments.
    h.advance(0.12);
    EXPECT_EQ(blockers(), 0);
}

TEST_F(ItemViewLayerTest, WhileOpenOnlyTheHeaderTakesTaps) {
    startWith({ItemManager::KEY, ItemManager::YARN});
    openViewer(ItemManager::KEY);
    ASSERT_NE(viewer(), nullptr);
    // The button has to be on screen, or an unchanged point 0 would prove nothing about the
    // viewer.
    ASSERT_TRUE(scene->getRightButton()->isVisible());
    tapNode(scene->getRightButton());
    EXPECT_EQ(living()->getCurrentPoint(), 0);
    // This is the check for the header: select itself asserts that the tap on the slot changed the
    // current item.
    select(ItemManager::YARN);
}

// ---- closing ------------------------------------------------------------------

TEST_F(ItemViewLayerTest, CloseFadesOutAndRemovesTheViewer) {
    startWith({ItemManager::KEY});
    ItemViewLayer* open = openViewer(ItemManager::KEY);
    ASSERT_NE(open, nullptr);
    // The viewer is destroyed during the test, so its life is followed through a weak handle; the
    // raw pointer must not be used once the fade is over.
    engine::Weak<ItemViewLayer> alive(open);
    // The close button waits for the touch lock.
    GameManager::isTouch = true;
    tapNode(open->getCloseButton());
    // Longer than the whole fade, which is over 0.25 s after an accepted tap, so a viewer that
    // still lives ignored the tap and is not merely slow.
    h.advance(0.3);
    EXPECT_TRUE(alive.get());
    GameManager::isTouch = false;

    tapNode(open->getCloseButton());
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    h.advance(0.1);
    EXPECT_TRUE(alive.get());
    EXPECT_LT(open->getPanel()->opacity(), 255);
    EXPECT_LT(open->getPanel()->scale(), 1.0f);
    // 0.1 + 0.15 = 0.25 s after the tap the viewer must be destroyed, not just invisible.
    h.advance(0.15);
    EXPECT_FALSE(alive.get());
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    expectInputFree();
    // The item stays in the strip.
    EXPECT_EQ(slotOf(ItemManager::KEY), 0);
}

TEST_F(ItemViewLayerTest, ClosingTheViewerOfAUsedUpItemEmptiesItsSlot) {
    startWith({ItemManager::KEY, ItemManager::YARN});
    ItemViewLayer* open = openViewer(ItemManager::KEY);
    ASSERT_NE(open, nullptr);
    ItemManager::getInstance()->getItem(ItemManager::KEY)->use();
    open->close();
    // No frame has run since close(), so the slot is emptied within that call and not at the end
    // of the fade.
    EXPECT_EQ(slotOf(ItemManager::KEY), -1);
    // The item that is left stands in slot 0 with no gap before it; 0 is the tag of an empty slot.
    EXPECT_EQ(tags(), (std::vector<int>{1001, 0, 0, 0, 0, 0}));
    h.advance(0.3);
    expectInputFree();
}

// The three flags in the middle are the progress stored before the scene starts; the last one is
// the expected outcome for both the flashlight and the remote.
struct UseUpCase {
    // Becomes the end of the test's name, where gtest takes only letters, digits and underscores.
    const char* name;
    bool spanner;
    bool blinds;
    bool cleared;
    bool usedUp;
};

// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in a second copy of that base.
class ViewerUseUpTest : public ItemViewLayerTest, public ::testing::WithParamInterface<UseUpCase> {};

TEST_P(ViewerUseUpTest, AfterTheBlindsTheSpannerUsesUpLightAndRemote) {
    const UseUpCase& c = GetParam();
    if (c.spanner) playtest::obtain(ItemManager::SPANNER);
    if (c.blinds) setComplete(ProgressManager::REMOTE_BLINDS);
    if (c.cleared) setComplete(ProgressManager::GAME_CLEAR);
    startWith({ItemManager::FLASHLIGHT, ItemManager::REMOTE, ItemManager::KEY});
    // The key takes no part in the rule, so the other two items have to leave on the closing of a
    // viewer that is not theirs.
    openViewer(ItemManager::KEY);
    closeViewer();
    // Compares two truths: slotOf gives -1 for an item in no slot, so "below 0" must equal the
    // expected outcome.
    EXPECT_EQ(slotOf(ItemManager::FLASHLIGHT) < 0, c.usedUp);
    EXPECT_EQ(slotOf(ItemManager::REMOTE) < 0, c.usedUp);
    EXPECT_EQ(used(ItemManager::FLASHLIGHT), c.usedUp);
    EXPECT_EQ(used(ItemManager::REMOTE), c.usedUp);
    EXPECT_EQ(slotOf(ItemManager::KEY), 0);
}

// Only the first row meets the whole rule: spanner found, blinds done, game not cleared. Each of
// the others changes one of these, so a row that fails names the condition that went wrong.
INSTANTIATE_TEST_SUITE_P(Progress, ViewerUseUpTest,
                         ::testing::Values(UseUpCase{"all", true, true, false, true},
                                           UseUpCase{"noSpanner", false, true, false, false},
                                           UseUpCase{"blindsOpen", true, false, false, false},
                                           UseUpCase{"gameCleared", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemViewLayerTest, AViewerThatGoesWithThePlaySceneChangesNoProgress) {
    // Every rule that uses items up when a viewer goes would fire here.
    playtest::obtain(ItemManager::SPANNER);
    setComplete(ProgressManager::REMOTE_BLINDS);
    startWith({ItemManager::FLASHLIGHT, ItemManager::REMOTE, ItemManager::KEY});
    ASSERT_NE(openViewer(ItemManager::FLASHLIGHT), nullptr);
    engine::Weak<GameScene> old(scene);
    // The menu's "back": the play scene goes with the viewer still open.
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    // Long enough for the fade to the title to finish. The assertion below confirms that the old
    // scene is gone, since reading the progress earlier would prove nothing.
    h.advance(2.5);
    ASSERT_FALSE(old.get());
    EXPECT_FALSE(used(ItemManager::FLASHLIGHT));
    EXPECT_FALSE(used(ItemManager::REMOTE));
    // The viewer was never closed here, yet the flag and the count must be given back when it is
    // destroyed with its scene.
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(ItemViewLayer::getOpenCount(), 0);
}

TEST_F(ItemViewLayerTest, ABrokenLayoutStillGivesAViewerThatCloses) {
    // The override has to be in place before the viewer is created.
    writeOverride("ItemViewLayer.csb", "{ this is not a layout");
    startWith({ItemManager::KEY});
    ItemViewLayer* open = openViewer(ItemManager::KEY);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(h.logged("ItemViewLayer.csb"));
    // The picture shows and the close button works.
    EXPECT_TRUE(open->getContent()->isRunning());
    EXPECT_TRUE(open->getCloseButton()->isRunning());
    closeViewer();
    EXPECT_TRUE(viewers().empty());
    expectInputFree();
}

// ---- content ------------------------------------------------------------------

struct ContentCase {
    int type;
    // Held as a pointer because type_info cannot be copied; the object that typeid refers to lives
    // until the program ends.
    const std::type_info* content;
};

class ViewerContentTest : public ItemViewLayerTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(ViewerContentTest, EachItemGetsItsCloseUp) {
    // Nothing is held: openDirect passes by the strip, so the item needs no slot.
    startWith({});
    const Type type = static_cast<Type>(GetParam().type);
    ItemViewLayer* viewer = openDirect(type);
    ASSERT_NE(viewer, nullptr);
    engine::Node* content = viewer->getContent();
    ASSERT_NE(content, nullptr);
    // typeid of the dereferenced pointer gives the exact run-time class, so a class derived from
    // the expected one does not pass.
    EXPECT_EQ(typeid(*content), *GetParam().content);
    EXPECT_EQ(content->parent(), viewer->getPanel());
    // Only plain pictures are compared by file name. The cast below relies on this exact match of
    // the type.
    if (*GetParam().content == typeid(engine::ui::ImageWidget)) {
        EXPECT_EQ(static_cast<engine::ui::ImageWidget*>(content)->pictureFile(),
                  ItemManager::getInstance()->getItemFileName(type));
    }
}

// The numbers are item types. Seven share the fishing rod close-up and two the remote's, while the
// last four rows have no close-up of their own and show the item's picture.
INSTANTIATE_TEST_SUITE_P(
    Items, ViewerContentTest,
    ::testing::Values(ContentCase{1001, &typeid(FishingRodLayer)}, ContentCase{1003, &typeid(FishingRodLayer)},
                      ContentCase{1004, &typeid(FishingRodLayer)}, ContentCase{1005, &typeid(FishingRodLayer)},
                      ContentCase{1008, &typeid(FishingRodLayer)}, ContentCase{1018, &typeid(FishingRodLayer)},
                      ContentCase{1019, &typeid(FishingRodLayer)}, ContentCase{1013, &typeid(RemoteLayer)},
                      ContentCase{1016, &typeid(RemoteLayer)}, ContentCase{1015, &typeid(LightLayer)},
                      ContentCase{1020, &typeid(TreasureLayer)}, ContentCase{1002, &typeid(engine::ui::ImageWidget)},
                      ContentCase{1014, &typeid(engine::ui::ImageWidget)}, ContentCase{1021, &typeid(engine::ui::ImageWidget)},
                      ContentCase{1025, &typeid(engine::ui::ImageWidget)}),
    [](const auto& info) { return std::to_string(info.param.type); });

// ---- the open-viewer count --------------------------------------------------

TEST_F(ItemViewLayerTest, TheFlagHoldsWhileAnyViewerLivesWhateverTheOrder) {
    startWith({});
    engine::Weak<ItemViewLayer> a(openDirect(ItemManager::KEY));
    engine::Weak<ItemViewLayer> b(openDirect(ItemManager::YARN));
    EXPECT_EQ(ItemViewLayer::getOpenCount(), 2);
    // The older viewer going after the newer one came leaves the flag on.
    a->removeFromParent();
    h.frames(1);
    ASSERT_FALSE(a.get());
    // The flag follows the count: from 2 to 1 it stays on, from 1 to 0 it goes off. A flag cleared
    // by whichever viewer leaves would fail here.
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(ItemViewLayer::getOpenCount(), 1);
    b->removeFromParent();
    h.frames(1);
    ASSERT_FALSE(b.get());
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(ItemViewLayer::getOpenCount(), 0);
}

TEST_F(ItemViewLayerTest, AResetForgetsTheViewersCountedBeforeIt) {
    startWith({});
    engine::Weak<ItemViewLayer> old(openDirect(ItemManager::KEY));
    // The old viewer stays alive but is no longer counted.
    ItemViewLayer::resetOpenCount();
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    engine::Weak<ItemViewLayer> fresh(openDirect(ItemManager::YARN));
    old->removeFromParent();
    h.frames(1);
    ASSERT_FALSE(old.get());
    // Two viewers were alive but only the fresh one counted, so the old one's going must leave 1.
    // Had it been subtracted, the count would be 0 with a viewer still open.
    EXPECT_EQ(ItemViewLayer::getOpenCount(), 1);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    fresh->removeFromParent();
    h.frames(1);
    EXPECT_EQ(ItemViewLayer::getOpenCount(), 0);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
}

}  // namespace
