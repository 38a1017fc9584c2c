/*
 * Gives ad clients a result without fetching anything. loadAd settles on a code, a message and
 * possibly an ad, then reports to its callback; renderAdViews later copies the kept ad into the
 * nodes named by a binder. A result set through setLoadResult is shared by all clients and lasts
 * until resetLoadResult.
 */
#include "platform/NativeAdKit.h"

#include "engine/scene/Create.h"

namespace platform {
namespace {

struct ForcedResult {
    int code = 0;
    std::string message;
    NativeAd ad;
};

std::optional<ForcedResult>& forcedResult() {
    static std::optional<ForcedResult> result;
    return result;
}

}  // namespace

NativeAdLabel* NativeAdLabel::create() { return engine::initAndAutorelease(new NativeAdLabel()); }

NativeAdSprite* NativeAdSprite::create() { return engine::initAndAutorelease(new NativeAdSprite()); }

NativeAdClient::NativeAdClient(std::string apiKey, std::string spotId, int mode)
    : apiKey_(std::move(apiKey)), spotId_(std::move(spotId)), mode_(mode) {}

void NativeAdClient::loadAd(const LoadCallback& callback) {
    // Drops the ad of an earlier load first, so hasAd is false after a load that brings none.
    ad_.reset();
    int code = 0;
    std::string message;
    // A forced result comes before the account check, so even a client with an empty key can
    // receive 200. Its ad is kept only with that code.
    if (const auto& forced = forcedResult()) {
        code = forced->code;
        message = forced->message;
        if (code == kResultSuccess) ad_ = forced->ad;
    } else if (apiKey_.empty() || spotId_.empty()) {
        code = kResultNoAccount;
        message = "no ad account configured";
    } else {
        code = kResultNoAd;
        message = "no ad on the desktop";
    }
    // Called last, when ad_ is already settled, so the callback may call renderAdViews itself.
    if (callback) callback(code, message);
}

void NativeAdClient::renderAdViews(engine::Node* container, const NativeAdViewBinder& binder) const {
    if (!container || !ad_) return;
    const auto setText = [container](const std::string& name, const std::string& text) {
        if (name.empty()) return;
        // A name without a matching text child is skipped, and the other parts are still filled
        // in.
        if (auto* label = container->childByName<engine::ui::Text>(name)) label->setString(text);
    };
    setText(binder.prTextName(), ad_->prText);
    setText(binder.shortTextName(), ad_->shortText);
    if (!binder.adImageName().empty()) {
        if (auto* sprite = container->childByName<engine::Sprite>(binder.adImageName())) {
            sprite->setPicture(ad_->imageFile);
        }
    }
}

void NativeAdClient::setLoadResult(int resultCode, const std::string& message, const NativeAd& ad) {
    forcedResult() = ForcedResult{resultCode, message, ad};
}

void NativeAdClient::resetLoadResult() { forcedResult().reset(); }

}  // namespace platform
