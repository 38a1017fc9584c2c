/*
 * Answers size queries by decoding a picture once and keeping its width and height under the
 * resolved path, together with a stamp of the file's time and size; a different stamp brings a
 * fresh decode.
 */
#include <SDL_image.h>
#include <sys/stat.h>

#include "engine/backends/headless/HeadlessServices.h"
#include "engine/platform/Files.h"

namespace engine::headless {
long long fileStamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec +
           static_cast<long long>(st.st_size) * 31;
}

bool ImageSizes::imageSize(const std::string& path, Size& out) {
    const std::string resolved = Files::instance().fullPath(path);
    if (resolved.empty()) return false;
    const long long stamp = fileStamp(resolved);
    if (const auto it = cache_.find(resolved); it != cache_.end() && it->second.stamp == stamp) {
        out = it->second.size;
        return true;
    }
    SDL_Surface* surface = IMG_Load(resolved.c_str());
    // Failures are not cached, so the next call tries again, and out keeps its old value.
    if (!surface) return false;
    const Size size(static_cast<float>(surface->w), static_cast<float>(surface->h));
    SDL_FreeSurface(surface);
    cache_[resolved] = Entry{stamp, size};
    out = size;
    return true;
}

}  // namespace engine::headless
