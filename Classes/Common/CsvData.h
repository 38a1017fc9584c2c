#pragma once
// One CSV table in memory: the column keys of its first line and its rows,
// each addressed by the id in its first cell.
//
// File format: lines separated by "\n" ("\r" is dropped when reading), cells
// separated by "," with no quoting, the two characters backslash-n standing
// for a line break inside a cell, "|" between the elements of a list cell,
// and no line break after the last line.
//
// The table is read from the writable folder when a saved copy exists and
// from the packaged default (found through the search paths) otherwise, and
// saved by replacing the whole file in the writable folder.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class CsvData : public engine::Object {
public:
    using Row = std::vector<std::string>;
    // A row as key -> cell.
    using ValueMap = std::map<std::string, std::string>;

    // Reads the table `fileName`. The result is not autoreleased: the caller
    // owns the first reference. Reading never fails; a table that exists
    // nowhere is empty.
    static CsvData* create(const std::string& fileName);
    bool init(const std::string& fileName);

    // The first row whose id is `id`, each key paired with its cell (the first
    // of two equal keys wins; a cell missing from a short row reads ""). An
    // unknown id is logged and gives an empty map.
    ValueMap getByID(const std::string& id) const;
    // The cell of column `key` from every row, in row order; empty when the
    // table has no such column.
    std::vector<std::string> getValues(const std::string& key) const;
    int getCount() const { return static_cast<int>(rows_.size()); }
    // Position of the first row whose id is `id`, or -1.
    int getIndexByID(const std::string& id) const;
    // Position of the first key equal to `key`; -1 (logged and reported) when none.
    int checkColumnNumber(const std::string& key) const;

    // Puts `value` into the cell of row `id`, column `key`; an unknown id or
    // key is reported and changes nothing. Memory only: the caller saves.
    void setValue(const std::string& id, const std::string& key, const std::string& value);
    // Replaces the whole row whose id is `id`; nothing happens when there is none.
    void setValue(const std::string& id, const Row& row);

    // The elements of a list cell ("|" between them).
    std::vector<std::string> getNestData(const std::string& cell) const;
    Row subCsvLine(const std::string& line) const;
    std::string makeCsvLine(const Row& cells) const;

    // Replaces the saved copy in the writable folder atomically; false (and
    // logged) when the file could not be written, the old copy then stays whole.
    // A table read from nothing (no keys, no rows) is not written.
    bool save() const;
    // Logs the file name, the header line and every row line.
    void output() const;

    const std::string& getFileName() const { return fileName_; }
    const std::vector<std::string>& getKeys() const { return keys_; }
    const std::vector<Row>& getRows() const { return rows_; }
    int getColumnCount() const { return columnCount_; }

private:
    CsvData() = default;

    std::vector<std::string> readData() const;
    void setCsvData(const std::vector<std::string>& lines);
    std::vector<std::string> splitLines(const std::string& text) const;
    // The file's content as `save` writes it.
    std::string serialize() const;

    std::string fileName_;
    std::vector<std::string> keys_;
    int columnCount_ = 0;
    std::vector<Row> rows_;
};
