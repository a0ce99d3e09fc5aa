// Lesson 3: explanation and empty sheet, sample and own values, and the dimensioning of the
// common-emitter stage with voltage feedback through R1. The sheet is text cells in rows 6 to
// 29; the input resistance is shown by the resistance formatter.
#include "lessons/lesson3.h"

#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_1_3.h"
#include "lessons/lesson_sheet.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet.h"
#include "model/circuits.h"
#include "model/number_format.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;

namespace {

// clang-format off
// Explanation page: {x, y, font, colour role, spacing, text}, then the rule under the title.
constexpr TextRow kExplain[] = {
    {4, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Diese Emitterschaltung wird über R1 gleichspannungsgegengekoppelt = temperatursta-"},
    {4, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "bilisiert. Steigt Ic temperaturbedingt an, so wird URa größer und damit UCE und UBE"},
    {4, 42, gfx::kFontText, &ui::Theme::FgColour, 0, "kleiner. =>  Ic < . Die bei Signalansteuerung über R1 ebenfalls gegengekoppelte Wech-"},
    {4, 54, gfx::kFontText, &ui::Theme::FgColour, 0, "selspannung verursacht eine kleine Verstärkungsminderung, die in der Regel in Kauf"},
    {4, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "genommen wird. Die Verstärkung ist dann nur noch vu' .     Wählen Sie die Vorgaben:"},
    {TextRow::Line, 0, 16, 418, 16, &ui::Theme::FgColour},
};

// The empty sheet at column 2: the given rows 6 to 9 and the solution rows 10 to 29 {row, text,
// line end}; then the separator.
constexpr FormRow kSheet[] = {
    {6, "geg.:  UB =     V;  Ic =     mA ;   ß ≈ B ≈     ;  "},
    {7, "      UCE =     V; UBE =     V  ; rCE =     kΩ ;   "},
    {8, "      fgu =     Hz ; q =        ; rBE =     kΩ     "},
    {9, "ges.: Ra, Rq, R1, reing, Ck, rausg, vu'            "},
    {10, "           UB - UCE          V -     V             "},
    {11, "Lösg: Ra = ──────── = ──────────────────── =     kΩ"},
    {12, "           Ic+Ib+Iq      mA +   µA +    µA         "},
    {13, "          Ic       mA         │Iq = q∙ Ib =        "},
    {14, "      Ib =─── =────── =    µA │   =  ∙    µA =   µA"},
    {15, "           B                                       "},
    {16, "         UBE     V       │   UCE-UBE      V        "},
    {17, "      Rq=───=─────=    kΩ│R1=─────── =───── =    kΩ"},
    {18, "         Iq     µA       │    Iq+Ib      µA        "},
    {19, "      rausg ≈ Ra║rCE║R1 =    kΩ║    kΩ║   kΩ=    kΩ"},
    {20, "      Spannungsverstärkung mit Gegenkopplung = vu':"},
    {21, "      vu'= ß*rausg/rBE =    *    kΩ/   kΩ =        "},
    {22, "      reing =Rq║rBE║R1/vu'≈    kΩ║   kΩ║   kΩ/    ="},
    {23, "                                            =     Ω"},
    {24, "               1               1       "},
    {25, "      Ck =───────────── =──────────────── =      µF"},
    {26, "          2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ          "},
    {27, "      Gegenkopplungsfaktor k:                      ", false},
    {28, "      re = rBE║Rq =    kΩ║    kΩ =     kΩ          ", false},
    {29, "      k = re/(re+R1) =     kΩ/(    kΩ+    kΩ)=     ", false},
};
constexpr std::span<const FormRow> kGivenRows{kSheet, 3};  // rows 6 to 8, the value fields
constexpr TextRow kSeparator[] = {
    {TextRow::Line, 51, 80, 51, 463, &ui::Theme::FgColour},
};

// The heading of the dimensioning, and the note beside reing.
constexpr TextRow kDimensionHeading[] = {
    {TextRow::Filled, 272, 66, 417, 79, &ui::Theme::BgColour},
    {283, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Berechnung erfolgt für:"},
};
constexpr TextRow kReingNote[] = {
    {55, 356, gfx::kFontSmall, &ui::Theme::AccentColour, 0, "Erklärung für den kleinen reing siehe Menü-Punkt 's'   =>"},
};

// Result underlines: {x from, x to, y, doubled}.
constexpr Underline kUnderlines[] = {
    {372, 415, 174},         // Ra, row 11
    {191, 238, 222, false},  // Ib, row 14
    {377, 415, 222, false},  // Iq, row 14
    {162, 208, 270},         // Rq, row 17
    {372, 415, 270},         // R1, row 17
    {372, 415, 302},         // rausg, row 19
    {356, 384, 334, false},  // vu', row 21
    {372, 415, 366},         // reing, row 23
    {372, 415, 399},         // Ck, row 25
    {375, 415, 462, false},  // k, row 29
};

// Result cells: {row, col, mask (none: free format), value = quantity x mul / div, unit, width,
// tail}.
const ResultCell kCells[] = {
    {10, 27, "##.#",  {&model::Quantities::UB}},
    {10, 34, "##.#",  {&model::Quantities::UCE}},
    {11, 47, "##.#",  {&model::Quantities::Ra, 1, 1000}},
    {12, 24, "#.#",   {&model::Quantities::Ic}},
    {12, 32, "##",    {&model::Quantities::Ib, 1e6}},
    {12, 39, "###",   {&model::Quantities::Iq, 1e6}},
    {13, 18, "#.#",   {&model::Quantities::Ic}},
    {14, 25, "##.#",  {&model::Quantities::Ib, 1e6}},
    {15, 17, nullptr, {&model::Quantities::B}},
    {14, 37, "##",    {&model::Quantities::q}},
    {14, 40, "##.#",  {&model::Quantities::Ib, 1e6}},
    {14, 48, "###",   {&model::Quantities::Iq, 1e6}},
    {16, 15, "#.##",  {&model::Quantities::UBE}},
    {17, 21, "##.#",  {&model::Quantities::Rq, 1, 1000}},
    {18, 15, "###",   {&model::Quantities::Iq, 1e6}},
    {16, 39, "##.##", {&model::Quantities::UCEminusUBE}},
    {17, 47, "####",  {&model::Quantities::R1, 1, 1000}},
    {18, 40, "###",   {&model::Quantities::IbPlusIq, 1e6}},
    {19, 27, "##.#",  {&model::Quantities::Ra, 1, 1000}},
    {19, 34, "##.#",  {&model::Quantities::rCE}},
    {19, 41, "###",   {&model::Quantities::R1, 1, 1000}},
    {19, 47, "##.#",  {&model::Quantities::rausg, 1, 1000}},
    {21, 27, "###",   {&model::Quantities::B}},
    {21, 31, "##.#",  {&model::Quantities::rausg, 1, 1000}},
    {21, 38, "#.#",   {&model::Quantities::rBE}},
    {21, 45, "####",  {&model::Quantities::vu}},
    {22, 29, "##.#",  {&model::Quantities::Rq, 1, 1000}},
    {22, 36, "#.#",   {&model::Quantities::rBE}},
    {22, 42, "###",   {&model::Quantities::R1, 1, 1000}},
    {22, 48, "###",   {&model::Quantities::vu}},
    {23, 48, nullptr, {&model::Quantities::reing}, CellUnit::Resistance, 0, " "},
    {25, 46, "##.##", {&model::Quantities::Ck, 1e6}},
    {26, 31, "###",   {&model::Quantities::fgu}},
    {26, 38, nullptr, {&model::Quantities::reing}, CellUnit::Resistance, 0, " "},
    {28, 22, "#.#",   {&model::Quantities::rBE}},
    {28, 28, "##.#",  {&model::Quantities::Rq, 1, 1000}},
    {28, 37, "##.#",  {&model::Quantities::RE, 1, 1000}},
    {29, 25, "##.#",  {&model::Quantities::RE, 1, 1000}},
    {29, 33, "##.#",  {&model::Quantities::RE, 1, 1000}},
    {29, 40, "####",  {&model::Quantities::R1, 1, 1000}},
    {29, 48, "#.###", {&model::Quantities::k}},
};

// Own-values hints that differ from the hints page. The UCE hint: {value, x, y, text before and
// after HalfUBText, further lines (those of the hints page after its first), offer}.
const HalfUBHint kHalfUBHintUCE = {
    &model::Quantities::UCE, 425, 304, "* UCE ≈ UB/2 = ", " für optimale Aussteu-", kHints3.UCE.subspan(1),
    "Mit      = RETURN wählen Sie UCE = UB/2 = ",
};
constexpr TextRow kOwnFgu[] = {
    {425, 412, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* fgu ≈ 20Hz b. vollem NF-Band oder"},
    {425, 422, gfx::kFontSmall, &ui::Theme::HintColour, 0, "          300Hz beim Telefonband"},
};
// Placed at 434 so that it follows the two fgu lines at y 412 and 422 and does not cover them.
constexpr auto kOwnQ = HintAt(kHintBlockQ, 434);

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr ResultCause kCauses[] = {
    {+[](const model::Quantities& q) { return q.Ic == 0 || q.B == 0 || q.q == 0 || q.rCE == 0 || q.rBE == 0 || q.fgu == 0; },
     "Einer der Werte Ic, B, q, rCE, rBE, fgu ist null"},
    {+[](const model::Quantities& q) { return q.UCE == q.UBE; },
     "Mit UCE = UBE wird R1 null"},
};
// RE has another meaning in this lesson: the stage has no emitter resistor, and the field holds
// the re of rows 28 and 29, rBE║Rq. For the sample that is 3.5 kΩ║7.56 kΩ, about 2.39 kΩ. R1DivVu
// is the R1/vu' term of reing, about 75 kΩ / 208 = 360 Ω, which is what makes reing so small,
// about 313 Ω.
constexpr model::QuantityRef kResults[] = {&model::Quantities::Ra, &model::Quantities::Ib, &model::Quantities::Iq, &model::Quantities::Rq, &model::Quantities::R1, &model::Quantities::rausg, &model::Quantities::vu, &model::Quantities::R1DivVu,
                                     &model::Quantities::RE, &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::k};
// clang-format on

void SampleUCEText(SheetContext& ctx) {
    ctx.texts.UCEText = model::FormatUsing("##.#V", ctx.quantities.UCE);
    runtime::KitText(505, 304, ctx.theme.HintColour, gfx::kFontSmall, 0, ctx.texts.UCEText);
}

void OwnUCEHint(SheetContext& ctx) {
    FormHalfUBText(ctx);
    OfferHalfUB(ctx, kHalfUBHintUCE);
}

void OwnUCEChosen(SheetContext& ctx) {
    ctx.texts.UCEText = model::FormatUsing("##.#V", ctx.quantities.UCE);
    ClearPromptLine();
}

void OwnQPrompt(SheetContext& ctx) {
    PromptQ(ctx);
    DrawRows(kOwnQ);
}

void SampleStart(SheetContext& ctx) {
    StartPromptedValuePage(ctx, kGivenRows, gfx::kFontText, "Wählen Sie die Werte UB bis q !");
}

void OwnValuesStart(SheetContext& ctx) {
    StartPromptedValuePage(ctx, kGivenRows, gfx::kFontBar, "Wählen Sie nun die Werte UB bis q !");
}

void FgColourStep(SheetContext& ctx) {
    runtime::SetColour(ctx.theme.FgColour);
}

// clang-format off
// The design values in the order the pages ask them:
// {value, symbol, unit, sample, sample hints, sample row, col, mask,
//  own hints, input row, col, echo row, col, mask, zero rule, entry, default, default text,
//  own before, own after, sample before, sample after}
const DesignValue kValues[] = {
    {&model::Quantities::UB,  "UB",  "V",  15,    kHints3.UB,  6, 13, " ##.#", kHints3.UB,  6, 13, 6, 13, " ##.#", ZeroRule::LeaveLesson, EntryKind::Number, nullptr, nullptr, nullptr, ShowSupplyLabel, nullptr, ShowSupplyLabel},
    {&model::Quantities::Ic,  "Ic",  "mA", 2.5f,  kHints3.Ic,  6, 26, " ##.#", kHints3.Ic,  6, 26, 6, 26, " ##.#"},
    {&model::Quantities::B,   "ß",   "",   300,   kHints3.B,   6, 45, " ###",  kHints3.B,   6, 45, 6, 45, " ###"},
    {&model::Quantities::UCE, "UCE", "V",  0,     kHints3.UCE, 7, 14, "##.#",  {},          7, 14, 7, 14, "##.#",  ZeroRule::TakeDefault, EntryKind::NumberOrDefault, HalfUB, "UB/2", OwnUCEHint, OwnUCEChosen, nullptr, SampleUCEText},
    {&model::Quantities::UBE, "UBE", "V",  0.63f, kHints3.UBE, 7, 26, " #.##", kHints3.UBE, 7, 26, 7, 26, " #.##"},
    {&model::Quantities::rCE, "rCE", "kΩ", 19,    kHints3.rCE, 7, 41, " ##.#", kHints3.rCE, 7, 41, 7, 41, " ##.#"},
    {&model::Quantities::rBE, "rBE", "kΩ", 3.5f,  kHints3.rBE, 8, 41, " ##.#", kHints3.rBE, 8, 41, 8, 41, " ##.#"},
    {&model::Quantities::fgu, "fgu", "Hz", 300,   kHints3.fgu, 8, 14, "####",  kOwnFgu,     8, 14, 8, 14, "####",  ZeroRule::Restart, EntryKind::Number, nullptr, nullptr, PromptFgu},
    {&model::Quantities::q,   "q",   "",   10,    kHints3.q,   8, 26, " ##",   {},          8, 26, 8, 26, " ##",   ZeroRule::Restart, EntryKind::Number, nullptr, nullptr, OwnQPrompt, ClearPromptStep},
};

// The dimensioning: {question, heading, before, compute, cells, after, underlines, rows}.
const Stage kStages[] = {
    {nullptr, kDimensionHeading, nullptr, model::ComputeCircuit3, kCells, FgColourStep, {}, kReingNote},
    {nullptr, {}, nullptr, nullptr, {}, nullptr, kUnderlines},
    {nullptr, {}, ClearPromptStep},
};

// The exercise, in text cells (CellsAt, SheetRow). The rows 13 to 18 hold two formulas each, left
// and right of the rule in column 32 (Ib, Iq) and 27 (Rq, R1).
constexpr ui::Rect kRaRows[] = {SheetRow(10), SheetRow(11), SheetRow(12)};
constexpr ui::Rect kIbRows[] = {CellsAt(13, 2, 31), CellsAt(14, 2, 31), CellsAt(15, 2, 31)};
constexpr ui::Rect kIqRow[] = {CellsAt(14, 33, 52)};
constexpr ui::Rect kRqRows[] = {CellsAt(16, 2, 26), CellsAt(17, 2, 26), CellsAt(18, 2, 26)};
constexpr ui::Rect kR1Rows[] = {CellsAt(16, 28, 52), CellsAt(17, 28, 52), CellsAt(18, 28, 52)};
constexpr ui::Rect kRausgRow[] = {SheetRow(19)};
constexpr ui::Rect kVuRow[] = {SheetRow(21)};
// reing's numbers stand in row 22, its result in row 23 beside the note on the small reing.
constexpr ui::Rect kReingRow[] = {SheetRow(22)};
constexpr ui::Rect kCkRows[] = {SheetRow(25), SheetRow(26)};
constexpr ui::Rect kReRow[] = {SheetRow(28)};
constexpr ui::Rect kKRow[] = {SheetRow(29)};

// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constexpr AskedResult kExercise[] = {
    {"Ra",    {&model::Quantities::Ra, 1, 1000},    "kΩ", "##.#",  CellUnit::None,       11, 47, CellsAt(11, 47, 50), kRaRows,   384, 179},
    {"Ib",    {&model::Quantities::Ib, 1e6},        "µA", "##.#",  CellUnit::None,       14, 25, CellsAt(14, 25, 28), kIbRows,   200, 227},
    {"Iq",    {&model::Quantities::Iq, 1e6},        "µA", "###",   CellUnit::None,       14, 48, CellsAt(14, 48, 50), kIqRow,    384, 227},
    {"Rq",    {&model::Quantities::Rq, 1, 1000},    "kΩ", "##.#",  CellUnit::None,       17, 21, CellsAt(17, 21, 24), kRqRows,   176, 275},
    {"R1",    {&model::Quantities::R1, 1, 1000},    "kΩ", "####",  CellUnit::None,       17, 47, CellsAt(17, 47, 50), kR1Rows,   372, 275},
    {"rausg", {&model::Quantities::rausg, 1, 1000}, "kΩ", "##.#",  CellUnit::None,       19, 47, CellsAt(19, 47, 50), kRausgRow, 404, 281},
    {"vu'",   {&model::Quantities::vu},             "",   "####",  CellUnit::None,       21, 45, CellsAt(21, 45, 48), kVuRow,    392, 324},
    {"reing", {&model::Quantities::reing},          "",   nullptr, CellUnit::Resistance, 23, 48, CellsAt(23, 47, 52), kReingRow, 392, 370},
    {"Ck",    {&model::Quantities::Ck, 1e6},        "µF", "##.##", CellUnit::None,       25, 46, CellsAt(25, 46, 50), kCkRows,   392, 403, Slip::Capacitor},
    {"re",    {&model::Quantities::RE, 1, 1000},    "kΩ", "##.#",  CellUnit::None,       28, 37, CellsAt(28, 37, 40), kReRow,    340, 436, Slip::Parallel, {&model::Quantities::rBE}, {&model::Quantities::Rq, 1, 1000}},
    {"k",     {&model::Quantities::k},              "",   "#.###", CellUnit::None,       29, 48, CellsAt(29, 48, 52), kKRow,     400, 437},
};
// clang-format on

} // namespace

const LessonSheet kLesson3 = {
    .id = "3",
    .title = "Emitterschaltung mit Spannungs-Gegenkopplung über R1",
    .titleSpacing = 1,
    .schematic = schematics::DrawSchematic3,
    .place = SchematicPlace::Circuits1To5,
    .supply = SupplyPlace::AboveUB,
    .explain = {.rows = kExplain,
                .form = kSheet,
                .afterForm = kSeparator,
                .underlines = kUnderlines},
    .values = kValues,
    .samplePage = {.start = SampleStart},
    .ownPage = {.start = OwnValuesStart, .finish = ClearPromptStep},
    .stages = kStages,
    .results = kResults,
    .causes = kCauses,
    .hints = HintsPage3,
    .formulas = {.rows = kFormulaRows3},
    .exercise = kExercise,
};

} // namespace lessons
