// Lesson 2: explanation and empty sheet, sample and own values, and the dimensioning of the
// common-emitter stage with RE/CE and the divider R1/Rq. The given values are text cells; the
// solution is kit text in font 1 at pixel positions, filled in line by line from the unit
// formatters. With own values the page also asks the ratio Ra/RE and the generator resistance.
#include "lessons/lesson2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_1_3.h"
#include "lessons/lesson_sheet.h"
#include "lessons/rgen.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet.h"
#include "model/circuits.h"
#include "model/number_format.h"
#include "model/number_read.h"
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
// Explanation page: {x, y, font, colour role, spacing (glyph height for font 1), text}, then the
// rule under the title.
constexpr TextRow kExplain[] = {
    {4, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Diese Emitterschaltung wird über RE gleichstromgegengekoppelt = temperaturstabilisiert."},
    {4, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "Steigt Ic temperaturbedingt an, so wird auch URE größer und damit UBE kleiner. =>  Ic < ."},
    {4, 42, gfx::kFontText, &ui::Theme::FgColour, 0, "Die bei Signalansteuerung an RE ebenfalls abfallende Wechselspannung wird über CE"},
    {4, 54, gfx::kFontText, &ui::Theme::FgColour, 0, "nach Masse abgeleitet, damit keine Wechselstromgegenkopplung auftritt, die zu einer"},
    {4, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Verstärkungsminderung bis auf  vu = Ra/RE führen würde. => Geben Sie Ihre Werte vor:"},
    {TextRow::Line, 0, 16, 416, 16, &ui::Theme::FgColour},
};

// Given values, rows 6 to 8 at column 2: {row, text}.
constexpr FormRow kGiven[] = {
    {6, "geg.:  UB =     V;  Ic =     mA ;   ß ≈ B ≈     ;  "},
    {7, "      UC0 =     V; UBE =     V  ; rCE =     kΩ ;   "},
    {8, "      fgu =     Hz ; q =        ; rBE =     kΩ     "},
};

// The rest of the empty sheet, drawn after the given rows: what is wanted, the separator, the
// solution with the rule between Rq and R1, the side notes on the root of two, the separator.
constexpr TextRow kSheet[] = {
    {9, 131, gfx::kFontCell16, &ui::Theme::FgColour, 16, "ges.: Ra, RE, CE, Rq, R1, reing, Ck, rausg, vu"},
    {TextRow::Line, 53, 80, 53, 463, &ui::Theme::FgColour},
    {97,  146, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "UB - UC0       V -     V"},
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
    {TextRow::Line, 222, 290, 222, 327, &ui::Theme::FgColour},
    {57,  330, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "reing= Rq║R1║rBE ≈    kΩ║    kΩ║    kΩ=    kΩ"},
    {57,  350, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "          √2             √2                  "},
    {57,  358, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "Ck =───────────── =──────────────── =      µF"},
    {57,  368, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "    2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ          "},
    {57,  388, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "rausg =  Ra ║ rCE ≈    kΩ ║    kΩ =     kΩ"},
    {57,  408, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "    u2  i2∙rausg    rausg            kΩ"},
    {57,  416, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "vu= ── =──────── =ß∙───── =    ∙─────── ="},
    {57,  426, gfx::kFontCell16,  &ui::Theme::FgColour,   16, "    u1  ib∙rBE      rBE              kΩ"},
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
    {TextRow::Line, 53, 80, 53, 463, &ui::Theme::FgColour},
};

// The heading of the dimensioning.
constexpr TextRow kDimensionHeading[] = {
    {TextRow::Filled, 280, 66, 417, 77, &ui::Theme::BgColour},
    {283, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Berechnung erfolgt für:"},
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
// The empty sheet has this line at y 286 from x 265 to 318. The box of the finished Iq line
// reaches down to y 287 and wipes it, and the filled-in text is laid out differently, so it comes
// back from x 278 to 336.
constexpr Underline kIqUnderline[] = {{278, 336, 286, false}};
constexpr Underline kReingUnderline[] = {{360, 401, 344}};
// rausg and vu. Both lines lie inside boxes that are cleared for the values, so they are drawn
// again once the last text is in place.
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
constexpr ResultCause kCauses[] = {
    {+[](const model::Quantities& q) { return q.Ic == 0 || q.B == 0 || q.q == 0 || q.rCE == 0 || q.rBE == 0 || q.fgu == 0; },
     "Einer der Werte Ic, B, q, rCE, rBE, fgu ist null"},
    {+[](const model::Quantities& q) { return q.IbPlusIq == 0; },
     kCauseIqPlusIb},
    {+[](const model::Quantities& q) { return q.UB == q.UB0; },
     "Mit UB = UB0 wird R1 null"},
    {+[](const model::Quantities& q) { return q.UB0 == 0; },
     "Mit diesem Faktor Ra/RE wird UB0 und damit Rq null"},
    {+[](const model::Quantities& q) { return static_cast<double>(q.Rgen) + q.rBEOhm == 0; },
     "Mit Rgen = -rBE wird der Nenner null"},
};
// The computed values handed to ReportUndefinedResults together with kCauses. UBMinusUB0 and
// IbPlusIq are printed too but are not listed themselves; by the sheet's formula they are
// numerator and denominator of R1, which is.
constexpr model::QuantityRef kResults[] = {&model::Quantities::URa, &model::Quantities::Ra, &model::Quantities::Ib, &model::Quantities::Iq, &model::Quantities::RE, &model::Quantities::UB0, &model::Quantities::Rq, &model::Quantities::R1,
                                     &model::Quantities::reing, &model::Quantities::Ck, &model::Quantities::rausg, &model::Quantities::vu, &model::Quantities::CE};
// clang-format on

void SampleUC0Text(SheetContext& ctx) {
    ctx.texts.UC0Text = model::FormatUsing("##.#V", static_cast<double>(ctx.quantities.UB) / 2.0);
    runtime::KitText(505, 304, ctx.theme.HintColour, gfx::kFontSmall, 0, ctx.texts.UC0Text);
    runtime::Line(639, 350, 639, 380, ctx.theme.FgColour);
}

void OwnUC0Hint(SheetContext& ctx) {
    FormHalfUBText(ctx);
    OfferHalfUB(ctx, kHalfUBHintUC0);
}

void OwnUC0Chosen(SheetContext& ctx) {
    ctx.texts.UC0Text = model::FormatUsing("##.#V", ctx.quantities.UC0);
    ClearPromptLine();
}

void OwnFguPrompt(SheetContext&) {
    Prompt(5, 469, gfx::kFontSmall, 0,
           "fgu = untere Grenzfrequenz bei der vu wegen Ck+CE auf vumax/√2 zurückgeht.");
}

void OwnValuesStart(SheetContext& ctx) {
    StartPromptedValuePage(ctx, kGiven, gfx::kFontText, "Wählen Sie die Werte UB bis q !");
}

void SampleStart(SheetContext& ctx) {
    ui::ClearArea(ui::kHintPanelBelowLabel);
    runtime::Line(1, 464, 638, 464, ctx.theme.FgColour);
}

// The rule between the Rq and the R1 formula, and the last pixel of Rq's result before it.
constexpr int kDividerRuleX = 222;
constexpr int kRqResultEnd = 216;

// A formula text of the sheet: its place cleared by a filled box in BgColour, then the text in
// font 1.
struct Slot {
    // The whole box is erased, so it must cover the old text. An underline inside it is lost and
    // has to be drawn again. x2 also goes to SheetText as the right limit of the new text.
    int x1, y1, x2, y2; // box
    // May lie well inside the box: the Ic value clears from x 157 but starts at x 215.
    int x, y;           // text
};
// A text too wide to start at its place ("-1.0kΩ" where "3.0kΩ" stands) ends with its slot
// instead, as long as it starts inside the slot; only what not even that fits takes the small font.
void Fill(const SheetContext& ctx, const Slot& slot, const std::string& text) {
    runtime::FilledBox(slot.x1, slot.y1, slot.x2, slot.y2, ctx.theme.BgColour);
    const int width = runtime::KitTextWidth(gfx::kFontCell16, 16, text);
    const int x = slot.x + width - 1 <= slot.x2 ? slot.x : std::max(slot.x1, slot.x2 - width + 1);
    SheetText(x, slot.y, ctx.theme.FgColour, text, slot.x2);
}
void Clear(const SheetContext& ctx, int x1, int y1, int x2, int y2) {
    runtime::FilledBox(x1, y1, x2, y2, ctx.theme.BgColour);
}
void Clear(const SheetContext& ctx, const ui::Rect& area) {
    Clear(ctx, area.x1, area.y1, area.x2, area.y2);
}

// The texts the formulas are filled in with, from the quantities.
std::string RaText(const model::Quantities& q) {
    return ResistanceText(q.Ra);
}
std::string BText(const model::Quantities& q) {
    return model::FormatUsing("###", q.B);
}
// Up to 10 mA and more in its own width, without a leading blank ("2.0mA", "10.0mA").
std::string IcText(const model::Quantities& q) {
    const std::string text = model::FormatUsing("##.#mA", 1000.0 * q.IcA);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}
// A current in µA in the first of two masks it fits, the second one digit wider before the point.
std::string MicroampText(double amps, const char* mask, const char* wider, double limit) {
    const double microamps = 1e6 * amps;
    return model::FormatUsing(std::abs(microamps) < limit ? mask : wider, microamps);
}

// The gain in three digits, or four from 1000 on.
std::string VuText(const model::Quantities& q) {
    return model::FormatUsing(std::abs(static_cast<double>(q.vu)) < 999.5 ? "###" : "####", q.vu);
}

// Stage 1, after the currents: Ra with the supply values, and Ic below it.
void FillRa(SheetContext& ctx) {
    const model::Quantities& q = ctx.quantities;
    Fill(ctx, {185, 146, 290, 158, 185, 146}, ctx.texts.UBLabelText + " - " + ctx.texts.UC0Text);
    Fill(ctx, {312, 154, 360, 166, 320, 154}, RaText(q));
    Fill(ctx, {157, 164, 300, 177, 215, 164}, IcText(q));
}

// The question of stage 2: the factor Ra/RE, typed in the cell (29, 25). False for 0.
bool AskFactor(SheetContext& ctx) {
    DrawRows(kHints2.RaRE);
    DrawRows(kFactorHintURE);
    Prompt(5, 466, gfx::kFontText, 1, "Wählen Sie den Faktor Ra/RE (z.B. 8 oder 9 oder 10) !");
    runtime::Locate(29, 25);
    ctx.quantities.RaREFactor = InputEntry(ctx);
    if (ctx.quantities.RaREFactor == 0) {
        return false;
    }
    Clear(ctx, 100, 450, 258, 462);
    return true;
}

void HintColourStep(SheetContext& ctx) {
    runtime::SetColour(ctx.theme.HintColour);
}

// Stage 2, after the divider: RE from the factor; the gain's text for the last row.
void FillRE(SheetContext& ctx) {
    const model::Quantities& q = ctx.quantities;
    const std::string factorText = model::FormatUsing("##", q.RaREFactor);
    ctx.texts.vuText = VuText(q);
    Fill(ctx, {57, 181, 417, 193, 57, 181},
         "RE ≈ 1/" + factorText + " ∙ Ra = 1/" + factorText + " ∙ " + RaText(q) + " = " +
             ResistanceText(q.RE));
    runtime::SetColour(ctx.theme.FgColour);
}

// The question of stage 3: the generator resistance. False for an empty entry.
bool AskGeneratorResistance(SheetContext& ctx) {
    Clear(ctx, 425, 444, 638, 455);
    DrawRows(kHints2.Rgen);
    Clear(ctx, ui::PromptLineTo(465));
    runtime::KitText(5, 466, ctx.theme.AccentColour, gfx::kFontText, 0,
                     "Wählen Sie Rgen = Innenwiderstand des Generators (z.B. 600 oder 2k oder "
                     "3.2k oder ...) !");
    runtime::SetColour(ctx.theme.HintColour);
    if (!AskRgen(ctx, {29, 25, kSheetLastColumn, 100, 450, 258, 462})) {
        return false;
    }
    Clear(ctx, 100, 450, 258, 462);
    Clear(ctx, ui::PromptLineTo(465));
    return true;
}

// The sample's "600" and every accepted entry are readable; RgenText of an earlier lesson that
// is not keeps Rgen as it was.
void TakeRgenText(SheetContext& ctx) {
    if (const std::optional<float> ohms = ParseRgen(ctx.texts.RgenText)) {
        ctx.quantities.Rgen = *ohms;
    }
}

// A task's empty sheet writes a number's digits, sign and point as blanks and keeps its unit, so
// that a row filled as a whole stands exactly where the worked row will stand.
std::string NumberOrBlanks(const std::string& text, bool blank) {
    if (!blank) {
        return text;
    }
    std::string blanked = text;
    for (char& c : blanked) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '%') {
            c = ' ';
        }
    }
    return blanked;
}

// The rows from CE's numbers on that are filled as a whole, and their slots.
constexpr Slot kCESlot = {57, 216, 417, 232, 57, 216};
constexpr Slot kReingSlot = {57, 330, 417, 346, 57, 330};
constexpr Slot kRausgSlot = {57, 388, 417, 404, 57, 388};
std::string CERow(const model::Quantities& q, bool blank) {
    return "   = √2∙" + NumberOrBlanks(BText(q), blank) + "/(2∙π∙" +
           NumberOrBlanks(model::FormatUsing("###Hz", q.fgu), blank) + "∙(" +
           NumberOrBlanks(ResistanceText(q.Rgen), blank) + "+" +
           NumberOrBlanks(ResistanceText(q.rBEOhm), blank) +
           ")) = " + NumberOrBlanks(CapacitanceText(q.CE), blank);
}
std::string ReingRow(const model::Quantities& q, bool blank) {
    return "reing= Rq║R1║rBE ≈ " + NumberOrBlanks(ResistanceText(q.Rq), blank) + "║" +
           NumberOrBlanks(ResistanceText(q.R1), blank) + "║" +
           NumberOrBlanks(ResistanceText(q.rBEOhm), blank) + " = " +
           NumberOrBlanks(ResistanceText(q.reing), blank);
}
std::string RausgRow(const model::Quantities& q, bool blank) {
    return "rausg =  Ra ║ rCE ≈ " + NumberOrBlanks(RaText(q), blank) + " ║ " +
           NumberOrBlanks(ResistanceText(q.rCEOhm), blank) + " = " +
           NumberOrBlanks(ResistanceText(q.rausg), blank);
}

// Stage 3, after CE: the rest of the sheet from CE down to the gain.
void FillRest(SheetContext& ctx) {
    const model::Quantities& q = ctx.quantities;
    const int fg = ctx.theme.FgColour;
    const std::string bText = BText(q);
    const std::string icText = IcText(q);
    const std::string ibText = MicroampText(q.Ib, "##.##µA", "###.#µA", 99.995);
    const std::string qText = model::FormatUsing("##", q.q);
    const std::string iqText = MicroampText(q.Iq, "###.#µA", "####µA", 999.95);
    const std::string reText = ResistanceText(q.RE);
    const std::string rbeText = ResistanceText(q.rBEOhm);
    const std::string rqText = ResistanceText(q.Rq);
    const std::string r1Text = ResistanceText(q.R1);
    const std::string reingText = ResistanceText(q.reing);
    const std::string rausgText = ResistanceText(q.rausg);
    const std::string ubeText = model::FormatUsing("#.##V", q.UBE);
    const std::string ub0Text = model::FormatUsing("#.##V", q.UB0);
    const std::string fguText = model::FormatUsing("###Hz", q.fgu);
    const std::string ckText = CapacitanceText(q.Ck);

    Fill(ctx, kCESlot, CERow(q, false));
    DrawUnderlines(kCEUnderline, fg);
    // With a blank after "UB0=", or without it as the empty sheet writes it where only that
    // keeps the line in the sheet's font.
    const std::string ub0Line =
        "UBE+URE=UBE+Ic∙RE=" + ubeText + "+" + icText + "∙" + reText + "=" + ub0Text;
    const auto fits = [](const std::string& text) {
        return 57 + runtime::KitTextWidth(gfx::kFontCell16, 16, text) - 1 <= 417;
    };
    const bool dropBlank = !fits("UB0= " + ub0Line) && fits("UB0=" + ub0Line);
    Fill(ctx, {57, 235, 417, 248, 57, 235}, (dropBlank ? "UB0=" : "UB0= ") + ub0Line);
    Fill(ctx, {57, 254, 417, 267, 57, 254},
         "Ib = Ic / B = " + icText + " / " + bText + " = " + ibText);
    Fill(ctx, {57, 272, 417, 287, 57, 272},
         "Iq = q ∙ Ib = " + qText + " ∙" + ibText + " = " + iqText);
    DrawUnderlines(kIqUnderline, fg);

    Clear(ctx, 116, 292, 165, 304);
    Clear(ctx, 185, 300, 221, 313);
    Clear(ctx, 116, 310, 165, 324);
    SheetText(122, 292, fg, ub0Text, kDividerRuleX - 1);
    // Rq ends where "19kΩ" of the sample ends, so that five characters stay left of the rule.
    SheetText(kRqResultEnd + 1 - runtime::KitTextWidth(gfx::kFontCell16, 16, rqText), 300, fg,
              rqText, kDividerRuleX - 1);
    SheetText(113, 310, fg, iqText, kDividerRuleX - 1);

    const std::string diffText = model::FormatUsing("##.##V", q.UBMinusUB0);
    const std::string sumText = MicroampText(q.IbPlusIq, "###.#µA", "####µA", 999.95);
    Clear(ctx, 315, 292, 362, 304);
    Clear(ctx, 375, 300, 417, 313);
    Clear(ctx, 310, 310, 362, 324);
    SheetText(311, 292, fg, diffText);
    SheetText(377, 300, fg, r1Text);
    SheetText(305, 310, fg, sumText);

    Fill(ctx, kReingSlot, ReingRow(q, false));
    DrawUnderlines(kReingUnderline, fg);

    Clear(ctx, 375, 358, 417, 370);
    Clear(ctx, 243, 368, 360, 380);
    SheetText(375, 358, fg, ckText);
    SheetText(243, 368, fg, fguText + "∙" + reingText);

    Fill(ctx, kRausgSlot, RausgRow(q, false));

    Clear(ctx, 322, 408, 417, 415);
    Clear(ctx, 277, 416, 417, 425);
    Clear(ctx, 322, 426, 417, 438);
    SheetText(317, 408, fg, rausgText);
    // A four-digit gain takes the blank after its "=".
    const bool vuWide = ctx.texts.vuText.size() > 3;
    SheetText(277, 416, fg, bText + "∙─────── =" + (vuWide ? "" : " ") + ctx.texts.vuText);
    SheetText(317, 426, fg, rbeText);
}

// A task gives the factor Ra/RE and Rgen that the dimensioning would ask, so its sheet names
// both in the free row under the gain, where the own-values run types them. The rows the
// exercise hides that are filled as a whole are written as the worked sheet will write them,
// with blanks for the numbers, so that a row's numbers shown as help and its blank result line
// up; their underlines stand as the worked sheet draws them.
void ShowTaskRows(SheetContext& ctx) {
    const model::Quantities& q = ctx.quantities;
    const int fg = ctx.theme.FgColour;
    constexpr int kGivenY = 448;
    SheetText(57, kGivenY, fg, "Ra/RE =");
    SheetText(121, kGivenY, ctx.theme.HintColour,
              std::string(model::TrimBlanks(model::FormatUsing("##", q.RaREFactor))));
    SheetText(145, kGivenY, fg, "; Rgen =");
    SheetText(217, kGivenY, ctx.theme.HintColour, ctx.texts.RgenText);
    const model::Quantities results = ComputeResults(kLesson2, q);
    Fill(ctx, kCESlot, CERow(results, true));
    Fill(ctx, kReingSlot, ReingRow(results, true));
    Fill(ctx, kRausgSlot, RausgRow(results, true));
    DrawUnderlines(kCEUnderline, fg);
    DrawUnderlines(kReingUnderline, fg);
    DrawUnderlines(std::span(kLastUnderlines).first(1), fg);
}

// The sample's generator is written "600"; a task's is its own value as the resistance
// formatter writes it, which TakeRgenText reads back.
void SampleRgenText(SheetContext& ctx) {
    if (ctx.given == nullptr) {
        ctx.texts.RgenText = "600";
        return;
    }
    ctx.texts.RgenText = std::string(model::TrimBlanks(ResistanceText(ctx.quantities.Rgen)));
    ShowTaskRows(ctx);
}

// clang-format off
// The design values in the order the pages ask them:
// {value, symbol, unit, sample, sample hints, sample row, col, mask (none: not written),
//  own hints, input row (0: asked by the dimensioning), col, echo row, col, mask, zero rule,
//  entry, default, default text, own before, own after, sample before, sample after}
const DesignValue kValues[] = {
    {&model::Quantities::UB,         "UB",    "V",  12,    kHints2.UB,   6, 14, "##.#",  kHints2.UB,  6, 13, 6, 13, " ##.#", ZeroRule::LeaveLesson, EntryKind::Number, nullptr, nullptr, nullptr, ShowSupplyLabel, nullptr, ShowSampleUBLabel},
    {&model::Quantities::Ic,         "Ic",    "mA", 2,     kHints2.Ic,   6, 27, "##.#",  kHints2.Ic,  6, 26, 6, 26, " ##.#"},
    {&model::Quantities::B,          "ß",     "",   280,   kHints2.B,    6, 45, " ###",  kHints2.B,   6, 45, 6, 45, " ###"},
    {&model::Quantities::UC0,        "UC0",   "V",  0,     kHints2.UC0,  7, 14, "##.#",  {},          7, 14, 7, 14, "##.#",  ZeroRule::TakeDefault, EntryKind::NumberOrDefault, HalfUB, "UB/2", OwnUC0Hint, OwnUC0Chosen, SampleUC0Text},
    {&model::Quantities::UBE,        "UBE",   "V",  0.62f, kHints2.UBE,  7, 26, " #.##", kHints2.UBE, 7, 26, 7, 26, " #.##"},
    {&model::Quantities::rCE,        "rCE",   "kΩ", 20,    kHints2.rCE,  7, 41, " ##.#", kHints2.rCE, 7, 41, 7, 41, " ##.#"},
    {&model::Quantities::rBE,        "rBE",   "kΩ", 4,     kHints2.rBE,  8, 42, " #.#",  kHints2.rBE, 8, 41, 8, 41, " ##.#"},
    {&model::Quantities::fgu,        "fgu",   "Hz", 20,    kHints2.fgu,  8, 14, "####",  kHints2.fgu, 8, 14, 8, 14, "####",  ZeroRule::Restart, EntryKind::Number, nullptr, nullptr, OwnFguPrompt},
    {&model::Quantities::q,          "q",     "",   10,    kSampleQ,     8, 26, " ##",   kSampleQ,    8, 26, 8, 26, " ##",   ZeroRule::Restart, EntryKind::Number, nullptr, nullptr, PromptQ},
    {&model::Quantities::RaREFactor, "Ra/RE", "",   8,     kHints2.RaRE, 0, 0,  nullptr, {},          0, 0,  0, 0,  nullptr, ZeroRule::Restart},
    {&model::Quantities::Rgen,       "Rgen",  "Ω",  600,   kHints2.Rgen, 0, 0,  nullptr, {},          0, 0,  0, 0,  nullptr, ZeroRule::Restart, EntryKind::Resistance, nullptr, nullptr, nullptr, nullptr, nullptr, SampleRgenText},
};

// The dimensioning: {question, heading, before, compute, cells, after, underlines, rows}.
const Stage kStages[] = {
    {nullptr,                kDimensionHeading, nullptr,        model::ComputeCircuit2Currents, {}, FillRa},
    {AskFactor,              {},                HintColourStep, model::ComputeCircuit2Divider,  {}, FillRE},
    {AskGeneratorResistance, {},                TakeRgenText,   model::ComputeCircuit2CE,       {}, FillRest, kLastUnderlines},
    {nullptr,                {},                ClearPromptStep},
};

// The exercise. The sheet is kit text, so its rects are pixels: the boxes the stages fill. A row
// filled as a whole is written with texts of other widths than the empty sheet's, so its result
// field starts where no task's result starts earlier and no "=" of either picture stands after it.
constexpr ui::Rect kRaRows[] = {{185, 146, 290, 158}, {157, 164, 300, 177}};
constexpr ui::Rect kRERow[] = {{57, 181, 417, 193}};
constexpr ui::Rect kCERow[] = {{57, 216, 417, 232}};
constexpr ui::Rect kUB0Row[] = {{57, 235, 417, 248}};
constexpr ui::Rect kIbRow[] = {{57, 254, 417, 267}};
constexpr ui::Rect kIqRow[] = {{57, 272, 417, 287}};
// Rq and R1 stand left and right of the rule at x = 222.
constexpr ui::Rect kRqNumbers[] = {{113, 292, 165, 304}, {113, 310, 165, 324}};
constexpr ui::Rect kR1Numbers[] = {{305, 292, 362, 304}, {305, 310, 362, 324}};
constexpr ui::Rect kReingRow[] = {{57, 330, 417, 346}};
constexpr ui::Rect kCkNumbers[] = {{243, 368, 360, 380}};
constexpr ui::Rect kRausgRow[] = {{57, 388, 417, 404}};
constexpr ui::Rect kVuNumbers[] = {{277, 408, 380, 437}};

// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
constexpr AskedResult kExercise[] = {
    {"Ra",    {&model::Quantities::Ra},       "",   nullptr, CellUnit::Resistance,  10, 41, {312, 154, 360, 166}, kRaRows,    366, 156},
    {"RE",    {&model::Quantities::RE},       "",   nullptr, CellUnit::Resistance,  12, 40, {305, 181, 417, 193}, kRERow,     372, 183},
    {"CE",    {&model::Quantities::CE},       "",   nullptr, CellUnit::Capacitance, 15, 47, {361, 216, 417, 232}, kCERow,     403, 204, Slip::Capacitor},
    {"UB0",   {&model::Quantities::UB0},      "V",  "#.##",  CellUnit::None,        16, 48, {377, 235, 417, 248}, kUB0Row,    400, 251},
    {"Ib",    {&model::Quantities::Ib, 1e6},  "µA", "##.##", CellUnit::None,        17, 36, {273, 254, 417, 267}, kIbRow,     350, 257},
    {"Iq",    {&model::Quantities::Iq, 1e6},  "µA", "####.#", CellUnit::None,       18, 36, {273, 272, 417, 287}, kIqRow,     350, 275},
    {"Rq",    {&model::Quantities::Rq},       "",   nullptr, CellUnit::Resistance,  19, 24, {177, 300, 221, 313}, kRqNumbers, 196, 320},
    {"R1",    {&model::Quantities::R1},       "",   nullptr, CellUnit::Resistance,  19, 48, {371, 300, 417, 313}, kR1Numbers, 390, 320},
    {"reing", {&model::Quantities::reing},    "",   nullptr, CellUnit::Resistance,  22, 45, {353, 330, 417, 346}, kReingRow,  404, 334},
    {"Ck",    {&model::Quantities::Ck},       "",   nullptr, CellUnit::Capacitance, 23, 48, {375, 358, 417, 370}, kCkNumbers, 396, 377, Slip::Capacitor},
    {"rausg", {&model::Quantities::rausg},    "",   nullptr, CellUnit::Resistance,  25, 42, {329, 388, 417, 404}, kRausgRow,  384, 391, Slip::Parallel, {&model::Quantities::Ra}, {&model::Quantities::rCEOhm}},
    {"vu",    {&model::Quantities::vu},       "",   "###",   CellUnit::None,        27, 49, {385, 416, 417, 427}, kVuNumbers, 396, 434},
};
// clang-format on

} // namespace

const LessonSheet kLesson2 = {
    .id = "2",
    .title = "Emitterschaltung mit RE/CE zur Gleichstromgegenkopplung",
    .titleSpacing = 0,
    .schematic = schematics::DrawSchematic2,
    .place = SchematicPlace::Circuits1To5,
    .supply = SupplyPlace::AboveUB,
    .explain = {.rows = kExplain, .form = kGiven, .afterForm = kSheet, .underlines = kUnderlines},
    .values = kValues,
    .samplePage = {.start = SampleStart},
    .ownPage = {.start = OwnValuesStart, .finish = ClearPromptStep},
    .stages = kStages,
    .results = kResults,
    .causes = kCauses,
    .hints = HintsPage2,
    .formulas = {.rows = kFormulaRows1, .replaced = kFormulaRows2Reing},
    .exercise = kExercise,
};

} // namespace lessons
