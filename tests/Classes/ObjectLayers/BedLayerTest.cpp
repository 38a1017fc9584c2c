#include "ObjectLayers/BedLayer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "ObjectLayers/BirdCaseLayer.h"
#include "tests/Classes/ObjectLayers/LeftWallTestSupport.h"

namespace {

using leftwalltest::Seed;

class BedLayerTest : public leftwalltest::LeftWallFixture {};

struct CageRow {
    const char* name;
    Seed seed;
    std::uint8_t cageOpacity;
    bool birdInCage;
};
// Test names and failure messages show the row by its name.
void PrintTo(const CageRow& r, std::ostream* os) { *os << r.name; }

class BedShowsTheCage : public BedLayerTest, public ::testing::WithParamInterface<CageRow> {};

// Whatever the state, the cage's place opens the cage view; a freed bird
// leaves the cage picture transparent and the cage empty.
TEST_P(BedShowsTheCage, AndItsPlaceOpensTheCageView) {
    startWith(GetParam().seed);
    BedLayer* bed = openView<BedLayer>();
    ASSERT_NE(bed, nullptr);
    engine::ui::Widget* cage = part(bed, "bird");
    EXPECT_TRUE(cage->isVisible());
    EXPECT_EQ(cage->opacity(), GetParam().cageOpacity);

    tapOn(cage);
    h.advance(0.2);
    auto* cageView = dynamic_cast<BirdCaseLayer*>(top());
    ASSERT_NE(cageView, nullptr);
    EXPECT_EQ(cageView->parent(), bed);
    EXPECT_EQ(stackSize(), 3u);
    EXPECT_EQ(part(cageView, "bird")->isVisible(), GetParam().birdInCage);
    // Opening the cage makes no sound of its own.
    EXPECT_TRUE(plays("cushion.m4a").empty());
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(Progress, BedShowsTheCage,
                         ::testing::Values(CageRow{"BirdCaged", {}, 255, true},
                                           CageRow{"BirdFree", Seed().with({2006}), 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BedLayerTest, PillowsLiftAndComeBackEachOnItsOwn) {
    startWith({});
    BedLayer* bed = openView<BedLayer>();
    engine::ui::Widget* left = part(bed, "left");
    engine::ui::Widget* right = part(bed, "right");
    const float leftRest = left->positionY();
    const float rightRest = right->positionY();

    tapOn(left);
    EXPECT_FLOAT_EQ(left->positionY(), leftRest + 100.0f);
    EXPECT_FLOAT_EQ(right->positionY(), rightRest);
    // The lift is instant and blocks nothing: the other pillow answers at once.
    tapOn(right);
    EXPECT_FLOAT_EQ(right->positionY(), rightRest + 100.0f);
    tapOn(left);
    EXPECT_FLOAT_EQ(left->positionY(), leftRest);
    EXPECT_FLOAT_EQ(right->positionY(), rightRest + 100.0f);
    EXPECT_EQ(plays("cushion.m4a"), (std::vector<float>{0.7f, 0.7f, 0.7f}));
    expectInputFree();
}

TEST_F(BedLayerTest, TheFutonStaysAwayUntilTheBedIsOpenedAgain) {
    startWith({});
    BedLayer* bed = openView<BedLayer>();
    engine::ui::Widget* futon = part(bed, "futon");
    const engine::Vec2 place = h.worldCenter(futon);

    tapOn(futon);
    EXPECT_FALSE(futon->isVisible());
    EXPECT_EQ(plays("cushion.m4a").size(), 1u);
    // Its place no longer answers.
    h.tap(place);
    EXPECT_EQ(plays("cushion.m4a").size(), 1u);

    ASSERT_TRUE(h.tap("footer/back"));
    h.advance(0.3);
    BedLayer* again = openView<BedLayer>();
    EXPECT_TRUE(part(again, "futon")->isVisible());
    h.tap(place);
    EXPECT_EQ(plays("cushion.m4a").size(), 2u);
    // Nothing of the bed is saved.
    EXPECT_EQ(savedRow("Condition.csv", 2006), "2006,0");
}

// Freeing the bird and going back shows the empty cage at once, from the
// rebuild the play scene asks for as the cage view closes.
TEST_F(BedLayerTest, ClosingTheCageViewRefreshesTheBed) {
    startWith({});
    BedLayer* bed = openView<BedLayer>();
    tapOn(part(bed, "bird"));
    h.advance(0.2);
    ObjectLayer* cageView = top();
    ASSERT_NE(dynamic_cast<BirdCaseLayer*>(cageView), nullptr);
    tapOn(part(cageView, "bird"));
    h.advance(3.1);
    EXPECT_EQ(part(bed, "bird")->opacity(), 255);

    ASSERT_TRUE(h.tap("footer/back"));
    EXPECT_EQ(part(bed, "bird")->opacity(), 0);
    h.advance(0.3);
    EXPECT_EQ(top(), bed);
    expectInputFree();
}

}  // namespace
