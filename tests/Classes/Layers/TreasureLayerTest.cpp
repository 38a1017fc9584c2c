/*
 * Plays out opening the chest in the item viewer with the key selected, and checks that other
 * tools leave it shut. One tap starts a timed sequence of two fading frames and a sound, then the
 * items are swapped and the close-up turns into the disc. Input stays blocked until the end.
 */
#include "Layers/TreasureLayer.h"

#include <gtest/gtest.h>

#include "tests/Classes/Layers/ItemListTestSupport.h"

namespace {

using itemtest::Type;

class TreasureLayerTest : public itemtest::ItemFixture {
protected:
    // Opens the viewer on the chest, which startWith() must have handed out before. The result is
    // null if no such close-up appears, so callers assert it.
    TreasureLayer* openChest() {
        openViewer(ItemManager::TREASURE);
        return closeUp<TreasureLayer>();
    }
};

TEST_F(TreasureLayerTest, TheKeyOpensTheChestIntoTheSecondDisc) {
    startWith({ItemManager::TREASURE, ItemManager::YARN, ItemManager::KEY});
    TreasureLayer* chest = openChest();
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->getFrames().size(), 2u);
    engine::Node* first = chest->getFrames()[0];
    engine::Node* second = chest->getFrames()[1];
    EXPECT_EQ(first->opacity(), 0);
    EXPECT_EQ(second->opacity(), 0);
    select(ItemManager::KEY);

    tapTimed(chest);
    until(0.5);
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_GT(first->opacity(), 0);
    EXPECT_EQ(second->opacity(), 0);
    // Checkpoints lie 0.05 s on either side of a change: no sound at 2.45 and one at 2.55 put it
    // at about 2.5 s.
    until(2.45);
    EXPECT_EQ(first->opacity(), 255);
    EXPECT_EQ(playCount("door_open_light.mp3"), 0u);
    until(2.55);
    EXPECT_EQ(plays("door_open_light.mp3"), (std::vector<float>{1.0f}));
    until(3.5);
    EXPECT_GT(second->opacity(), 0);
    until(4.05);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NE(second->parent(), nullptr);
    until(5.95);
    // Until the second frame goes, the list is untouched. Then 1009 and 1020 leave and 1007 moves
    // into the second slot.
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1009, 1020, 0, 0, 0}));
    until(6.05);
    EXPECT_EQ(second->parent(), nullptr);
    // Key and chest out, the disc in the first free slot, silently.
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1007, 0, 0, 0, 0}));
    EXPECT_TRUE(used(ItemManager::KEY));
    EXPECT_TRUE(used(ItemManager::TREASURE));
    EXPECT_EQ(savedRow(ItemManager::DISC_2), "1007,1,0");
    EXPECT_EQ(playCount("itemGet.mp3"), 0u);
    until(6.95);
    // The items are already swapped, but input stays blocked for about another second, until the
    // picture changes.
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_EQ(playCount("greate.mp3"), 0u);
    until(7.05);
    EXPECT_EQ(chest->pictureFile(), "disc_2.png");
    EXPECT_EQ(plays("greate.mp3"), (std::vector<float>{1.0f}));
    expectInputFree();

    // Another tap changes nothing: the key is gone, nothing is selected.
    tapNode(chest);
    h.advance(1.0);
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1007, 0, 0, 0, 0}));
    closeViewer();
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1007, 0, 0, 0, 0}));
    expectInputFree();
}

class ChestWithoutKeyTest : public TreasureLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChestWithoutKeyTest, AnyOtherToolDoesNothing) {
    startWith({ItemManager::TREASURE, ItemManager::YARN, ItemManager::DISC_1, ItemManager::KEY});
    TreasureLayer* chest = openChest();
    ASSERT_NE(chest, nullptr);
    select(static_cast<Type>(GetParam()));
    tapNode(chest);
    // Just past the 2.5 s at which the key would have made the door sound, so a sequence started
    // by mistake would be noticed.
    h.advance(2.6);
    EXPECT_EQ(tags(), (std::vector<int>{1001, 1006, 1009, 1020, 0, 0}));
    EXPECT_EQ(playCount("door_open_light.mp3"), 0u);
    EXPECT_EQ(chest->getFrames()[0]->opacity(), 0);
    expectInputFree();
}

// The three owned items other than 1009, including the chest itself or any item that is no tool
// for it.
INSTANTIATE_TEST_SUITE_P(Tools, ChestWithoutKeyTest, ::testing::Values(1020, 1001, 1006));

}  // namespace
