#pragma once
// Persistent key-value store (bool, int, string). Every write reaches the disk
// at once through an atomic replacement of the store file in the writable
// folder; there is no flush call. A corrupt or truncated store file is logged,
// set aside under another name, and the store starts empty.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<bool, std::int32_t, std::string>;

    static KeyValueStore& instance();
    // Drops the in-memory state; the next access loads the file again (tests,
    // and a new writable folder).
    static void resetInstance();

    bool getBool(const std::string& key, bool defaultValue = false);
    void setBool(const std::string& key, bool value);
    std::int32_t getInt(const std::string& key, std::int32_t defaultValue = 0);
    void setInt(const std::string& key, std::int32_t value);
    std::string getString(const std::string& key, const std::string& defaultValue = "");
    void setString(const std::string& key, const std::string& value);

    bool has(const std::string& key);
    void remove(const std::string& key);
    const std::map<std::string, Value>& entries();

    // The file: writable folder + "store.json".
    std::string filePath();

private:
    KeyValueStore() = default;
    void load();
    void save();
    bool loaded_ = false;
    std::string path_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
