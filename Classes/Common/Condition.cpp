/*
 * Ties one row of the condition table to a completion flag; both accessors go through CsvRecord,
 * so records with the same id see each other's changes.
 */
#include "Common/Condition.h"

#include "Constants/CsvConstants.h"

Condition* Condition::createWithId(const std::string& id) {
    return createRecord(new Condition(), id);
}

bool Condition::initWithId(const std::string& id) { return initWithTable(id, CsvConstants::FileName::CONDITION); }

bool Condition::isComplate() const { return holds(CsvConstants::Keys::Condition::IS_COMPLATE); }
void Condition::complate() { setValue(CsvConstants::Keys::Condition::IS_COMPLATE, "1"); }
