// Decimal text of numbers, the same in every build: the C library's exact conversions (printf
// and strtod round on the exact binary value), used where the program writes or reads a number
// digit by digit. The C++ library of the WebAssembly build has no floating-point to_chars or
// from_chars, so the program uses these in every build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gfx {

// The value with exactly `decimals` places, rounded to nearest with ties to even on its exact
// binary value, as printf's "%.*f" (decimals 0 to 1100; "inf" and "nan" for those).
std::string FixedText(double value, int decimals);

// The value with up to `significant` significant digits as printf's "%.*g": trailing zeros
// dropped, an exponent ("e+13", "e-05") when it is very small or large.
std::string GeneralText(double value, int significant);

struct ParsedNumber {
    double value = 0;
    bool outOfRange = false; // too large or too small for a double; value is then 0
};

// Reads a whole decimal number: an optional "-", digits with an optional point (at least one
// digit), and, when exponentAllowed, an optional "e" or "E" with an optional sign and digits.
// Nothing else is accepted (no blanks, "+", hexadecimal, "inf" or "nan"); nullopt then.
std::optional<ParsedNumber> ParseDecimal(std::string_view text, bool exponentAllowed);

} // namespace gfx
