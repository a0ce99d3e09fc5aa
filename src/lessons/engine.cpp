// The sheet engine: runs the explanation, sample, own-values, dimensioning, hints and formula
// pages of any lesson from its LessonSheet and a SheetContext.
#include <algorithm>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "lessons/lesson_sheet.h"
#include "lessons/shared_steps.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/prompts.h"

namespace lessons {

namespace {

// Counts cells after the conversion to CP437, where a sign such as "µ" is one byte: "#.#µA" gives
// 5, though its source text can hold more bytes.
int CellWidth(const char* text) {
    return static_cast<int>(gfx::ToCp437(text).size());
}

// The fields of a value page's table but the one at `self`: on the sample page the sample
// cells, on the own-values page the echo cells, each with its mask.
std::vector<FieldCells> OtherFields(std::span<const DesignValue> values, const DesignValue& self,
                                    bool samplePage) {
    std::vector<FieldCells> fields;
    for (const DesignValue& value : values) {
        const char* mask = samplePage ? value.sampleMask : value.mask;
        // The value is recognised by its address, so `self` has to be the table's own element, not
        // a copy. A value without a mask on this page prints nothing and therefore occupies no
        // cells.
        if (&value == &self || mask == nullptr) {
            continue;
        }
        const int row = samplePage ? value.sampleRow : value.echoRow;
        const int col = samplePage ? value.sampleCol : value.echoCol;
        // The last column is inclusive: a mask of 4 cells at column 36 ends at 39.
        fields.push_back({row, col, col + CellWidth(mask) - 1});
    }
    return fields;
}

// A value asked on the own-values page (the others are asked by a stage of the dimensioning).
bool OnValuePage(const DesignValue& value) {
    // Text rows count from 1, which leaves row 0 free to mean "no input field on this page".
    return value.row != 0;
}

// Runs the stages once; false when a question was answered with RETURN or 0.
bool RunStages(const LessonSheet& sheet, SheetContext& ctx) {
    // Stage order is calculation order: each compute step receives the quantities as the earlier
    // stages left them. A false return leaves midway with the sheet partly drawn, and
    // RunDimensionPage then has the values entered again and starts over from the first stage.
    for (const Stage& stage : sheet.stages) {
        UncoverHintPanel(ctx);
        // With ctx.sample set no question is put, so the run can't return false. RunExercise
        // relies on this to work out the whole sheet without input.
        if (stage.question != nullptr && !ctx.sample && !stage.question(ctx)) {
            return false;
        }
        ui::DrawRows(stage.heading);
        if (stage.before != nullptr) {
            stage.before(ctx);
        }
        if (stage.compute != nullptr) {
            ctx.quantities = stage.compute(ctx.quantities);
        }
        // Has to follow compute, since the cells read the new quantities. Unfit isn't cleared
        // here, so what the value page noted remains for ReportUnfitValues.
        PrintCells(ctx.quantities, stage.cells, ctx.texts.Unfit);
        if (stage.after != nullptr) {
            stage.after(ctx);
        }
        DrawUnderlines(stage.underlines, ctx.theme.FgColour);
        ui::DrawRows(stage.rows);
    }
    UncoverHintPanel(ctx);
    return true;
}

} // namespace

SheetContext ContextOf(ui::ProgramState& program, const LessonSheet& sheet, bool sample) {
    SheetContext ctx{program.quantities, program.texts, program.theme};
    ctx.sample = sample;
    // Reads the same pair of coordinates that PlaceSchematic fills for this place. A context
    // formed before that call keeps the former position, and the supply value would then be placed
    // from there.
    const bool pen = sheet.place == SchematicPlace::Circuit6;
    ctx.originX = gfx::RoundCoord(pen ? program.placement.PenX : program.placement.OriginX);
    ctx.originY = gfx::RoundCoord(pen ? program.placement.PenY : program.placement.OriginY);
    ctx.supply = sheet.supply;
    return ctx;
}

schematics::Placement PlaceSchematic(ui::Placement& placement, SchematicPlace place) {
    // clang-format off
    // {x, y, label column, label row}
    constexpr schematics::Placement kCircuits1To5 = {427, 17, 55, 3};
    constexpr schematics::Placement kCircuit6     = {420, 0,  53, 1};
    // clang-format on
    if (place == SchematicPlace::Circuit6) {
        // Only the pair belonging to the place is changed; the other pair keeps its last values.
        placement.PenX = kCircuit6.x;
        placement.PenY = kCircuit6.y;
        return kCircuit6;
    }
    placement.OriginX = kCircuits1To5.x;
    placement.OriginY = kCircuits1To5.y;
    return kCircuits1To5;
}

void RunExplainPage(const LessonSheet& sheet, SheetContext& ctx) {
    const ExplainPage& page = sheet.explain;
    ui::DrawRows(page.rows);
    if (!page.form.empty()) {
        // PrintForm is given no colour, so the text colour has to be set before it.
        runtime::SetColour(ctx.theme.FgColour);
        PrintForm(page.form);
    }
    ui::DrawRows(page.afterForm);
    if (page.hook != nullptr) {
        page.hook(ctx);
    }
    DrawUnderlines(page.underlines, ctx.theme.FgColour);
}

void RunSamplePage(const LessonSheet& sheet, SheetContext& ctx) {
    if (sheet.samplePage.start != nullptr) {
        sheet.samplePage.start(ctx);
    }
    if (!sheet.values.empty()) {
        runtime::SetColour(ctx.theme.HintColour);
    }
    model::Quantities& q = ctx.quantities;
    // Starts the list afresh, so values noted on an earlier page don't reach this sheet's report.
    ctx.texts.Unfit.clear();
    for (const DesignValue& value : sheet.values) {
        ui::DrawRows(value.sampleHints);
        if (value.sampleBefore != nullptr) {
            value.sampleBefore(ctx);
        }
        // A task's given value takes precedence over the default function, and that over the fixed
        // sample. The default function sees the quantities set so far, so a value it depends on
        // has to stand earlier in the table.
        if (ctx.given != nullptr) {
            q.*value.value = ctx.given->*value.value;
        } else {
            q.*value.value = value.defaultValue != nullptr ? value.defaultValue(q) : value.sample;
        }
        // A value without a sample mask is still stored above, just not shown. The other fields
        // are passed along because a value that its mask shows poorly may be written into blanks
        // beside it, which must not reach a neighbour's cells.
        if (value.sampleMask != nullptr &&
            !WriteValue(value.sampleRow, value.sampleCol, value.sampleMask, q.*value.value,
                        OtherFields(sheet.values, value, true))) {
            NoteUnfit(ctx.texts.Unfit, FullValueText(value.symbol, value.unit, q.*value.value));
        }
        if (value.sampleAfter != nullptr) {
            value.sampleAfter(ctx);
        }
    }
    if (sheet.samplePage.finish != nullptr) {
        sheet.samplePage.finish(ctx);
    }
}

void RunOwnValuesPage(const LessonSheet& sheet, SheetContext& ctx) {
    model::Quantities& q = ctx.quantities;
// Stands before the clearing, so a restart drops the entries typed so far and runs the start hook
// again. The quantities already stored stay until they are overwritten.
restart:
    ctx.texts.Entries.clear();
    ctx.texts.HintPanelUnderHints.clear();
    ctx.texts.Unfit.clear();
    if (sheet.ownPage.start != nullptr) {
        sheet.ownPage.start(ctx);
    }
    for (const DesignValue& value : sheet.values) {
        if (!OnValuePage(value)) {
            continue;
        }
        UncoverHintPanel(ctx);
        ui::DrawRows(value.hints);
        if (value.ownBefore != nullptr) {
            value.ownBefore(ctx);
        }
        runtime::Locate(value.row, value.col);
        const float entry = InputEntry(ctx);
        if (entry == 0.0f) {
            switch (value.rule) {
            case ZeroRule::LeaveLesson:
                ui::EnterMainMenu();
            case ZeroRule::Restart:
                goto restart;
            case ZeroRule::TakeDefault:
                // Without a default function the zero itself is stored and echoed, and a formula
                // dividing by it can then give an undefined result.
                q.*value.value = value.defaultValue != nullptr ? value.defaultValue(q) : 0.0f;
                break;
            }
        } else {
            q.*value.value = entry;
        }
        if (!WriteValue(value.echoRow, value.echoCol, value.mask, q.*value.value,
                        OtherFields(sheet.values, value, false))) {
            NoteUnfit(ctx.texts.Unfit, FullValueText(value.symbol, value.unit, q.*value.value));
        }
        if (value.ownAfter != nullptr) {
            value.ownAfter(ctx);
        }
    }
    UncoverHintPanel(ctx);
    if (sheet.ownPage.finish != nullptr) {
        sheet.ownPage.finish(ctx);
    }
}

void RunDimensionPage(const LessonSheet& sheet, SheetContext& ctx) {
    // Every refused question leads through the complete value page, and the stages then run from
    // the first again because any of their inputs may have changed.
    while (!RunStages(sheet, ctx)) {
        RunOwnValuesPage(sheet, ctx);
    }
}

bool ReportUndefinedResults(const LessonSheet& sheet, SheetContext& ctx) {
    std::vector<model::QuantityRef> shown;
    // Gathers the quantities that have a cell on the sheet. The return value tells only of
    // undefined results; values that didn't fit are reported but don't affect it.
    for (const ResultCell& cell : CellsOf(sheet)) {
        shown.push_back(cell.value.var);
    }
    const bool undefined =
        ReportUndefinedResults(ctx.quantities, ctx.theme, sheet.results, sheet.causes, shown);
    ReportUnfitValues(ctx.theme, ctx.texts.Unfit);
    return undefined;
}

void RunHintsPage(const LessonSheet& sheet, SheetContext& ctx) {
    if (sheet.hints != nullptr) {
        sheet.hints(ctx);
    }
}

void RunFormulaPage(const LessonSheet& sheet, SheetContext&) {
    if (!sheet.formulas.rows.empty()) {
        DrawFormulaPage(sheet.formulas.rows, sheet.formulas.replaced);
    }
}

std::span<const DesignValue> ValuesOf(const LessonSheet& sheet) {
    return sheet.values;
}

std::vector<ResultCell> CellsOf(const LessonSheet& sheet) {
    std::vector<ResultCell> cells;
    for (const Stage& stage : sheet.stages) {
        cells.insert(cells.end(), stage.cells.begin(), stage.cells.end());
    }
    return cells;
}

const ResultCell* CellAt(const LessonSheet& sheet, int row, int col) {
    for (const Stage& stage : sheet.stages) {
        for (const ResultCell& cell : stage.cells) {
            // Only a cell's starting position matches, not the columns it extends over; if two
            // cells start alike, the earlier stage's is found. The pointer leads into the lesson's
            // table, whereas one into the vector from CellsOf would dangle after the return.
            if (cell.row == row && cell.col == col) {
                return &cell;
            }
        }
    }
    return nullptr;
}

// Works on its own copy and draws nothing. Questions and hooks are skipped, so a change they would
// make to the quantities is absent from the result.
model::Quantities ComputeResults(const LessonSheet& sheet, model::Quantities given) {
    for (const Stage& stage : sheet.stages) {
        if (stage.compute != nullptr) {
            given = stage.compute(given);
        }
    }
    return given;
}

// --- Shared steps ------------------------------------------------------------------------------

void UncoverHintPanel(SheetContext& ctx) {
    // An empty picture means the panel isn't covered. Clearing it after the restore makes a second
    // call do nothing.
    if (!ctx.texts.HintPanelUnderHints.empty()) {
        ui::PutArea(ui::kHintPanel, ctx.texts.HintPanelUnderHints);
        ctx.texts.HintPanelUnderHints.clear();
    }
}

SupplyValuePlace SupplyValueAt(const SheetContext& ctx) {
    if (ctx.supply == SupplyPlace::AboveUB) {
        return {ctx.originX + 126, ctx.originY - 14};
    }
    if (ctx.supply == SupplyPlace::UnderUBOfCircuit6) {
        return {ctx.originX + 176, ctx.originY + 146};
    }
    // With the origin 427, 17 of circuits 1 to 5 this gives 602, 36; the place above "UB" would be
    // 553, 3. Circuit 6 at 420, 0 gives 596, 146.
    return {ctx.originX + 175, ctx.originY + 19};
}

void ClearSupplyValue(const SheetContext& ctx, int height) {
    const SupplyValuePlace at = SupplyValueAt(ctx);
    // The right edge is fixed relative to the origin, so the box spans 84 pixels above "UB", where
    // "UB = " stands in front, but only 35 or 34 at the other places.
    runtime::FilledBox(at.x, at.y, ctx.originX + 210, at.y + height, ctx.theme.BgColour);
}

namespace {

// The supply value as it stands beside "+UB": with "UB = " in front where it stands apart from
// the label.
void DrawSupplyValue(const SheetContext& ctx, const std::string& value) {
    const SupplyValuePlace at = SupplyValueAt(ctx);
    const char* name = ctx.supply == SupplyPlace::AboveUB ? "UB = " : "";
    runtime::KitText(at.x, at.y, ctx.theme.TitleColour, gfx::kFontBar, 1, name + value);
}

} // namespace

void ShowSupplyLabel(SheetContext& ctx) {
    ctx.texts.UBLabelText = model::FormatUsing("##.#V", ctx.quantities.UB);
    DrawSupplyValue(ctx, ctx.texts.UBLabelText);
}

void ShowSampleUBLabel(SheetContext& ctx) {
    // The stored text lacks the "V" here, unlike after ShowSupplyLabel; it is added for drawing
    // only.
    ctx.texts.UBLabelText = model::FormatUsing("##.#", ctx.quantities.UB);
    DrawSupplyValue(ctx, ctx.texts.UBLabelText + "V");
}

float HalfUB(const model::Quantities& q) {
    return model::Store(static_cast<double>(q.UB) / 2.0);
}

float InputEntry(SheetContext& ctx) {
    std::string typed = runtime::InputText(ui::kSheetLastColumn);
    // The number is read before the text is moved into Entries, which keeps each entry as typed, a
    // zero included.
    const auto value = static_cast<float>(model::TextToNumber(typed));
    ctx.texts.Entries.push_back(std::move(typed));
    return value;
}

void ClearPromptStep(SheetContext&) {
    ui::ClearPromptLine();
}

void DrawValueHints(const LessonSheet& sheet) {
    for (const DesignValue& value : sheet.values) {
        if (OnValuePage(value)) {
            ui::DrawRows(value.hints);
        }
    }
}

} // namespace lessons
