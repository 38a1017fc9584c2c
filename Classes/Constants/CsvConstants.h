#pragma once
// File names and column keys of the CSV tables.
#include <string>

namespace CsvConstants {

namespace FileName {
extern const std::string HINT;
extern const std::string ITEM;
extern const std::string CONDITION;
extern const std::string SENTENCE;
extern const std::string EN_HINT;
}  // namespace FileName

namespace Keys {
// Key column of every table.
extern const std::string ID;

namespace Hint {
extern const std::string TEXT;
extern const std::string FILENAME;
// "|" list of the ids a hint refers to.
extern const std::string CONDITION_ID;
// "|" list of column keys, one per referenced id.
extern const std::string CONDITION_KEY;
extern const std::string IS_OPEN;
}  // namespace Hint

namespace Item {
extern const std::string IS_GET;
extern const std::string IS_USE;
}  // namespace Item

namespace Condition {
extern const std::string IS_COMPLATE;
}  // namespace Condition
}  // namespace Keys

}  // namespace CsvConstants
