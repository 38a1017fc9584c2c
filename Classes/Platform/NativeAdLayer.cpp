/*
 * Prepares a container widget for a native ad and lets the ad kit fill it. Setup puts two labels
 * and a picture into the container under fixed names; after a successful load, a binder tells the
 * kit which name plays which part and the client renders into the container. Setup must succeed
 * before loadNative, which depends on the stored container. The layer owns client and binder, and
 * both go when it is released or destroyed.
 */
#include "Platform/NativeAdLayer.h"

#include "engine/core/Log.h"
#include "platform/NativeAdKit.h"
#include "platform/Settings.h"

namespace {
constexpr float kFontSize = 14.0f;
const engine::Color4 kBlack{0, 0, 0, 255};
// The kit's client mode for ordinary requests.
constexpr int kClientMode = 0;
}  // namespace

const std::string NativeAdLayer::PR_LABEL_NAME = "NativeAdPrLabel";
const std::string NativeAdLayer::LONG_TEXT_LABEL_NAME = "NativeAdLongTextLabel";
const std::string NativeAdLayer::IMAGE_SPRITE_NAME = "NativeAdImageSprite";

const std::string NativeAdLayer::ANDROID_NATIVE_APIKEY = platform::setting("BRIMVALE_NATIVE_AD_API_KEY");
const std::string NativeAdLayer::ANDROID_NATIVE_SPOTID = platform::setting("BRIMVALE_NATIVE_AD_SPOT_ID");
const std::string NativeAdLayer::IOS_NATIVE_APIKEY = platform::setting("BRIMVALE_NATIVE_AD_IOS_API_KEY");
const std::string NativeAdLayer::IOS_NATIVE_SPOTID = platform::setting("BRIMVALE_NATIVE_AD_IOS_SPOT_ID");

NativeAdLayer::NativeAdLayer() = default;

NativeAdLayer::~NativeAdLayer() { releaseNative(); }

NativeAdLayer* NativeAdLayer::createWithAdLayer(engine::ui::Widget* container) {
    auto* layer = new NativeAdLayer();
    // Only a finished layer enters the autorelease pool; a failed one is deleted directly, and its
    // destructor then resets two empty pointers, which does nothing.
    if (layer->initWithAdLayer(container)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool NativeAdLayer::initWithAdLayer(engine::ui::Widget* container) {
    if (!container) return false;
    if (!BaseLayer::init(engine::Color4{0, 0, 0, 0})) return false;
    container_ = container;
    const engine::Size size = container->contentSize();
    setContentSize(size);

    // All three views are made before any goes into the caller's container,
    // so a failure leaves the container as it was.
    prLabel_ = platform::NativeAdLabel::create();
    longTextLabel_ = platform::NativeAdLabel::create();
    image_ = platform::NativeAdSprite::create();
    if (!prLabel_ || !longTextLabel_ || !image_) return false;

    prLabel_->setName(PR_LABEL_NAME);
    prLabel_->setTextColor(kBlack);
    prLabel_->setAnchorPoint({0.5f, 0.5f});
    // Positions are fractions of the container's size at this moment: in a 640 x 100 container the
    // label's centre lands at (576, 50). Resizing the container later does not move it.
    prLabel_->setPosition(size.width * 0.9f, size.height * 0.5f);
    prLabel_->setFontSize(kFontSize);
    container->addChild(prLabel_);

    longTextLabel_->setName(LONG_TEXT_LABEL_NAME);
    longTextLabel_->setTextColor(kBlack);
    longTextLabel_->setAnchorPoint({0.5f, 0.5f});
    longTextLabel_->setTextAreaSize({size.width * 0.3f, 0.0f});
    // The offset uses the label's width as it is right now, so the text area has to be set before
    // this line.
    longTextLabel_->setPosition(size.width * 0.5f + longTextLabel_->contentSize().width, size.height * 0.5f);
    longTextLabel_->setFontSize(kFontSize);
    container->addChild(longTextLabel_);

    image_->setName(IMAGE_SPRITE_NAME);
    image_->setAnchorPoint({0.0f, 0.0f});
    image_->setPosition(0.0f, 0.0f);
    container->addChild(image_);

    addChild(container);
    return true;
}

void NativeAdLayer::loadNative(NativeType type) {
    // A second call replaces the client and so drops the earlier one; the earlier binder stays
    // until a new ad arrives. The client is stored before loadAd because the callback uses
    // client_.
    client_ = std::make_unique<platform::NativeAdClient>(ANDROID_NATIVE_APIKEY, ANDROID_NATIVE_SPOTID, kClientMode);
    // The kit reports the result while the client lives, and the layer owns the client.
    client_->loadAd([this, type](int resultCode, const std::string& message) {
        if (resultCode != platform::NativeAdClient::kResultSuccess) {
            engine::log("NativeAd load error. resultCode:%d, Message:%s", resultCode, message.c_str());
            return;
        }
        binder_ = std::make_unique<platform::NativeAdViewBinder>();
        // The binder knows the views only by name, so these must be the names given in
        // initWithAdLayer. SMALL and LARGE are handled alike; TEXT_ONLY merely leaves the picture
        // unbound.
        binder_->setPrTextName(PR_LABEL_NAME);
        binder_->setShortTextName(LONG_TEXT_LABEL_NAME);
        if (type != TEXT_ONLY) binder_->setAdImageName(IMAGE_SPRITE_NAME);
        client_->renderAdViews(container_, *binder_);
    });
}

void NativeAdLayer::releaseNative() {
    // The binder goes before the client that rendered with it. Both pointers become null, so a
    // repeated call does nothing and hasClient and hasBinder answer false.
    binder_.reset();
    client_.reset();
}
