// The emitter followers, lessons 5v (base series resistor Rv) and 5s (base divider R1/Rq): the
// rows, values and steps both sheets share. Lesson 5v's sheet is this base with its own rows for
// Rv; lesson 5s's the same base with the divider's rows and the cross-current factor q.
#pragma once

#include <span>

#include "lessons/lesson_sheet.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet.h"

namespace lessons {

// clang-format off
// The tables are defined constinit: the lessons' tables joined from them at start-up read them
// filled.
// The explanation lines from y = 42 on (with the "°" over "phi=0°") and the rule under the title.
extern const ui::TextRow kFollowerExplanationTail[5];
// The separator left of the sheet, drawn after the form.
extern const ui::TextRow kFollowerSeparator[1];
// Rows 10 to 12 (RE) and 24 to 28 (Ck, rausg) of the solution template.
extern const FormRow kFollowerSolutionTop[3];
extern const FormRow kFollowerSolutionBottom[5];
// The formula page, 25 characters per row from column 55 (lesson 5s replaces the reing row).
extern const FormRow kFollowerFormulas[14];

// UB, Ic, B, URE, UBE, rCE, rBE, fgu; then Rgen, asked by the dimensioning (lesson 5s has q
// between them).
extern const DesignValue kFollowerValues[8];
extern const DesignValue kFollowerRgen[1];

// The heading of the dimensioning over the end of the explanation.
extern const ui::TextRow kFollowerDimensionHeading[2];
// URE, Ra (= RE) and Ic in rows 10 to 12.
extern const ResultCell kFollowerRECells[3];
// Row 28: rausg with RE, rBE, Rgen (through the resistance formatter) and ß.
extern const ResultCell kFollowerRow28[5];
// The rausg underline, the last of both sheets.
extern const Underline kFollowerRausgUnderline[1];
// clang-format on

// The end of a sample page: the source-resistance block.
void FinishFollowerSample(SheetContext& ctx);
// The source-resistance hint block with its small rausg formula box, dy pixels lower.
void DrawSourceResistanceBlock(const SheetContext& ctx, int dy);
// The hint lines of the sample page (UB to fgu), each value's group shifted by its dy.
void DrawFollowerHints(SheetContext& ctx, std::span<const int, 8> groupDy);

// Ck in cell (25, 45), in µF with "##.###" above 10 nF, else in nF with "##.###nF", then fgu and
// reing in row 26.
void PrintCouplingCapacitorCells(SheetContext& ctx);
// The Rgen question of the dimensioning (own values only): false for an empty entry.
bool AskSourceResistance(SheetContext& ctx);

// The asked results both sheets share: RE (rows 10 to 12) first, Ck and rausg (rows 24 to 28)
// last. A field that ends at the sheet's last column is typed from the blank before it, so that
// five characters fit.
extern const AskedResult kFollowerAskedRE[1];
extern const AskedResult kFollowerAskedOutput[2];

// clang-format off
// Causes of an undefined rausg, named after those of the lesson's own results.
constexpr const char* kCauseREZero = "RE ist 0";
constexpr const char* kCauseRgZero = "Rgen + rBE ist 0";
// clang-format on

} // namespace lessons
