// Every picture, sound and particle definition that the code or the layouts
// name must be found through the game's search folders, once, and decode.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Constants/Constants.h"
#include "Manager/SoundManager.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/platform/Files.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "tools/art/ResourceNames.h"

namespace {

namespace fs = std::filesystem;
namespace names = art::names;

// ---- the scan itself ----------------------------------------------------------

std::set<std::string> pictureLiterals(std::string_view source) {
    // The set folds repeated literals into one entry and lets a test compare the result whatever
    // the order in the source.
    std::set<std::string> out;
    for (const std::string& lit : names::stringLiterals(source))
        if (names::isPictureName(lit)) out.insert(lit);
    return out;
}

// Each line of the sample is a trap for a simple search for quotes. The '"' character constant
// must not open a string, a comment may span lines, and "number_" and ".png" are only pieces of a
// name. The format text, the name with a space and the name with an escaped quote are not picture
// names either, so two names are left.
TEST(ResourceNameScan, TakesPictureLiteralsButNotCommentsCharactersOrFragments) {
    // A raw string hands the quotes, the backslash and the comment marks to the scan just as they
    // would stand in a source file.
    const std::string source = R"src(
        // "in_a_comment.png" is not code
        /* "in_a_block.png"
           "still_in_it.jpg" */
        const char quote = '"';
        const std::string a = "room.jpg";  // "trailing.png"
        std::string digit(int n) { return "number_" + std::to_string(n) + ".png"; }
        log("%s.png missing", name);
        const char* b = "res/menu.png", *c = "with space.png", *d = "escaped\".png";
    )src";
    EXPECT_EQ(pictureLiterals(source), (std::set<std::string>{"room.jpg", "res/menu.png"}));
}

// The layout names seven pictures under five different keys. The eighth, an empty string, must
// give no entry, which is why the map is expected to hold exactly seven.
TEST(ResourceNameScan, FindsEveryPictureKeyOfALayoutWithItsNodeSize) {
    const nlohmann::json layout = nlohmann::json::parse(R"json({
        "kind": "node", "name": "root", "children": [
          { "kind": "image", "name": "front", "picture": "wall.jpg", "size": [640, 736], "children": [
              { "kind": "button", "name": "door", "normal": "door.png", "pressed": "door_on.png", "size": [160, 380] },
              { "kind": "image", "name": "empty", "picture": "" } ] },
          { "kind": "slider", "bar": "bar.png", "progress": "full.png", "thumb": "knob.png", "size": [360, 40] },
          { "kind": "sprite", "picture": "sun.png" } ] })json");
    std::vector<std::pair<std::string, names::PictureUse>> uses;
    names::layoutPictures(layout, "L.csb:/", uses);
    std::map<std::string, names::PictureUse> byName;
    // Keyed by picture, a later use would replace an earlier one; no picture occurs twice in this
    // layout, so nothing is lost.
    for (const auto& [picture, use] : uses) byName[picture] = use;
    ASSERT_EQ(byName.size(), 7u);
    EXPECT_EQ(byName["door_on.png"].where, "L.csb:/front/door");
    EXPECT_EQ(byName["door_on.png"].key, "pressed");
    EXPECT_EQ(byName["door.png"].width, 160);
    EXPECT_EQ(byName["knob.png"].key, "thumb");
    // The slider has no name, so the path uses its index among the root's children, [1] for the
    // second. The root's own name does not appear in the path.
    EXPECT_EQ(byName["knob.png"].where, "L.csb:/[1]");
    EXPECT_EQ(byName["sun.png"].width, 0) << "a sprite takes its picture's size";
}

TEST(ResourceNameScan, MapsSoundConstantsToTheFilesTheCodeRefersTo) {
    const std::string header = R"src(
        static constexpr char BGM_GAME[] = "bgm_game.m4a";
        static constexpr const char* CAT = "cat7.mp3";  // not "comment.mp3"
        static const float VOLUME = 0.5f;
    )src";
    const auto constants = names::soundConstants(header);
    // VOLUME is a number and the name in the trailing comment is not code, so neither reaches the
    // map.
    EXPECT_EQ(constants, (std::map<std::string, std::string>{{"BGM_GAME", "bgm_game.m4a"}, {"CAT", "cat7.mp3"}}));
    const std::string caller = "play(SoundManager::fileName::CAT); // fileName::BGM_GAME\n preload(fileName::BGM_GAME);";
    // A reference counts with or without the class name in front of fileName.
    EXPECT_EQ(names::fileNameIdentifiers(caller), (std::set<std::string>{"CAT", "BGM_GAME"}));
    // The value is the string that follows the image key, even with white space between the two
    // elements.
    EXPECT_EQ(names::particleImages("<dict><key>image</key> <string>flake.png</string></dict>"),
              std::vector<std::string>{"flake.png"});
}

// ---- the game's resources -------------------------------------------------------

class GameResources : public ::testing::Test {
protected:
    // The search folders must be registered before a test resolves a name through Files.
    // GoogleTest builds a new fixture for each test, so the inventory is also collected anew each
    // time.
    void SetUp() override {
        for (const std::string& folder : Constants::SearchPath::LIST) engine::Files::instance().addSearchPath(folder);
        root_ = engine::Files::instance().resourceRoot();
        inventory_ = names::collect(root_);
    }

    // The search folders (or, for a path name, the root) holding the name.
    std::vector<std::string> holders(const std::string& name) const {
        // A name with a slash is already a path from the root, so the search folders are not
        // tried. The single "." stands for the root and lets callers expect a size of 1 for both
        // kinds of name: "res/yszc.png" gives {"."} if it exists and an empty list if not.
        if (name.find('/') != std::string::npos) return fs::exists(root_ / name) ? std::vector<std::string>{"."} : std::vector<std::string>{};
        std::vector<std::string> out;
        // The loop goes on after a hit, because a second folder with the same file name must show
        // up as a size of 2. With such a pair, the folder order would decide which file the game
        // gets.
        for (const std::string& folder : Constants::SearchPath::LIST)
            if (fs::exists(root_ / folder / name)) out.push_back(folder);
        return out;
    }

    // Used for failure messages only. Each place brings its own leading space, so the text before
    // it ends without one.
    static std::string usedBy(const std::vector<names::PictureUse>& uses) {
        std::string out;
        for (const names::PictureUse& u : uses) out += " " + u.where;
        return out;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::Harness h_;
    fs::path root_;
    names::Inventory inventory_;
};

TEST_F(GameResources, TheScanFindsTheCodeLayoutAndParticleNames) {
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(inventory_.problems.empty()) << inventory_.problems.front();
    // One name from each source, so a broken scan cannot pass the checks below by finding nothing.
    EXPECT_TRUE(inventory_.pictures.count(Constants::ImageFileName::KITCHEN_AQUARIUM));  // a constant
    EXPECT_TRUE(inventory_.pictures.count("res/yszc.png"));                               // a literal in a layer
    EXPECT_TRUE(inventory_.pictures.count("living_front.jpg"));                           // a layout
    EXPECT_TRUE(inventory_.pictures.count("snowflake.png"));                              // a particle definition
    EXPECT_TRUE(inventory_.particles.count(Constants::Particle::SNOW));
    EXPECT_TRUE(inventory_.sounds.count(SoundManager::fileName::BGM_TITLE));
}

TEST_F(GameResources, EveryPictureResolvesOnceAndDecodes) {
    // A copy, because the nine names for the numbers 0 to 8 are added to it and the scan cannot
    // find them as literals.
    std::map<std::string, std::vector<names::PictureUse>> pictures = inventory_.pictures;
    // Names the code builds at run time.
    for (int n = 0; n <= 8; ++n) pictures[Constants::GullListLayer::NUMBER(n)].push_back({"GullListLayer::NUMBER", "code", 0, 0});

    engine::headless::ImageSizes images;
    for (const auto& [name, uses] : pictures) {
        const std::vector<std::string> in = holders(name);
        // EXPECT and not ASSERT, so one run reports every bad picture instead of stopping at the
        // first.
        EXPECT_EQ(in.size(), 1u) << name << " is in " << in.size() << " search folders; used by" << usedBy(uses);
        const std::string path = engine::Files::instance().fullPath(name);
        engine::Size size;
        // The order of the conditions matters: imageSize is not called with an empty path, and
        // size is read only after the call has succeeded.
        EXPECT_TRUE(!path.empty() && images.imageSize(path, size) && size.width > 0 && size.height > 0)
            << name << " does not decode; used by" << usedBy(uses);
    }
}

TEST_F(GameResources, EverySoundTheGamePlaysDecodesAsMusicAndAsAnEffect) {
    using file = SoundManager::fileName;
    // The sounds the game plays, also those of views still to be built; the
    // scan adds any that code names beyond these.
    std::set<std::string> sounds = {
        file::BGM_GAME,        file::BGM_TITLE,      file::BGM_MAGURO,      file::BGM_STAGE_CLEAR, file::CLAP,
        file::GULL,            file::PAPER,          file::COLLISION,       file::BIRD,            file::BOAT,
        file::CAT,             file::HAMMER,         file::MAGURO,          file::GAME_PUSH,       file::BIRD_CASE_OPEN,
        file::BREAK_GLASS,     file::WATER_BATHTAB,  file::FISHING_FINISH,  file::WATER_DROP,      file::KNOCK,
        file::DRAWER_OPEN,     file::BELL_LONG,      file::DOOR_CLOSE,      file::DOOR_OPEN,       file::ITEM_GET,
        file::SCWREW,          file::CORRECT,        file::GREATE,          file::VANITY_BTN,      file::WATER_CLOSE,
        file::COOKING,         file::FANFARE,        file::CUSHION,         file::YES_BTN,         file::NO_BTN,
        file::SWITCHNG,        file::DOOR_OPEN_LIGHT, file::DOOR_CLOSE_LIGHT, file::REMOCOM_ON,   file::DOOR_OPEN_OLD,
        file::TRASH,
    };
    // The set merges both sources, so a sound listed above and also found by the scan is loaded
    // once.
    for (const auto& [name, where] : inventory_.sounds) sounds.insert(name);

    // The hint must be set before the audio subsystem starts. Override priority makes it win over
    // an SDL_AUDIODRIVER environment variable, and the dummy driver needs no sound device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Mix_LoadWAV converts to the format of the open device and fails without one, so nothing
    // below would be meaningful if this call failed.
    ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (const std::string& name : sounds) {
        EXPECT_EQ(holders(name).size(), 1u) << name << " must be in exactly one search folder";
        const std::string path = engine::Files::instance().fullPath(name);
        // A name without a path is skipped so that the loaders do not get an empty file name.
        if (path.empty()) continue;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        EXPECT_NE(music, nullptr) << name << " as music: " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
        // Music and effects go through separate loaders, and a file that one accepts may be
        // refused by the other, so both are tried.
        Mix_Chunk* effect = Mix_LoadWAV(path.c_str());
        EXPECT_NE(effect, nullptr) << name << " as an effect: " << Mix_GetError();
        if (effect) Mix_FreeChunk(effect);
    }
    // Shut down in the reverse order of the start, after the music and chunks have been freed.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(GameResources, EveryParticleDefinitionLoadsWithItsPicture) {
    for (const auto& [name, where] : inventory_.particles) {
        EXPECT_EQ(holders(name).size(), 1u) << name << " named in " << where.front();
        EXPECT_NE(engine::ParticleSystem::create(name), nullptr) << name;
        // The definition is read as text, and the picture it names must be found through the same
        // search folders as the definition itself.
        for (const std::string& image : names::particleImages(engine::Files::instance().readText(name)))
            EXPECT_TRUE(engine::Files::instance().exists(image)) << name << " draws " << image;
    }
    // Creating a system can succeed although its picture is missing, so the log is checked as
    // well, once for all the definitions loaded above.
    EXPECT_FALSE(h_.logged("drawing dots")) << "a particle picture is missing";
}

}  // namespace
