#pragma once
// The registry of the loaded CSV tables: each table is read once, on its
// first request, and stays loaded for the life of the process. `saveAll` is
// the game's save point.
#include <string>

#include "Common/CsvData.h"
#include "engine/core/Containers.h"
#include "engine/core/Object.h"

class CsvManager : public engine::Object {
public:
    // Made on first use and never freed.
    static CsvManager* getInstance();

    // The table of that name, loaded on the first request; null only when the
    // table could not be made.
    CsvData* getCsvData(const std::string& fileName);
    // Saves every loaded table; false when any of them could not be written.
    bool saveAll();

private:
    CsvManager() = default;
    CsvData* createCsvData(const std::string& fileName);

    engine::RetainMap<CsvData> registry_;
};
