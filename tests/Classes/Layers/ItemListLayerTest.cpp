#include "Layers/ItemListLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Layers/MenuLayer.h"
#include "tests/Classes/Layers/ItemListTestSupport.h"

namespace {

using itemtest::Type;

constexpr int kSelected = ItemListLayer::SELECTED_OPACITY;
constexpr int kShown = ItemListLayer::SHOWN_OPACITY;
constexpr int kEmptied = ItemListLayer::EMPTIED_OPACITY;

class ItemListLayerTest : public itemtest::ItemFixture {};

// ---- restoring at start -------------------------------------------------------

TEST_F(ItemListLayerTest, RestoresFoundUnusedItemsInTableOrder) {
    // Found in another order than the table's; one used up; one gull found.
    playtest::use(ItemManager::FRYING_PAN);
    startWith({ItemManager::SPANNER, ItemManager::YARN, static_cast<Type>(1025), ItemManager::LURE_2});
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1004, 1010, 0, 0, 0}));
    EXPECT_EQ(opacities(), (std::vector<int>{kShown, kShown, kShown, kShown, kShown, kShown}));
    EXPECT_EQ(picture(0), "yarn.png");
    EXPECT_EQ(picture(2), "spanner.png");
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::NONE);
    EXPECT_EQ(strip->getCurrentItemCount(), 3);
    // Each restored id is logged; the gull and the used item are not restored.
    EXPECT_EQ(std::count(h.logLines().begin(), h.logLines().end(), "1010"), 1);
    EXPECT_EQ(slotOf(static_cast<Type>(1025)), -1);
    EXPECT_EQ(slotOf(ItemManager::FRYING_PAN), -1);
    // Restoring opens nothing and plays nothing.
    EXPECT_TRUE(viewers().empty());
    EXPECT_EQ(playCount("itemGet.mp3"), 0u);
}

TEST_F(ItemListLayerTest, ShowsTheFirstSixOfMoreThanSixFoundItems) {
    startWith({ItemManager::YARN, ItemManager::FRYING_PAN, ItemManager::LURE_1, ItemManager::LURE_2,
               ItemManager::LURE_3, ItemManager::DISC_1, ItemManager::BINOCULARS});
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006}));
    EXPECT_TRUE(got(ItemManager::BINOCULARS));
}

struct BatteryCase {
    const char* name;
    bool light;
    bool remote;
    bool hidden;
};

class BatterySlotTest : public itemtest::ItemFixture, public ::testing::WithParamInterface<BatteryCase> {};

TEST_P(BatterySlotTest, BatteryInTheLightOrTheRemoteKeepsAHiddenSlot) {
    DataManager::getInstance()->saveLightFlg(GetParam().light);
    DataManager::getInstance()->saveRemoteFlg(GetParam().remote);
    startWith({ItemManager::BATTERY, ItemManager::KEY});
    const int slot = slotOf(ItemManager::BATTERY);
    ASSERT_EQ(slot, 1);
    EXPECT_EQ(strip->getSlot(slot)->isVisible(), !GetParam().hidden);
    // A hidden slot still counts towards the six.
    EXPECT_EQ(strip->getCurrentItemCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Flags, BatterySlotTest,
                         ::testing::Values(BatteryCase{"none", false, false, false}, BatteryCase{"light", true, false, true},
                                           BatteryCase{"remote", false, true, true}, BatteryCase{"both", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- adding -------------------------------------------------------------------

TEST_F(ItemListLayerTest, AddingMarksTheItemFoundAndSavesBeforeShowingIt) {
    startWith({ItemManager::YARN});
    strip->addItem(ItemManager::KEY, false);
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1009, 0, 0, 0, 0}));
    EXPECT_EQ(strip->getSlot(1)->opacity(), kShown);
    EXPECT_EQ(picture(1), "key.png");
    EXPECT_EQ(savedRow(ItemManager::KEY), "1009,1,0");
}

TEST_F(ItemListLayerTest, AnItemAlreadyHeldAfterAnEmptiedSlotIsNotAddedTwice) {
    startWith({ItemManager::YARN, ItemManager::FRYING_PAN, ItemManager::KEY});
    strip->removeItem(ItemManager::FRYING_PAN, true);
    ASSERT_EQ(tags(), (std::vector<int>{1001, 0, 1009, 0, 0, 0}));

    strip->addItem(ItemManager::KEY, true);
    EXPECT_EQ(tags(), (std::vector<int>{1001, 0, 1009, 0, 0, 0}));
    EXPECT_EQ(strip->getCurrentItemCount(), 2);
    // Nothing is announced for an item already in hand.
    EXPECT_TRUE(viewers().empty());
    EXPECT_EQ(playCount("itemGet.mp3"), 0u);
}

TEST_F(ItemListLayerTest, AnItemFoundOnAFullStripIsKeptForTheNextStart) {
    startWith({ItemManager::YARN, ItemManager::FRYING_PAN, ItemManager::LURE_1, ItemManager::LURE_2,
               ItemManager::LURE_3, ItemManager::DISC_1});
    const std::vector<int> before = tags();
    h.clearLog();

    strip->addItem(ItemManager::SPANNER, true);
    EXPECT_EQ(tags(), before);
    EXPECT_TRUE(got(ItemManager::SPANNER));
    EXPECT_EQ(savedRow(ItemManager::SPANNER), "1010,1,0");
    EXPECT_TRUE(h.logged("strip is full"));
    EXPECT_TRUE(h.logged("1010"));
    EXPECT_TRUE(viewers().empty());
    EXPECT_EQ(playCount("itemGet.mp3"), 0u);

    // Once a slot is free, the next start shows the item.
    strip->removeItem(ItemManager::FRYING_PAN, true);
    engine::Ptr<ItemListLayer> next = ItemListLayer::create();
    ASSERT_TRUE(next);
    std::vector<int> nextTags;
    for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) nextTags.push_back(next->getSlot(i)->tag());
    EXPECT_EQ(nextTags, (std::vector<int>{1001, 1003, 1004, 1005, 1006, 1010}));
}

TEST_F(ItemListLayerTest, ANewItemOpensItsViewerUnlessOneIsOpen) {
    startWith({ItemManager::YARN});
    select(ItemManager::YARN);
    strip->addItem(ItemManager::KEY, true);
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->getItemType(), ItemManager::KEY);
    EXPECT_EQ(plays("itemGet.mp3"), (std::vector<float>{1.0f}));
    // The selection stays.
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::YARN);

    // With that viewer open the next item goes in silently.
    h.advance(0.5);
    strip->addItem(ItemManager::SPANNER, true);
    EXPECT_EQ(slotOf(ItemManager::SPANNER), 2);
    EXPECT_EQ(viewers().size(), 1u);
    EXPECT_EQ(playCount("itemGet.mp3"), 1u);
}

// ---- removing and hiding ----------------------------------------------------

TEST_F(ItemListLayerTest, RemovingEmptiesTheSlotAndMarksTheItemUsed) {
    startWith({ItemManager::YARN, ItemManager::KEY});
    select(ItemManager::KEY);
    strip->removeItem(ItemManager::KEY, true);
    EXPECT_EQ(tags(), (std::vector<int>{1001, 0, 0, 0, 0, 0}));
    EXPECT_EQ(strip->getSlot(1)->opacity(), kEmptied);
    EXPECT_EQ(picture(1), "black.jpg");
    EXPECT_EQ(savedRow(ItemManager::KEY), "1009,1,1");
    // The removed item was the tool; nothing is selected now.
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::NONE);
    EXPECT_EQ(strip->getSlot(0)->opacity(), kShown);

    // The next selection dims the emptied slot, which takes no tap.
    select(ItemManager::YARN);
    EXPECT_EQ(opacities(), (std::vector<int>{kSelected, kShown, kShown, kShown, kShown, kShown}));
    tapSlot(1);
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::YARN);
    EXPECT_EQ(strip->getSlot(1)->opacity(), kShown);
}

TEST_F(ItemListLayerTest, RemovingAnItemThatNoSlotHoldsChangesNothing) {
    startWith({ItemManager::YARN});
    strip->removeItem(ItemManager::KEY, true);
    EXPECT_FALSE(used(ItemManager::KEY));
    EXPECT_EQ(tags(), (std::vector<int>{1001, 0, 0, 0, 0, 0}));
    // Taking out without using keeps the item's record as it was.
    strip->removeItem(ItemManager::YARN, false);
    EXPECT_EQ(slotOf(ItemManager::YARN), -1);
    EXPECT_FALSE(used(ItemManager::YARN));
}

TEST_F(ItemListLayerTest, HidingKeepsTheSlotAndDropsTheSelection) {
    startWith({ItemManager::YARN, ItemManager::BATTERY});
    select(ItemManager::BATTERY);
    strip->setVisible(ItemManager::BATTERY, false);
    EXPECT_FALSE(strip->getSlot(1)->isVisible());
    EXPECT_EQ(strip->getSlot(1)->tag(), ItemManager::BATTERY);
    EXPECT_EQ(strip->getCurrentItemCount(), 2);
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::NONE);
    EXPECT_EQ(opacities(), (std::vector<int>{kShown, kShown, kShown, kShown, kShown, kShown}));
    // A hidden slot takes no tap; shown again it does.
    tapSlot(1);
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::NONE);
    strip->setVisible(ItemManager::BATTERY, true);
    select(ItemManager::BATTERY);
    // Hiding another item leaves the selection alone.
    strip->setVisible(ItemManager::YARN, false);
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::BATTERY);
}

// ---- selecting and opening ---------------------------------------------------

TEST_F(ItemListLayerTest, AFirstTapSelectsASecondOpensTheViewer) {
    startWith({ItemManager::YARN, ItemManager::KEY});
    tapSlot(1);
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::KEY);
    EXPECT_EQ(opacities(), (std::vector<int>{kShown, kSelected, kShown, kShown, kShown, kShown}));
    EXPECT_EQ(plays("yes.mp3"), (std::vector<float>{0.5f}));
    EXPECT_TRUE(viewers().empty());

    tapSlot(1);
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->getItemType(), ItemManager::KEY);
    EXPECT_EQ(strip->getLastItemViewLayer(), viewer());
    EXPECT_EQ(playCount("yes.mp3"), 1u);
    // Opening from the strip is no pick-up.
    EXPECT_EQ(playCount("itemGet.mp3"), 0u);
}

TEST_F(ItemListLayerTest, ATouchThatSlidesOffASlotStillSelectsIt) {
    startWith({ItemManager::YARN, ItemManager::KEY});
    const engine::Vec2 at = h.worldCenter(strip->getSlot(1));
    h.touchDown(at);
    h.frames(1);
    h.touchMove({at.x, at.y - 300});
    h.frames(1);
    h.touchUp({at.x, at.y - 300});
    h.frames(1);
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::KEY);
    EXPECT_EQ(strip->getSlot(1)->opacity(), kSelected);
}

TEST_F(ItemListLayerTest, SlotsIgnoreTheTouchLockButNotTheBlockers) {
    startWith({ItemManager::YARN});
    GameManager::isTouch = true;
    tapSlot(0);
    EXPECT_EQ(strip->getCurrentItemType(), ItemManager::YARN);
    GameManager::isTouch = false;

    GameManager::getInstance()->createTouchBlockLayer(0.5);
    tapSlot(0);
    EXPECT_TRUE(viewers().empty());
    h.advance(0.5);
    tapSlot(0);
    EXPECT_EQ(viewers().size(), 1u);
}

TEST_F(ItemListLayerTest, ASecondTapOnAnotherItemReplacesTheViewer) {
    startWith({ItemManager::YARN, ItemManager::KEY});
    ItemViewLayer* first = openViewer(ItemManager::YARN);
    ASSERT_NE(first, nullptr);
    engine::Weak<ItemViewLayer> old(first);

    // While the viewer is open the strip selects the next tool...
    select(ItemManager::KEY);
    EXPECT_EQ(viewers().size(), 1u);
    // ...and a second tap on it swaps the viewer: input blocked, the old one
    // fades out, the new one comes 0.2 s later.
    tapSlot(1);
    EXPECT_GE(blockers(), 1);
    EXPECT_TRUE(old.get());
    h.advance(0.1);
    EXPECT_TRUE(old.get());
    h.advance(0.2);
    EXPECT_FALSE(old.get());
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->getItemType(), ItemManager::KEY);
    EXPECT_EQ(strip->getLastItemViewLayer(), viewer());
    // The viewer flag holds for the new viewer, whichever went first.
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_EQ(ItemViewLayer::getOpenCount(), 1);

    h.advance(0.5);
    expectInputFree();
    // A pick-up now fills its slot silently: a viewer is open.
    strip->addItem(ItemManager::SPANNER, true);
    EXPECT_EQ(viewers().size(), 1u);
}

TEST_F(ItemListLayerTest, ATapOnTheSelectedItemWhoseViewerIsOpenDoesNothing) {
    startWith({ItemManager::YARN});
    ItemViewLayer* open = openViewer(ItemManager::YARN);
    ASSERT_NE(open, nullptr);
    tapSlot(0);
    h.advance(0.5);
    EXPECT_EQ(viewer(), open);
    expectInputFree();
}

TEST_F(ItemListLayerTest, AViewerTheStripDidNotOpenIsLeftAlone) {
    startWith({ItemManager::YARN, ItemManager::KEY});
    // A viewer opened and closed: the strip's memory of it must not outlive it.
    openViewer(ItemManager::YARN);
    closeViewer();
    ASSERT_TRUE(viewers().empty());
    EXPECT_EQ(strip->getLastItemViewLayer(), nullptr);

    // A found gull's viewer, opened by the counter.
    ItemViewLayer* gull = ItemViewLayer::createWithItemType(static_cast<Type>(1025));
    ASSERT_NE(gull, nullptr);
    scene->addChild(gull);
    h.advance(0.4);
    select(ItemManager::KEY);
    tapSlot(1);
    h.advance(0.5);
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(viewer(), gull);
    expectInputFree();
}

// ---- the rest of the strip ---------------------------------------------------

TEST_F(ItemListLayerTest, MenuOpensTheMenuWhileTheLockIsOff) {
    startWith({});
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(strip->getMenuButton()->childByName("Text_1"))->string(), "菜单");
    auto menus = [this] {
        int n = 0;
        for (engine::Node* child : scene->children())
            if (dynamic_cast<MenuLayer*>(child)) ++n;
        return n;
    };
    GameManager::isTouch = true;
    tapNode(strip->getMenuButton());
    EXPECT_EQ(menus(), 0);
    GameManager::isTouch = false;
    tapNode(strip->getMenuButton());
    EXPECT_EQ(menus(), 1);
}

TEST_F(ItemListLayerTest, TheStripsStrayBoxLeavesTheFooterArrowsReachable) {
    startWith({ItemManager::YARN});
    // Like every layer of the game the strip claims touches by its box in its
    // parent's (the header's) coordinates: read on the screen that box lies
    // over the footer. The footer is served first, so its arrows still work.
    const engine::Rect box = scene->getHeader()->nodeToWorldTransform().applyToRect(strip->boundingBox());
    EXPECT_GE(box.origin.y, 936.0f);
    EXPECT_LE(box.origin.y + box.size.height, 1136.0f);
    ASSERT_TRUE(strip->boundingBox().containsPoint(h.worldCenter(h.find("footer/right"))));
    ASSERT_TRUE(h.tap("footer/right"));
    EXPECT_EQ(living()->getCurrentPoint(), 1);
}

TEST_F(ItemListLayerTest, ReloadedPicturesFollowTheLureOnTheRod) {
    startWith({ItemManager::FISHING_ROD, ItemManager::KEY});
    EXPECT_EQ(picture(1), "fishingRod.png");
    DataManager::getInstance()->saveCurrentLureType(ItemManager::LURE_2);
    strip->loadTexture();
    EXPECT_EQ(picture(1), "fishingRod_lure2.png");
    EXPECT_EQ(picture(0), "key.png");
    EXPECT_EQ(strip->getItemPosition(ItemManager::FISHING_ROD), strip->getSlot(1)->position());
    EXPECT_EQ(strip->getItemPosition(ItemManager::SPANNER), engine::Vec2(0, 0));
}

}  // namespace
