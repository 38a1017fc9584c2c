/*
 * Checks how the ad manager turns game calls into host calls, and how a finished reward movie
 * becomes an opened hint. Showing a movie sets RewardADState to 1 if the host has one ready; the
 * per-frame menuupdate then asks the host whether it has finished, grants the hint and sets the
 * state back to 0. Kit events take another path: they log, pause or resume the frame loop and may
 * resume the music, but don't touch the reward state. The fixture records host calls in received
 * and takes the host's replies from answers, while h drives time and frames.
 */
#include "Platform/AdManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "Base/BaseLayer.h"
#include "Common/Hint.h"
#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "PlatformTestSupport.h"
#include "platform/MainThread.h"
#include "platform/MovieRewardKit.h"

namespace {

using platform::MovieRewardKit;
using platformtest::PlatformFixture;

// Compared as a whole, so both the order and the absence of other calls are checked.
const std::vector<std::string> kHideAll = {"hidePanelView1", "hidePanelView2", "hidePanelView3"};

// Resets the kit before and after each test, so that no delegate registered by one test receives
// the events of the next.
class Ads : public PlatformFixture {
protected:
    Ads() {
        MovieRewardKit::reset();
        AdManager::RewardADState = 0;
    }
    ~Ads() override { MovieRewardKit::reset(); }

    static AdManager* ads() { return AdManager::getInstance(); }

    // Input blockers on the layer: bare BaseLayers at global z 1000.
    static int blockers(engine::Node* layer) {
        int n = 0;
        // typeid compares the exact dynamic type, so a class derived from BaseLayer isn't counted
        // even at the same z, where a dynamic_cast would let it through.
        for (engine::Node* child : layer->children())
            if (typeid(*child) == typeid(BaseLayer) && child->globalZOrder() == 1000.0f) ++n;
        return n;
    }
};

TEST_F(Ads, TheFirstInstanceInitialisesTheKitWithTheAppIdAndRegistersItself) {
    // Starts from a non-zero state so that the last check proves that making the manager clears
    // it.
    AdManager::RewardADState = 1;
    AdManager* manager = AdManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(AdManager::getInstance(), manager);
    EXPECT_EQ(AdManager::obj, manager);
    EXPECT_TRUE(MovieRewardKit::isInitialized());
    EXPECT_EQ(MovieRewardKit::appId(), AdManager::MOVIE_ANDROID_APPID);
    EXPECT_EQ(MovieRewardKit::delegate(), manager);
    EXPECT_EQ(AdManager::RewardADState, 0);
}

TEST_F(Ads, EveryOpenAndCloseCallHidesTheThreePanelsInOrder) {
    installRecordingHost();
    const std::pair<const char*, void (AdManager::*)()> calls[] = {
        {"hideNativeMovie", &AdManager::hideNativeMovie},
        {"hideAllPanelView", &AdManager::hideAllPanelView},
        {"showPanelView", &AdManager::showPanelView},
    };
    for (const auto& [label, call] : calls) {
        // The list grows with each host call, so it is emptied before each round to compare that
        // round alone.
        received.clear();
        (ads()->*call)();
        EXPECT_EQ(receivedMethods(), kHideAll) << label;
    }
}

TEST_F(Ads, ShowNativeMovieHidesThePanelsThenShowsPanelIndexPlusOne) {
    installRecordingHost();
    const struct {
        int index;
        const char* shown;  // null: none
    } cases[] = {{0, "showPanelView1"}, {1, "showPanelView2"}, {2, "showPanelView3"},
                 {3, nullptr},          {-1, nullptr},         {5, nullptr}};
    // Index 2 gives the three hides and then showPanelView3. The indexes 3, -1 and 5 have no
    // panel, so only the hides remain.
    for (const auto& c : cases) {
        received.clear();
        ads()->showNativeMovie(c.index);
        auto expected = kHideAll;
        if (c.shown) expected.push_back(c.shown);
        EXPECT_EQ(receivedMethods(), expected) << c.index;
    }
}

TEST_F(Ads, ShowIntersAdAsksForOneInterstitialWhateverItsArguments) {
    installRecordingHost();
    // A zero or negative frequency and either force value still lead to one call without
    // arguments.
    const std::pair<int, bool> cases[] = {{100, true}, {0, false}, {-3, true}};
    for (const auto& [frequency, force] : cases) {
        received.clear();
        ads()->showIntersAd(frequency, force);
        ASSERT_EQ(receivedMethods(), std::vector<std::string>{"showIntersAd"}) << frequency;
        EXPECT_TRUE(received[0].args.empty());
    }
}

TEST_F(Ads, ShowMovieWithAMovieReadyStartsItAndMarksTheRewardPending) {
    installRecordingHost();
    answers["isLoadedRewardedVideoAd"] = true;
    Orvek::Scene* root = startScene();
    ads()->showMovie();
    // The order matters: the host is asked whether a movie is loaded before it is told to show
    // one.
    EXPECT_EQ(receivedMethods(), (std::vector<std::string>{"isLoadedRewardedVideoAd", "showRewardedVideoAd"}));
    EXPECT_EQ(AdManager::RewardADState, 1);
    // Longer than the delay after which the no-ad message would appear, so its absence here means
    // something.
    h.advance(2.0);
    EXPECT_TRUE(childrenOf<FrameLayer>(root).empty());
}

TEST_F(Ads, ShowMovieWithoutAHostBlocksInputAndShowsTheNoAdMessageAfterADelay) {
    Orvek::Scene* root = startScene();
    ads()->showMovie();
    EXPECT_EQ(AdManager::RewardADState, 0);
    ASSERT_EQ(blockers(root), 1);
    // A weak reference, because the node may be freed before the last check looks at it. The
    // blocker was added last, hence back().
    engine::Weak<engine::Node> block = root->children().back();
    // The steps add up to 1.1, 1.3 and 1.6 seconds. They bracket two events: the box appears
    // between the first two, and the blocker goes between the last two.
    h.advance(1.1);
    EXPECT_TRUE(childrenOf<FrameLayer>(root).empty());
    h.advance(0.2);  // 1.3 s: the box is there (with a blocker of its own for its fade), the block still on
    const auto boxes = childrenOf<FrameLayer>(root);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getType(), FrameLayer::SINGLE);
    EXPECT_EQ(boxes[0]->getText()->string(), MessageConstants::FrameLayer::NOT_HINT_MOVIE);
    EXPECT_EQ(block.get() ? block->parent() : nullptr, root);
    h.advance(0.3);  // 1.6 s
    // Both outcomes count as gone: the node was freed, or it is still alive but detached.
    EXPECT_TRUE(!block.get() || block->parent() == nullptr);
}

TEST_F(Ads, ShowMovieBeforeAnySceneDoesNotFail) {
    // No scene was started, so there is nothing to attach a blocker or a box to. Advancing two
    // seconds also covers work that would have been delayed.
    ads()->showMovie();
    h.advance(2.0);
    EXPECT_EQ(AdManager::RewardADState, 0);
}

// The last column is the open flag. Both hints start at 0, so an open hint later on can only come
// from a grant.
const char* const kHints =
    "id,text,conditionId,conditionKey,isOpen\n"
    "3000,放小鸟出来。,2006,isComplate,0\n"
    "3001,拉毛线。,1001,isGet,0";

TEST_F(Ads, ThePollGrantsTheHintInTheFirstFrameTheHostReportsTheMovieFinished) {
    writeTables(kHints);
    installRecordingHost();
    startScene();
    ads();  // made first: making it clears the state
    AdManager::RewardADState = 1;
    // Two polls with no finished movie reported: the reward stays pending and the hint closed.
    ads()->menuupdate(1.0f / 60);
    ads()->menuupdate(1.0f / 60);
    EXPECT_EQ(AdManager::RewardADState, 1);
    EXPECT_FALSE(Hint::createWithId("3000")->isOpen());

    answers["isFinishRewardedVideoAd"] = true;
    // A single poll has to do it all: see the host's answer, clear the pending state, open the
    // hint and save the table.
    ads()->menuupdate(1.0f / 60);
    EXPECT_EQ(AdManager::RewardADState, 0);
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
    // The grant must reach the data folder too. In the saved row only the last column differs, 0
    // having become 1. A missing file gives an empty text, which fails the search below.
    const std::string saved = engine::readFile(h.dataDir() + "Hint_1.5.1.csv").value_or("");
    EXPECT_NE(saved.find("3000,放小鸟出来。,2006,isComplate,1"), std::string::npos) << saved;
}

TEST_F(Ads, ThePollWithoutAHostNeverGrantsAnything) {
    writeTables(kHints);
    startScene();
    ads();  // made first: making it clears the state
    AdManager::RewardADState = 1;
    // With no host the finished question is answered false, so the reward stays pending however
    // often the poll runs.
    for (int i = 0; i < 5; ++i) ads()->menuupdate(1.0f / 60);
    EXPECT_EQ(AdManager::RewardADState, 1);
    EXPECT_FALSE(Hint::createWithId("3000")->isOpen());
}

TEST_F(Ads, KitEventsLogTheirTwoLinesAndLeaveTheRewardStateAlone) {
    ads();
    const std::string zone = MovieRewardKit::appId();
    const struct {
        MovieRewardKit::Event event;
        std::string first;
        std::string last;
    } cases[] = {
        {MovieRewardKit::Event::PrepareSuccess, "prepareSuccess " + zone, "Reward 準備完了"},
        {MovieRewardKit::Event::StartPlaying, "startPlaying " + zone + " desktop", "Reward 再生開始(desktop)"},
        {MovieRewardKit::Event::FinishedPlaying, "finishedPlaying " + zone, "Reward 再生完了"},
        {MovieRewardKit::Event::FailedPlaying, "failedPlaying " + zone, "Reward 再生失敗"},
        {MovieRewardKit::Event::AdClose, "adClose " + zone, "Reward 動画を閉じた"},
    };
    for (const auto& c : cases) {
        // Both starting states are tried, so an event that set the state and one that cleared it
        // would each be caught. FinishedPlaying is included: the grant belongs to the poll, not to
        // the event.
        for (const int state : {0, 1}) {
            AdManager::RewardADState = state;
            h.clearLog();
            // True means that a delegate received the event; without one the log checks below
            // would have nothing to find.
            ASSERT_TRUE(MovieRewardKit::fire(c.event));
            EXPECT_TRUE(h.logged(c.first)) << MovieRewardKit::eventName(c.event);
            EXPECT_TRUE(h.logged(c.last)) << MovieRewardKit::eventName(c.event);
            EXPECT_EQ(AdManager::RewardADState, state) << MovieRewardKit::eventName(c.event);
        }
    }
}

TEST_F(Ads, AMoviePlayingStopsTheFrameLoopUntilItFinishesOrFails) {
    ads();
    auto& director = engine::Director::instance();
    const MovieRewardKit::Event ends[] = {MovieRewardKit::Event::FinishedPlaying,
                                          MovieRewardKit::Event::FailedPlaying};
    // Both endings run against the same director, so the first has to restore the loop fully
    // before the second begins.
    for (const auto end : ends) {
        MovieRewardKit::fire(MovieRewardKit::Event::StartPlaying);
        EXPECT_TRUE(director.isPaused());
        EXPECT_FALSE(director.isLoopRunning());
        const auto before = director.frameCount();
        // Frames asked for while the loop is stopped must not count. After the end event the same
        // request adds exactly 3.
        h.frames(3);
        EXPECT_EQ(director.frameCount(), before);

        MovieRewardKit::fire(end);
        EXPECT_FALSE(director.isPaused());
        EXPECT_TRUE(director.isLoopRunning());
        h.frames(3);
        EXPECT_EQ(director.frameCount(), before + 3);
    }
}

TEST_F(Ads, OnlyAFailedMovieResumesTheMusic) {
    ads();
    const auto resumes = [] {
        int n = 0;
        for (const auto& call : engine::Audio::instance().calls())
            if (call.op == "resumeMusic") ++n;
        return n;
    };
    // Drops audio calls made during setup, so the counter sees only what the events cause.
    engine::Audio::instance().clearCalls();
    MovieRewardKit::fire(MovieRewardKit::Event::StartPlaying);
    MovieRewardKit::fire(MovieRewardKit::Event::FinishedPlaying);
    MovieRewardKit::fire(MovieRewardKit::Event::AdClose);
    EXPECT_EQ(resumes(), 0);
    MovieRewardKit::fire(MovieRewardKit::Event::StartPlaying);
    MovieRewardKit::fire(MovieRewardKit::Event::FailedPlaying);
    // Exactly one resume over both rounds, and it comes from the failure; finishing and closing
    // added none.
    EXPECT_EQ(resumes(), 1);
}

TEST_F(Ads, NativeMovieEventsOnlyLog) {
    ads()->onNativeMovieAdViewLoadFinish("zone-1");
    EXPECT_TRUE(h.logged("loadSuccess zone-1"));
    EXPECT_TRUE(h.logged("取得成功"));
    // A null error text is allowed and is logged as empty, leaving just the prefix and its space.
    ads()->onNativeMovieAdViewLoadError(nullptr);
    EXPECT_TRUE(h.logged("loadError "));
    EXPECT_TRUE(h.logged("取得失敗"));
}

TEST_F(Ads, KitEventsFromAnotherThreadArriveOnTheMainThreadAtTheNextFrame) {
    ads();
    // Marks this thread as the main one before the other starts, so that the event can be
    // recognised as coming from elsewhere.
    platform::setMainThread();
    std::thread kit([] { MovieRewardKit::fire(MovieRewardKit::Event::PrepareSuccess); });
    // After the join the event has certainly been fired, so the missing log line shows that it is
    // waiting and not merely late.
    kit.join();
    EXPECT_FALSE(h.logged("Reward 準備完了"));
    h.frames(1);
    EXPECT_EQ(h.countLogged("Reward 準備完了"), 1u);
}

// Uses the harness without the Ads fixture, so it resets the kit itself. With no delegate the
// event is logged as not sent, and the frame loop keeps running.
TEST(MovieKit, EventsBeforeADelegateIsRegisteredReachNobody) {
    engine::testing::Harness h;
    MovieRewardKit::reset();
    EXPECT_FALSE(MovieRewardKit::fire(MovieRewardKit::Event::StartPlaying));
    EXPECT_TRUE(engine::Director::instance().isLoopRunning());
    EXPECT_TRUE(h.logged("startPlaying not sent"));
}

TEST(MovieKit, EventNamesRoundTrip) {
    for (const std::string& name : MovieRewardKit::eventNames()) {
        const auto event = MovieRewardKit::eventByName(name);
        ASSERT_TRUE(event) << name;
        EXPECT_EQ(MovieRewardKit::eventName(*event), name);
    }
    // Only a whole name finds an event; a mere beginning or an empty text gives none.
    EXPECT_FALSE(MovieRewardKit::eventByName("prepare"));
    EXPECT_FALSE(MovieRewardKit::eventByName(""));
}

}  // namespace
