/*
 * Checks the parts of the headless backend that give real answers without a window: picture sizes,
 * text measurement and keyboard calls. Pictures are written with SDL_image and found again through
 * the Files singleton, by relative or absolute name. Text is measured with the default font, with
 * a named font, or with fixed metrics when no font can be loaded. Expected text sizes are mostly
 * derived from measured characters, so the tests do not depend on one font's exact numbers.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/platform/Backend.h"

using namespace basetest;
using engine::Size;
using engine::TextStyle;

namespace {

// Writes a picture of the given size with SDL_image; "png" or "jpg".
void writePicture(const std::string& path, int w, int h, const char* format) {
    // The save calls do not create folders, so the parents have to exist first.
    fs::create_directories(fs::path(path).parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT returns only from this helper; the calling test carries on and fails later
    // at its own checks.
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
    const int rc = std::string(format) == "png" ? IMG_SavePNG(surface, path.c_str())
                                                : IMG_SaveJPG(surface, path.c_str(), 90);
    // Freed before the result is asserted, so a failed save does not leak the surface.
    SDL_FreeSurface(surface);
    ASSERT_EQ(rc, 0) << IMG_GetError();
}

TEST(HeadlessImages, SizesAreDecodedFromTheFiles) {
    PlatformState state;
    writePicture(state.root / "res/Items/Images/item.png", 37, 21, "png");
    writePicture(state.root / "res/kitchen_aquarium.jpg", 64, 48, "jpg");
    state.root.write("res/fake.png", "this is no picture");
    engine::Files::instance().addSearchPath("res/Items/Images");
    auto backend = engine::makeHeadlessBackend();

    struct Case {
        std::string name;
        bool ok;
        Size size;
    };
    const Case cases[] = {
        {"item.png", true, {37, 21}},                      // through a search folder
        {"res/kitchen_aquarium.jpg", true, {64, 48}},      // through the root
        {state.root / "res/Items/Images/item.png", true, {37, 21}},  // absolute
        {"res/fake.png", false, {}},
        {"absent.png", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        for (int again = 0; again < 2; ++again) {  // the second look-up comes from the cache
            // Starts from an impossible size, so a call that reports success without filling it in
            // is caught. On failure the content of size is left unchecked.
            Size size{-1, -1};
            EXPECT_EQ(backend->images().imageSize(c.name, size), c.ok) << c.name;
            if (c.ok) {
                EXPECT_EQ(size, c.size) << c.name;
            }
        }
    }
    // Sizes come from decoding alone; this backend has no renderer, so callers must be ready for
    // null.
    EXPECT_EQ(backend->renderer(), nullptr);
}

// The size cache must not outlive the file content: the same path goes from 10x10 to 20x5, and a
// stale entry would return the old size.
TEST(HeadlessImages, AReplacedFileIsReadAgain) {
    PlatformState state;
    auto backend = engine::makeHeadlessBackend();
    const std::string path = state.root / "pic.png";
    writePicture(path, 10, 10, "png");
    Size size;
    ASSERT_TRUE(backend->images().imageSize(path, size));
    writePicture(path, 20, 5, "png");
    ASSERT_TRUE(backend->images().imageSize(path, size));
    EXPECT_EQ(size, Size(20, 5));
}

// GoogleTest builds a new fixture for each test, so fonts set or loaded in one test's backend do
// not reach the next.
class HeadlessText : public ::testing::Test {
protected:
    // A wrap of 0 means no width limit, and an empty font name selects the default font.
    Size measure(const std::string& text, float wrap = 0, float fontSize = 30, std::string font = "") {
        TextStyle style;
        style.fontSize = fontSize;
        style.fontFile = std::move(font);
        return backend->text().measure(style, text, wrap);
    }
    // Gives access to layout() and setDefaultFont(), which the tests need from the concrete type;
    // the cast throws if the backend uses another one.
    engine::headless::FontText& fonts() { return dynamic_cast<engine::headless::FontText&>(backend->text()); }

    PlatformState state;
    std::unique_ptr<engine::Backend> backend = engine::makeHeadlessBackend();
};

TEST_F(HeadlessText, MeasuresWithTheRealFont) {
    // Stops here if the font is not installed, since the fixed metrics would otherwise stand in
    // and the checks below would test the wrong thing.
    ASSERT_TRUE(fs::exists(engine::headless::FontText::kDefaultFont));
    LogCapture log;
    const Size cjk = measure("你好，世界");
    const Size one = measure("你");
    // Five full-width characters should come to about five times one; asking for more than four
    // leaves room for the font's spacing.
    EXPECT_GT(cjk.width, 4 * one.width);
    EXPECT_GT(cjk.height, 0);
    EXPECT_EQ(cjk.height, one.height);
    EXPECT_GT(measure("你好", 0, 60).width, measure("你好", 0, 30).width);  // bigger size, wider
    EXPECT_NE(measure("iiii").width, measure("MMMM").width);  // a proportional font, not fixed metrics
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HeadlessText, LineBreaksAndWrappingAddLines) {
    // One line's height is the unit for the rows below, which works because line height does not
    // depend on the characters in the line.
    const float line = measure("あ").height;
    ASSERT_GT(line, 0);
    struct Case {
        const char* label;
        std::string text;
        float wrap;
        int lines;
    };
    // Wrap widths are given in characters: 3.5 of them hold 3, so 7 characters take 3 + 3 + 1, or
    // 3 lines. At 2.5, four characters take 2 lines and the one after the break adds a third.
    const float cjkChar = measure("猫").width;
    const Case cases[] = {
        {"one line", "メモを書く", 0, 1},
        {"a break adds a line", "メモ\nを書く", 0, 2},
        {"a trailing break adds an empty line", "メモ\n", 0, 2},
        {"two breaks", "a\n\nb", 0, 3},
        {"CJK wraps between characters", "猫猫猫猫猫猫猫", cjkChar * 3.5f, 3},
        {"fits exactly: no wrap", "猫猫猫", cjkChar * 3 + 1, 1},
        {"wrap and break together", "猫猫猫猫\n猫", cjkChar * 2.5f, 3},
        {"empty text", "", 0, 0},
    };
    for (const Case& c : cases) {
        const Size size = measure(c.text, c.wrap);
        EXPECT_EQ(size.height, line * static_cast<float>(c.lines)) << c.label;
        if (c.wrap > 0) {
            EXPECT_LE(size.width, c.wrap) << c.label;
        }
    }
}

TEST_F(HeadlessText, LatinWrapsAtSpacesAndLongWordsBreakInside) {
    TextStyle style;
    style.fontSize = 30;
    // The 2 extra units keep rounding from pushing "world" onto the next line.
    const float width = measure("hello world").width + 2;
    const auto latin = fonts().layout(style, "hello world again and more", width);
    ASSERT_GE(latin.lines.size(), 2u);
    EXPECT_EQ(latin.lines[0], "hello world");
    // The space at a break is dropped instead of being kept at the end of one line or the start of
    // the next.
    for (const std::string& l : latin.lines) {
        EXPECT_FALSE(l.empty());
        EXPECT_NE(l.front(), ' ');
        EXPECT_NE(l.back(), ' ');
    }
    // The limit fits about six letters, so 26 need around five lines; asking for at least 4 allows
    // for letters of different widths.
    const auto word = fonts().layout(style, "abcdefghijklmnopqrstuvwxyz", measure("abcdef").width);
    EXPECT_GE(word.lines.size(), 4u);
    std::string joined;
    for (const std::string& l : word.lines) joined += l;
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");  // nothing lost at the breaks
    // A break may fall between two CJK characters without a space, so the Latin run and the first
    // one stay together.
    const auto mixed = fonts().layout(style, "abc猫猫", measure("abc猫").width + 1);
    EXPECT_EQ(mixed.lines, (std::vector<std::string>{"abc猫", "猫"}));
    // A width narrower than one character still makes progress.
    EXPECT_EQ(fonts().layout(style, "猫猫", 1).lines.size(), 2u);
}

TEST_F(HeadlessText, SameInputGivesTheSameSize) {
    const std::string text = "ここにメモを書いてください。\nThe second line wraps around.";
    const Size first = measure(text, 300);
    EXPECT_EQ(measure(text, 300), first);
    // A second backend starts with no fonts loaded by the first, so the equal result shows that
    // measuring does not depend on earlier calls.
    auto other = engine::makeHeadlessBackend();
    TextStyle style;
    style.fontSize = 30;
    EXPECT_EQ(other->text().measure(style, text, 300), first);
}

TEST_F(HeadlessText, NamedFontsResolveThroughFilesAndMissingOnesFallBackToTheDefault) {
    LogCapture log;
    const Size byDefault = measure("文字", 0, 24);
    EXPECT_EQ(measure("文字", 0, 24, "fonts/absent.ttf"), byDefault);
    // Asked again on purpose: the fallback must give the same size while the log stays at one
    // line.
    EXPECT_EQ(measure("文字", 0, 24, "fonts/absent.ttf"), byDefault);
    EXPECT_EQ(log.count({"fonts/absent.ttf"}), 1u);  // once per font

    fs::create_directories(state.root / "res/fonts");
    // A copy of the default font under another name must measure the same, and the unchanged log
    // count below shows that it was found rather than replaced by the fallback.
    fs::copy_file(engine::headless::FontText::kDefaultFont, state.root / "res/fonts/copy.ttc");
    engine::Files::instance().addSearchPath("res/fonts");
    EXPECT_EQ(measure("文字", 0, 24, "copy.ttc"), byDefault);
    EXPECT_EQ(log.lines.size(), 1u);
}

// Characters are counted, not bytes: "猫" takes three bytes in UTF-8 but is 12 wide. With a limit
// of 30, five of them split 2 + 2 + 1, giving 24 by 72.
TEST_F(HeadlessText, WithoutAnyFontFixedMetricsStandIn) {
    LogCapture log;
    fonts().setDefaultFont(state.root / "no-font.ttc");
    const auto expectSize = [&](const std::string& text, float wrap, Size expected) {
        const Size size = measure(text, wrap, 20);
        EXPECT_NEAR(size.width, expected.width, 1e-3) << text;
        EXPECT_NEAR(size.height, expected.height, 1e-3) << text;
    };
    expectSize("abc", 0, {36, 24});  // 0.6 × 20 per character, 1.2 × 20 per line
    expectSize("猫猫\n猫", 0, {24, 48});
    expectSize("猫猫猫猫猫", 30, {24, 72});  // two characters fit 30
    EXPECT_EQ(log.count({"no-font.ttc"}), 1u);
    // Three measurements fall back to the fixed metrics, yet the missing font is reported once.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(HeadlessKeyboard, EditingCallsAreHarmless) {
    auto backend = engine::makeHeadlessBackend();
    backend->textInput().beginEditing();
    backend->textInput().endEditing();
    // True means that the program should keep running; with no window there is no quit event to
    // end it.
    EXPECT_TRUE(backend->pollEvents());
}

}  // namespace
