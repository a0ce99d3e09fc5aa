// How a number is shown, in one place: the digit masks with which the sheets print their
// values, and the free format of a number printed without a mask. Both return UTF-8 text; the
// cell printers of the ui layer and the kit texts of the pages show it.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The value in the digit mask: "#" are digit places, one "." the decimal point, a "-" right
// after the field takes the sign; the text around the field is kept. Rounds by RoundDigits. A
// value too wide for its field grows the field to the left behind "%" with all its digits (more
// than twelve, which no float result means, as a power of ten: "%3.4E38"); only a value that is
// no number (NaN, infinite) shows "%" and the field with every digit place as "-". A mask
// without a field is followed by the value in free format.
std::string FormatUsing(std::string_view mask, double value);

// A digit mask taken apart, for a sheet that places a value's field by itself: the literal text
// before and after the numeric field, and the field ("#", ".", and a sign "-" right after it).
struct DigitMask {
    std::string_view before, field, after;
    bool hasField = false;
    int integerPlaces = 0; // "#" before the point
    int decimals = 0;      // "#" after the point
    bool hasPoint = false;
    bool trailingSign = false; // "-" right after the field holds the sign
};
DigitMask SplitMask(std::string_view mask);

// The field alone in at most `cells` cells, its best form first, every form of a value that is
// not zero with at least two significant digits: with the mask's decimals, as FormatUsing shows
// it (without its leading blanks where only that fits); with fewer decimals (the point goes with
// the last one), rounded by the same rule ("%1061" for 1061.03 in "##.##"); for a value too
// small for the mask's decimals, with as many more decimals as two digits need ("0.020" for 0.02
// in "#.#"); for a finite value whose integer digits do not fit, "%" and a power of ten with one
// or two decimals ("%1.2E5", "%-3.4E38"); for a value that is no number the marker with fewer
// dashes. Empty when no such form fits.
std::string FormatFieldWithin(const DigitMask& mask, double value, int cells);

// The significant digits a field shows: its digits from the first one that is not zero on, in
// the mantissa of a power of ten ("0.80" and "%1.2E5" have two, "  1" one, "0.0" none).
int SignificantDigits(std::string_view field);
// Whether a field shows a value well enough: zero, no number, two significant digits, or all the
// digits the value has ("5" for q = 5, "0.2" for 0.2; not "1" for 0.5375 or "%1E3" for 1250).
bool ShowsEnough(std::string_view field, double value);

// The one rounding rule of every number shown, for the digit masks and through them the unit
// formatters: a run of decimal digits (the integer and fraction digits of a magnitude's exact
// value, without the point) cut after its first `keep` digits, half away from zero. The dropped
// digits decide as a person reads them: a value within float noise of a half of the last kept
// place (a relative distance below 1e-6, at most a tenth of that place) counts as that half, so
// 1.9499999 (1950 Ω in kΩ, scaled in double) rounds as 1.95 does, and scaling by a power of ten
// never changes the digits. The result is one digit longer when a carry runs through ("995",
// keep 2: "100").
std::string RoundDigits(std::string_view digits, size_t keep);

// Free format: up to 7 significant digits without trailing zeros, a blank or "-" before, one
// blank after (" 280 ", "-1.5 ", " 1.2E+07 "); " % " for a value that is no number.
std::string FreeFormat(double value);

} // namespace model
