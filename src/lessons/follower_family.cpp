// The rows, values and steps lessons 5v and 5s share.
#include "lessons/follower_family.h"

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_common.h"
#include "lessons/rgen.h"
#include "model/values.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"

namespace lessons {

using ui::TextRow;

namespace {

// clang-format off
// Hint lines of the value pages: the blocks lessons 5 and 6 share (hints_common.h) and the URE
// hint; rCE, rBE and fgu have shorter lines on the sample page (and therefore on the hints page).
// The URE hint: {value, x, y, text before and after HalfUBText, further lines, offer}.
constexpr TextRow kHintURE[] = {
    {427, 309, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  erung, oder auch andere URE wählen"},
};
constexpr HalfUBHint kHalfUBHintURE = {
    &model::Quantities::URE, 425, 299, "* URE ≈ UB/2 = ", " für optimale Aussteu-", kHintURE,
    "Mit      = RETURN wählen Sie URE = UB/2 = ",
};
constexpr TextRow kSampleHintRCE[] = {
    {425, 331, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Wechselstromwiderstand rCE ≈ 10k - 25kΩ"},
    {425, 341, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 5mA ... 4mA ≈ 12kΩ .... 15kΩ"},
    {425, 351, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 4mA ... 1mA ≈ 15kΩ .... 25kΩ"},
};
constexpr TextRow kSampleHintRBE[] = {
    {425, 362, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Wechselstromwiderstand rBE ≈ 1kΩ - 8kΩ"},
    {425, 372, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 5mA ... 1mA ≈ 1kΩ .... 4kΩ"},
    {425, 382, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 2mA ... 1mA ≈ 4kΩ .... 8kΩ"},
};
constexpr TextRow kSampleHintFgu[] = {
    {425, 393, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* fgu => 20Hz b. voll. NF ; 300Hz b.Telefon"},
};

// The source-resistance block: three hint lines and a small formula box for rausg.
constexpr TextRow kSourceHints[] = {
    {425, 403, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Innenwiderstand von Signalquellen: z.B. "},
    {425, 413, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  Generator 50Ω oder Mikrofon 250Ω/600Ω"},
    {425, 423, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  oder Transistor-Vorstufe 2kΩ ... 4kΩ"},
};
constexpr TextRow kSourceFormula[] = {
    {505, 437, gfx::kFontSmall, &ui::Theme::TitleColour, 0, "(rBE + Rgen)"},
    {430, 443, gfx::kFontSmall, &ui::Theme::TitleColour, 0, "rausg =  RE ║ ─────────"},
    {535, 450, gfx::kFontSmall, &ui::Theme::TitleColour, 0, "ß"},
};
constexpr TextRow kRgenPrompt[] = {
    {5, 466, gfx::kFontText, &ui::Theme::AccentColour, 0, "Rgen = Innenwiderstand der Signalquelle eingeben: (z.B. 600 oder 2k oder 3.2k oder ...) !"},
};

// The Ck cell by its size, then the cells after it.
constexpr ResultCell kCkInMicrofarad[] = {
    {25, 45, "##.###",   {&model::Quantities::Ck, 1e6}},
};
constexpr ResultCell kCkInNanofarad[] = {
    {25, 45, "##.###nF", {&model::Quantities::Ck, 1e9}},  // the unit covers the template's "µF"
};
constexpr ResultCell kCellsAfterCk[] = {
    {26, 31, "###",    {&model::Quantities::fgu}},
    {26, 37, "####",   {&model::Quantities::reing, 1, 1000}},
};

// The typed Rgen text stands in the hint panel from cell (28, 72) up to column 79 (column 80
// holds the frame), right of the formula box: "?", six characters ("4,7kΩ" and one more) and the
// cursor. The box of the entry erases it.
constexpr RgenEntry kRgenEntry = {28, 72, 79, 568, 433, 638, 462};
// clang-format on

void DrawUREHint(SheetContext& ctx) {
    DrawHalfUBHint(ctx, kHalfUBHintURE);
}

// Before the URE entry: its hints and the prompt offering UB/2 for RETURN.
void OfferHalfURE(SheetContext& ctx) {
    OfferHalfUB(ctx, kHalfUBHintURE);
}

} // namespace

// clang-format off
constinit const TextRow kFollowerExplanationTail[5] = {
    {  3, 42, gfx::kFontText, &ui::Theme::FgColour, 0, "reing ist sehr groß und rausg ist sehr klein. phi=0°  , daher Verwendung als Impedanz-"},
    {230, 43, gfx::kFontSmall, &ui::Theme::FgColour, 0, "°"},
    {  3, 54, gfx::kFontText, &ui::Theme::FgColour, 0, "wandler oder als Trennverstärker hinter hochohmigen Signalausgängen, z.B. Demodula-"},
    {  3, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "torstufen, damit das Signal belastbar wird.       Wählen Sie nun die Vorgaben."},
    {TextRow::Line, 0, 16, 418, 16, &ui::Theme::FgColour},
};
constinit const TextRow kFollowerSeparator[1] = {
    {TextRow::Line, 51, 80, 51, 463, &ui::Theme::FgColour},
};

constinit const FormRow kFollowerSolutionTop[3] = {
    {10, "Lösg:      URE       V                             "},
    {11, "      RE = ─── = ───── =    kΩ = Ra                "},
    {12, "           Ic       mA                             "},
};
constinit const FormRow kFollowerSolutionBottom[5] = {
    {24, "               1               1                   "},
    {25, "      Ck =───────────── =──────────────── =      µF"},
    {26, "          2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ          ", false},
    {27, "      rausg = RE ║ (rBE+Rgen)/ß =                  ", false},
    {28, "            =     kΩ ║ (   kΩ +    kΩ)/    =      Ω", false},
};

constinit const FormRow kFollowerFormulas[14] = {
    {15, "                         "},
    {16, "            ß            "},
    {17, "     vu = ───── ≈ 1      "},
    {18, "          (ß+1)          "},
    {19, "                         "},
    {20, " vi=(ß+1)≈ß   vp=vu∙vi≈ß "},
    {21, "                         "},
    {22, "     phi(ua/ue) = 0°     "},
    {23, "                         "},
    {24, " reing= Rv ║ (rBE + ß∙RE)"},
    {25, "                         "},
    {26, "              (rBE+Rgen) "},
    {27, " rausg = RE ║ ────────── "},
    {28, "                  ß      "},
};

// {value, symbol, unit, sample, sample hints, sample row, col, mask,
//  own hints, input row, col, echo row, col, mask, zero rule, entry, default, default text,
//  own before, own after, sample before, sample after}
constinit const DesignValue kFollowerValues[8] = {
    {&model::Quantities::UB,  "UB",  "V",  15,    Hints5And6::UB,  6, 13, " ##.#",   Hints5And6::UB,  6, 13, 6, 13, " ##.#",   ZeroRule::LeaveLesson, EntryKind::Number, nullptr, nullptr, nullptr, ShowSupplyLabel, nullptr, ShowSupplyLabel},
    {&model::Quantities::Ic,  "Ic",  "mA", 2.5f,  Hints5And6::Ic,  6, 25, "##.#mA ", Hints5And6::Ic,  6, 25, 6, 25, "##.#mA "},
    {&model::Quantities::B,   "ß",   "",   280,   Hints5And6::B,   6, 44, "####",    Hints5And6::B,   6, 44, 6, 44, "####",    ZeroRule::Restart, EntryKind::Number, nullptr, nullptr, nullptr, FormHalfUBText, nullptr, FormHalfUBText},
    {&model::Quantities::URE, "URE", "V",  0,     {},              7, 14, "##.#",    {},              7, 14, 7, 14, "##.#",    ZeroRule::TakeDefault, EntryKind::NumberOrDefault, HalfUB, "UB/2", OfferHalfURE, ClearPromptStep, DrawUREHint, ClearPromptStep},
    {&model::Quantities::UBE, "UBE", "V",  0.63f, Hints5And6::UBE, 7, 26, " #.##",   Hints5And6::UBE, 7, 26, 7, 26, " #.##"},
    {&model::Quantities::rCE, "rCE", "kΩ", 19,    kSampleHintRCE,  7, 40, " ##.#",   Hints5And6::rCE, 7, 40, 7, 40, " ##.#"},
    {&model::Quantities::rBE, "rBE", "kΩ", 3.5f,  kSampleHintRBE,  8, 40, " ##.#",   Hints5And6::rBE, 8, 40, 8, 40, " ##.#"},
    {&model::Quantities::fgu, "fgu", "Hz", 20,    kSampleHintFgu,  8, 14, "####",    Hints5And6::fgu, 8, 14, 8, 14, "####"},
};
// Asked by the dimensioning after Ck, not written on the value pages.
constinit const DesignValue kFollowerRgen[1] = {
    {&model::Quantities::Rgen, "Rgen", "Ω", 2500, {}, 0, 0, nullptr, {}, 0, 0, 0, 0, nullptr, ZeroRule::Restart, EntryKind::Resistance},
};

constinit const TextRow kFollowerDimensionHeading[2] = {
    {TextRow::Filled, 210, 66, 410, 80, &ui::Theme::BgColour},
    {213, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Berechnung erfolgt für folgende Werte:"},
};

// Dimensioning cells: {row, column, mask, value = quantity x mul / div}.
constinit const ResultCell kFollowerRECells[3] = {
    {10, 19, "##.#",   {&model::Quantities::URE}},
    {11, 26, "##.#",   {&model::Quantities::Ra, 1, 1000}},
    {12, 19, "#.#",    {&model::Quantities::Ic}},
};
// Rgen through the resistance formatter, right-aligned in five cells so that it ends in column
// 38 and its unit covers the template's.
constinit const ResultCell kFollowerRow28[5] = {
    {28, 16, "##.#",   {&model::Quantities::RE, 1, 1000}},
    {28, 26, "#.#",    {&model::Quantities::rBE}},
    {28, 34, nullptr,  {&model::Quantities::Rgen}, CellUnit::Resistance, 5},
    {28, 41, "###",    {&model::Quantities::B}},
    {28, 48, "##.#",   {&model::Quantities::rausg}},
};
constinit const Underline kFollowerRausgUnderline[1] = {
    {367, 415, 446},
};

// Ck stands in nF up to 10 nF (the single-precision constant 1E-8), above in µF.
bool CkInNanofarad(const model::Quantities& q) {
    return !(q.Ck > 1e-8f);
}

// The exercise's rows of RE, Ck and rausg. Ck is asked in µF, as the sheet shows it above 10 nF,
// and in nF up to 10 nF, as it stands then (PrintCouplingCapacitorCells);
// rausg in Ω, the parallel combination of RE and (rBE+Rgen)/ß. Rgen (columns 34 to 38 of row
// 28) is the task's given value, which no page asks: it stays on the sheet while rausg is asked.
constexpr ui::Rect kRERows[]    = {CellsAt(10, 2, 52), CellsAt(11, 2, 52), CellsAt(12, 2, 52)};
constexpr ui::Rect kCkRows[]    = {CellsAt(24, 2, 52), CellsAt(25, 2, 52), CellsAt(26, 2, 52)};
constexpr ui::Rect kRausgRows[] = {CellsAt(27, 2, 52), CellsAt(28, 2, 33), CellsAt(28, 39, 52)};

// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constinit const AskedResult kFollowerAskedRE[1] = {
    {"RE",    {&model::Quantities::RE, 1, 1000},  "kΩ", "##.#",   CellUnit::None, 11, 26, CellsAt(11, 26, 29), kRERows,    240, 148},
};
constinit const AskedResult kFollowerAskedOutput[2] = {
    {"Ck",    {&model::Quantities::Ck, 1e6},      "µF", "##.###", CellUnit::None, 25, 45, CellsAt(25, 45, 52), kCkRows,    400, 372, Slip::Capacitor, {nullptr}, {nullptr}, {CkInNanofarad, {&model::Quantities::Ck, 1e9}, "nF", "##.###nF"}},
    {"rausg", {&model::Quantities::rausg},        "Ω",  "##.#",   CellUnit::None, 28, 46, CellsAt(28, 48, 51), kRausgRows, 400, 420, Slip::Parallel, {&model::Quantities::RE}, {&model::Quantities::Rg}},
};
// clang-format on

void DrawSourceResistanceBlock(const SheetContext& ctx, int dy) {
    DrawRowsShifted(kSourceHints, dy);
    // The box ends left of the Rgen entry's first cell (x = 568).
    runtime::Box(423, 434 + dy, 566, 459 + dy, ctx.theme.DimColour);
    runtime::FilledBox(424, 435 + dy, 565, 458 + dy, ctx.theme.BoxFillColour);
    DrawRowsShifted(kSourceFormula, dy);
    runtime::Line(510, 447 + dy, 562, 447 + dy, ctx.theme.TitleColour);
}

void FinishFollowerSample(SheetContext& ctx) {
    DrawSourceResistanceBlock(ctx, 0);
}

void DrawFollowerHints(SheetContext& ctx, std::span<const int, 8> groupDy) {
    DrawSampleHints(ctx, kFollowerValues, kHalfUBHintURE, groupDy);
}

void PrintCouplingCapacitorCells(SheetContext& ctx) {
    PrintCells(ctx.quantities,
               CkInNanofarad(ctx.quantities) ? std::span<const ResultCell>(kCkInNanofarad)
                                             : std::span<const ResultCell>(kCkInMicrofarad),
               ctx.texts.Unfit);
    PrintCells(ctx.quantities, kCellsAfterCk, ctx.texts.Unfit);
}

bool AskSourceResistance(SheetContext& ctx) {
    runtime::FilledBox(421, 403, 638, 463, ctx.theme.BgColour);
    DrawSourceResistanceBlock(ctx, 0);
    ui::DrawRows(kRgenPrompt);
    runtime::SetColour(ctx.theme.HintColour);
    const bool taken = AskRgen(ctx, kRgenEntry);
    // The prompt goes in both cases: an empty entry leads back to the own-values page, which
    // asks UB first.
    ui::ClearPromptLine();
    runtime::FilledBox(kRgenEntry.eraseX1, kRgenEntry.eraseY1, kRgenEntry.eraseX2,
                       kRgenEntry.eraseY2, ctx.theme.BgColour);
    return taken;
}

} // namespace lessons
