/*
 * Checks the layer that shows a native ad: how it lays its labels and picture into a container it
 * is given, and how a load fills them. The tests choose the outcome in advance with
 * NativeAdClient::setLoadResult, make a layer and call loadNative. They read the views straight
 * afterwards, without running frames, so the result must arrive within the call. A success fills
 * the views and leaves a binder; a failure leaves them empty and writes one log line.
 */
#include "Platform/NativeAdLayer.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/NativeAdKit.h"

namespace {

using platform::NativeAd;
using platform::NativeAdClient;
using platformtest::PlatformFixture;

class NativeAds : public PlatformFixture {
protected:
    NativeAds() {
        root = startScene();
        // Made after the scene's first frame, which drains the release pool.
        container = engine::ui::Widget::create();
        container->setContentSize({400, 100});
    }
    // The chosen load result is static and would otherwise decide the loads of the next test.
    ~NativeAds() override { NativeAdClient::resetLoadResult(); }

    NativeAdLayer* makeLayer() {
        // The layer takes the container as its child, so each container serves one layer. It is
        // null if the container is null, hence the check before adding it to the scene.
        NativeAdLayer* layer = NativeAdLayer::createWithAdLayer(container);
        if (layer) root->addChild(layer);
        return layer;
    }

    engine::ui::Widget* container = nullptr;
    Orvek::Scene* root = nullptr;
    const NativeAd ad{"PR", "A small house by the sea.", "Gull.png"};
};

TEST_F(NativeAds, TheViewsAreLaidIntoTheContainerUnderTheNamesTheKitLooksFor) {
    NativeAdLayer* layer = makeLayer();
    ASSERT_NE(layer, nullptr);
    // The layer takes over the container and its size, and its zero alpha keeps its own fill
    // invisible.
    EXPECT_EQ(container->parent(), layer);
    EXPECT_EQ(layer->contentSize(), engine::Size(400, 100));
    EXPECT_EQ(layer->fillColor().a, 0);

    // Found by name and type through the container, the way the kit looks for them; renaming a
    // view would break that link.
    auto* pr = container->childByName<engine::ui::Text>(NativeAdLayer::PR_LABEL_NAME);
    auto* longText = container->childByName<engine::ui::Text>(NativeAdLayer::LONG_TEXT_LABEL_NAME);
    auto* image = container->childByName<engine::Sprite>(NativeAdLayer::IMAGE_SPRITE_NAME);
    ASSERT_NE(pr, nullptr);
    ASSERT_NE(longText, nullptr);
    ASSERT_NE(image, nullptr);
    // The numbers belong to the 400 by 100 container: y 50 is half its height, and x 360 and 320
    // lie 40 and 80 in from its right edge.
    EXPECT_EQ(pr->position(), engine::Vec2(360, 50));
    EXPECT_EQ(pr->fontSize(), 14.0f);
    EXPECT_EQ(pr->textColor(), (engine::Color4{0, 0, 0, 255}));
    EXPECT_FLOAT_EQ(longText->contentSize().width, 120.0f);
    EXPECT_EQ(longText->position(), engine::Vec2(320, 50));
    EXPECT_EQ(image->anchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(image->position(), engine::Vec2(0, 0));
}

TEST_F(NativeAds, ANullContainerGivesNoLayer) { EXPECT_EQ(NativeAdLayer::createWithAdLayer(nullptr), nullptr); }

TEST_F(NativeAds, ALoadedAdFillsTheLabelsAndThePicture) {
    NativeAdClient::setLoadResult(NativeAdClient::kResultSuccess, "", ad);
    NativeAdLayer* layer = makeLayer();
    layer->loadNative(NativeAdLayer::SMALL);
    EXPECT_TRUE(layer->hasClient());
    EXPECT_TRUE(layer->hasBinder());
    EXPECT_EQ(layer->prLabel()->string(), "PR");
    EXPECT_EQ(layer->longTextLabel()->string(), "A small house by the sea.");
    EXPECT_EQ(layer->imageSprite()->pictureFile(), "Gull.png");
}

TEST_F(NativeAds, ATextOnlyRequestFillsTheLabelsAndLeavesThePictureEmpty) {
    NativeAdClient::setLoadResult(NativeAdClient::kResultSuccess, "", ad);
    NativeAdLayer* layer = makeLayer();
    // The prepared ad does name a picture, so the empty file below comes from the kind of request
    // and not from the ad.
    layer->loadNative(NativeAdLayer::TEXT_ONLY);
    EXPECT_EQ(layer->prLabel()->string(), "PR");
    EXPECT_EQ(layer->longTextLabel()->string(), "A small house by the sea.");
    EXPECT_EQ(layer->imageSprite()->pictureFile(), "");
}

TEST_F(NativeAds, AFailedLoadOnlyWritesTheLogLine) {
    const struct {
        bool forced;
        int code;
        std::string message;
    } cases[] = {{true, 500, "server error"}, {true, 204, "no ad"}, {false, NativeAdClient::kResultNoAccount, ""}};
    // Two failures are forced with a code and message. The third resets the kit, whose own result
    // without any setup is the no-account code with an empty message.
    for (const auto& c : cases) {
        if (c.forced) {
            NativeAdClient::setLoadResult(c.code, c.message);
        } else {
            NativeAdClient::resetLoadResult();
        }
        h.clearLog();
        NativeAdLayer* layer = makeLayer();
        layer->loadNative(NativeAdLayer::SMALL);
        const std::string expected = "NativeAd load error. resultCode:" + std::to_string(c.code) + ", Message:";
        EXPECT_TRUE(h.logged(expected + c.message)) << c.code;
        // The failure must stop before anything is bound, so the label and picture keep their
        // empty start values.
        EXPECT_FALSE(layer->hasBinder());
        EXPECT_EQ(layer->prLabel()->string(), "");
        EXPECT_EQ(layer->imageSprite()->pictureFile(), "");
        layer->removeFromParent();
        layer->releaseNative();
        // The old container went into the layer just removed, so the next round needs a new one of
        // the same size.
        container = engine::ui::Widget::create();
        container->setContentSize({400, 100});
    }
}

TEST_F(NativeAds, ReleaseForgetsTheClientAndTheBinder) {
    NativeAdClient::setLoadResult(NativeAdClient::kResultSuccess, "", ad);
    NativeAdLayer* layer = makeLayer();
    layer->loadNative(NativeAdLayer::LARGE);
    layer->releaseNative();
    EXPECT_FALSE(layer->hasClient());
    EXPECT_FALSE(layer->hasBinder());
    // A second release finds neither client nor binder and must simply do nothing.
    layer->releaseNative();
}

}  // namespace
