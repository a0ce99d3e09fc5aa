// How a number is shown, in one place: the digit masks with which the sheets print their
// values, and the free format of a number printed without a mask. Both return UTF-8 text; the
// cell printers of the ui layer and the kit texts of the pages show it.
#pragma once

#include <string>
#include <string_view>

namespace model {

// The value in the digit mask: "#" are digit places, one "." the decimal point, a "-" right
// after the field takes the sign; the text around the field is kept. Rounds half away from zero
// on the exact binary value. A value too wide for its field grows the field to the left behind
// "%"; a value that is no number (NaN, infinite, 1e13 or more) shows "%" and the field with
// every digit place as "-". A mask without a field is followed by the value in free format.
std::string FormatUsing(std::string_view mask, double value);

// Free format: up to 7 significant digits without trailing zeros, a blank or "-" before, one
// blank after (" 280 ", "-1.5 ", " 1.2E+07 "); " % " for a value that is no number.
std::string FreeFormat(double value);

} // namespace model
