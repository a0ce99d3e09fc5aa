// The generator resistance entry of lessons 2, 5v and 5s.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lessons {

struct SheetContext;

// Reads an entry such as "600", "2k", "3.2k", "2k2", "2,2k", "75", "1M", "4.7kΩ": the number at
// the start (decimal point or comma), optionally "k"/"K" (x 1000) or "M" (x 10^6), optionally
// written like a printed resistor value ("2k2" = 2.2 kOhm), optionally followed by "Ω".
// Returns nothing for anything else (and for an empty text).
std::optional<float> ParseRgen(std::string_view text);

// The German sentence the prompt line shows when an entry cannot be read.
extern const char* const kRgenHelp;

// Where a lesson asks for Rgen: the input cell, the last column the entry may use, and the box
// that erases a typed entry.
struct RgenEntry {
    int row, col, lastCol;
    int eraseX1, eraseY1, eraseX2, eraseY2;
};

// The text entry for Rgen (current colour as the caller set it). An empty entry returns false
// and changes nothing (the lesson goes back to its own-values page). An entry ParseRgen cannot
// read is erased, the prompt line shows kRgenHelp (font 35, AccentColour) and the entry is asked
// again. A readable one sets RgenText and Rgen, is kept at the end of the lesson's entries and
// returns true.
bool AskRgen(SheetContext& ctx, const RgenEntry& entry);

} // namespace lessons
