// Lesson 5s: the emitter follower with base divider R1/Rq. As lesson 5v, with the cross-current
// factor q, the divider current Iq and the resistors Rq and R1 in place of Rv: the follower
// family's sheet (lessons/follower_family.h) with the divider's rows. Its hints and formula
// pages are lesson 5v's with changes (the formula of reing has R1 ║ Rq in place of Rv, and the
// hints add the cross-current factor q).
#include "lessons/lesson5s.h"

#include <array>

#include "gfx/kit.h"
#include "lessons/follower_family.h"
#include "lessons/hints_common.h"
#include "lessons/join.h"
#include "model/circuits.h"

namespace lessons {

using ui::TextRow;

namespace {

// clang-format off
// x, y, font, role, spacing, text. The two "~" of the second line are doubled three pixels lower
// into approximately-equal signs; the lines from y = 42 on are the family's.
constexpr TextRow kExplanation[] = {
    {  3, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Kollektorschaltung, auch Emitterfolger genannt, hat eine vu = 1, weil immer uE = ue"},
    {  3, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "und eine vi ~ ß , weil iE ~ ic = ß * iB , somit auch eine Leistungsverstärkung = ß ."},
    { 58, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    {116, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
};

// Worksheet head, rows 6 to 9 from column 2 (the value pages print rows 6 to 8 again).
constexpr FormRow kHead[] = {
    {6, "geg.:  UB =     V; Ic =     mA  ;  ß ≈ B ≈     ;   "},
    {7, "      URE =     V; UBE =     V ; rCE =     kΩ ;    "},
    {8, "      fgu =     Hz ; q =       ; rBE =     kΩ      "},
    {9, "ges.: RE, Rq, R1, reing, Ck, rausg                 "},
};
// Rows 13 to 23 of the solution; rows 17 and 21 stay empty. Rows 10 to 12 and 24 to 28 are the
// family's.
constexpr FormRow kSolution[] = {
    {13, "          Ic       mA         │Iq = q∙ Ib =        "},
    {14, "      Ib =─── =────── =    µA │   =  ∙    µA=    µA"},
    {15, "           B                                       "},
    {16, "      UB0 = UBE + URE =     V +     V =     V      "},
    {18, "         UB0      V       │   UB-UB0       V       "},
    {19, "      Rq=───= ─────=    kΩ│R1=──────= ──────=    kΩ"},
    {20, "         Iq      µA       │   Iq+Ib       µA       "},
    {22, "      reing= R1 ║ Rq ║ (rBE + ß∙RE) =              "},
    {23, "           =   kΩ║    kΩ║ (   kΩ+   ∙   kΩ) =    kΩ"},
};

// Result underlines: {x from, x to, y, doubled}; rausg's is the family's.
constexpr Underline kUnderlines[] = {
    {202, 246, 174},         // RE
    {195, 240, 222, false},  // Ib
    {375, 415, 222, false},  // Iq
    {321, 366, 254, false},  // UB0
    {169, 216, 301},         // Rq
    {373, 415, 301},         // R1
    {375, 415, 365},         // reing
    {359, 413, 398},         // Ck
};

// The formula page is lesson 5v's with reing through the divider in row 24.
constexpr FormRow kFormulaReing[] = {
    {24, " reing= R1║Rq║(rBE+ß∙RE) "},
};

// Result cells of rows 13 to 23: {row, col, mask, value = quantity x mul / div}.
constexpr ResultCell kCells[] = {
    {13, 18, "#.#",   {&model::Quantities::Ic}},
    {14, 25, "##.#",  {&model::Quantities::Ib, 1e6}},
    {15, 17, nullptr, {&model::Quantities::B}},  // free format
    {14, 37, "##",    {&model::Quantities::q}},
    {14, 40, "##.#",  {&model::Quantities::Ib, 1e6}},
    {14, 47, "####",  {&model::Quantities::Iq, 1e6}},
    {16, 26, "#.##",  {&model::Quantities::UBE}},
    {16, 33, "##.##", {&model::Quantities::URE}},
    {16, 41, "##.##", {&model::Quantities::UB0}},
    {18, 15, "##.##", {&model::Quantities::UB0}},
    {19, 22, "####",  {&model::Quantities::Rq, 1, 1000}},
    {20, 16, "###",   {&model::Quantities::Iq, 1e6}},
    {18, 40, "##.##", {&model::Quantities::UBMinusUB0}},
    {19, 47, "####",  {&model::Quantities::R1, 1, 1000}},
    {20, 41, "###",   {&model::Quantities::IbPlusIq, 1e6}},
    {23, 14, "###",   {&model::Quantities::R1, 1, 1000}},
    {23, 20, "####",  {&model::Quantities::Rq, 1, 1000}},
    {23, 29, "#.#",   {&model::Quantities::rBE}},
    {23, 35, "###",   {&model::Quantities::B}},
    {23, 39, "#.#",   {&model::Quantities::RE, 1, 1000}},
    {23, 47, "####",  {&model::Quantities::reing, 1, 1000}},
};

// The cross-current factor q, after the family's values and before Rgen; the sample page has
// no hint line for it.
constexpr DesignValue kValueQ[] = {
    {&model::Quantities::q, "q", "", 10, {}, 8, 26, " ##", Hints5And6::q, 8, 26, 8, 26, " ##"},
};

// The hints page lists the hints of lesson 5v and the q line. To make room for that line in the
// panel, each group of lesson 5v's hints stands one pixel higher than the one before it (the
// gaps between groups close), the q line follows at y = 396 and the source-resistance block
// stands 3 pixels lower; its formula box then ends at y = 462, inside the panel.
constexpr std::array<int, 8> kHintGroupDy = {0, -1, -2, -3, -4, -5, -6, -7};
constexpr int kHintQY = 396;
constexpr int kSourceBlockDy = 3;

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr ResultCause kCauses[] = {
    {+[](const model::Quantities& q) { return q.IcA == 0.0f; },      kCauseIc},
    {+[](const model::Quantities& q) { return q.B == 0.0f; },        kCauseB},
    {+[](const model::Quantities& q) { return q.Iq == 0.0f; },       kCauseIq},
    {+[](const model::Quantities& q) { return q.IbPlusIq == 0.0f; }, kCauseIqPlusIb},
    {+[](const model::Quantities& q) { return q.R1 == 0.0f; },       kCauseR1Zero},
    {+[](const model::Quantities& q) { return q.Rq == 0.0f; },       kCauseRqZero},
    {+[](const model::Quantities& q) { return q.Rin == 0.0f; },      kCauseRinZero},
    {+[](const model::Quantities& q) { return q.fgu == 0.0f; },      kCauseFgu},
    {+[](const model::Quantities& q) { return q.RE == 0.0f; },       kCauseREZero},
    {+[](const model::Quantities& q) { return q.Rg == 0.0f; },       kCauseRgZero},
};
constexpr model::QuantityRef kResults[] = {&model::Quantities::RE, &model::Quantities::Ib, &model::Quantities::Rq, &model::Quantities::R1, &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::rausg};
// clang-format on

// The explanation page and the sheet: the family's rows around this lesson's own.
const auto kExplainRows = Join(kExplanation, kFollowerExplanationTail);
const auto kForm = Join(kHead, kFollowerSolutionTop, kSolution, kFollowerSolutionBottom);
const auto kAllUnderlines = Join(kUnderlines, kFollowerRausgUnderline);
const auto kValues = Join(kFollowerValues, kValueQ, kFollowerRgen);

void StartValuePage5s(SheetContext& ctx) {
    StartValuePage(ctx, std::span(kHead).first(3), 80);
}

void Hints(SheetContext& ctx) {
    StartHintsPage();
    DrawFollowerHints(ctx, kHintGroupDy);
    const std::span<const TextRow> qHint = kValueQ[0].hints;
    DrawRowsShifted(qHint, kHintQY - qHint.front().y);
    DrawSourceResistanceBlock(ctx, kSourceBlockDy);
}

// clang-format off
// The dimensioning: {question, heading, before, compute, cells, after, underlines, rows}.
const Stage kStages[] = {
    {nullptr, kFollowerDimensionHeading, UseHintColour, model::ComputeCircuit5s, kFollowerRECells},
    {nullptr, {}, nullptr, nullptr, kCells, PrintCouplingCapacitorCells, kUnderlines},
    {AskSourceResistance, {}, UseHintColour, model::ComputeFollowerOutput, kFollowerRow28, nullptr, kFollowerRausgUnderline},
};

// The exercise: the family's RE, then Ib and Iq, UB0, Rq and R1, reing, then the family's Ck and
// rausg. Rows 13, 14, 18 to 20 hold two formulas each, left and right of the "│". reing has
// three branches and no slip of two.
constexpr ui::Rect kIbRows[]    = {CellsAt(13, 2, 31),  CellsAt(14, 2, 31), CellsAt(15, 2, 52)};
constexpr ui::Rect kIqRows[]    = {CellsAt(13, 33, 52), CellsAt(14, 33, 52)};
constexpr ui::Rect kUB0Row[]    = {CellsAt(16, 2, 52)};
constexpr ui::Rect kRqRows[]    = {CellsAt(18, 2, 27),  CellsAt(19, 2, 27), CellsAt(20, 2, 27)};
constexpr ui::Rect kR1Rows[]    = {CellsAt(18, 29, 52), CellsAt(19, 29, 52), CellsAt(20, 29, 52)};
constexpr ui::Rect kReingRows[] = {CellsAt(22, 2, 52),  CellsAt(23, 2, 52)};

// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constexpr AskedResult kAsked[] = {
    {"Ib",    {&model::Quantities::Ib, 1e6},        "µA", "##.#",  CellUnit::None, 14, 25, CellsAt(14, 25, 28), kIbRows,    232, 196},
    {"Iq",    {&model::Quantities::Iq, 1e6},        "µA", "####",  CellUnit::None, 14, 47, CellsAt(14, 47, 50), kIqRows,    392, 196},
    {"UB0",   {&model::Quantities::UB0},            "V",  "##.##", CellUnit::None, 16, 41, CellsAt(16, 41, 45), kUB0Row,    376, 244},
    {"Rq",    {&model::Quantities::Rq, 1, 1000},    "kΩ", "####",  CellUnit::None, 19, 22, CellsAt(19, 22, 25), kRqRows,    200, 276},
    {"R1",    {&model::Quantities::R1, 1, 1000},    "kΩ", "####",  CellUnit::None, 19, 46, CellsAt(19, 47, 50), kR1Rows,    392, 276},
    {"reing", {&model::Quantities::reing, 1, 1000}, "kΩ", "####",  CellUnit::None, 23, 46, CellsAt(23, 47, 50), kReingRows, 400, 340},
};
// clang-format on

const auto kExercise = Join(kFollowerAskedRE, kAsked, kFollowerAskedOutput);

} // namespace

const LessonSheet kLesson5s = {
    .id = "5s",
    .title = "Kollektorschaltung mit R1/Rq als Spannungsansteuerung",
    .titleSpacing = 1,
    .schematic = schematics::DrawSchematic5s,
    .place = SchematicPlace::Circuits1To5,
    .supply = SupplyPlace::UnderUB,
    .explain = {.rows = kExplainRows,
                .form = kForm,
                .afterForm = kFollowerSeparator,
                .underlines = kAllUnderlines},
    .values = kValues,
    .samplePage = {.start = StartValuePage5s, .finish = FinishFollowerSample},
    .ownPage = {.start = StartValuePage5s},
    .stages = kStages,
    .results = kResults,
    .causes = kCauses,
    .hints = Hints,
    .formulas = {.rows = kFollowerFormulas, .replaced = kFormulaReing},
    .exercise = kExercise,
};

} // namespace lessons
