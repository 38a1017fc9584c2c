/*
 * Locates resource files, picks and creates the writable folder, and reads or replaces whole
 * files. Lookups try the resource root first and then the search folders in the order they were
 * added, while saved data goes to a separate folder chosen by setter or environment. Folder
 * strings pass through one helper that ends them with a slash, so paths are built by plain
 * concatenation. Failures come back as empty or false results, some with a log line.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// An empty string stays empty rather than becoming "/", which would turn an unset folder into the
// file system root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string envOr(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string defaultRoot() {
    const std::string env = envOr("BRIMVALE_RESOURCES");
    if (!env.empty()) return withSlash(env);
#ifdef BRIMVALE_SOURCE_ROOT
    return withSlash(BRIMVALE_SOURCE_ROOT);
#else
    return "./";
#endif
}

std::string homeFolder() {
    std::string home = envOr("HOME");
    if (home.empty()) {
        // The password database is asked only when HOME is unset or empty; /tmp is the last
        // resort.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    return home.empty() ? std::string("/tmp") : home;
}

// The writable folder the environment asks for, when no --data-dir was given.
std::string defaultWritable() {
    std::string dir = envOr("BRIMVALE_DATA_DIR");
    if (!dir.empty()) return withSlash(dir);
    dir = envOr("XDG_DATA_HOME");
    if (!dir.empty()) return withSlash(dir) + "brimvale/";
    return withSlash(homeFolder()) + ".local/share/brimvale/";
}

bool isFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload turns a failed lookup, such as a missing path, into false instead of
    // an exception.
    return fs::is_regular_file(path, ec);
}

std::atomic<bool>& failBeforeRename() {
    static std::atomic<bool> flag{false};
    return flag;
}

std::string folderOf(const std::string& path) {
    // "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // write may accept fewer bytes than asked: if 4 of 10 are taken, data moves on by 4 and
        // the loop retries with 6. An interrupted call is repeated; on other errors errno is left
        // for the caller.
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; some file systems refuse to sync a
// folder, which does not undo the replacement, so errors are ignored.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

Files::Files() : root_(defaultRoot()) {}

void Files::setResourceRoot(const std::string& root) { root_ = withSlash(root); }

// Kept as given and joined to the root only at lookup, so a later setResourceRoot also moves
// relative folders.
void Files::addSearchPath(const std::string& folder) { searchPaths_.push_back(folder); }

void Files::clearSearchPaths() { searchPaths_.clear(); }

std::string Files::fullPath(std::string_view name) const {
    if (name.empty()) return {};
    const std::string file(name);
    // An absolute name is checked as it stands and never falls back to the root or the search
    // folders.
    if (file.front() == '/') return isFile(file) ? file : std::string();
    if (std::string candidate = root_ + file; isFile(candidate)) return candidate;
    for (const std::string& folder : searchPaths_) {
        // With root "/r/", folder "img" and name "a.png" the candidate is "/r/img/a.png"; a folder
        // starting with "/" ignores the root.
        const std::string base = withSlash(!folder.empty() && folder.front() == '/' ? folder : root_ + folder);
        if (std::string candidate = base + file; isFile(candidate)) return candidate;
    }
    return {};
}

std::string Files::readText(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty()) return {};
    // A missing, unreadable or empty file all give an empty string; readFile tells an empty file
    // from a failure.
    return readFile(path).value_or(std::string());
}

// An empty path stays empty, which brings back the environment's choice.
void Files::setWritablePath(const std::string& path) { writable_ = withSlash(path); }

std::string Files::writablePath() {
    const std::string dir = writable_.empty() ? defaultWritable() : writable_;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) {
            // Logged once per folder: every save asks for the folder again.
            static std::set<std::string> reported;
            if (reported.insert(dir).second)
                log("Files: cannot create the writable folder %s: %s", dir.c_str(), ec.message().c_str());
        }
    }
    // Returned even when creation failed, so callers notice only when their write fails.
    return dir;
}

void Files::reset() {
    root_ = defaultRoot();
    searchPaths_.clear();
    writable_.clear();
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || fs::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // Streaming an empty file sets the fail bit on out, not on in, so the result is an empty
    // string rather than nullopt.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

// Writes a temporary file, syncs it, then renames it over the target, so a reader sees the old
// content or the new, never a mix. A failure before the rename leaves the target untouched. The
// folder must already exist.
bool replaceFileAtomically(const std::string& path, std::string_view content) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(path);

    // A name of our own next to the target, so the rename stays in one file system.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
        // O_EXCL refuses an existing name, so another writer's file is not overwritten. Only that
        // case moves on to the next counter value; for target "save", process 42 tries
        // "save.tmp-42-0", then "save.tmp-42-1".
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        log("Files: cannot save %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }

    // The error number is passed in because unlink may change errno before the message is built.
    const auto fail = [&](const char* what, int error) {
        ::unlink(temp.c_str());
        log("Files: cannot save %s: %s%s", path.c_str(), what, error ? std::strerror(error) : "");
        return false;
    };

    if (!writeAll(fd, content)) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        return fail("write failed: ", error);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target
    // name on incomplete content.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("fsync failed: ", error);
    }
    if (::close(fd) != 0) return fail("close failed: ", errno);
    if (failBeforeRename()) return fail("interrupted before the rename (test)", 0);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename failed: ", errno);
    syncFolder(folder);
    return true;
}

void setAtomicWriteFailBeforeRename(bool fail) { failBeforeRename() = fail; }

}  // namespace engine
