// Lesson 2: explanation and empty sheet, sample and own values, and the dimensioning of the
// common-emitter stage with RE/CE and the divider R1/Rq. The given values are text cells; the
// solution is kit text in font 1 at pixel positions, filled in line by line from the unit
// formatters. With own values the page also asks the ratio Ra/RE and the generator resistance.
#include "lessons/lesson2.h"

#include <cmath>
#include <string>

#include "app/lesson_frame.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_1_3.h"
#include "lessons/rgen.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;
using namespace app;

namespace {

// clang-format off
// Explanation page: {x, y, font, colour role, spacing (glyph height for font 1), text}.
constexpr KitLine kExplain[] = {
    {4, 18, 35, &FgColour, 0, "Diese Emitterschaltung wird über RE gleichstromgegengekoppelt = temperaturstabilisiert."},
    {4, 30, 35, &FgColour, 0, "Steigt Ic temperaturbedingt an, so wird auch URE größer und damit UBE kleiner. =>  Ic < ."},
    {4, 42, 35, &FgColour, 0, "Die bei Signalansteuerung an RE ebenfalls abfallende Wechselspannung wird über CE"},
    {4, 54, 35, &FgColour, 0, "nach Masse abgeleitet, damit keine Wechselstromgegenkopplung auftritt, die zu einer"},
    {4, 66, 35, &FgColour, 0, "Verstärkungsminderung bis auf  vu = Ra/RE führen würde. => Geben Sie Ihre Werte vor:"},
};

// Given values, rows 6 to 8 at column 2: {row, text}.
constexpr FormRow kGiven[] = {
    {6, "geg.:  UB =     V;  Ic =     mA ;   ß ≈ B ≈     ;  "},
    {7, "      UC0 =     V; UBE =     V  ; rCE =     kΩ ;   "},
    {8, "      fgu =     Hz ; q =        ; rBE =     kΩ     "},
};

constexpr KitLine kWanted[] = {
    {9, 131, 1, &FgColour, 16, "ges.: Ra, RE, CE, Rq, R1, reing, Ck, rausg, vu"},
};

// The empty solution up to the divider (the rule between Rq and R1 follows it), then the rest
// with the side notes on the root of two.
constexpr KitLine kSolutionTop[] = {
    {97,  146, 1,  &FgColour,   16, "UB - UCO       V -     V"},
    {9,   154, 1,  &FgColour,   16, "Lösg: Ra = ──────── = ───────────── =     kΩ"},
    {120, 164, 1,  &FgColour,   16, "Ic             mA"},
    {57,  181, 1,  &FgColour,   16, "RE ≈ 1/  ∙ Ra = 1/  ∙     kΩ =     Ω"},
    {57,  200, 1,  &FgColour,   16, "CE = √2∙ß /(2∙π∙fgu∙(Rgen+rBE)) ="},
    {57,  216, 1,  &FgColour,   16, "   = √2∙   /(2∙π∙    Hz∙(    kΩ+  kΩ))=    µF"},
    {325, 200, 32, &HintColour, 0,  "← Rgen = Ri des"},
    {335, 208, 32, &HintColour, 0,  "Generators an E"},
    {57,  235, 1,  &FgColour,   16, "UB0=UBE+URE=UBE+Ic∙RE=    V+   mA∙    Ω=    V"},
    {57,  254, 1,  &FgColour,   16, "Ib = Ic / B =     mA /    =      µA"},
    {57,  272, 1,  &FgColour,   16, "Iq = q ∙ Ib =   ∙    µA =      µA"},
    {82,  292, 1,  &FgColour,   16, "UB0      V"},
    {57,  300, 1,  &FgColour,   16, "Rq=───=───────=   kΩ"},
    {84,  310, 1,  &FgColour,   16, "Iq      µA"},
    {252, 292, 1,  &FgColour,   16, "UB-UB0      V"},
    {227, 300, 1,  &FgColour,   16, "R1=──────=───────=   kΩ"},
    {254, 310, 1,  &FgColour,   16, "Iq+Ib      µA"},
};
constexpr KitLine kSolutionBottom[] = {
    {57,  330, 1,  &FgColour,   16, "reing= Rq║R1║rBE ≈    kΩ║    kΩ║    kΩ=    kΩ"},
    {57,  350, 1,  &FgColour,   16, "          √2             √2                  "},
    {57,  358, 1,  &FgColour,   16, "Ck =───────────── =──────────────── =      µF"},
    {57,  368, 1,  &FgColour,   16, "    2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ          "},
    {57,  388, 1,  &FgColour,   16, "rausg =  Ra ║ rCE ≈    kΩ ║    kΩ =     kΩ"},
    {57,  408, 1,  &FgColour,   16, "    u2  i2∙rausg    rausg            kΩ"},
    {57,  416, 1,  &FgColour,   16, "vu= ── =──────── =ß∙───── =    ∙─────── ="},
    {57,  426, 1,  &FgColour,   16, "    u1  i1∙reing    reing            kΩ"},
    {20,  204, 32, &NoteColour, 1,  "1) ->"},
    {20,  353, 32, &NoteColour, 1,  "1) ->"},
    {3,   238, 32, &NoteColour, 1,  "1)     "},
    {3,   248, 32, &NoteColour, 0,  "√2, weil"},
    {3,   258, 32, &NoteColour, 0,  "in der"},
    {3,   268, 32, &NoteColour, 0,  "Schaltung"},
    {3,   278, 32, &NoteColour, 0,  "2 Kond."},
    {3,   288, 32, &NoteColour, 0,  "Ck und CE"},
    {3,   298, 32, &NoteColour, 0,  "auf den"},
    {3,   308, 32, &NoteColour, 0,  "Frequ.-"},
    {3,   318, 32, &NoteColour, 0,  "gang   "},
    {3,   328, 32, &NoteColour, 0,  "wirken."},
};

// Result underlines of the empty sheet: {x from, x to, y, doubled}.
constexpr Underline kUnderlines[] = {
    {314, 360, 167},         // Ra
    {305, 347, 194},         // RE
    {372, 415, 230},         // CE
    {376, 415, 249, false},  // UB0
    {278, 336, 268, false},  // Ib
    {265, 318, 286, false},  // Iq
    {176, 218, 315},         // Rq
    {370, 415, 315},         // R1
    {370, 415, 344},         // reing
    {364, 415, 372},         // Ck
    {350, 395, 402},         // rausg
    {384, 415, 430},         // vu
};
// The underlines the dimensioning page draws under its own texts.
constexpr Underline kCEUnderline[] = {{358, 401, 230}};
constexpr Underline kIqUnderline[] = {{278, 336, 286, false}};
constexpr Underline kReingUnderline[] = {{360, 401, 344}};
constexpr Underline kLastUnderlines[] = {{332, 377, 402}, {384, 415, 430}};

// Own-values and sample hints that differ from the hints page. The UC0 hint: {value, x, y, text
// before and after HalfUBText, further lines, offer}.
constexpr KitLine kOwnUC0[] = {
    {427, 314, 32, &HintColour, 0, "  erung, oder auch andere UC0 wählen"},
};
constexpr HalfUBHint kHalfUBHintUC0 = {
    &UC0, 425, 304, "* UC0 ≈ UB/2 = ", " für optimale Aussteu-", kOwnUC0,
    "Mit      = RETURN wählen Sie UC0 = UB/2 = ",
};
constexpr auto kSampleQ = HintAt(kHintBlockQ, 423);
// The factor entry of the dimensioning page: the RaRE hint and this line below it.
constexpr KitLine kFactorHintURE[] = {
    {425, 444, 32, &HintColour, 0, "  URE muss minimal 0,6V - 0,8V ( >UBE ) sein."},
};

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr UndefinedCause kCauses[] = {
    {+[] { return Ic == 0 || B == 0 || q == 0 || rCE == 0 || rBE == 0 || fgu == 0; },
     "Solange Ic, B, q, rCE, rBE oder fgu null sind, sind die Ergebnisse nicht definiert."},
    {+[] { return UB == UB0; },
     "Mit UB = UB0 wird R1 null, daher sind reing, Ck und vu nicht definiert."},
    {+[] { return UB0 == 0; },
     "Mit diesem Faktor Ra/RE wird UB0 und damit Rq null: reing, Ck und vu sind nicht definiert."},
    {+[] { return static_cast<double>(Rgen) + rBEOhm == 0; },
     "Mit Rgen = -rBE wird der Nenner null, daher ist CE nicht definiert."},
};
constexpr const float* kResults[] = {&URa, &Ra, &Ib, &Iq, &RE, &UB0, &Rq, &R1,
                                     &reing, &Ck, &rausg, &vu, &CE};
// clang-format on

void SampleUC0Text() {
    UC0Text = gfx::FormatUsing("##.#V", static_cast<double>(UB) / 2.0);
    runtime::KitText(304, 505, HintColour, 32, 0, UC0Text);
    runtime::Line(639, 350, 639, 380, FgColour);
}

void SampleRgenText() {
    RgenText = "600";
}

void OwnUC0Hint() {
    FormHalfUBText();
    OfferHalfUB(kHalfUBHintUC0);
}

void OwnUC0Chosen() {
    UC0Text = gfx::FormatUsing("##.#V", UC0);
    ClearPromptLine();
}

void OwnFguPrompt() {
    Prompt(5, 469, 32, 0,
           "fgu = untere Grenzfrequenz bei der vu wegen Ck+CE auf vumax/√2 zurückgeht.");
}

void OwnValuesStart() {
    StartPromptedValuePage(kGiven, 35, "Wählen Sie die Werte UB bis q !");
}

// The rule between the Rq and the R1 formula.
constexpr int kDividerRuleX = 222;

// A formula text of the sheet: its place cleared by a filled box in BgColour, then the text in
// font 1.
struct Slot {
    int x1, y1, x2, y2; // box
    int x, y;           // text
};
void Fill(const Slot& slot, const std::string& text) {
    runtime::FilledBox(slot.x1, slot.y1, slot.x2, slot.y2, BgColour);
    SheetText(slot.x, slot.y, FgColour, text, slot.x2);
    runtime::ServeEvents();
}
void Clear(int x1, int y1, int x2, int y2) {
    runtime::FilledBox(x1, y1, x2, y2, BgColour);
    runtime::ServeEvents();
}

// One pass of the dimensioning page. False when the learner left the factor entry at 0 or the
// Rgen entry empty: then the own-values page runs and the page starts again.
bool DimensionPass() {
    Clear(280, 66, 417, 77);
    runtime::KitText(66, 283, FgColour, 35, 0, "Die Berechnung erfolgt für:");

    ComputeLesson2Currents();
    const std::string raText = ResistanceText(Ra);
    const std::string bText = gfx::FormatUsing("###", B);
    Fill({185, 146, 290, 158, 185, 146}, UBLabelText + " - " + UC0Text);
    Fill({314, 154, 360, 166, 320, 154}, raText);

    const std::string icText = gfx::FormatUsing("#.#mA", 1000.0 * IcA);
    const std::string ibText = gfx::FormatUsing("##.##µA", 1e6 * Ib);
    const std::string qText = gfx::FormatUsing("##", q);
    const std::string iqText = gfx::FormatUsing("###.#µA", 1e6 * Iq);
    Fill({157, 164, 300, 177, 215, 164}, icText);

    if (!ChoseSample(ExampleKey2)) {
        DrawKitLines(kHints2.RaRE);
        DrawKitLines(kFactorHintURE);
        Prompt(5, 466, 35, 1, "Wählen Sie den Faktor Ra/RE (z.B. 8 oder 9 oder 10) !");
        runtime::Locate(29, 25);
        RaREFactor = runtime::InputNumber();
        if (RaREFactor == 0) {
            return false;
        }
        Clear(100, 450, 258, 462);
    }

    runtime::SetColour(HintColour);
    ComputeLesson2Divider();
    const std::string factorText = gfx::FormatUsing("##", RaREFactor);
    const std::string reText = ResistanceText(RE);
    const std::string rbeText = ResistanceText(rBEOhm);
    const std::string rqText = ResistanceText(Rq);
    const std::string r1Text = ResistanceText(R1);
    const std::string reingText = ResistanceText(reing);
    const std::string rceText = ResistanceText(rCEOhm);
    const std::string rausgText = ResistanceText(rausg);
    const std::string ubeText = gfx::FormatUsing("#.##V", UBE);
    const std::string ub0Text = gfx::FormatUsing("#.##V", UB0);
    const std::string fguText = gfx::FormatUsing("###Hz", fgu);
    const std::string ckText = CapacitanceText(Ck);
    vuText = gfx::FormatUsing("###", vu);

    Fill({57, 181, 417, 193, 57, 181},
         "RE ≈ 1/" + factorText + " ∙ Ra = 1/" + factorText + " ∙ " + raText + " = " + reText);
    runtime::SetColour(FgColour);

    if (!ChoseSample(ExampleKey2)) {
        Clear(425, 444, 638, 455);
        DrawKitLines(kHints2.Rgen);
        Clear(1, 465, 465, 478);
        runtime::KitText(466, 5, AccentColour, 35, 0,
                         "Wählen Sie Rgen = Innenwiderstand des Generators (z.B. 600 oder 2k oder "
                         "3.2k oder ...) !");
        runtime::SetColour(HintColour);
        if (!AskRgen({29, 25, 100, 450, 258, 462})) {
            return false;
        }
        Clear(100, 450, 258, 462);
        Clear(1, 465, 465, 478);
    }
    // The sample's "600" and every accepted entry are readable; RgenText of an earlier lesson
    // that is not keeps Rgen as it was.
    if (const std::optional<float> ohms = ParseRgen(RgenText)) {
        Rgen = *ohms;
    }

    const std::string rgenText = ResistanceText(Rgen);
    ComputeLesson2CE();
    const std::string ceText = CapacitanceText(CE);
    Fill({57, 216, 417, 232, 57, 216}, "   = √2∙" + bText + "/(2∙π∙" + fguText + "∙(" + rgenText +
                                           "+" + rbeText + ") = " + ceText);
    DrawUnderlines(kCEUnderline, FgColour);
    Fill({57, 235, 417, 248, 57, 235},
         "UB0= UBE+URE=UBE+Ic∙RE=" + ubeText + "+" + icText + "∙" + reText + "=" + ub0Text);
    Fill({57, 254, 417, 267, 57, 254}, "Ib = Ic / B = " + icText + " / " + bText + " = " + ibText);
    Fill({57, 272, 417, 287, 57, 272}, "Iq = q ∙ Ib = " + qText + " ∙" + ibText + " = " + iqText);
    DrawUnderlines(kIqUnderline, FgColour);

    Clear(116, 292, 165, 304);
    Clear(185, 300, 221, 313);
    Clear(116, 310, 165, 324);
    SheetText(122, 292, FgColour, ub0Text, kDividerRuleX - 1);
    SheetText(185, 300, FgColour, rqText, kDividerRuleX - 1);
    SheetText(113, 310, FgColour, iqText, kDividerRuleX - 1);

    const std::string diffText = gfx::FormatUsing("##.##V", UBMinusUB0);
    const std::string sumText = gfx::FormatUsing("###.#µA", 1e6 * IbPlusIq);
    Clear(315, 292, 362, 304);
    Clear(375, 300, 417, 313);
    Clear(310, 310, 362, 324);
    SheetText(311, 292, FgColour, diffText);
    SheetText(377, 300, FgColour, r1Text);
    SheetText(305, 310, FgColour, sumText);

    Fill({57, 330, 417, 346, 57, 330},
         "reing= Rq║R1║rBE ≈ " + rqText + "║" + r1Text + "║" + rbeText + " = " + reingText);
    DrawUnderlines(kReingUnderline, FgColour);

    Clear(375, 358, 417, 370);
    Clear(243, 368, 360, 380);
    SheetText(375, 358, FgColour, ckText);
    SheetText(243, 368, FgColour, fguText + "∙" + reingText);

    Fill({57, 388, 417, 404, 57, 388},
         "rausg =  Ra ║ rCE ≈ " + raText + " ║ " + rceText + " = " + rausgText);

    Clear(322, 408, 417, 415);
    Clear(277, 416, 417, 425);
    Clear(322, 426, 417, 438);
    SheetText(317, 408, FgColour, rausgText);
    SheetText(277, 416, FgColour, bText + "∙─────── = " + vuText);
    SheetText(317, 426, FgColour, reingText);

    DrawUnderlines(kLastUnderlines, FgColour);
    ClearPromptLine();
    ReportUndefinedResults(kResults, kCauses);
    return true;
}

} // namespace

void ExplainPage2() {
    DrawKitLines(kExplain);
    runtime::Line(0, 16, 416, 16, FgColour);
    runtime::SetColour(FgColour);
    PrintForm(kGiven);
    DrawKitLines(kWanted);
    runtime::Line(53, 80, 53, 463, FgColour);
    DrawKitLines(kSolutionTop);
    runtime::Line(kDividerRuleX, 290, kDividerRuleX, 327, FgColour);
    DrawKitLines(kSolutionBottom);
    runtime::Line(53, 80, 53, 463, FgColour);
    runtime::SetColour(FgColour);
    DrawUnderlines(kUnderlines, FgColour);
}

void SamplePage2() {
    // clang-format off
    // {value, sample, hints, row, col, mask (none: not written), before, after, compute}
    const SampleValue values[] = {
        {&UB,         12,    kHints2.UB,   6, 14, "##.#",  nullptr, ShowSampleUBLabel},
        {&Ic,         2,     kHints2.Ic,   6, 27, "##.#"},
        {&B,          280,   kHints2.B,    6, 45, " ###"},
        {&UC0,        0,     kHints2.UC0,  7, 14, "##.#",  SampleUC0Text, nullptr, HalfUB},
        {&UBE,        0.62f, kHints2.UBE,  7, 26, " #.##"},
        {&rCE,        20,    kHints2.rCE,  7, 41, " ##.#"},
        {&rBE,        4,     kHints2.rBE,  8, 42, " #.#"},
        {&fgu,        20,    kHints2.fgu,  8, 14, "####"},
        {&q,          10,    kSampleQ,     8, 26, " ##"},
        {&RaREFactor, 8,     kHints2.RaRE, 0, 0,  nullptr},
        {&Rgen,       600,   kHints2.Rgen, 0, 0,  nullptr, nullptr, SampleRgenText},
    };
    // clang-format on
    runtime::FilledBox(421, 224, 638, 463, BgColour);
    runtime::Line(1, 464, 638, 464, FgColour);
    runtime::SetColour(HintColour);
    RunSampleValues(values);
}

void OwnValuesPage2() {
    // clang-format off
    // {value, hints, input row, col, echo row, col, mask, zero rule, before, after, default}
    const ValueField fields[] = {
        {&UB,  kHints2.UB,  6, 13, 6, 13, " ##.#", ZeroRule::LeaveLesson, nullptr, ShowSupplyLabel},
        {&Ic,  kHints2.Ic,  6, 26, 6, 26, " ##.#"},
        {&B,   kHints2.B,   6, 45, 6, 45, " ###"},
        {&UC0, {},          7, 14, 7, 14, "##.#",  ZeroRule::TakeDefault, OwnUC0Hint, OwnUC0Chosen, HalfUB},
        {&UBE, kHints2.UBE, 7, 26, 7, 26, " #.##"},
        {&rCE, kHints2.rCE, 7, 41, 7, 41, " ##.#"},
        {&rBE, kHints2.rBE, 8, 41, 8, 41, " ##.#"},
        {&fgu, kHints2.fgu, 8, 14, 8, 14, "####",  ZeroRule::Restart, OwnFguPrompt},
        {&q,   kSampleQ,    8, 26, 8, 26, " ##",   ZeroRule::Restart, PromptQ},
    };
    // clang-format on
    RunOwnValues(OwnValuesStart, fields);
    ClearPromptLine();
}

void ComputeLesson2Currents() {
    ConvertDesignValues();
    URa = Store(static_cast<double>(UB) - UC0);
    Ra = Store(static_cast<double>(URa) / IcA);
    Ib = Store(static_cast<double>(IcA) / B);
    Iq = Store(static_cast<double>(Ib) * q);
}

void ComputeLesson2Divider() {
    const double pi = PI;
    RE = Store(static_cast<double>(Ra) / RaREFactor);
    UB0 = Store(static_cast<double>(RE) * IcA + UBE);
    Rq = Store(static_cast<double>(UB0) / Iq);
    R1 = Store((static_cast<double>(UB) - UB0) / (static_cast<double>(Ib) + Iq));
    reing = Store(1.0 / (1.0 / R1 + 1.0 / Rq + 1.0 / rBEOhm));
    Ck = Store((1.0 / (2.0 * pi * fgu * reing)) * std::sqrt(2.0));
    rausg = Store(static_cast<double>(rCEOhm) * Ra / (static_cast<double>(rCEOhm) + Ra));
    vu = Store(static_cast<double>(rausg) * B / reing);
    UBMinusUB0 = Store(static_cast<double>(UB) - UB0);
    IbPlusIq = Store(static_cast<double>(Ib) + Iq);
}

void ComputeLesson2CE() {
    const double pi = PI;
    CE = Store(static_cast<double>(B) * std::sqrt(2.0) /
               (2.0 * pi * fgu * (static_cast<double>(rBEOhm) + Rgen)));
}

void DimensionPage2() {
    while (!DimensionPass()) {
        OwnValuesPage2();
    }
}

} // namespace lessons
