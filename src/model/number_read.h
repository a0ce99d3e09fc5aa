// How a typed number is read, in one place beside its writing (number_format.h): the number at
// the start of a line as the own-values pages, Rgen and --values take it, and whole decimal
// numbers. Digit by digit, the same in every build: the C library's strtod, correctly rounded,
// behind a check that the text is a plain decimal number (the C++ library of the WebAssembly
// build has no floating-point from_chars).
#pragma once

#include <optional>
#include <string_view>

namespace model {

struct ParsedNumber {
    double value = 0;
    bool outOfRange = false; // too large or too small for a double; value is then 0
};

// Reads a whole decimal number: an optional "-", digits with an optional point (at least one
// digit), and, when exponentAllowed, an optional "e" or "E" with an optional sign and digits.
// Nothing else is accepted (no blanks, "+", hexadecimal, "inf" or "nan"); nullopt then.
std::optional<ParsedNumber> ParseDecimal(std::string_view text, bool exponentAllowed);

// The number at the start of a text (after leading blanks and an optional sign; digits with "."
// or "," as decimal separator and an optional exponent "E", "e", "D" or "d"), within single
// precision: too small reads as 0, too large as the largest float. 0 when the text does not
// start with a number.
double TextToNumber(std::string_view text);

// Whether the whole text is one number as TextToNumber reads it (an optional sign, digits with
// "." or "," as decimal separator, an optional exponent), with nothing before or after it: the
// check of a value given in a list (--values), where "12abc" is no number.
bool IsWholeNumber(std::string_view text);

// The text without the blanks and tabs before and after it (a view into the same text).
std::string_view TrimBlanks(std::string_view text);

} // namespace model
