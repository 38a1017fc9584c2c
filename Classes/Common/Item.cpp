/*
 * Maps one item's columns onto CsvRecord's accessors; found and used are separate cells, and each
 * setter writes only its own.
 */
#include "Common/Item.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"

Item* Item::createWithId(const std::string& id) { return createRecord(new Item(), id); }

bool Item::initWithId(const std::string& id) { return initWithTable(id, CsvConstants::FileName::ITEM); }

bool Item::isGet() const { return holds(CsvConstants::Keys::Item::IS_GET); }
bool Item::isUse() const { return holds(CsvConstants::Keys::Item::IS_USE); }
void Item::obtainItem() { setValue(CsvConstants::Keys::Item::IS_GET, "1"); }
void Item::use() { setValue(CsvConstants::Keys::Item::IS_USE, "1"); }
// Parses the id text at each call, so it is meant for numeric ids.
int Item::getItemId() const { return Orvek::Common::stoi(getId()); }
