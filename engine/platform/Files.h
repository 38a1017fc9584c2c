#pragma once
// File look-up and the writable folder.
//
// Look-ups try the resource root first, then the appended search folders in
// order; the first folder holding the file wins ("res/x.png" is found through
// the root, "x.png" through "res/..."). Relative search folders are taken
// relative to the root. The root is the source tree (fixed at configure time)
// unless $BRIMVALE_RESOURCES names another.
//
// The writable folder is the --data-dir option, else $BRIMVALE_DATA_DIR,
// else $XDG_DATA_HOME/brimvale/, else ~/.local/share/brimvale/; it is created
// on demand and its path always ends in "/".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static Files& instance();

    void setResourceRoot(const std::string& root);  // a trailing "/" is added
    const std::string& resourceRoot() const { return root_; }

    // Appended at the end, never to the front; a folder that does not exist is still added.
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void clearSearchPaths();

    // Resolved path, or "" when found nowhere. Absolute names are returned as they are.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    // Whole file through the search paths; "" when unreadable.
    std::string readText(std::string_view name) const;

    // Sets the writable folder explicitly (the --data-dir option).
    void setWritablePath(const std::string& path);
    // Existing folder, ending with "/".
    std::string writablePath();

    // Back to the defaults (root from the environment, no search folders,
    // writable folder from the environment). For tests.
    void reset();

private:
    Files();
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writable_;
};

// Reads a file by its path; nullopt when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

// Replaces `path` atomically: writes a temporary file in the same folder,
// flushes and fsyncs it, then renames it over `path`. On any failure the old
// file is left whole, the temporary file is removed and false is returned.
bool replaceFileAtomically(const std::string& path, std::string_view content);

// Test seam: when set, replaceFileAtomically stops right before its rename
// (as if the process died there) and returns false.
void setAtomicWriteFailBeforeRename(bool fail);

}  // namespace engine
