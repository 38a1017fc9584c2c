#pragma once
// One row of "Item.csv": whether the item has been found and used up.
#include <string>

#include "Common/CsvRecord.h"

class Item : public CsvRecord {
public:
    static Item* createWithId(const std::string& id);
    bool initWithId(const std::string& id);

    bool isGet() const;
    bool isUse() const;
    // Change the table in memory only; the caller saves.
    void obtainItem();
    void use();
    int getItemId() const;

protected:
    Item() = default;
};
