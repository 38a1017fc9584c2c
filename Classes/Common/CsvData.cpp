/*
 * Loads a table, answers lookups on it and writes it back. Text flows from readData through
 * splitLines, which restores escaped line breaks, to setCsvData, which turns the first line into
 * keys and the rest into rows; serialize takes the opposite way for save. Rows are found by their
 * first cell and columns by their key. Edits stay in memory until save, and a saved copy is
 * preferred on the next load.
 */
#include "Common/CsvData.h"

#include "Common/Common.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace {

const std::string kCellSeparator = ",";
const std::string kListSeparator = "|";
const std::string kLineBreak = "\n";
const std::string kLineBreakEscape = "\\n";

}  // namespace

CsvData* CsvData::create(const std::string& fileName) {
    auto* data = new CsvData();
    if (data->init(fileName)) return data;
    delete data;
    return nullptr;
}

bool CsvData::init(const std::string& fileName) {
    fileName_ = fileName;
    setCsvData(readData());
    return true;
}

std::vector<std::string> CsvData::splitLines(const std::string& text) const {
    std::vector<std::string> lines;
    for (const std::string& raw : Orvek::Common::splitString(text, kLineBreak)) {
        std::string line = Orvek::Common::replaceString(raw, "\r", "");
        line = Orvek::Common::replaceString(line, kLineBreakEscape, kLineBreak);
        lines.push_back(Orvek::Common::replaceString(line, "\r", ""));
    }
    return lines;
}

std::vector<std::string> CsvData::readData() const {
    // Once saved, the writable copy is the table: it shadows the packaged one.
    auto& files = engine::Files::instance();
    if (const auto saved = engine::readFile(files.writablePath() + fileName_)) {
        engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName_.c_str());
        return splitLines(*saved);
    }
    // The log lines below treat an empty path as "found nowhere", apart from a file that was found
    // but could not be read; both cases go on with empty text.
    const std::string packaged = files.fullPath(fileName_);
    std::string text;
    if (packaged.empty()) {
        engine::log("CsvData: %s is neither saved nor packaged; the table is empty", fileName_.c_str());
    } else if (const auto content = engine::readFile(packaged)) {
        text = *content;
    } else {
        engine::log("CsvData: cannot read %s; the table is empty", packaged.c_str());
    }
    engine::log("%s:デフォルトデータ", fileName_.c_str());
    return splitLines(text);
}

// Replaces the whole table, so keys, rows and column count change together; checkColumnNumber
// relies on columnCount_ matching keys_.
void CsvData::setCsvData(const std::vector<std::string>& lines) {
    keys_.clear();
    rows_.clear();
    if (!lines.empty()) keys_ = subCsvLine(lines.front());
    // A blank line still becomes a row, holding a single empty cell, because splitting an empty
    // text gives one piece.
    for (std::size_t i = 1; i < lines.size(); ++i) rows_.push_back(subCsvLine(lines[i]));
    columnCount_ = static_cast<int>(keys_.size());
}

CsvData::ValueMap CsvData::getByID(const std::string& id) const {
    const int index = getIndexByID(id);
    if (index < 0) {
        const std::string message = "該当のIDが存在しません\ngetByID:" + id + "file :" + fileName_;
        engine::log("%s", message.c_str());
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index)];
    ValueMap values;
    // Driven by the keys, not the cells: cells beyond the last key are left out of the map, and a
    // short row is filled up with empty text.
    for (std::size_t column = 0; column < keys_.size(); ++column) {
        // emplace keeps the first of two equal keys
        values.emplace(keys_[column], column < row.size() ? row[column] : std::string());
    }
    return values;
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
    std::vector<std::string> values;
    std::size_t column = 0;
    while (column < keys_.size() && keys_[column] != key) ++column;
    if (column == keys_.size()) {
        engine::log("CsvData: %s has no column %s", fileName_.c_str(), key.c_str());
        return values;
    }
    // Adds one value per row even when the row is too short, so the position in the result equals
    // the row index.
    for (const Row& row : rows_) values.push_back(column < row.size() ? row[column] : std::string());
    return values;
}

int CsvData::getIndexByID(const std::string& id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // A line read from a file has at least one cell, but the row form of setValue can store an
        // empty row, on which front() would be undefined.
        if (!rows_[i].empty() && rows_[i].front() == id) return static_cast<int>(i);
    }
    return -1;
}

int CsvData::checkColumnNumber(const std::string& key) const {
    for (int column = 0; column < columnCount_; ++column) {
        if (keys_[static_cast<std::size_t>(column)] == key) return column;
    }
    engine::log("key = %s", key.c_str());
    ENGINE_ASSERT(false, "key is not found");
    return -1;
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
    // Both lookups finish before anything is written, so an unknown id or key leaves the table
    // untouched.
    const int column = checkColumnNumber(key);
    const int index = getIndexByID(id);
    if (index < 0) {
        ENGINE_ASSERT(false, "not found ID =" + id);
        return;
    }
    if (column < 0) return;
    Row& row = rows_[static_cast<std::size_t>(index)];
    // A short row (a damaged file) grows to reach the column.
    if (row.size() <= static_cast<std::size_t>(column)) row.resize(static_cast<std::size_t>(column) + 1);
    row[static_cast<std::size_t>(column)] = value;
}

void CsvData::setValue(const std::string& id, const Row& row) {
    const int index = getIndexByID(id);
    if (index < 0) return;
    // The new row's first cell is what later lookups compare, so it has to carry the same id if
    // the row is to stay reachable under it.
    rows_[static_cast<std::size_t>(index)] = row;
}

std::vector<std::string> CsvData::getNestData(const std::string& cell) const {
    return Orvek::Common::splitString(cell, kListSeparator);
}

CsvData::Row CsvData::subCsvLine(const std::string& line) const {
    return Orvek::Common::splitString(line, kCellSeparator);
}

std::string CsvData::makeCsvLine(const Row& cells) const {
    return Orvek::Common::joinStrings(cells, kCellSeparator);
}

std::string CsvData::serialize() const {
    std::vector<std::string> lines;
    lines.reserve(rows_.size() + 1);
    lines.push_back(makeCsvLine(keys_));
    for (const Row& row : rows_) lines.push_back(makeCsvLine(row));
    // Breaks inside cells are escaped while the lines are still separate; after the join they
    // could not be told from the breaks between rows.
    for (std::string& line : lines) line = Orvek::Common::replaceString(line, kLineBreak, kLineBreakEscape);
    // No line break after the last line: a trailing one would read back as an extra row.
    return Orvek::Common::joinStrings(lines, kLineBreak);
}

bool CsvData::save() const {
    // A table read from nothing has nothing to keep; writing it would shadow
    // the packaged table for good with an empty file.
    if (rows_.empty() && keys_.size() <= 1 && (keys_.empty() || keys_.front().empty())) {
        engine::log("CsvData: %s is empty; not saved", fileName_.c_str());
        return false;
    }
    const std::string path = engine::Files::instance().writablePath() + fileName_;
    // The path is the one readData tries first, which is how a save takes effect on the next load.
    if (!engine::replaceFileAtomically(path, serialize())) {
        engine::log("CsvData: saving %s failed; the previous copy is kept", fileName_.c_str());
        return false;
    }
    return true;
}

void CsvData::output() const {
    engine::log("%s", fileName_.c_str());
    engine::log("%s", makeCsvLine(keys_).c_str());
    for (const Row& row : rows_) engine::log("%s", makeCsvLine(row).c_str());
}
