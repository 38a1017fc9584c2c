/*
 * Defines the CSV table names and column keys; each key has to match its table's column header
 * letter for letter.
 */
#include "Constants/CsvConstants.h"

namespace CsvConstants {

namespace FileName {
// The table that Hint::initWithId() opens; EN_HINT is not used there.
const std::string HINT = "Hint_1.5.1.csv";
const std::string ITEM = "Item.csv";
const std::string CONDITION = "Condition.csv";
const std::string SENTENCE = "Sentence.csv";
const std::string EN_HINT = "Hint_English.csv";
}  // namespace FileName

namespace Keys {
const std::string ID = "id";

namespace Hint {
const std::string TEXT = "text";
const std::string FILENAME = "fileName";
const std::string CONDITION_ID = "conditionId";
// The cells hold column keys, so renaming a column means changing them too.
const std::string CONDITION_KEY = "conditionKey";
const std::string IS_OPEN = "isOpen";
}  // namespace Hint

namespace Item {
const std::string IS_GET = "isGet";
const std::string IS_USE = "isUse";
}  // namespace Item

namespace Condition {
const std::string IS_COMPLATE = "isComplate";
}  // namespace Condition
}  // namespace Keys

}  // namespace CsvConstants
