/*
 * Plays the six-bottle puzzle as a player would: from the shelf into the puzzle, then tap by tap.
 * Each tap switches one bottle between opacity 0 and 255 and writes the change to a static
 * pattern, which outlives the view and is compared with the solution after the tap. The tests read
 * both the widgets and that pattern, because they must agree. Solving completes two conditions,
 * uses up held binoculars and runs a timed sequence with input blocked. Layouts written by the
 * tests check that a bottle's place comes from its name and not from its tag.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "Common/Common.h"
#include "ObjectLayers/BathroomBottleLayer.h"
#include "ObjectLayers/BathroomShelfLayer.h"
#include "tests/Classes/ObjectLayers/BathroomTestSupport.h"

namespace {

using Pattern = std::vector<int>;

class BathroomBottleTest : public bathroomtest::BathroomFixture {
protected:
    // The shelf, then the puzzle above it, as the player opens them.
    BathroomBottleLayer* openPuzzle() {
        // Starts the play scene, so it is called once per test. Layout overrides, progress and a
        // preset pattern have to be in place before it.
        startPlay();
        return reopen();
    }
    BathroomBottleLayer* reopen() {
        // After back() the shelf is already on top and is used as it is; right after the start it
        // has to be opened first.
        if (!dynamic_cast<BathroomShelfLayer*>(top())) openView<BathroomShelfLayer>();
        EXPECT_TRUE(h.tap("BathroomShelfLayer/bottle"));
        h.advance(0.2);
        puzzle = dynamic_cast<BathroomBottleLayer*>(top());
        // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_NE(puzzle, nullptr);
        return puzzle;
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the bottle's name is added
    // to the message.
    void tapBottle(const std::string& name) { ASSERT_TRUE(h.tap("BathroomBottleLayer/" + name)) << name; }
    // What the player sees, bottle "1" first.
    Pattern shown() const {
        Pattern out;
        for (engine::ui::Widget* bottle : puzzle->getBottles()) out.push_back(bottle->opacity());
        return out;
    }
    static bool blocked() { return GameManager::getInstance()->blockLayer() != nullptr; }
    // A layout with the bottles named `names` in a row, tagged `tags`
    // (nullptr: no tag).
    void writeBottleLayout(const std::vector<std::string>& names, const std::vector<const char*>& tags) const {
        std::string children;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The number in the name sets the position, so "1" is at x = 70 and "3" at x = 270
            // even when the bottles between them are left out.
            const int n = Orvek::Common::stoi(names[i]);
            if (i) children += ",";
            children += R"({ "kind": "image", "name": ")" + names[i] + "\"";
            // The tag is text pasted into the JSON; a null pointer omits the key, which differs
            // from a tag of 0.
            if (tags[i]) children += std::string(R"(, "tag": )") + tags[i];
            children += R"(, "position": [)" + std::to_string(100 * n - 30) +
                        R"(, 368], "size": [90, 220], "opacity": 0, "touch": true })";
        }
        // All bottles are written hidden, so whatever opacity a test later sees was set by the
        // layer.
        writeOverride("BathroomBottleLayer.csb", R"({ "kind": "node", "name": "BathroomBottleLayer", "children": [
                              { "kind": "image", "name": "front", "anchor": [0, 0], "size": [640, 736],
                                "touch": true, "children": [ )" +
                                                     children + "] } ] }");
    }
    static std::vector<std::string> allSix() { return {"1", "2", "3", "4", "5", "6"}; }

    // Points to the view opened last. reopen() replaces it, and it should not be used between
    // back() and the next reopen().
    BathroomBottleLayer* puzzle = nullptr;
};

// ---- toggling ----------------------------------------------------------------

TEST_F(BathroomBottleTest, ATapShowsOrHidesABottleAndKeepsThePattern) {
    openPuzzle();
    // Parentheses make six zeros here; braces would make a pattern of the two numbers 6 and 0.
    EXPECT_EQ(shown(), Pattern(6, 0));
    tapBottle("3");
    EXPECT_EQ(shown(), (Pattern{0, 0, 255, 0, 0, 0}));
    EXPECT_EQ(BathroomBottleLayer::currentBottlesOpacity, (Pattern{0, 0, 255, 0, 0, 0}));
    EXPECT_EQ(plays("vanity_btn.mp3"), std::vector<float>{1.0f});
    tapBottle("3");
    tapBottle("6");
    EXPECT_EQ(BathroomBottleLayer::currentBottlesOpacity, (Pattern{0, 0, 0, 0, 0, 255}));
    EXPECT_EQ(plays("vanity_btn.mp3").size(), 3u);
    // Taps follow each other without a block.
    expectInputFree();
}

TEST_F(BathroomBottleTest, ThePatternIsTheSameWhenThePuzzleOpensAgain) {
    openPuzzle();
    tapBottle("2");
    tapBottle("6");
    back();
    reopen();
    // The first view was closed, so this state can only have come from the static pattern.
    EXPECT_EQ(shown(), (Pattern{0, 255, 0, 0, 0, 255}));
    EXPECT_FALSE(playtest::isComplete(ProgressManager::BATHROOM_BOTTLE));
}

TEST_F(BathroomBottleTest, ANewGameHidesEveryBottleAgain) {
    openPuzzle();
    tapBottle("2");
    tapBottle("6");
    back();
    ProgressManager::getInstance()->resetAllData();
    // The reset reaches the static pattern even with no puzzle open. Without that, a new game
    // would begin with the bottles of the old one.
    EXPECT_EQ(BathroomBottleLayer::currentBottlesOpacity, BathroomBottleLayer::defaultBottlesOpacity);
    reopen();
    EXPECT_EQ(shown(), Pattern(6, 0));
}

// ---- the solution ------------------------------------------------------------

struct TapsCase {
    const char* name;
    std::vector<std::string> taps;
    // Whether the last tap solves the puzzle; the taps before it must leave it unsolved in either
    // case.
    bool solves;
};
// Cases print as their name.
inline void PrintTo(const TapsCase& c, std::ostream* os) { *os << c.name; }

class BathroomBottlePatterns : public BathroomBottleTest, public ::testing::WithParamInterface<TapsCase> {};

TEST_P(BathroomBottlePatterns, OnlyTheFirstFourthAndFifthShownSolveIt) {
    openPuzzle();
    const auto& taps = GetParam().taps;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        tapBottle(taps[i]);
        // Solved at the very tap that completes the pattern, not before.
        const bool last = i + 1 == taps.size();
        // In AfterAMistake the fourth tap leaves 1, 2, 4 and 5 shown, which is not the solution;
        // the fifth tap hides 2 and solves it.
        EXPECT_EQ(playtest::isComplete(ProgressManager::BATHROOM_BOTTLE), last && GetParam().solves) << taps[i];
    }
    // The sound is counted after the whole row of taps, so a second play would be noticed as well.
    EXPECT_EQ(plays("correct.mp3").size(), GetParam().solves ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(BathroomBottle, BathroomBottlePatterns,
                         ::testing::Values(TapsCase{"OneFourFive", {"1", "4", "5"}, true},
                                           TapsCase{"InAnyOrder", {"5", "1", "4"}, true},
                                           TapsCase{"AfterAMistake", {"1", "2", "4", "5", "2"}, true},
                                           TapsCase{"OneTooFew", {"1", "4"}, false},
                                           TapsCase{"OneTooMany", {"6", "1", "4", "5"}, false},
                                           TapsCase{"AllSix", {"1", "2", "3", "4", "5", "6"}, false},
                                           TapsCase{"TheOthers", {"2", "3", "6"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathroomBottleTest, SolvingCompletesBothConditionsAndShowsTheCabinet) {
    openPuzzle();
    tapBottle("1");
    tapBottle("4");
    // Taken just before the solving tap, so the times below count from the start of the sequence
    // and small advances do not add up.
    const double start = now();
    tapBottle("5");

    EXPECT_TRUE(playtest::isComplete(ProgressManager::GULL_ISLAND));
    EXPECT_TRUE(playtest::isComplete(ProgressManager::BATHROOM_BOTTLE));
    EXPECT_TRUE(savedRow("Condition.csv", "2016,1"));
    EXPECT_TRUE(savedRow("Condition.csv", "2007,1"));
    EXPECT_EQ(plays("correct.mp3"), std::vector<float>{1.0f});
    EXPECT_TRUE(blocked());
    // The bottles show the solution and take no more taps.
    EXPECT_EQ(shown(), BathroomBottleLayer::correctBottlesOpacity);
    // Touch is switched off on the bottles themselves, so they stay fixed after the block has been
    // lifted.
    for (engine::ui::Widget* bottle : puzzle->getBottles()) EXPECT_FALSE(bottle->isTouchEnabled());

    engine::ui::Widget* front = puzzle->getPoints().at(0);
    // The cabinet picture is temporary. The count is noted first so that its arrival, near 1 s,
    // and its removal by 3.25 s can both be seen.
    const std::size_t before = front->children().size();
    until(start, 0.95);
    EXPECT_EQ(front->children().size(), before);
    until(start, 1.1);
    ASSERT_EQ(front->children().size(), before + 1);
    auto* cabinet = dynamic_cast<engine::ui::ImageWidget*>(front->children().back());
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->pictureFile(), "bathroom_shelf.png");
    until(start, 2.1);
    EXPECT_EQ(plays("door_open_light.mp3"), std::vector<float>{1.0f});
    // Input stays blocked up to about 3.2 s; the two checks lie 0.05 s on either side.
    until(start, 3.15);
    EXPECT_TRUE(blocked());
    until(start, 3.25);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(front->children().size(), before);
    expectInputFree();
    // Still the solution, still no taps.
    h.tap(h.worldCenter(puzzle->getBottles().at(1)));
    EXPECT_EQ(shown(), BathroomBottleLayer::correctBottlesOpacity);
}

TEST_F(BathroomBottleTest, ASolvedPuzzleOpensSolvedAndStill) {
    playtest::complete(ProgressManager::BATHROOM_BOTTLE);
    openPuzzle();
    EXPECT_EQ(shown(), BathroomBottleLayer::correctBottlesOpacity);
    for (engine::ui::Widget* bottle : puzzle->getBottles()) EXPECT_FALSE(bottle->isTouchEnabled());
    // Tapped by position because tapBottle() insists that the tap succeeds, and a bottle with
    // touch off should not react.
    h.tap(h.worldCenter(puzzle->getBottles().at(2)));
    EXPECT_TRUE(plays("vanity_btn.mp3").empty());
    expectInputFree();
}

struct BinocularsCase {
    const char* name;
    bool held;
    bool selected;
};
// Cases print as their name.
inline void PrintTo(const BinocularsCase& c, std::ostream* os) { *os << c.name; }

class BathroomBottleBinoculars : public BathroomBottleTest, public ::testing::WithParamInterface<BinocularsCase> {};

TEST_P(BathroomBottleBinoculars, LeaveTheStripOnlyIfHeld) {
    // The key is a second item that must keep its slot, which shows that solving removes the
    // binoculars alone.
    playtest::obtain(ItemManager::KEY);
    if (GetParam().held) playtest::obtain(ItemManager::BINOCULARS);
    openPuzzle();
    if (!facadeReachesStrip()) GTEST_SKIP() << "the item facade does not reach the play scene's strip yet";
    if (GetParam().selected) {
        // The third case selects them first, so the removal is also tried on the slot that is
        // selected at that moment.
        ASSERT_TRUE(select(ItemManager::BINOCULARS));
    }
    for (const char* name : {"1", "4", "5"}) tapBottle(name);
    Item* binoculars = ItemManager::getInstance()->getItem(ItemManager::BINOCULARS);
    // Binoculars that were never obtained must not be marked as used by solving the puzzle.
    EXPECT_EQ(binoculars->isUse(), GetParam().held);
    EXPECT_EQ(slotOf(ItemManager::BINOCULARS), nullptr);
    EXPECT_NE(slotOf(ItemManager::KEY), nullptr);
    // Waits past the end of the blocked sequence, so the last check sees free input.
    h.advance(3.3);
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(BathroomBottle, BathroomBottleBinoculars,
                         ::testing::Values(BinocularsCase{"NotHeld", false, false}, BinocularsCase{"Held", true, false},
                                           BinocularsCase{"HeldAndSelected", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a layout whose tags do not match the names ------------------------------

struct TagsCase {
    const char* name;
    // One tag per bottle in name order, as text for the JSON; null leaves the tag out.
    std::vector<const char*> tags;
};
// Cases print as their name.
inline void PrintTo(const TagsCase& c, std::ostream* os) { *os << c.name; }

class BathroomBottleWrongTags : public BathroomBottleTest, public ::testing::WithParamInterface<TagsCase> {};

TEST_P(BathroomBottleWrongTags, EachBottleStillKeepsItsOwnPlaceInThePattern) {
    writeBottleLayout(allSix(), GetParam().tags);
    // Bottle "2" is preset as shown. If the tag chose the place, the Reversed case would read it
    // from index 4, which holds 0.
    BathroomBottleLayer::currentBottlesOpacity = {0, 255, 0, 0, 0, 0};
    openPuzzle();
    // Read by name...
    EXPECT_EQ(shown(), (Pattern{0, 255, 0, 0, 0, 0}));
    // ...and written by name.
    tapBottle("2");
    // The taps hide 2 and show 3 and 6, so the pattern goes from 255 at index 1 to 255 at indexes
    // 2 and 5.
    tapBottle("3");
    tapBottle("6");
    EXPECT_EQ(BathroomBottleLayer::currentBottlesOpacity, (Pattern{0, 0, 255, 0, 0, 255}));
    // Tags of 6 and more must not make the pattern grow.
    EXPECT_EQ(BathroomBottleLayer::currentBottlesOpacity.size(), 6u);
    // Hides 3 and 6 again, so that all six places are 0 before the solution is entered.
    tapBottle("3");
    tapBottle("6");
    for (const char* name : {"1", "4", "5"}) tapBottle(name);
    EXPECT_TRUE(playtest::isComplete(ProgressManager::BATHROOM_BOTTLE));
}

INSTANTIATE_TEST_SUITE_P(BathroomBottle, BathroomBottleWrongTags,
                         ::testing::Values(TagsCase{"AllZero", {"0", "0", "0", "0", "0", "0"}},
                                           TagsCase{"Missing", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
                                           TagsCase{"PastTheEnd", {"6", "7", "8", "9", "10", "11"}},
                                           TagsCase{"Reversed", {"5", "4", "3", "2", "1", "0"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathroomBottleTest, ABottleMissingFromTheLayoutIsLoggedAndTheRestWork) {
    // The places of 2, 3 and 6 keep their 0 without a widget. The solution needs them hidden, so
    // the puzzle can still be solved.
    writeBottleLayout({"1", "4", "5"}, {nullptr, nullptr, nullptr});
    openPuzzle();
    EXPECT_TRUE(h.logged("BathroomBottleLayer.csb"));
    for (const char* name : {"1", "4", "5"}) tapBottle(name);
    EXPECT_TRUE(playtest::isComplete(ProgressManager::BATHROOM_BOTTLE));
}

}  // namespace
