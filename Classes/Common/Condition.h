#pragma once
// One row of "Condition.csv": whether a puzzle or an event is complete.
#include <string>

#include "Common/CsvRecord.h"

class Condition : public CsvRecord {
public:
    static Condition* createWithId(const std::string& id);
    bool initWithId(const std::string& id);

    bool isComplate() const;
    // Changes the table in memory only; the caller saves.
    void complate();

protected:
    Condition() = default;
};
