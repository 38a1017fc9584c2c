#include "Manager/MemoManager.h"

#include "Layers/MemoLayer.h"
#include "Scenes/GameScene.h"
#include "engine/scene/Create.h"

MemoManager* MemoManager::getInstance() {
    static MemoManager* instance = engine::initAndAutorelease(new MemoManager());
    return instance;
}

bool MemoManager::init() {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;
    // Outlives the release pool: the manager lasts as long as the process.
    retain();
    return true;
}

bool MemoManager::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }
void MemoManager::onTouchMoved(engine::Touch*, engine::TouchEvent*) {}
void MemoManager::onTouchEnded(engine::Touch*, engine::TouchEvent*) {}

void MemoManager::show() {
    // Only the play scene has a pad. While a fade away from the play scene
    // runs, the current layer is already the next scene: nothing opens there.
    GameScene* game = GameScene::fromCurrentLayer();
    if (!game) return;

    auto* memo = dynamic_cast<MemoLayer*>(game->childByName(MEMO_LAYER_NAME));
    memoLayer_ = memo;
    if (!memoAllowed_) return;

    if (memo) {
        memo->show();
        return;
    }
    memo = MemoLayer::create();
    if (!memo) {
        engine::log("MemoManager: the memo pad could not be made");
        return;
    }
    game->addChild(memo, MEMO_Z_ORDER);
    memoLayer_ = memo;
}
