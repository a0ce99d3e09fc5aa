// Lesson 5v: the emitter follower with base series resistor Rv. Its gain is taken as 1; the
// learner chooses the emitter voltage URE (UB/2 offered). The page derives RE = Ra, Ib, UB0, Rv,
// reing and Ck, then asks for the generator resistance Rgen (own values only) for rausg. The
// rows, values and steps it shares with lesson 5s are the follower family's
// (lessons/follower_family.h).
#include "lessons/lesson5v.h"

#include <array>

#include "gfx/kit.h"
#include "lessons/follower_family.h"
#include "lessons/join.h"
#include "model/circuits.h"

namespace lessons {

using ui::TextRow;

namespace {

// clang-format off
// x, y, font, role, spacing, text. Each "~" of the first two lines is doubled three pixels
// lower into an approximately-equal sign; the lines from y = 42 on are the family's.
constexpr TextRow kExplanation[] = {
    {  3, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Kollektorschaltung, auch Emitterfolger genannt, hat eine vu ~ 1 .  Es ist  uE ~ ue ,"},
    {  3, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "und  vi ~ ß , weil iE ~ ic = ß * iB .   Somit wird die Leistungsverstärkung vp = vu * vi ~ ß ."},
    {302, 21, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    {373, 21, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    { 38, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    { 96, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    {395, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
};

// Worksheet head, rows 6 to 9 from column 2 (the value pages print rows 6 to 8 again).
constexpr FormRow kHead[] = {
    {6, "geg.:  UB =     V; Ic =     mA ;   ß ≈ B ≈     ;   "},
    {7, "      URE =     V; UBE =     V ; rCE =     kΩ ;    "},
    {8, "      fgu =     Hz ;             rBE =     kΩ      "},
    {9, "ges.: RE, Rv, reing, Ck, rausg                     "},
};
// Rows 13 to 23 of the solution; rows 10 to 12 and 24 to 28 are the family's.
constexpr FormRow kSolution[] = {
    {13, "                                                   "},
    {14, "           Ic        mA                            "},
    {15, "      Ib = ─── = ────── =    µA                    "},
    {16, "            B                                      "},
    {17, "      UB0 = UBE + URE =     V +     V =     V      "},
    {18, "                                                   "},
    {19, "           UB - UB0       V -     V                "},
    {20, "      Rv = ──────── = ───────────── =       kΩ     "},
    {21, "              Ib             µA                    "},
    {22, "      reing= Rv ║ (rBE + ß∙RE) =                   "},
    {23, "           =     kΩ ║ (   kΩ +    ∙    kΩ) =     kΩ"},
};

// Result underlines: {x from, x to, y, doubled}; rausg's is the family's.
constexpr Underline kUnderlines[] = {
    {202, 246, 173},         // RE
    {209, 254, 238, false},  // Ib
    {321, 366, 270, false},  // UB0
    {311, 374, 317},         // Rv
    {365, 415, 365},         // reing
    {359, 413, 398},         // Ck
};

// Result cells of rows 14 to 23: {row, col, mask, value = quantity x mul / div}.
constexpr ResultCell kCells[] = {
    {14, 20, "#.#",    {&model::Quantities::Ic}},
    {15, 27, "##.#",   {&model::Quantities::Ib, 1e6}},
    {16, 19, nullptr,  {&model::Quantities::B}},  // free format
    {17, 26, "#.##",   {&model::Quantities::UBE}},
    {17, 33, "##.##",  {&model::Quantities::URE}},
    {17, 41, "##.##",  {&model::Quantities::UB0}},
    {19, 24, "##.#",   {&model::Quantities::UB}},
    {19, 31, "##.##",  {&model::Quantities::UB0}},
    {20, 40, "####.#", {&model::Quantities::Rv, 1, 1000}},
    {21, 27, "##.#",   {&model::Quantities::Ib, 1e6}},
    {23, 15, "####",   {&model::Quantities::Rv, 1, 1000}},
    {23, 25, "#.#",    {&model::Quantities::rBE}},
    {23, 33, "###",    {&model::Quantities::B}},
    {23, 38, "#.#",    {&model::Quantities::RE, 1, 1000}},
    {23, 47, "####",   {&model::Quantities::reing, 1, 1000}},
};

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr ResultCause kCauses[] = {
    {+[](const model::Quantities& q) { return q.IcA == 0.0f; },  kCauseIc},
    {+[](const model::Quantities& q) { return q.B == 0.0f; },    kCauseB},
    {+[](const model::Quantities& q) { return q.Ib == 0.0f; },   kCauseIbRv},
    {+[](const model::Quantities& q) { return q.Rv == 0.0f; },   "UB = UB0 ergibt Rv = 0"},
    {+[](const model::Quantities& q) { return q.Rin == 0.0f; },  kCauseRinZero},
    {+[](const model::Quantities& q) { return q.fgu == 0.0f; },  kCauseFgu},
    {+[](const model::Quantities& q) { return q.RE == 0.0f; },   kCauseREZero},
    {+[](const model::Quantities& q) { return q.Rg == 0.0f; },   kCauseRgZero},
};
constexpr model::QuantityRef kResults[] = {&model::Quantities::RE, &model::Quantities::Ib, &model::Quantities::Rv, &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::rausg};
// clang-format on

// The explanation page and the sheet: the family's rows around this lesson's own.
const auto kExplainRows = Join(kExplanation, kFollowerExplanationTail);
const auto kForm = Join(kHead, kFollowerSolutionTop, kSolution, kFollowerSolutionBottom);
const auto kAllUnderlines = Join(kUnderlines, kFollowerRausgUnderline);
const auto kValues = Join(kFollowerValues, kFollowerRgen);

void StartValuePage5v(SheetContext& ctx) {
    StartValuePage(ctx, std::span(kHead).first(3), 82);
}

void Hints(SheetContext& ctx) {
    StartHintsPage();
    constexpr std::array<int, 8> kInPlace{};
    DrawFollowerHints(ctx, kInPlace);
    DrawSourceResistanceBlock(ctx, 0);
}

// clang-format off
// The dimensioning: {question, heading, before, compute, cells, after, underlines, rows}.
const Stage kStages[] = {
    {nullptr, kFollowerDimensionHeading, UseHintColour, model::ComputeCircuit5v, kFollowerRECells},
    {nullptr, {}, nullptr, nullptr, kCells, PrintCouplingCapacitorCells, kUnderlines},
    {AskSourceResistance, {}, UseHintColour, model::ComputeFollowerOutput, kFollowerRow28, nullptr, kFollowerRausgUnderline},
};

// The exercise: the family's RE, then Ib, UB0, Rv and reing, then the family's Ck and rausg.
constexpr ui::Rect kIbRows[]    = {CellsAt(14, 2, 52), CellsAt(15, 2, 52), CellsAt(16, 2, 52)};
constexpr ui::Rect kUB0Row[]    = {CellsAt(17, 2, 52)};
constexpr ui::Rect kRvRows[]    = {CellsAt(19, 2, 52), CellsAt(20, 2, 52), CellsAt(21, 2, 52)};
constexpr ui::Rect kReingRows[] = {CellsAt(22, 2, 52), CellsAt(23, 2, 52)};

// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constexpr AskedResult kAsked[] = {
    {"Ib",    {&model::Quantities::Ib, 1e6},        "µA", "##.#",   CellUnit::None, 15, 27, CellsAt(15, 27, 30), kIbRows,    264, 228},
    {"UB0",   {&model::Quantities::UB0},            "V",  "##.##",  CellUnit::None, 17, 41, CellsAt(17, 41, 45), kUB0Row,    376, 260},
    {"Rv",    {&model::Quantities::Rv, 1, 1000},    "kΩ", "####.#", CellUnit::None, 20, 40, CellsAt(20, 40, 45), kRvRows,    384, 308},
    {"reing", {&model::Quantities::reing, 1, 1000}, "kΩ", "####",   CellUnit::None, 23, 46, CellsAt(23, 47, 50), kReingRows, 400, 340, Slip::Parallel, {&model::Quantities::Rv, 1, 1000}, {&model::Quantities::Rin, 1, 1000}},
};
// clang-format on

const auto kExercise = Join(kFollowerAskedRE, kAsked, kFollowerAskedOutput);

} // namespace

const LessonSheet kLesson5v = {
    .id = "5v",
    .title = "Kollektorschaltung mit Rv zur Stromansteuerung",
    .titleSpacing = 1,
    .schematic = schematics::DrawSchematic5v,
    .place = SchematicPlace::Circuits1To5,
    .supply = SupplyPlace::UnderUB,
    .explain = {.rows = kExplainRows,
                .form = kForm,
                .afterForm = kFollowerSeparator,
                .underlines = kAllUnderlines},
    .values = kValues,
    .samplePage = {.start = StartValuePage5v, .finish = FinishFollowerSample},
    .ownPage = {.start = StartValuePage5v},
    .stages = kStages,
    .results = kResults,
    .causes = kCauses,
    .hints = Hints,
    .formulas = {.rows = kFollowerFormulas},
    .exercise = kExercise,
};

} // namespace lessons
