/*
 * Checks the string helpers of Orvek::Common, which split, join and replace text and turn numbers
 * into text and back. Most checks are tables: a small struct holds the input and the expected
 * result, a TEST_P body reads one entry through GetParam() and compares, and the instantiation
 * below it lists the entries. Two round trips tie the helpers together, join after split and stoi
 * after to_string. The tests share no state, so an entry can be added or moved freely.
 */
#include "Common/Common.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

struct SplitCase {
    std::string text, delimiter;
    Strings pieces;
};

class SplitString : public ::testing::TestWithParam<SplitCase> {};

// A text with n delimiters gives n + 1 pieces, empty ones included. The text is added to the
// message because the test library prints a struct it has no printer for as raw bytes.
TEST_P(SplitString, GivesThePiecesBetweenDelimiters) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(Orvek::Common::splitString(c.text, c.delimiter), c.pieces) << "text: " << c.text;
}

// An empty text still gives one empty piece, not an empty list. In the "\\n" entry the delimiter
// is two characters, a backslash and an n, and the text ends with it, so a third, empty piece
// follows "y". An empty delimiter leaves the text whole.
INSTANTIATE_TEST_SUITE_P(Cases, SplitString,
                         ::testing::Values(SplitCase{"", ",", {""}},
                                           SplitCase{"a,b", ",", {"a", "b"}},
                                           SplitCase{"a,", ",", {"a", ""}},
                                           SplitCase{",a", ",", {"", "a"}},
                                           SplitCase{",", ",", {"", ""}},
                                           SplitCase{"a,,b", ",", {"a", "", "b"}},
                                           SplitCase{"1001|2003", "|", {"1001", "2003"}},
                                           SplitCase{"x\\ny\\n", "\\n", {"x", "y", ""}},
                                           SplitCase{"no separator", ",", {"no separator"}},
                                           SplitCase{"abc", "", {"abc"}}));

struct JoinCase {
    Strings list;
    std::string separator, joined;
};

class JoinStrings : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinStrings, PutsTheSeparatorBetweenNeighboursOnly) {
    const JoinCase& c = GetParam();
    EXPECT_EQ(Orvek::Common::joinStrings(c.list, c.separator), c.joined);
}

// An empty list and a list of one empty string both join to "", while two empty strings give one
// separator. The result alone therefore cannot tell the first two apart.
INSTANTIATE_TEST_SUITE_P(Cases, JoinStrings,
                         ::testing::Values(JoinCase{{}, ",", ""},
                                           JoinCase{{""}, ",", ""},
                                           JoinCase{{"", ""}, ",", ","},
                                           JoinCase{{"a", "b", "c"}, ",", "a,b,c"},
                                           JoinCase{{"a", "", "c"}, ",", "a,,c"},
                                           JoinCase{{"l1", "l2"}, "\n", "l1\nl2"}));

// "a,,b," splits into "a", "", "b" and "", and three commas put it back. The other direction does
// not hold for an empty list, which joins to "" and splits into one empty piece. The table above
// runs under the prefix Cases, so this plain test can share its suite name.
TEST(JoinStrings, UndoesSplitString) {
    for (const std::string text : {"", ",", "a,,b,", "1001,0,0"}) {
        EXPECT_EQ(Orvek::Common::joinStrings(Orvek::Common::splitString(text, ","), ","), text);
    }
}

struct ReplaceCase {
    std::string text, from, to, result;
};

class ReplaceString : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceString, ReplacesEveryOccurrenceLeftToRight) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(Orvek::Common::replaceString(c.text, c.from, c.to), c.result);
}

// In "aaa" the first two letters are used up by the first match, so one "a" is left over and the
// result is "ba". An empty search text changes nothing. The entries with "\n" and "\\n" go both
// ways between a real line break and its two-character form.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceString,
                         ::testing::Values(ReplaceCase{"aa", "a", "aa", "aaaa"},  // inserted text is not searched again
                                           ReplaceCase{"aaa", "aa", "b", "ba"},
                                           ReplaceCase{"", "a", "b", ""},
                                           ReplaceCase{"abc", "", "x", "abc"},
                                           ReplaceCase{"a\nb\n", "\n", "\\n", "a\\nb\\n"},
                                           ReplaceCase{"a\\nb", "\\n", "\n", "a\nb"},
                                           ReplaceCase{"\r\r1\r", "\r", "", "1"},
                                           ReplaceCase{"xyz", "q", "r", "xyz"}));

struct StoiCase {
    std::string text;
    int value;
};

class Stoi : public ::testing::TestWithParam<StoiCase> {};

TEST_P(Stoi, ReadsTheNumberAtTheStartLikeAScan) {
    const StoiCase& c = GetParam();
    EXPECT_EQ(Orvek::Common::stoi(c.text), c.value) << "text: \"" << c.text << "\"";
}

// Reading skips leading white space, takes a sign that touches the digits and stops at the first
// other character: "12ab" gives 12, "0x1A" stops at the x and gives 0, and "- 5" has no digit
// after the sign and also gives 0. Values beyond the range of int end at its nearest limit and do
// not wrap.
INSTANTIATE_TEST_SUITE_P(Cases, Stoi,
                         ::testing::Values(StoiCase{"", 0},
                                           StoiCase{"abc", 0},
                                           StoiCase{"2003", 2003},
                                           StoiCase{"12ab", 12},
                                           StoiCase{"  42", 42},
                                           StoiCase{"\n7", 7},
                                           StoiCase{"-15", -15},
                                           StoiCase{"+5", 5},
                                           StoiCase{"- 5", 0},
                                           StoiCase{"3.9", 3},
                                           StoiCase{"0x1A", 0},
                                           StoiCase{"007", 7},
                                           StoiCase{"99999999999", INT_MAX},
                                           StoiCase{"-99999999999", INT_MIN}));

// The gap between the values shows that to_string writes the enumerator's value: Third is the
// second name but gives "3".
enum Location { First = 1, Third = 3 };

TEST(ToString, WritesDecimalText) {
    EXPECT_EQ(Orvek::Common::to_string(0), "0");
    EXPECT_EQ(Orvek::Common::to_string(-15), "-15");
    EXPECT_EQ(Orvek::Common::to_string(1001), "1001");
    EXPECT_EQ(Orvek::Common::to_string(1234567), "1234567");
    EXPECT_EQ(Orvek::Common::to_string(Third), "3");
    // INT_MIN has no positive counterpart in int, so a conversion that simply negated the number
    // would overflow here.
    EXPECT_EQ(Orvek::Common::stoi(Orvek::Common::to_string(INT_MIN)), INT_MIN);
}

}  // namespace
