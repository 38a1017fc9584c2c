#pragma once
// The small interfaces a backend implements. The headless backend (tests and
// scripted runs) decodes pictures for their sizes, measures text with the real
// font, records audio and keeps music state with durations, and draws nothing
// unless asked for a screenshot. The SDL2 backend draws into a window.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string fontFile;   // resolved path or name; empty: the default CJK font
    float fontSize = 24.0f;
    Color4 color{255, 255, 255, 255};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

// Picture decoding, for sizes (and pixels, in a drawing backend).
class ImageService {
public:
    virtual ~ImageService() = default;
    // Size of the picture at a resolved path; nullopt-like {0,0} with ok=false when unreadable.
    virtual bool imageSize(const std::string& path, Size& out) = 0;
};

class TextService {
public:
    virtual ~TextService() = default;
    // Laid-out size of `text` ("\n" breaks lines). With area width > 0 lines
    // wrap at that width. Deterministic for a given font.
    virtual Size measure(const TextStyle& style, const std::string& text, float wrapWidth) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // False after stop and once a non-looping track has ended.
    virtual bool isMusicPlaying() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    // Advances playback time (the headless device ends tracks by their duration).
    virtual void advance(float dt) = 0;
};

// Platform keyboard / IME for the text-input box.
class TextInputService {
public:
    virtual ~TextInputService() = default;
    // Editing starts (keyboard up); the box receives text through its own calls.
    virtual void beginEditing() = 0;
    virtual void endEditing() = 0;
};

class Node;
struct DrawContext;

// Drawing primitives. Sizes are in the node's space; `world` maps node space
// to design space. Colours already include the displayed opacity and colour.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    // A picture stretched over (0, 0, size).
    virtual void drawImage(const std::string& path, const Size& size, const Transform& world, const Color4& tint) = 0;
    // A nine-patch picture over (0, 0, size) with cap insets in picture pixels.
    virtual void drawNinePatch(const std::string& path, const Rect& capInsets, const Size& size,
                               const Transform& world, const Color4& tint) = 0;
    // A filled rectangle over (0, 0, size).
    virtual void drawRect(const Size& size, const Transform& world, const Color4& color) = 0;
    // Text laid out in the box (0, 0, box).
    virtual void drawText(const TextStyle& style, const std::string& text, const Size& box, float wrapWidth,
                          const Transform& world, const Color4& color) = 0;
    virtual void drawSegment(const Vec2& from, const Vec2& to, float radius, const Transform& world, const Color4& color) = 0;
    virtual void drawDot(const Vec2& center, float radius, const Transform& world, const Color4& color) = 0;
    // The white fade of a scene transition, drawn over everything (alpha 0..255).
    virtual void drawFullScreenFade(const Color3& color, std::uint8_t alpha) = 0;
    virtual void endFrame() = 0;
    // Writes the last frame as a PNG; false when unsupported or on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

// A backend bundles the services. Installed in the director.
class Backend {
public:
    virtual ~Backend() = default;
    virtual ImageService& images() = 0;
    virtual TextService& text() = 0;
    virtual AudioDevice& audio() = 0;
    virtual TextInputService& textInput() = 0;
    // Null when the backend draws nothing.
    virtual Renderer* renderer() = 0;
    // Input and window events since the last call are fed to the director
    // (touches through Director::queueTouch). False when the window was closed.
    virtual bool pollEvents() { return true; }
    // Called by the director after the frame is drawn.
    virtual void present() {}
};

// The headless backend (tests and scripted runs); the audio facade keeps the call log.
std::unique_ptr<Backend> makeHeadlessBackend();

}  // namespace engine
