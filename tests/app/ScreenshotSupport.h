#pragma once
// Running the brimvale executable on a script that takes screenshots, and
// checking the pictures: decoded, not blank, expected colours at design
// points, bright pixels (texts) in design regions, black letterbox bars.
//
// A check of a new screen is one more entry in a table: a design point with
// its colour, or a region where a text must show.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/Letterbox.h"
#include "engine/core/Math.h"

namespace shots {

namespace fs = std::filesystem;

inline const engine::Size kDesign{640, 1136};

// The title is all there (its commands faded in and touchable) after this long.
inline const char* const kWaitForTitle = "wait 11\n";
// After a tap on "new": the title's white veil is opaque and the scene fade
// covers the screen in white.
inline const char* const kWaitForWhite = "wait 2.5\n";

inline constexpr engine::Color4 kBlack{0, 0, 0, 255};
inline constexpr engine::Color4 kWhite{255, 255, 255, 255};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    bool ok() const { return width > 0 && height > 0; }
    engine::Color4 at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], 255};
    }
    // Where a design point lands in this picture (show-all fitting).
    engine::Color4 atDesign(const engine::Vec2& p) const {
        const engine::Vec2 q = engine::sdl::Letterbox::fit(kDesign, size()).toOutput(p);
        return at(std::clamp(static_cast<int>(q.x), 0, width - 1), std::clamp(static_cast<int>(q.y), 0, height - 1));
    }
    engine::Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

inline Picture load(const fs::path& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return picture;
}

inline bool near(const engine::Color4& a, const engine::Color4& b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(const engine::Color4& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

struct ColourAt {
    const char* what;
    engine::Vec2 design;
    engine::Color4 colour;
};

// Some pixel in the region is bright (a white or light text).
struct LitIn {
    const char* what;
    engine::Rect design;
};

struct ShotCheck {
    const char* file;
    std::vector<ColourAt> colours;
    std::vector<LitIn> lit;
};

// Decodes, is of the size given, is not blank, has black bars where the
// picture's shape leaves them, and passes the check's points and regions.
inline void expectShot(const fs::path& dir, const ShotCheck& check, engine::Size size) {
    SCOPED_TRACE(check.file);
    const Picture shot = load(dir / check.file);
    ASSERT_TRUE(shot.ok()) << "cannot decode " << (dir / check.file) << ": " << IMG_GetError();
    EXPECT_EQ(shot.size(), size);

    bool blank = true;
    for (std::size_t i = 0; i + 3 < shot.rgba.size() && blank; i += 4)
        blank = shot.rgba[i] < 16 && shot.rgba[i + 1] < 16 && shot.rgba[i + 2] < 16;
    EXPECT_FALSE(blank) << "nothing drawn";

    // The bars: every pixel outside the design area is black.
    const engine::sdl::PixelRect area = engine::sdl::Letterbox::fit(kDesign, shot.size()).viewport();
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const bool inside = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
            if (!inside && !near(shot.at(x, y), kBlack, 2)) {
                ADD_FAILURE() << "drawn over the letterbox bar at pixel (" << x << ", " << y
                              << "): " << describe(shot.at(x, y));
                y = shot.height;
                break;
            }
        }

    for (const ColourAt& c : check.colours) {
        const engine::Color4 got = shot.atDesign(c.design);
        EXPECT_TRUE(near(got, c.colour)) << c.what << " at (" << c.design.x << ", " << c.design.y
                                         << "): " << describe(got) << ", want " << describe(c.colour);
    }
    for (const LitIn& l : check.lit) {
        bool lit = false;
        for (float y = l.design.minY(); y <= l.design.maxY() && !lit; y += 1.0f)
            for (float x = l.design.minX(); x <= l.design.maxX() && !lit; x += 1.0f) {
                const engine::Color4 c = shot.atDesign({x, y});
                lit = c.r > 200 && c.g > 200 && c.b > 200;
            }
        EXPECT_TRUE(lit) << l.what << ": nothing bright in its region";
    }
}

// A temporary folder with the script, the data folder and the screenshots.
class Run {
public:
    Run() {
        char pattern[] = "/tmp/brimvale-shots-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        dir = made ? made : "/tmp";
    }
    ~Run() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Runs brimvale with `args` on `script` (where "{dir}" stands for the
    // folder); `env` goes before the command. The exit status.
    int operator()(std::string script, const std::string& args, const std::string& env = "") {
        for (std::size_t at; (at = script.find("{dir}")) != std::string::npos;) script.replace(at, 5, dir.string());
        const fs::path file = dir / "script.txt";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << script;
        return withoutScript(args + " --script '" + file.string() + "'", env);
    }

    // The same without a script.
    int withoutScript(const std::string& args, const std::string& env = "") {
        const fs::path err = dir / "err.txt";
        const std::string command = env + " BRIMVALE_LANGUAGE=0 '" + std::string(BRIMVALE_EXE) + "' " + args +
                                    " --data-dir '" + (dir / "data").string() + "' >/dev/null 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        log = text.str();
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path dir;
    std::string log;  // standard error of the last run
};

// The title and the white fade after a tap on "new", as every run sees them.
inline std::string titleAndFadeScript() {
    return std::string(kWaitForTitle) + "screenshot {dir}/title.png\ntap new\n" + kWaitForWhite +
           "screenshot {dir}/white.png\n";
}

inline std::vector<ShotCheck> titleAndFadeChecks() {
    return {
        {"title.png", {}, {{"the \"新游戏\" title of \"new\"", {260, 385, 120, 30}},
                           {"the \"继续游戏\" title of \"load\"", {250, 255, 140, 30}}}},
        {"white.png",
         {{"centre", {320, 568}, kWhite},
          {"bottom-left", {20, 20}, kWhite},
          {"top-right", {620, 1116}, kWhite},
          {"where \"new\" was", {320, 400}, kWhite}},
         {}},
    };
}

}  // namespace shots
