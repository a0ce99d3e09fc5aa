// Lesson 1: explanation and empty sheet, sample and own values, and the dimensioning of the
// common-emitter stage with base series resistor Rv. The sheet is text cells in rows 7 to 29;
// only the gain is printed by the kit.
#include "lessons/lesson1.h"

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
// Explanation page: {x, y, font, colour role, spacing, text}, then the rule under the title. The
// small signs of font 32 sit in the gaps of the fourth line: the degree sign after 180 and the
// arrows after UBE, Ib, Ic, URa (up, code 24) and UCE (down, code 25).
constexpr TextRow kExplain[] = {
    {4,   18, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Emitterschaltung ist die Standard-Spannungsverstärkerschaltung. Diese Schaltungs-"},
    {4,   30, gfx::kFontText, &ui::Theme::FgColour, 0, "variante, mit der Basisstromstabilisierung durch Rv >> RBE  ist am einfachsten. Grund-"},
    {4,   42, gfx::kFontText, &ui::Theme::FgColour, 0, "sätzlich dreht jede Emitterschaltung die Phase des Signals vom Eingang zum Ausgang"},
    {4,   54, gfx::kFontText, &ui::Theme::FgColour, 0, "hin um 180°  .  Grund: pos. Halbwelle ue = UBE   --> Ib   --> Ic   --> URa   --> UCE   = neg."},
    {4,   66, gfx::kFontText, &ui::Theme::FgColour, 0, "Hw. ua. Die Emitterschaltung hat gegenüber Kollektor- und Basisschaltung die größte vu."},
    {54,  55, gfx::kFontSmall, &ui::Theme::FgColour, 0, "°"},
    {216, 56, gfx::kFontSmall, &ui::Theme::FgColour, 0, "↑"},
    {251, 56, gfx::kFontSmall, &ui::Theme::FgColour, 0, "↑"},
    {286, 56, gfx::kFontSmall, &ui::Theme::FgColour, 0, "↑"},
    {333, 56, gfx::kFontSmall, &ui::Theme::FgColour, 0, "↑"},
    {380, 56, gfx::kFontSmall, &ui::Theme::FgColour, 0, "↓"},
    {4,   80, gfx::kFontText, &ui::Theme::FgColour, 0, "Zur Dimensionierung der Bauelemente sind folgende Werte vorzugeben:"},
    {TextRow::Line, 0, 16, 418, 16, &ui::Theme::FgColour},
};

// The sheet at column 2: {row, text, line end}. Rows 26 to 29 have no line end, so that the
// screen never scrolls.
constexpr FormRow kForm[] = {
    {7,  "  geg.: UB =    V ; Ic =     mA ;   ß ≈ B ≈     ;  "},
    {8,  "        UCE=    V ; UBE =     V ; rCE =     kΩ ;   "},
    {9,  "        fgu =    Hz               rBE =    kΩ      "},
    {10, "  ges.: Ra, Rv, reing, Ck, rausg, vu               "},
    {11, "             URa       V                           "},
    {12, "Lösung: Ra = ─── = ────── =     kΩ                 "},
    {13, "             Ic        mA                          "},
    {14, "        Ib = Ic/B =    mA/    =    µA              "},
    {15, "                                                   "},
    {16, "             UB - UBE       V -     V              "},
    {17, "        Rv = ──────── = ───────────── =      kΩ    "},
    {18, "                Ib             µA                  "},
    {19, "                                                   "},
    {20, "        reing = Rv ║ rBE ≈     kΩ ║    kΩ =     kΩ "},
    {21, "                 1               1                 "},
    {22, "        Ck=─────────────= ──────────────── =     µF"},
    {23, "           2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ         "},
    {24, "                                                   "},
    {25, "        rausg = Ra ║ rCE ≈     kΩ║    kΩ =      kΩ "},
    {26, "             u2   i2∙rausg     rausg            kΩ ", false},
    {27, "        vu = ── = ──────── = ß∙───── =    ∙───────=", false},
    {28, "             u1   i1∙reing     reing            kΩ ", false},
    {29, "                                     =             ", false},
};
constexpr std::span<const FormRow> kGivenRows{kForm, 3};  // rows 7 to 9, the value fields

// The separator left of the sheet and the rule above the prompt line.
constexpr TextRow kSheetRules[] = {
    {TextRow::Line, 64, 98,  64,  463, &ui::Theme::FgColour},
    {TextRow::Line, 1,  464, 638, 464, &ui::Theme::FgColour},
};

// Result underlines: {x from, x to, y, doubled}.
constexpr Underline kUnderlines[] = {
    {238, 279, 190},         // Ra, row 12
    {259, 304, 222, false},  // Ib, row 14
    {333, 383, 270},         // Rv, row 17
    {363, 407, 318},         // reing, row 20
    {365, 415, 350},         // Ck, row 22
    {355, 409, 398},         // rausg, row 25
    {317, 345, 460},         // vu, row 29
};

// Result cells: {row, col, mask, value = quantity x mul / div}.
constexpr ResultCell kCells[] = {
    {11, 21, "##.#",  {&model::Quantities::URa}},
    {12, 30, "##.#",  {&model::Quantities::Ra, 1, 1000}},
    {13, 22, "#.#",   {&model::Quantities::Ic}},
    {14, 22, "#.#",   {&model::Quantities::Ic}},
    {14, 33, "##.#",  {&model::Quantities::Ib, 1e6}},
    {14, 28, "###",   {&model::Quantities::B}},
    {16, 26, "##.#",  {&model::Quantities::UB}},
    {16, 34, "#.##",  {&model::Quantities::UBE}},
    {17, 42, "#####", {&model::Quantities::Rv, 1, 1000}},
    {18, 29, "##.#",  {&model::Quantities::Ib, 1e6}},
    {20, 29, "####",  {&model::Quantities::Rv, 1, 1000}},
    {20, 38, "#.#",   {&model::Quantities::rBE}},
    {20, 46, "##.#",  {&model::Quantities::reing, 1, 1000}},
    {22, 46, "##.##", {&model::Quantities::Ck, 1e6}},
    {23, 32, "###",   {&model::Quantities::fgu}},
    {23, 38, "##.#",  {&model::Quantities::reing, 1, 1000}},
    {25, 29, "##.#",  {&model::Quantities::Ra, 1, 1000}},
    {25, 36, "##.#",  {&model::Quantities::rCE}},
    {25, 45, "##.#",  {&model::Quantities::rausg, 1, 1000}},
    {26, 45, "##.#",  {&model::Quantities::rausg, 1, 1000}},
    {27, 41, "###",   {&model::Quantities::B}},
    {28, 45, "##.#",  {&model::Quantities::reing, 1, 1000}},
};

// The heading of the dimensioning and the rules it draws again.
constexpr TextRow kDimensionHeading[] = {
    {TextRow::Filled, 1, 80, 400, 92, &ui::Theme::BgColour},
    {4, 80, gfx::kFontText, &ui::Theme::AccentColour, 0, "Die Dimensionierung erfolgt nach den gewählten Werten :"},
};
constexpr TextRow kDimensionRules[] = {
    {TextRow::Line, 1, 205, 63,  205, &ui::Theme::FgColour},
    {TextRow::Line, 1, 464, 638, 464, &ui::Theme::FgColour},
};

// Own-values hints that differ from the hints page. The UCE hint: {value, x, y, text before and
// after HalfUBText, further lines, offer}.
constexpr TextRow kOwnUCE[] = {
    {427, 324, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  Aussteuerung.   Recht so, dann <─┘ "},
    {427, 334, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  oder auch andere UCE wählen."},
};
constexpr HalfUBHint kHalfUBHintUCE = {
    &model::Quantities::UCE, 425, 314, "* UCE ≈ UB/2 = ", " wählen für optimale", kOwnUCE,
    "Mit      = RETURN wählen Sie UCE = UB/2 = ",
};
constexpr TextRow kOwnUBE[] = {
    {425, 346, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* UBE ≈ 0.60V ... 0.65V bei "},
    {427, 356, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  Silizium-Trans. wählen."},
};
constexpr TextRow kOwnFgu[] = {
    {425, 442, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* fgu ≈ 10Hz ... 30Hz bei vollem NF-Band"},
    {427, 452, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  fgu = 300Hz beim Telefon-NF-Band"},
};

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr ResultCause kCauses[] = {
    {+[](const model::Quantities& q) { return q.Ic == 0 || q.B == 0 || q.rCE == 0 || q.rBE == 0 || q.fgu == 0; },
     "Einer der Werte Ic, B, rCE, rBE, fgu ist null"},
    {+[](const model::Quantities& q) { return q.UB == q.UBE; },
     "Mit UB = UBE werden Rv und reing null"},
};
constexpr model::QuantityRef kResults[] = {&model::Quantities::URa, &model::Quantities::Ra, &model::Quantities::Ib, &model::Quantities::Rv, &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::rausg, &model::Quantities::vu};
// clang-format on

void SampleHalfUB(SheetContext& ctx) {
    ctx.texts.HalfUBText = model::FormatUsing("##.#", static_cast<double>(ctx.quantities.UB) / 2.0);
    runtime::KitText(505, 314, ctx.theme.HintColour, gfx::kFontSmall, 0, ctx.texts.HalfUBText);
    runtime::Line(639, 350, 639, 380, ctx.theme.FgColour);
}

void OwnUCEHint(SheetContext& ctx) {
    FormHalfUBText(ctx);
    OfferHalfUB(ctx, kHalfUBHintUCE);
}

// The hint line keeps UB/2 as it was offered, so that its arithmetic stays true. RETURN (or UB/2
// typed) leaves the hint as it is; another UCE is told as the choice, in place of the hint's
// last line, which invited it.
void OwnUCEChosen(SheetContext& ctx) {
    ctx.texts.UCEText = model::FormatUsing("##.#V", ctx.quantities.UCE);
    if (ctx.quantities.UCE != HalfUB(ctx.quantities)) {
        const TextRow& invitation = kOwnUCE[1];
        runtime::FilledBox(invitation.x, invitation.y, 637, invitation.y + 8, ctx.theme.BgColour);
        runtime::KitText(invitation.x, invitation.y, ctx.theme.HintColour, gfx::kFontSmall, 0,
                         "  gewählt: UCE = " + ctx.texts.UCEText);
    }
    ClearPromptLine();
}

void SampleStart(SheetContext&) {
    DrawRows(std::span(kSheetRules).first(1));
    ui::ClearArea(ui::kHintPanelBelowLabel);
    DrawRows(std::span(kSheetRules).last(1));
}

void OwnValuesStart(SheetContext& ctx) {
    runtime::SetColour(ctx.theme.FgColour);
    PrintForm(kGivenRows);
    DrawRows(std::span(kSheetRules).first(1));
    ui::ClearArea(ui::kHintPanelBelowLabel);
    DrawRows(std::span(kSheetRules).last(1));
    ClearSupplyValue(ctx, 12);
    ClearPromptLine();
    runtime::KitText(5, 466, ctx.theme.AccentColour, gfx::kFontBar, 1,
                     "Geben Sie nun Ihre Werte ein von UB bis fgu !");
    runtime::SetColour(ctx.theme.HintColour);
}

// The gain, printed by the kit in the cell font of height 14.
void ShowGain(SheetContext& ctx) {
    ctx.texts.vuText = model::FormatUsing("###", ctx.quantities.vu);
    runtime::KitText(320, 448, ctx.theme.HintColour, gfx::kFontCell14, 14, ctx.texts.vuText);
}

// clang-format off
// The design values in the order the pages ask them:
// {value, symbol, unit, sample, sample hints, sample row, col, mask,
//  own hints, input row, col, echo row, col, mask, zero rule, entry, default, default text,
//  own before, own after, sample before, sample after}
const DesignValue kValues[] = {
    {&model::Quantities::UB,  "UB",  "V",  12,    kHints1.UB,  7, 14, "##.#",   kHints1.UB,  7, 14, 7, 14, "##.#",   ZeroRule::LeaveLesson, EntryKind::Number, nullptr, nullptr, nullptr, ShowSupplyLabel, nullptr, ShowSampleUBLabel},
    {&model::Quantities::Ic,  "Ic",  "mA", 2,     kHints1.Ic,  7, 26, "##.# ",  kHints1.Ic,  7, 26, 7, 26, "##.# "},
    {&model::Quantities::B,   "ß",   "",   280,   kHints1.B,   7, 45, " ###",   kHints1.B,   7, 45, 7, 45, " ###"},
    {&model::Quantities::UCE, "UCE", "V",  0,     kHints1.UCE, 8, 14, "##.#",   {},          8, 14, 8, 14, "##.#",   ZeroRule::TakeDefault, EntryKind::NumberOrDefault, HalfUB, "UB/2", OwnUCEHint, OwnUCEChosen, SampleHalfUB},
    {&model::Quantities::UBE, "UBE", "V",  0.62f, kHints1.UBE, 8, 27, " #.##",  kOwnUBE,     8, 27, 8, 27, " #.##"},
    {&model::Quantities::rCE, "rCE", "kΩ", 20,    kHints1.rCE, 8, 41, " ##.#",  kHints1.rCE, 8, 41, 8, 41, " ##.#"},
    {&model::Quantities::rBE, "rBE", "kΩ", 4,     kHints1.rBE, 9, 41, " #.#",   kHints1.rBE, 9, 41, 9, 41, " #.#"},
    {&model::Quantities::fgu, "fgu", "Hz", 20,    kHints1.fgu, 9, 15, "####Hz", kOwnFgu,     9, 15, 9, 15, "####Hz", ZeroRule::Restart, EntryKind::Number, nullptr, nullptr, PromptFgu},
};

// The dimensioning: {question, heading, before, compute, cells, after, underlines, rows}.
const Stage kStages[] = {
    {nullptr, kDimensionHeading, nullptr, model::ComputeCircuit1, kCells, ShowGain, kUnderlines, kDimensionRules},
    {nullptr, {}, ClearPromptStep},
};

// The exercise: its rows and fields as text cells (CellsAt, SheetRow).
constexpr ui::Rect kRaRows[] = {SheetRow(11), SheetRow(12), SheetRow(13)};
constexpr ui::Rect kIbRow[] = {SheetRow(14)};
constexpr ui::Rect kRvRows[] = {SheetRow(16), SheetRow(17), SheetRow(18)};
constexpr ui::Rect kReingRow[] = {SheetRow(20)};
constexpr ui::Rect kCkRows[] = {SheetRow(21), SheetRow(22), SheetRow(23)};
constexpr ui::Rect kRausgRow[] = {SheetRow(25)};
constexpr ui::Rect kVuRows[] = {SheetRow(26), SheetRow(27), SheetRow(28), CellsAt(29, 2, 37)};

// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constexpr AskedResult kExercise[] = {
    {"Ra",    {&model::Quantities::Ra, 1, 1000},    "kΩ", "##.#",  CellUnit::None, 12, 30, CellsAt(12, 29, 33), kRaRows,    284, 180},
    {"Ib",    {&model::Quantities::Ib, 1e6},        "µA", "##.#",  CellUnit::None, 14, 33, CellsAt(14, 32, 36), kIbRow,     308, 212},
    {"Rv",    {&model::Quantities::Rv, 1, 1000},    "kΩ", "#####", CellUnit::None, 17, 42, CellsAt(17, 41, 46), kRvRows,    388, 260},
    {"reing", {&model::Quantities::reing, 1, 1000}, "kΩ", "##.#",  CellUnit::None, 20, 46, CellsAt(20, 45, 49), kReingRow,  402, 296, Slip::Parallel, {&model::Quantities::Rv, 1, 1000}, {&model::Quantities::rBE}},
    {"Ck",    {&model::Quantities::Ck, 1e6},        "µF", "##.##", CellUnit::None, 22, 46, CellsAt(22, 45, 50), kCkRows,    402, 354, Slip::Capacitor},
    {"rausg", {&model::Quantities::rausg, 1, 1000}, "kΩ", "##.#",  CellUnit::None, 25, 45, CellsAt(25, 44, 49), kRausgRow,  402, 376, Slip::Parallel, {&model::Quantities::Ra, 1, 1000}, {&model::Quantities::rCE}},
    {"vu",    {&model::Quantities::vu},             "",   "###",   CellUnit::None, 29, 40, {300, 448, 360, 463},  kVuRows,    350, 452},
};
// clang-format on

} // namespace

const LessonSheet kLesson1 = {
    .id = "1",
    .title = "Emitterschaltung mit Rv zur Stromansteuerung",
    .titleSpacing = 1,
    .schematic = schematics::DrawSchematic1,
    .place = SchematicPlace::Circuits1To5,
    .supply = SupplyPlace::AboveUB,
    .explain = {.rows = kExplain,
                .form = kForm,
                .afterForm = kSheetRules,
                .underlines = kUnderlines},
    .values = kValues,
    .samplePage = {.start = SampleStart},
    .ownPage = {.start = OwnValuesStart, .finish = ClearPromptStep},
    .stages = kStages,
    .results = kResults,
    .causes = kCauses,
    .hints = HintsPage1,
    .formulas = {.rows = kFormulaRows1},
    .exercise = kExercise,
};

} // namespace lessons
