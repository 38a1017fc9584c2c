/*
 * Plays through the pond view: what it shows for a given progress, casting the rod at the board,
 * and unscrewing the board's four bolts. A test describes a saved game with a Seed, opens the pond
 * on it, selects an item in the strip and taps, then steps the clock and reads sounds, pictures,
 * items and the stored lure. The seed has to be complete before the pond opens, since the view
 * sets itself up from it. Bolts and casting share the board: bolts that take no taps let them
 * through to it, and once the board is hidden on a later visit there is nothing left to cast at.
 */
#include "ObjectLayers/PondLayer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Constants/MessageConstants.h"
#include "tests/Classes/ObjectLayers/LeftWallTestSupport.h"

namespace {

using leftwalltest::Seed;

// Item ids as they appear in the save; the spanner's row in Item.csv begins with 1010.
constexpr int kSpanner = 1010;
constexpr int kRod = 1018;
constexpr int kRemote = 1013;

class PondLayerTest : public leftwalltest::LeftWallFixture {
protected:
    // A failed ASSERT leaves only this helper, not the calling test, and `board` is then still
    // null.
    void openPond(const Seed& seed = Seed()) {
        startWith(seed);
        pond = openView<PondLayer>();
        ASSERT_NE(pond, nullptr);
        board = part(pond, "board");
    }
    // The bolts are named "1" to "4", while getBolts() counts from 0, so bolt(1) is getBolts()[0].
    engine::ui::Widget* bolt(int i) const { return part(pond, std::to_string(i)); }
    static int storedLure() { return DataManager::getInstance()->getCurrentLureType(); }
    // The pictures laid over the pond by a cast.
    std::vector<std::string> castPictures() const {
        std::vector<std::string> files;
        // A cast's pictures are told apart from the room's own parts by having a picture file but
        // no name. Giving them names would make this list come back empty.
        for (engine::Node* child : pond->getPoints().at(0)->children())
            if (auto* picture = dynamic_cast<engine::ui::ImageWidget*>(child);
                picture && picture->name().empty() && !picture->pictureFile().empty())
                files.push_back(picture->pictureFile());
        return files;
    }
    void dismissBox() {
        // The box blocks input during its 1 s fade-in, so an earlier tap on its button would be
        // lost. The second wait lets the box go away before the messages are checked.
        h.advance(1.05);
        for (engine::Node* child : scene->children())
            if (auto* box = dynamic_cast<FrameLayer*>(child)) h.tap(h.worldCenter(box->yesButton));
        h.advance(1.1);
        ASSERT_TRUE(messages().empty());
    }
    // Nothing of a cast has started.
    void expectNoCast() const {
        // A cast plays this sound, lays its pictures and blocks input at the very tap, so these
        // signs can be read without waiting. The sound check needs a test in which nothing has
        // been cast before.
        EXPECT_TRUE(plays("water-drop3.mp3").empty());
        EXPECT_TRUE(castPictures().empty());
        EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
    }

    // Both pointers belong to one visit. A test that leaves the pond and comes back has to fetch
    // them again.
    PondLayer* pond = nullptr;
    engine::ui::Widget* board = nullptr;
};

// ---- what the pond shows ---------------------------------------------------------

struct ShownRow {
    const char* name;
    Seed seed;
    bool board;
    // Follows whether the spanner has been found, not whether it is still held: the row with the
    // used spanner has it true as well.
    bool boltsTakeTaps;
    // Bolts that are out are drawn at opacity 0 but remain visible as widgets.
    std::uint8_t boltOpacity;
    bool penguin;
    bool gull;
};
// Test names and failure messages show the row by its name.
void PrintTo(const ShownRow& r, std::ostream* os) { *os << r.name; }

class PondShows : public PondLayerTest, public ::testing::WithParamInterface<ShownRow> {};

TEST_P(PondShows, WhatTheProgressSays) {
    const ShownRow& row = GetParam();
    openPond(row.seed);
    EXPECT_EQ(board->isVisible(), row.board);
    // On opening, a missing board is hidden through its visibility and keeps full opacity. During
    // the visit that removes it, it is the other way round: opacity 0 and still visible.
    EXPECT_EQ(board->opacity(), 255);
    ASSERT_EQ(pond->getBolts().size(), 4u);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pond->getBolts().at(static_cast<std::size_t>(i - 1)), bolt(i));
        EXPECT_TRUE(bolt(i)->isVisible());
        EXPECT_EQ(bolt(i)->isTouchEnabled(), row.boltsTakeTaps);
        EXPECT_EQ(bolt(i)->opacity(), row.boltOpacity);
    }
    EXPECT_EQ(part(pond, "penguin")->isVisible(), row.penguin);
    EXPECT_EQ(part(pond, "gull")->isVisible(), row.gull);
    EXPECT_TRUE(part(pond, "mark")->isVisible());
}

// 2018 stands for the cleared game and 1025 for the pond's gull. The gull shows when the first is
// set and the second is not yet found, which the last two rows tell apart.
INSTANTIATE_TEST_SUITE_P(
    Progress, PondShows,
    ::testing::Values(ShownRow{"NewGame", {}, true, false, 255, false, false},
                      ShownRow{"SpannerFound", Seed().holding({kSpanner}), true, true, 255, false, false},
                      // The living room, facing away from the pond, moves the penguin here at once.
                      ShownRow{"SpannerUsed", Seed().usedUp({kSpanner}), false, true, 0, true, false},
                      ShownRow{"GameCleared", Seed().with({2018}), true, false, 255, false, true},
                      ShownRow{"GullFound", Seed().usedUp({1025}).with({2018}), true, false, 255, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PondLayerTest, TheMarkOpensTheFishingSign) {
    openPond({});
    tapOn(part(pond, "mark"));
    h.advance(0.2);
    ObjectLayer* closeUp = top();
    ASSERT_NE(closeUp, pond);
    // The close-up hangs below the pond in the tree, so it would be removed together with it.
    EXPECT_EQ(closeUp->parent(), pond);
    auto* picture = dynamic_cast<engine::ui::ImageWidget*>(closeUp->getPoints().at(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pictureFile(), "fishingMark.png");
    ASSERT_TRUE(h.tap("footer/back"));
    h.advance(0.3);
    // One press of the back button closes the sign alone; the pond beneath must stay open.
    EXPECT_EQ(top(), pond);
    expectInputFree();
}

TEST_F(PondLayerTest, TheGullIsFoundOnceTheGameIsCleared) {
    openPond(Seed().with({2018}));
    tapOn(part(pond, "gull"));
    h.advance(0.3);
    EXPECT_TRUE(got(1025));
    // A gull counts as found without taking a slot in the item strip.
    EXPECT_FALSE(inStrip(1025));
    EXPECT_FALSE(part(pond, "gull")->isTouchEnabled());
    h.advance(0.5);
    expectInputFree();
}

// ---- fishing -----------------------------------------------------------------------

struct CastRow {
    const char* name;
    int lure;
    // The catches run against the order of the lures: 1003 gives 1021, 1004 gives 1020 and 1005
    // gives 1019.
    int catchItem;
    const char* picture;
};
// Test names and failure messages show the row by its name.
void PrintTo(const CastRow& r, std::ostream* os) { *os << r.name; }

class PondCast : public PondLayerTest, public ::testing::WithParamInterface<CastRow> {};

TEST_P(PondCast, EachLureCatchesItsOwnThing) {
    const CastRow& row = GetParam();
    // The lure went onto the rod in the viewer: used up, and stored.
    openPond(Seed().holding({kRod}).usedUp({row.lure}).lure(row.lure));
    // The picture is chosen from the stored lure alone, so it can be asked for before any tap.
    EXPECT_EQ(PondLayer::getFileName(), row.picture);
    select(kRod);

    // tapOn() returns the time of the tap, and the waits below are measured from it, so small
    // overruns do not add up.
    const double t0 = tapOn(board);
    EXPECT_EQ(plays("water-drop3.mp3"), (std::vector<float>{1.0f}));
    // The order matters: the fishing action is laid down first, then the picture belonging to the
    // lure.
    EXPECT_EQ(castPictures(), (std::vector<std::string>{"fishing_action.png", row.picture}));
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_TRUE(used(row.lure));

    // The finishing sound is due 2 s after the tap; looking at 1.95 and 2.05 s allows 0.05 s
    // either way.
    until(t0, 1.95);
    EXPECT_TRUE(plays("fishing_finish.mp3").empty());
    until(t0, 2.05);
    EXPECT_EQ(plays("fishing_finish.mp3"), (std::vector<float>{0.7f}));

    until(t0, 4.15);
    // The catch is handed over about 4.2 s after the tap. Until then the lure stays stored, and
    // both change between these two looks.
    EXPECT_FALSE(got(row.catchItem));
    EXPECT_EQ(storedLure(), row.lure);
    until(t0, 4.25);
    EXPECT_TRUE(got(row.catchItem));
    EXPECT_TRUE(inStrip(row.catchItem));
    EXPECT_EQ(storedLure(), 0);
    EXPECT_TRUE(castPictures().empty());
    // Two lures are left: the rod stays.
    EXPECT_TRUE(inStrip(kRod));
    // Using up the rod here would make the two remaining lures worthless.
    EXPECT_FALSE(used(kRod));
    h.advance(0.5);
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(Lures, PondCast,
                         ::testing::Values(CastRow{"Binoculars", 1003, 1021, "aciton_fishing_binoculars.png"},
                                           CastRow{"TreasureChest", 1004, 1020, "aciton_fishing_box.png"},
                                           CastRow{"Fish", 1005, 1019, "aciton_fishing_fish.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PondLayerTest, TheLastLureUsesUpTheRod) {
    // The other two lures and their catches, 1020 and 1021, are already used up, so 1019 is the
    // last thing the rod can bring in.
    openPond(Seed().holding({kRod}).usedUp({1003, 1004, 1005, 1020, 1021}).lure(1005));
    select(kRod);
    tapOn(board);
    h.advance(4.3);
    EXPECT_TRUE(got(1019));
    EXPECT_TRUE(inStrip(1019));
    EXPECT_TRUE(used(kRod));
    EXPECT_FALSE(inStrip(kRod));
    EXPECT_EQ(storedLure(), 0);
    EXPECT_FALSE(PondLayer::canFishing());
}

TEST_F(PondLayerTest, AFullStripRefusesTheCastAndKeepsTheLureOnTheRod) {
    openPond(Seed().holding({1002, 1006, 1008, 1009, 1011, kRod}).usedUp({1004}).lure(1004));
    // Five items and the rod fill the six slots; without this the refusal below would prove
    // nothing.
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 6);
    select(kRod);

    tapOn(board);
    // The room in the strip is checked before the cast starts, so neither the sound nor the
    // pictures may appear and the lure is not spent.
    EXPECT_EQ(messages(), (std::vector<std::string>{MessageConstants::FrameLayer::ITEM_MAX}));
    EXPECT_TRUE(plays("water-drop3.mp3").empty());
    EXPECT_TRUE(castPictures().empty());
    // 5 s is longer than a whole cast, so a catch that came late would still be noticed.
    h.advance(5.0);
    EXPECT_FALSE(got(1020));
    EXPECT_EQ(storedLure(), 1004);
    EXPECT_TRUE(inStrip(kRod));
    // The rod is still selected after the refusal, which is why the second tap further down needs
    // no new select().
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), kRod);

    // Once a slot is free the same lure casts.
    dismissBox();
    // Brings the strip from six items to five, and the catch then takes the freed slot.
    ItemManager::getInstance()->removeItem(ItemManager::FRYING_PAN);
    tapOn(board);
    h.advance(4.3);
    EXPECT_TRUE(got(1020));
    EXPECT_TRUE(inStrip(1020));
    EXPECT_EQ(storedLure(), 0);
}

struct CorruptRow {
    const char* name;
    int stored;
};
// Test names and failure messages show the row by its name.
void PrintTo(const CorruptRow& r, std::ostream* os) { *os << r.name; }

class PondCorruptLure : public PondLayerTest, public ::testing::WithParamInterface<CorruptRow> {};

// A stored value that is no lure (a damaged store) casts nothing and touches
// no item, however much it looks like one.
TEST_P(PondCorruptLure, CountsAsNoLure) {
    openPond(Seed().holding({kRod, kRemote, 1021}));
    // Written straight to the store under the manager's key, past the normal saving call, and
    // after the pond has opened. The value therefore has to be checked when it is read, not when
    // the view is built.
    engine::KeyValueStore::instance().setInt(DataManager::CURRENT_LURE_TYPE, GetParam().stored);
    EXPECT_EQ(PondLayer::getFileName(), "");
    EXPECT_EQ(PondLayer::getCurrentLure(), ItemManager::NONE);
    select(kRod);
    // The two reads above may already have logged the bad value. Clearing here makes sure the
    // message looked for below comes from the tap.
    h.clearLog();

    tapOn(board);
    expectNoCast();
    h.advance(5.0);
    EXPECT_TRUE(h.logged("is no lure"));
    // 1021 is held although it is normally a catch, so the test also sees whether a stored 1021
    // would use it up.
    for (int id : {kRod, kRemote, 1021}) {
        EXPECT_TRUE(inStrip(id)) << id;
        EXPECT_FALSE(used(id)) << id;
    }
    EXPECT_FALSE(got(1019));
    EXPECT_FALSE(got(1020));
    EXPECT_TRUE(messages().empty());
    expectInputFree();
}

// The first three rows are ids of items that lie in the strip, so checking merely that the value
// is an item would let them through. The others lie outside the item ids, -1003 being a real lure
// with its sign turned.
INSTANTIATE_TEST_SUITE_P(Store, PondCorruptLure,
                         ::testing::Values(CorruptRow{"HeldItem", kRemote}, CorruptRow{"Catch", 1021},
                                           CorruptRow{"Rod", kRod}, CorruptRow{"BelowTheItems", 1},
                                           CorruptRow{"Negative", -1003}, CorruptRow{"Huge", 99999}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IdleRow {
    const char* name;
    Seed seed;
    // 0 means that nothing is selected, and select() is then skipped.
    int selected;
};
// Test names and failure messages show the row by its name.
void PrintTo(const IdleRow& r, std::ostream* os) { *os << r.name; }

class PondBoardIdle : public PondLayerTest, public ::testing::WithParamInterface<IdleRow> {};

TEST_P(PondBoardIdle, DoesNothingWithoutTheRodAndALure) {
    openPond(GetParam().seed);
    if (GetParam().selected) select(GetParam().selected);
    // Remembered before the tap, because the rows differ: one has no lure on the rod, the other
    // two have 1003.
    const int lure = storedLure();
    tapOn(board);
    h.advance(0.5);
    expectNoCast();
    EXPECT_EQ(storedLure(), lure);
    EXPECT_TRUE(messages().empty());
    expectInputFree();
}

// Each row takes away one condition of a cast: the lure, the rod as the selected item, or a
// selection at all.
INSTANTIATE_TEST_SUITE_P(
    Taps, PondBoardIdle,
    ::testing::Values(IdleRow{"RodWithoutLure", Seed().holding({kRod}), kRod},
                      IdleRow{"OtherItemSelected", Seed().holding({kRod, kRemote}).usedUp({1003}).lure(1003), kRemote},
                      IdleRow{"NothingSelected", Seed().holding({kRod}).usedUp({1003}).lure(1003), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the bolts and the board ------------------------------------------------------

TEST_F(PondLayerTest, BeforeTheSpannerIsFoundTheBoltsLetTheCastThrough) {
    openPond(Seed().holding({kRod}).usedUp({1003}).lure(1003));
    select(kRod);
    // The bolts lie over the board but take no touches yet, so the tap falls through to the board
    // and casts. Bolts that swallowed it would leave dead spots.
    tapOn(bolt(2));
    EXPECT_TRUE(plays("screw.m4a").empty());
    EXPECT_EQ(plays("water-drop3.mp3").size(), 1u);
    h.advance(4.3);
    EXPECT_TRUE(got(1021));
}

TEST_F(PondLayerTest, OnlyASelectedSpannerTurnsABolt) {
    openPond(Seed().holding({kSpanner, kRemote}));
    select(kRemote);
    tapOn(bolt(1));
    // Longer than the half second a turning bolt takes, so a late effect would show.
    h.advance(0.6);
    EXPECT_TRUE(plays("screw.m4a").empty());
    EXPECT_TRUE(bolt(1)->isTouchEnabled());
    EXPECT_EQ(bolt(1)->opacity(), 255);
    expectInputFree();
}

TEST_F(PondLayerTest, TheSpannerTakesTheBoltsInAnyOrderAndThenTheBoard) {
    openPond(Seed().holding({kSpanner, kRod}).usedUp({1003}).lure(1003));
    select(kSpanner);

    // Starting with the third bolt and going on with 1, 4 and 2 shows that the order does not
    // count.
    double t0 = tapOn(bolt(3));
    EXPECT_EQ(plays("screw.m4a"), (std::vector<float>{0.5f}));
    EXPECT_FALSE(bolt(3)->isTouchEnabled());
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    // Held for half a second: the next bolt does not turn yet.
    tapOn(bolt(1));
    // The input block from the third bolt swallowed this tap, so bolt 1 is still there to be
    // turned in the loop below.
    EXPECT_TRUE(bolt(1)->isTouchEnabled());
    until(t0, 0.55);
    EXPECT_EQ(bolt(3)->opacity(), 0);
    EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
    // A bolt that is out does not answer again.
    tapOn(bolt(3));
    EXPECT_EQ(plays("screw.m4a").size(), 1u);

    // Each turn has to run past its half-second hold before the next tap, or that tap would be
    // lost like the one above.
    for (int i : {1, 4}) {
        t0 = tapOn(bolt(i));
        until(t0, 0.55);
    }
    // With three bolts out, neither the spanner nor the board may change yet; both wait for the
    // fourth.
    EXPECT_TRUE(inStrip(kSpanner));
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(board->opacity(), 255);

    t0 = tapOn(bolt(2));
    // Bolt 3, then 1 and 4, then 2 make four turns; the two taps that did nothing added no sound.
    EXPECT_EQ(plays("screw.m4a").size(), 4u);
    // The pond counts as open from the tap on, well before the board has faded.
    EXPECT_TRUE(pond->isOpen());
    // The spanner is used up at once and saved.
    EXPECT_TRUE(used(kSpanner));
    EXPECT_FALSE(inStrip(kSpanner));
    // Saved at the tap, so leaving the game during the fade does not bring the spanner back.
    EXPECT_EQ(savedRow("Item.csv", kSpanner), "1010,1,1");
    // The board holds for 1 s, then the sound plays and the fade begins; by 2.05 s it is fully
    // transparent.
    until(t0, 0.95);
    EXPECT_TRUE(plays("greate.mp3").empty());
    EXPECT_EQ(board->opacity(), 255);
    until(t0, 1.05);
    EXPECT_EQ(plays("greate.mp3"), (std::vector<float>{1.0f}));
    until(t0, 2.05);
    EXPECT_EQ(board->opacity(), 0);
    // Opacity does not stop touches but visibility does, so the board must stay visible for the
    // cast that follows.
    EXPECT_TRUE(board->isVisible());
    expectInputFree();

    // In this visit the faded board still takes the cast.
    select(kRod);
    tapOn(board);
    h.advance(4.3);
    EXPECT_TRUE(got(1021));
    EXPECT_EQ(storedLure(), 0);
    closeViewer();

    // Every later visit: the board is gone, and with it the place to fish from.
    ASSERT_TRUE(h.tap("footer/back"));
    h.advance(0.3);
    // Puts the second lure on the rod as the game does: the item is used up and its type is
    // stored. Without both, the missing cast below could be put down to the missing lure.
    playtest::use(ItemManager::LURE_2);
    DataManager::getInstance()->saveCurrentLureType(ItemManager::LURE_2);
    // The first visit's view has been closed, so both pointers are fetched anew from the reopened
    // pond.
    pond = openView<PondLayer>();
    board = part(pond, "board");
    EXPECT_FALSE(board->isVisible());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(bolt(i)->opacity(), 0) << i;
    // Lure, rod and selection are all in place, which leaves the hidden board as the reason why
    // nothing is cast.
    ASSERT_TRUE(inStrip(kRod));
    select(kRod);
    h.clearLog();
    // The cast of the first visit has already played this sound, so the count is compared with its
    // value before the tap instead of with zero.
    const std::size_t drops = plays("water-drop3.mp3").size();
    tapOn(board);
    h.advance(4.5);
    EXPECT_EQ(plays("water-drop3.mp3").size(), drops);
    EXPECT_FALSE(got(1020));
    EXPECT_EQ(storedLure(), 1004);
    expectInputFree();
}

}  // namespace
