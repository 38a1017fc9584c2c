/*
 * Drives the application object through start-up, background and return, and checks what that
 * leaves in the engine singletons, the calls to the host, the log and the data folder. The fixture
 * supplies the application and the inherited harness h, which steps frames and time and records
 * calls. Tests that need a title scene or a hint run launch() first, then clear the recorded calls
 * so that only the step under test is compared. The director, the file search list and the host
 * bridge are shared singletons, so the order of set-up, clearing and checking matters.
 */
#include "Base/BrimvaleApp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Common/Condition.h"
#include "Common/Hint.h"
#include "Manager/ProgressManager.h"
#include "Scenes/TitleScene.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::hostMethods;

class BrimvaleAppTest : public scenetest::SceneFixture {
protected:
    // The start-up appends the game's folders itself.
    BrimvaleAppTest() : SceneFixture(false) {}

    // A failed ASSERT_TRUE leaves only this helper, not the calling test, which then goes on
    // without a launched game. The single frame gives the engine a chance to act on what the
    // start-up set before anything is checked.
    void launch() {
        ASSERT_TRUE(app.launchFinished());
        h.frames(1);
    }
    std::string currentHintText() {
        Hint* hint = ProgressManager::getInstance()->getHint();
        return hint ? hint->getHintText() : "<none>";
    }

    BrimvaleApp app;
};

TEST_F(BrimvaleAppTest, TheEntryLogsAndMakesTheApplicationOnce) {
    BrimvaleApp* first = brimvaleMain();
    BrimvaleApp* again = brimvaleMain();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(h.countLogged("D/main: brimvaleMain"), 1u);
}

TEST_F(BrimvaleAppTest, AsksForTheDrawingSurface) {
    app.requestSurfaceAttributes();
    const engine::SurfaceAttributes& s = engine::Director::instance().surfaceAttributes();
    // Comparing the six values as one vector makes a failure print all of them together.
    EXPECT_EQ((std::vector<int>{s.red, s.green, s.blue, s.alpha, s.depth, s.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

TEST_F(BrimvaleAppTest, LaunchSetsUpTheViewTheFoldersAndTheTitle) {
    launch();
    engine::Director& director = engine::Director::instance();
    EXPECT_EQ(director.viewTitle(), "Brimvale");
    EXPECT_EQ(director.viewFrame(), engine::Rect(0, 0, 640, 1136));
    EXPECT_EQ(director.windowSize(), engine::Size(640, 1136));
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60.0);

    // Every folder, in order, logged and appended behind the resource root.
    ASSERT_EQ(Constants::SearchPath::LIST.size(), 33u);
    EXPECT_EQ(engine::Files::instance().searchPaths(), Constants::SearchPath::LIST);
    // Other log lines are dropped and the rest keep the order of the log, so the comparison proves
    // both the set of folders and their order.
    std::vector<std::string> logged;
    for (const std::string& line : h.logLines())
        for (const std::string& folder : Constants::SearchPath::LIST)
            if (line == folder) logged.push_back(line);
    EXPECT_EQ(logged, Constants::SearchPath::LIST);

    // The title runs, its music at once.
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    Orvek::Scene* root = SceneManager::getInstance()->currentLayer;
    // This check of the real type is what permits the static_cast further down.
    ASSERT_NE(dynamic_cast<TitleScene*>(root), nullptr);
    EXPECT_EQ(h.runningScene(), root->parent());
    EXPECT_EQ(scenetest::musicStarts(h.audioCalls(), "bgm_title.mp3"), 1);
    h.advance(9.6);
    EXPECT_TRUE(static_cast<TitleScene*>(root)->getNewButton()->isTouchEnabled());
}

TEST_F(BrimvaleAppTest, KeepsAViewTheEngineAlreadyHas) {
    // The 320 by 568 frame times 2.0 comes to 640 by 1136, the size expected below, while the kept
    // title shows that launch() did not replace the view.
    engine::Director::instance().createView("host window", engine::Rect(0, 0, 320, 568), 2.0f);
    launch();
    EXPECT_EQ(engine::Director::instance().viewTitle(), "host window");
    EXPECT_EQ(engine::Director::instance().windowSize(), engine::Size(640, 1136));
}

TEST_F(BrimvaleAppTest, BackgroundSavesAndSchedulesTheCurrentHint) {
    launch();
    const std::string hint = currentHintText();
    ASSERT_NE(hint, "<none>");
    // Drops the host calls made during the launch, so the lists below hold those of the background
    // step alone.
    engine::HostBridge::instance().clearCalls();

    app.enteredBackground();
    EXPECT_FALSE(engine::Director::instance().isLoopRunning());
    // The cancel has to come before the push: both carry the number 1, so in the other order the
    // new reminder would be removed at once.
    EXPECT_EQ(hostMethods(h.hostCalls()), (std::vector<std::string>{"deletePush(1)", "push(" + hint + ", 8, 1)"}));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "Condition.csv"));

    // Frames do nothing while the loop is stopped.
    const std::uint64_t frames = engine::Director::instance().frameCount();
    h.frames(10);
    EXPECT_EQ(engine::Director::instance().frameCount(), frames);

    // A second background without a return leaves one reminder pending.
    app.enteredBackground();
    // The calls were not cleared in between, so the second round is appended to the first and the
    // list holds both.
    EXPECT_EQ(hostMethods(h.hostCalls()), (std::vector<std::string>{"deletePush(1)", "push(" + hint + ", 8, 1)",
                                                                    "deletePush(1)", "push(" + hint + ", 8, 1)"}));

    engine::HostBridge::instance().clearCalls();
    h.clearLog();
    app.enteringForeground();
    EXPECT_TRUE(engine::Director::instance().isLoopRunning());
    EXPECT_EQ(hostMethods(h.hostCalls()), std::vector<std::string>{"deletePush(1)"});
    EXPECT_EQ(h.logLines().size(), 1u);
    h.frames(10);
    // The ten frames asked for while the loop was stopped do not count, so the total rises by
    // exactly the ten run after the return.
    EXPECT_EQ(engine::Director::instance().frameCount(), frames + 10);
}

TEST_F(BrimvaleAppTest, NoReminderOnceTheGameIsCleared) {
    launch();
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
    // Removed so that its presence at the end can only come from the save in enteredBackground(),
    // which has to happen even when no reminder is scheduled.
    std::filesystem::remove(h.dataDir() + "Condition.csv");
    engine::HostBridge::instance().clearCalls();
    app.enteredBackground();
    EXPECT_EQ(hostMethods(h.hostCalls()), std::vector<std::string>{"deletePush(1)"});
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "Condition.csv"));
}

TEST_F(BrimvaleAppTest, AnEmptyHintTableMeansNoReminder) {
    // An override folder in front of the packaged tables.
    engine::Files::instance().addSearchPath(overrides);
    // A header with no line break after it gives a table without rows. It must be in place before
    // launch() so that the start-up finds this table and not the packaged one.
    writeOverride("Hint_1.5.1.csv", "id,text,conditionId,conditionKey,isOpen");
    launch();
    engine::HostBridge::instance().clearCalls();
    app.enteredBackground();
    EXPECT_EQ(hostMethods(h.hostCalls()), std::vector<std::string>{"deletePush(1)"});
    // With no hint to work on, the return and two more frames only have to run through; nothing is
    // compared afterwards.
    app.enteringForeground();
    h.frames(2);
}

}  // namespace
