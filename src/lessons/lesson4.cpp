// Lesson 4: common-emitter stage with d.c. and a.c. feedback through the unbridged RE. The
// learner gives the wanted gain vu; the page splits UB/2 into URa and URE = URa/vu, draws the
// oscillogram of that drive, and then dimensions Ra, RE, the divider Rq/R1, reing, Ck and rausg.
#include "lessons/lesson4.h"

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "lessons/hints_common.h"
#include "lessons/lesson_sheet.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet.h"
#include "model/circuits.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "views/views.h"

namespace lessons {

using namespace ui;

namespace {

// clang-format off
// x, y, font, role, spacing, text; then the rule under the title.
const TextRow kExplanation[] = {
    {4, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Diese Emitterschaltung ist mit RE gleich- und wechselstrommäßig gegengekoppelt. Es ist"},
    {4, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "kein CE vorhanden, der das Signal am Emitter nach Masse ableitet. Am Emitter steht das"},
    {4, 42, gfx::kFontText, &ui::Theme::FgColour, 0, "gleiche Signal ue wie am Eingang => uE = ue (Prinzip der Kollektorschaltung). Am Kollek-"},
    {4, 54, gfx::kFontText, &ui::Theme::FgColour, 0, "tor entsteht das um vu=Ra/RE verstärkte und phasengedrehte Ausgangssignal ua."},
    {4, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Geben Sie nun Ihre Werte ein."},
    {TextRow::Line, 0, 16, 418, 16, &ui::Theme::FgColour},
};
// After the head rows: the note on the oscillogram and the separator.
const TextRow kOscillogramNote[] = {
    {55, 146, gfx::kFontBar, &ui::Theme::FgColour, 0, "Zuerst wird das Oszillogramm für optimale Aussteuerung ge-"},
    {55, 158, gfx::kFontBar, &ui::Theme::FgColour, 0, "zeichnet. Daraus sind dann folgende Spannungen zu entnehmen:"},
    {TextRow::Line, 51, 80, 51, 463, &ui::Theme::FgColour},
};
const TextRow kSeparator[] = {
    {TextRow::Line, 51, 80, 51, 463, &ui::Theme::FgColour},
};
const TextRow kDimensionHeading[] = {
    {TextRow::Filled, 4, 66, 400, 78, &ui::Theme::BgColour},
    {4, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Für folgende Werte wird die Schaltung berechnet:"},
};
const TextRow kSampleBar[] = {
    {  5, 466, gfx::kFontBar, &ui::Theme::AccentColour, 1, "weiter zum Oszillogramm und zur Berechnung mit"},
    {333, 469, gfx::kFontBar, &ui::Theme::TitleColour,  1, gfx::kGlyphKeyRight},
};

// Hint lines of the value pages, one table per value: the shared blocks at the heights of this
// panel (vu is this lesson's own).
const TextRow kHintVu[] = {
    {425, 304, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* vu wählen => eher kleinere Werte "},
    {427, 314, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  ≈ 2 ... 50, z.B. bei UB=12V => vu=11"},
    {427, 324, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  Dann sind bei maximaler Aussteuerung:"},
    {427, 334, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  => ue = uE = 1Vss und ua = 11Vss ."},
};
constexpr auto kHintUBE = HintAt(kHintBlockUBE, 346);
constexpr auto kHintRCE = HintAt(kHintBlockRCE, 358);
constexpr auto kHintRBE = HintAt(kHintBlockRBE, 400);
constexpr auto kHintFgu = HintAt(kHintBlockFgu, 432);
constexpr auto kHintQ   = HintAt(kHintBlockQ,   454);

// Worksheet head, rows 6 to 10 from column 2.
const FormRow kHead[] = {
    {6, "geg.:  UB =     V; Ic =    mA ;   ß ≈ B ≈     ;    "},
    {7, "       vu =     ; UBE =     V ; rCE =     kΩ ;     "},
    {8, "      fgu =    Hz ; q =       ; rBE =     kΩ       "},
    {9, "ges.: Ra, RE, Rq, R1, reing, Ck, rausg,            "},
    {10, "Lösg:"},
};
const FormRow kVoltageRow[] = {
    {12, "      URa =     V ; URE =     V ; UCE =     V =UB/2"},
};
const FormRow kSolution[] = {
    {13, "          URa      V       │     Ra      kΩ        "},
    {14, "      Ra =─── =─────=    kΩ│RE =─── =──────=     kΩ"},
    {15, "          Ic      mA       │     vu                "},
    {16, "          Ic       mA         │Iq = q∙ Ib =        "},
    {17, "      Ib =─── =────── =    µA │   =  ∙    µA=    µA"},
    {18, "           B                                       "},
    {19, "      UB0 = UBE + URE =     V +     V =     V      "},
    {20, "         UB0      V       │   UB-UB0      V        "},
    {21, "      Rq=───= ─────=    kΩ│R1=──────= ───── =    kΩ"},
    {22, "         Iq      µA       │   Iq+Ib      µA        "},
    {23, "                                                   "},
    {24, "      reing= Rq ║ R1 ║ (rBE+ß∙RE) =                "},
    {25, "           =   kΩ║    kΩ║(   kΩ+   ∙    kΩ)=     kΩ"},
    {26, "               1               1                   "},
    {27, "      Ck =───────────── =──────────────── =      µF"},
    {28, "          2∙π∙fgu∙reing  2∙π∙    Hz∙   kΩ          ", false},
    {29, "      rausg ≈ Ra ║ rCE =     kΩ║     kΩ =      kΩ  ", false},
};

// x from, x to, y (a second line at y + 2 unless single)
const Underline kUnderlines[] = {
    {180, 222, 222},         // Ra
    {368, 415, 222},         // RE
    {193, 238, 270, false},  // Ib
    {372, 415, 270, false},  // Iq
    {322, 365, 302, false},  // UB0
    {170, 214, 334},         // Rq
    {368, 415, 334},         // R1
    {362, 415, 398},         // reing
    {360, 415, 430},         // Ck
    {344, 398, 462},         // rausg
};

// Formula page, 25 characters per row from column 55.
const FormRow kFormulas[] = {
    {15, "                         "},
    {16, "               Ra        "},
    {17, "        vu =  ────       "},
    {18, "               RE        "},
    {19, "                         "},
    {20, " vi=ic/ib=ß    vp=vu∙vi  "},
    {21, "                         "},
    {22, "    phi(ua/ue) =180°     "},
    {23, "                         "},
    {24, "                         "},
    {25, " reing= Rq║R1║(rBE+ß∙RE) "},
    {26, "                         "},
    {27, "    rausg = Ra ║ rCE     "},
    {28, "                         "},
};

// The voltages read from the oscillogram, row 12.
const ResultCell kVoltageCells[] = {
    {12, 13, "##.##", {&model::Quantities::URa}},
    {12, 27, "##.##", {&model::Quantities::URE}},
    {12, 41, "##.##", {&model::Quantities::UCE}},
};

// RE is shown in ohms below 1000 Ω, from 1000 Ω on in kΩ.
bool REInOhm(const model::Quantities& q) {
    return q.RE < 1000.0f;
}

// Rows 13 to 17 up to RE, which is shown in Ω or kΩ by its size.
const ResultCell kRaCells[] = {
    {13, 17, "##.#", {&model::Quantities::URa}},
    {14, 23, "##.#", {&model::Quantities::Ra, 1, 1000}},
    {15, 17, "#.#",  {&model::Quantities::Ic}},
    {13, 39, "##.#", {&model::Quantities::Ra, 1, 1000}},
    {15, 39, "###",  {&model::Quantities::vu}},
};
const ResultCell kREInOhm[] = {
    {14, 48, "####", {&model::Quantities::RE}},  // the last digit covers the "k" of "kΩ"
};
const ResultCell kREInKiloOhm[] = {
    {14, 47, "#.##", {&model::Quantities::RE, 1, 1000}},
};
const ResultCell kDividerCells[] = {
    {16, 18, "#.#",    {&model::Quantities::Ic}},
    {17, 25, "##.#",   {&model::Quantities::Ib, 1e6}},
    {18, 17, nullptr,  {&model::Quantities::B}},  // free format
    {17, 37, "##",     {&model::Quantities::q}},
    {17, 40, "##.#",   {&model::Quantities::Ib, 1e6}},
    {17, 47, "####",   {&model::Quantities::Iq, 1e6}},
    {19, 26, "#.##",   {&model::Quantities::UBE}},
    {19, 34, "#.##",   {&model::Quantities::URE}},
    {19, 42, "#.##",   {&model::Quantities::UB0}},
    {20, 15, "##.##",  {&model::Quantities::UB0}},
    {21, 22, "####",   {&model::Quantities::Rq, 1, 1000}},
    {22, 16, "###",    {&model::Quantities::Iq, 1e6}},
    {20, 40, "##.#",   {&model::Quantities::UBMinusUB0}},
    {21, 47, "####",   {&model::Quantities::R1, 1, 1000}},
    {22, 40, "###",    {&model::Quantities::IbPlusIq, 1e6}},
    {25, 14, "###",    {&model::Quantities::Rq, 1, 1000}},
    {25, 20, "####",   {&model::Quantities::R1, 1, 1000}},
    {25, 28, "#.#",    {&model::Quantities::rBE}},
    {25, 34, "###",    {&model::Quantities::B}},
    {25, 38, "#.##",   {&model::Quantities::RE, 1, 1000}},
    {25, 46, "###.#",  {&model::Quantities::reing, 1, 1000}},
    {27, 45, "##.###", {&model::Quantities::Ck, 1e6}},
    {28, 32, "###",    {&model::Quantities::fgu}},
    {28, 38, "###",    {&model::Quantities::reing, 1, 1000}},
    {29, 27, "##.#",   {&model::Quantities::Ra, 1, 1000}},
    {29, 35, "##.#",   {&model::Quantities::rCE}},
    {29, 45, "##.#",   {&model::Quantities::rausg, 1, 1000}},
};

// The results whose overflow marker the prompt line explains.
constexpr model::QuantityRef kResults[] = {&model::Quantities::URa, &model::Quantities::URE, &model::Quantities::UC0, &model::Quantities::Ra, &model::Quantities::RE, &model::Quantities::Ib, &model::Quantities::Iq, &model::Quantities::Rq, &model::Quantities::R1, &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::rausg};

// What makes a result undefined, in the order the prompt line looks for it; the first cause that
// holds is named when a result is not finite.
const ResultCause kCauses[] = {
    {[](const model::Quantities& q) { return 1.0 + q.vu == 0.0; },         "Mit vu = -1 wird 1 + vu = 0"},
    {[](const model::Quantities& q) { return q.IcA == 0.0f; },             kCauseIc},
    {[](const model::Quantities& q) { return q.vu == 0.0f; },              "vu ist 0"},
    {[](const model::Quantities& q) { return q.B == 0.0f; },               kCauseB},
    {[](const model::Quantities& q) { return q.Iq == 0.0f; },              kCauseIq},
    {[](const model::Quantities& q) { return q.IbPlusIq == 0.0f; },        kCauseIqPlusIb},
    {[](const model::Quantities& q) { return q.R1 == 0.0f; },              kCauseR1Zero},
    {[](const model::Quantities& q) { return q.Rq == 0.0f; },              kCauseRqZero},
    {[](const model::Quantities& q) { return q.Rin == 0.0f; },             kCauseRinZero},
    {[](const model::Quantities& q) { return q.fgu == 0.0f; },             kCauseFgu},
    {[](const model::Quantities& q) { return q.rCEOhm + q.Ra == 0.0; },    "rCE + Ra ist 0"},
};
// clang-format on

// Ends the wait of the sample page without a page of its own.
void DoNothing() {}

// Blank value fields, separator, cleared side panel and supply label; then the hint colour.
void StartValuePage4(SheetContext& ctx) {
    StartValuePage(ctx, std::span(kHead).first(3), 80);
}

// The voltage row in TitleColour, then the solution.
void DrawSolution(SheetContext& ctx) {
    runtime::SetColour(ctx.theme.TitleColour);
    PrintForm(kVoltageRow);
    runtime::SetColour(ctx.theme.FgColour);
    PrintForm(kSolution);
    DrawRows(kSeparator);
}

// The sample values stand; the page waits for the right arrow (or any key) before the
// oscillogram and the dimensioning.
void FinishSamplePage(SheetContext&) {
    ClearPromptLine();
    DrawRows(std::span(kSampleBar).first(1));
    KeyBox(330, 466, 342, 477, runtime::KeyPress{true, runtime::kScanRight});
    DrawRows(std::span(kSampleBar).subspan(1));
    // The right arrow only ends the wait; any other key ends it too and is taken here, so that
    // the finished sheet stays at the frame's final wait until the next key.
    runtime::BindKey(runtime::kKeyRight, DoNothing);
    runtime::WaitKeyPress();
    runtime::DiscardWaitingKeys();
}

// The oscillogram of the drive, drawn from the computed voltages; the cells then in HintColour.
void DrawOscillogram(SheetContext& ctx) {
    views::Oscillogram(4, ctx.quantities);
    runtime::SetColour(ctx.theme.HintColour);
}

// RE below 1000 Ω is shown in ohms over the template's "kΩ", from 1000 Ω on in kΩ.
void PrintRE(SheetContext& ctx) {
    PrintCells(ctx.quantities,
               REInOhm(ctx.quantities) ? std::span<const ResultCell>(kREInOhm)
                                       : std::span<const ResultCell>(kREInKiloOhm),
               ctx.texts.Unfit);
}

void Hints(SheetContext&);

// clang-format off
// The design values in the order the pages ask them; the sample page's cells and masks differ
// from the own-values page's:
// {value, symbol, unit, sample, sample hints, sample row, col, mask,
//  own hints, input row, col, echo row, col, mask, zero rule, entry, default, default text,
//  own before, own after, sample before, sample after}
const DesignValue kValues[] = {
    {&model::Quantities::UB,  "UB",  "V",  12,    Hints1To4::UB, 6, 14, "##.#",  Hints1To4::UB, 6, 13, 6, 13, " ##.#",  ZeroRule::LeaveLesson, EntryKind::Number, nullptr, nullptr, nullptr, ShowSupplyLabel, nullptr, ShowSupplyLabel},
    {&model::Quantities::Ic,  "Ic",  "mA", 2,     Hints1To4::Ic, 6, 25, "##.#",  Hints1To4::Ic, 6, 25, 6, 25, "##.#mA"},
    {&model::Quantities::B,   "ß",   "",   280,   Hints1To4::B,  6, 44, "###",   Hints1To4::B,  6, 43, 6, 43, " ###"},
    {&model::Quantities::vu,  "vu",  "",   11,    kHintVu,       7, 13, "###",   kHintVu,       7, 13, 7, 13, " ###"},
    {&model::Quantities::UBE, "UBE", "V",  0.62f, kHintUBE,      7, 26, "#.##",  kHintUBE,      7, 25, 7, 25, " #.##"},
    {&model::Quantities::rCE, "rCE", "kΩ", 20,    kHintRCE,      7, 39, " ##.#", kHintRCE,      7, 39, 7, 39, " ##.#"},
    {&model::Quantities::rBE, "rBE", "kΩ", 4,     kHintRBE,      8, 39, " ##.#", kHintRBE,      8, 39, 8, 39, " ##.#"},
    {&model::Quantities::fgu, "fgu", "Hz", 20,    kHintFgu,      8, 14, "###",   kHintFgu,      8, 13, 8, 13, " ###"},
    {&model::Quantities::q,   "q",   "",   8,     kHintQ,        8, 26, "##",    kHintQ,        8, 25, 8, 25, " ##"},
};

// The dimensioning: {question, heading, before, compute, cells, after, underlines, rows}. Each
// table of cells is written on its own, as a value that grows leaves only its own table's fields.
const Stage kStages[] = {
    {nullptr, kDimensionHeading, nullptr, model::ComputeCircuit4, {}, DrawOscillogram},
    {nullptr, {}, nullptr, nullptr, kVoltageCells},
    {nullptr, {}, nullptr, nullptr, kRaCells, PrintRE},
    {nullptr, {}, nullptr, nullptr, kDividerCells, nullptr, kUnderlines},
    {nullptr, {}, ClearPromptStep},
};

// The exercise, in text cells (CellsAt). Rows 13 to 22 hold two formulas each, left and right of
// the "│"; each side is its own asked row. The voltages of row 12 are read from the
// oscillogram, not computed by a formula of the sheet: they stand as given.
constexpr ui::Rect kRaRows[]    = {CellsAt(13, 2, 28),  CellsAt(14, 2, 28),  CellsAt(15, 2, 28)};
constexpr ui::Rect kRERows[]    = {CellsAt(13, 30, 52), CellsAt(14, 30, 52), CellsAt(15, 30, 52)};
constexpr ui::Rect kIbRows[]    = {CellsAt(16, 2, 31),  CellsAt(17, 2, 31),  CellsAt(18, 2, 31)};
constexpr ui::Rect kIqRows[]    = {CellsAt(16, 33, 52), CellsAt(17, 33, 52)};
constexpr ui::Rect kUB0Row[]    = {CellsAt(19, 2, 52)};
constexpr ui::Rect kRqRows[]    = {CellsAt(20, 2, 27),  CellsAt(21, 2, 27),  CellsAt(22, 2, 27)};
constexpr ui::Rect kR1Rows[]    = {CellsAt(20, 29, 52), CellsAt(21, 29, 52), CellsAt(22, 29, 52)};
constexpr ui::Rect kReingRows[] = {CellsAt(24, 2, 52),  CellsAt(25, 2, 52)};
constexpr ui::Rect kCkRows[]    = {CellsAt(26, 2, 52),  CellsAt(27, 2, 52),  CellsAt(28, 2, 52)};
constexpr ui::Rect kRausgRow[]  = {CellsAt(29, 2, 52)};

// RE stands in Ω below 1000 Ω and in kΩ above (PrintRE), and is asked so: in kΩ with the field's
// two decimals, below 1000 Ω (up to the largest float under it) in Ω. reing has three branches and no slip of two. A field that ends at the
// sheet's last column is typed from the blank before it, so that five characters fit.
// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constexpr AskedResult kExercise[] = {
    {"Ra",    {&model::Quantities::Ra, 1, 1000},    "kΩ", "##.#",   CellUnit::None,       14, 23, CellsAt(14, 23, 26), kRaRows,    208, 196},
    {"RE",    {&model::Quantities::RE, 1, 1000},    "kΩ", "#.##",   CellUnit::None,       14, 46, CellsAt(14, 47, 52), kRERows,    400, 196, Slip::None, {nullptr}, {nullptr}, {REInOhm, {&model::Quantities::RE}, "Ω", "####"}},
    {"Ib",    {&model::Quantities::Ib, 1e6},        "µA", "##.#",   CellUnit::None,       17, 25, CellsAt(17, 25, 28), kIbRows,    232, 244},
    {"Iq",    {&model::Quantities::Iq, 1e6},        "µA", "####",   CellUnit::None,       17, 47, CellsAt(17, 47, 50), kIqRows,    392, 244},
    {"UB0",   {&model::Quantities::UB0},            "V",  "#.##",   CellUnit::None,       19, 42, CellsAt(19, 42, 45), kUB0Row,    376, 292},
    {"Rq",    {&model::Quantities::Rq, 1, 1000},    "kΩ", "####",   CellUnit::None,       21, 22, CellsAt(21, 22, 25), kRqRows,    200, 308},
    {"R1",    {&model::Quantities::R1, 1, 1000},    "kΩ", "####",   CellUnit::None,       21, 46, CellsAt(21, 47, 50), kR1Rows,    392, 308},
    {"reing", {&model::Quantities::reing, 1, 1000}, "kΩ", "###.#",  CellUnit::None,       25, 46, CellsAt(25, 46, 50), kReingRows, 400, 372},
    {"Ck",    {&model::Quantities::Ck, 1e6},        "µF", "##.###", CellUnit::None,       27, 45, CellsAt(27, 45, 50), kCkRows,    400, 404, Slip::Capacitor},
    {"rausg", {&model::Quantities::rausg, 1, 1000}, "kΩ", "##.#",   CellUnit::None,       29, 45, CellsAt(29, 45, 48), kRausgRow,  402, 452, Slip::Parallel, {&model::Quantities::Ra, 1, 1000}, {&model::Quantities::rCE}},
};
// clang-format on

} // namespace

const LessonSheet kLesson4 = {
    .id = "4",
    .title = "Emitterschaltung mit Gleich- und Wechselstrom-Gegenkopplung",
    .titleSpacing = 0,
    .schematic = schematics::DrawSchematic4,
    .place = SchematicPlace::Circuits1To5,
    .supply = SupplyPlace::AboveUB,
    .explain = {.rows = kExplanation,
                .form = kHead,
                .afterForm = kOscillogramNote,
                .underlines = kUnderlines,
                .hook = DrawSolution},
    .values = kValues,
    .samplePage = {.start = StartValuePage4, .finish = FinishSamplePage, .waitsForKey = true},
    .ownPage = {.start = StartValuePage4},
    .stages = kStages,
    .results = kResults,
    .causes = kCauses,
    .hints = Hints,
    .formulas = {.rows = kFormulas},
    .exercise = kExercise,
};

namespace {

void Hints(SheetContext&) {
    StartHintsPage();
    DrawValueHints(kLesson4);
}

} // namespace

} // namespace lessons
