/*
 * Holds typed settings in a map and mirrors them to one JSON object on disk. The public accessors
 * first go through load(), which does its work once, so the file is read on first use; a setter
 * then changes the map and rewrites the whole file. Parsing is all or nothing: one unacceptable
 * entry rejects the file, which is then renamed out of the way. The map stays the authority while
 * the process runs, and resetInstance() is what makes it read the disk again.
 */
#include "engine/platform/KeyValueStore.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Json = nlohmann::json;

// Reads the store file's text into values; the reason when it is not a store.
std::optional<std::string> parseStore(const std::string& text, std::map<std::string, KeyValueStore::Value>& out) {
    // With exceptions off, bad input yields a discarded value instead of a throw. Empty text is
    // bad input too.
    const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return "not valid JSON (malformed or truncated)";
    if (!doc.is_object()) return "not a JSON object";
    for (const auto& [key, value] : doc.items()) {
        if (value.is_boolean()) {
            out[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
            constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
            // The parser stores non-negative integers as unsigned, so they are compared as
            // unsigned: 18446744073709551615 read as a signed 64-bit number would turn into -1 and
            // pass the test. 3000000000 is refused because it exceeds 2147483647.
            const bool inRange = value.is_number_unsigned()
                                     ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                     : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
            if (!inRange) return "value of \"" + key + "\" is out of the 32-bit range";
            const std::int64_t n = value.get<std::int64_t>();
            out[key] = static_cast<std::int32_t>(n);
        } else if (value.is_string()) {
            out[key] = value.get<std::string>();
        } else {
            // Fractions such as 1.5, nulls, arrays and nested objects end up here and reject the
            // whole store.
            return "value of \"" + key + "\" is not a bool, an int or a string";
        }
    }
    return std::nullopt;
}

// The first free "<path>.corrupt-<n>".
std::string asideName(const std::string& path) {
    std::error_code ec;
    // Counts up from 1 so that an earlier set-aside file is not overwritten by the rename.
    for (int n = 1;; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

}  // namespace

KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore store;
    return store;
}

void KeyValueStore::resetInstance() {
    KeyValueStore& store = instance();
    // The object itself stays, so references obtained from instance() remain valid; only its
    // contents are dropped.
    store.loaded_ = false;
    store.path_.clear();
    store.values_.clear();
}

std::string KeyValueStore::filePath() { return Files::instance().writablePath() + "store.json"; }

void KeyValueStore::load() {
    if (loaded_) return;
    // Set before any reading, so a failed load is not retried on each access.
    loaded_ = true;
    values_.clear();
    // Fixed here for later saves: after the writable folder changes, writes keep going to the old
    // file until resetInstance().
    path_ = filePath();

    std::error_code ec;
    if (!fs::exists(path_, ec)) return;  // a first start: nothing stored yet
    const std::optional<std::string> text = readFile(path_);
    if (!text) {
        log("KeyValueStore: cannot read %s; starting with an empty store", path_.c_str());
        return;
    }
    // Parsed into a scratch map, because parseStore() may already have filled in some entries when
    // it meets a bad one.
    std::map<std::string, Value> read;
    const std::optional<std::string> problem = parseStore(*text, read);
    if (!problem) {
        values_ = std::move(read);
        return;
    }
    // Keep the broken file for inspection and start afresh; the next write
    // creates a new store file.
    const std::string aside = asideName(path_);
    fs::rename(path_, aside, ec);
    if (ec) {
        log("KeyValueStore: %s is corrupt (%s) and could not be set aside (%s); starting with an empty store",
            path_.c_str(), problem->c_str(), ec.message().c_str());
    } else {
        log("KeyValueStore: %s is corrupt (%s); set aside as %s, starting with an empty store", path_.c_str(),
            problem->c_str(), aside.c_str());
    }
}

void KeyValueStore::save() {
    Json doc = Json::object();
    for (const auto& [key, value] : values_) {
        // The alternative held by the variant decides the JSON type, which parseStore() maps back
        // to the same alternative.
        std::visit([&doc, &k = key](const auto& v) { doc[k] = v; }, value);
    }
    // Invalid UTF-8 in a string is replaced rather than thrown on: a save never crashes.
    const std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    replaceFileAtomically(path_, text);  // logs its own failure; memory keeps the value
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) {
    load();
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const bool* v = std::get_if<bool>(&it->second);
    // A key holding another type answers the default: after setInt("a", 1), getBool("a", true)
    // gives true because of its default, not because of the 1.
    return v ? *v : defaultValue;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    load();
    // Replaces the type along with the value if the key held something else.
    values_[key] = value;
    save();
}

std::int32_t KeyValueStore::getInt(const std::string& key, std::int32_t defaultValue) {
    load();
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::int32_t* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

void KeyValueStore::setInt(const std::string& key, std::int32_t value) {
    load();
    values_[key] = value;
    save();
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) {
    load();
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    load();
    values_[key] = value;
    save();
}

bool KeyValueStore::has(const std::string& key) {
    load();
    return values_.count(key) != 0;
}

void KeyValueStore::remove(const std::string& key) {
    load();
    // Removing an absent key leaves the disk untouched.
    if (values_.erase(key) != 0) save();
}

// Returns the live map, not a copy, so later setters and removals show through the reference.
const std::map<std::string, KeyValueStore::Value>& KeyValueStore::entries() {
    load();
    return values_;
}

}  // namespace engine
