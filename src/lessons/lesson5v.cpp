// Lesson 5v: the emitter follower with base series resistor Rv. Its gain is taken as 1; the
// learner chooses the emitter voltage URE (UB/2 offered). The page derives RE = Ra, Ib, UB0, Rv,
// reing and Ck, then asks for the generator resistance Rgen (own values only) for rausg.
#include "lessons/lesson5v.h"

#include <algorithm>
#include <array>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_common.h"
#include "lessons/rgen.h"
#include "model/circuits.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;

namespace {

// clang-format off
// x, y, font, role, spacing, text. Each "~" of the first two lines is doubled three pixels
// lower into an approximately-equal sign.
const TextRow kExplanation[] = {
    {  3, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Kollektorschaltung, auch Emitterfolger genannt, hat eine vu ~ 1 .  Es ist  uE ~ ue ,"},
    {  3, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "und  vi ~ ß , weil iE ~ ic = ß * iB .   Somit wird die Leistungsverstärkung vp = vu * vi ~ ß ."},
    {302, 21, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    {373, 21, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    { 38, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    { 96, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    {395, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
};
const TextRow kExplanationTail[] = {
    {  3, 42, gfx::kFontText, &ui::Theme::FgColour, 0, "reing ist sehr groß und rausg ist sehr klein. phi=0°  , daher Verwendung als Impedanz-"},
    {230, 43, gfx::kFontSmall, &ui::Theme::FgColour, 0, "°"},
    {  3, 54, gfx::kFontText, &ui::Theme::FgColour, 0, "wandler oder als Trennverstärker hinter hochohmigen Signalausgängen, z.B. Demodula-"},
    {  3, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "torstufen, damit das Signal belastbar wird.       Wählen Sie nun die Vorgaben."},
};
const TextRow kDimensionHeading[] = {
    {213, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Berechnung erfolgt für folgende Werte:"},
};
const TextRow kRgenPrompt[] = {
    {5, 466, gfx::kFontText, &ui::Theme::AccentColour, 0, "Rgen = Innenwiderstand der Signalquelle eingeben: (z.B. 600 oder 2k oder 3.2k oder ...) !"},
};

// Hint lines of the value pages: the blocks lessons 5 and 6 share (hints_common.h) and the URE
// hint; rCE, rBE and fgu have shorter lines on the sample page (and therefore on the hints page).
// The URE hint: {value, x, y, text before and after HalfUBText, further lines, offer}.
const TextRow kHintURE[] = {
    {427, 309, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  erung, oder auch andere URE wählen"},
};
const HalfUBHint kHalfUBHintURE = {
    &model::Quantities::URE, 425, 299, "* URE ≈ UB/2 = ", " für optimale Aussteu-", kHintURE,
    "Mit      = RETURN wählen Sie URE = UB/2 = ",
};
const TextRow kSampleHintRCE[] = {
    {425, 331, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Wechselstromwiderstand rCE ≈ 10k - 25kΩ"},
    {425, 341, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 5mA ... 4mA ≈ 12kΩ .... 15kΩ"},
    {425, 351, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 4mA ... 1mA ≈ 15kΩ .... 25kΩ"},
};
const TextRow kSampleHintRBE[] = {
    {425, 362, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Wechselstromwiderstand rBE ≈ 1kΩ - 8kΩ"},
    {425, 372, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 5mA ... 1mA ≈ 1kΩ .... 4kΩ"},
    {425, 382, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 2mA ... 1mA ≈ 4kΩ .... 8kΩ"},
};
const TextRow kSampleHintFgu[] = {
    {425, 393, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* fgu => 20Hz b. voll. NF ; 300Hz b.Telefon"},
};

// The source-resistance block: three hint lines and a small formula box for rausg.
const TextRow kSourceHints[] = {
    {425, 403, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Innenwiderstand von Signalquellen: z.B. "},
    {425, 413, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  Generator 50Ω oder Mikrofon 250Ω/600Ω"},
    {425, 423, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  oder Transistor-Vorstufe 2kΩ ... 4kΩ"},
};
const TextRow kSourceFormula[] = {
    {513, 437, gfx::kFontSmall, &ui::Theme::TitleColour, 0, "(rBE + Rgen)"},
    {438, 443, gfx::kFontSmall, &ui::Theme::TitleColour, 0, "rausg =  RE ║ ─────────  "},
    {543, 450, gfx::kFontSmall, &ui::Theme::TitleColour, 0, "ß"},
};

// Worksheet head, rows 6 to 9 from column 2.
const FormRow kHead[] = {
    {6, "geg.:  UB =     V; Ic =     mA ;   ß ≈ B ≈     ;   "},
    {7, "      URE =     V; UBE =     V ; rCE =     kΩ ;    "},
    {8, "      fgu =     Hz ;             rBE =     kΩ      "},
    {9, "ges.: RE, Rv, reing, Ck, rausg                     "},
};
const FormRow kSolution[] = {
    {10, "Lösg:      URE       V                             "},
    {11, "      RE = ─── = ───── =    kΩ = Ra                "},
    {12, "           Ic       mA                             "},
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
    {24, "               1               1                   "},
    {25, "      Ck =───────────── =──────────────── =      µF"},
    {26, "          2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ          ", false},
    {27, "      rausg = RE ║ (rBE+Rgen)/ß =                  ", false},
    {28, "            =     kΩ ║ (   kΩ +    kΩ)/    =      Ω", false},
};

// List U5v: x from, x to, y (a second line at y + 2 unless single). rausg last.
const Underline kUnderlines[] = {
    {202, 246, 173},         // RE
    {209, 254, 238, false},  // Ib
    {321, 366, 270, false},  // UB0
    {311, 374, 317},         // Rv
    {365, 415, 365},         // reing
    {359, 413, 398},         // Ck
    {367, 415, 446},         // rausg
};

// Formula page, 25 characters per row from column 55.
const FormRow kFormulas[] = {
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
// clang-format on

void DrawUREHint() {
    DrawHalfUBHint(kHalfUBHintURE);
}

// Before the URE entry: its hints and the prompt offering UB/2 for RETURN.
void OfferHalfURE() {
    OfferHalfUB(kHalfUBHintURE);
}

// clang-format off
// The own-values page: value, hints, input cell, echo cell, echo mask, rule for 0, steps.
const ValueField kFields[] = {
    {&model::Quantities::UB,  Hints5And6::UB,  6, 13, 6, 13, " ##.#",   ZeroRule::LeaveLesson, nullptr, ShowSupplyLabel},
    {&model::Quantities::Ic,  Hints5And6::Ic,  6, 25, 6, 25, "##.#mA "},
    {&model::Quantities::B,   Hints5And6::B,   6, 44, 6, 44, "####",    ZeroRule::Restart, nullptr, FormHalfUBText},
    {&model::Quantities::URE, {},              7, 14, 7, 14, "##.#",    ZeroRule::TakeDefault, OfferHalfURE, ClearPromptLine, HalfUB},
    {&model::Quantities::UBE, Hints5And6::UBE, 7, 26, 7, 26, " #.##"},
    {&model::Quantities::rCE, Hints5And6::rCE, 7, 40, 7, 40, " ##.#"},
    {&model::Quantities::rBE, Hints5And6::rBE, 8, 40, 8, 40, " ##.#"},
    {&model::Quantities::fgu, Hints5And6::fgu, 8, 14, 8, 14, "####"},
    {&model::Quantities::q,   Hints5And6::q,   8, 26, 8, 26, " ##"},    // lesson 5s only
};

// The sample page: value, sample, hints, cell, mask, step before the value (hint lines built at
// run time), step after, computed sample.
const SampleValue kSample[] = {
    {&model::Quantities::UB,  15,    Hints5And6::UB,  6, 13, " ##.#",  nullptr, ShowSupplyLabel},
    {&model::Quantities::Ic,  2.5f,  Hints5And6::Ic,  6, 25, "##.#mA "},
    {&model::Quantities::B,   280,   Hints5And6::B,   6, 44, "####",   nullptr, FormHalfUBText},
    {&model::Quantities::URE, 0,     {},              7, 14, "##.#",   DrawUREHint,     ClearPromptLine, HalfUB},
    {&model::Quantities::UBE, 0.63f, Hints5And6::UBE, 7, 26, " #.##"},
    {&model::Quantities::rCE, 19,    kSampleHintRCE,  7, 40, " ##.#"},
    {&model::Quantities::rBE, 3.5f,  kSampleHintRBE,  8, 40, " ##.#"},
    {&model::Quantities::fgu, 20,    kSampleHintFgu,  8, 14, "####"},
    {&model::Quantities::q,   10,    {},              8, 26, " ##"},  // lesson 5s only, without a hint line
};

// Dimensioning cells: row, column, mask, value; the RE cells and those from Ck on (which
// follows by its size) are lesson 5s's too.
const ResultCell kRECells[] = {
    {10, 19, "##.#",   {&model::Quantities::URE}},
    {11, 26, "##.#",   {&model::Quantities::Ra, 1, 1000}},
    {12, 19, "#.#",    {&model::Quantities::Ic}},
};
const ResultCell kCells[] = {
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
const ResultCell kCellsAfterCk[] = {
    {26, 31, "###",    {&model::Quantities::fgu}},
    {26, 37, "####",   {&model::Quantities::reing, 1, 1000}},
};
const ResultCell kCkInMicrofarad[] = {
    {25, 45, "##.###",   {&model::Quantities::Ck, 1e6}},
};
const ResultCell kCkInNanofarad[] = {
    {25, 45, "##.###nF", {&model::Quantities::Ck, 1e9}},  // the unit covers the template's "µF"
};
// Row 28 with Rgen through the resistance formatter, right-aligned in five cells so that it ends
// in column 38 and its unit covers the template's.
const ResultCell kRow28[] = {
    {28, 16, "##.#",   {&model::Quantities::RE, 1, 1000}},
    {28, 26, "#.#",    {&model::Quantities::rBE}},
    {28, 34, nullptr,  {&model::Quantities::Rgen}, CellUnit::Resistance, 5},
    {28, 41, "###",    {&model::Quantities::B}},
    {28, 48, "##.#",   {&model::Quantities::rausg}},
};

// What makes a result of lesson 5v undefined, in the order the prompt line looks for it.
const UndefinedCause kCauses[] = {
    {[] { return ui::Quantities().IcA == 0.0f; },   kCauseIc},
    {[] { return ui::Quantities().B == 0.0f; },     kCauseB},
    {[] { return ui::Quantities().Ib == 0.0f; },    kCauseIbRv},
    {[] { return ui::Quantities().Rv == 0.0f; },    "UB = UB0 ergibt Rv = 0: reing und Ck unbestimmt."},
    {[] { return ui::Quantities().Rin == 0.0f; },   kCauseRinZero},
    {[] { return ui::Quantities().fgu == 0.0f; },   kCauseFgu},
    {[] { return ui::Quantities().RE == 0.0f; },    kCauseREZero},
    {[] { return ui::Quantities().Rg == 0.0f; },    kCauseRgZero},
};
// clang-format on

void StartValuePage5v() {
    StartValuePage(std::span(kHead).first(3), 82);
}

// The typed Rgen text stands in the hint panel from cell (28, 75) up to column 79 (column 80
// holds the frame) and is erased by the box of the entry.
constexpr RgenEntry kRgenEntry = {28, 75, 79, 582, 433, 638, 462};

void EraseRgenEntry() {
    runtime::FilledBox(kRgenEntry.eraseX1, kRgenEntry.eraseY1, kRgenEntry.eraseX2,
                       kRgenEntry.eraseY2, ui::Colours().BgColour);
}

// Step 6 of the dimensioning page: the Rgen entry. False for an empty entry.
bool AskSourceResistance() {
    runtime::FilledBox(421, 403, 638, 463, ui::Colours().BgColour);
    DrawSourceResistanceBlock(0);
    DrawRows(kRgenPrompt);
    runtime::SetColour(ui::Colours().HintColour);
    const bool taken = AskRgen(kRgenEntry);
    // The prompt goes in both cases: an empty entry leads back to the own-values page, which
    // asks UB first.
    ClearPromptLine();
    EraseRgenEntry();
    return taken;
}

} // namespace

// --- Shared with lesson 5s ---

float SourceAtEmitter() {
    return ui::Quantities().Rg;
}

std::span<const TextRow> FollowerExplanationTail() {
    return kExplanationTail;
}

// Rows 10 to 12 (RE) and 24 to 28 (Ck, rausg) of the solution template.
std::span<const FormRow> FollowerSolutionTop() {
    return std::span(kSolution).first(3);
}
std::span<const FormRow> FollowerSolutionBottom() {
    return std::span(kSolution).last(5);
}

std::span<const FormRow> FollowerFormulas() {
    return kFormulas;
}

std::span<const ValueField> FollowerFields() {
    return kFields;
}
std::span<const SampleValue> FollowerSample() {
    return kSample;
}

void DrawSourceResistanceBlock(int dy) {
    DrawRowsShifted(kSourceHints, dy);
    runtime::Box(431, 434 + dy, 579, 459 + dy, ui::Colours().DimColour);
    runtime::FilledBox(432, 435 + dy, 578, 458 + dy, ui::Colours().BoxFillColour);
    DrawRowsShifted(kSourceFormula, dy);
    runtime::Line(518, 447 + dy, 574, 447 + dy, ui::Colours().TitleColour);
}

void FinishFollowerSample() {
    DrawSourceResistanceBlock(0);
    ui::Quantities().Rgen = 2500;
}

void DrawFollowerHints(std::span<const int, kFollowerValues5v> groupDy) {
    DrawSampleHints(std::span(kSample).first(kFollowerValues5v), kHalfUBHintURE, groupDy);
}

void DrawFollowerDimensionHeading() {
    runtime::FilledBox(210, 66, 410, 80, ui::Colours().BgColour);
    DrawRows(kDimensionHeading);
    runtime::SetColour(ui::Colours().HintColour);
}

void PrintFollowerRECells() {
    PrintCells(kRECells);
}

void PrintCouplingCapacitorCells() {
    // Up to 10 nF (the single-precision constant 1E-8) the capacitor is shown in nF.
    PrintCells(ui::Quantities().Ck > 1e-8f ? std::span<const ResultCell>(kCkInMicrofarad)
                                           : std::span<const ResultCell>(kCkInNanofarad));
    PrintCells(kCellsAfterCk);
}

bool FinishFollowerDimension(const std::string& exampleKey,
                             std::span<const Underline> rausgUnderline,
                             std::span<const model::QuantityRef> results,
                             std::span<const UndefinedCause> causes) {
    if (!ChoseSample(exampleKey) && !AskSourceResistance()) {
        return false;
    }
    ui::Quantities() = model::ComputeFollowerOutput(ui::Quantities());

    runtime::SetColour(ui::Colours().HintColour);
    PrintCells(kRow28);
    DrawUnderlines(rausgUnderline, ui::Colours().FgColour);

    ReportUndefinedResults(results, causes);
    return true;
}

// --- Lesson 5v ---

void ExplainPage5v() {
    DrawRows(kExplanation);
    DrawRows(kExplanationTail);
    runtime::Line(0, 16, 418, 16, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().FgColour);
    PrintForm(kHead);
    runtime::Line(51, 80, 51, 463, ui::Colours().FgColour);
    PrintForm(kSolution);
    runtime::Line(51, 80, 51, 463, ui::Colours().FgColour);
    DrawUnderlines(kUnderlines, ui::Colours().FgColour);
}

void OwnValuesPage5v() {
    RunOwnValues(StartValuePage5v, std::span(kFields).first(kFollowerValues5v));
}

void SamplePage5v() {
    StartValuePage5v();
    RunSampleValues(std::span(kSample).first(kFollowerValues5v));
    FinishFollowerSample();
}

void DimensionPage5v() {
    const std::span<const Underline> underlines(kUnderlines);
    for (;;) {
        ui::Quantities() = model::ComputeCircuit5v(ui::Quantities());

        DrawFollowerDimensionHeading();
        PrintFollowerRECells();
        PrintCells(kCells);
        PrintCouplingCapacitorCells();
        DrawUnderlines(underlines.first(underlines.size() - 1), ui::Colours().FgColour);

        const std::array<model::QuantityRef, 6> results = {
            &model::Quantities::RE,    &model::Quantities::Ib, &model::Quantities::Rv,
            &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::rausg};
        if (FinishFollowerDimension(ui::Program().nav.ExampleKey5v, underlines.last(1), results,
                                    kCauses)) {
            return;
        }
        OwnValuesPage5v();
    }
}

void HintsPage5v() {
    StartHintsPage();
    constexpr std::array<int, kFollowerValues5v> kInPlace{};
    DrawFollowerHints(kInPlace);
    DrawSourceResistanceBlock(0);
}

void FormulaPage5v() {
    DrawFormulaPage(kFormulas);
}

} // namespace lessons
