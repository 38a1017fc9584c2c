#include "Layers/GullListLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Condition.h"
#include "Common/Item.h"
#include "Layers/ItemViewLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Scenes/ClearScene.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

using scenetest::effectVolumes;
using scenetest::RecordingScene;
using scenetest::TouchProbe;

// A counter in a header placed as the play scene places it, over a probe
// that sees what the counter lets through.
class GullListLayerTest : public scenetest::SceneFixture {
protected:
    GullListLayerTest() {
        // Full volumes and a new game, whatever an earlier test in this process left.
        DataManager::getInstance()->saveSeVolume(100);
        DataManager::getInstance()->saveBgmVolume(100);
        ProgressManager::getInstance()->resetAllData();
        SceneManager::getInstance()->setRootLayerMaker(SceneManager::CLEAR, [this] {
            ++endings;
            return static_cast<Orvek::Scene*>(ClearScene::create());
        });
        root = startRecordingRoot(SceneManager::GAME);
        probe = TouchProbe::create();
        root->addChild(probe);
        header = engine::Node::create();
        header->setPosition(0, 936);
        header->setContentSize({640, 200});
        root->addChild(header);
    }

    GullListLayer* makeCounter() {
        counter = GullListLayer::create();
        if (counter) header->addChild(counter);
        return counter;
    }
    static void clearGame() { ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->complate(); }
    static void find(int id) { ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(id))->obtainItem(); }
    static void findGulls(int count) {
        for (int id = 1022; id < 1022 + count; ++id) find(id);
    }
    std::string digit() const { return counter->getNumberImage()->pictureFile(); }
    engine::Vec2 counterCentre() const { return h.worldCenter(counter); }
    // Bare BaseLayers at global z 1000 on the root: the input blockers.
    int blockers(engine::Node* layer) const {
        int n = 0;
        for (engine::Node* child : layer->children())
            if (child->globalZOrder() == 1000.0f && dynamic_cast<BaseLayer*>(child) &&
                !dynamic_cast<GullListLayer*>(child))
                ++n;
        return n;
    }
    std::vector<ItemViewLayer*> viewers() const {
        std::vector<ItemViewLayer*> out;
        for (engine::Node* child : root->children())
            if (auto* viewer = dynamic_cast<ItemViewLayer*>(child)) out.push_back(viewer);
        return out;
    }

    RecordingScene* root = nullptr;
    TouchProbe* probe = nullptr;
    engine::Node* header = nullptr;
    GullListLayer* counter = nullptr;
    int endings = 0;
};

TEST_F(GullListLayerTest, ItShowsOnlyOnceTheGameIsCleared) {
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "not cleared");
        if (cleared) clearGame();
        ASSERT_NE(makeCounter(), nullptr);
        EXPECT_EQ(counter->isVisible(), cleared);
        counter->removeFromParent();
    }
}

TEST_F(GullListLayerTest, ItShowsTheNumberOfGullsFoundAndIgnoresTheItems) {
    struct Case {
        int gulls;
        const char* picture;
    };
    const Case cases[] = {{0, "number_0.png"}, {1, "number_1.png"}, {5, "number_5.png"}, {8, "number_8.png"}};
    // Items found before the clear do not count.
    for (int id : {1001, 1010, 1021}) find(id);
    clearGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gulls);
        ProgressManager::getInstance()->resetGingerBread();
        findGulls(c.gulls);
        EXPECT_EQ(GullListLayer::getGingerCount(), c.gulls);
        ASSERT_NE(makeCounter(), nullptr);
        EXPECT_EQ(digit(), c.picture);
        counter->removeFromParent();
    }
}

TEST_F(GullListLayerTest, ItSitsInTheHeaderAndItsStrayBoxCoversNoPartOfTheRoom) {
    clearGame();
    ASSERT_NE(makeCounter(), nullptr);
    EXPECT_EQ(counter->position(), engine::Vec2(GullListLayer::HEADER_X, GullListLayer::HEADER_Y));
    auto* layer = counter->getNumberImage()->parent();
    EXPECT_EQ(counter->contentSize(), layer->contentSize());
    const engine::Vec2 centre = counterCentre();
    EXPECT_GT(centre.y, 936.0f);
    EXPECT_LT(centre.y, 1136.0f);

    // Like every layer of the game the counter claims touches by its box in
    // the header's coordinates, also while hidden. That box, read on the
    // screen, must stay below the room area (y 200 up) so that it takes
    // nothing the player aims at in a view.
    const engine::Rect stray = counter->boundingBox();
    EXPECT_LE(stray.maxY(), 200.0f);
    counter->setVisible(false);
    h.tap(engine::Vec2(stray.midX(), stray.midY()));
    EXPECT_EQ(probe->began, 0) << "the hidden counter still claims its box";
    h.tap(engine::Vec2(stray.midX(), 400));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(GullListLayerTest, AFoundGullIsSavedCountedAndShown) {
    clearGame();
    findGulls(3);
    ASSERT_NE(makeCounter(), nullptr);
    ASSERT_EQ(digit(), "number_3.png");

    counter->addGinger(GullListLayer::POND);
    EXPECT_TRUE(ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(1025))->isGet());
    EXPECT_NE(engine::readFile(h.dataDir() + "Item.csv").value_or("").find("1025,1"), std::string::npos);
    EXPECT_EQ(digit(), "number_4.png");
    EXPECT_EQ(effectVolumes(h.audioCalls(), "itemGet.mp3"), std::vector<float>{1.0f});
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(viewers()[0]->localZOrder(), 0);

    h.advance(3.0);
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(SceneManager::getInstance()->currentLayer, root);
    EXPECT_EQ(blockers(root), 0);
}

TEST_F(GullListLayerTest, TheEighthGullEndsTheGameWithTheGullEnding) {
    clearGame();
    findGulls(7);
    ASSERT_NE(makeCounter(), nullptr);
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    ASSERT_TRUE(engine::Audio::instance().isMusicPlaying());

    counter->addGinger(GullListLayer::TREE);
    EXPECT_EQ(digit(), "number_8.png");
    ASSERT_EQ(viewers().size(), 1u);
    // Input is blocked for 2 s by the shared blocker and an independent one
    // (beside the viewer's own short one).
    ASSERT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->blockLayer()->parent(), root);
    h.advance(0.5);
    EXPECT_EQ(blockers(root), 2);
    h.tap({320, 568});
    EXPECT_EQ(probe->began, 0);

    // The music fades over 2 s; the ending starts fading in after 1 s.
    h.advance(0.4);
    EXPECT_EQ(endings, 0);
    EXPECT_LT(engine::Audio::instance().musicVolume(), 0.5f);
    EXPECT_TRUE(engine::Audio::instance().isMusicPlaying());
    h.advance(0.2);
    ASSERT_EQ(endings, 1);
    auto* ending = dynamic_cast<ClearScene*>(SceneManager::getInstance()->currentLayer);
    ASSERT_NE(ending, nullptr);
    EXPECT_TRUE(ending->isAllGulls());
    // The hunt starts again.
    EXPECT_EQ(GullListLayer::getGingerCount(), 0);
    h.advance(0.8);
    EXPECT_FALSE(engine::Audio::instance().isMusicPlaying());

    // Both blockers ran out on the play scene while it faded.
    h.advance(0.2);
    EXPECT_EQ(blockers(root), 0);
    EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);

    // Once the play scene has gone, the shared blocker works on the ending.
    h.advance(1.1);
    EXPECT_EQ(h.runningScene(), ending->parent());
    EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.5f);
    ASSERT_NE(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->blockLayer()->parent(), ending);
    h.advance(0.55);
    EXPECT_EQ(GameManager::getInstance()->blockLayer(), nullptr);
    EXPECT_EQ(blockers(ending), 0);
}

}  // namespace
