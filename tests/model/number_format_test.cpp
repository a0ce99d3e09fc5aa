// How a number is shown: the digit masks and the free format, as tables of cases.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "model/number_format.h"

namespace {

struct MaskCase {
    const char* mask;
    double value;
    const char* text;
};

TEST(MasksTest, FormatUsingFollowsTheMaskRules) {
    const float stored23499999 = 2.3499999f;
    const MaskCase cases[] = {
        // Integer part right-aligned, a single 0 before the point.
        {"##.#", 0.5, " 0.5"},
        {"###", 0, "  0"},
        {"####Hz", 0.4, "   0Hz"},
        {"####.#", 0.04, "   0.0"},
        {"##", 12, "12"},
        // Half away from zero on the exact value.
        {"#.#", stored23499999, "2.3"},
        {"#.#", 2.25, "2.3"},
        {"#.#", 0.95, "0.9"}, // 0.95 is stored as 0.94999...
        {"#.#", 0.25f, "0.3"},
        {"#.##V", 0.005, "0.01V"}, // 0.005 is stored as 0.0050000000000000001
        {"#.##", 1.005, "1.00"},   // 1.005 is stored as 1.00499999999999989
        {"#.###", 0.0005, "0.001"},
        {"##µF", 2.5, " 3µF"},
        {"###", 0.5, "  1"},
        {"###", -0.5, " -1"},
        // Negative values.
        {"##.#", -0.04, "-0.0"},
        {"###.#", -1.5, " -1.5"},
        {"#.#", -0.5, "-.5"},
        {"#.#", -0.04, "-.0"},
        {"##.##", -0.005, "-0.01"},
        {"##", -0.0, " 0"}, // negative zero has no sign
        {"##", -7, "-7"},
        // Overflow: "%" first, the field grows to the left.
        {"###", 1000, "%1000"},
        {"##.#", 123.4, "%123.4"},
        {"#.#", 9.96, "%10.0"},
        {"#.#", -2.25, "%-2.3"},
        {"##", -10, "%-10"},
        {"#####", 999999999999.0, "%999999999999"},
        // Literals around the field, UTF-8 kept.
        {"UB=##.#V", 12, "UB=12.0V"},
        {"=####kΩ", 4.7, "=   5kΩ"},
        {"=###kΩ  ", 150, "=150kΩ  "},
        {"##∙", 3, " 3∙"},
        {"##.#V-", 5, " 5.0V-"}, // "-" after a literal is a literal
        {"##.#V-", -5, "-5.0V-"},
        {"##.#-", -1.5, " 1.5-"}, // right after the field it takes the sign
        {"##.#-", 1.5, " 1.5 "},
        {"##.#mA ", 3.14159, " 3.1mA "},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(model::FormatUsing(c.mask, c.value), c.text)
            << "mask \"" << c.mask << "\" value " << c.value;
    }
}

TEST(MasksTest, ValuesThatAreNoNumberShowTheMarkerInsteadOfDigits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const MaskCase cases[] = {
        {"##.#", nan, "%--.-"},
        {"##.#", inf, "%--.-"},
        {"##.#", -inf, "%--.-"},
        {"#.##V", nan, "%-.--V"},
        {"=####kΩ", inf, "=%----kΩ"},
        {"###", 1e15, "%---"},
        {"###", -1e15, "%---"},
        {"#####", 999999999999.5, "%-----"}, // rounds to 13 integer digits
        {"##.##", FLT_MAX, "%--.--"},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(model::FormatUsing(c.mask, c.value), c.text)
            << "mask \"" << c.mask << "\" value " << c.value;
    }
}

struct FreeCase {
    double value;
    const char* text;
};

TEST(MasksTest, FreeFormatHasABlankOrSignBeforeAndABlankAfter) {
    const FreeCase cases[] = {
        {250, " 250 "},
        {-3, "-3 "},
        {0, " 0 "},
        {1, " 1 "},
        {40, " 40 "},
        {1.5, " 1.5 "},
        {1234567, " 1234567 "},
        {0.1f, " 0.1 "},
        {12345678, " 1.234568E+07 "},
        {std::numeric_limits<double>::quiet_NaN(), " % "},
    };
    for (const FreeCase& c : cases) {
        EXPECT_EQ(model::FreeFormat(c.value), c.text) << c.value;
    }
}

TEST(MasksTest, AMaskWithoutAFieldIsFollowedByTheFreeFormat) {
    EXPECT_EQ(model::FormatUsing("vu=", 183.5), "vu= 183.5 ");
    EXPECT_EQ(model::FormatUsing("", -2), "-2 ");
}

} // namespace
