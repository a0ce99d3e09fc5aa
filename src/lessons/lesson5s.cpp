// Lesson 5s: the emitter follower with base divider R1/Rq. As lesson 5v, with the cross-current
// factor q, the divider current Iq and the resistors Rq and R1 in place of Rv.
#include "lessons/lesson5s.h"

#include <array>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "lessons/lesson5v.h"
#include "model/circuits.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;

namespace {

// clang-format off
// x, y, font, role, spacing, text. The two "~" of the second line are doubled three pixels lower
// into approximately-equal signs; the lines from y = 42 on are those of lesson 5v.
const TextRow kExplanation[] = {
    {  3, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Kollektorschaltung, auch Emitterfolger genannt, hat eine vu = 1, weil immer uE = ue"},
    {  3, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "und eine vi ~ ß , weil iE ~ ic = ß * iB , somit auch eine Leistungsverstärkung = ß ."},
    { 58, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
    {116, 33, gfx::kFontText, &ui::Theme::FgColour, 0, "~"},
};

// Worksheet head, rows 6 to 9 from column 2.
const FormRow kHead[] = {
    {6, "geg.:  UB =     V; Ic =     mA  ;  ß ≈ B ≈     ;   "},
    {7, "      URE =     V; UBE =     V ; rCE =     kΩ ;    "},
    {8, "      fgu =     Hz ; q =       ; rBE =     kΩ      "},
    {9, "ges.: RE, Rq, R1, reing, Ck, rausg                 "},
};
// Rows 13 to 23 of the solution; rows 17 and 21 stay empty. Rows 10 to 12 and 24 to 28 are those
// of lesson 5v.
const FormRow kSolutionMiddle[] = {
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

// List U5s: x from, x to, y (a second line at y + 2 unless single). rausg last.
const Underline kUnderlines[] = {
    {202, 246, 174},         // RE
    {195, 240, 222, false},  // Ib
    {375, 415, 222, false},  // Iq
    {321, 366, 254, false},  // UB0
    {169, 216, 301},         // Rq
    {373, 415, 301},         // R1
    {375, 415, 365},         // reing
    {359, 413, 398},         // Ck
    {367, 415, 446},         // rausg
};

// The formula page is that of lesson 5v with reing through the divider in row 24.
const FormRow kFormulaReing[] = {
    {24, " reing= R1║Rq║(rBE+ß∙RE) "},
};

// Dimensioning cells of rows 13 to 23: row, column, mask, value. Those of rows 10 to 12 and
// from Ck on are lesson 5v's.
const ResultCell kCells[] = {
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

// The hints page lists the hints of lesson 5v and the q line. To make room for that line in the
// panel, each group of lesson 5v's hints stands one pixel higher than the one before it (the
// gaps between groups close), the q line follows at y = 396 and the source-resistance block
// stands 3 pixels lower; its formula box then ends at y = 462, inside the panel.
constexpr std::array<int, kFollowerValues5v> kHintGroupDy = {0, -1, -2, -3, -4, -5, -6, -7};
constexpr int kHintQY = 396;
constexpr int kSourceBlockDy = 3;

// What makes a result of lesson 5s undefined, in the order the prompt line looks for it.
const UndefinedCause kCauses[] = {
    {[] { return ui::Quantities().IcA == 0.0f; },               kCauseIc},
    {[] { return ui::Quantities().B == 0.0f; },                 kCauseB},
    {[] { return ui::Quantities().Iq == 0.0f; },                kCauseIq},
    {[] { return ui::Quantities().IbPlusIq == 0.0f; },          kCauseIqPlusIb},
    {[] { return ui::Quantities().R1 == 0.0f; },                kCauseR1Zero},
    {[] { return ui::Quantities().Rq == 0.0f; },                kCauseRqZero},
    {[] { return ui::Quantities().Rin == 0.0f; },               kCauseRinZero},
    {[] { return ui::Quantities().fgu == 0.0f; },               kCauseFgu},
    {[] { return ui::Quantities().RE == 0.0f; },                kCauseREZero},
    {[] { return SourceAtEmitter() == 0.0f; }, kCauseRgZero},
};
// clang-format on

constexpr size_t kQField = kFollowerValues5v; // q follows the values of lesson 5v

void StartValuePage5s() {
    StartValuePage(std::span(kHead).first(3), 80);
}

} // namespace

void ExplainPage5s() {
    DrawRows(kExplanation);
    DrawRows(FollowerExplanationTail());
    runtime::Line(0, 16, 418, 16, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().FgColour);
    PrintForm(kHead);
    runtime::Line(51, 80, 51, 463, ui::Colours().FgColour);
    PrintForm(FollowerSolutionTop());
    PrintForm(kSolutionMiddle);
    PrintForm(FollowerSolutionBottom());
    runtime::Line(51, 80, 51, 463, ui::Colours().FgColour);
    DrawUnderlines(kUnderlines, ui::Colours().FgColour);
}

void OwnValuesPage5s() {
    RunOwnValues(StartValuePage5s, FollowerFields());
}

void SamplePage5s() {
    StartValuePage5s();
    RunSampleValues(FollowerSample());
    FinishFollowerSample();
}

void DimensionPage5s() {
    const std::span<const Underline> underlines(kUnderlines);
    for (;;) {
        DrawFollowerDimensionHeading();

        ui::Quantities() = model::ComputeCircuit5s(ui::Quantities());

        PrintFollowerRECells();
        PrintCells(kCells);
        PrintCouplingCapacitorCells();
        DrawUnderlines(underlines.first(underlines.size() - 1), ui::Colours().FgColour);

        const std::array<model::QuantityRef, 7> results = {
            &model::Quantities::RE,   &model::Quantities::Ib,    &model::Quantities::Rq,
            &model::Quantities::R1,   &model::Quantities::reing, &model::Quantities::Ck,
            &model::Quantities::rausg};
        if (FinishFollowerDimension(ui::Program().nav.ExampleKey5s, underlines.last(1), results,
                                    kCauses)) {
            return;
        }
        OwnValuesPage5s();
    }
}

void HintsPage5s() {
    StartHintsPage();
    DrawFollowerHints(kHintGroupDy);
    const std::span<const TextRow> qHint = FollowerFields()[kQField].hints;
    DrawRowsShifted(qHint, kHintQY - qHint.front().y);
    DrawSourceResistanceBlock(kSourceBlockDy);
}

void FormulaPage5s() {
    DrawFormulaPage(FollowerFormulas(), kFormulaReing);
}

} // namespace lessons
