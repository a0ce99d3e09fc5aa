// The generator resistance entry of lessons 2, 5v and 5s.
#pragma once

#include <optional>
#include <string_view>

namespace lessons {

// Reads an entry such as "600", "2k", "3.2k", "2k2", "2,2k", "75", "1M", "4.7kΩ": the number at
// the start (decimal point or comma), optionally "k"/"K" (x 1000) or "M" (x 10^6), optionally
// written like a printed resistor value ("2k2" = 2.2 kOhm), optionally followed by "Ω".
// Returns nothing for anything else (and for an empty text).
std::optional<float> ParseRgen(std::string_view text);

// The German sentence the prompt line shows when an entry cannot be read.
extern const char* const kRgenHelp;

} // namespace lessons
