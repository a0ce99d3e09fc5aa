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
// Explanation page: {x, y, font, colour role, spacing, text}. The small signs of font 32 sit in
// the gaps of the fourth line: the degree sign after 180 and the arrows after UBE, Ib, Ic, URa
// (up, code 24) and UCE (down, code 25).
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

// Result cells: {row, col, mask, value = global x mul / div}.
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
constexpr UndefinedCause kCauses[] = {
    {+[] { return ui::Quantities().Ic == 0 || ui::Quantities().B == 0 || ui::Quantities().rCE == 0 || ui::Quantities().rBE == 0 || ui::Quantities().fgu == 0; },
     "Solange Ic, B, rCE, rBE oder fgu null sind, sind die Ergebnisse nicht definiert."},
    {+[] { return ui::Quantities().UB == ui::Quantities().UBE; },
     "Mit UB = UBE werden Rv und reing null, daher sind Ck und vu nicht definiert."},
};
constexpr model::QuantityRef kResults[] = {&model::Quantities::URa, &model::Quantities::Ra, &model::Quantities::Ib, &model::Quantities::Rv, &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::rausg, &model::Quantities::vu};
// clang-format on

void SampleHalfUB() {
    ui::Program().texts.HalfUBText =
        model::FormatUsing("##.#", static_cast<double>(ui::Quantities().UB) / 2.0);
    runtime::KitText(505, 314, ui::Colours().HintColour, gfx::kFontSmall, 0,
                     ui::Program().texts.HalfUBText);
    runtime::Line(639, 350, 639, 380, ui::Colours().FgColour);
}

void OwnUCEHint() {
    FormHalfUBText();
    OfferHalfUB(kHalfUBHintUCE);
}

// The chosen UCE takes the place of the offered value in the hint line: the offer is erased
// where it was measured to stand (after the hint's head) and the choice is written there, so
// that RETURN alone leaves the very same pixels and another UCE does not mix with the offer.
void OwnUCEChosen() {
    ui::Program().texts.UCEText = model::FormatUsing("##.#V", ui::Quantities().UCE);
    const int x = kHalfUBHintUCE.x + runtime::KitTextWidth(gfx::kFontSmall, 0, kHalfUBHintUCE.head);
    runtime::KitText(x, kHalfUBHintUCE.y, ui::Colours().BgColour, gfx::kFontSmall, 0,
                     ui::Program().texts.HalfUBText);
    runtime::KitText(x, kHalfUBHintUCE.y, ui::Colours().HintColour, gfx::kFontSmall, 0,
                     ui::Program().texts.UCEText);
    ClearPromptLine();
}

void OwnValuesStart() {
    runtime::SetColour(ui::Colours().FgColour);
    PrintForm(kGivenRows);
    runtime::Line(64, 98, 64, 463, ui::Colours().FgColour);
    ui::ClearArea(ui::kHintPanelBelowLabel);
    runtime::Line(1, 464, 638, 464, ui::Colours().FgColour);
    ClearSupplyValue(12);
    ClearPromptLine();
    runtime::KitText(5, 466, ui::Colours().AccentColour, gfx::kFontBar, 1,
                     "Geben Sie nun Ihre Werte ein von UB bis fgu !");
    runtime::SetColour(ui::Colours().HintColour);
}

} // namespace

void ExplainPage1() {
    DrawRows(kExplain);
    runtime::Line(0, 16, 418, 16, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().FgColour);
    PrintForm(kForm);
    runtime::Line(64, 98, 64, 463, ui::Colours().FgColour);
    runtime::Line(1, 464, 638, 464, ui::Colours().FgColour);
    DrawUnderlines(kUnderlines, ui::Colours().FgColour);
}

void SamplePage1() {
    // clang-format off
    // {value, sample, hints, row, col, mask, before, after, compute}
    const SampleValue values[] = {
        {&model::Quantities::UB,  12,    kHints1.UB,  7, 14, "##.#",   nullptr, ShowSampleUBLabel},
        {&model::Quantities::Ic,  2,     kHints1.Ic,  7, 26, "##.# "},
        {&model::Quantities::B,   280,   kHints1.B,   7, 45, " ###"},
        {&model::Quantities::UCE, 0,     kHints1.UCE, 8, 14, "##.#",   SampleHalfUB, nullptr, HalfUB},
        {&model::Quantities::UBE, 0.62f, kHints1.UBE, 8, 27, " #.##"},
        {&model::Quantities::rCE, 20,    kHints1.rCE, 8, 41, " ##.#"},
        {&model::Quantities::rBE, 4,     kHints1.rBE, 9, 41, " #.#"},
        {&model::Quantities::fgu, 20,    kHints1.fgu, 9, 15, "####Hz"},
    };
    // clang-format on
    runtime::Line(64, 98, 64, 463, ui::Colours().FgColour);
    ui::ClearArea(ui::kHintPanelBelowLabel);
    runtime::Line(1, 464, 638, 464, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().HintColour);
    RunSampleValues(values);
}

void OwnValuesPage1() {
    // clang-format off
    // {value, hints, input row, col, echo row, col, mask, zero rule, before, after, default}
    const ValueField fields[] = {
        {&model::Quantities::UB,  kHints1.UB,  7, 14, 7, 14, "##.#",   ZeroRule::LeaveLesson, nullptr, ShowSupplyLabel},
        {&model::Quantities::Ic,  kHints1.Ic,  7, 26, 7, 26, "##.# "},
        {&model::Quantities::B,   kHints1.B,   7, 45, 7, 45, " ###"},
        {&model::Quantities::UCE, {},          8, 14, 8, 14, "##.#",   ZeroRule::TakeDefault, OwnUCEHint, OwnUCEChosen, HalfUB},
        {&model::Quantities::UBE, kOwnUBE,     8, 27, 8, 27, " #.##"},
        {&model::Quantities::rCE, kHints1.rCE, 8, 41, 8, 41, " ##.#"},
        {&model::Quantities::rBE, kHints1.rBE, 9, 41, 9, 41, " #.#"},
        {&model::Quantities::fgu, kOwnFgu,     9, 15, 9, 15, "####Hz", ZeroRule::Restart, PromptFgu},
    };
    // clang-format on
    RunOwnValues(OwnValuesStart, fields);
    ClearPromptLine();
}

void DimensionPage1() {
    runtime::FilledBox(1, 80, 400, 92, ui::Colours().BgColour);
    runtime::KitText(4, 80, ui::Colours().AccentColour, gfx::kFontText, 0,
                     "Die Dimensionierung erfolgt nach den gewählten Werten :");
    ui::Quantities() = model::ComputeCircuit1(ui::Quantities());
    PrintCells(kCells);
    ui::Program().texts.vuText = model::FormatUsing("###", ui::Quantities().vu);
    runtime::KitText(320, 448, ui::Colours().HintColour, gfx::kFontCell14, 14,
                     ui::Program().texts.vuText);
    DrawUnderlines(kUnderlines, ui::Colours().FgColour);
    runtime::Line(1, 205, 63, 205, ui::Colours().FgColour);
    runtime::Line(1, 464, 638, 464, ui::Colours().FgColour);
    ClearPromptLine();
    ReportUndefinedResults(kResults, kCauses);
}

} // namespace lessons
