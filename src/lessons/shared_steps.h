// Steps the pages of lessons 4, 5v and 5s share: the sample page's counterpart of the own-values
// engine, the hint listings of the hints pages, the supply-voltage label under the schematic's
// "+UB", the offered value UB/2 with the prompt and RETURN sign that offer it, and the heads of
// the hints and formula pages.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lessons/sheet.h"

namespace lessons {

// One value of a sample page: its hint lines are printed, the sample is assigned (or computed
// from the values before it) and written into its cell with its mask.
struct SampleValue {
    float* value;
    float sample;
    std::span<const KitLine> hints;
    int row, col;
    const char* mask;
    void (*extraHints)() = nullptr;  // hint lines built at run time, printed after `hints`
    void (*after)() = nullptr;       // extra step after the value is written (labels, bars)
    float (*computed)() = nullptr;   // the sample when it depends on earlier values (UB/2)
};
void RunSampleValues(std::span<const SampleValue> values);

// A kit-text table drawn dy pixels lower (negative: higher) than its rows say.
void DrawKitLinesShifted(std::span<const KitLine> lines, int dy);

// The hint lines of a value table at once, for a hints page (no value changes).
void DrawSampleHints(std::span<const SampleValue> values);
void DrawFieldHints(std::span<const ValueField> fields);

// UBLabelText = UB formatted "##.#V", printed under "+UB" at (OriginX + 175, OriginY + 19),
// font 31, TitleColour, spacing 1.
void ShowSupplyLabel();
const std::string& UBLabelText();

// The offered value UB/2 as "##.#V" (HalfUBText), formed from the current UB.
void FormHalfUBText();
const std::string& HalfUBText();

// Clears the prompt line and shows a prompt in font 31, AccentColour, spacing 1, with the RETURN
// sign (code 7, "─", "┘") drawn into the gap after its first word "Mit".
void ShowReturnPrompt(std::string_view text);

// The side panel cleared and headed for a hints page ("Auswahlkriterien:") or a formula page
// ("Formelzusammenstellung:"): title in font 31, FgColour, spacing 1, framed by a box.
void OpenHintsPage();
void OpenFormulaPage();

// True when a lesson's copy of the m/w key chose the sample example.
bool ChoseSample(const std::string& exampleKey);

} // namespace lessons
