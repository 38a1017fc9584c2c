#pragma once
// String helpers shared by the tables and the views: splitting and joining
// cells, replacing text, and number <-> text conversions.
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace Orvek::Common {

// The pieces between the occurrences of `delimiter`, scanning left to right,
// always followed by what comes after the last occurrence: "" gives one empty
// piece, "a," gives "a" and "". An empty delimiter gives the whole text.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);

// The elements with `separator` between neighbours; an empty list gives "".
std::string joinStrings(const std::vector<std::string>& list, const std::string& separator);

// Every occurrence of `from` replaced by `to`, left to right; the search goes
// on after the inserted text, so it is never searched again. An empty `from`
// leaves the text as it is.
std::string replaceString(const std::string& text, const std::string& from, const std::string& to);

// Decimal text of a number (or of anything a stream can print), with a
// leading "-" for negatives and no grouping whatever the global locale.
template <class T>
std::string to_string(const T& value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// The decimal integer at the start of the text, read the way a "%d" scan
// reads it: leading white space and a sign are allowed, reading stops at the
// first non-digit, and text that does not start with a number gives 0.
// Values beyond the range of int are clamped to it.
int stoi(const std::string& text);

}  // namespace Orvek::Common
