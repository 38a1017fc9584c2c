/*
 * Tests the living room, the view at the bottom of the play scene's stack: which of its four walls
 * is seen, what the walls show for the progress made, and which views open from them. Tests of the
 * walls' look mark progress, call loadLayer() to rebuild and read the parts through child() and
 * shown(), which reach walls that are turned away. Tests that tap go by path instead, and a hidden
 * wall is not found that way, so they turn to the wall first. The penguin tests let the clock run,
 * since the room moves it without a rebuild.
 */
#include "ObjectLayers/LivingLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/Classes/ObjectLayers/PlayTestSupport.h"

namespace {

using Wall = LivingLayer::Wall;
using playtest::complete;
using playtest::use;

class LivingLayerTest : public playtest::PlayFixture {
protected:
    // A name such as "#2" is looked up as tag 2, any other as a node name. The search starts at
    // the wall node itself, so it also works for a wall the player does not face.
    engine::Node* child(Wall wall, const std::string& name) const {
        engine::Node* wallNode = living()->getWall(wall);
        if (!name.empty() && name[0] == '#') return wallNode->childByTag(std::stoi(name.substr(1)));
        return wallNode->childByName(name);
    }
    // Reads the part's own flag, not whether the player sees it: the back wall's cat counts as
    // shown in a new game although that wall is hidden. A missing part records a failure and gives
    // false.
    bool shown(Wall wall, const std::string& name) const {
        engine::Node* node = child(wall, name);
        EXPECT_NE(node, nullptr) << name;
        return node && node->isVisible();
    }
    // Turns with the arrows until the living room faces `wall`.
    void turnTo(int wall) {
        // Goes by the right arrow alone, so the left wall (3) takes three taps from the front (0).
        // The wait lets a turn end before the next tap. A failed ASSERT leaves this helper but not
        // the test that called it.
        while (living()->getCurrentPoint() != wall) {
            ASSERT_TRUE(h.tap("footer/right"));
            h.advance(0.15);
        }
    }
};

TEST_F(LivingLayerTest, OnlyTheFrontWallIsSeenBeforeTheFirstTurn) {
    startPlay();
    ASSERT_NE(living(), nullptr);
    EXPECT_EQ(living()->contentSize(), engine::Size(2560, 736));
    ASSERT_EQ(living()->getPoints().size(), 4u);
    const char* names[] = {"front", "right", "back", "left"};
    // The names stand in the order of the Wall values, 0 to 3, the same numbers turnTo() and the
    // parameter rows use.
    for (int i = 0; i < 4; ++i) {
        engine::ui::Widget* wall = living()->getWall(static_cast<Wall>(i));
        EXPECT_EQ(wall->name(), names[i]);
        EXPECT_EQ(wall->isVisible(), i == 0) << names[i];
    }
    EXPECT_FLOAT_EQ(living()->getWall(Wall::FRONT_WALL)->positionX(), 0.0f);
    EXPECT_EQ(living()->getWall(Wall::FRONT_WALL)->opacity(), 255);
    // The hidden walls take no taps: the sofa is not there to be found.
    EXPECT_EQ(h.find("right/sofa"), nullptr);
    // The counterpart on the wall in view: it shows that such a path does find a part when its
    // wall is visible.
    EXPECT_NE(h.find("front/kitchen"), nullptr);
}

TEST_F(LivingLayerTest, ABrokenLayoutLeavesARoomThatStillTurns) {
    // Written before startPlay(), because the room loads its layout while the play scene starts.
    writeOverride("LivingLayer.csb", "not a layout");
    startPlay();
    ASSERT_NE(living(), nullptr);
    EXPECT_TRUE(h.logged("LivingLayer.csb"));
    EXPECT_EQ(living()->getPoints().size(), 4u);
    ASSERT_TRUE(h.tap("footer/right"));
    h.advance(0.2);
    EXPECT_EQ(living()->getCurrentPoint(), 1);
    // A rebuild must get through with the broken layout too, and leave no blocker behind.
    living()->loadLayer();
    expectInputFree();
}

// What the walls show for a state of progress.
struct Shown {
    // The defaults are the look of a new game, so a plain Shown{} expects the start state and the
    // other rows name just what differs from it.
    bool disc1 = false, disc2 = false, frontCat = false, backCat = true, fryingPan = false, backPenguin = true;
    // The pond is compared by opacity because it stays visible in every state.
    std::uint8_t pond = 255;
    bool leftBird = true, backBird = false, backBlinds = false, rightBlinds = false, leftPenguin = false;
};

struct ProgressRow {
    const char* name;
    // A function rather than a finished state, because it has to run inside the test, after the
    // play scene has started.
    std::function<void()> progress;
    Shown shown;
};

// Starts from the new game's look and applies the change: the CatFed row flips frontCat and
// backCat and keeps the rest.
Shown with(std::function<void(Shown&)> change) {
    Shown s;
    change(s);
    return s;
}

class WallsMirrorProgress : public LivingLayerTest, public ::testing::WithParamInterface<ProgressRow> {};

TEST_P(WallsMirrorProgress, AfterARebuild) {
    startPlay();
    // No frame runs between this and the checks, so the room gets no time to act on the new
    // progress by itself. SpannerUsed depends on that: it expects the penguin on neither wall, the
    // state before it has moved.
    GetParam().progress();
    living()->loadLayer();
    const Shown& want = GetParam().shown;
    EXPECT_EQ(shown(Wall::RIGHT_WALL, "#1"), want.disc1);
    EXPECT_EQ(shown(Wall::RIGHT_WALL, "#2"), want.disc2);
    EXPECT_EQ(shown(Wall::FRONT_WALL, "cat"), want.frontCat);
    EXPECT_EQ(shown(Wall::BACK_WALL, "cat"), want.backCat);
    EXPECT_EQ(shown(Wall::FRONT_WALL, "fryingPan"), want.fryingPan);
    EXPECT_EQ(shown(Wall::BACK_WALL, "penguin"), want.backPenguin);
    EXPECT_EQ(child(Wall::LEFT_WALL, "pond")->opacity(), want.pond);
    // The pond stays visible and tappable whatever its opacity.
    EXPECT_TRUE(shown(Wall::LEFT_WALL, "pond"));
    EXPECT_TRUE(static_cast<engine::ui::Widget*>(child(Wall::LEFT_WALL, "pond"))->isTouchEnabled());
    EXPECT_EQ(shown(Wall::LEFT_WALL, "bird"), want.leftBird);
    EXPECT_EQ(shown(Wall::BACK_WALL, "bird"), want.backBird);
    EXPECT_EQ(shown(Wall::BACK_WALL, "close"), want.backBlinds);
    EXPECT_EQ(shown(Wall::RIGHT_WALL, "close"), want.rightBlinds);
    EXPECT_EQ(shown(Wall::LEFT_WALL, "penguin"), want.leftPenguin);
}

INSTANTIATE_TEST_SUITE_P(
    LivingLayer, WallsMirrorProgress,
    ::testing::Values(
        ProgressRow{"NewGame", [] {}, Shown{}},
        ProgressRow{"CatFed", [] { use(ItemManager::FISH); }, with([](Shown& s) { s.frontCat = true; s.backCat = false; })},
        ProgressRow{"FryingPanPlaced", [] { use(ItemManager::FRYING_PAN); }, with([](Shown& s) { s.fryingPan = true; })},
        ProgressRow{"SpannerUsed", [] { use(ItemManager::SPANNER); },
                    with([](Shown& s) { s.backPenguin = false; s.pond = 0; })},
        ProgressRow{"PenguinMoved",
                    [] {
                        // The spanner accounts for the missing back penguin and the transparent
                        // pond; the second condition adds the penguin on the left wall.
                        use(ItemManager::SPANNER);
                        complete(ProgressManager::LIVING_PENGUIN);
                    },
                    with([](Shown& s) { s.backPenguin = false; s.pond = 0; s.leftPenguin = true; })},
        ProgressRow{"FirstDiscIn", [] { use(ItemManager::DISC_1); }, with([](Shown& s) { s.disc1 = true; })},
        ProgressRow{"FirstGameWon",
                    [] {
                        // Winning takes the disc out of sight again: DISC_1 alone gives disc1 =
                        // true, and with SWIMMING_GAME added the row is back at the defaults.
                        use(ItemManager::DISC_1);
                        complete(ProgressManager::SWIMMING_GAME);
                    },
                    Shown{}},
        ProgressRow{"SecondDiscIn", [] { use(ItemManager::DISC_2); }, with([](Shown& s) { s.disc2 = true; })},
        ProgressRow{"SecondGameWon",
                    [] {
                        // The second disc goes with HIT_GAME in the same way.
                        use(ItemManager::DISC_2);
                        complete(ProgressManager::HIT_GAME);
                    },
                    Shown{}},
        ProgressRow{"GameWonWithoutItsDisc", [] { complete(ProgressManager::SWIMMING_GAME); }, Shown{}},
        ProgressRow{"BirdFreed", [] { complete(ProgressManager::BIRD_CAGE); },
                    with([](Shown& s) { s.leftBird = false; s.backBird = true; })},
        ProgressRow{"BlindsClosed", [] { complete(ProgressManager::REMOTE_BLINDS); },
                    with([](Shown& s) { s.backBlinds = true; s.rightBlinds = true; })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivingLayerTest, ANewGameShowsTheStartStateWithoutARebuild) {
    startPlay();
    // Compared with the same defaults as the NewGame row, but with no loadLayer() before it, so
    // the first build has to set them by itself.
    Shown want;
    EXPECT_EQ(shown(Wall::BACK_WALL, "cat"), want.backCat);
    EXPECT_EQ(shown(Wall::BACK_WALL, "penguin"), want.backPenguin);
    EXPECT_EQ(shown(Wall::LEFT_WALL, "bird"), want.leftBird);
    EXPECT_EQ(shown(Wall::FRONT_WALL, "cat"), want.frontCat);
    EXPECT_EQ(shown(Wall::FRONT_WALL, "fryingPan"), want.fryingPan);
    EXPECT_EQ(shown(Wall::RIGHT_WALL, "#1"), want.disc1);
    EXPECT_EQ(shown(Wall::RIGHT_WALL, "#2"), want.disc2);
    EXPECT_EQ(shown(Wall::LEFT_WALL, "penguin"), want.leftPenguin);
    EXPECT_EQ(child(Wall::LEFT_WALL, "pond")->opacity(), 255);
}

// ---- the penguin -------------------------------------------------------------

TEST_F(LivingLayerTest, ThePenguinMovesOnceThePlayerLooksAway) {
    startPlay();
    ASSERT_TRUE(h.tap("footer/left"));
    h.advance(0.15);
    ASSERT_EQ(living()->getCurrentPoint(), Wall::LEFT_WALL);
    // The spanner is used at the pond and the pond closes.
    use(ItemManager::SPANNER);
    // Hides the penguin on the back wall. The half second after it shows that time alone does not
    // move the penguin while the player faces the left wall, where it is going to appear.
    living()->loadLayer();
    h.advance(0.5);
    EXPECT_FALSE(playtest::isComplete(ProgressManager::LIVING_PENGUIN));
    EXPECT_FALSE(shown(Wall::LEFT_WALL, "penguin"));
    EXPECT_FALSE(shown(Wall::BACK_WALL, "penguin"));

    ASSERT_TRUE(h.tap("footer/right"));
    // Progress is marked and saved with the tap that turns away, while the picture follows later:
    // still hidden after 0.15 s, shown after a further 0.1 s.
    EXPECT_TRUE(playtest::isComplete(ProgressManager::LIVING_PENGUIN));
    EXPECT_NE(engine::readFile(h.dataDir() + "Condition.csv").value_or("").find("2011,1"), std::string::npos);
    EXPECT_FALSE(shown(Wall::LEFT_WALL, "penguin"));
    h.advance(0.15);
    EXPECT_FALSE(shown(Wall::LEFT_WALL, "penguin"));
    h.advance(0.1);
    EXPECT_TRUE(shown(Wall::LEFT_WALL, "penguin"));
    EXPECT_FALSE(shown(Wall::BACK_WALL, "penguin"));
}

TEST_F(LivingLayerTest, ThePenguinMovesWhileAnotherViewCoversTheRoom) {
    startPlay();
    // The room still faces the front under this view, and the test neither turns nor rebuilds; one
    // frame after the spanner's use is enough to mark the move.
    open("cover");
    h.advance(0.2);
    use(ItemManager::SPANNER);
    h.frames(1);
    EXPECT_TRUE(playtest::isComplete(ProgressManager::LIVING_PENGUIN));
    h.advance(0.25);
    EXPECT_TRUE(shown(Wall::LEFT_WALL, "penguin"));
}

TEST_F(LivingLayerTest, ThePenguinStaysWithoutTheSpanner) {
    startPlay();
    // Far longer than the moves above take, so a penguin that went without the spanner would be
    // noticed.
    h.advance(1.0);
    EXPECT_FALSE(playtest::isComplete(ProgressManager::LIVING_PENGUIN));
    EXPECT_TRUE(shown(Wall::BACK_WALL, "penguin"));
}

// ---- the aquariums -----------------------------------------------------------

struct Aquarium {
    const char* name;
    // The wall to turn to before the tap, and the one the room must still face after the close-up
    // is closed.
    int wall;
    const char* path;
    const char* picture;
};

class Aquariums : public LivingLayerTest, public ::testing::WithParamInterface<Aquarium> {};

TEST_P(Aquariums, OpenAPictureCloseUpThatTheBackArrowCloses) {
    startPlay();
    turnTo(GetParam().wall);
    ASSERT_TRUE(h.tap(GetParam().path));
    // Checked before any wait: the close-up is on the stack as soon as the tap returns.
    ASSERT_EQ(stackSize(), 2u);
    ObjectLayer* closeUp = top();
    EXPECT_EQ(closeUp->parent(), living());
    ASSERT_EQ(closeUp->getPoints().size(), 1u);
    auto* picture = dynamic_cast<engine::ui::ImageWidget*>(closeUp->getPoints()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pictureFile(), GetParam().picture);
    // The pair is the other way round once the close-up is closed: the back arrow stands in for
    // the turning arrows while a view lies above the room.
    EXPECT_TRUE(arrows(false, true));
    h.advance(0.2);

    // Progress made while the close-up is open shows when it closes.
    use(ItemManager::FISH);
    ASSERT_TRUE(h.tap("footer/back"));
    // Checked right after the tap, with no loadLayer() call here: closing the view has the room
    // rebuilt at once, before the 0.15 s in which the close-up leaves the stack.
    EXPECT_TRUE(shown(Wall::FRONT_WALL, "cat"));
    h.advance(0.15);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_TRUE(arrows(true, false));
    EXPECT_EQ(living()->getCurrentPoint(), GetParam().wall);
    EXPECT_TRUE(living()->getWall(static_cast<Wall>(GetParam().wall))->isVisible());
    expectInputFree();
}

INSTANTIATE_TEST_SUITE_P(LivingLayer, Aquariums,
                         ::testing::Values(Aquarium{"Front", 0, "front/aquarium", "kitchen_aquarium.jpg"},
                                           Aquarium{"Right", 1, "right/aquarium", "tv_aquarium.png"},
                                           Aquarium{"Back", 2, "back/aquarium", "entrance_aquarium.png"},
                                           Aquarium{"Left", 3, "left/aquarium", "bed_aquarium.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the openers ---------------------------------------------------------------

struct Opener {
    const char* name;
    int wall;
    const char* path;
    // A piece of the message logged when the view is not built; the test wants it in that case and
    // wants it absent when a view opens.
    const char* logged;
};

class Openers : public LivingLayerTest, public ::testing::WithParamInterface<Opener> {};

// An opener puts its view above the living room, as the room's child; until
// that view is built it says so and leaves the room as it is.
TEST_P(Openers, OpenTheirViewOrSayItIsNotThereYet) {
    startPlay();
    turnTo(GetParam().wall);
    ASSERT_TRUE(h.tap(GetParam().path));
    // The stack's size decides which half applies. At 1 nothing opened, so the message must be
    // there and input free; otherwise exactly one view must lie above the room.
    if (stackSize() == 1u) {
        EXPECT_TRUE(h.logged(GetParam().logged));
        h.advance(0.2);
        expectInputFree();
        return;
    }
    ASSERT_EQ(stackSize(), 2u);
    EXPECT_EQ(top()->parent(), living());
    // Rules out a second living room being opened in place of the expected view.
    EXPECT_EQ(dynamic_cast<LivingLayer*>(top()), nullptr);
    EXPECT_TRUE(arrows(false, true));
    EXPECT_FALSE(h.logged(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(LivingLayer, Openers,
                         ::testing::Values(Opener{"KitchenWindow", 0, "front/window", "kitchen window view"},
                                           Opener{"Kitchen", 0, "front/kitchen", "kitchen view"},
                                           Opener{"Table", 0, "front/table", "table view"},
                                           Opener{"Trash", 0, "front/trash", "trash view"},
                                           Opener{"Sofa", 1, "right/sofa", "sofa view"},
                                           Opener{"Tv", 1, "right/tv", "television view"},
                                           Opener{"Tree", 1, "right/tree", "tree view"},
                                           Opener{"Bathroom", 2, "back/bathroom", "bathroom entrance view"},
                                           Opener{"Door", 2, "back/door", "front door view"},
                                           Opener{"EntranceWindow", 2, "back/window", "entrance window view"},
                                           Opener{"HangerRack", 3, "left/hanger_rack", "hanger rack view"},
                                           Opener{"Pond", 3, "left/pond", "pond view"},
                                           Opener{"Bed", 3, "left/bed", "bed view"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the kitchen bottles ---------------------------------------------------------

TEST_F(LivingLayerTest, TheBottlesShowTheGivenPicturesAndKeepTheirsForAnEmptyName) {
    startPlay();
    // The six bottles are nodes of the front wall named "1" to "6", so the number serves as the
    // name.
    auto picture = [this](int i) {
        return static_cast<engine::ui::ImageWidget*>(child(Wall::FRONT_WALL, std::to_string(i)))->pictureFile();
    };
    // Read before the change, as the picture the empty name must leave in place.
    const std::string second = picture(2);
    const engine::Size size = child(Wall::FRONT_WALL, "1")->contentSize();
    // Entry i of the list goes to bottle i + 1: the empty name at index 1 belongs to bottle 2, and
    // the last entry, index 5, to bottle 6.
    living()->showBottles({"kitchen_bottle_green.png", "", "kitchen_bottle_blue.png", "kitchen_bottle_red.png",
                           "kitchen_bottle_pink.png", "kitchen_bottle_yellow.png"});
    EXPECT_EQ(picture(1), "kitchen_bottle_green.png");
    EXPECT_EQ(picture(2), second);
    EXPECT_EQ(picture(3), "kitchen_bottle_blue.png");
    EXPECT_EQ(picture(6), "kitchen_bottle_yellow.png");
    // The wall's bottles keep their size whatever picture they show.
    EXPECT_EQ(child(Wall::FRONT_WALL, "1")->contentSize(), size);
}

}  // namespace
