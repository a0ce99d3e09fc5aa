// Lesson 6s: the common-base stage with base divider R1/Rq. As lesson 6v, with the cross-current
// factor q, the divider current Iq = q∙Ib and the resistors Rq and R1 in place of Rv: the
// common-base family's sheet (lessons/common_base_family.h) with the divider's rows and the block
// from reing to CB one row lower. Its hints page is its own, its formula page the family's, which
// names only what both stages share. Its sheet prints the resistors with number masks only; the
// masks that carry units and signs ("##∙", "=####µA", "=###kΩ  ", "=####kΩ") complete the
// template as they stand.
#include "lessons/lesson6s.h"

#include "gfx/kit.h"
#include "lessons/common_base_family.h"
#include "lessons/hints_common.h"
#include "lessons/join.h"
#include "model/circuits.h"

namespace lessons {

namespace {

// clang-format off
// Worksheet head rows 9 and 10 from column 2 (rows 7 and 8 are the family's). The sample page
// prints its own row 9, with "Hz" one cell further left and the "q" where it stands here.
constexpr FormRow kHeadRows[] = {
    {9,  "      fgu =     Hz ; q =       ; rBE =     kΩ      "},
    {10, "ges.: RE, Rq, R1, reing, Ck, rausg                 "},
};
constexpr FormRow kSampleRow9 = {9, "      fgu =    Hz ;  q =       ; rBE =     kΩ      "};

// The solution rows of this lesson from column 2: rows 11 to 14, 17 and 18; the others are the
// family's. Row 17 ends after column 39.
constexpr FormRow kSolutionTop[] = {
    {11, "Lösg:      URa       V         │ aus Erfahrung:    "},
    {12, "      Ra = ─── = ───── =    kΩ │ RE≈1/15∙Ra≈    Ω  "},
    {13, "           Ic       mA         │ Iq=q∙Ib=  ∙   µA= "},
    {14, "      Ib=Ic/B=    mA/   =   µA │        =    µA    "},
};
// R1's row names the sum of the currents in parentheses; for that room its voltages stand without
// their unit, "(15.0-1.09)/  98µA".
constexpr FormRow kRowsDivider[] = {
    {17, "      Rq=UB0/Iq=     V/   µA =     kΩ "},
    {18, "      R1=(UB-UB0)/(Iq+Ib)=(    -    )/    µA=    kΩ"},
};
// The block from reing to CB stands one row lower than in lesson 6v.
constexpr int kBlockRowShift = 1;

// Result underlines: {x from, x to, y, doubled}.
constexpr Underline kUnderlines[] = {
    {200, 246, 190},         // Ra
    {362, 399, 189},         // RE
    {338, 383, 221, false},  // Iq
    {208, 247, 221, false},  // Ib
    {273, 320, 237, false},  // URE
    {304, 351, 253, false},  // UB0
    {252, 290, 269},         // Rq
    {372, 416, 285},         // R1
    {370, 414, 301},         // reing
    {355, 414, 334},         // Ck
    {360, 414, 382},         // CB
    {357, 406, 413},         // rausg
    {323, 354, 445},         // vu
};

// Result cells of this lesson: {row, col, mask, value = quantity x mul / div}; Ib's masks follow
// its size (kBaseCurrentMask, kBaseCurrentUnitMask).
constexpr ResultCell kBaseCells[] = {
    {12, 46, "####",               {&model::Quantities::RE}},
    {14, 16, "##.#",               {&model::Quantities::Ic}},
    {14, 23, "###",                {&model::Quantities::B}},
    {14, 27, kBaseCurrentMask,     {&model::Quantities::Ib, 1e6}},
    {13, 43, "##∙",                {&model::Quantities::q}},
    {13, 46, kBaseCurrentUnitMask, {&model::Quantities::Ib, 1e6}},
    {14, 42, "=####µA",            {&model::Quantities::Iq, 1e6}},
};
constexpr ResultCell kDividerCells[] = {
    {17, 18, "##.##V",   {&model::Quantities::UB0}},
    {17, 25, "####µA",   {&model::Quantities::Iq, 1e6}},
    {17, 31, "=###kΩ  ", {&model::Quantities::Rq, 1, 1000}},
    {18, 29, "##.#",     {&model::Quantities::UB}},
    {18, 34, "#.##",     {&model::Quantities::UB0}},
    {18, 40, "####µA",   {&model::Quantities::IbPlusIq, 1e6}},
    {18, 46, "=####kΩ",  {&model::Quantities::R1, 1, 1000}},
};

// The cross-current factor q, after the family's values, with its hint line at y = 424.
constexpr DesignValue kValueQ[] = {
    {&model::Quantities::q, "q", "", 10, Hints5And6::q, 9, 26, " ##", Hints5And6::q, 9, 26, 9, 26, " ##"},
};
// Below the q line the rule-of-thumb lines stand 11 pixels lower than in lesson 6v.
constexpr int kRuleOfThumbDy = 11;

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr ResultCause kCauses[] = {
    {+[](const model::Quantities& q) { return q.IcA == 0.0f; },                             kCauseIc},
    {+[](const model::Quantities& q) { return q.B == 0.0f; },                               kCauseB},
    {+[](const model::Quantities& q) { return q.Iq == 0.0f; },                              kCauseIq},
    {+[](const model::Quantities& q) { return q.IbPlusIq == 0.0f; },                        kCauseIqPlusIb},
    {+[](const model::Quantities& q) { return q.RE == 0.0f; },                              kCauseUCEIsUB},
    {+[](const model::Quantities& q) { return static_cast<double>(q.rB) + q.RE == 0.0; },   kCauseRinSum},
    {+[](const model::Quantities& q) { return q.fgu == 0.0f; },                             kCauseFguCB},
    {+[](const model::Quantities& q) { return q.rBEOhm == 0.0f; },                          kCauseRBEZero},
    {+[](const model::Quantities& q) { return static_cast<double>(q.rCEOhm) + q.Ra == 0.0; }, kCauseRausgSum},
};
constexpr model::QuantityRef kResults[] = {&model::Quantities::URa, &model::Quantities::Ra, &model::Quantities::RE, &model::Quantities::Ib, &model::Quantities::Iq, &model::Quantities::URE, &model::Quantities::Rq, &model::Quantities::R1, &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::CB, &model::Quantities::rausg, &model::Quantities::vu};
// clang-format on

// clang-format off
// The exercise: Ra, RE from the rule of thumb (no numbers of its own: its row names Ra), Ib,
// Iq, then the family's URE and UB0, Rq, R1, the family's reing to vu. The left column of rows
// 11 to 14 ends before the "│" at column 33, the rule of thumb's right of it. R1's row and the
// one below it reach the sheet's right edge: its mark stands at the foot of the blank end of
// row 17, above its unit.
// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constexpr ui::Rect kRaAt[] = {CellsAt(11, 8, 32), CellsAt(12, 8, 32), CellsAt(13, 8, 32)};
constexpr ui::Rect kIbAt[] = {CellsAt(14, 8, 32)};
constexpr ui::Rect kIqAt[] = {CellsAt(13, 34, 52)};
constexpr ui::Rect kRqAt[] = {CommonBaseRow(17)};
constexpr ui::Rect kR1At[] = {CommonBaseRow(18)};
constexpr AskedResult kTop[] = {
    {"Ra", {&model::Quantities::Ra, 1, 1000}, "kΩ", "##.#", CellUnit::None, 12, 26, CellsAt(12, 26, 29), kRaAt, 248, CommonBaseMarkY(12)},
    {"RE", {&model::Quantities::RE},          "Ω",  "####", CellUnit::None, 12, 46, CellsAt(12, 46, 49), {},    404, CommonBaseMarkY(12)},
    {"Ib", {&model::Quantities::Ib, 1e6},     "µA", "###", CellUnit::None, 14, 27, CellsAt(14, 27, 29), kIbAt, 248, CommonBaseMarkY(14), Slip::None, {nullptr}, {nullptr}, {SmallBaseCurrent, {&model::Quantities::Ib, 1e6}, "µA", "#.#"}},
    {"Iq", {&model::Quantities::Iq, 1e6},     "µA", "####", CellUnit::None, 14, 43, CellsAt(14, 42, 48), kIqAt, 388, CommonBaseMarkY(14)},
};
constexpr AskedResult kDivider[] = {
    {"Rq", {&model::Quantities::Rq, 1, 1000}, "kΩ", "###",  CellUnit::None, 17, 32, CellsAt(17, 31, 38), kRqAt, 294, CommonBaseMarkY(17)},
    {"R1", {&model::Quantities::R1, 1, 1000}, "kΩ", "####", CellUnit::None, 18, 47, CellsAt(18, 46, 52), kR1At, 404, CommonBaseMarkY(17) + 3},
};
// clang-format on
using Asked = CommonBaseAsked<kBlockRowShift>;
constexpr auto kExercise = Join(kTop, Asked::kEmitter, kDivider, Asked::kReingToCB, Asked::kOutput);

// The head, the solution and the values: the family's rows around this lesson's own.
const auto kHead = Join(kCommonBaseHeadTop, kHeadRows);
const auto kReingToCBRows = Shifted(kCommonBaseRowsReingToCB, kBlockRowShift);
const auto kReingToCBCells = Shifted(kCommonBaseReingToCBCells, kBlockRowShift);
const auto kSolution =
    Join(kSolutionTop, kCommonBaseRowsURE, kRowsDivider, kReingToCBRows, kCommonBaseRowsOutput);
const auto kValues = Join(kCommonBaseValues, kValueQ);

void Solution(SheetContext& ctx) {
    PrintCommonBaseSolution(ctx, kSolution, kBlockRowShift);
}

void StartValuePage6s(SheetContext& ctx) {
    StartCommonBaseValuePage(ctx, kHeadRows[0]);
}

void StartSamplePage6s(SheetContext& ctx) {
    StartCommonBaseValuePage(ctx, kSampleRow9);
}

void FinishSample(SheetContext&) {
    DrawRuleOfThumbHints(kRuleOfThumbDy);
}

void PrintBaseCells(SheetContext& ctx) {
    PrintWithBaseCurrentMasks(ctx, kBaseCells);
}

void Hints(SheetContext& ctx) {
    StartHintsPage();
    DrawCommonBaseHints(ctx);
    ui::DrawRows(kValueQ[0].hints);
    DrawRuleOfThumbHints(kRuleOfThumbDy);
}

// clang-format off
// The dimensioning: {question, heading, before, compute, cells, after, underlines, rows}; at its
// end the levels for the oscillogram (as in lesson 6v).
const Stage kStages[] = {
    {nullptr, kCommonBaseDimensionHeading, UseHintColour, model::ComputeCircuit6s, kCommonBaseCollectorCells, PrintBaseCells},
    {nullptr, {}, nullptr, nullptr, kCommonBaseEmitterCells},
    {nullptr, {}, nullptr, nullptr, kDividerCells},
    {nullptr, {}, nullptr, nullptr, kReingToCBCells},
    {nullptr, {}, nullptr, nullptr, kCommonBaseOutputCells, nullptr, kUnderlines},
    {nullptr, {}, ClearPromptStep, model::ComputeCommonBaseViewLevels},
};
// clang-format on

} // namespace

const LessonSheet kLesson6s = {
    .id = "6s",
    .title = "Basisschaltung mit R1/Rq als Spannungsansteuerung",
    .titleSpacing = 1,
    .schematic = schematics::DrawSchematic6s,
    .place = SchematicPlace::Circuit6,
    .supply = SupplyPlace::UnderUBOfCircuit6,
    .explain = {.rows = kCommonBaseExplanation,
                .form = kHead,
                .afterForm = kCommonBaseHeadSeparator,
                .underlines = kUnderlines,
                .hook = Solution},
    .values = kValues,
    .samplePage = {.start = StartSamplePage6s, .finish = FinishSample},
    .ownPage = {.start = StartValuePage6s},
    .stages = kStages,
    .results = kResults,
    .causes = kCauses,
    .hints = Hints,
    .formulas = {.rows = kCommonBaseFormulas},
    .exercise = kExercise,
};

} // namespace lessons
