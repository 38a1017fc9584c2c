/*
 * Turns a text, a font style and a wrap width into lines with their widths and a total size.
 * layout asks font for an opened font, which falls back from the style's file to the default one,
 * and puts the font's measurements, or fixed ones when no font opens, into a Metrics pair.
 * layoutWith then splits the text at newlines and wrapParagraph breaks each piece through those
 * two functions, so the wrapping code knows nothing of the font library. Opened fonts stay in
 * fonts_ for the life of the service, and so do failed attempts.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/backends/headless/HeadlessServices.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine::headless {
namespace {

struct CodePoint {
    std::size_t offset;  // byte offset in the paragraph
    // U+FFFD for a malformed byte, so that it can be counted like any other character.
    char32_t value;
};

// UTF-8 code points with their byte offsets; a malformed byte counts as one character.
std::vector<CodePoint> decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length; a stray continuation byte, or 0xF8 and above, gives 0.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        if (len == 0 || i + len > text.size()) {
            out.push_back({i, 0xFFFD});
            ++i;
            continue;
        }
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) { ok = false; break; }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the lead byte is given up and the bytes after it are read afresh: E4 41 42 gives
        // U+FFFD, then "A" and "B".
        if (!ok) {
            out.push_back({i, 0xFFFD});
            ++i;
            continue;
        }
        out.push_back({i, cp});
        i += len;
    }
    return out;
}

// U+3000 is the full-width space. The no-break space U+00A0 is not listed, so Latin words joined
// by it stay together.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces: a line may break before or after any of their characters.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

bool canBreakBetween(char32_t before, char32_t after) {
    return isSpace(before) || isSpace(after) || isWide(before) || isWide(after);
}

// How a line is measured: its width, and how many characters from the start fit a width.
struct Metrics {
    std::function<float(std::string_view)> width;
    // Counts characters, not bytes, because wrapParagraph adds the result to a code point index.
    std::function<std::size_t(std::string_view, float)> fit;
};

std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Greedy wrapping of one paragraph (no "\n" inside).
void wrapParagraph(std::string_view paragraph, float wrapWidth, const Metrics& m, std::vector<std::string>& lines) {
    if (wrapWidth <= 0 || m.width(paragraph) <= wrapWidth) {
        lines.emplace_back(paragraph);
        return;
    }
    const std::vector<CodePoint> cps = decode(paragraph);
    // An index past the last code point maps to the end of the paragraph, so the last line needs
    // no case of its own.
    const auto offsetOf = [&](std::size_t index) { return index < cps.size() ? cps[index].offset : paragraph.size(); };
    std::size_t start = 0;  // code point index of the line start
    while (start < cps.size()) {
        const std::string_view rest = paragraph.substr(offsetOf(start));
        const std::size_t fit = m.fit(rest, wrapWidth);
        if (start + fit >= cps.size()) {
            lines.emplace_back(trimTrailingSpaces(rest));
            return;
        }
        // The last break opportunity within what fits; a character of its own at least.
        std::size_t end = start + std::max<std::size_t>(fit, 1);
        // Searches backwards for the longest line. With "hello world" and a fit of 8, b falls from
        // 8 to 6, where the space lies before "w"; the line is "hello" once trimmed and the next
        // one starts at "w". When no break is found, end keeps the full fit and the word is split.
        for (std::size_t b = start + fit; b > start; --b) {
            if (b < cps.size() && canBreakBetween(cps[b - 1].value, cps[b].value)) {
                end = b;
                break;
            }
        }
        lines.emplace_back(trimTrailingSpaces(paragraph.substr(offsetOf(start), offsetOf(end) - offsetOf(start))));
        // end is past start even when fit is 0, so the loop finishes however narrow the width is.
        start = end;
        while (start < cps.size() && isSpace(cps[start].value) && cps[start].value != 0x3000) ++start;
    }
}

TextLayout layoutWith(const std::string& text, float wrapWidth, float lineHeight, const Metrics& m) {
    TextLayout out;
    out.lineHeight = lineHeight;
    if (text.empty()) return out;
    std::size_t from = 0;
    while (true) {
        const std::size_t nl = text.find('\n', from);
        // A length of npos takes the rest of the text.
        std::string_view paragraph = std::string_view(text).substr(from, nl == std::string::npos ? nl : nl - from);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrapParagraph(paragraph, wrapWidth, m, out.lines);
        if (nl == std::string::npos) break;
        // After a final newline from equals the text's size, which find and substr accept; the
        // empty paragraph then adds an empty line, so "a\n" has two lines.
        from = nl + 1;
    }
    for (const std::string& line : out.lines) {
        out.widths.push_back(m.width(line));
        out.size.width = std::max(out.size.width, out.widths.back());
    }
    out.size.height = lineHeight * static_cast<float>(out.lines.size());
    return out;
}

// Whole points, at least 1: 23.5 opens as 24 and 0.2 as 1.
int pointsFor(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

}  // namespace

// TTF_Init counts its users, so every service starts and stops it for itself.
FontText::FontText() : ttfReady_(TTF_Init() == 0) {}

// Fonts must be closed before TTF_Quit. Pointers handed out by font belong to this object and end
// with it.
FontText::~FontText() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontText::open(const std::string& path, int points) {
    const auto key = std::make_pair(path, points);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = ttfReady_ ? TTF_OpenFont(path.c_str(), points) : nullptr;
    // A failure is stored as null too, so a bad file is not opened again for each text.
    fonts_[key] = font;
    return font;
}

TTF_Font* FontText::font(const TextStyle& style) {
    const int points = pointsFor(style.fontSize);
    if (!style.fontFile.empty()) {
        const std::string path = Files::instance().fullPath(style.fontFile);
        if (TTF_Font* f = path.empty() ? nullptr : open(path, points)) return f;
        // layout may run many times for one style, so a missing file is logged only the first
        // time.
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), style.fontFile) == reportedMissing_.end()) {
            reportedMissing_.push_back(style.fontFile);
            log("Text: cannot open the font \"%s\"; using the default font", style.fontFile.c_str());
        }
    }
    TTF_Font* f = open(defaultFont_, points);
    if (!f && !reportedNoFont_) {
        reportedNoFont_ = true;
        log("Text: cannot open the default font %s (%s); text is measured with fixed metrics",
            defaultFont_.c_str(),
            ttfReady_ ? TTF_GetError() : "SDL_ttf did not start");
    }
    return f;
}

TextLayout FontText::layout(const TextStyle& style, const std::string& text, float wrapWidth) {
    TTF_Font* f = font(style);
    if (!f) {
        // For size 20 the advance is 12, so a width of 100 fits 8 characters and lines are 24
        // high.
        const float advance = 0.6f * style.fontSize;
        Metrics fixed{
            [advance](std::string_view s) { return advance * static_cast<float>(decode(s).size()); },
            [advance](std::string_view s, float width) {
                const auto n = advance > 0 ? static_cast<std::size_t>(std::floor(width / advance)) : decode(s).size();
                return std::min(n, decode(s).size());
            }};
        return layoutWith(text, wrapWidth, 1.2f * style.fontSize, fixed);
    }
    Metrics real{
        [f](std::string_view s) {
            if (s.empty()) return 0.0f;
            // A string_view into the paragraph has no terminating zero at its end, which SDL_ttf
            // needs; hence the copy.
            const std::string line(s);
            int w = 0, h = 0;
            TTF_SizeUTF8(f, line.c_str(), &w, &h);
            return static_cast<float>(w);
        },
        [f](std::string_view s, float width) {
            const std::string line(s);
            int extent = 0, count = 0;
            // If the call fails, count stays 0 and wrapParagraph still moves on by one character.
            TTF_MeasureUTF8(f, line.c_str(), static_cast<int>(std::floor(width)), &extent, &count);
            return static_cast<std::size_t>(std::max(count, 0));
        }};
    return layoutWith(text, wrapWidth, static_cast<float>(TTF_FontLineSkip(f)), real);
}

Size FontText::measure(const TextStyle& style, const std::string& text, float wrapWidth) {
    // Takes the size from the full layout, so it agrees with the lines a drawing caller gets.
    return layout(style, text, wrapWidth).size;
}

}  // namespace engine::headless
