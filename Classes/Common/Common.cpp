/*
 * Implements the text helpers behind the CSV tables. Splitting and replacing share one scheme:
 * find the next match, copy what lies before it, and continue just behind it.
 */
#include "Common/Common.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Orvek::Common {

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter) {
    // An empty delimiter matches at every position without advancing, so the loop below would
    // never end.
    if (delimiter.empty()) return {text};
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (auto found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    // With "a,b" the loop stores "a" and leaves start at 2, so this adds "b"; with "a," it adds an
    // empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& list, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += separator;
        joined += list[i];
    }
    return joined;
}

std::string replaceString(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string result;
    result.reserve(text.size());
    std::string::size_type start = 0;
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

int stoi(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin) return 0;  // no digits at the start
    // Where long is 64 bits, "3000000000" parses without ERANGE and is caught by the INT_MAX
    // comparison; where it is 32 bits, only errno reveals the overflow.
    if (errno == ERANGE || value > INT_MAX) return value < 0 ? INT_MIN : INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace Orvek::Common
