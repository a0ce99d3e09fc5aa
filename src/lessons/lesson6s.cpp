// Lesson 6s: the common-base stage with base divider R1/Rq. As lesson 6v, with the cross-current
// factor q, the divider current Iq = q∙Ib and the resistors Rq and R1 in place of Rv. Its sheet
// prints the resistors with number masks only; the masks that carry units and signs ("##∙",
// "=####µA", "=###kΩ  ", "##.#V-") complete the template as they stand.
#include "lessons/lesson6s.h"

#include <array>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "lessons/lesson6v.h"
#include "lessons/shared_steps.h"
#include "model/circuits.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;

namespace {

// clang-format off
// Worksheet head rows 9 and 10 from column 2 (rows 7 and 8 are those of lesson 6v). The sample
// page prints its own row 9, with "Hz" one cell further left and the "q" where it stands here.
const FormRow kHead[] = {
    {9,  "      fgu =     Hz ; q =       ; rBE =     kΩ      "},
    {10, "ges.: RE, Rq, R1, reing, Ck, rausg                 "},
};
const FormRow kSampleRow9 = {9, "      fgu =    Hz ;  q =       ; rBE =     kΩ      "};

// The solution rows of this lesson from column 2; rows 15 and 16 and 19 to 29 are shared with
// lesson 6v. Row 17 ends after column 39.
const FormRow kSolutionTop[] = {
    {11, "Lösg:      URa       V         │ aus Erfahrung:    "},
    {12, "      Ra = ─── = ───── =    kΩ │ RE≈1/15∙Ra≈    Ω  "},
    {13, "           Ic       mA         │ Iq=q∙Ib=  ∙   µA= "},
    {14, "      Ib=Ic/B=    mA/   =   µA │        =    µA    "},
};
const FormRow kRowsDivider[] = {
    {17, "      Rq=UB0/Iq=     V/   µA =     kΩ "},
    {18, "      R1=(UB-UB0)/Iq+Ib=(    V-    V)/    µA=    kΩ"},
};
// The block from reing to CB stands one row lower than in lesson 6v.
constexpr int kBlockRowShift = 1;

// List U6s: x from, x to, y (a second line at y + 2 unless single).
const Underline kUnderlines[] = {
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

// What makes a result of lesson 6s undefined, in the order the prompt line looks for it.
const UndefinedCause kCauses[] = {
    {[] { return ui::Quantities().IcA == 0.0f; },                                     kCauseIc},
    {[] { return ui::Quantities().B == 0.0f; },                                       kCauseB},
    {[] { return ui::Quantities().Iq == 0.0f; },                                      kCauseIq},
    {[] { return ui::Quantities().IbPlusIq == 0.0f; },                                kCauseIqPlusIb},
    {[] { return ui::Quantities().RE == 0.0f; },                                      kCauseUCEIsUB},
    {[] { return static_cast<double>(BaseAtEmitter()) + ui::Quantities().RE == 0.0; }, kCauseRinSum},
    {[] { return ui::Quantities().fgu == 0.0f; },                                     kCauseFguCB},
    {[] { return ui::Quantities().rBEOhm == 0.0f; },                                  kCauseRBEZero},
    {[] { return static_cast<double>(ui::Quantities().rCEOhm) + ui::Quantities().Ra == 0.0; },         kCauseRausgSum},
};
// clang-format on

// The ninth value of the shared tables: q, with its hint line at y = 424.
constexpr size_t kQField = kCommonBaseValues6v;
// Below the q line the rule-of-thumb lines stand 11 pixels lower than in lesson 6v.
constexpr int kRuleOfThumbDy = 11;

void StartValuePage6s() {
    StartCommonBaseValuePage(kHead[0]);
}

} // namespace

void ExplainPage6s() {
    DrawRows(CommonBaseExplanation());
    runtime::Line(0, 16, 418, 16, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().FgColour);
    PrintForm(CommonBaseHeadTop());
    PrintForm(kHead);
    runtime::Line(51, 98, 51, 463, ui::Colours().FgColour);
    PrintForm(kSolutionTop);
    PrintForm(CommonBaseRowsURE());
    PrintForm(kRowsDivider);
    PrintReingToCBRows(kBlockRowShift);
    PrintForm(CommonBaseRowsOutput());
    runtime::Line(50, 98, 50, 463, ui::Colours().FgColour);
    DrawUnderlines(kUnderlines, ui::Colours().FgColour);
}

void OwnValuesPage6s() {
    RunOwnValues(StartValuePage6s, CommonBaseFields());
}

void SamplePage6s() {
    StartCommonBaseValuePage(kSampleRow9);
    RunSampleValues(CommonBaseSample());
    DrawRuleOfThumbHints(kRuleOfThumbDy);
}

void DimensionPage6s() {
    StartCommonBaseDimension();
    ui::Quantities() = model::ComputeCircuit6s(ui::Quantities());

    const char* const ibMask = BaseCurrentMask(false);
    const char* const ibUnitMask = BaseCurrentMask(true);
    // clang-format off
    // Row, column, mask, value.
    const ResultCell baseCells[] = {
        {12, 46, "####",     {&model::Quantities::RE}},
        {14, 16, "##.#",     {&model::Quantities::Ic}},
        {14, 23, "###",      {&model::Quantities::B}},
        {14, 27, ibMask,     {&model::Quantities::Ib, 1e6}},
        {13, 43, "##∙",      {&model::Quantities::q}},
        {13, 46, ibUnitMask, {&model::Quantities::Ib, 1e6}},
        {14, 42, "=####µA",  {&model::Quantities::Iq, 1e6}},
    };
    const ResultCell dividerCells[] = {
        {17, 18, "##.##V",   {&model::Quantities::UB0}},
        {17, 25, "####µA",   {&model::Quantities::Iq, 1e6}},
        {17, 31, "=###kΩ  ", {&model::Quantities::Rq, 1, 1000}},
        {18, 27, "##.#V-",   {&model::Quantities::UB}},
        {18, 33, "#.##V",    {&model::Quantities::UB0}},
        {18, 40, "####µA",   {&model::Quantities::IbPlusIq, 1e6}},
        {18, 46, "=####kΩ",  {&model::Quantities::R1, 1, 1000}},
    };
    // clang-format on
    PrintCollectorCells();
    PrintCells(baseCells);
    PrintEmitterCells();
    PrintCells(dividerCells);
    PrintReingToCBCells(kBlockRowShift);
    PrintOutputCells();

    const std::array<model::QuantityRef, 13> results = {
        &model::Quantities::URa, &model::Quantities::Ra, &model::Quantities::RE,
        &model::Quantities::Ib,  &model::Quantities::Iq, &model::Quantities::URE,
        &model::Quantities::Rq,  &model::Quantities::R1, &model::Quantities::reing,
        &model::Quantities::Ck,  &model::Quantities::CB, &model::Quantities::rausg,
        &model::Quantities::vu};
    FinishCommonBaseDimension(kUnderlines, results, kCauses);
}

void HintsPage6s() {
    StartHintsPage();
    DrawCommonBaseHints();
    DrawRows(CommonBaseFields()[kQField].hints);
    DrawRuleOfThumbHints(kRuleOfThumbDy);
}

} // namespace lessons
