// The unit formatters: the range is chosen on the unrounded value, the mask rounds afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/units.h"

namespace {

struct UnitCase {
    float value;
    const char* text;
};

class ResistanceTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(ResistanceTest, ChoosesPrefixAndMaskByMagnitude) {
    EXPECT_EQ(model::FormatResistance(GetParam().value), GetParam().text)
        << "ohms " << GetParam().value;
}

// clang-format off
// Ohms, text.
INSTANTIATE_TEST_SUITE_P(Ranges, ResistanceTest, ::testing::Values(
    UnitCase{4.7f,       "4.7Ω"},
    UnitCase{0.0f,       "0.0Ω"},
    UnitCase{9.96f,      " 10Ω"},     // rounds past its mask: the next range
    UnitCase{10.0f,      " 10Ω"},     // a lower bound belongs to its range
    UnitCase{47.0f,      " 47Ω"},
    UnitCase{470.0f,     "470Ω"},
    UnitCase{999.6f,     "1.0kΩ"},
    UnitCase{1000.0f,    "1.0kΩ"},
    UnitCase{4700.0f,    "4.7kΩ"},
    UnitCase{9999.0f,    "10kΩ"},
    UnitCase{10000.0f,   "10kΩ"},
    UnitCase{47000.0f,   "47kΩ"},
    UnitCase{99999.0f,   "100kΩ"},
    UnitCase{100000.0f,  "100kΩ"},
    UnitCase{1593000.0f, "1.6MΩ"},
    UnitCase{1000000.0f, "1.0MΩ"},
    UnitCase{10000000.0f, " 10MΩ"},
    UnitCase{2.2e9f,     "%2200MΩ"},  // too large for the last mask
    UnitCase{-4.7f,      "-4.7Ω"},    // negative: the sign before the field
    // Exact halves of the shown place round up also after the scaling to kΩ.
    UnitCase{1950.0f,    "2.0kΩ"},
    UnitCase{1450.0f,    "1.5kΩ"},
    UnitCase{3650.0f,    "3.7kΩ"},
    UnitCase{4050.0f,    "4.1kΩ"},
    UnitCase{5050.0f,    "5.1kΩ"},
    UnitCase{1949.0f,    "1.9kΩ"},
    UnitCase{622500.0f,  "623kΩ"},
    UnitCase{62.5f,      " 63Ω"}
));

class CapacitanceTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(CapacitanceTest, ChoosesPrefixAndMaskByMagnitude) {
    EXPECT_EQ(model::FormatCapacitance(GetParam().value), GetParam().text)
        << "farads " << GetParam().value;
}

// Farads, text.
INSTANTIATE_TEST_SUITE_P(Ranges, CapacitanceTest, ::testing::Values(
    UnitCase{0.0f,      "  0pF"},
    UnitCase{100e-12f,  "100pF"},
    UnitCase{0.9999e-9f, "1.0nF"},     // rounds past its mask: the next range
    UnitCase{1e-9f,     "1.0nF"},     // exactly the single-precision bound: nF range
    UnitCase{2.2e-9f,   "2.2nF"},
    UnitCase{1e-8f,     "10nF"},
    UnitCase{47e-9f,    "47nF"},
    UnitCase{220e-9f,   "220nF"},
    UnitCase{1e-6f,     "1.0µF"},
    UnitCase{4.7e-6f,   "4.7µF"},
    UnitCase{1.99e-6f,  "2.0µF"},
    UnitCase{47e-6f,    "47µF"},
    UnitCase{470e-6f,   "470µF"},
    UnitCase{0.0022f,   "2200µF"},
    UnitCase{12.0f,     "%12000000µF"},
    UnitCase{2.25e-6f,  "2.3µF"},     // 2.2499999 µF after the scaling
    UnitCase{6.25e-9f,  "6.3nF"},
    UnitCase{62.5e-6f,  "63µF"}
));
// clang-format on

// A result of a zero divisor is infinite or NaN; it lands in the last range and shows the
// overflow marker instead of digits.
TEST(UnitFormatting, UndefinedValuesShowTheOverflowMarkerOfTheLastRange) {
    for (const float value :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        const std::string resistance = model::FormatResistance(value);
        EXPECT_EQ(resistance.front(), '%') << resistance;
        EXPECT_TRUE(resistance.ends_with("MΩ")) << resistance;
        const std::string capacitance = model::FormatCapacitance(value);
        EXPECT_EQ(capacitance.front(), '%') << capacitance;
        EXPECT_TRUE(capacitance.ends_with("µF")) << capacitance;
    }
}

} // namespace
