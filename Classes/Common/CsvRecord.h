#pragma once
// The common part of the progress records (Item, Condition, Hint): a row id
// and the table it lives in. Every read and write goes to the table at once.
// A flag holds when its cell is anything but "0", so a row the table lacks
// (which reads as empty) has every flag holding.
#include <string>
#include <vector>

#include "engine/Engine.h"

class CsvData;

class CsvRecord : public engine::Object {
public:
    // The cell under `key`; empty when the row or the key is missing (a
    // missing row is logged by the table).
    std::string getValue(const std::string& key) const;
    const std::string& getId() const { return id_; }

protected:
    CsvRecord() = default;
    // Two-phase creation of a record: initWithId, then autorelease; null (and
    // the record destroyed) when initialisation fails.
    template <class T>
    static T* createRecord(T* record, const std::string& id) {
        if (record->initWithId(id)) {
            record->autorelease();
            return record;
        }
        delete record;
        return nullptr;
    }
    // Binds the record to the table `fileName` (loaded on first use).
    bool initWithTable(const std::string& id, const std::string& fileName);
    bool holds(const std::string& key) const;
    // In memory only; the caller saves.
    void setValue(const std::string& key, const std::string& value);
    // The elements of the list cell under `key` (one empty element when empty).
    std::vector<std::string> getList(const std::string& key) const;

private:
    std::string id_;
    CsvData* table_ = nullptr;  // kept alive by the table registry
};
