#pragma once
// Finds the picture, sound and particle names that the game's code and
// layouts use: string literals in Classes/**, the picture keys of every
// layout under res/, the picture of every particle definition and the sound
// constants the code refers to. Used by the art generator (to know what to
// draw, and at what size) and by the resource test (to check that every name
// resolves). Header-only, so that both can include it without a library.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace art::names {

inline bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A plain file name or a path below the resource root: letters, digits and
// "_-./", a non-empty stem and one of the given endings. Rules out fragments
// such as ".png" and format strings.
inline bool isFileName(std::string_view s, std::initializer_list<std::string_view> endings) {
    bool ending = false;
    for (std::string_view e : endings)
        if (endsWith(s, e) && s.size() > e.size()) ending = true;
    if (!ending || s.front() == '.' || s.front() == '/') return false;
    const std::size_t slash = s.rfind('/');
    if (slash != std::string_view::npos && s[slash + 1] == '.') return false;
    return std::all_of(s.begin(), s.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.' || ch == '/';
    });
}
inline bool isPictureName(std::string_view s) { return isFileName(s, {".png", ".jpg"}); }
inline bool isSoundName(std::string_view s) { return isFileName(s, {".mp3", ".m4a", ".wav", ".ogg"}); }
inline bool isParticleName(std::string_view s) { return isFileName(s, {".plist"}); }

// The source with its comments blanked out (string and character literals kept).
inline std::string stripComments(std::string_view src) {
    std::string out(src);
    std::size_t i = 0;
    while (i < out.size()) {
        const char ch = out[i];
        if (ch == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (ch == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            out[i] = out[i + 1] = ' ';
            i += 2;
            while (i < out.size() && !(out[i] == '*' && i + 1 < out.size() && out[i + 1] == '/')) {
                if (out[i] != '\n') out[i] = ' ';
                ++i;
            }
            if (i < out.size()) out[i] = out[i + 1] = ' ', i += 2;
        } else if (ch == 'R' && i + 1 < out.size() && out[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(out[i - 1])) || out[i - 1] == '_'))) {
            // A raw string: R"delim( ... )delim".
            const std::size_t open = out.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + out.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = out.find(close, open);
            i = end == std::string::npos ? out.size() : end + close.size();
        } else if (ch == '"' || ch == '\'') {
            ++i;
            while (i < out.size() && out[i] != ch && out[i] != '\n') i += out[i] == '\\' ? 2 : 1;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The contents of the ordinary string literals of C++ source (comments skipped;
// escapes are kept as written, which file names never contain).
inline std::vector<std::string> stringLiterals(std::string_view src) {
    const std::string code = stripComments(src);
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < code.size()) {
        const char ch = code[i];
        if (ch == '\'') {
            ++i;
            while (i < code.size() && code[i] != '\'' && code[i] != '\n') i += code[i] == '\\' ? 2 : 1;
            ++i;
        } else if (ch == '"') {
            std::string lit;
            ++i;
            while (i < code.size() && code[i] != '"' && code[i] != '\n') {
                if (code[i] == '\\' && i + 1 < code.size()) lit += code[i++];
                lit += code[i++];
            }
            ++i;
            out.push_back(lit);
        } else {
            ++i;
        }
    }
    return out;
}

// Identifiers X written as "fileName::X" in the source (comments skipped).
inline std::set<std::string> fileNameIdentifiers(std::string_view src) {
    const std::string code = stripComments(src);
    std::set<std::string> out;
    const std::string marker = "fileName::";
    for (std::size_t at = code.find(marker); at != std::string::npos; at = code.find(marker, at + 1)) {
        std::size_t end = at + marker.size();
        while (end < code.size() && (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_')) ++end;
        if (end > at + marker.size()) out.insert(code.substr(at + marker.size(), end - at - marker.size()));
    }
    return out;
}

// The sound constants declared in the sound manager's header, identifier →
// file: every declaration "NAME[] = "x.mp3"" or "NAME = "x.m4a"".
inline std::map<std::string, std::string> soundConstants(std::string_view header) {
    std::map<std::string, std::string> out;
    std::istringstream lines{stripComments(header)};
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t eq = line.find('=');
        const std::size_t q1 = line.find('"', eq == std::string::npos ? 0 : eq);
        if (eq == std::string::npos || q1 == std::string::npos) continue;
        const std::size_t q2 = line.find('"', q1 + 1);
        if (q2 == std::string::npos) continue;
        const std::string file = line.substr(q1 + 1, q2 - q1 - 1);
        if (!isSoundName(file)) continue;
        std::string lhs = line.substr(0, eq);
        while (!lhs.empty() && (std::isspace(static_cast<unsigned char>(lhs.back())) || lhs.back() == ']' || lhs.back() == '['))
            lhs.pop_back();
        std::size_t start = lhs.size();
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(lhs[start - 1])) || lhs[start - 1] == '_')) --start;
        if (start < lhs.size()) out[lhs.substr(start)] = file;
    }
    return out;
}

// The folders listed in the game's search-path constant ("namespace SearchPath").
inline std::vector<std::string> searchFolders(std::string_view constantsSource) {
    const std::string code = stripComments(constantsSource);
    const std::size_t ns = code.find("namespace SearchPath");
    if (ns == std::string::npos) return {};
    const std::size_t end = code.find("};", ns);
    return stringLiterals(std::string_view(code).substr(ns, end == std::string::npos ? std::string::npos : end - ns));
}

// One use of a picture in a layout.
struct PictureUse {
    std::string where;  // "res/ObjectLayers/LivingLayer.csb:/front/table" or "Classes/.../X.cpp"
    std::string key;    // "picture", "normal", … ; "code" for a literal in code
    float width = 0;    // the node's authored size; 0 when the node has none
    float height = 0;
};

// The picture keys a node of each kind may carry.
inline const std::vector<std::string>& layoutPictureKeys() {
    static const std::vector<std::string> keys = {"picture", "normal", "pressed", "disabled", "bar", "progress", "thumb"};
    return keys;
}

// Every picture named in a layout's node tree, with the node's size.
inline void layoutPictures(const nlohmann::json& node, const std::string& path,
                           std::vector<std::pair<std::string, PictureUse>>& out) {
    if (!node.is_object()) return;
    float w = 0, h = 0;
    if (auto size = node.find("size"); size != node.end() && size->is_array() && size->size() == 2 &&
                                       (*size)[0].is_number() && (*size)[1].is_number()) {
        w = (*size)[0].get<float>();
        h = (*size)[1].get<float>();
    }
    for (const std::string& key : layoutPictureKeys())
        if (auto v = node.find(key); v != node.end() && v->is_string() && !v->get<std::string>().empty())
            out.push_back({v->get<std::string>(), PictureUse{path, key, w, h}});
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        std::size_t index = 0;
        for (const nlohmann::json& child : *children) {
            std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                   ? child["name"].get<std::string>()
                                   : "[" + std::to_string(index) + "]";
            layoutPictures(child, (path.back() == '/' ? path : path + "/") + name, out);
            ++index;
        }
    }
}

// The particle pictures ("image" values) of a particle definition.
inline std::vector<std::string> particleImages(std::string_view plist) {
    std::vector<std::string> out;
    const std::string key = "<key>image</key>";
    for (std::size_t at = plist.find(key); at != std::string_view::npos; at = plist.find(key, at + 1)) {
        const std::size_t open = plist.find("<string>", at);
        const std::size_t close = plist.find("</string>", open);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        std::string value(plist.substr(open + 8, close - open - 8));
        if (!value.empty()) out.push_back(value);
    }
    return out;
}

inline std::string readWholeFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Inventory {
    std::map<std::string, std::vector<PictureUse>> pictures;    // name → where it is used
    std::map<std::string, std::vector<std::string>> particles;  // definition → where it is named
    std::map<std::string, std::vector<std::string>> sounds;     // file → where it is played
    std::vector<std::string> problems;                          // unreadable layouts and the like
};

// Everything the code under root/Classes and the resources under root/res name.
inline Inventory collect(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    Inventory inv;
    const fs::path soundHeader = root / "Classes/Manager/SoundManager.h";
    const std::map<std::string, std::string> soundFiles = soundConstants(readWholeFile(soundHeader));
    if (soundFiles.empty()) inv.problems.push_back("no sound constants found in " + soundHeader.string());

    std::vector<fs::path> sources;
    if (fs::is_directory(root / "Classes"))
        for (const auto& e : fs::recursive_directory_iterator(root / "Classes"))
            if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
                sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& file : sources) {
        const std::string text = readWholeFile(file);
        const std::string where = fs::relative(file, root).generic_string();
        const bool isSoundHeader = fs::equivalent(file, soundHeader);
        for (const std::string& lit : stringLiterals(text)) {
            if (isPictureName(lit)) inv.pictures[lit].push_back(PictureUse{where, "code", 0, 0});
            if (isParticleName(lit)) inv.particles[lit].push_back(where);
            // The header declares every sound, played or not; elsewhere a sound
            // literal is one the code plays.
            if (isSoundName(lit) && !isSoundHeader) inv.sounds[lit].push_back(where);
        }
        if (isSoundHeader) continue;
        for (const std::string& id : fileNameIdentifiers(text))
            if (auto it = soundFiles.find(id); it != soundFiles.end()) inv.sounds[it->second].push_back(where + ": " + id);
    }

    std::vector<fs::path> resources;
    if (fs::is_directory(root / "res"))
        for (const auto& e : fs::recursive_directory_iterator(root / "res"))
            if (e.is_regular_file()) resources.push_back(e.path());
    std::sort(resources.begin(), resources.end());
    for (const fs::path& file : resources) {
        const std::string name = fs::relative(file, root).generic_string();
        if (file.extension() == ".csb") {
            nlohmann::json tree = nlohmann::json::parse(readWholeFile(file), nullptr, false);
            if (tree.is_discarded()) {
                inv.problems.push_back(name + ": not JSON");
                continue;
            }
            std::vector<std::pair<std::string, PictureUse>> uses;
            layoutPictures(tree, name + ":/", uses);
            for (auto& [picture, use] : uses) inv.pictures[picture].push_back(use);
        } else if (file.extension() == ".plist") {
            for (const std::string& image : particleImages(readWholeFile(file)))
                inv.pictures[image].push_back(PictureUse{name, "image", 0, 0});
        }
    }
    return inv;
}

}  // namespace art::names
