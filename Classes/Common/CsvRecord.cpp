/*
 * Gives records access to their table row by id and key. The row is looked up anew on each access
 * instead of being copied into the record, so changes made elsewhere in the table show at once.
 */
#include "Common/CsvRecord.h"

#include "Common/CsvData.h"
#include "Common/CsvManager.h"

bool CsvRecord::initWithTable(const std::string& id, const std::string& fileName) {
    id_ = id;
    table_ = CsvManager::getInstance()->getCsvData(fileName);
    return true;
}

std::string CsvRecord::getValue(const std::string& key) const {
    if (!table_) return {};
    const auto row = table_->getByID(id_);
    const auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

// "0" gives false, while "1" and an empty cell give true.
bool CsvRecord::holds(const std::string& key) const { return getValue(key) != "0"; }

void CsvRecord::setValue(const std::string& key, const std::string& value) {
    if (table_) table_->setValue(id_, key, value);
}

std::vector<std::string> CsvRecord::getList(const std::string& key) const {
    const std::string cell = getValue(key);
    return table_ ? table_->getNestData(cell) : std::vector<std::string>{cell};
}
