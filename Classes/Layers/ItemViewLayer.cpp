#include "Layers/ItemViewLayer.h"

#include "Common/Item.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Layers/FishingRodLayer.h"
#include "Layers/ItemLayer.h"
#include "Layers/LightLayer.h"
#include "Layers/RemoteLayer.h"
#include "Layers/TreasureLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Platform/AdManager.h"
#include "engine/scene/Create.h"

namespace {

constexpr float kOpenBlock = 0.3f;
constexpr float kStartScale = 0.8f;
constexpr float kOvershootScale = 1.05f;
constexpr float kOpenStep = 0.1f;
constexpr float kPanelHideDelay = 0.2f;
constexpr float kCloseDuration = 0.2f;
constexpr float kFallbackPanelWidth = 560.0f;
constexpr float kFallbackPanelHeight = 640.0f;
constexpr float kFallbackCloseSize = 80.0f;

const std::string& layoutName() { return Constants::ItemViewLayer::NAME; }

// Viewers alive now, and the count they belong to: a reset starts a new
// count, and the viewers of an older one no longer count down.
int liveViewers = 0;
unsigned viewerGeneration = 0;

void publishViewerFlag() { GameManager::getInstance()->setItemViewLayerFlg(liveViewers > 0); }

}  // namespace

int ItemViewLayer::getOpenCount() { return liveViewers; }

void ItemViewLayer::resetOpenCount() {
    liveViewers = 0;
    ++viewerGeneration;
    publishViewerFlag();
}

ItemViewLayer::ItemViewLayer() : generation_(viewerGeneration) {
    ++liveViewers;
    publishViewerFlag();
}

ItemViewLayer::~ItemViewLayer() {
    if (generation_ == viewerGeneration && liveViewers > 0) --liveViewers;
    publishViewerFlag();
    // Once the spanner is found after the blinds were closed, the flashlight
    // and the remote are used up the next time any viewer goes.
    if (ObjectLayer::isItemGot(ItemManager::SPANNER) && ObjectLayer::isComplete(ProgressManager::REMOTE_BLINDS) &&
        !ObjectLayer::isComplete(ProgressManager::GAME_CLEAR)) {
        ItemManager::getInstance()->removeItem(ItemManager::FLASHLIGHT);
        ItemManager::getInstance()->removeItem(ItemManager::REMOTE);
    }
}

ItemViewLayer* ItemViewLayer::createWithItemType(ItemManager::ItemType type) {
    auto* viewer = new ItemViewLayer();
    if (viewer->initWithItemType(type)) {
        viewer->autorelease();
        return viewer;
    }
    delete viewer;
    return nullptr;
}

bool ItemViewLayer::initWithItemType(ItemManager::ItemType type) {
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 255})) return false;
    type_ = type;

    GameManager::getInstance()->createTouchBlockLayer(kOpenBlock);
    // The black backdrop stays invisible; the box swallows every touch but
    // those on the header.
    setOpacity(0);
    setPosition(0.0f, 0.0f);
    const engine::Size window = engine::Director::instance().visibleSize();
    setContentSize({window.width, window.height - HEADER_HEIGHT});

    engine::Node* root = engine::ui::loadLayout(layoutName());
    panel_ = Orvek::findChild<engine::ui::ImageWidget>(root, Constants::ItemViewLayer::LAYER, layoutName());
    close_ = Orvek::findChild<engine::ui::Button>(panel_, Constants::ItemViewLayer::CLOSE, layoutName());
    // A broken layout must not leave a viewer that shows nothing and cannot be
    // closed: the stand-ins go where the layout would have put them.
    if (Orvek::isLayoutPlaceholder(panel_)) {
        panel_->setContentSize({kFallbackPanelWidth, kFallbackPanelHeight});
        panel_->setPosition(window.width / 2.0f, (window.height - HEADER_HEIGHT) / 2.0f);
        root->addChild(panel_);
    }
    if (Orvek::isLayoutPlaceholder(close_)) {
        const engine::Size size = panel_->contentSize();
        close_->setContentSize({kFallbackCloseSize, kFallbackCloseSize});
        close_->setPosition(size.width - kFallbackCloseSize, size.height - kFallbackCloseSize);
        panel_->addChild(close_);
    }

    content_ = createItem(type);
    const engine::Size panelSize = panel_->contentSize();
    content_->setPosition(panelSize.width / 2.0f, panelSize.height / 2.0f);

    panel_->setScale(kStartScale);
    panel_->setOpacity(0);
    panel_->addChild(content_);
    panel_->runAction(engine::Spawn::create(
        {engine::FadeIn::create(kOpenStep),
         engine::Sequence::create({engine::ScaleTo::create(kOpenStep, kOvershootScale), engine::ScaleTo::create(kOpenStep, 1.0f)})}));

    runAction(engine::Sequence::create({engine::Delay::create(kPanelHideDelay),
                                        engine::Call::create([] { AdManager::getInstance()->hideAllPanelView(); })}));

    setWidgetEvent(close_, [this] { close(); });
    addChild(root);
    return true;
}

engine::Node* ItemViewLayer::createItem(ItemManager::ItemType type) {
    engine::Node* content = nullptr;
    switch (type) {
    case ItemManager::YARN:
    case ItemManager::LURE_1:
    case ItemManager::LURE_2:
    case ItemManager::LURE_3:
    case ItemManager::BRANCH:
    case ItemManager::FISHING_ROD:
    case ItemManager::FISH: content = FishingRodLayer::createWithItemType(type); break;
    case ItemManager::REMOTE:
    case ItemManager::BOTTLE: content = RemoteLayer::createWithItemType(type); break;
    case ItemManager::FLASHLIGHT: content = LightLayer::createWithItemType(type); break;
    case ItemManager::TREASURE: content = TreasureLayer::createWithItemType(type); break;
    default: break;
    }
    if (content) return content;

    // Every other item, the gulls included, is a plain picture of the item's size.
    engine::ui::ImageWidget* picture = engine::ui::ImageWidget::create();
    picture->setSizeFollowsPicture(false);
    picture->setContentSize({ItemLayer::PICTURE_SIZE, ItemLayer::PICTURE_SIZE});
    picture->loadPicture(ItemManager::getInstance()->getItemFileName(type));
    return picture;
}

void ItemViewLayer::close() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(kCloseDuration);
    ItemManager::getInstance()->loadTexture();
    panel_->runAction(engine::Spawn::create({engine::FadeOut::create(kCloseDuration), engine::ScaleTo::create(kCloseDuration, 0.0f)}));
    // The removal runs on the viewer itself, so it happens even when the
    // panel is not on stage.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kCloseDuration), engine::Call::create([this] { removeFromParent(); })}));
    if (ObjectLayer::isItemUsed(type_)) ItemManager::getInstance()->removeItem(type_);
}
