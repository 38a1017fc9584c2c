#pragma once
// One native advertisement laid into a container widget: a short promotional
// label, a longer text label and a picture, filled by the native-ad kit once
// an ad has loaded. Nothing in the game creates this layer today; the ad
// panels the game shows come from the host activity.
#include <memory>
#include <string>

#include "Base/BaseLayer.h"

namespace platform {
class NativeAdClient;
class NativeAdViewBinder;
class NativeAdLabel;
class NativeAdSprite;
}  // namespace platform

class NativeAdLayer : public BaseLayer {
public:
    // The kind of ad requested; TEXT_ONLY asks for an ad without a picture.
    enum NativeType { SMALL = 1, LARGE = 2, TEXT_ONLY = 3 };

    // Names by which the kit finds the views in the container.
    static const std::string PR_LABEL_NAME;
    static const std::string LONG_TEXT_LABEL_NAME;
    static const std::string IMAGE_SPRITE_NAME;

    // The kit account (settings from the environment, empty when unset).
    // Only the Android pair is used.
    static const std::string ANDROID_NATIVE_APIKEY;
    static const std::string ANDROID_NATIVE_SPOTID;
    static const std::string IOS_NATIVE_APIKEY;
    static const std::string IOS_NATIVE_SPOTID;

    // Null when the container is null or the layer cannot be made.
    static NativeAdLayer* createWithAdLayer(engine::ui::Widget* container);
    bool initWithAdLayer(engine::ui::Widget* container);

    // Requests an ad and shows it when it arrives; a failed load is one log line.
    void loadNative(NativeType type);
    // Frees the kit's client and binder.
    void releaseNative();

    ~NativeAdLayer() override;

    engine::ui::Widget* container() const { return container_; }
    platform::NativeAdLabel* prLabel() const { return prLabel_; }
    platform::NativeAdLabel* longTextLabel() const { return longTextLabel_; }
    platform::NativeAdSprite* imageSprite() const { return image_; }
    bool hasClient() const { return client_ != nullptr; }
    bool hasBinder() const { return binder_ != nullptr; }

protected:
    NativeAdLayer();

private:
    // Owned by the scene graph (the container is this layer's child, the
    // views are the container's children).
    engine::ui::Widget* container_ = nullptr;
    platform::NativeAdLabel* prLabel_ = nullptr;
    platform::NativeAdLabel* longTextLabel_ = nullptr;
    platform::NativeAdSprite* image_ = nullptr;
    std::unique_ptr<platform::NativeAdClient> client_;
    std::unique_ptr<platform::NativeAdViewBinder> binder_;
};
