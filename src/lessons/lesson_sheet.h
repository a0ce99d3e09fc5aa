// How a lesson is described, and the one engine that runs its pages.
//
// A lesson is a LessonSheet: data, read from top to bottom as the learner meets it.
//  - id, title, schematic and where it stands, where the supply value goes beside "+UB";
//  - the explanation page: kit-text rows, the form rows of the empty sheet, rows drawn after
//    the form (rules, more kit text), the result underlines;
//  - its design values (DesignValue), one row each in the order the pages ask them: the symbol
//    and unit as the sheet writes them, the sample value, the sample page's hints, cell and mask,
//    the own-values page's hints, input cell, echo cell and mask, what an entry of 0 means, and
//    the few steps of its own before or after the entry (a prompt, a label, the offered UB/2).
//    A value that the dimensioning asks in its middle (Ra/RE, Rgen) has no input cell: the stage
//    that asks it names it;
//  - the stages of its dimensioning (Stage): the question asked first with own values, the
//    model's Compute function, the result cells, a step of its own, the underlines, further
//    rows; a question answered with RETURN or 0 runs the own-values page again and starts the
//    dimensioning afresh;
//  - the causes of undefined results with their sentences, and the results they guard;
//  - its hints page and its formula page (rows, and rows that replace rows of another page);
//  - the results its exercise asks, one AskedResult per formula row, in the sheet's order.
// The engine (lessons/engine.cpp) runs every page of any lesson from this data and a
// SheetContext: the quantities, the theme, the texts of the value pages and the m/w choice are
// handed to it, not looked up. A lesson file is its LessonSheet plus the hooks that are truly
// its own; everything else that uses a lesson (the frame, the handout, tests) reads the sheet.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "lessons/sheet.h"
#include "model/values.h"
#include "runtime/keys.h"
#include "schematics/schematics.h"
#include "ui/state.h"
#include "ui/text_row.h"

namespace lessons {

// Where the frame puts a lesson's schematic: circuits 1 to 5s by their origin, 6v and 6s by the
// pen.
enum class SchematicPlace { Circuits1To5, Circuit6 };

// Where the supply value stands beside "+UB" (SupplyValueAt): in the schematics of circuits 1 to
// 4 as "UB = 12.0V" on the free line above the supply wire, right of the panel's label (under
// "+UB" stand the labels of URa and its arrow), under "+UB" in those of 5v and 5s, and under
// "+UB" of circuits 6v and 6s, placed from their pen.
enum class SupplyPlace { AboveUB, UnderUB, UnderUBOfCircuit6 };

// What a sheet runs with: the owners' parts it reads and writes, handed over explicitly.
struct SheetContext {
    model::Quantities& quantities;
    ui::SheetTexts& texts;
    const ui::Theme& theme;
    bool sample = false;          // the m/w choice: m (the sample example) or w (own values)
    int originX = 0, originY = 0; // the schematic's origin (circuits 1 to 5s), pen (6v, 6s)
    SupplyPlace supply = SupplyPlace::AboveUB;
    // An exercise task's design values: the sample page shows these instead of the sample's.
    const model::Quantities* given = nullptr;
};

// A lesson's own step, run at its place in a page.
using Hook = void (*)(SheetContext&);

// How a design value is typed: a number (0 makes the page ask again or leaves), a number or
// RETURN for the lesson's default, a resistance as Rgen is read ("2k2").
enum class EntryKind { Number, NumberOrDefault, Resistance };

// One design value of a lesson, in the order its pages ask for it.
struct DesignValue {
    model::QuantityRef value;
    const char* symbol; // as the sheet writes it ("ß", "Ra/RE")
    const char* unit;   // the unit it is typed in ("" for none)
    float sample;       // the sample example's value (unless `defaultValue` computes it)
    // The sample page: hints, the cell and mask the value is written with (no mask: not
    // written), steps before and after.
    std::span<const ui::TextRow> sampleHints = {};
    int sampleRow, sampleCol;
    const char* sampleMask;
    // The own-values page: hints, the input cell (row 0: asked by a stage of the dimensioning),
    // the echo cell and mask, the rule for 0.
    std::span<const ui::TextRow> hints = {};
    int row, col, echoRow, echoCol;
    const char* mask;
    ZeroRule rule = ZeroRule::Restart;
    EntryKind entry = EntryKind::Number;
    // UB/2 and the like: what RETURN takes (ZeroRule::TakeDefault) and the sample page sets;
    // `defaultText` names it for the handout's footer.
    float (*defaultValue)(const model::Quantities&) = nullptr;
    const char* defaultText = nullptr;
    Hook ownBefore = nullptr, ownAfter = nullptr;
    Hook sampleBefore = nullptr, sampleAfter = nullptr;
};

// A question a stage asks with own values before it computes; false when the learner gave
// RETURN or 0 (the own-values page runs again, then the dimensioning starts again).
using Question = bool (*)(SheetContext&);

// One stage of the dimensioning, run in this order: question (own values only), heading rows,
// before, compute, cells, after, underlines, rows.
struct Stage {
    Question question = nullptr;
    std::span<const ui::TextRow> heading = {};
    Hook before = nullptr;
    model::Quantities (*compute)(model::Quantities) = nullptr;
    std::span<const ResultCell> cells = {};
    Hook after = nullptr;
    std::span<const Underline> underlines = {};
    std::span<const ui::TextRow> rows = {};
};

// The explanation page: kit rows, then the form rows in FgColour at column 2, then further rows
// (rules, the rest of the empty sheet), the underlines in FgColour; a lesson whose page mixes
// colours in its form draws it in `hook` after the rows instead.
struct ExplainPage {
    std::span<const ui::TextRow> rows = {};
    std::span<const FormRow> form = {};
    std::span<const ui::TextRow> afterForm = {};
    std::span<const Underline> underlines = {};
    Hook hook = nullptr;
};

// A value page: its first step (blanked fields, cleared panels, prompt) and its last; a page
// whose last step waits for the right arrow before the dimensioning says so (lesson 4's sample).
struct ValuePage {
    Hook start = nullptr;
    Hook finish = nullptr;
    bool waitsForKey = false;
};

// The formula page: rows at column 55, rows of `replaced` in place of the rows with their
// numbers (a page that differs from another lesson's in a row or two).
struct FormulaPage {
    std::span<const FormRow> rows = {};
    std::span<const FormRow> replaced = {};
};

// What a slip of the learner an answer is checked for besides its size and power of ten.
enum class Slip {
    None,
    Capacitor, // C = 1/(2π∙f∙R): off by the factor 2π
    Parallel,  // a parallel combination: the sum of the branches, or one branch alone
};

// A result the exercise asks (lessons/exercise.h), in the order the sheet gives them: the
// outcome of one formula row, the value after its last "=". The exercise shows the sheet with
// every such row's numbers and result hidden (the empty form's cells there, which show the
// row's symbols), asks the result with the cursor in its field, and shows the row's numbers as
// help after the second wrong try and the whole row when the answer is right or shown.
struct AskedResult {
    const char* symbol; // as the sheet writes it ("Ra", "reing")
    Quantity value;     // the result as its field shows it: in `unit`, or in Ω or F for `kind`
    const char* unit;   // the unit the field shows ("kΩ", "" for a pure number)
    const char* mask;   // the field's digit mask (for `kind`, the unit formatter's)
    CellUnit kind = CellUnit::None;
    int row, col;                      // the text cell the answer is typed at
    ui::Rect field;                    // the result's place on the sheet
    std::span<const ui::Rect> numbers; // the row's numbers (the help)
    int markX, markY;                  // the mark of the tries (font 32)
    Slip slip = Slip::None;
    Quantity branchA = {nullptr}, branchB = {nullptr}; // a parallel combination's branches
    // A field that shows small values otherwise (Ck in nF up to 10 nF, RE in Ω below 1 kΩ, Ib
    // with a decimal below 10 µA): while `applies` holds (the rule the sheet's own step prints
    // by), the result is asked and judged with this value, unit and mask.
    struct SmallValues {
        bool (*applies)(const model::Quantities&) = nullptr;
        Quantity value = {nullptr};
        const char* unit = nullptr;
        const char* mask = nullptr;
    } small = {};
};

// The pixels of text cells firstCol to lastCol of a row, and of a whole row of the sheet
// (columns 2 to 52): the places of a text-cell sheet's AskedResult rows.
constexpr ui::Rect CellsAt(int row, int firstCol, int lastCol) {
    return {(firstCol - 1) * gfx::kCellWidth, (row - 1) * gfx::kCellHeight,
            lastCol * gfx::kCellWidth - 1, row * gfx::kCellHeight - 1};
}
constexpr ui::Rect SheetRow(int row) {
    return CellsAt(row, ui::kSheetFirstColumn, ui::kSheetLastColumn);
}

struct LessonSheet {
    const char* id; // "1" ... "4", "5v", "5s", "6v", "6s"
    const char* title;
    int titleSpacing;
    schematics::Drawing schematic;
    SchematicPlace place;
    SupplyPlace supply;
    ExplainPage explain = {};
    std::span<const DesignValue> values = {};
    ValuePage samplePage = {}, ownPage = {};
    std::span<const Stage> stages = {};
    std::span<const model::QuantityRef> results = {};
    std::span<const ResultCause> causes = {};
    Hook hints = nullptr;
    FormulaPage formulas = {};
    std::span<const AskedResult> exercise = {};
};

// --- The engine --------------------------------------------------------------------------------

// The context for the current program state and a lesson.
SheetContext ContextOf(ui::ProgramState& program, const LessonSheet& sheet, bool sample);

void RunExplainPage(const LessonSheet& sheet, SheetContext& ctx);
void RunSamplePage(const LessonSheet& sheet, SheetContext& ctx);
void RunOwnValuesPage(const LessonSheet& sheet, SheetContext& ctx);
// Every stage in order; a question answered with RETURN runs the own-values page and the
// dimensioning again.
void RunDimensionPage(const LessonSheet& sheet, SheetContext& ctx);
// After the dimensioning: when a result is undefined, the first cause that holds is named in
// the prompt line and a key is waited for (the sentence is erased then). True when one was.
bool ReportUndefinedResults(const LessonSheet& sheet, SheetContext& ctx);
void RunHintsPage(const LessonSheet& sheet, SheetContext& ctx);
void RunFormulaPage(const LessonSheet& sheet, SheetContext& ctx);

// What other code asks of a sheet. The values a lesson takes as its own-values pages and
// questions ask them, in order (with symbol, unit, entry kind and default):
std::span<const DesignValue> ValuesOf(const LessonSheet& sheet);
// The result cells of its dimensioning in the order the stages write them (cells a lesson's own
// step writes, such as lesson 4's RE by its size, are not among them), and the one at a place:
std::vector<ResultCell> CellsOf(const LessonSheet& sheet);
const ResultCell* CellAt(const LessonSheet& sheet, int row, int col);
// Its results for the given design values: every stage's Compute function in order.
model::Quantities ComputeResults(const LessonSheet& sheet, model::Quantities given);

// The arrow keys' pages of a lesson (the runtime binds plain functions): its hints and formula
// page, run in a context of the current program state.
struct ArrowPages {
    runtime::Page hints, formulas;
};
template <const LessonSheet& kSheet> constexpr ArrowPages ArrowPagesOf() {
    return {+[] {
                SheetContext ctx = ContextOf(ui::Program(), kSheet, false);
                RunHintsPage(kSheet, ctx);
            },
            +[] {
                SheetContext ctx = ContextOf(ui::Program(), kSheet, false);
                RunFormulaPage(kSheet, ctx);
            }};
}

// Keeps where the frame puts a lesson's schematic in the placement the pages read (circuits 1 to
// 5s by their origin at (427, 17), 6v and 6s by the pen at (420, 0)) and returns it for the
// schematic itself, with its label cell.
schematics::Placement PlaceSchematic(ui::Placement& placement, SchematicPlace place);

// --- Steps several lessons share ---------------------------------------------------------------

// The supply value's place beside "+UB" and the label there (UBLabelText, font 31, TitleColour).
SupplyValuePlace SupplyValueAt(const SheetContext& ctx);
void ClearSupplyValue(const SheetContext& ctx, int height);
// UBLabelText = UB formatted "##.#V", shown at the supply value's place.
void ShowSupplyLabel(SheetContext& ctx);
// The sample pages of lessons 1 and 2: UB formatted "##.#", shown with the unit "V" added.
void ShowSampleUBLabel(SheetContext& ctx);
// UB / 2, stored as a float: what RETURN takes for UC0, UCE or URE.
float HalfUB(const model::Quantities& q);
// The hints page opened over an entry (→) leaves the panel as the page had drawn it before, so
// that its next hint (or entry) finds it as without →.
void UncoverHintPanel(SheetContext& ctx);
// The prompt line cleared (a stage's step before the report of undefined results).
void ClearPromptStep(SheetContext& ctx);
// An entry read with the line editor and kept as typed in the lesson's entries.
float InputEntry(SheetContext& ctx);
// The hint lines of a lesson's own-values page at once (a hints page).
void DrawValueHints(const LessonSheet& sheet);

} // namespace lessons
