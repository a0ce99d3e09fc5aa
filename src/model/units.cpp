// Resistances and capacitances with the SI prefix chosen by magnitude (FormatResistance,
// FormatCapacitance and the values in units they are made of). The ranges are data; each is chosen
// on the single-precision value, and a value its mask would round up past the field takes the
// next range.
#include "model/units.h"

#include <cmath>
#include <limits>
#include <span>

#include "model/number_format.h"

namespace model {

namespace {

// A range: values below `below` (and not below the previous row's bound) are shown as
// value * mul / div with the mask.
struct UnitRange {
    float below;
    double mul, div;
    const char* mask;
};

constexpr float kNoBound = std::numeric_limits<float>::infinity();

// clang-format off
// below (Ohm), mul, div, mask
constexpr UnitRange kResistanceRanges[] = {
    {10.0f,       1.0, 1.0,       "#.#Ω"},
    {1000.0f,     1.0, 1.0,       "###Ω"},
    {10000.0f,    1.0, 1000.0,    "#.#kΩ"},
    {100000.0f,   1.0, 1000.0,    "##kΩ"},
    {1000000.0f,  1.0, 1000.0,    "###kΩ"},
    {10000000.0f, 1.0, 1000000.0, "#.#MΩ"},
    {kNoBound,    1.0, 1000000.0, "###MΩ"},
};

// below (F), mul, div, mask
constexpr UnitRange kCapacitanceRanges[] = {
    {1e-9f,    1e12, 1.0, "###pF"},
    {1e-8f,    1e9,  1.0, "#.#nF"},
    {1e-7f,    1e9,  1.0, "##nF"},
    {1e-6f,    1e9,  1.0, "###nF"},
    {1e-5f,    1e6,  1.0, "#.#µF"},
    {1e-4f,    1e6,  1.0, "##µF"},
    {1e-3f,    1e6,  1.0, "###µF"},
    {kNoBound, 1e6,  1.0, "####µF"},
};
// clang-format on

UnitValue InUnits(float value, std::span<const UnitRange> ranges) {
    // The last row catches everything the others do not, NaN included.
    // A negative value takes the prefix of its magnitude, as a positive one does (-1000 Ω is
    // "-1.0kΩ", not a thousand ohms in the mask of values below 10 Ω).
    // A value just below a bound that its mask rounds up to the bound (999.99994 Ω to "1000Ω")
    // takes the next row's prefix instead ("1.0kΩ"), so that rounding never overflows a field.
    const UnitRange* range = &ranges.back();
    for (const UnitRange& candidate : ranges) {
        const double shown = static_cast<double>(value) * candidate.mul / candidate.div;
        if (std::fabs(value) < candidate.below &&
            (&candidate == &ranges.back() || FormatUsing(candidate.mask, shown).front() != '%')) {
            range = &candidate;
            break;
        }
    }
    return {range->mask, static_cast<double>(value) * range->mul / range->div};
}

} // namespace

UnitValue ResistanceInUnits(float ohms) {
    return InUnits(ohms, kResistanceRanges);
}

UnitValue CapacitanceInUnits(float farads) {
    return InUnits(farads, kCapacitanceRanges);
}

std::string FormatResistance(float ohms) {
    const UnitValue shown = ResistanceInUnits(ohms);
    return FormatUsing(shown.mask, shown.value);
}

std::string FormatCapacitance(float farads) {
    const UnitValue shown = CapacitanceInUnits(farads);
    return FormatUsing(shown.mask, shown.value);
}

} // namespace model
