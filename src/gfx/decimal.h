// Reading numbers digit by digit, the same in every build: the C library's strtod, correctly
// rounded, behind a check that the text is a plain decimal number. The C++ library of the
// WebAssembly build has no floating-point from_chars, so the program reads with this in every
// build (the typed numbers of the own-values pages, Rgen values, {WAIT s} of key scripts).
#pragma once

#include <optional>
#include <string_view>

namespace gfx {

struct ParsedNumber {
    double value = 0;
    bool outOfRange = false; // too large or too small for a double; value is then 0
};

// Reads a whole decimal number: an optional "-", digits with an optional point (at least one
// digit), and, when exponentAllowed, an optional "e" or "E" with an optional sign and digits.
// Nothing else is accepted (no blanks, "+", hexadecimal, "inf" or "nan"); nullopt then.
std::optional<ParsedNumber> ParseDecimal(std::string_view text, bool exponentAllowed);

} // namespace gfx
