#pragma once
// Stand-in for the native-advertisement kit: an ad client made from an API
// key, a spot id and a mode loads one ad and reports a result code (200 when
// an ad arrived) with a message; a view binder names the nodes of a
// container that the client renders the ad into; the kit has its own label
// and sprite nodes.
//
// On the desktop no ad is fetched. Without an API key and a spot id a load
// reports 401; with them it reports 204 (no ad), unless a test has set the
// result to give. The result arrives at once, inside loadAd, so a client
// never calls back after it has been destroyed.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace platform {

// The kit's text label.
class NativeAdLabel : public engine::ui::Text {
public:
    static NativeAdLabel* create();

protected:
    NativeAdLabel() = default;
};

// The kit's picture node.
class NativeAdSprite : public engine::Sprite {
public:
    static NativeAdSprite* create();

protected:
    NativeAdSprite() = default;
};

// Names of the container's children that receive the parts of an ad; an
// empty name leaves that part out.
class NativeAdViewBinder {
public:
    void setPrTextName(const std::string& name) { prText_ = name; }
    void setShortTextName(const std::string& name) { shortText_ = name; }
    void setAdImageName(const std::string& name) { adImage_ = name; }
    const std::string& prTextName() const { return prText_; }
    const std::string& shortTextName() const { return shortText_; }
    const std::string& adImageName() const { return adImage_; }

private:
    std::string prText_, shortText_, adImage_;
};

// One loaded ad.
struct NativeAd {
    std::string prText;
    std::string shortText;
    std::string imageFile;
};

class NativeAdClient {
public:
    static constexpr int kResultSuccess = 200;
    static constexpr int kResultNoAd = 204;
    static constexpr int kResultNoAccount = 401;

    using LoadCallback = std::function<void(int resultCode, const std::string& message)>;

    NativeAdClient(std::string apiKey, std::string spotId, int mode);

    // Loads an ad and reports the result (at once, see above).
    void loadAd(const LoadCallback& callback);
    bool hasAd() const { return ad_.has_value(); }
    // Puts the loaded ad into the container's direct children named by the
    // binder (labels get the texts, the sprite the picture); nothing without an ad.
    void renderAdViews(engine::Node* container, const NativeAdViewBinder& binder) const;

    int mode() const { return mode_; }

    // Test seams: the result every later load gives (200 delivers `ad`), and back to the default.
    static void setLoadResult(int resultCode, const std::string& message, const NativeAd& ad = {});
    static void resetLoadResult();

private:
    std::string apiKey_;
    std::string spotId_;
    int mode_ = 0;
    std::optional<NativeAd> ad_;
};

}  // namespace platform
