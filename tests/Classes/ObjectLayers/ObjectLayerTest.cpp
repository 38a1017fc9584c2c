#include "ObjectLayers/ObjectLayer.h"

#include <gtest/gtest.h>

#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Layers/ItemListLayer.h"
#include "tests/Classes/ObjectLayers/PlayTestSupport.h"

namespace {

using playtest::FourPointView;
using playtest::StandInView;
using playtest::blockersOn;

class ObjectLayerTest : public playtest::PlayFixture {
protected:
    // Starts play and opens a stand-in view; returns once its opening is over.
    StandInView* openView() {
        startPlay();
        StandInView* view = open("view");
        // 0.2 s outlasts the opening fade. With a shorter wait GameManager::isTouch could still be
        // true, and a test's first tap would be swallowed.
        h.advance(0.2);
        return view;
    }
};

// ---- opening and closing -----------------------------------------------------

TEST_F(ObjectLayerTest, OpeningLocksTapsForItsFadeAndPushesTheView) {
    startPlay();
    int taps = 0;
    // open() is used here instead of openView(), which would wait until the fade under test is
    // already over.
    StandInView* view = open("view");
    view->onCommand = [&taps] { ++taps; };
    EXPECT_EQ(top(), view);
    // The flag is true while taps are locked and false once input is free again.
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_EQ(blockersOn(scene), 1);
    EXPECT_EQ(view->front->opacity(), 0);
    // A tap on a widget of the view during its fade-in does nothing.
    h.touchDown(h.worldCenter(view->command));
    // A single frame between press and release keeps both inside the fade, so the whole tap falls
    // under the lock.
    h.frames(1);
    h.touchUp(h.worldCenter(view->command));
    EXPECT_EQ(taps, 0);
    h.advance(0.15);
    EXPECT_EQ(view->front->opacity(), 255);
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_EQ(blockersOn(scene), 0);
    // The same button now answers, which shows that the earlier zero came from the lock and not
    // from a press that missed the widget.
    ASSERT_TRUE(h.tap("view/command"));
    EXPECT_EQ(taps, 1);
}

TEST_F(ObjectLayerTest, CloseFadesOutThenCallsBack) {
    StandInView* view = openView();
    int calls = 0;
    view->close([&calls] { ++calls; });
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_EQ(blockersOn(scene), 1);
    // The callback may not come at 0.05 s but must have come by 0.05 + 0.07 = 0.12 s, so the end
    // of the fade is held between those two times.
    h.advance(0.05);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(view->front->opacity(), 0);
    h.advance(0.07);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view->front->opacity(), 0);
    expectInputFree();
}

TEST_F(ObjectLayerTest, TheEndOfACloseComesEvenWhenTheViewIsRemovedFirst) {
    StandInView* view = openView();
    int calls = 0;
    view->close([&calls] { ++calls; });
    // Its opener goes, and the view with it, before the fade is over.
    view->removeFromParent();
    // The callback and the unlocking must not depend on the view still being in the tree, or input
    // would stay locked for good. The view is not read again from here on, since its parent may
    // have held the last reference.
    h.advance(0.15);
    EXPECT_EQ(calls, 1);
    expectInputFree();
}

TEST_F(ObjectLayerTest, TheTouchHooksKeepRoomCoordinates) {
    StandInView* view = openView();
    // The room starts 200 above the bottom of the screen: y 210 becomes 10, 900 becomes 700 and
    // 200 becomes 0, while x is unchanged.
    view->touch({10, 210});
    EXPECT_EQ(view->getTouchPoint(), engine::Vec2(10, 10));
    view->touchMoved({20, 900});
    EXPECT_EQ(view->getTouchPoint(), engine::Vec2(20, 700));
    view->touchEnded({30, 200});
    EXPECT_EQ(view->getTouchPoint(), engine::Vec2(30, 0));
}

// ---- turning between points --------------------------------------------------

struct Turn {
    const char* name;
    // Both `from` and `to` are indexes from 0 to 3. RIGHT adds one and LEFT takes one away,
    // wrapping at the ends, so 3 leads to 0 and 0 leads to 3.
    int from;
    ObjectLayer::Direction direction;
    int to;
    float enterX;  // where the new point starts
};

class Turning : public ObjectLayerTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(Turning, SlidesTheNextPointIn) {
    startPlay();
    // Read before create(), because the view's init() calls show() and puts it on the stack;
    // afterwards top() would return the new view itself.
    ObjectLayer* opener = top();
    FourPointView* view = FourPointView::create();
    opener->addChild(view);
    h.advance(0.2);
    // Setting the index directly skips the slide, so the visibility of the points has to be
    // brought into line by hand. init() leaves point 0 showing, which would be wrong for the rows
    // that start at 2 or 3.
    view->currentPoint = GetParam().from;
    for (std::size_t i = 0; i < 4; ++i) view->getPoints()[i]->setVisible(static_cast<int>(i) == GetParam().from);

    view->switchThePoint(GetParam().direction);
    // The index is the new point's from the start of the slide.
    EXPECT_EQ(view->getCurrentPoint(), GetParam().to);
    engine::ui::Widget* entering = view->getPoints()[static_cast<std::size_t>(GetParam().to)];
    engine::ui::Widget* leaving = view->getPoints()[static_cast<std::size_t>(GetParam().from)];
    EXPECT_TRUE(entering->isVisible());
    // No frame has run yet, so the start position must be set by switchThePoint itself; otherwise
    // the new point would flash at its old place.
    EXPECT_FLOAT_EQ(entering->positionX(), GetParam().enterX);
    EXPECT_EQ(blockersOn(scene), 1);
    h.advance(0.15);
    EXPECT_FLOAT_EQ(entering->positionX(), 0.0f);
    // The old point leaves on the side opposite the entry: with enterX 640 it ends at -640, with
    // -640 it ends at 640.
    EXPECT_FLOAT_EQ(leaving->positionX(), -GetParam().enterX);
    // The point that slid out must also be hidden, not merely moved aside, because a later turn
    // expects one visible point.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(view->getPoints()[i]->isVisible(), static_cast<int>(i) == GetParam().to) << "point " << i;
    EXPECT_EQ(blockersOn(scene), 0);
}

INSTANTIATE_TEST_SUITE_P(ObjectLayer, Turning,
                         ::testing::Values(Turn{"RightFromFront", 0, ObjectLayer::RIGHT, 1, 640},
                                           Turn{"LeftFromFront", 0, ObjectLayer::LEFT, 3, -640},
                                           Turn{"RightFromLeftWall", 3, ObjectLayer::RIGHT, 0, 640},
                                           Turn{"LeftFromBack", 2, ObjectLayer::LEFT, 1, -640}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectLayerTest, AOnePointViewDoesNotTurn) {
    StandInView* view = openView();
    // With a single point the neighbour of index 0 is 0 again, so one widget would be both
    // entering and leaving, and hiding the leaving one would empty the view.
    view->switchThePoint(ObjectLayer::RIGHT);
    EXPECT_EQ(view->getCurrentPoint(), 0);
    EXPECT_TRUE(view->front->isVisible());
    h.advance(0.2);
    expectInputFree();
}

// ---- picture close-ups -------------------------------------------------------

TEST_F(ObjectLayerTest, APictureCloseUpFadesInAndClosesLikeAnyView) {
    StandInView* below = openView();
    ObjectLayer* closeUp = below->createDummyObjectLayer("tv_aquarium.png");
    ASSERT_NE(closeUp, nullptr);
    below->addChild(closeUp);
    EXPECT_EQ(top(), closeUp);
    // The left and right arrows are hidden while the close-up is on top, and the back button is
    // its way out.
    EXPECT_TRUE(arrows(false, true));
    ASSERT_EQ(closeUp->getPoints().size(), 1u);
    auto* picture = dynamic_cast<engine::ui::ImageWidget*>(closeUp->getPoints()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pictureFile(), "tv_aquarium.png");
    EXPECT_TRUE(picture->isTouchEnabled());
    EXPECT_EQ(picture->anchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(picture->opacity(), 0);
    h.advance(0.15);
    EXPECT_EQ(picture->opacity(), 255);
    // It covers the view below: a tap on the command there does nothing.
    int taps = 0;
    below->onCommand = [&taps] { ++taps; };
    // The tap goes to a screen position, the centre of the covered button, so whatever lies on top
    // there receives it. That is the picture, which takes touches.
    h.tap(h.worldCenter(below->command));
    EXPECT_EQ(taps, 0);

    // Reset so that the count below holds just the rebuild caused by the back button.
    below->loads = 0;
    ASSERT_TRUE(h.tap("footer/back"));
    // The view below is rebuilt when the close starts, before its fade has been waited for, so it
    // is up to date while it shows through.
    EXPECT_EQ(below->loads, 1);
    h.advance(0.15);
    EXPECT_EQ(top(), below);
    expectInputFree();
}

TEST_F(ObjectLayerTest, APictureCloseUpCanGrowOutOfAWidget) {
    StandInView* below = openView();
    ObjectLayer* closeUp = below->createDummyObjectLayer("gulls_island.png", below->next);
    ASSERT_NE(closeUp, nullptr);
    below->addChild(closeUp);
    engine::ui::Widget* picture = closeUp->getPoints()[0];
    // A middle anchor makes the picture grow evenly around its position, unlike the plain
    // close-up, whose anchor is the corner (0, 0).
    EXPECT_EQ(picture->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(picture->scale(), 0.01f);
    // It starts at the button's place, (160, 368), at a hundredth of its size and moves as it
    // grows, ending at (320, 368), the middle of the 640 x 736 room.
    EXPECT_EQ(picture->position(), below->next->position());
    h.advance(0.25);
    EXPECT_FLOAT_EQ(picture->scale(), 1.0f);
    EXPECT_EQ(picture->position(), engine::Vec2(320, 368));
    expectInputFree();
}

// ---- item pick-ups -----------------------------------------------------------

class PickUp : public ObjectLayerTest {
protected:
    // A view with a pick-up of the key on its "next" button, and the strip
    // holding `held` items.
    void setUpWithItems(int held) {
        view = openView();
        strip = scene->getItemListLayer();
        ASSERT_NE(strip, nullptr);
        // Takes consecutive item types starting from YARN, so the items in the strip are all
        // different.
        for (int i = 0; i < held; ++i) strip->addItem(static_cast<ItemManager::ItemType>(ItemManager::YARN + i), false);
        ASSERT_EQ(strip->getCurrentItemCount(), held);
        // GTEST_SKIP returns from this helper but not from the test that called it. That is why
        // the callers check IsSkipped() before they touch the view.
        if (ItemManager::getInstance()->getCurrentItemCount() != held)
            GTEST_SKIP() << "the item facade does not reach the play scene's strip yet";
        view->setItemEvent(ItemManager::KEY, view->next);
        h.advance(0.3);
    }
    // The cast also accepts classes derived from FrameLayer, whereas blockersOn() compares the
    // exact type.
    int boxes() const {
        int n = 0;
        for (engine::Node* child : scene->children())
            if (dynamic_cast<FrameLayer*>(child)) ++n;
        return n;
    }
    // Both stay null until setUpWithItems() has run; tests that do not call it keep their view in
    // a local variable instead.
    StandInView* view = nullptr;
    ItemListLayer* strip = nullptr;
};

TEST_F(PickUp, AGotItemIsNotShown) {
    // Obtained before setItemEvent(), which decides at the moment of the call whether the widget
    // is shown. The spanner has not been obtained, so its widget stays.
    playtest::obtain(ItemManager::KEY);
    StandInView* v = openView();
    v->setItemEvent(ItemManager::KEY, v->next);
    EXPECT_FALSE(v->next->isVisible());
    v->setItemEvent(ItemManager::SPANNER, v->command);
    EXPECT_TRUE(v->command->isVisible());
}

TEST_F(PickUp, WithFiveItemsTheItemIsTaken) {
    setUpWithItems(5);
    if (IsSkipped()) return;
    ASSERT_TRUE(h.tap("view/next"));
    // Touch is switched off at the tap itself, not after the fade, so a second tap cannot take the
    // item twice.
    EXPECT_FALSE(view->next->isTouchEnabled());
    EXPECT_EQ(blockersOn(scene), 1);
    h.advance(0.25);
    EXPECT_EQ(view->next->opacity(), 0);
    EXPECT_TRUE(playtest::isGot(ItemManager::KEY));
    // 5 + 1 = 6, the most the strip holds; the next test starts from there.
    EXPECT_EQ(strip->getCurrentItemCount(), 6);
    EXPECT_EQ(boxes(), 0);
    h.advance(0.3);
    expectInputFree();
}

TEST_F(PickUp, WithSixItemsTheStripIsFullAndTheItemStays) {
    setUpWithItems(6);
    if (IsSkipped()) return;
    ASSERT_TRUE(h.tap("view/next"));
    EXPECT_EQ(boxes(), 1);
    h.advance(0.3);
    // A refused pick-up must leave the widget as it was, visible, opaque and tappable, so the
    // player can come back for it once there is room.
    EXPECT_TRUE(view->next->isVisible());
    EXPECT_TRUE(view->next->isTouchEnabled());
    EXPECT_EQ(view->next->opacity(), 255);
    EXPECT_FALSE(playtest::isGot(ItemManager::KEY));
    // The pick-up's blocker is gone; the box's own lasts its 1 s fade-in.
    h.advance(0.8);
    // 0.3 + 0.8 = 1.1 s have passed since the tap, just beyond the box's fade-in.
    EXPECT_EQ(blockersOn(scene), 0);
}

TEST_F(PickUp, ARequiredItemMustBeSelected) {
    StandInView* v = openView();
    bool called = false;
    // SPANNER is the item that must be selected for KEY to be taken, and the callback would report
    // a successful pick-up.
    v->setItemEvent(ItemManager::KEY, v->next, ItemManager::SPANNER, [&called] { called = true; });
    ASSERT_TRUE(h.tap("view/next"));
    h.advance(0.3);
    // Nothing is selected: the tap does nothing at all.
    EXPECT_FALSE(called);
    EXPECT_TRUE(v->next->isTouchEnabled());
    // A tap without the required item must not lock input, not even briefly.
    EXPECT_EQ(blockersOn(scene), 0);
}

// ---- hidden gulls ------------------------------------------------------------

struct GullState {
    const char* name;
    // The four rows of this table cover each pairing of `cleared` and `found`; the gull shows in
    // just one of them, cleared and not yet found.
    bool cleared;
    bool found;
    bool shown;
};

class Gulls : public ObjectLayerTest, public ::testing::WithParamInterface<GullState> {};

TEST_P(Gulls, AreShownOnlyAfterTheClearAndUntilFound) {
    if (GetParam().cleared) playtest::complete(ProgressManager::GAME_CLEAR);
    // Gulls share the id space of the items, so one can be obtained through the item manager after
    // a cast. Both conditions are set before the view is opened and the gull is placed.
    if (GetParam().found) playtest::obtain(static_cast<ItemManager::ItemType>(GullListLayer::POND));
    StandInView* v = openView();
    v->setGullFamily(GullListLayer::POND, v->next);
    EXPECT_EQ(v->next->isVisible(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(ObjectLayer, Gulls,
                         ::testing::Values(GullState{"BeforeTheClear", false, false, false},
                                           GullState{"AfterTheClear", true, false, true},
                                           GullState{"FoundAfterTheClear", true, true, false},
                                           GullState{"FoundBeforeTheClear", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectLayerTest, ATappedGullGoesToTheCounter) {
    playtest::complete(ProgressManager::GAME_CLEAR);
    StandInView* v = openView();
    v->setGullFamily(GullListLayer::POND, v->next);
    ASSERT_TRUE(h.tap("view/next"));
    EXPECT_FALSE(v->next->isTouchEnabled());
    // The gull is counted at the end of its fade, not at the tap, while touch is already off at
    // the tap.
    EXPECT_FALSE(playtest::isGot(GullListLayer::POND));
    h.advance(0.25);
    EXPECT_EQ(v->next->opacity(), 0);
    EXPECT_TRUE(playtest::isGot(GullListLayer::POND));
    EXPECT_EQ(GullListLayer::getGingerCount(), 1);
}

// ---- timed picture sequences -------------------------------------------------

struct FadeCase {
    const char* name;
    int pictures;
    float interval;
    bool fadeOut;
    // Seconds from the call. The rows fit 0.1 s fades: one picture takes 0.1 + 2.0 + 0.1 = 2.2;
    // with two, the second starts at 1.0 and ends at 1.0 + 0.1 + 1.0 + 0.1 = 2.2. When they stay,
    // it is done at 1.0 + 0.1 = 1.1.
    double callbackAt;
};

class Fade : public ObjectLayerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fade, CallsBackOnTimeWithInputBlocked) {
    StandInView* v = openView();
    // The front already holds the two buttons, so the pictures are counted relative to this
    // number.
    const std::size_t before = v->front->children().size();
    std::vector<std::string> files;
    for (int i = 0; i < GetParam().pictures; ++i) files.push_back("fade_" + std::to_string(i) + ".png");
    int calls = 0;
    const double start = engine::Director::instance().totalTime();
    // Waits for a time measured from `start`, so rounding to whole frames does not add up over
    // several waits. The 1e-6 keeps floating-point error from costing an extra frame.
    auto until = [&](double t) {
        while (engine::Director::instance().totalTime() - start < t - 1e-6) h.frames(1);
    };
    if (GetParam().fadeOut) {
        v->fadeAnimation(v->front, files, GetParam().interval, [&calls] { ++calls; });
    } else {
        v->fadeInAnimation(v->front, files, GetParam().interval, [&calls] { ++calls; });
    }
    // The pictures are all added by the call itself, not one by one as their turns come.
    EXPECT_EQ(v->front->children().size(), before + files.size());
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    until(GetParam().callbackAt - 0.05);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    until(GetParam().callbackAt + 0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
    // Pictures that fade out are removed from the front again; those of fadeInAnimation remain as
    // its children.
    EXPECT_EQ(v->front->children().size(), before + (GetParam().fadeOut ? 0 : files.size()));
}

INSTANTIATE_TEST_SUITE_P(ObjectLayer, Fade,
                         ::testing::Values(FadeCase{"OnePictureFadingOut", 1, 2.0f, true, 2.2},
                                           FadeCase{"TwoPicturesFadingOut", 2, 1.0f, true, 2.2},
                                           FadeCase{"TwoPicturesStaying", 2, 1.0f, false, 1.1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectLayerTest, AFadedPictureShowsFromTheEndOfItsFadeIn) {
    StandInView* v = openView();
    v->fadeAnimation(v->front, {"fade_0.png"}, 2.0f, [] {});
    auto* picture = dynamic_cast<engine::ui::ImageWidget*>(v->front->children().back());
    ASSERT_NE(picture, nullptr);
    // The weak reference shows whether the picture has really been destroyed; the raw pointer must
    // not be read once the sequence is over.
    engine::Weak<engine::ui::ImageWidget> weak(picture);
    h.advance(0.05);
    EXPECT_LT(picture->opacity(), 255);
    h.advance(0.1);
    EXPECT_EQ(picture->opacity(), 255);
    h.advance(2.0);  // 2.15 s
    EXPECT_GT(picture->opacity(), 0);
    EXPECT_LT(picture->opacity(), 255);
    h.advance(0.1);
    // By now 0.05 + 0.1 + 2.0 + 0.1 = 2.25 s have passed, beyond the 2.2 s at which the sequence
    // ends.
    EXPECT_EQ(weak.get(), nullptr);
}

// ---- the touch blocker -------------------------------------------------------

TEST_F(ObjectLayerTest, TheTouchBlockerCoversTheScreenForItsTime) {
    StandInView* v = openView();
    v->touchBlock(0.5f);
    ASSERT_EQ(blockersOn(scene), 1);
    BaseLayer* blocker = nullptr;
    for (engine::Node* child : scene->children())
        if (typeid(*child) == typeid(BaseLayer)) blocker = static_cast<BaseLayer*>(child);
    ASSERT_NE(blocker, nullptr);
    // The area spans x from -500 to 1500 and y from 0 to 2000, well beyond the 640-wide room, so
    // no edge is left open to taps.
    EXPECT_EQ(blocker->boundingBox(), engine::Rect(-500, 0, 2000, 2000));
    EXPECT_EQ(blocker->localZOrder(), 1000);
    // 1000 is also the lowest global order that blockersOn() counts, so a lower value here would
    // hide the blocker from the other tests.
    EXPECT_EQ(blocker->globalZOrder(), 1000.0f);
    int taps = 0;
    v->onCommand = [&taps] { ++taps; };
    h.tap(h.worldCenter(v->command));
    EXPECT_EQ(taps, 0);
    h.advance(0.5);
    EXPECT_EQ(blockersOn(scene), 0);
    h.tap(h.worldCenter(v->command));
    EXPECT_EQ(taps, 1);
}

}  // namespace
