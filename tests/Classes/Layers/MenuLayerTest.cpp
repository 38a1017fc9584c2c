/*
 * Drives the menu with simulated taps and clock steps, then checks what can be seen from outside:
 * sounds, host calls, saved tables and the overlays lying on the root. The fixture puts a real
 * menu on a recording play root and swaps the title scene's maker for one that counts. Tests open
 * the menu with open() when they look at its first frames and with openAndSettle() when they need
 * its commands, since input is blocked during the opening. Checks made between two clock steps are
 * part of the contract, because they pin what happens at once and what waits for a fade.
 */
#include "Layers/MenuLayer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "Constants/MessageConstants.h"
#include "Layers/FrameLayer.h"
#include "Layers/HintViewLayer.h"
#include "Layers/SettingLayer.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "Scenes/TitleScene.h"
#include "tests/Classes/Layers/MenuOverlaysTestSupport.h"

namespace {

// These hold a real line break, as the viewer shows it. The saved table writes the same break as a
// backslash and an n.
const char* const kFirstHintText = "床上的鸟笼里关着一只小鸟。\n点一下小鸟，放它出来吧。";
const char* const kSecondHintText = "衣架上的衣服露出了一根毛线。\n按住线头向右拉。";

class MenuLayerTest : public overlaytest::OverlayFixture {
protected:
    // The maker captures this fixture, so it counts only for the running test. It still returns a
    // real TitleScene, which lets the tests follow the change of scene and of music to its end.
    MenuLayerTest() {
        SceneManager::getInstance()->setRootLayerMaker(SceneManager::TITLE, [this] {
            ++titlesBuilt;
            return TitleScene::create();
        });
        // The play music is on, as it is in play.
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    }

    // The menu as the strip opens it, at z 0 on the current layer.
    MenuLayer* open() {
        // EXPECT is used because the ASSERT macros return without a value and don't compile in a
        // method that returns a pointer.
        menu = MenuLayer::create();
        EXPECT_NE(menu, nullptr);
        root->addChild(menu, 0);
        return menu;
    }
    // Opened and past its 0.5 s opening.
    MenuLayer* openAndSettle() {
        open();
        // 0.6 s leaves 0.1 s of margin after the opening, so the blocker is gone and taps on
        // commands work.
        h.advance(0.6);
        return menu;
    }
    // Relies on the layout being the first child of the menu, and needs open() to have run.
    engine::Node* menuRoot() const { return menu->children().front(); }
    // Looks on the root instead of at `menu`, since that raw pointer stays set after the menu has
    // gone.
    bool menuOpen() const { return !onRoot<MenuLayer>().empty(); }
    std::vector<HintViewLayer*> viewers() const { return onRoot<HintViewLayer>(); }
    std::string viewerText(HintViewLayer* viewer) const {
        return viewer->getTexture()->childByName<engine::ui::Text>("hintText")->string();
    }
    // Writes a plain picture of that size where the search paths find `name`.
    void writePicture(const std::string& name, int w, int hgt) const {
        const std::filesystem::path path = std::filesystem::path(overrides) / name;
        // `name` may carry a folder, as in "res/yszc.png", and the folder has to exist before the
        // picture can be saved.
        std::filesystem::create_directories(path.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, hgt, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    // Set by open() and not owned here. Once the menu has closed or its scene has been replaced it
    // must not be followed.
    MenuLayer* menu = nullptr;
    int titlesBuilt = 0;
};

// Checks three moments: at once, at 0.3 s inside the opening and at 0.6 s after it. The veil goes
// from 0 to 204, not 255, so the play scene stays visible behind the menu.
TEST_F(MenuLayerTest, OpensBehindAVeilAndBlocksInputForHalfASecond) {
    open();
    EXPECT_EQ(menu->tag(), MenuLayer::OPEN_TAG);
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
    EXPECT_EQ(plays("yes.mp3"), std::vector<float>{0.5f});
    EXPECT_GE(hostCalls("hidePanelView1"), 1u);
    EXPECT_EQ(menuRoot()->opacity(), 0);
    EXPECT_EQ(menuRoot()->childByName("aboutAs")->opacity(), 0);
    EXPECT_EQ(menuRoot()->childByName("banner")->opacity(), 0);
    for (const char* unused : {"otherApp", "share", "review", "help"})
        EXPECT_FALSE(menuRoot()->childByName(unused)->isVisibleInTree()) << unused;

    h.advance(0.3);
    EXPECT_GT(menu->opacity(), 0);
    EXPECT_LT(menu->opacity(), 204);
    // Still blocked: the settings command does nothing.
    EXPECT_TRUE(h.tap("MenuLayer/setting"));
    EXPECT_TRUE(onRoot<SettingLayer>().empty());

    h.advance(0.3);
    EXPECT_EQ(menu->opacity(), 204);
    EXPECT_EQ(menuRoot()->opacity(), 255);
    EXPECT_EQ(blockers(), 0);
    // The veil is modal: nothing below gets the touch.
    EXPECT_FALSE(tapReachesBelow());
    // The same tap now opens the panel, which shows that the earlier one failed because of the
    // opening and not because of a wrong name.
    EXPECT_TRUE(h.tap("MenuLayer/setting"));
    EXPECT_EQ(onRoot<SettingLayer>().size(), 1u);
}

TEST_F(MenuLayerTest, ThePicturesForTheHostPagesSitBelowTheCommands) {
    open();
    engine::ImageMenu* pictures = nullptr;
    // The picture menu is a direct child of the menu layer beside the layout, so it is found by
    // its type.
    for (engine::Node* child : menu->children())
        if (auto* m = dynamic_cast<engine::ImageMenu*>(child)) pictures = m;
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->localZOrder(), 3);
    EXPECT_EQ(pictures->position(), engine::Vec2(320, 318));
    ASSERT_EQ(pictures->children().size(), 2u);
    auto* privacy = dynamic_cast<engine::ImageMenuItem*>(pictures->children()[0]);
    auto* terms = dynamic_cast<engine::ImageMenuItem*>(pictures->children()[1]);
    ASSERT_TRUE(privacy && terms);
    EXPECT_EQ(privacy->normalFile(), "res/yszc.png");
    EXPECT_EQ(privacy->pressedFile(), "res/yszc.png");
    EXPECT_EQ(terms->normalFile(), "res/cxx.png");
    // Item positions are relative to the picture menu. With the menu at (320, 318), this item lies
    // at (320, 318 + 118) = (320, 436), where the next test taps it.
    EXPECT_EQ(terms->position(), engine::Vec2(0, 118));
    ASSERT_EQ(privacy->children().size(), 1u);
    auto* service = dynamic_cast<engine::Sprite*>(privacy->children()[0]);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->position(), engine::Vec2(64, -80));
    EXPECT_EQ(service->localZOrder(), 3);
}

TEST_F(MenuLayerTest, ThePicturesOpenTheHostPages) {
    // The pictures are written before the menu opens, so that its items load them and get a 200 by
    // 60 area to hit.
    writePicture("res/yszc.png", 200, 60);
    writePicture("res/cxx.png", 200, 60);
    openAndSettle();
    struct Case {
        engine::Vec2 at;
        const char* method;
    };
    for (const Case& c : {Case{{320, 318}, "showYSZC"}, Case{{320, 436}, "showcxx"}}) {
        const std::size_t before = hostCalls(c.method);
        h.tap(c.at);
        EXPECT_EQ(hostCalls(c.method), before + 1) << c.method;
    }
    // Each loop step looks only at its own method. The totals after both taps show that neither
    // tap also opened the other page.
    EXPECT_EQ(hostCalls("showYSZC"), 1u);
    EXPECT_EQ(hostCalls("showcxx"), 1u);
}

TEST_F(MenuLayerTest, CloseFadesOutAsksForAnInterstitialAndLeavesNoBlocker) {
    openAndSettle();
    // The menu is expected to be destroyed by the close, so it is watched through a weak handle
    // that turns null instead of through the raw pointer.
    engine::Weak<MenuLayer> weak(menu);
    ASSERT_TRUE(h.tap("MenuLayer/close"));
    EXPECT_EQ(plays("no.mp3"), std::vector<float>{0.8f});
    EXPECT_EQ(hostCalls("showIntersAd"), 1u);

    // A second tap during the fade does nothing.
    h.advance(0.2);
    EXPECT_TRUE(h.tap("MenuLayer/close"));
    EXPECT_EQ(plays("no.mp3").size(), 1u);
    EXPECT_EQ(hostCalls("showIntersAd"), 1u);

    // 0.2 + 0.4 = 0.6 s after the first tap the fade is over. The null handle shows that the menu
    // was really freed, not just taken off the root.
    h.advance(0.4);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    EXPECT_EQ(blockers(), 0);
    EXPECT_TRUE(tapReachesBelow());
}

TEST_F(MenuLayerTest, BackLeavesForTheTitleOnceWithTheMusicStoppedFirst) {
    openAndSettle();
    Orvek::Scene* playRoot = root;
    ASSERT_TRUE(h.tap("MenuLayer/back"));
    EXPECT_EQ(menu->tag(), MenuLayer::LEAVING_TAG);
    // One play comes from the opening and one from the command.
    EXPECT_EQ(plays("yes.mp3").size(), 2u);
    // The title is built within the tap itself, before the clock moves; only the fade takes time.
    EXPECT_EQ(titlesBuilt, 1);
    Orvek::Scene* titleRoot = SceneManager::getInstance()->currentLayer;
    ASSERT_NE(titleRoot, playRoot);

    // The fade is on: a second tap on "back" requests no second scene.
    h.advance(0.5);
    ASSERT_TRUE(engine::Director::instance().isInTransition());
    ASSERT_TRUE(h.tap("MenuLayer/back"));
    EXPECT_EQ(titlesBuilt, 1);
    EXPECT_EQ(SceneManager::getInstance()->currentLayer, titleRoot);
    // The opening has already made such calls, so the count is taken during the fade and compared
    // after it.
    const std::size_t panelCalls = hostCalls("hidePanelView1");

    h.advance(2.0);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(titlesBuilt, 1);
    ASSERT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    // The menu went with the play scene without showing the panels.
    EXPECT_EQ(hostCalls("hidePanelView1"), panelCalls);

    // The play music was stopped before the title started its own.
    const auto& calls = h.audioCalls();
    // -1 means not found. The check that stopAt is at least 0 is needed, because without any stop
    // a title start at index 0 would still pass as later than -1.
    int stopAt = -1, titleAt = -1;
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        if (calls[i].op == "stopMusic" && stopAt < 0) stopAt = i;
        if (calls[i].op == "playMusic" && calls[i].file == "bgm_title.mp3") titleAt = i;
    }
    EXPECT_GE(stopAt, 0);
    EXPECT_GT(titleAt, stopAt);
    EXPECT_EQ(engine::Audio::instance().currentMusic(), "bgm_title.mp3");
}

TEST_F(MenuLayerTest, HintShowsTheCurrentHintAboveTheMenuAndTheSameAgainUntilProgressMoves) {
    openAndSettle();
    ASSERT_TRUE(h.tap("MenuLayer/hint"));
    EXPECT_EQ(plays("yes.mp3").size(), 2u);
    ASSERT_EQ(viewers().size(), 1u);
    // The menu lies at z 0, so 120 puts the viewer over it while the menu stays open below.
    EXPECT_EQ(viewers()[0]->localZOrder(), 120);
    EXPECT_EQ(viewerText(viewers()[0]), kFirstHintText);
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
    EXPECT_NE(saved("Hint_1.5.1.csv").find("3000,床上的鸟笼里关着一只小鸟。\\n点一下小鸟，放它出来吧。,2006,isComplate,1"),
              std::string::npos);
    EXPECT_TRUE(menuOpen());

    // Nothing changed: the same hint again, in a second viewer on top.
    h.advance(0.2);
    ASSERT_TRUE(h.tap("MenuLayer/hint"));
    ASSERT_EQ(viewers().size(), 2u);
    // onRoot() returns drawing order, so the last entry is the newest viewer. Viewers pile up here
    // because none is closed between the taps.
    EXPECT_EQ(viewerText(viewers()[1]), kFirstHintText);

    // Once the bird is free the next hint comes.
    complete(ProgressManager::BIRD_CAGE);
    h.advance(0.2);
    ASSERT_TRUE(h.tap("MenuLayer/hint"));
    ASSERT_EQ(viewers().size(), 3u);
    EXPECT_EQ(viewerText(viewers()[2]), kSecondHintText);
    EXPECT_TRUE(menuOpen());
}

TEST_F(MenuLayerTest, RetryAnsweredNoKeepsTheProgressAndTheMenu) {
    complete(ProgressManager::BIRD_CAGE);
    openAndSettle();
    ASSERT_TRUE(h.tap("MenuLayer/retry"));
    EXPECT_EQ(plays("yes.mp3").size(), 2u);
    const auto boxes = onRoot<FrameLayer>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getType(), FrameLayer::DOUBLE);
    EXPECT_EQ(boxes[0]->getText()->string(), MessageConstants::FrameLayer::NEW_GAME);

    // The waits of 1.1 s let the box finish opening before the answer and finish closing after it.
    h.advance(1.1);
    ASSERT_TRUE(h.tap("No"));
    h.advance(1.1);
    EXPECT_TRUE(onRoot<FrameLayer>().empty());
    EXPECT_TRUE(isComplete(ProgressManager::BIRD_CAGE));
    EXPECT_EQ(titlesBuilt, 0);
    EXPECT_TRUE(menuOpen());
    EXPECT_EQ(blockers(), 0);
}

TEST_F(MenuLayerTest, RetryAnsweredYesStartsANewGameAtTheTitle) {
    complete(ProgressManager::BIRD_CAGE);
    // An item is used and saved first, so that the zeros found later in the item table come from
    // the reset.
    useItem(ItemManager::FISH);
    openAndSettle();
    ASSERT_TRUE(h.tap("MenuLayer/retry"));
    h.advance(1.1);
    ASSERT_TRUE(h.tap("Yes"));
    // The reset is checked before the clock moves: progress is cleared and both tables are saved
    // within the tap on "Yes", not at the end of the fade.
    EXPECT_FALSE(isComplete(ProgressManager::BIRD_CAGE));
    EXPECT_NE(saved("Condition.csv").find("2006,0"), std::string::npos);
    EXPECT_NE(saved("Item.csv").find("1019,0,0"), std::string::npos);
    EXPECT_EQ(titlesBuilt, 1);

    h.advance(2.5);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_EQ(engine::Audio::instance().currentMusic(), "bgm_title.mp3");
    // Exactly one start shows that the title music is not begun again during or after the change
    // of scene.
    EXPECT_EQ(scenetest::musicStarts(h.audioCalls(), "bgm_title.mp3"), 1);
}

TEST_F(MenuLayerTest, SettingOpensThePanelAboveTheOpenMenu) {
    openAndSettle();
    ASSERT_TRUE(h.tap("MenuLayer/setting"));
    EXPECT_EQ(plays("yes.mp3").size(), 2u);
    const auto panels = onRoot<SettingLayer>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->localZOrder(), 0);
    const std::vector<engine::Node*> order = root->sortedChildren();
    // Panel and menu share z 0, so z cannot tell which is on top. The index in the sorted children
    // can: the later one is drawn above.
    const auto at = [&](engine::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_GT(at(panels[0]), at(menu));
    EXPECT_TRUE(menuOpen());
}

TEST_F(MenuLayerTest, CommandsFireWhileTheTouchLockIsOn) {
    openAndSettle();
    // This lock is separate from the input blockers and does not hold back menu commands. The
    // fixture sets it to false again before and after each test.
    GameManager::isTouch = true;
    ASSERT_TRUE(h.tap("MenuLayer/setting"));
    EXPECT_EQ(onRoot<SettingLayer>().size(), 1u);
}

TEST_F(MenuLayerTest, PollsForTheMovieOnlyWhileARewardIsPending) {
    bool finished = false;
    // The host method keeps the pointer, so setting `finished` later changes its next answer
    // without registering it again.
    answerMovieFinished(&finished);
    openAndSettle();
    AdManager::RewardADState = 0;
    h.frames(5);
    EXPECT_EQ(movieQuestions, 0);

    AdManager::RewardADState = 1;
    h.frames(3);
    // At least one question in each of the three frames. While the answer is no, the hint stays
    // closed and the reward stays pending.
    EXPECT_GE(movieQuestions, 3);
    EXPECT_TRUE(viewers().empty());
    EXPECT_FALSE(Hint::createWithId("3000")->isOpen());

    finished = true;
    h.frames(1);
    EXPECT_EQ(AdManager::RewardADState, 0);
    EXPECT_TRUE(Hint::createWithId("3000")->isOpen());
    ASSERT_EQ(viewers().size(), 1u);
    // One frame was enough to clear the pending state and show the hint. An unchanged count over
    // five more frames shows that the polling ended, so the reward is not given twice.
    const int asked = movieQuestions;
    h.frames(5);
    EXPECT_EQ(movieQuestions, asked);
    EXPECT_EQ(viewers().size(), 1u);
}

}  // namespace
