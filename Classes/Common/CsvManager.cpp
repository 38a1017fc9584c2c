/*
 * Loads tables on demand and shares them: a request first looks in the registry and reads the file
 * only on a miss.
 */
#include "Common/CsvManager.h"

CsvManager* CsvManager::getInstance() {
    static CsvManager* instance = new CsvManager();
    return instance;
}

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    if (CsvData* data = registry_.find(fileName)) return data;
    return createCsvData(fileName);
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    CsvData* data = CsvData::create(fileName);
    // Returning before the insert keeps null out of the registry, which saveAll dereferences
    // without a check.
    if (!data) return nullptr;
    registry_.insert(fileName, data);
    data->release();  // the registry holds the table from here on
    return data;
}

bool CsvManager::saveAll() {
    bool saved = true;
    // save() stands left of && so that it runs for every table; swapped, the first failure would
    // skip the remaining ones.
    for (const auto& entry : registry_) saved = entry.second->save() && saved;
    return saved;
}
