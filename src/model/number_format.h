// How a number is shown, in one place: the digit masks with which the sheets print their
// values, and the free format of a number printed without a mask. Both return UTF-8 text; the
// cell printers of the ui layer and the kit texts of the pages show it.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The value in the digit mask: "#" are digit places, one "." the decimal point, a "-" right
// after the field takes the sign; the text around the field is kept. Rounds by RoundDigits. A value
// too wide for its field grows the field to the left behind
// "%"; a value that is no number (NaN, infinite, 1e13 or more) shows "%" and the field with
// every digit place as "-". A mask without a field is followed by the value in free format.
std::string FormatUsing(std::string_view mask, double value);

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
