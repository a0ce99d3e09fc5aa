// Lesson 5v: the common-collector stage (emitter follower) with the base series resistor Rv.
// Lesson 5s follows it step for step with the divider R1/Rq in place of Rv; the pieces both share
// are declared below the pages.
#pragma once

#include <span>
#include <string>

#include "lessons/shared_steps.h"
#include "lessons/sheet.h"

namespace lessons {

void ExplainPage5v();
void SamplePage5v();
void OwnValuesPage5v();
void DimensionPage5v(); // asks for the generator resistance Rgen when own values are used
void HintsPage5v();
void FormulaPage5v();

// --- Shared with lesson 5s ---

// The explanation lines from y = 42 on (with the "°" over "phi=0°"), the same in both lessons.
std::span<const KitLine> FollowerExplanationTail();

// Rows 10 to 12 (RE) and 24 to 28 (Ck, rausg) of the solution template, the same in both.
std::span<const FormRow> FollowerSolutionTop();
std::span<const FormRow> FollowerSolutionBottom();

// The formula page, 25 characters per row from column 55 (lesson 5s replaces the reing row).
std::span<const FormRow> FollowerFormulas();

// UB, Ic, B, URE, UBE, rCE, rBE, fgu and, for lesson 5s only, q as the ninth.
std::span<const ValueField> FollowerFields();
std::span<const SampleValue> FollowerSample();
constexpr int kFollowerValues5v = 8;

// The source-resistance hint block with its small rausg formula box, dy pixels lower.
void DrawSourceResistanceBlock(int dy);
// End of a sample page: the source-resistance block and Rgen = 2500.
void FinishFollowerSample();

// The hint lines of the sample page (orders 1 to 8), each value's group shifted by its dy, for
// a hints page. HalfUBText is formed from the current UB.
void DrawFollowerHints(std::span<const int, kFollowerValues5v> groupDy);

// The heading of the dimensioning page over the end of the explanation, then the hint colour
// for the cells.
void DrawFollowerDimensionHeading();

// The cells of the solution rows both sheets share: URE, Ra (= RE) and Ic in rows 10 to 12; Ck
// in cell (25, 45), in µF with "##.###" above 10 nF, else in nF with "##.###nF", and fgu and
// reing in row 26.
void PrintFollowerRECells();
void PrintCouplingCapacitorCells();

// Steps 5 to 11 of the dimensioning page: Rgen (asked for unless the sample was chosen), rausg
// with UC0 and URa for the views (model::ComputeFollowerOutput), row 28, the rausg underline; then
// the prompt line names the first undefined result among `results` (by the first of `causes` that
// holds), if any. Returns false when the Rgen entry was empty: the caller then runs its own-values
// page and starts its dimensioning page again.
bool FinishFollowerDimension(const std::string& exampleKey,
                             std::span<const Underline> rausgUnderline,
                             std::span<const model::QuantityRef> results,
                             std::span<const UndefinedCause> causes);

// Rg = (Rgen + rBE) / ß, the source seen from the emitter, as the last dimensioning stored it.
float SourceAtEmitter();

// clang-format off
// Causes of an undefined rausg, named after those of the lesson's own results.
constexpr const char* kCauseREZero = "RE ist 0: rausg ist unbestimmt.";
constexpr const char* kCauseRgZero = "Rgen + rBE = 0: rausg ist unbestimmt.";
// clang-format on

} // namespace lessons
