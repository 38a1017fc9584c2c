/*
 * Checks a pop-up laid over the running scene. Creating it already stores the note that it was
 * shown, show() attaches and animates it, its picture asks the host to open a page, and its close
 * button takes it away.
 */
#include "Layers/LineAt.h"

#include <gtest/gtest.h>

#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "tests/Classes/Scenes/SceneTestSupport.h"

namespace {

class LineAtTest : public scenetest::SceneFixture {
protected:
    LineAtTest() {
        // The lock is static and would otherwise carry over from an earlier test.
        GameManager::isTouch = false;
        root = startRecordingRoot();
    }
    int blockers() const {
        int n = 0;
        for (engine::Node* child : root->children())
            if (child->globalZOrder() == 1000.0f && dynamic_cast<BaseLayer*>(child)) ++n;
        return n;
    }
    scenetest::RecordingScene* root = nullptr;
};

TEST_F(LineAtTest, ItPopsInAndNotesAtOnceThatItWasShown) {
    // Has to be false beforehand, or the check after create() would prove nothing.
    ASSERT_FALSE(DataManager::getInstance()->isShowLineAt());
    LineAt* popup = LineAt::create();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    popup->show();
    EXPECT_EQ(popup->parent(), root);
    EXPECT_EQ(popup->localZOrder(), LineAt::Z_ORDER);
    EXPECT_EQ(blockers(), 1);
    EXPECT_TRUE(popup->getCloseButton()->isTouchEnabled());

    engine::ui::Widget* frame = popup->getFrame();
    EXPECT_EQ(frame->scale(), 0.0f);
    EXPECT_EQ(frame->opacity(), 0);
    // The frame grows past its size to about 1.2 and has settled at 1 by 0.52 s.
    h.advance(0.4);
    EXPECT_NEAR(frame->scale(), 1.2f, 0.02f);
    h.advance(0.12);
    EXPECT_EQ(frame->scale(), 1.0f);
    EXPECT_EQ(frame->opacity(), 255);
    EXPECT_EQ(blockers(), 0);
}

TEST_F(LineAtTest, ThePictureOpensTheAccountPageAndCloseTakesThePopUpAway) {
    LineAt* popup = LineAt::create();
    popup->show();
    h.advance(0.55);
    h.tap(h.worldCenter(popup->getImage()));
    EXPECT_EQ(scenetest::hostCallsNamed(h.hostCalls(), "jumpUrl"),
              std::vector<std::string>{"jumpUrl(" + LineAt::ACCOUNT_URL + ")"});
    ASSERT_EQ(popup->parent(), root);

    engine::Weak<LineAt> gone(popup);
    h.tap(h.worldCenter(popup->getCloseButton()));
    // Off from the first tap on, so a second tap cannot start the closing again.
    EXPECT_FALSE(popup->getCloseButton()->isTouchEnabled());
    EXPECT_EQ(blockers(), 1);
    h.advance(0.1);
    EXPECT_NEAR(popup->getFrame()->scale(), 1.2f, 0.02f);
    h.advance(0.45);
    EXPECT_EQ(gone.get(), nullptr);
    // The blocker may outlive the pop-up a little, so it gets another 0.1 s.
    h.advance(0.1);
    EXPECT_EQ(blockers(), 0);
    // The note that it was shown stays.
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
}

}  // namespace
