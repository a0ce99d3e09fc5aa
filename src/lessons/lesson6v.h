// Lesson 6v: the common-base stage whose base is fed through the series resistor Rv. Lesson 6s
// follows it step for step with the divider R1/Rq in place of Rv and shows its formula page; the
// pieces both share are declared below the pages.
#pragma once

#include <span>

#include "lessons/sheet.h"

namespace lessons {

void ExplainPage6v();
void SamplePage6v();
void OwnValuesPage6v();
void DimensionPage6v();
void HintsPage6v();
void FormulaPage6v(); // also the formula page of lesson 6s

// --- Shared with lesson 6s ---

// The six explanation lines with the "°" of "phi = 0°".
std::span<const KitLine> CommonBaseExplanation();
// Rows 7 and 8 of the worksheet head (the given values up to rCE), the same in both lessons.
std::span<const FormRow> CommonBaseHeadTop();

// Step 1 of the value pages: head rows 7 and 8 and the lesson's row 9 again (this blanks the
// value fields), the separator at x = 50, the cleared hint panel and the cleared supply value
// under "+UB"; then the hint colour.
void StartCommonBaseValuePage(const FormRow& row9);

// UB, Ic, B, UCE, UBE, rCE, rBE, fgu and, for lesson 6s only, q as the ninth.
std::span<const ValueField> CommonBaseFields();
std::span<const SampleValue> CommonBaseSample();
constexpr size_t kCommonBaseValues6v = 8;

// The two hint lines on the rule of thumb RE = Ra/15, dy pixels below y = 424 and 434.
void DrawRuleOfThumbHints(int dy);
// The hint lines of orders 1 to 8 at once (HalfUBText formed from the current UB), for a hints
// page.
void DrawCommonBaseHints();

// Solution rows that both sheets share: URE and UB0 (rows 15, 16), the block from reing to CB
// (rows 18 to 24 in lesson 6v, one row lower in lesson 6s) and rausg and vu (rows 26 to 29).
std::span<const FormRow> CommonBaseRowsURE();
void PrintReingToCBRows(int rowShift);
std::span<const FormRow> CommonBaseRowsOutput();

// The start of the dimensioning page: the heading, then the hint colour for the cells.
void StartCommonBaseDimension();

// The mask of a base current in µA: "#.#" below 10 µA (the single-precision constant 1E-5),
// else "###"; with the unit "µA" appended when asked for.
const char* BaseCurrentMask(bool withUnit);

// The cells both sheets share, in the order the pages print them: URa, Ra and Ic (rows 11 to
// 13); URE and UB0 (rows 15, 16); the block from reing to CB, rowShift rows lower; rausg and vu
// (rows 26 to 29).
void PrintCollectorCells();
void PrintEmitterCells();
void PrintReingToCBCells(int rowShift);
void PrintOutputCells();

// The end of the dimensioning page: the underlines, the cleared bottom bar, the levels for the
// oscillogram (model::ComputeCommonBaseViewLevels: it draws the output level from UC0 and labels
// the lower level, read from UB0, "URE"); then the prompt line names the cause of an undefined
// result, if any.
void FinishCommonBaseDimension(std::span<const Underline> underlines,
                               std::span<const model::QuantityRef> results,
                               std::span<const UndefinedCause> causes);

// rBE / ß, the base resistance seen from the emitter, as the last dimensioning stored it.
float BaseAtEmitter();

// clang-format off
// Causes of undefined results that both common-base lessons name.
constexpr const char* kCauseUCEIsUB  = "UCE = UB ergibt Ra = RE = 0: Ck ist unbestimmt.";
constexpr const char* kCauseRinSum   = "RE + rBE/ß = 0: reing und Ck sind unbestimmt.";
constexpr const char* kCauseFguCB    = "fgu ist 0 Hz: Ck und CB sind unbestimmt.";
constexpr const char* kCauseRBEZero  = "rBE ist 0 kΩ: Ck, CB und vu sind unbestimmt.";
constexpr const char* kCauseRausgSum = "rCE + Ra = 0: rausg und vu sind unbestimmt.";
// clang-format on

} // namespace lessons
