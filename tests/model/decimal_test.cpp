// Reading decimal numbers through the C library: what the readers of typed numbers and Rgen
// values rely on, in every build.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>

#include "model/number_read.h"

namespace {

using model::ParseDecimal;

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
        const std::optional<model::ParsedNumber> parsed = ParseDecimal(c.text, c.exponentAllowed);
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
