#include "ObjectLayers/ClothesLayer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "Constants/MessageConstants.h"
#include "tests/Classes/ObjectLayers/LeftWallTestSupport.h"

namespace {

using leftwalltest::Seed;

constexpr int kYarn = 1001;
const std::string& itemMax() { return MessageConstants::FrameLayer::ITEM_MAX; }

class ClothesLayerTest : public leftwalltest::LeftWallFixture {
protected:
    void openClothes(const Seed& seed = {}) {
        startWith(seed);
        clothes = openView<ClothesLayer>();
        ASSERT_NE(clothes, nullptr);
        yarn = part(clothes, "yarn");
        restY = yarn->positionY();
        grip = h.worldCenter(yarn);
    }
    void expectAtRest() const {
        EXPECT_FLOAT_EQ(yarn->positionX(), 0.0f);
        EXPECT_FLOAT_EQ(yarn->positionY(), restY);
    }
    void expectTaken() const {
        EXPECT_TRUE(got(kYarn));
        EXPECT_TRUE(inStrip(kYarn));
        EXPECT_FALSE(yarn->isVisible());
        EXPECT_EQ(savedRow("Item.csv", kYarn), "1001,1,0");
    }
    void expectNotTaken() const {
        EXPECT_FALSE(got(kYarn));
        EXPECT_FALSE(inStrip(kYarn));
        EXPECT_TRUE(yarn->isVisible());
    }
    // Closes the message box with its button once it has faded in.
    void dismissBox() {
        h.advance(1.05);
        for (engine::Node* child : scene->children())
            if (auto* box = dynamic_cast<FrameLayer*>(child)) h.tap(h.worldCenter(box->yesButton));
        h.advance(1.1);
        ASSERT_TRUE(messages().empty());
    }

    ClothesLayer* clothes = nullptr;
    engine::ui::Widget* yarn = nullptr;
    float restY = 0;
    engine::Vec2 grip;
};

struct PullRow {
    const char* name;
    float dx;
    bool taken;
};
// Test names and failure messages show the row by its name.
void PrintTo(const PullRow& r, std::ostream* os) { *os << r.name; }

class ClothesPull : public ClothesLayerTest, public ::testing::WithParamInterface<PullRow> {};

TEST_P(ClothesPull, TakesTheYarnOnlyPastTheLine) {
    openClothes();
    h.drag(grip, grip + engine::Vec2(GetParam().dx, 0), 0.5);
    if (GetParam().taken) {
        expectTaken();
    } else {
        expectNotTaken();
        expectAtRest();
    }
    EXPECT_TRUE(messages().empty());
    // A taken yarn opens the item viewer, whose own blocker goes in its time.
    h.advance(0.5);
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(Drags, ClothesPull,
                         ::testing::Values(PullRow{"ExactlyTheLine", 200.0f, false},
                                           PullRow{"JustPastTheLine", 200.5f, true},
                                           PullRow{"FarRight", 300.0f, true}, PullRow{"Left", -150.0f, false},
                                           PullRow{"Tap", 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClothesLayerTest, TheYarnRisesWhileHeldAndFollowsTheFingerSideways) {
    openClothes();
    h.touchDown(grip);
    h.frames(1);
    EXPECT_FLOAT_EQ(yarn->positionY(), restY + 50.0f);
    EXPECT_FLOAT_EQ(yarn->positionX(), 0.0f);
    h.touchMove(grip + engine::Vec2(120, 40));
    EXPECT_FLOAT_EQ(yarn->positionX(), 120.0f);
    EXPECT_FLOAT_EQ(yarn->positionY(), restY + 50.0f);
    h.touchMove(grip + engine::Vec2(-80, 0));
    EXPECT_FLOAT_EQ(yarn->positionX(), -80.0f);
    h.touchUp(grip + engine::Vec2(-80, 0));
    h.frames(1);
    expectAtRest();
    expectNotTaken();
}

// The pull counts at the move that crosses the line, even if the finger then
// goes back; the yarn stays where it came off.
TEST_F(ClothesLayerTest, TheYarnComesOffAtTheMoveThatCrossesTheLine) {
    openClothes();
    h.touchDown(grip);
    h.frames(1);
    h.touchMove(grip + engine::Vec2(150, 0));
    EXPECT_FALSE(got(kYarn));
    h.touchMove(grip + engine::Vec2(210, 0));
    EXPECT_TRUE(got(kYarn));
    h.touchMove(grip + engine::Vec2(40, 0));
    h.touchUp(grip + engine::Vec2(40, 0));
    h.frames(1);
    expectTaken();
    EXPECT_FLOAT_EQ(yarn->positionX(), 210.0f);
    EXPECT_TRUE(plays("itemGet.mp3").size() == 1u);
}

TEST_F(ClothesLayerTest, ATakenYarnIsGoneAndItsPlaceInert) {
    openClothes(Seed().usedUp({kYarn}));
    EXPECT_FALSE(yarn->isVisible());
    h.drag(grip, grip + engine::Vec2(300, 0), 0.5);
    EXPECT_FALSE(inStrip(kYarn));
    EXPECT_TRUE(messages().empty());
    EXPECT_FLOAT_EQ(yarn->positionX(), 0.0f);
    expectInputFree();
}

// With six items held the yarn stays on the clothes: one message per drag,
// and the yarn is back at rest at once; the rest of that drag moves nothing.
TEST_F(ClothesLayerTest, AFullStripRefusesTheYarnOncePerDrag) {
    openClothes(Seed().holding({1002, 1006, 1008, 1009, 1011, 1012}));
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 6);

    h.touchDown(grip);
    h.frames(1);
    h.touchMove(grip + engine::Vec2(150, 0));
    h.touchMove(grip + engine::Vec2(230, 0));
    EXPECT_EQ(messages(), (std::vector<std::string>{itemMax()}));
    expectAtRest();
    h.touchMove(grip + engine::Vec2(260, 0));
    h.touchMove(grip + engine::Vec2(320, 0));
    expectAtRest();
    h.touchUp(grip + engine::Vec2(320, 0));
    h.frames(1);
    expectAtRest();
    EXPECT_EQ(messages().size(), 1u);
    expectNotTaken();
    EXPECT_EQ(savedRow("Item.csv", kYarn), "1001,0,0");

    dismissBox();
    h.drag(grip, grip + engine::Vec2(300, 0), 0.5);
    EXPECT_EQ(messages(), (std::vector<std::string>{itemMax()}));
    expectAtRest();
    expectNotTaken();

    // With a slot free the same pull takes it.
    dismissBox();
    ItemManager::getInstance()->removeItem(ItemManager::HAMMER);
    h.drag(grip, grip + engine::Vec2(300, 0), 0.5);
    expectTaken();
    EXPECT_TRUE(messages().empty());
}

// The scripted runner's "drag yarn 250 0 S" starts at the world centre of
// the node the path names, like this.
TEST_F(ClothesLayerTest, ADragFromTheYarnsWorldCentreTakesIt) {
    openClothes();
    engine::Node* found = h.find("yarn");
    ASSERT_EQ(found, yarn);
    const engine::Vec2 from = h.worldCenter(found);
    h.drag(from, from + engine::Vec2(250, 0), 0.5);
    expectTaken();
    h.advance(0.5);
    expectInputFree();
}

// The positions come from the play scene's hooks, in room coordinates.
TEST_F(ClothesLayerTest, KeepsTheTouchInRoomCoordinates) {
    openClothes();
    h.touchDown({100, 700});
    EXPECT_EQ(clothes->getStartTouch(), engine::Vec2(100, 500));
    EXPECT_EQ(clothes->getCurrentTouch(), engine::Vec2(100, 500));
    h.touchMove({180, 650});
    EXPECT_EQ(clothes->getStartTouch(), engine::Vec2(100, 500));
    EXPECT_EQ(clothes->getCurrentTouch(), engine::Vec2(180, 450));
    h.touchUp({180, 650});
    EXPECT_EQ(clothes->getCurrentTouch(), engine::Vec2(180, 450));
}

}  // namespace
