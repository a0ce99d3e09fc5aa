// Shifted kit tables, the start of the side pages, the shared labels and UB/2 hint, the first
// steps and prompts of the value pages.
#include "lessons/shared_steps.h"

#include <algorithm>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "model/number_format.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"

namespace lessons {

using namespace ui;

void DrawRowsShifted(std::span<const TextRow> lines, int dy) {
    for (const TextRow& line : lines) {
        // The role of a row is a pointer to a member of the colour set, so the colour is looked up
        // at each draw and the table itself holds no fixed colour.
        runtime::KitText(line.x, line.y + dy, ui::Colours().*line.role, line.font, line.spacing,
                         line.text);
    }
}

void StartHintsPage() {
    SidePanel("Auswahlkriterien:", 541);
    // PrintForm takes no colour of its own and prints in the current one, so the colour has to be
    // set before any rows follow.
    runtime::SetColour(ui::Colours().HintColour);
}

void DrawFormulaPage(std::span<const FormRow> rows, std::span<const FormRow> replaced) {
    SidePanel("Formelzusammenstellung:", 590);
    runtime::SetColour(ui::Colours().AccentColour);
    for (const FormRow& row : rows) {
        // The lookup goes by row number and the page keeps the order of `rows`: with rows 5, 6, 7
        // and a replacement numbered 6, the output is 5, the replacement, 7. A replacement whose
        // number is not in `rows` is never printed.
        const auto own = std::find_if(replaced.begin(), replaced.end(),
                                      [&](const FormRow& other) { return other.row == row.row; });
        PrintForm(std::span(own != replaced.end() ? &*own : &row, 1), 55);
    }
}

void FormHalfUBText(SheetContext& ctx) {
    // The text is a snapshot: with UB = 9 it reads 4.5V and stays so until this runs again, so
    // call it after UB changes and before a hint or offer is drawn.
    ctx.texts.HalfUBText = model::FormatUsing("##.#V", HalfUB(ctx.quantities));
}

void DrawHalfUBHint(const SheetContext& ctx, const HalfUBHint& hint, int dy) {
    runtime::KitText(hint.x, hint.y + dy, ctx.theme.HintColour, gfx::kFontSmall, 0,
                     hint.head + ctx.texts.HalfUBText + hint.tail);
    // The further lines take the same dy, which keeps them in step with the first one, but each
    // has the colour of its own role.
    DrawRowsShifted(hint.rest, dy);
}

void OfferHalfUB(const SheetContext& ctx, const HalfUBHint& hint) {
    DrawHalfUBHint(ctx, hint);
    ReturnSignPrompt(hint.offer + ctx.texts.HalfUBText + " !");
}

void StartValuePage(SheetContext& ctx, std::span<const FormRow> headRows, int separatorTop) {
    runtime::SetColour(ctx.theme.FgColour);
    // The rows print in the foreground colour set just before; the hint colour may only be taken
    // once they are done.
    PrintForm(headRows);
    runtime::Line(51, separatorTop, 51, 463, ctx.theme.FgColour);
    ui::ClearArea(ui::kHintPanelBelowLabel);
    ClearSupplyValue(ctx, 11);
    runtime::SetColour(ctx.theme.HintColour);
}

void StartPromptedValuePage(SheetContext& ctx, std::span<const FormRow> givenRows, int promptFont,
                            const char* prompt) {
    ui::ClearArea(ui::kHintPanelBelowLabel);
    runtime::Line(1, 464, 638, 464, ctx.theme.FgColour);
    runtime::SetColour(ctx.theme.FgColour);
    PrintForm(givenRows);
    // The separator ends at 463, one pixel above the frame line at 464.
    runtime::Line(53, 80, 53, 463, ctx.theme.FgColour);
    ClearPromptLine();
    // The prompt has to come after ClearPromptLine, which would otherwise wipe it.
    runtime::KitText(5, 466, ctx.theme.AccentColour, promptFont, 1, prompt);
    runtime::SetColour(ctx.theme.HintColour);
    ClearSupplyValue(ctx, 11);
}

void PromptFgu(SheetContext&) {
    Prompt(5, 469, gfx::kFontSmall, 0,
           "fgu = untere Grenzfrequenz bei der vu wegen Ck auf vumax/√2 zurückgeht.");
}

void PromptQ(SheetContext&) {
    // The divider current is Iq = q∙Ib, so a larger q means more current at the same voltages and
    // therefore smaller resistors.
    Prompt(
        5, 469, gfx::kFontSmall, 0,
        "Beachten Sie => je größer Sie q wählen, umso kleiner werden Rq+R1 und damit auch reing !");
}

void UseHintColour(SheetContext& ctx) {
    runtime::SetColour(ctx.theme.HintColour);
}

void DrawSampleHints(SheetContext& ctx, std::span<const DesignValue> values,
                     const HalfUBHint& halfUB, std::span<const int> groupDy) {
    // Formed first because DrawHalfUBHint only reads the stored text.
    FormHalfUBText(ctx);
    for (size_t i = 0; i < values.size(); ++i) {
        // groupDy runs parallel to values and needs at least as many entries.
        DrawRowsShifted(values[i].sampleHints, groupDy[i]);
        if (values[i].value == halfUB.value) {
            DrawHalfUBHint(ctx, halfUB, groupDy[i]);
        }
    }
}

} // namespace lessons
