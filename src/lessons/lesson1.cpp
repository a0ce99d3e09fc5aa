// Lesson 1: explanation and empty sheet, sample and own values, and the dimensioning of the
// common-emitter stage with base series resistor Rv. The sheet is text cells in rows 7 to 29;
// only the gain is printed by the kit.
#include "lessons/lesson1.h"

#include <string>

#include "app/lesson_frame.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_1_3.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;
using namespace app;

namespace {

// clang-format off
// Explanation page: {x, y, font, colour role, spacing, text}. The small signs of font 32 sit in
// the gaps of the fourth line: the degree sign after 180 and the arrows after UBE, Ib, Ic, URa
// (up, code 24) and UCE (down, code 25).
constexpr KitLine kExplain[] = {
    {4,   18, 35, &FgColour, 0, "Die Emitterschaltung ist die Standard-Spannungsverstärkerschaltung. Diese Schaltungs-"},
    {4,   30, 35, &FgColour, 0, "variante, mit der Basisstromstabilisierung durch Rv >> RBE  ist am einfachsten. Grund-"},
    {4,   42, 35, &FgColour, 0, "sätzlich dreht jede Emitterschaltung die Phase des Signals vom Eingang zum Ausgang"},
    {4,   54, 35, &FgColour, 0, "hin um 180°  .  Grund: pos. Halbwelle ue = UBE   --> Ib   --> Ic   --> URa   --> UCE   = neg."},
    {4,   66, 35, &FgColour, 0, "Hw. ua. Die Emitterschaltung hat gegenüber Kollektor- und Basisschaltung die größte vu."},
    {54,  55, 32, &FgColour, 0, "°"},
    {216, 56, 32, &FgColour, 0, "↑"},
    {251, 56, 32, &FgColour, 0, "↑"},
    {286, 56, 32, &FgColour, 0, "↑"},
    {333, 56, 32, &FgColour, 0, "↑"},
    {380, 56, 32, &FgColour, 0, "↓"},
    {4,   80, 35, &FgColour, 0, "Zur Dimensionierung der Bauelemente sind folgende Werte vorzugeben:"},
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
    {11, 21, "##.#",  {&URa}},
    {12, 30, "##.#",  {&Ra, 1, 1000}},
    {13, 22, "#.#",   {&Ic}},
    {14, 22, "#.#",   {&Ic}},
    {14, 33, "##.#",  {&Ib, 1e6}},
    {14, 28, "###",   {&B}},
    {16, 26, "##.#",  {&UB}},
    {16, 34, "#.##",  {&UBE}},
    {17, 42, "#####", {&Rv, 1, 1000}},
    {18, 29, "##.#",  {&Ib, 1e6}},
    {20, 29, "####",  {&Rv, 1, 1000}},
    {20, 38, "#.#",   {&rBE}},
    {20, 46, "##.#",  {&reing, 1, 1000}},
    {22, 46, "##.##", {&Ck, 1e6}},
    {23, 32, "###",   {&fgu}},
    {23, 38, "##.#",  {&reing, 1, 1000}},
    {25, 29, "##.#",  {&Ra, 1, 1000}},
    {25, 36, "##.#",  {&rCE}},
    {25, 45, "##.#",  {&rausg, 1, 1000}},
    {26, 45, "##.#",  {&rausg, 1, 1000}},
    {27, 41, "###",   {&B}},
    {28, 45, "##.#",  {&reing, 1, 1000}},
};

// Own-values hints that differ from the hints page. The UCE hint: {value, x, y, text before and
// after HalfUBText, further lines, offer}.
constexpr KitLine kOwnUCE[] = {
    {427, 324, 32, &HintColour, 0, "  Aussteuerung.   Recht so, dann <─┘ "},
    {427, 334, 32, &HintColour, 0, "  oder auch andere UCE wählen."},
};
constexpr HalfUBHint kHalfUBHintUCE = {
    &UCE, 425, 314, "* UCE ≈ UB/2 = ", " wählen für optimale", kOwnUCE,
    "Mit      = RETURN wählen Sie UCE = UB/2 = ",
};
constexpr KitLine kOwnUBE[] = {
    {425, 346, 32, &HintColour, 0, "* UBE ≈ 0.60V ... 0.65V bei "},
    {427, 356, 32, &HintColour, 0, "  Silizium-Trans. wählen."},
};
constexpr KitLine kOwnFgu[] = {
    {425, 442, 32, &HintColour, 0, "* fgu ≈ 10Hz ... 30Hz bei vollem NF-Band"},
    {427, 452, 32, &HintColour, 0, "  fgu = 300Hz beim Telefon-NF-Band"},
};

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr UndefinedCause kCauses[] = {
    {+[] { return Ic == 0 || B == 0 || rCE == 0 || rBE == 0 || fgu == 0; },
     "Solange Ic, B, rCE, rBE oder fgu null sind, sind die Ergebnisse nicht definiert."},
    {+[] { return UB == UBE; },
     "Mit UB = UBE werden Rv und reing null, daher sind Ck und vu nicht definiert."},
};
constexpr const float* kResults[] = {&URa, &Ra, &Ib, &Rv, &reing, &Ck, &rausg, &vu};
// clang-format on

void SampleHalfUB() {
    HalfUBText = gfx::FormatUsing("##.#", static_cast<double>(UB) / 2.0);
    runtime::KitText(314, 505, HintColour, 32, 0, HalfUBText);
    runtime::Line(639, 350, 639, 380, FgColour);
}

void OwnUCEHint() {
    FormHalfUBText();
    OfferHalfUB(kHalfUBHintUCE);
}

void OwnUCEChosen() {
    UCEText = gfx::FormatUsing("##.#V", UCE);
    runtime::KitText(314, 505, HintColour, 32, 0, UCEText);
    ClearPromptLine();
}

void OwnValuesStart() {
    runtime::SetColour(FgColour);
    PrintForm(kGivenRows);
    runtime::Line(64, 98, 64, 463, FgColour);
    runtime::FilledBox(421, 224, 638, 463, BgColour);
    runtime::Line(1, 464, 638, 464, FgColour);
    runtime::FilledBox(gfx::RoundCoord(OriginX) + 175, gfx::RoundCoord(OriginY) + 19,
                       gfx::RoundCoord(OriginX) + 210, gfx::RoundCoord(OriginY) + 31, BgColour);
    ClearPromptLine();
    runtime::KitText(466, 5, AccentColour, 31, 1, "Geben Sie nun Ihre Werte ein von UB bis fgu !");
    runtime::SetColour(HintColour);
}

} // namespace

void ExplainPage1() {
    DrawKitLines(kExplain);
    runtime::Line(0, 16, 418, 16, FgColour);
    runtime::SetColour(FgColour);
    PrintForm(kForm);
    runtime::Line(64, 98, 64, 463, FgColour);
    runtime::Line(1, 464, 638, 464, FgColour);
    DrawUnderlines(kUnderlines, FgColour);
}

void SamplePage1() {
    // clang-format off
    // {value, sample, hints, row, col, mask, before, after, compute}
    const SampleValue values[] = {
        {&UB,  12,    kHints1.UB,  7, 14, "##.#",   nullptr, ShowSampleUBLabel},
        {&Ic,  2,     kHints1.Ic,  7, 26, "##.# "},
        {&B,   280,   kHints1.B,   7, 45, " ###"},
        {&UCE, 0,     kHints1.UCE, 8, 14, "##.#",   SampleHalfUB, nullptr, HalfUB},
        {&UBE, 0.62f, kHints1.UBE, 8, 27, " #.##"},
        {&rCE, 20,    kHints1.rCE, 8, 41, " ##.#"},
        {&rBE, 4,     kHints1.rBE, 9, 41, " #.#"},
        {&fgu, 20,    kHints1.fgu, 9, 15, "####Hz"},
    };
    // clang-format on
    runtime::Line(64, 98, 64, 463, FgColour);
    runtime::FilledBox(421, 224, 638, 463, BgColour);
    runtime::Line(1, 464, 638, 464, FgColour);
    runtime::SetColour(HintColour);
    RunSampleValues(values);
}

void OwnValuesPage1() {
    // clang-format off
    // {value, hints, input row, col, echo row, col, mask, zero rule, before, after, default}
    const ValueField fields[] = {
        {&UB,  kHints1.UB,  7, 14, 7, 14, "##.#",   ZeroRule::LeaveLesson, nullptr, ShowSupplyLabel},
        {&Ic,  kHints1.Ic,  7, 26, 7, 26, "##.# "},
        {&B,   kHints1.B,   7, 45, 7, 45, " ###"},
        {&UCE, {},          8, 14, 8, 14, "##.#",   ZeroRule::TakeDefault, OwnUCEHint, OwnUCEChosen, HalfUB},
        {&UBE, kOwnUBE,     8, 27, 8, 27, " #.##"},
        {&rCE, kHints1.rCE, 8, 41, 8, 41, " ##.#"},
        {&rBE, kHints1.rBE, 9, 41, 9, 41, " #.#"},
        {&fgu, kOwnFgu,     9, 15, 9, 15, "####Hz", ZeroRule::Restart, PromptFgu},
    };
    // clang-format on
    RunOwnValues(OwnValuesStart, fields);
    ClearPromptLine();
}

void ComputeLesson1() {
    const double pi = PI;
    ConvertDesignValues();
    URa = Store(static_cast<double>(UB) - UCE);
    UC0 = UCE;
    UB0 = UBE;
    Ra = Store(static_cast<double>(URa) / IcA);
    Ib = Store(static_cast<double>(IcA) / B);
    Rv = Store((static_cast<double>(UB) - UBE) / Ib);
    reing = Store(static_cast<double>(rBEOhm) * Rv / (static_cast<double>(rBEOhm) + Rv));
    Ck = Store(1.0 / (2.0 * pi * fgu * reing));
    rausg = Store(static_cast<double>(rCEOhm) * Ra / (static_cast<double>(rCEOhm) + Ra));
    vu = Store(static_cast<double>(rausg) * B / reing);
}

void DimensionPage1() {
    runtime::FilledBox(1, 80, 400, 92, BgColour);
    runtime::KitText(80, 4, AccentColour, 35, 0,
                     "Die Dimensionierung erfolgt nach den gewählten Werten :");
    ComputeLesson1();
    runtime::ServeEvents();
    PrintCells(kCells);
    vuText = gfx::FormatUsing("###", vu);
    runtime::KitText(448, 320, HintColour, 2, 14, vuText);
    DrawUnderlines(kUnderlines, FgColour);
    runtime::Line(1, 205, 63, 205, FgColour);
    runtime::Line(1, 464, 638, 464, FgColour);
    ClearPromptLine();
    ReportUndefinedResults(kResults, kCauses);
}

} // namespace lessons
