// Lesson 6v: the common-base stage with base series resistor Rv. The learner chooses UCE (UB/2
// offered); the rest of the supply voltage is shared between Ra and RE by the rule of thumb
// RE = Ra/15. The page derives URa, Ra, RE, Ib, URE, UB0, Rv, the input resistance reing of a few
// ohms, the capacitors Ck and CB, rausg and vu. The schematic stands at PenX/PenY, so the supply
// value under its "+UB" is placed from there.
#include "lessons/lesson6v.h"

#include <array>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_common.h"
#include "lessons/shared_steps.h"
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
// x, y, font, role, spacing, text. The "°" of font 32 stands over the blank after "phi = 0" and
// is printed after the fourth line.
const TextRow kExplanation[] = {
    {  4, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Basisschaltung hat ähnlich der Emitterschaltung eine große Spannungsverstärkung."},
    {  4, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "Der Eingangswiderstand reing ist sehr klein und beträgt nur wenige Ohm. Der Ausgangs-"},
    {  4, 42, gfx::kFontText, &ui::Theme::FgColour, 0, "widerstand rausg entspricht etwa dem der Emitterschaltung und beträgt einige kOhm."},
    {  4, 54, gfx::kFontText, &ui::Theme::FgColour, 0, "Das Signal ue wird zum Ausgang hin nicht phasengedreht  ua => phi = 0    ."},
    {345, 55, gfx::kFontSmall, &ui::Theme::FgColour, 0, "°"},
    {  4, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Schaltung hat auch eine hohe obere Grenzfrequenz und wird hauptsächlich als HF-"},
    {  4, 78, gfx::kFontText, &ui::Theme::FgColour, 0, "Vorverstärker in Tunern eingesetzt.   Geben Sie nun Ihre Vorgaben ein."},
};
const TextRow kDimensionHeading[] = {
    {178, 78, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Berechnung erfolgt für folgende Werte:"},
};

// Hint lines of the value pages: the blocks lessons 5 and 6 share (hints_common.h) and the UCE
// hint; the sample page and the hints page show the same lines at the same places.
// The UCE hint: {value, x, y, text before and after HalfUBText, further lines, offer}.
const TextRow kHintUCE[] = {
    {427, 309, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  erung, oder auch andere UCE wählen"},
};
const HalfUBHint kHalfUBHintUCE = {
    &model::Quantities::UCE, 425, 299, "* UCE ≈ UB/2 = ", " für optimale Aussteu-", kHintUCE,
    "Mit      = RETURN wählen Sie UCE = UB/2 = ",
};
// The rule of thumb for RE, at the end of the sample page.
const TextRow kHintRuleOfThumb[] = {
    {425, 424, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* RE ca. 1/10 ... 1/20∙Ra wählen,"},
    {425, 434, gfx::kFontSmall, &ui::Theme::HintColour, 0, "   z.B. RE ≈ 1/15∙Ra"},
};

// Worksheet head, rows 7 to 10 from column 2.
const FormRow kHead[] = {
    {7,  "geg.:  UB =     V; Ic =     mA ;   ß ≈ B ≈     ;   "},
    {8,  "      UCE =     V; UBE =     V ; rCE =     kΩ ;    "},
    {9,  "      fgu =    Hz ;              rBE =     kΩ      "},
    {10, "ges.: RE, Rv, reing, Ck, rausg                     "},
};

// The solution template from column 2: rows 11 to 14 and 17 are this lesson's own, the others
// are shared with lesson 6s (the block from reing to CB stands one row lower there).
const FormRow kSolutionTop[] = {
    {11, "Lösg:      URa       V          │ aus Erfahrung:   "},
    {12, "      Ra = ─── = ───── =    kΩ  │=> RE ≈ 1/15∙Ra = "},
    {13, "           Ic       mA          │      = 1/15∙    Ω"},
    {14, "      Ib=Ic/B=    mA/   =    µA │      =    Ω      "},
};
const FormRow kRowsURE[] = {
    {15, "      URE = Ic∙RE =    mA∙    Ω =     V            "},
    {16, "      UB0 = UBE+URE =     V +     V =     V        "},
};
const FormRow kRowRv[] = {
    {17, "      Rv=(UB-UB0)/Ib=(    V -    V)/   µA =     kΩ "},
};
const FormRow kRowsReingToCB[] = {
    {18, "      reing= RE ║ rBE/ß =     kΩ║(   kΩ/   )=     Ω"},
    {19, "               1               1                   "},
    {20, "      Ck =───────────── =──────────────── =      µF"},
    {21, "          2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ          "},
    {22, "               1               1                   "},
    {23, "      CB ≈───────────── =──────────────── =      µF"},
    {24, "          2∙π∙fgu∙rBE    2∙π∙   Hz∙    kΩ          "},
};
const FormRow kRowBlank[] = {
    {25, "                                                   "},
};
const FormRow kRowsOutput[] = {
    {26, "      rausg = Ra ║ rCE  =     kΩ ║     kΩ =     kΩ "},
    {27, "               rausg              kΩ               "},
    {28, "      vu = ß ∙ ───── =     ∙ ─────── =             ", false},
    {29, "                rBE               kΩ               ", false},
};

// List U6v: x from, x to, y (a second line at y + 2 unless single).
const Underline kUnderlines[] = {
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

// Formula page, 25 characters per row from column 55; lesson 6s shows it too, so it names only
// what both common-base stages share.
const FormRow kFormulas[] = {
    {15, "                         "},
    {16, "              rausg      "},
    {17, "     vu = ß ∙ ─────      "},
    {18, "               rBE       "},
    {19, "                         "},
    {20, "  vi=ß/(1+ß)≈1  vp=vu∙vi "},
    {21, "                         "},
    {22, "     phi(ua/ue) = 0°     "},
    {23, "                         "},
    {24, "                 rBE     "},
    {25, "    reing = RE ║ ───     "},
    {26, "                  ß      "},
    {27, "                         "},
    {28, "    rausg = Ra ║ rCE     "},
};

// Dimensioning cells both lessons share: row, column, mask, value.
const ResultCell kCollectorCells[] = {
    {11, 19, "##.#",   {&model::Quantities::URa}},
    {12, 26, "##.#",   {&model::Quantities::Ra, 1, 1000}},
    {13, 19, "#.#",    {&model::Quantities::Ic}},
};
const ResultCell kEmitterCells[] = {
    {15, 21, "##.#",   {&model::Quantities::Ic}},
    {15, 28, "####",   {&model::Quantities::RE}},
    {15, 36, "#.##",   {&model::Quantities::URE}},
    {16, 24, "#.##",   {&model::Quantities::UBE}},
    {16, 32, "#.##",   {&model::Quantities::URE}},
    {16, 40, "#.##",   {&model::Quantities::UB0}},
};
// reing lands with its last digit on the "k" of the template's "kΩ" in row 21, so that the
// unit reads "Ω".
const ResultCell kReingToCBCells[] = {
    {18, 27, "#.###",  {&model::Quantities::RE, 1, 1000}},
    {18, 36, "#.#",    {&model::Quantities::rBE}},
    {18, 42, "###",    {&model::Quantities::B}},
    {18, 47, "###.#",  {&model::Quantities::reing}},
    {20, 45, "####.#", {&model::Quantities::Ck, 1e6}},
    {21, 31, "###",    {&model::Quantities::fgu}},
    {21, 37, "###.#",  {&model::Quantities::reing}},
    {23, 45, "####.#", {&model::Quantities::CB, 1e6}},
    {24, 31, "###",    {&model::Quantities::fgu}},
    {24, 38, "#.#",    {&model::Quantities::rBE}},
};
const ResultCell kOutputCells[] = {
    {26, 28, "##.#",   {&model::Quantities::Ra, 1, 1000}},
    {26, 37, "##.#",   {&model::Quantities::rCE}},
    {26, 46, "##.#",   {&model::Quantities::rausg, 1, 1000}},
    {27, 32, "##.#",   {&model::Quantities::rausg, 1, 1000}},
    {28, 26, "###",    {&model::Quantities::B}},
    {29, 33, "#.#",    {&model::Quantities::rBE}},
    {28, 42, "###",    {&model::Quantities::vu}},
};

// What makes a result of lesson 6v undefined, in the order the prompt line looks for it.
const UndefinedCause kCauses[] = {
    {[] { return ui::Quantities().IcA == 0.0f; },                               kCauseIc},
    {[] { return ui::Quantities().B == 0.0f; },                                 kCauseB},
    {[] { return ui::Quantities().Ib == 0.0f; },                                kCauseIbRv},
    {[] { return ui::Quantities().RE == 0.0f; },                                kCauseUCEIsUB},
    {[] { return static_cast<double>(ui::Quantities().rB) + ui::Quantities().RE == 0.0; },       kCauseRinSum},
    {[] { return ui::Quantities().fgu == 0.0f; },                               kCauseFguCB},
    {[] { return ui::Quantities().rBEOhm == 0.0f; },                            kCauseRBEZero},
    {[] { return static_cast<double>(ui::Quantities().rCEOhm) + ui::Quantities().Ra == 0.0; },   kCauseRausgSum},
};
// clang-format on

// The supply value under the schematic's "+UB", placed from the schematic's origin.
int SupplyX() {
    return gfx::RoundCoord(ui::Program().placement.PenX) + 176;
}
int SupplyY() {
    return gfx::RoundCoord(ui::Program().placement.PenY) + 146;
}

void ShowSupplyValue() {
    ui::Program().texts.UBLabelText = model::FormatUsing("##.#V", ui::Quantities().UB);
    runtime::KitText(SupplyX(), SupplyY(), ui::Colours().TitleColour, gfx::kFontBar, 1,
                     ui::Program().texts.UBLabelText);
}

void DrawUCEHint() {
    DrawHalfUBHint(kHalfUBHintUCE);
}

// Before the UCE entry: its hints and the prompt offering UB/2 for RETURN.
void OfferHalfUCE() {
    OfferHalfUB(kHalfUBHintUCE);
}

// clang-format off
// The own-values page: value, hints, input cell, echo cell, echo mask, rule for 0, steps.
const ValueField kFields[] = {
    {&model::Quantities::UB,  Hints5And6::UB,  7, 13, 7, 13, " ##.#",   ZeroRule::LeaveLesson, nullptr, ShowSupplyValue},
    {&model::Quantities::Ic,  Hints5And6::Ic,  7, 25, 7, 25, "##.#mA "},
    {&model::Quantities::B,   Hints5And6::B,   7, 44, 7, 44, "####",    ZeroRule::Restart, nullptr, FormHalfUBText},
    {&model::Quantities::UCE, {},              8, 13, 8, 13, "##.#",    ZeroRule::TakeDefault, OfferHalfUCE, ClearPromptLine, HalfUB},
    {&model::Quantities::UBE, Hints5And6::UBE, 8, 26, 8, 26, " #.##"},
    {&model::Quantities::rCE, Hints5And6::rCE, 8, 40, 8, 40, " ##.#"},
    {&model::Quantities::rBE, Hints5And6::rBE, 9, 40, 9, 40, " ##.#"},
    {&model::Quantities::fgu, Hints5And6::fgu, 9, 13, 9, 13, "####"},
    {&model::Quantities::q,   Hints5And6::q,   9, 26, 9, 26, " ##"},    // lesson 6s only
};

// The sample page: value, sample, hints, cell, mask, step before the value, step after,
// computed sample. UCE is echoed one cell further right than it is typed on the own-values
// page, and the bottom bar is cleared after it although no prompt stood there.
const SampleValue kSample[] = {
    {&model::Quantities::UB,  15,    Hints5And6::UB,  7, 13, " ##.#",  nullptr, ShowSupplyValue},
    {&model::Quantities::Ic,  2.5f,  Hints5And6::Ic,  7, 25, "##.#mA "},
    {&model::Quantities::B,   280,   Hints5And6::B,   7, 44, "####",   nullptr, FormHalfUBText},
    {&model::Quantities::UCE, 0,     {},              8, 14, "##.#",   DrawUCEHint, ClearPromptLine, HalfUB},
    {&model::Quantities::UBE, 0.62f, Hints5And6::UBE, 8, 26, " #.##"},
    {&model::Quantities::rCE, 19,    Hints5And6::rCE, 8, 40, " ##.#"},
    {&model::Quantities::rBE, 3.5f,  Hints5And6::rBE, 9, 40, " ##.#"},
    {&model::Quantities::fgu, 20,    Hints5And6::fgu, 9, 13, "####"},
    {&model::Quantities::q,   10,    Hints5And6::q,   9, 26, " ##"},    // lesson 6s only
};
// clang-format on

// A table of form rows or result cells printed rowShift rows lower than its rows say.
void PrintFormShifted(std::span<const FormRow> rows, int rowShift) {
    for (FormRow row : rows) {
        row.row += rowShift;
        PrintForm(std::span(&row, 1));
    }
}

void PrintCellsShifted(std::span<const ResultCell> cells, int rowShift) {
    std::vector<ResultCell> shifted(cells.begin(), cells.end());
    for (ResultCell& cell : shifted) {
        cell.row += rowShift;
    }
    PrintCells(shifted);
}

void StartValuePage6v() {
    StartCommonBaseValuePage(kHead[2]);
}

} // namespace

// --- Shared with lesson 6s ---

float BaseAtEmitter() {
    return ui::Quantities().rB;
}

std::span<const TextRow> CommonBaseExplanation() {
    return kExplanation;
}
std::span<const FormRow> CommonBaseHeadTop() {
    return std::span(kHead).first(2);
}

void StartCommonBaseValuePage(const FormRow& row9) {
    runtime::SetColour(ui::Colours().FgColour);
    PrintForm(CommonBaseHeadTop());
    PrintForm(std::span(&row9, 1));
    runtime::Line(50, 98, 50, 463, ui::Colours().FgColour);
    ui::ClearArea(ui::kHintPanelBelowLabel);
    runtime::FilledBox(SupplyX(), SupplyY(), SupplyX() + 35, SupplyY() + 12,
                       ui::Colours().BgColour);
    runtime::SetColour(ui::Colours().HintColour);
}

std::span<const ValueField> CommonBaseFields() {
    return kFields;
}
std::span<const SampleValue> CommonBaseSample() {
    return kSample;
}

void DrawRuleOfThumbHints(int dy) {
    DrawRowsShifted(kHintRuleOfThumb, dy);
}

void DrawCommonBaseHints() {
    constexpr std::array<int, kCommonBaseValues6v> kInPlace{};
    DrawSampleHints(std::span(kSample).first(kCommonBaseValues6v), kHalfUBHintUCE, kInPlace);
}

std::span<const FormRow> CommonBaseRowsURE() {
    return kRowsURE;
}
void PrintReingToCBRows(int rowShift) {
    PrintFormShifted(kRowsReingToCB, rowShift);
}
std::span<const FormRow> CommonBaseRowsOutput() {
    return kRowsOutput;
}

void StartCommonBaseDimension() {
    // The box erases the end of the last explanation line.
    runtime::FilledBox(175, 78, 410, 90, ui::Colours().BgColour);
    DrawRows(kDimensionHeading);
    runtime::SetColour(ui::Colours().HintColour);
}

const char* BaseCurrentMask(bool withUnit) {
    if (ui::Quantities().Ib < 1e-5f) {
        return withUnit ? "#.#µA" : "#.#";
    }
    return withUnit ? "###µA" : "###";
}

void PrintCollectorCells() {
    PrintCells(kCollectorCells);
}
void PrintEmitterCells() {
    PrintCells(kEmitterCells);
}
void PrintReingToCBCells(int rowShift) {
    PrintCellsShifted(kReingToCBCells, rowShift);
}
void PrintOutputCells() {
    PrintCells(kOutputCells);
}

void FinishCommonBaseDimension(std::span<const Underline> underlines,
                               std::span<const model::QuantityRef> results,
                               std::span<const UndefinedCause> causes) {
    DrawUnderlines(underlines, ui::Colours().FgColour);
    ClearPromptLine();
    ui::Quantities() = model::ComputeCommonBaseViewLevels(ui::Quantities());
    ReportUndefinedResults(results, causes);
}

// --- Lesson 6v ---

void ExplainPage6v() {
    DrawRows(kExplanation);
    runtime::Line(0, 16, 418, 16, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().FgColour);
    PrintForm(kHead);
    runtime::Line(51, 98, 51, 463, ui::Colours().FgColour);
    PrintForm(kSolutionTop);
    PrintForm(kRowsURE);
    PrintForm(kRowRv);
    PrintReingToCBRows(0);
    PrintForm(kRowBlank);
    PrintForm(kRowsOutput);
    runtime::Line(50, 98, 50, 463, ui::Colours().FgColour);
    DrawUnderlines(kUnderlines, ui::Colours().FgColour);
}

void OwnValuesPage6v() {
    RunOwnValues(StartValuePage6v, std::span(kFields).first(kCommonBaseValues6v));
}

void SamplePage6v() {
    StartValuePage6v();
    RunSampleValues(std::span(kSample).first(kCommonBaseValues6v));
    DrawRuleOfThumbHints(0);
}

void DimensionPage6v() {
    StartCommonBaseDimension();
    ui::Quantities() = model::ComputeCircuit6v(ui::Quantities());
    PrintCollectorCells();

    const char* const ibMask = BaseCurrentMask(false);
    // clang-format off
    // Row, column, mask, value; Ra and RE through the resistance formatter. Ra's slot "    Ω"
    // after "1/15∙" in row 13 is five cells wide and ends in the sheet's last column: a text of
    // four cells ("470Ω", "47kΩ") stands right-aligned in it, so that its "Ω" covers the
    // template's instead of standing before it. RE follows "=".
    const ResultCell cells[] = {
        {13, 48, nullptr,  {&model::Quantities::Ra}, CellUnit::Resistance, 5},
        {14, 43, nullptr,  {&model::Quantities::RE}, CellUnit::Resistance},
        {14, 16, "##.#",   {&model::Quantities::Ic}},
        {14, 23, "###",    {&model::Quantities::B}},
        {14, 28, ibMask,   {&model::Quantities::Ib, 1e6}},
    };
    const ResultCell rvCells[] = {
        {17, 24, "##.#",   {&model::Quantities::UB}},
        {17, 31, "#.##",   {&model::Quantities::UB0}},
        {17, 38, ibMask,   {&model::Quantities::Ib, 1e6}},
        {17, 45, "#####",  {&model::Quantities::Rv, 1, 1000}},
    };
    // clang-format on
    PrintCells(cells);
    PrintEmitterCells();
    PrintCells(rvCells);
    PrintReingToCBCells(0);
    PrintOutputCells();

    const std::array<model::QuantityRef, 11> results = {
        &model::Quantities::URa,   &model::Quantities::Ra,  &model::Quantities::RE,
        &model::Quantities::Ib,    &model::Quantities::URE, &model::Quantities::Rv,
        &model::Quantities::reing, &model::Quantities::Ck,  &model::Quantities::CB,
        &model::Quantities::rausg, &model::Quantities::vu};
    FinishCommonBaseDimension(kUnderlines, results, kCauses);
}

void HintsPage6v() {
    StartHintsPage();
    DrawCommonBaseHints();
    DrawRuleOfThumbHints(0);
}

void FormulaPage6v() {
    DrawFormulaPage(kFormulas);
}

} // namespace lessons
