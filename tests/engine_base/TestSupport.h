/*
 * Gives each test its own files and a known starting state for the process-wide engine singletons.
 * PlatformState owns two TempDirs, points Files at them and resets the store, bridge, audio and
 * language provider, so it has to be built before a test touches any of these. LogCapture takes
 * over the log sink while it lives, and ScopedEnv puts a variable back when its scope ends. All of
 * them work through constructor and destructor, so cleanup also happens when a failed assertion
 * returns early.
 */
#pragma once
// Small helpers for the engine-base tests: a temporary folder, a scoped
// environment variable, log capture and a fresh set of platform singletons.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/KeyValueStore.h"

namespace basetest {

namespace fs = std::filesystem;

// Owns one uniquely named folder and deletes it with its content at the end. Copying is off
// because two owners would delete the same folder.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string that lives
        // through the call.
        std::string pattern = (fs::temp_directory_path() / "brimvale-base-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        // If no folder could be made the path stays empty, and the destructor then deletes
        // nothing.
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends with "/".
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + std::string(name); }

    // Writes a file (making its folders) and returns its full path.
    std::string write(std::string_view name, std::string_view content) const {
        const std::string full = path_ + std::string(name);
        fs::create_directories(fs::path(full).parent_path());
        // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of
        // this statement, so the content is in the file before the path is returned.
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }

    // Names of the entries directly in a folder of this one.
    std::vector<std::string> list(std::string_view folder = "") const {
        std::vector<std::string> names;
        // The iteration order is unspecified, so sort the names before comparing more than one.
        for (const auto& e : fs::directory_iterator(path_ + std::string(folder))) names.push_back(e.path().filename());
        return names;
    }

private:
    std::string path_;
};

// Sets (or, with nullopt, unsets) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, because changing the variable may invalidate the pointer
        // from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that didn't exist before is removed again, not left as an empty one.
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// The sink holds this object's address, so the object can't be copied and clears the sink before
// its lines go away. It sets an empty sink instead of the previous one, so captures don't nest.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines holding every one of the given texts.
    std::size_t count(std::initializer_list<std::string_view> parts) const {
        std::size_t n = 0;
        for (const std::string& line : lines) {
            bool all = true;
            // All parts must occur in the same line: with the lines "a b" and "a", asking for "a"
            // and "b" counts 1. An empty list matches every line.
            for (std::string_view p : parts) all = all && line.find(p) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }
    bool has(std::initializer_list<std::string_view> parts) const { return count(parts) > 0; }

    std::vector<std::string> lines;
};

// Fresh platform state over temporary resource and data folders.
class PlatformState {
public:
    // Both folders are members, so they exist before this body runs. The new paths are set before
    // the store is reset, so a store made afterwards finds them.
    PlatformState() {
        engine::Files::instance().reset();
        engine::Files::instance().setResourceRoot(root.path());
        engine::Files::instance().setWritablePath(data.path());
        engine::KeyValueStore::resetInstance();
        engine::HostBridge::instance().clear();
        engine::HostBridge::instance().clearCalls();
        engine::setLanguageCodeProvider({});
        engine::Audio::instance().setDevice(nullptr);
        engine::Audio::instance().reset();
        engine::setAtomicWriteFailBeforeRename(false);
    }
    // Runs before the two folders are deleted, so the singletons let go of them first. Bridge
    // methods and the language provider stay until the next constructor clears them.
    ~PlatformState() {
        engine::setAtomicWriteFailBeforeRename(false);
        engine::Audio::instance().setDevice(nullptr);
        engine::Audio::instance().reset();
        engine::KeyValueStore::resetInstance();
        engine::Files::instance().reset();
    }
    PlatformState(const PlatformState&) = delete;
    PlatformState& operator=(const PlatformState&) = delete;

    TempDir root;
    TempDir data;
};

inline std::optional<std::string> slurp(const std::string& path) { return engine::readFile(path); }

}  // namespace basetest
