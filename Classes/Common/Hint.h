#pragma once
// One row of the hint table: its text, the references that make it moot,
// and whether it has been opened.
#include <string>
#include <vector>

#include "Common/CsvRecord.h"

class Hint : public CsvRecord {
public:
    static Hint* createWithId(const std::string& id);
    bool initWithId(const std::string& id);

    std::string getHintText() const;
    // The "|" lists of referenced ids and of their keys; an empty cell gives
    // one empty element.
    std::vector<std::string> getConditionIds() const;
    std::vector<std::string> getConditionKeys() const;
    bool isOpen() const;
    // Changes the table in memory only; the caller saves.
    void releaseHint();

protected:
    Hint() = default;
};
