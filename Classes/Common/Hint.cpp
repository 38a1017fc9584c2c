/*
 * Maps one hint's columns onto CsvRecord's accessors; the class has no fields of its own, so each
 * call goes back to the record by column key.
 */
#include "Common/Hint.h"

#include "Constants/CsvConstants.h"

Hint* Hint::createWithId(const std::string& id) { return createRecord(new Hint(), id); }

bool Hint::initWithId(const std::string& id) { return initWithTable(id, CsvConstants::FileName::HINT); }

std::string Hint::getHintText() const { return getValue(CsvConstants::Keys::Hint::TEXT); }

std::vector<std::string> Hint::getConditionIds() const {
    return getList(CsvConstants::Keys::Hint::CONDITION_ID);
}

// Entry n of this list belongs with entry n of getConditionIds().
std::vector<std::string> Hint::getConditionKeys() const {
    return getList(CsvConstants::Keys::Hint::CONDITION_KEY);
}

bool Hint::isOpen() const { return holds(CsvConstants::Keys::Hint::IS_OPEN); }
void Hint::releaseHint() { setValue(CsvConstants::Keys::Hint::IS_OPEN, "1"); }
