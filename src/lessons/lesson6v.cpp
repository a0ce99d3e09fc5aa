// Lesson 6v: the common-base stage with base series resistor Rv. The learner chooses UCE (UB/2
// offered); the rest of the supply voltage is shared between Ra and RE by the rule of thumb
// RE = Ra/15. The page derives URa, Ra, RE, Ib, URE, UB0, Rv, the input resistance reing of a few
// ohms, the capacitors Ck and CB, rausg and vu. The rows, values, cells and steps it shares with
// lesson 6s are the common-base family's (lessons/common_base_family.h).
#include "lessons/lesson6v.h"

#include "gfx/kit.h"
#include "lessons/common_base_family.h"
#include "lessons/join.h"
#include "model/circuits.h"

namespace lessons {

namespace {

// clang-format off
// Worksheet head rows 9 and 10 from column 2 (rows 7 and 8 are the family's).
constexpr FormRow kHeadRows[] = {
    {9,  "      fgu =    Hz ;              rBE =     kΩ      "},
    {10, "ges.: RE, Rv, reing, Ck, rausg                     "},
};

// The solution rows of this lesson from column 2: rows 11 to 14, 17 and 25; the others are the
// family's.
constexpr FormRow kSolutionTop[] = {
    {11, "Lösg:      URa       V          │ aus Erfahrung:   "},
    {12, "      Ra = ─── = ───── =    kΩ  │=> RE ≈ 1/15∙Ra = "},
    {13, "           Ic       mA          │      = 1/15∙    Ω"},
    {14, "      Ib=Ic/B=    mA/   =    µA │      =    Ω      "},
};
constexpr FormRow kRowRv[] = {
    {17, "      Rv=(UB-UB0)/Ib=(    V -    V)/   µA =     kΩ "},
};
constexpr FormRow kRowBlank[] = {
    {25, "                                                   "},
};

// Result underlines: {x from, x to, y, doubled}.
constexpr Underline kUnderlines[] = {
    {200, 246, 190},         // Ra
    {334, 367, 222},         // RE
    {215, 254, 222, false},  // Ib
    {273, 320, 237, false},  // URE
    {304, 351, 253, false},  // UB0
    {357, 407, 269},         // Rv
    {370, 414, 285},         // reing
    {357, 414, 318},         // Ck
    {362, 414, 366},         // CB
    {362, 406, 413},         // rausg
    {325, 352, 445},         // vu
};

// Result cells of this lesson: {row, col, mask, value = quantity x mul / div}; Ib's mask follows
// its size (kBaseCurrentMask). Ra and RE go through the resistance formatter: Ra's slot "    Ω"
// after "1/15∙" in row 13 is five cells wide and ends in the sheet's last column, so that a text
// of four cells ("470Ω", "47kΩ") stands right-aligned in it and its "Ω" covers the template's
// instead of standing before it. RE follows "=".
constexpr ResultCell kBaseCells[] = {
    {13, 48, nullptr,          {&model::Quantities::Ra}, CellUnit::Resistance, 5},
    {14, 43, nullptr,          {&model::Quantities::RE}, CellUnit::Resistance},
    {14, 16, "##.#",           {&model::Quantities::Ic}},
    {14, 23, "###",            {&model::Quantities::B}},
    {14, 28, kBaseCurrentMask, {&model::Quantities::Ib, 1e6}},
};
constexpr ResultCell kRvCells[] = {
    {17, 24, "##.#",           {&model::Quantities::UB}},
    {17, 31, "#.##",           {&model::Quantities::UB0}},
    {17, 38, kBaseCurrentMask, {&model::Quantities::Ib, 1e6}},
    {17, 45, "#####",          {&model::Quantities::Rv, 1, 1000}},
};

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr ResultCause kCauses[] = {
    {+[](const model::Quantities& q) { return q.IcA == 0.0f; },                             kCauseIc},
    {+[](const model::Quantities& q) { return q.B == 0.0f; },                               kCauseB},
    {+[](const model::Quantities& q) { return q.Ib == 0.0f; },                              kCauseIbRv},
    {+[](const model::Quantities& q) { return q.RE == 0.0f; },                              kCauseUCEIsUB},
    {+[](const model::Quantities& q) { return static_cast<double>(q.rB) + q.RE == 0.0; },   kCauseRinSum},
    {+[](const model::Quantities& q) { return q.fgu == 0.0f; },                             kCauseFguCB},
    {+[](const model::Quantities& q) { return q.rBEOhm == 0.0f; },                          kCauseRBEZero},
    {+[](const model::Quantities& q) { return static_cast<double>(q.rCEOhm) + q.Ra == 0.0; }, kCauseRausgSum},
};
constexpr model::QuantityRef kResults[] = {&model::Quantities::URa, &model::Quantities::Ra, &model::Quantities::RE, &model::Quantities::Ib, &model::Quantities::URE, &model::Quantities::Rv, &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::CB, &model::Quantities::rausg, &model::Quantities::vu};
// clang-format on

// clang-format off
// The exercise: Ra, RE from the rule of thumb (the formatter's unit), Ib, then the family's URE
// and UB0, Rv, the family's reing to vu. The left column of rows 11 to 14 ends before the "│" at
// column 34, the rule of thumb's right of it. Rv's row and the one below it reach the sheet's
// right edge: its mark stands at the foot of the blank end of row 16, above its unit.
// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constexpr ui::Rect kRaAt[] = {CellsAt(11, 8, 33), CellsAt(12, 8, 33), CellsAt(13, 8, 33)};
constexpr ui::Rect kREAt[] = {CellsAt(13, 35, 52)};
constexpr ui::Rect kIbAt[] = {CellsAt(14, 8, 33)};
constexpr ui::Rect kRvAt[] = {CommonBaseRow(17)};
constexpr AskedResult kTop[] = {
    {"Ra", {&model::Quantities::Ra, 1, 1000}, "kΩ", "##.#",  CellUnit::None,       12, 26, CellsAt(12, 26, 29), kRaAt, 250, CommonBaseMarkY(12)},
    {"RE", {&model::Quantities::RE},          "Ω",  nullptr, CellUnit::Resistance, 14, 43, CellsAt(14, 43, 47), kREAt, 378, CommonBaseMarkY(14)},
    {"Ib", {&model::Quantities::Ib, 1e6},     "µA", "###",  CellUnit::None,       14, 28, CellsAt(14, 28, 30), kIbAt, 256, CommonBaseMarkY(14), Slip::None, {nullptr}, {nullptr}, {SmallBaseCurrent, {&model::Quantities::Ib, 1e6}, "µA", "#.#"}},
};
constexpr AskedResult kRv[] = {
    {"Rv", {&model::Quantities::Rv, 1, 1000}, "kΩ", "#####", CellUnit::None,       17, 45, CellsAt(17, 45, 49), kRvAt, 404, CommonBaseMarkY(16) + 3},
};
// clang-format on
using Asked = CommonBaseAsked<0>;
constexpr auto kExercise = Join(kTop, Asked::kEmitter, kRv, Asked::kReingToCB, Asked::kOutput);

// The head and the solution: the family's rows around this lesson's own.
const auto kHead = Join(kCommonBaseHeadTop, kHeadRows);
const auto kSolution = Join(kSolutionTop, kCommonBaseRowsURE, kRowRv, kCommonBaseRowsReingToCB,
                            kRowBlank, kCommonBaseRowsOutput);

void Solution(SheetContext& ctx) {
    PrintCommonBaseSolution(ctx, kSolution, 0);
}

void StartValuePage6v(SheetContext& ctx) {
    StartCommonBaseValuePage(ctx, kHeadRows[0]);
}

void FinishSample(SheetContext&) {
    DrawRuleOfThumbHints(0);
}

void PrintBaseCells(SheetContext& ctx) {
    PrintWithBaseCurrentMasks(ctx, kBaseCells);
}

void PrintRvCells(SheetContext& ctx) {
    PrintWithBaseCurrentMasks(ctx, kRvCells);
}

void Hints(SheetContext& ctx) {
    StartHintsPage();
    DrawCommonBaseHints(ctx);
    DrawRuleOfThumbHints(0);
}

// clang-format off
// The dimensioning: {question, heading, before, compute, cells, after, underlines, rows}; at its
// end the output level for the oscillogram, UC0 (its lower level is URE).
const Stage kStages[] = {
    {nullptr, kCommonBaseDimensionHeading, UseHintColour, model::ComputeCircuit6v, kCommonBaseCollectorCells, PrintBaseCells},
    {nullptr, {}, nullptr, nullptr, kCommonBaseEmitterCells, PrintRvCells},
    {nullptr, {}, nullptr, nullptr, kCommonBaseReingToCBCells},
    {nullptr, {}, nullptr, nullptr, kCommonBaseOutputCells, nullptr, kUnderlines},
    {nullptr, {}, ClearPromptStep, model::ComputeCommonBaseViewLevels},
};
// clang-format on

} // namespace

const LessonSheet kLesson6v = {
    .id = "6v",
    .title = "Basisschaltung mit Rv zur Stromansteuerung",
    .titleSpacing = 1,
    .schematic = schematics::DrawSchematic6v,
    .place = SchematicPlace::Circuit6,
    .supply = SupplyPlace::UnderUBOfCircuit6,
    .explain = {.rows = kCommonBaseExplanation,
                .form = kHead,
                .afterForm = kCommonBaseHeadSeparator,
                .underlines = kUnderlines,
                .hook = Solution},
    .values = kCommonBaseValues,
    .samplePage = {.start = StartValuePage6v, .finish = FinishSample},
    .ownPage = {.start = StartValuePage6v},
    .stages = kStages,
    .results = kResults,
    .causes = kCauses,
    .hints = Hints,
    .formulas = {.rows = kCommonBaseFormulas},
    .exercise = kExercise,
};

} // namespace lessons
