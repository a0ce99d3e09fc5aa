// Lesson 2: explanation and empty sheet, sample and own values, and the dimensioning of the
// common-emitter stage with RE/CE and the divider R1/Rq. The given values are text cells; the
// solution is kit text in font 1 at pixel positions, filled in line by line from the unit
// formatters. With own values the page also asks the ratio Ra/RE and the generator resistance.
#include "lessons/lesson2.h"

#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_1_3.h"
#include "lessons/rgen.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet.h"
#include "model/circuits.h"
#include "model/number_format.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;

namespace {

// clang-format off
// Explanation page: {x, y, font, colour role, spacing (glyph height for font 1), text}.
constexpr TextRow kExplain[] = {
    {4, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Diese Emitterschaltung wird über RE gleichstromgegengekoppelt = temperaturstabilisiert."},
    {4, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "Steigt Ic temperaturbedingt an, so wird auch URE größer und damit UBE kleiner. =>  Ic < ."},
    {4, 42, gfx::kFontText, &ui::Theme::FgColour, 0, "Die bei Signalansteuerung an RE ebenfalls abfallende Wechselspannung wird über CE"},
    {4, 54, gfx::kFontText, &ui::Theme::FgColour, 0, "nach Masse abgeleitet, damit keine Wechselstromgegenkopplung auftritt, die zu einer"},
    {4, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Verstärkungsminderung bis auf  vu = Ra/RE führen würde. => Geben Sie Ihre Werte vor:"},
};

// Given values, rows 6 to 8 at column 2: {row, text}.
constexpr FormRow kGiven[] = {
    {6, "geg.:  UB =     V;  Ic =     mA ;   ß ≈ B ≈     ;  "},
    {7, "      UC0 =     V; UBE =     V  ; rCE =     kΩ ;   "},
    {8, "      fgu =     Hz ; q =        ; rBE =     kΩ     "},
};

constexpr TextRow kWanted[] = {
    {9, 131, gfx::kFontCell16, &ui::Theme::FgColour, 16, "ges.: Ra, RE, CE, Rq, R1, reing, Ck, rausg, vu"},
};

// The empty solution up to the divider (the rule between Rq and R1 follows it), then the rest
// with the side notes on the root of two.
constexpr TextRow kSolutionTop[] = {
    {97,  146, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "UB - UCO       V -     V"},
    {9,   154, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Lösg: Ra = ──────── = ───────────── =     kΩ"},
    {120, 164, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Ic             mA"},
    {57,  181, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "RE ≈ 1/  ∙ Ra = 1/  ∙     kΩ =     Ω"},
    {57,  200, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "CE = √2∙ß /(2∙π∙fgu∙(Rgen+rBE)) ="},
    {57,  216, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "   = √2∙   /(2∙π∙    Hz∙(    kΩ+  kΩ))=    µF"},
    {325, 200, gfx::kFontSmall, &ui::Theme::HintColour, 0,  "← Rgen = Ri des"},
    {335, 208, gfx::kFontSmall, &ui::Theme::HintColour, 0,  "Generators an E"},
    {57,  235, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "UB0=UBE+URE=UBE+Ic∙RE=    V+   mA∙    Ω=    V"},
    {57,  254, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Ib = Ic / B =     mA /    =      µA"},
    {57,  272, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Iq = q ∙ Ib =   ∙    µA =      µA"},
    {82,  292, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "UB0      V"},
    {57,  300, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Rq=───=───────=   kΩ"},
    {84,  310, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Iq      µA"},
    {252, 292, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "UB-UB0      V"},
    {227, 300, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "R1=──────=───────=   kΩ"},
    {254, 310, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Iq+Ib      µA"},
};
constexpr TextRow kSolutionBottom[] = {
    {57,  330, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "reing= Rq║R1║rBE ≈    kΩ║    kΩ║    kΩ=    kΩ"},
    {57,  350, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "          √2             √2                  "},
    {57,  358, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Ck =───────────── =──────────────── =      µF"},
    {57,  368, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "    2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ          "},
    {57,  388, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "rausg =  Ra ║ rCE ≈    kΩ ║    kΩ =     kΩ"},
    {57,  408, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "    u2  i2∙rausg    rausg            kΩ"},
    {57,  416, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "vu= ── =──────── =ß∙───── =    ∙─────── ="},
    {57,  426, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "    u1  i1∙reing    reing            kΩ"},
    {20,  204, gfx::kFontSmall, &ui::Theme::NoteColour, 1,  "1) ->"},
    {20,  353, gfx::kFontSmall, &ui::Theme::NoteColour, 1,  "1) ->"},
    {3,   238, gfx::kFontSmall, &ui::Theme::NoteColour, 1,  "1)     "},
    {3,   248, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "√2, weil"},
    {3,   258, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "in der"},
    {3,   268, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "Schaltung"},
    {3,   278, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "2 Kond."},
    {3,   288, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "Ck und CE"},
    {3,   298, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "auf den"},
    {3,   308, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "Frequ.-"},
    {3,   318, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "gang   "},
    {3,   328, gfx::kFontSmall, &ui::Theme::NoteColour, 0,  "wirken."},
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
constexpr TextRow kOwnUC0[] = {
    {427, 314, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  erung, oder auch andere UC0 wählen"},
};
constexpr HalfUBHint kHalfUBHintUC0 = {
    &model::Quantities::UC0, 425, 304, "* UC0 ≈ UB/2 = ", " für optimale Aussteu-", kOwnUC0,
    "Mit      = RETURN wählen Sie UC0 = UB/2 = ",
};
constexpr auto kSampleQ = HintAt(kHintBlockQ, 423);
// The factor entry of the dimensioning page: the RaRE hint and this line below it.
constexpr TextRow kFactorHintURE[] = {
    {425, 444, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  URE muss minimal 0,6V - 0,8V ( >UBE ) sein."},
};

// What makes a result of this sheet undefined, in the order they are looked for.
constexpr UndefinedCause kCauses[] = {
    {+[] { return ui::Quantities().Ic == 0 || ui::Quantities().B == 0 || ui::Quantities().q == 0 || ui::Quantities().rCE == 0 || ui::Quantities().rBE == 0 || ui::Quantities().fgu == 0; },
     "Solange Ic, B, q, rCE, rBE oder fgu null sind, sind die Ergebnisse nicht definiert."},
    {+[] { return ui::Quantities().UB == ui::Quantities().UB0; },
     "Mit UB = UB0 wird R1 null, daher sind reing, Ck und vu nicht definiert."},
    {+[] { return ui::Quantities().UB0 == 0; },
     "Mit diesem Faktor Ra/RE wird UB0 und damit Rq null: reing, Ck und vu sind nicht definiert."},
    {+[] { return static_cast<double>(ui::Quantities().Rgen) + ui::Quantities().rBEOhm == 0; },
     "Mit Rgen = -rBE wird der Nenner null, daher ist CE nicht definiert."},
};
constexpr model::QuantityRef kResults[] = {&model::Quantities::URa, &model::Quantities::Ra, &model::Quantities::Ib, &model::Quantities::Iq, &model::Quantities::RE, &model::Quantities::UB0, &model::Quantities::Rq, &model::Quantities::R1,
                                     &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::rausg, &model::Quantities::vu, &model::Quantities::CE};
// clang-format on

void SampleUC0Text() {
    ui::Program().texts.UC0Text =
        model::FormatUsing("##.#V", static_cast<double>(ui::Quantities().UB) / 2.0);
    runtime::KitText(505, 304, ui::Colours().HintColour, gfx::kFontSmall, 0,
                     ui::Program().texts.UC0Text);
    runtime::Line(639, 350, 639, 380, ui::Colours().FgColour);
}

void SampleRgenText() {
    ui::Program().texts.RgenText = "600";
}

void OwnUC0Hint() {
    FormHalfUBText();
    OfferHalfUB(kHalfUBHintUC0);
}

void OwnUC0Chosen() {
    ui::Program().texts.UC0Text = model::FormatUsing("##.#V", ui::Quantities().UC0);
    ClearPromptLine();
}

void OwnFguPrompt() {
    Prompt(5, 469, gfx::kFontSmall, 0,
           "fgu = untere Grenzfrequenz bei der vu wegen Ck+CE auf vumax/√2 zurückgeht.");
}

void OwnValuesStart() {
    StartPromptedValuePage(kGiven, gfx::kFontText, "Wählen Sie die Werte UB bis q !");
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
    runtime::FilledBox(slot.x1, slot.y1, slot.x2, slot.y2, ui::Colours().BgColour);
    SheetText(slot.x, slot.y, ui::Colours().FgColour, text, slot.x2);
}
void Clear(int x1, int y1, int x2, int y2) {
    runtime::FilledBox(x1, y1, x2, y2, ui::Colours().BgColour);
}
void Clear(const ui::Rect& area) {
    Clear(area.x1, area.y1, area.x2, area.y2);
}

// One pass of the dimensioning page. False when the learner left the factor entry at 0 or the
// Rgen entry empty: then the own-values page runs and the page starts again.
bool DimensionPass() {
    Clear(280, 66, 417, 77);
    runtime::KitText(283, 66, ui::Colours().FgColour, gfx::kFontText, 0,
                     "Die Berechnung erfolgt für:");

    ui::Quantities() = model::ComputeCircuit2Currents(ui::Quantities());
    const std::string raText = ResistanceText(ui::Quantities().Ra);
    const std::string bText = model::FormatUsing("###", ui::Quantities().B);
    Fill({185, 146, 290, 158, 185, 146},
         ui::Program().texts.UBLabelText + " - " + ui::Program().texts.UC0Text);
    Fill({314, 154, 360, 166, 320, 154}, raText);

    const std::string icText = model::FormatUsing("#.#mA", 1000.0 * ui::Quantities().IcA);
    const std::string ibText = model::FormatUsing("##.##µA", 1e6 * ui::Quantities().Ib);
    const std::string qText = model::FormatUsing("##", ui::Quantities().q);
    const std::string iqText = model::FormatUsing("###.#µA", 1e6 * ui::Quantities().Iq);
    Fill({157, 164, 300, 177, 215, 164}, icText);

    if (!ChoseSample(ui::Program().nav.ExampleKey2)) {
        DrawRows(kHints2.RaRE);
        DrawRows(kFactorHintURE);
        Prompt(5, 466, gfx::kFontText, 1, "Wählen Sie den Faktor Ra/RE (z.B. 8 oder 9 oder 10) !");
        runtime::Locate(29, 25);
        ui::Quantities().RaREFactor = InputEntry();
        if (ui::Quantities().RaREFactor == 0) {
            return false;
        }
        Clear(100, 450, 258, 462);
    }

    runtime::SetColour(ui::Colours().HintColour);
    ui::Quantities() = model::ComputeCircuit2Divider(ui::Quantities());
    const std::string factorText = model::FormatUsing("##", ui::Quantities().RaREFactor);
    const std::string reText = ResistanceText(ui::Quantities().RE);
    const std::string rbeText = ResistanceText(ui::Quantities().rBEOhm);
    const std::string rqText = ResistanceText(ui::Quantities().Rq);
    const std::string r1Text = ResistanceText(ui::Quantities().R1);
    const std::string reingText = ResistanceText(ui::Quantities().reing);
    const std::string rceText = ResistanceText(ui::Quantities().rCEOhm);
    const std::string rausgText = ResistanceText(ui::Quantities().rausg);
    const std::string ubeText = model::FormatUsing("#.##V", ui::Quantities().UBE);
    const std::string ub0Text = model::FormatUsing("#.##V", ui::Quantities().UB0);
    const std::string fguText = model::FormatUsing("###Hz", ui::Quantities().fgu);
    const std::string ckText = CapacitanceText(ui::Quantities().Ck);
    ui::Program().texts.vuText = model::FormatUsing("###", ui::Quantities().vu);

    Fill({57, 181, 417, 193, 57, 181},
         "RE ≈ 1/" + factorText + " ∙ Ra = 1/" + factorText + " ∙ " + raText + " = " + reText);
    runtime::SetColour(ui::Colours().FgColour);

    if (!ChoseSample(ui::Program().nav.ExampleKey2)) {
        Clear(425, 444, 638, 455);
        DrawRows(kHints2.Rgen);
        Clear(ui::PromptLineTo(465));
        runtime::KitText(5, 466, ui::Colours().AccentColour, gfx::kFontText, 0,
                         "Wählen Sie Rgen = Innenwiderstand des Generators (z.B. 600 oder 2k oder "
                         "3.2k oder ...) !");
        runtime::SetColour(ui::Colours().HintColour);
        if (!AskRgen({29, 25, kSheetLastColumn, 100, 450, 258, 462})) {
            return false;
        }
        Clear(100, 450, 258, 462);
        Clear(ui::PromptLineTo(465));
    }
    // The sample's "600" and every accepted entry are readable; RgenText of an earlier lesson
    // that is not keeps Rgen as it was.
    if (const std::optional<float> ohms = ParseRgen(ui::Program().texts.RgenText)) {
        ui::Quantities().Rgen = *ohms;
    }

    const std::string rgenText = ResistanceText(ui::Quantities().Rgen);
    ui::Quantities() = model::ComputeCircuit2CE(ui::Quantities());
    const std::string ceText = CapacitanceText(ui::Quantities().CE);
    Fill({57, 216, 417, 232, 57, 216}, "   = √2∙" + bText + "/(2∙π∙" + fguText + "∙(" + rgenText +
                                           "+" + rbeText + ") = " + ceText);
    DrawUnderlines(kCEUnderline, ui::Colours().FgColour);
    Fill({57, 235, 417, 248, 57, 235},
         "UB0= UBE+URE=UBE+Ic∙RE=" + ubeText + "+" + icText + "∙" + reText + "=" + ub0Text);
    Fill({57, 254, 417, 267, 57, 254}, "Ib = Ic / B = " + icText + " / " + bText + " = " + ibText);
    Fill({57, 272, 417, 287, 57, 272}, "Iq = q ∙ Ib = " + qText + " ∙" + ibText + " = " + iqText);
    DrawUnderlines(kIqUnderline, ui::Colours().FgColour);

    Clear(116, 292, 165, 304);
    Clear(185, 300, 221, 313);
    Clear(116, 310, 165, 324);
    SheetText(122, 292, ui::Colours().FgColour, ub0Text, kDividerRuleX - 1);
    SheetText(185, 300, ui::Colours().FgColour, rqText, kDividerRuleX - 1);
    SheetText(113, 310, ui::Colours().FgColour, iqText, kDividerRuleX - 1);

    const std::string diffText = model::FormatUsing("##.##V", ui::Quantities().UBMinusUB0);
    const std::string sumText = model::FormatUsing("###.#µA", 1e6 * ui::Quantities().IbPlusIq);
    Clear(315, 292, 362, 304);
    Clear(375, 300, 417, 313);
    Clear(310, 310, 362, 324);
    SheetText(311, 292, ui::Colours().FgColour, diffText);
    SheetText(377, 300, ui::Colours().FgColour, r1Text);
    SheetText(305, 310, ui::Colours().FgColour, sumText);

    Fill({57, 330, 417, 346, 57, 330},
         "reing= Rq║R1║rBE ≈ " + rqText + "║" + r1Text + "║" + rbeText + " = " + reingText);
    DrawUnderlines(kReingUnderline, ui::Colours().FgColour);

    Clear(375, 358, 417, 370);
    Clear(243, 368, 360, 380);
    SheetText(375, 358, ui::Colours().FgColour, ckText);
    SheetText(243, 368, ui::Colours().FgColour, fguText + "∙" + reingText);

    Fill({57, 388, 417, 404, 57, 388},
         "rausg =  Ra ║ rCE ≈ " + raText + " ║ " + rceText + " = " + rausgText);

    Clear(322, 408, 417, 415);
    Clear(277, 416, 417, 425);
    Clear(322, 426, 417, 438);
    SheetText(317, 408, ui::Colours().FgColour, rausgText);
    SheetText(277, 416, ui::Colours().FgColour, bText + "∙─────── = " + ui::Program().texts.vuText);
    SheetText(317, 426, ui::Colours().FgColour, reingText);

    DrawUnderlines(kLastUnderlines, ui::Colours().FgColour);
    ClearPromptLine();
    ReportUndefinedResults(kResults, kCauses);
    return true;
}

} // namespace

void ExplainPage2() {
    DrawRows(kExplain);
    runtime::Line(0, 16, 416, 16, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().FgColour);
    PrintForm(kGiven);
    DrawRows(kWanted);
    runtime::Line(53, 80, 53, 463, ui::Colours().FgColour);
    DrawRows(kSolutionTop);
    runtime::Line(kDividerRuleX, 290, kDividerRuleX, 327, ui::Colours().FgColour);
    DrawRows(kSolutionBottom);
    runtime::Line(53, 80, 53, 463, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().FgColour);
    DrawUnderlines(kUnderlines, ui::Colours().FgColour);
}

void SamplePage2() {
    // clang-format off
    // {value, sample, hints, row, col, mask (none: not written), before, after, compute}
    const SampleValue values[] = {
        {&model::Quantities::UB,         12,    kHints2.UB,   6, 14, "##.#",  nullptr, ShowSampleUBLabel},
        {&model::Quantities::Ic,         2,     kHints2.Ic,   6, 27, "##.#"},
        {&model::Quantities::B,          280,   kHints2.B,    6, 45, " ###"},
        {&model::Quantities::UC0,        0,     kHints2.UC0,  7, 14, "##.#",  SampleUC0Text, nullptr, HalfUB},
        {&model::Quantities::UBE,        0.62f, kHints2.UBE,  7, 26, " #.##"},
        {&model::Quantities::rCE,        20,    kHints2.rCE,  7, 41, " ##.#"},
        {&model::Quantities::rBE,        4,     kHints2.rBE,  8, 42, " #.#"},
        {&model::Quantities::fgu,        20,    kHints2.fgu,  8, 14, "####"},
        {&model::Quantities::q,          10,    kSampleQ,     8, 26, " ##"},
        {&model::Quantities::RaREFactor, 8,     kHints2.RaRE, 0, 0,  nullptr},
        {&model::Quantities::Rgen,       600,   kHints2.Rgen, 0, 0,  nullptr, nullptr, SampleRgenText},
    };
    // clang-format on
    ui::ClearArea(ui::kHintPanelBelowLabel);
    runtime::Line(1, 464, 638, 464, ui::Colours().FgColour);
    runtime::SetColour(ui::Colours().HintColour);
    RunSampleValues(values);
}

void OwnValuesPage2() {
    // clang-format off
    // {value, hints, input row, col, echo row, col, mask, zero rule, before, after, default}
    const ValueField fields[] = {
        {&model::Quantities::UB,  kHints2.UB,  6, 13, 6, 13, " ##.#", ZeroRule::LeaveLesson, nullptr, ShowSupplyLabel},
        {&model::Quantities::Ic,  kHints2.Ic,  6, 26, 6, 26, " ##.#"},
        {&model::Quantities::B,   kHints2.B,   6, 45, 6, 45, " ###"},
        {&model::Quantities::UC0, {},          7, 14, 7, 14, "##.#",  ZeroRule::TakeDefault, OwnUC0Hint, OwnUC0Chosen, HalfUB},
        {&model::Quantities::UBE, kHints2.UBE, 7, 26, 7, 26, " #.##"},
        {&model::Quantities::rCE, kHints2.rCE, 7, 41, 7, 41, " ##.#"},
        {&model::Quantities::rBE, kHints2.rBE, 8, 41, 8, 41, " ##.#"},
        {&model::Quantities::fgu, kHints2.fgu, 8, 14, 8, 14, "####",  ZeroRule::Restart, OwnFguPrompt},
        {&model::Quantities::q,   kSampleQ,    8, 26, 8, 26, " ##",   ZeroRule::Restart, PromptQ},
    };
    // clang-format on
    RunOwnValues(OwnValuesStart, fields);
    ClearPromptLine();
}

void DimensionPage2() {
    while (!DimensionPass()) {
        OwnValuesPage2();
    }
}

} // namespace lessons
