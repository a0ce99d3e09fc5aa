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
        // Half away from zero; a value within float noise of a half counts as the half.
        {"#.#", stored23499999, "2.4"},
        {"#.#", 2.25, "2.3"},
        {"#.#", 0.95, "1.0"}, // 0.95 is stored as 0.94999...
        {"#.#", 0.25f, "0.3"},
        {"#.##V", 0.005, "0.01V"}, // 0.005 is stored as 0.0050000000000000001
        {"#.##", 1.005, "1.01"},   // 1.005 is stored as 1.00499999999999989
        {"#.###", 0.0005, "0.001"},
        {"##µF", 2.5, " 3µF"},
        {"###", 0.5, "  1"},
        {"###", -0.5, " -1"},
        // Negative values.
        {"##.#", -0.04, "-0.0"},
        {"###.#", -1.5, " -1.5"},
        {"#.#", -0.5, "-0.5"}, // the sign before the zero, one cell wider, no overflow
        {"#.#", -0.04, "-0.0"},
        {"##.##", -0.005, "-0.01"},
        {"##", -0.0, " 0"}, // negative zero has no sign
        {"##", -7, "-7"},
        // Overflow: "%" first, the field grows to the left.
        {"###", 1000, "%1000"},
        {"##.#", 123.4, "%123.4"},
        {"#.#", 9.96, "%10.0"},
        // Only the sign needs the extra cell: it stands before the field, no digit is lost.
        {"#.#", -2.25, "-2.3"},
        {"##", -10, "-10"},
        {"##", -100, "%-100"},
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

// The rounding rule as a person rounds: a shown number is the decimal value rounded half away from
// zero at the mask's last digit, a value within float noise of a half counting as that half.
// The values are those the sheets compute: a float result, scaled for its unit in double.
struct RoundingCase {
    const char* what;
    const char* mask;
    double value;
    const char* text;
};

TEST(Rounding, HalvesRoundAwayFromZeroAlsoWhenScalingOrFloatsPutThemJustBelow) {
    const auto kilo = [](float ohms) { return static_cast<double>(ohms) / 1000.0; };
    const auto micro = [](float amperes) { return 1e6 * static_cast<double>(amperes); };
    const auto milli = [](float amperes) { return 1000.0 * static_cast<double>(amperes); };
    // clang-format off
    const RoundingCase cases[] = {
        {"Ra 1950 Ohm in kOhm",      "##.#",  kilo(1950.0f),       " 2.0"},
        {"1450 Ohm",                 "##.#",  kilo(1450.0f),       " 1.5"},
        {"3650 Ohm",                 "##.#",  kilo(3650.0f),       " 3.7"},
        {"4050 Ohm",                 "##.#",  kilo(4050.0f),       " 4.1"},
        {"5050 Ohm",                 "##.#",  kilo(5050.0f),       " 5.1"},
        {"Ic 1.25 mA as typed",      "#.#mA", 1.25f,               "1.3mA"},
        {"Ic 1.25 mA from IcA",      "#.#mA", milli(1.25f / 1000), "1.3mA"},
        {"Ib + Iq 62.5 uA",          "###",   micro(62.5e-6f),     " 63"},
        {"Ib 0.25 uA",               "#.#",   micro(0.25e-6f),     "0.3"},
        {"Rv 622.5 kOhm",            "#####", kilo(622499.97f),    "  623"},
        {"2.3499999 stored",         "#.#",   2.3499999f,          "2.4"},
        {"negative half",            "##.#",  -kilo(1950.0f),      "-2.0"},
        {"exact half",               "#",     2.5,                 "3"},
        {"exact half, decimals",     "#.##",  0.125,               "0.13"},
        {"a carry past the field",   "#.#",   9.9499999,           "%10.0"},
        // Just off the half: within 1e-6 of it (relative) it is the half, beyond it not.
        {"1.95 less 7.7e-7",         "#.#",   1.9499985,           "2.0"},
        {"1.95 less 1.5e-6",         "#.#",   1.9499970,           "1.9"},
        {"1.95 and a little",        "#.#",   1.9500001,           "2.0"},
        {"62.5 less 8e-7",           "###",   62.49995,            " 63"},
        {"62.5 less 1.6e-6",         "###",   62.4999,             " 62"},
        {"62.5 and a little",        "###",   62.5001,             " 63"},
        {"-62.5 less 8e-7",          "###",   -62.49995,           "-63"},
        {"-62.5 less 1.6e-6",        "###",   -62.4999,            "-62"},
        {"0.25 uA less 4e-6",        "#.#",   0.249999,            "0.2"},
        // Seven digits: the noise is never more than a tenth of the last place.
        {"1234567.45",               "#######", 1234567.45,        "1234568"},
        {"1234567.3",                "#######", 1234567.3,         "1234567"},
    };
    // clang-format on
    for (const RoundingCase& c : cases) {
        EXPECT_EQ(model::FormatUsing(c.mask, c.value), c.text) << c.what;
    }
}

// The same quantity shows the same digits whatever power of ten it is stored in: a half of the
// shown place, stored as a float in ohms or kiloohms, amperes or microamperes, and scaled back in
// double for the sheet.
TEST(Rounding, ScalingByAPowerOfTenNeverChangesTheDigits) {
    // clang-format off
    const MaskCase cases[] = {
        {"#.#", 1.95, "2.0"}, {"#.#", 1.45, "1.5"}, {"#.#", 3.65, "3.7"}, {"#.#", 4.05, "4.1"},
        {"#.#", 5.05, "5.1"}, {"#.#", 1.25, "1.3"}, {"#.#", 0.25, "0.3"}, {"#.#", 2.35, "2.4"},
        {"#.#", 0.95, "1.0"}, {"###", 62.5, " 63"}, {"###", 622.5, "623"}, {"#.##", 0.125, "0.13"},
    };
    // clang-format on
    for (const MaskCase& c : cases) {
        for (const int power : {-9, -6, -3, 0, 3, 6}) {
            const double scale = std::pow(10.0, power);
            const auto stored = static_cast<float>(c.value * scale);
            EXPECT_EQ(model::FormatUsing(c.mask, static_cast<double>(stored) / scale), c.text)
                << c.value << " stored times 1e" << power;
        }
    }
}

// The rule on digit strings, as the masks and the unit formatters use it.
TEST(Rounding, RoundDigitsCutsARunOfDigits) {
    // clang-format off
    const struct { const char* digits; size_t keep; const char* kept; } cases[] = {
        {"1949999999", 2, "20"},  // 19.49999999: within the noise of 19.5
        {"194", 2, "19"},
        {"195", 2, "20"},
        {"995", 2, "100"},        // the carry makes it one digit longer
        {"12", 4, "1200"},        // fewer digits than kept: zeros after
        {"0", 1, "0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(model::RoundDigits(c.digits, c.keep), c.kept) << c.digits << " " << c.keep;
    }
}

TEST(MasksTest, ValuesThatAreNoNumberShowTheMarkerInsteadOfDigits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const MaskCase cases[] = {
        {"##.#", nan, "%--.-"},   {"##.#", inf, "%--.-"},       {"##.#", -inf, "%--.-"},
        {"#.##V", nan, "%-.--V"}, {"=####kΩ", inf, "=%----kΩ"},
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

// A finite value always shows its digits: all of them up to twelve, beyond that (no float result
// means so many) as a power of ten, so that no text spills across a page.
TEST(MasksTest, HugeFiniteValuesShowDigitsOrAPowerOfTen) {
    const MaskCase cases[] = {
        {"###", 999999999999.0, "%999999999999"},
        {"###", 1e15, "%1.0E15"},
        {"###", -1e15, "%-1.0E15"},
        {"#####", 999999999999.5, "%1.0E12"}, // rounds to 13 integer digits
        {"##.##", FLT_MAX, "%3.4E38"},
        {"#.#µF", 1e300, "%1.0E300µF"},
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(model::FormatUsing(c.mask, c.value), c.text)
            << "mask \"" << c.mask << "\" value " << c.value;
    }
}

// A field in at most so many cells, always with two significant digits (or all the value has):
// all decimals, fewer decimals, more decimals for a small value, a power of ten, nothing.
TEST(MasksTest, FieldWithinAFewCellsGivesUpDecimalsThenDigits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    const struct { const char* mask; double value; int cells; const char* field; } cases[] = {
        {"##.##", 3.14159,     5, " 3.14"},   // fits as the mask shows it
        {"##.##", 1061.03,     8, "%1061.03"},
        {"##.##", 1061.03,     7, "%1061.0"},
        {"##.##", 1061.03,     6, "%1061"},   // the point goes with the last decimal
        {"##.##", 1061.03,     5, "%1061"},
        {"##.##", 1061.03,     4, ""},        // "%1E3" keeps one digit only
        {"#.#",   0.023,       5, "0.023"},   // two digits by more decimals
        {"#.#",   0.023,       4, ""},
        {"#.#",   0.02,        4, "0.02"},    // all the digits it has
        {"#.#",   0.2f,        3, "0.2"},     // all the digits it has
        {"###",   5,           3, "  5"},
        {"###",   0.5375,      4, "0.54"},    // the blanks in front go where only that fits
        {"####",  0.00004,     4, ""},
        {"##.#",  117.6,       5, "%118"},    // rounded by the one rule
        {"##.#",  1949.95,     5, "%1950"},
        {"####",  123456789.0, 6, "%1.2E8"},
        {"####",  123456789.0, 8, "%1.23E8"}, // two decimals in the mantissa at most
        {"####",  123456789.0, 3, ""},
        {"###",   -12345,      7, "%-12345"},
        {"###",   -123456789,  7, "%-1.2E8"},
        {"###",   -12345,      5, ""},
        {"####",  995000,      6, "%1.0E6"},  // the mantissa's carry
        {"##.#",  nan,         5, "%--.-"},
        {"##.#",  nan,         4, "%--"},
        {"###",   nan,         3, "%--"},
        {"###",   nan,         1, "%"},
        {"###",   nan,         0, ""},
        {"##.#mA", 3.14159,    4, " 3.1"},    // the field alone, without the unit
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(model::FormatFieldWithin(model::SplitMask(c.mask), c.value, c.cells), c.field)
            << c.mask << " " << c.value << " in " << c.cells;
    }
}

TEST(MasksTest, SplitMaskNamesTheFieldAndTheTextAroundIt) {
    const model::DigitMask mask = model::SplitMask("=##.#kΩ  ");
    EXPECT_TRUE(mask.hasField);
    EXPECT_EQ(mask.before, "=");
    EXPECT_EQ(mask.field, "##.#");
    EXPECT_EQ(mask.after, "kΩ  ");
    EXPECT_EQ(mask.integerPlaces, 2);
    EXPECT_EQ(mask.decimals, 1);
    const model::DigitMask signed_ = model::SplitMask("##.#-");
    EXPECT_EQ(signed_.field, "##.#-");
    EXPECT_TRUE(signed_.trailingSign);
    EXPECT_FALSE(model::SplitMask("V").hasField);
}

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
