#pragma once
// The services of the headless backend. They do real work where game logic
// depends on it: picture sizes are decoded from the files, text is measured
// with the real font, and music keeps its playing state by the track's
// duration. A drawing backend can reuse the picture sizes and the text layout
// so that what it draws matches what the logic measured.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Backend.h"

struct _TTF_Font;

namespace engine::headless {

// Picture sizes through SDL2_image, cached by path (and refreshed when the file changes).
class ImageSizes final : public ImageService {
public:
    bool imageSize(const std::string& path, Size& out) override;

private:
    struct Entry {
        long long stamp = 0;
        Size size;
    };
    std::map<std::string, Entry> cache_;
};

// Lines of a text laid out for one font and wrap width.
struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> widths;  // per line
    float lineHeight = 0;
    Size size;  // widest line × (lines × line height); 0 × 0 for ""
};

// Text metrics with the real font through SDL2_ttf. The default font is the
// system CJK font; a font named in a style is looked up through Files first.
// Without any usable font, fixed metrics stand in (advance 0.6 × size per
// character, line height 1.2 × size).
class FontText final : public TextService {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    FontText();
    ~FontText() override;
    FontText(const FontText&) = delete;
    FontText& operator=(const FontText&) = delete;

    Size measure(const TextStyle& style, const std::string& text, float wrapWidth) override;
    // "\n" breaks lines; with wrapWidth > 0 lines also break at that width:
    // between any two CJK characters, at spaces in Latin text, and inside a
    // word only when it does not fit a line by itself.
    TextLayout layout(const TextStyle& style, const std::string& text, float wrapWidth);
    // The opened font for a style (null when fixed metrics stand in).
    _TTF_Font* font(const TextStyle& style);
    // Another default font file (tests: a missing one brings the fixed metrics).
    void setDefaultFont(std::string path) { defaultFont_ = std::move(path); }

private:
    _TTF_Font* open(const std::string& path, int points);
    std::string defaultFont_ = kDefaultFont;
    bool ttfReady_ = false;
    bool reportedNoFont_ = false;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;  // null: could not be opened
    std::vector<std::string> reportedMissing_;
};

// Music state without sound: a track plays from playMusic until stopMusic,
// or, when it does not loop, until its duration has passed in advance() time.
// A paused track keeps counting as playing and its time stands still.
class SilentAudio final : public AudioDevice {
public:
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() override { return playing_; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void advance(float dt) override;

    // Seconds: decoded from the file when possible, else $BRIMVALE_HEADLESS_MUSIC_SECONDS, else 3.0.
    double durationOf(const std::string& path);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    bool isPaused() const { return paused_; }

private:
    bool playing_ = false;
    bool paused_ = false;
    bool loop_ = false;
    double elapsed_ = 0;
    double duration_ = 0;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    int nextEffect_ = 0;
};

// Modification time and size of a file in one number, so a replaced file is
// told from a cached one; -1 when there is no such file.
long long fileStamp(const std::string& path);

// Decodes a music file's length with SDL2_mixer on SDL's "dummy" audio driver;
// a value <= 0 when the file cannot be decoded.
double decodeMusicSeconds(const std::string& path);

}  // namespace engine::headless
