#pragma once
// Running the brimvale executable on a script that takes screenshots, and
// checking the pictures: decoded, not blank, expected colours at design
// points, the ink of a text in design regions, black letterbox bars.
//
// A check of a new screen is one more entry in a table: a design point with
// its colour, or a region where a text of a colour must show. The colours are
// the flat fills the placeholder pictures are drawn with (tools/art) and the
// text colours of the layouts.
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

// A colour written as 0xRRGGBB, as the picture generator writes them.
constexpr engine::Color4 rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            255};
}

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

// Some pixel in the region has the colour of a text drawn there (the solid
// middle of a stroke; the edges are blended into the background), where the
// pictures under it have no such colour: the text has been drawn.
struct InkIn {
    const char* what;
    engine::Rect design;
    engine::Color4 ink;
};

struct ShotCheck {
    const char* file;
    std::vector<ColourAt> colours;
    std::vector<InkIn> ink;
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
    for (const InkIn& text : check.ink) {
        bool inked = false;
        for (float y = text.design.minY(); y <= text.design.maxY() && !inked; y += 1.0f)
            for (float x = text.design.minX(); x <= text.design.maxX() && !inked; x += 1.0f)
                inked = near(shot.atDesign({x, y}), text.ink, 24);
        EXPECT_TRUE(inked) << text.what << ": no pixel of its colour " << describe(text.ink) << " in its region";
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

// ---- the scripts and what their screenshots show ------------------------------

// The title and the white fade after a tap on "new", as every run sees them.
inline std::string titleAndFadeScript() {
    return std::string(kWaitForTitle) + "screenshot {dir}/title.png\ntap new\n" + kWaitForWhite +
           "screenshot {dir}/white.png\n";
}

// From launch into the living room of a fresh game: the title, "new", then
// the tutorial's six slides (it opens 1 s after the play scene; a tap fades a
// slide out in 1 s and the next in 0.5 s later). Shoots the title and the
// front wall.
inline std::string intoTheLivingRoomScript() {
    std::string script = std::string(kWaitForTitle) + "screenshot {dir}/title.png\ntap new\nwait 6\n";
    for (int slide = 1; slide < 6; ++slide) script += "tap touch\nwait 2.6\n";
    return script + "tap touch\nwait 1.6\nscreenshot {dir}/front.png\n";
}

// Then the other three walls (a turn takes 0.1 s), the menu from the strip,
// its hint above it, and the yes/no box of its "retry".
inline std::string playScreenScript() {
    std::string script = intoTheLivingRoomScript();
    for (const char* wall : {"right", "back", "left"})
        script += std::string("tap footer/right\nwait 0.3\nscreenshot {dir}/") + wall + ".png\n";
    return script +
           "tap footer/right\nwait 0.3\n"
           "tap itemList/menu\nwait 0.6\nscreenshot {dir}/menu.png\n"
           "tap MenuLayer/hint\nwait 1\nscreenshot {dir}/hint.png\n"
           "tap hintTexture/close\nwait 1.1\n"
           "tap MenuLayer/retry\nwait 1\nscreenshot {dir}/box.png\n";
}

inline ShotCheck titleCheck() {
    return {"title.png",
            {{"the \"new\" button", {200, 380}, rgb(0xd9603a)}, {"the \"load\" button", {200, 250}, rgb(0x3d6fb6)}},
            {{"the \"新游戏\" title of \"new\"", {260, 385, 120, 30}, kWhite},
             {"the \"继续游戏\" title of \"load\"", {250, 255, 140, 30}, kWhite}}};
}

inline std::vector<ShotCheck> titleAndFadeChecks() {
    return {
        titleCheck(),
        {"white.png",
         {{"centre", {320, 568}, kWhite},
          {"bottom-left", {20, 20}, kWhite},
          {"top-right", {620, 1116}, kWhite},
          {"where \"new\" was", {320, 400}, kWhite}},
         {}},
    };
}

// The strip's red "菜单" button in the header, on every wall.
inline const ColourAt kStripMenu{"the strip's menu button", {575, 965}, rgb(0xc0443a)};
inline const InkIn kStripMenuTitle{"the strip's \"菜单\"", {576, 984, 40, 24}, kWhite};

// The living room's front wall in the room area (y 200-936): the kitchen
// door (a picture of its own, where the room's layout puts it) and the
// cabinet (drawn on the wall's picture).
inline ShotCheck frontWallCheck() {
    return {"front.png",
            {{"the kitchen door", {30, 580}, rgb(0xd98a4a)},
             {"the cabinet under the aquarium", {515, 500}, rgb(0x8a6a4a)},
             kStripMenu},
            {kStripMenuTitle}};
}

inline std::vector<ShotCheck> playScreenChecks() {
    return {
        titleCheck(),
        frontWallCheck(),
        {"right.png",
         {{"the sofa's seat", {90, 375}, rgb(0x5a7ac0)}, {"the game console", {350, 420}, rgb(0x2e2e36)}, kStripMenu},
         {kStripMenuTitle}},
        {"back.png",
         {{"the bathroom door", {35, 500}, rgb(0x7ab0d8)}, {"the front door", {258, 500}, rgb(0x8a4a2a)}, kStripMenu},
         {kStripMenuTitle}},
        {"left.png",
         {{"the coat on the rack", {75, 616}, rgb(0x8a4a8a)},
          {"the bed's cover", {560, 580}, rgb(0x6a9ad0)},
          kStripMenu},
         {kStripMenuTitle}},
        // The black veil at 204 of 255 leaves a fifth of the room: (217, 138, 74) / 5.
        {"menu.png",
         {{"the \"hint\" button", {200, 935}, rgb(0x3d6fb6)},
          {"the kitchen door under the veil", {30, 580}, {43, 28, 15, 255}}},
         {{"the \"提示\" title of \"hint\"", {280, 945, 80, 30}, kWhite},
          {"the \"重新开始\" title of \"retry\"", {250, 705, 140, 30}, kWhite}}},
        {"hint.png",
         {{"the hint's paper", {320, 700}, rgb(0xfff4b8)}, {"the viewer's black backdrop", {320, 150}, kBlack}},
         {{"the first hint's text", {60, 420, 520, 180}, {70, 50, 30, 255}}}},
        {"box.png",
         {{"the box's panel", {100, 560}, rgb(0xfffdf6)}, {"the \"Yes\" button", {150, 420}, rgb(0x3d6fb6)}},
         {{"the question", {70, 488, 500, 170}, {60, 60, 60, 255}},
          {"the \"是\" title of \"Yes\"", {170, 405, 40, 36}, kWhite}}},
    };
}

}  // namespace shots
