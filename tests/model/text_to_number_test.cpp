// The reading of typed numbers, as a table of cases.
#include <gtest/gtest.h>

#include <cfloat>

#include "model/number_read.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
};

TEST(TextToNumberTest, ReadsTheNumberAtTheStart) {
    const NumberCase cases[] = {
        {"0,5", 0.5}, // a decimal comma reads like a point
        {"5,5", 5.5},
        {" 7.5", 7.5},
        {"12abc", 12},
        {"1E3", 1000},
        {"1e3", 1000},
        {"1D2", 100},
        {"2.5E-1", 0.25},
        {"1E+2", 100},
        {"1E", 1}, // an exponent without digits is not part of the number
        {"1E-", 1},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"-3.25", -3.25},
        {"+4", 4},
        {".5", 0.5},
        {"5.", 5},
        {"1,2,3", 1.2},
        {"0.5.5", 0.5},
        {"7 5", 7},
        {"- 5", 0},
        {"1e-999", 0},
        {"1e999", FLT_MAX}, // beyond what a page can keep
        {"-1e99999999999999999999", -FLT_MAX},
        {"0.00000000000000000000000000000000000000000000000000001e400", FLT_MAX},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(model::TextToNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// A value of a list is one number as a whole, as the line editor would read it, or none.
TEST(TextToNumberTest, AWholeNumberHasNothingBeforeOrAfterIt) {
    // clang-format off
    const struct { const char* text; bool whole; } cases[] = {
        {"12", true}, {"0,62", true}, {"-3.25", true}, {"+4", true}, {".5", true}, {"5.", true},
        {"1E3", true}, {"2.5e-1", true}, {"1D2", true},
        {"", false}, {"-", false}, {".", false}, {"12abc", false}, {" 7", false}, {"7 ", false},
        {"1E", false}, {"1E-", false}, {"1,2,3", false}, {"2k2", false}, {"0x10", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(model::IsWholeNumber(c.text), c.whole) << '"' << c.text << '"';
    }
}

TEST(TextToNumberTest, TrimBlanksTakesBlanksAndTabsFromBothEnds) {
    // clang-format off
    const struct { const char* text; const char* trimmed; } cases[] = {
        {"12", "12"}, {"  2k2 ", "2k2"}, {"\t0,62\t", "0,62"}, {" 4 7 ", "4 7"}, {"   ", ""}, {"", ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(model::TrimBlanks(c.text), c.trimmed) << '"' << c.text << '"';
    }
}

} // namespace
