// Shifted kit tables, the start of the side pages, the shared labels and UB/2 hint, the first
// steps and prompts of the value pages, and the shared computations of the dimensioning pages.
#include "lessons/shared_steps.h"

#include <algorithm>

#include "app/lesson_frame.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;
using namespace app;

void DrawKitLinesShifted(std::span<const KitLine> lines, int dy) {
    for (const KitLine& line : lines) {
        gfx::KitText(line.y + dy, line.x, *line.role, line.font, line.spacing, line.text);
        runtime::ServeEvents();
    }
}

void StartHintsPage() {
    SidePanel("Auswahlkriterien:", 541);
    gfx::SetColour(HintColour);
}

void DrawFormulaPage(std::span<const FormRow> rows, std::span<const FormRow> replaced) {
    SidePanel("Formelzusammenstellung:", 590);
    gfx::SetColour(AccentColour);
    for (const FormRow& row : rows) {
        const auto own = std::find_if(replaced.begin(), replaced.end(),
                                      [&](const FormRow& other) { return other.row == row.row; });
        PrintForm(std::span(own != replaced.end() ? &*own : &row, 1), 55);
    }
}

void DrawFieldHints(std::span<const ValueField> fields) {
    for (const ValueField& field : fields) {
        DrawKitLines(field.hints);
    }
}

void ShowSupplyLabel() {
    UBLabelText = gfx::FormatUsing("##.#V", UB);
    ShowUBLabel();
}

void ShowSampleUBLabel() {
    UBLabelText = gfx::FormatUsing("##.#", UB);
    gfx::KitText(gfx::RoundCoord(OriginY) + 19, gfx::RoundCoord(OriginX) + 175, TitleColour, 31, 1,
                 UBLabelText + "V");
}

void FormHalfUBText() {
    HalfUBText = gfx::FormatUsing("##.#V", HalfUB());
}

float HalfUB() {
    return Store(static_cast<double>(UB) / 2.0);
}

void DrawHalfUBHint(const HalfUBHint& hint, int dy) {
    gfx::KitText(hint.y + dy, hint.x, HintColour, 32, 0, hint.head + HalfUBText + hint.tail);
    runtime::ServeEvents();
    DrawKitLinesShifted(hint.rest, dy);
}

void OfferHalfUB(const HalfUBHint& hint) {
    DrawHalfUBHint(hint);
    ReturnSignPrompt(hint.offer + HalfUBText + " !");
}

void DrawSampleHints(std::span<const SampleValue> values, const HalfUBHint& halfUB,
                     std::span<const int> groupDy) {
    FormHalfUBText();
    for (size_t i = 0; i < values.size(); ++i) {
        DrawKitLinesShifted(values[i].hints, groupDy[i]);
        if (values[i].value == halfUB.value) {
            DrawHalfUBHint(halfUB, groupDy[i]);
        }
    }
}

bool ChoseSample(const std::string& exampleKey) {
    return exampleKey == "m" || exampleKey == "M";
}

void StartValuePage(std::span<const FormRow> headRows, int separatorTop) {
    gfx::SetColour(FgColour);
    PrintForm(headRows);
    gfx::Line(51, separatorTop, 51, 463, FgColour);
    gfx::FilledBox(421, 224, 638, 463, BgColour);
    gfx::FilledBox(OriginX + 175.0, OriginY + 19.0, OriginX + 210.0, OriginY + 30.0, BgColour);
    gfx::SetColour(HintColour);
    runtime::ServeEvents();
}

void StartPromptedValuePage(std::span<const FormRow> givenRows, int promptFont,
                            const char* prompt) {
    gfx::FilledBox(421, 224, 638, 463, BgColour);
    gfx::Line(1, 464, 638, 464, FgColour);
    gfx::SetColour(FgColour);
    PrintForm(givenRows);
    gfx::Line(53, 80, 53, 463, FgColour);
    ClearPromptLine();
    gfx::KitText(466, 5, AccentColour, promptFont, 1, prompt);
    gfx::SetColour(HintColour);
    gfx::FilledBox(gfx::RoundCoord(OriginX) + 175, gfx::RoundCoord(OriginY) + 19,
                   gfx::RoundCoord(OriginX) + 210, gfx::RoundCoord(OriginY) + 30, BgColour);
    runtime::ServeEvents();
}

void PromptFgu() {
    Prompt(5, 469, 32, 0,
           "fgu = untere Grenzfrequenz bei der vu wegen Ck auf vumax/√2 zurückgeht.");
}

void PromptQ() {
    Prompt(
        5, 469, 32, 0,
        "Beachten Sie => je größer Sie q wählen, umso kleiner werden Rq+R1 und damit auch reing !");
}

void ConvertDesignValues() {
    IcA = Store(static_cast<double>(Ic) / 1000.0);
    rCEOhm = Store(1000.0 * rCE);
    rBEOhm = Store(1000.0 * rBE);
}

void ComputeBaseDivider() {
    Ib = Store(IcA / static_cast<double>(B));
    Iq = Store(static_cast<double>(Ib) * q);
    UB0 = Store(static_cast<double>(URE) + UBE);
    UBMinusUB0 = Store(static_cast<double>(UB) - UB0);
    IbPlusIq = Store(static_cast<double>(Ib) + Iq);
    Rq = Store(UB0 / static_cast<double>(Iq));
    R1 = Store(UBMinusUB0 / static_cast<double>(IbPlusIq));
    Rin = Store(static_cast<double>(RE) * B + rBEOhm);
    reing = Store(1.0 / (1.0 / R1 + 1.0 / Rq + 1.0 / Rin));
    Ck = Store(1.0 / (2.0 * PI * fgu * reing));
}

} // namespace lessons
