#pragma once
// Pictures and sounds made on the spot for the desktop backend's tests.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sdltest {

// Writes a PNG of width x height whose pixel (x, y) from the top-left is paint(x, y).
inline bool writePicture(const std::string& path, int width, int height,
                         const std::function<engine::Color4(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            const engine::Color4 c = paint(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A mono 8-bit PCM WAV file of silence lasting `seconds`.
inline void writeSilentWav(const std::string& path, int seconds) {
    const std::uint32_t rate = 8000;
    const std::uint32_t bytes = rate * static_cast<std::uint32_t>(seconds);
    std::vector<std::uint8_t> data;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        data.push_back(static_cast<std::uint8_t>(v));
        data.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto tag = [&](const char* t) { data.insert(data.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes a second
    u16(1);     // block align
    u16(8);     // bits
    tag("data");
    u32(bytes);
    data.insert(data.end(), bytes, 128);  // silence for unsigned 8-bit samples
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                static_cast<std::streamsize>(data.size()));
}

// Channels differ by at most `tolerance`.
inline bool near(const engine::Color4& a, const engine::Color4& b, int tolerance = 3) {
    const auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

inline std::string describe(const engine::Color4& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace sdltest
