// make_art: writes a placeholder picture or sound for every name the game's
// code and layouts use that has no file under res/ yet.
//
//   make_art [--root DIR] [--force] [--pictures] [--sounds] [--list] [NAME...]
//
// --root     the source tree (default: the current folder)
// --force    also replace files that exist (only those this tool makes)
// --pictures / --sounds   only that half
// --list     print what would be written, write nothing
// NAME...    only these names
//
//   make_art [--root DIR] --preview LAYOUT.csb[:CHILD] OUT.png [--all]
//   make_art [--root DIR] --preview PICTURE OUT.png
//
// draws the pictures of a layout (or of one child of its root) into a PNG the
// way the layout places them, to check a room by eye; --all also draws the
// hidden and transparent nodes, at half opacity. With a picture name it
// copies that picture into a PNG (to look at a JPEG).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/art/Catalogue.h"
#include "tools/art/ResourceNames.h"
#include "tools/art/Shapes.h"

namespace fs = std::filesystem;
using namespace art;

void Pictures::add(const std::string& name, const std::string& folder, int w, int h, std::function<void(Canvas&)> draw) {
    // The index holds one position per name, so a second entry would hide the first. This is a
    // mistake in the catalogue itself, hence the immediate exit with status 2.
    if (index_.count(name)) {
        std::fprintf(stderr, "make_art: %s is in the catalogue twice\n", name.c_str());
        std::exit(2);
    }
    // Taken before the push, so the size is the position the new picture will get: 0 for the
    // first.
    index_[name] = list_.size();
    list_.push_back(Picture{name, folder, w, h, std::move(draw)});
}

// Returns null for an unknown name, which main() uses as the sign to draw a generic picture. The
// result points into the list, so look names up after the catalogue is filled, as main() does.
const Picture* Pictures::find(const std::string& name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &list_[it->second];
}

void art::genericPicture(Canvas& c, const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ std::uint8_t(ch)) * 16777619u;
    // The mask limits each channel to 0..0x7f before 0x40 is added, giving 0x40..0xbf. No channel
    // can carry into its neighbour, and the fill is neither near black nor near white.
    const Rgba fill = hex(0x404040 + (h & 0x7f7f7f));
    c.fillRoundRect(c.bounds(), std::min(c.width(), c.height()) * 0.1f, fill);
    c.strokeRoundRect(c.bounds(), std::min(c.width(), c.height()) * 0.1f, 3, shade(fill, -0.4f));
    // With no dot in the name, rfind gives npos and the whole name is kept.
    const std::string stem = name.substr(0, name.rfind('.'));
    // The text size is 30% of the height, capped at 40, and the width limit leaves 8 pixels free:
    // a 128x128 picture gets size 38.4 and at most 120 pixels of text.
    title(c, stem, c.width() / 2.0f, c.height() / 2.0f, std::min(40.0f, c.height() * 0.3f), pal::ink, c.width() - 8.0f);
}

namespace {

// Where the game would find `name` (the root first, then the search folders), or "".
fs::path resolve(const fs::path& root, const std::vector<std::string>& folders, const std::string& name) {
    if (fs::exists(root / name)) return root / name;
    for (const std::string& f : folders)
        if (fs::exists(root / f / name)) return root / f / name;
    return {};
}

// Draws a layout node and its children; (ox, oy) is the parent's bottom-left
// corner in a space with y up, `height` the canvas height.
void drawNode(Canvas& c, const nlohmann::json& n, float ox, float oy, float opacity, bool all, const fs::path& root,
              const std::vector<std::string>& folders) {
    if (!n.is_object()) return;
    const std::string kind = n.value("kind", std::string("node"));
    float op = opacity * n.value("opacity", 255) / 255.0f;
    // A colour layer takes its opacity from the fourth colour value; this replaces the figure from
    // the "opacity" field and is still multiplied by the parent's.
    if (kind == "colorLayer" && n.contains("color") && n["color"].size() == 4) op = opacity * n["color"][3].get<float>() / 255;
    // Skipping a hidden node skips its children too. With --all it is drawn at half opacity
    // instead, and children that inherit opacity start from that half.
    if (!n.value("visible", true) || op <= 0.01f) {
        if (!all) return;
        op = 0.5f;
    }
    std::string picture;
    // A later key overrides an earlier one, so "bar" wins over "normal", and "normal" over
    // "picture".
    for (const char* key : {"picture", "normal", "bar"})
        if (n.contains(key) && n[key].is_string()) picture = n[key].get<std::string>();
    const fs::path file = picture.empty() ? fs::path() : resolve(root, folders, picture);
    float w = 0, h = 0;
    if (n.contains("size")) w = n["size"][0].get<float>(), h = n["size"][1].get<float>();
    if (kind == "colorLayer" && !n.contains("size")) w = 640, h = 1136;
    // The picture is loaded for its pixel size only when the layout leaves a side at zero. Both
    // sides are then replaced, not just the missing one.
    if ((w == 0 || h == 0) && !file.empty())
        if (SDL_Surface* s = IMG_Load(file.c_str())) w = float(s->w), h = float(s->h), SDL_FreeSurface(s);
    // Without an explicit anchor, plain nodes and colour layers are placed by their bottom-left
    // corner and the other kinds by their centre.
    const bool centred = kind != "node" && kind != "colorLayer";
    float ax = centred ? 0.5f : 0, ay = centred ? 0.5f : 0;
    if (n.contains("anchor")) ax = n["anchor"][0].get<float>(), ay = n["anchor"][1].get<float>();
    float px = 0, py = 0;
    if (n.contains("position")) px = n["position"][0].get<float>(), py = n["position"][1].get<float>();
    const float left = ox + px - ax * w, bottom = oy + py - ay * h;
    // Turns y-up layout space into the canvas's y-down space. A 100x40 node centred at (320, 200)
    // has left 270 and bottom 180; on a canvas 1136 high its box starts at y = 1136 - 180 - 40 =
    // 916.
    const Box box{left, c.height() - bottom - h, w, h};
    if (kind == "colorLayer" && n.contains("color")) {
        const auto& col = n["color"];
        // The colour is made opaque first because op already includes the layer's alpha, which
        // would otherwise count twice.
        c.fillRect(box, withAlpha(Rgba{col[0].get<std::uint8_t>(), col[1].get<std::uint8_t>(), col[2].get<std::uint8_t>(), 255},
                                  static_cast<std::uint8_t>(std::lround(255 * op))));
    }
    if (!file.empty()) c.drawImage(file.string(), box, op);
    if (kind == "button" && n.contains("title")) title(c, n["title"].get<std::string>(), box.cx(), box.cy(), n.value("titleFontSize", 24.0f), pal::white);
    if (kind == "text" && !n.value("text", std::string()).empty()) {
        TextStyle st;
        st.size = n.value("fontSize", 24.0f);
        st.color = withAlpha(pal::ink, static_cast<std::uint8_t>(std::lround(255 * op)));
        st.bold = false;
        c.text(n["text"].get<std::string>(), box.cx(), box.cy(), st);
    }
    if (n.contains("children"))
        for (const auto& child : n["children"]) drawNode(c, child, left, bottom, n.value("cascade", true) ? op : opacity, all, root, folders);
}

// Returns the exit status for main(): 0 when the PNG was saved, 1 otherwise.
int preview(const fs::path& root, const std::vector<std::string>& folders, const std::string& spec, const std::string& out, bool all) {
    if (names::isPictureName(spec)) {  // a single picture, converted to PNG for viewing
        const fs::path file = resolve(root, folders, spec);
        SDL_Surface* s = file.empty() ? nullptr : IMG_Load(file.c_str());
        if (!s) return 1;
        // The surface is loaded just to size the canvas; drawImage() then gets the file by its
        // path, so the surface can be freed first.
        Canvas c(s->w, s->h);
        SDL_FreeSurface(s);
        c.drawImage(file.string(), c.bounds());
        return c.save(out) ? 0 : 1;
    }
    // Searching for ".csb:" rather than a bare colon leaves other colons in the path alone.
    // "a/Room.csb:door" splits into "a/Room.csb" (colon + 4 keeps the ending) and "door" (colon +
    // 5 skips the colon).
    const std::size_t colon = spec.find(".csb:");
    const std::string file = colon == std::string::npos ? spec : spec.substr(0, colon + 4);
    const std::string child = colon == std::string::npos ? "" : spec.substr(colon + 5);
    fs::path path = resolve(root, folders, file);
    // A layout not found under the root or the search folders is tried as a plain path, so one
    // outside the tree can be previewed.
    if (path.empty()) path = file;
    // Layouts are read as JSON text despite their ending. The last argument turns exceptions off,
    // so bad input comes back as a discarded value, tested below.
    nlohmann::json tree = nlohmann::json::parse(names::readWholeFile(path), nullptr, false);
    if (tree.is_discarded()) {
        std::fprintf(stderr, "make_art: %s is not a layout\n", file.c_str());
        return 1;
    }
    nlohmann::json node = tree;
    if (!child.empty()) {
        node = nullptr;
        // Looks at direct children, not deeper ones. The loop does not stop at a match, so the
        // last child with the name is used.
        for (const auto& c : tree.value("children", nlohmann::json::array()))
            if (c.value("name", std::string()) == child) node = c;
        if (node.is_null()) {
            std::fprintf(stderr, "make_art: %s has no child %s\n", file.c_str(), child.c_str());
            return 1;
        }
        // Moves the child to the canvas's bottom-left corner, since its own position refers to a
        // parent that is not drawn, and shows it even if the layout hides it.
        node["position"] = {0, 0};
        node["anchor"] = {0, 0};
        node["visible"] = true;
    }
    int w = 640, h = 1136;
    // The canvas takes the node's own size when its width is positive; otherwise it stays at
    // 640x1136.
    if (node.contains("size") && node["size"][0].get<int>() > 0) w = node["size"][0].get<int>(), h = node["size"][1].get<int>();
    Canvas c(w, h);
    c.clear(hex(0x202020));
    drawNode(c, node, 0, 0, 1, all, root, folders);
    return c.save(out) ? 0 : 1;
}

struct Options {
    fs::path root = fs::current_path();
    bool force = false;
    bool pictures = true;
    bool sounds = true;
    bool list = false;
    bool all = false;
    std::string preview, previewOut;
    // An empty set means no restriction, not that nothing is wanted.
    std::set<std::string> only;
};

// The folder a picture the catalogue does not know goes to: the Images folder
// next to the layout that uses it when there is one, else res/Images.
std::string folderFor(const std::vector<names::PictureUse>& uses, const std::vector<std::string>& folders) {
    for (const names::PictureUse& u : uses) {
        const std::size_t colon = u.where.find(".csb:");
        if (colon == std::string::npos) continue;
        const std::string dir = fs::path(u.where.substr(0, colon)).parent_path().generic_string();
        if (std::find(folders.begin(), folders.end(), dir + "/Images") != folders.end()) return dir + "/Images";
        if (std::find(folders.begin(), folders.end(), dir) != folders.end()) return dir;
    }
    return "res/Images";
}

// The largest size the layouts give the picture; a slider's thumb keeps its own.
void layoutSize(const std::vector<names::PictureUse>& uses, int& w, int& h) {
    for (const names::PictureUse& u : uses) {
        if (u.key == "thumb") continue;
        w = std::max(w, int(std::lround(u.width)));
        h = std::max(h, int(std::lround(u.height)));
    }
}

bool writeWav(const fs::path& path, const Samples& s) {
    std::ofstream out(path, std::ios::binary);
    // The integers are written as they lie in memory. WAV fields are little-endian, so this counts
    // on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(s.data.size() * 2);
    // The RIFF size leaves out its own 8 leading bytes: the header is 44 bytes, so 36 plus the
    // sample data.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
    // The fields are, in order: chunk length 16, format 1 (PCM), one channel, sample rate, bytes
    // per second, bytes per frame and bits per sample. Mono 16-bit makes the byte rate twice the
    // sample rate, 44100 for 22050. Stereo would mean changing all of these together.
    out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(std::uint32_t(s.rate)), u32(std::uint32_t(s.rate * 2)), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    for (float v : s.data) {
        // Full scale maps to 32000, a little under the 16-bit limit of 32767, and the clamp keeps
        // the cast in range. A peak of 0.95 from Track::done() becomes 30400.
        const auto pcm = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000));
        out.write(reinterpret_cast<const char*>(&pcm), 2);
    }
    return bool(out);
}

// ".mp3" files are real MP3 (the mixer decodes music by the name's ending);
// every other name holds PCM WAV data, which the mixer detects by content.
bool writeSound(const fs::path& path, const Samples& s) {
    if (path.extension() != ".mp3") return writeWav(path, s);
    // The samples go through a temporary WAV file, named after the target, because sox does the
    // MP3 encoding.
    const fs::path wav = fs::temp_directory_path() / ("make_art_" + path.stem().string() + ".wav");
    if (!writeWav(wav, s)) return false;
    const std::string cmd = "sox -q '" + wav.string() + "' -C 48 '" + path.string() + "'";
    const int rc = std::system(cmd.c_str());
    // Removed before the result is checked, so the temporary file goes away when sox fails too.
    fs::remove(wav);
    if (rc != 0) std::fprintf(stderr, "make_art: '%s' failed: MP3 output needs sox with MP3 support (tools/README.md)\n", cmd.c_str());
    return rc == 0;
}

Options parse(int argc, char** argv) {
    Options o;
    bool onlyPictures = false, onlySounds = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but has none left fails this test, falls through to the
        // "--" check below and ends in the usage message.
        if (a == "--root" && i + 1 < argc) o.root = argv[++i];
        else if (a == "--force") o.force = true;
        else if (a == "--pictures") onlyPictures = true;
        else if (a == "--sounds") onlySounds = true;
        else if (a == "--list") o.list = true;
        else if (a == "--all") o.all = true;
        else if (a == "--preview" && i + 2 < argc) o.preview = argv[i + 1], o.previewOut = argv[i + 2], i += 2;
        else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: make_art [--root DIR] [--force] [--pictures] [--sounds] [--list] [NAME...]\n");
            std::exit(2);
        } else o.only.insert(a);
    }
    // Giving one switch turns the other half off; giving both, or neither, leaves both halves on.
    if (onlyPictures || onlySounds) o.pictures = onlyPictures, o.sounds = onlySounds;
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options opt = parse(argc, argv);
    const fs::path root = fs::absolute(opt.root);
    const std::vector<std::string> folders =
        names::searchFolders(names::readWholeFile(root / "Classes/Constants/Constants.cpp"));
    // An empty list most likely means the wrong root, so this stops before anything is written in
    // the wrong place.
    if (folders.empty()) {
        std::fprintf(stderr, "make_art: no search folders found under %s (use --root)\n", root.c_str());
        return 2;
    }
    const names::Inventory inv = names::collect(root);
    // Problems in the inventory are reported but do not stop the run.
    for (const std::string& p : inv.problems) std::fprintf(stderr, "make_art: %s\n", p.c_str());
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) == 0) {
        std::fprintf(stderr, "make_art: SDL start-up failed: %s\n", SDL_GetError());
        return 1;
    }
    if (!Canvas::fontReady()) return 1;
    if (!opt.preview.empty()) return preview(root, folders, opt.preview, opt.previewOut, opt.all);

    // All three calls fill the same catalogue, so a name repeated between them is caught by
    // Pictures::add().
    Pictures catalogue;
    interfacePictures(catalogue);
    itemPictures(catalogue);
    roomPictures(catalogue);

    auto wanted = [&](const std::string& name) { return opt.only.empty() || opt.only.count(name); };
    int written = 0, kept = 0, generic = 0, failed = 0;

    if (opt.pictures) {
        // The set merges both sources, so a name found in both is handled once, and the output
        // comes in sorted order.
        std::set<std::string> todo;
        for (const Picture& p : catalogue.all()) todo.insert(p.name);
        for (const auto& [name, uses] : inv.pictures) todo.insert(name);
        for (const std::string& name : todo) {
            if (!wanted(name)) continue;
            const Picture* known = catalogue.find(name);
            // A catalogue picture that the inventory does not mention gets an empty list, which
            // leaves the layout size at zero below.
            const auto uses = inv.pictures.count(name) ? inv.pictures.at(name) : std::vector<names::PictureUse>{};
            const fs::path existing = resolve(root, folders, name);
            // A path name ("res/x.png") lives at that path below the root.
            const bool pathName = name.find('/') != std::string::npos;
            // A name with a slash already holds its folder, so it gets no other. Otherwise the
            // catalogue's folder comes before a guess from the layouts.
            const std::string folder = pathName ? "" : known ? known->folder : folderFor(uses, folders);
            const fs::path target = root / folder / name;
            // An existing picture is replaced only if --force is given, the catalogue can draw it
            // and the file found is the target itself. The last test keeps --force from adding a
            // second copy in another folder; the middle one protects finished art from generic
            // pictures.
            if (!existing.empty() && !(opt.force && known && fs::equivalent(existing, target))) {
                ++kept;
                continue;
            }
            int w = known ? known->width : 0, h = known ? known->height : 0;
            int lw = 0, lh = 0;
            layoutSize(uses, lw, lh);
            // The catalogue's size comes first, then the layouts', then 128x128. A known size is
            // not enlarged to fit a layout: 100x100 shown at 200x50 prints the note, as 200
            // exceeds 100, and is still drawn at 100x100.
            if (w == 0 || h == 0) w = lw, h = lh;
            else if (lw > w || lh > h)
                std::printf("note: %s is %dx%d, a layout shows it at %dx%d\n", name.c_str(), w, h, lw, lh);
            if (w == 0 || h == 0) w = h = 128;
            // Listing leaves the loop before the canvas is made and before any folder is created.
            if (opt.list) {
                std::printf("%-44s %4dx%-4d %s%s\n", name.c_str(), w, h, (folder.empty() ? "." : folder).c_str(),
                            known ? "" : "  (generic)");
                continue;
            }
            Canvas c(w, h);
            if (known)
                known->draw(c);
            else
                genericPicture(c, name), ++generic;
            fs::create_directories(target.parent_path());
            if (c.save(target.string())) ++written;
            else ++failed;
        }
    }

    if (opt.sounds) {
        const std::vector<Sound> made = sounds();
        std::set<std::string> todo;
        for (const Sound& s : made) todo.insert(s.name);
        for (const auto& [name, where] : inv.sounds) todo.insert(name);
        for (const std::string& name : todo) {
            if (!wanted(name)) continue;
            const auto known = std::find_if(made.begin(), made.end(), [&](const Sound& s) { return s.name == name; });
            // Sounds go to res/Sound whether or not the catalogue knows them, unlike pictures,
            // whose folder varies.
            const fs::path target = root / "res/Sound" / name;
            const fs::path existing = resolve(root, folders, name);
            // The same rule as for pictures: --force does not replace a file with a generic sound.
            if (!existing.empty() && !(opt.force && known != made.end() && fs::equivalent(existing, target))) {
                ++kept;
                continue;
            }
            if (opt.list) {
                std::printf("%-44s sound  res/Sound%s\n", name.c_str(), known == made.end() ? "  (generic)" : "");
                continue;
            }
            // The samples are made here, after the checks for kept files and --list, so skipped
            // names cost nothing.
            const Samples s = known != made.end() ? known->make() : genericSound(name);
            if (known == made.end()) ++generic;
            fs::create_directories(target.parent_path());
            if (writeSound(target, s)) ++written;
            else ++failed;
        }
    }

    // Every name must stay unique across the search folders.
    std::map<std::string, int> seen;
    // Counts file names in the search folders without going into subfolders, and skips dot files.
    // resolve() stops at the first match, so a second file with the same name would never be used.
    // Files written in this run are counted too.
    for (const std::string& f : folders)
        if (fs::is_directory(root / f))
            for (const auto& e : fs::directory_iterator(root / f))
                if (e.is_regular_file() && e.path().filename().string()[0] != '.') ++seen[e.path().filename().string()];
    for (const auto& [name, count] : seen)
        if (count > 1) std::printf("warning: %s is in %d search folders\n", name.c_str(), count);

    // Adds up the whole res tree, including files this tool did not make, so the figure shows the
    // total size and not what this run added.
    std::uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(root / "res"))
        if (e.is_regular_file()) total += e.file_size();
    if (!opt.list)
        std::printf("make_art: %d written (%d generic), %d kept, %d failed; res/ holds %.2f MB\n", written, generic, kept,
                    failed, total / 1048576.0);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    // One failed write is enough for status 1; kept files and duplicate warnings do not affect it.
    return failed ? 1 : 0;
}
