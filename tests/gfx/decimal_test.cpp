// Decimal text of numbers through the C library: the exact conversions the pages' number
// fields, the free format and the readers of typed numbers rely on, in every build.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "gfx/decimal.h"

namespace {

using gfx::FixedText;
using gfx::GeneralText;
using gfx::ParseDecimal;

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

// clang-format off
// value, decimals, text: the exact binary value decides, ties go to even.
const FixedCase kFixedCases[] = {
    {0.1,        20, "0.10000000000000000555"},
    {2.5,         0, "2"},
    {3.5,         0, "4"},
    {0.125,       2, "0.12"},
    {1593.4,      0, "1593"},
    {-0.04,       1, "-0.0"},
    {1e12,        1, "1000000000000.0"},
    {std::ldexp(1.0, -30), 40, "0.0000000009313225746154785156250000000000"},
};
// clang-format on

TEST(Decimal, FixedTextIsTheExactValueRoundedToEven) {
    for (const FixedCase& c : kFixedCases) {
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(Decimal, FixedTextWritesEveryDigitOfADouble) {
    // 0.1 is stored as a binary fraction of 55 decimals; the rest of the 1080 places are zeros.
    const std::string text = FixedText(0.1, 1080);
    ASSERT_EQ(text.size(), 2u + 1080u);
    EXPECT_EQ(text.substr(0, 57), "0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(text.find_last_not_of('0'), 56u);
    // The smallest subnormal double, 2^-1074, has 1074 decimals.
    const std::string tiny = FixedText(std::ldexp(1.0, -1074), 1080);
    EXPECT_EQ(tiny.find_last_not_of('0'), 2u + 1074u - 1u);
    EXPECT_EQ(tiny.substr(2 + 1074 - 3, 3), "625");
}

struct GeneralCase {
    double value;
    int significant;
    const char* text;
};

// clang-format off
// value, significant digits, text as printf's %g writes it.
const GeneralCase kGeneralCases[] = {
    {1234567.8,  7, "1234568"},
    {12345678.0, 7, "1.234568e+07"},
    {0.0001234,  7, "0.0001234"},
    {0.000015,   7, "1.5e-05"},
    {20.0,       7, "20"},
    {2.5e13,     7, "2.5e+13"},
    {0.0,        7, "0"},
};
// clang-format on

TEST(Decimal, GeneralTextAsPrintfG) {
    for (const GeneralCase& c : kGeneralCases) {
        EXPECT_EQ(GeneralText(c.value, c.significant), c.text) << c.value;
    }
}

struct ParseCase {
    const char* text;
    bool exponentAllowed;
    bool accepted;
    double value;
    bool outOfRange;
};

// clang-format off
// text, exponent allowed, accepted, value, out of range.
const ParseCase kParseCases[] = {
    {"0.62",     false, true,  0.62,   false},
    {"2.",       false, true,  2.0,    false},
    {".5",       false, true,  0.5,    false},
    {"-1",       false, true,  -1.0,   false},
    {"12.5e3",   true,  true,  12500,  false},
    {"1E-2",     true,  true,  0.01,   false},
    {"1e+2",     true,  true,  100,    false},
    {"1e400",    true,  true,  0,      true},
    {"1e-400",   true,  true,  0,      true},
    {"1e5",      false, false, 0,      false},
    {"",         true,  false, 0,      false},
    {".",        true,  false, 0,      false},
    {"-",        true,  false, 0,      false},
    {"+1",       true,  false, 0,      false},
    {" 1",       true,  false, 0,      false},
    {"1 ",       true,  false, 0,      false},
    {"0x10",     true,  false, 0,      false},
    {"inf",      true,  false, 0,      false},
    {"nan",      true,  false, 0,      false},
    {"1e",       true,  false, 0,      false},
    {"1,5",      true,  false, 0,      false},
};
// clang-format on

TEST(Decimal, ParseDecimalReadsWholeDecimalNumbersOnly) {
    for (const ParseCase& c : kParseCases) {
        const std::optional<gfx::ParsedNumber> parsed = ParseDecimal(c.text, c.exponentAllowed);
        ASSERT_EQ(parsed.has_value(), c.accepted) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_EQ(parsed->value, c.value) << c.text;
            EXPECT_EQ(parsed->outOfRange, c.outOfRange) << c.text;
        }
    }
}

TEST(Decimal, ParseDecimalRoundsToTheNearestDouble) {
    // Halfway between 1 and the next double, and just above it.
    EXPECT_EQ(ParseDecimal("1.00000000000000011102230246251565404236316680908203125", false)->value,
              1.0);
    EXPECT_EQ(
        ParseDecimal("1.000000000000000111022302462515654042363166809082031251", false)->value,
        std::nextafter(1.0, 2.0));
    EXPECT_EQ(ParseDecimal("3.4028234663852886e38", true)->value, static_cast<double>(FLT_MAX));
}

} // namespace
