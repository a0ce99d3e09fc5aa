// The tables a lesson sheet is made of and their interpreters: form rows, result cells and the
// value writer, underlines, the causes of undefined results and their report, the shared texts.
// The sheets themselves and the engine that runs them are lessons/lesson_sheet.h.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/layout.h"
#include "ui/state.h"
#include "ui/text_row.h"

namespace lessons {

// The kit texts of a sheet are ui::TextRow tables {x, y, font, colour role, spacing, text},
// drawn by ui::DrawRows.

// A form row printed at a column in the current colour, with or without a line end.
struct FormRow {
    int row;
    const char* text;
    bool lineEnd = true;
};
void PrintForm(std::span<const FormRow> rows, int col = 2);

// A number taken from the named quantities: the quantity x mul / div, evaluated in double.
struct Quantity {
    model::QuantityRef var;
    double mul = 1.0;
    double div = 1.0;
    double operator()(const model::Quantities& q) const {
        return static_cast<double>(q.*var) * mul / div;
    }
};

// How a result cell shows its value: with its digit mask, or with the unit formatter's mask for
// the value's size (a resistance in Ω, kΩ or MΩ, a capacitance in pF, nF or µF).
enum class CellUnit { None, Resistance, Capacitance };

// A result cell {row, col, mask, value}: the value written with its mask (WriteValue). Two
// further kinds share the table so that a sheet keeps its order: a cell without a mask and
// without a unit prints its value in free format (PrintNumber); a cell with a unit shows the
// value in the unit formatter's mask, right-aligned in at least `width` cells and followed by
// `tail` (a blank there erases the unit of the template).
struct ResultCell {
    int row, col;
    const char* mask;
    Quantity value;
    CellUnit unit = CellUnit::None;
    int width = 0;
    const char* tail = "";
};
// A value no form of which finds room is noted in `unfit` by the name of its quantity.
void PrintCells(const model::Quantities& q, std::span<const ResultCell> cells,
                std::vector<std::string>& unfit);

// The cells of one value field of a table (a mask's width from its column): a value that grows
// over blanks leaves the fields of the other values of its table to them.
struct FieldCells {
    int row, first, last;
};

// Writes a value with its mask at (row, col) and tells whether it could be shown. A value that
// fits its field, with at least two significant digits unless it is zero, is written as the mask
// shows it. Otherwise it covers only blank cells of the sheet (ui::kSheetFirstColumn to
// ui::kSheetLastColumn) beside its field: blanks of the mask itself and cells that show nothing
// at all (no form text, no value, rule, underline, kit text or schematic), never the fields in
// `others` and never any other character of the form. It ends where its field ends when the
// blanks before the field allow, otherwise it starts where the field starts and runs right over
// blanks, otherwise it fills the blanks around the field from their start. Its forms, best first,
// all with two significant digits: the mask's decimals, fewer decimals (rounded), more decimals
// for a small value ("0.020" for 0.02 in "#.#"); a mask that carries its unit letters after the
// field shows the value with another prefix in the cells of field and unit ("= 538Ω" for
// 537.5 Ω in "=###kΩ"); then a power of ten, "%1.2E5". Where none of them finds room, the field
// shows the overflow marker "%" in its last cell and WriteValue returns false: the caller has the
// value named in full (UnfitValues).
bool WriteValue(int row, int col, std::string_view mask, double value,
                std::span<const FieldCells> others = {});

// A value that could not be shown, as the report names it in full: "R1 = 4667 kΩ",
// "Ic = 0,02 mA" (four significant digits, all integer digits, the decimal comma).
std::string FullValueText(const char* symbol, const char* unit, double value);
// The values a sheet could not show, in the order written, each once; the report after the
// dimensioning names them in one sentence (ReportUnfitValues).
void NoteUnfit(std::vector<std::string>& unfit, std::string text);
void ReportUnfitValues(const ui::Theme& theme, std::span<const std::string> unfit);

// A formula text of a kit-text sheet in font 1 (height 16). A text that would run past the
// text area (undefined or huge values make the formatters' texts longer) is set in the small
// font 32 instead, and moved left if even that is too wide. rightX is the last pixel column the
// text may use (a slot between two formulas ends earlier).
void SheetText(int x, int y, int colour, const std::string& text, int rightX = ui::kSheetRightX);

// A result underline: x from-to at y; a double one also at y + 2.
struct Underline {
    int x1, x2, y;
    bool doubled = true;
};
void DrawUnderlines(std::span<const Underline> lines, int colour);

// What an entry of 0 (or an empty entry) means on an own-values page.
enum class ZeroRule {
    LeaveLesson, // back to the main menu (UB)
    Restart,     // the page starts again from its first step
    TakeDefault, // the field's default is taken (UCE = UB/2, URE = ...)
};

// Sheets show an undefined result (a zero divisor) by the overflow marker; this tells whether a
// stored value is such a result.
bool Undefined(float value);

// One sentence in the cleared prompt line, in font 31 where it ends before the blinking prompt at
// x = 450, else in the small font 32; and a key read with that prompt blinking.
void PromptLineSentence(std::string_view sentence, int colour);
void WaitAtSentenceEnd(const ui::Theme& theme);

// Prints one German sentence in the prompt line naming the values that make a result undefined
// and waits for a key with the blinking prompt at its end, so that the sentence is read before
// the lesson frame puts the navigation bar into the same line. A sentence too long for font 31
// is set in the small font 32, as the pages' long prompts are.
void ReportUndefined(const ui::Theme& theme, const char* sentence);

// A cause of undefined results as a test of the quantities: when it holds, its clause says why
// ("Mit q = -1 wird Iq + Ib = 0"). After a dimensioning page, when any result is not finite, the
// report is one sentence: the first cause that holds (or kUndefinedGeneral) and the results that
// are undefined, exactly those, in the order of `results` and then of `shown` (the quantities
// the sheet's cells show): "Mit q = -1 wird Iq + Ib = 0, daher sind R1, reing und Ck nicht
// definiert." Returns true when there was one.
struct ResultCause {
    bool (*holds)(const model::Quantities&);
    const char* sentence;
};
bool ReportUndefinedResults(const model::Quantities& q, const ui::Theme& theme,
                            std::span<const model::QuantityRef> results,
                            std::span<const ResultCause> causes,
                            std::span<const model::QuantityRef> shown = {});
// The sentence that report shows.
std::string UndefinedSentence(const model::Quantities& q,
                              std::span<const model::QuantityRef> results,
                              std::span<const ResultCause> causes,
                              std::span<const model::QuantityRef> shown = {});
extern const char* const kUndefinedGeneral;
// The symbol a sheet writes for a quantity ("R1", "Ib+Iq"), "?" for one it never shows.
const char* SymbolOf(model::QuantityRef quantity);

// --- Texts the lessons share -----------------------------------------------------------------

// A resistance or capacitance as the sheet shows it, stored as a result first (single precision).
std::string ResistanceText(double ohms);
std::string CapacitanceText(double farads);

// The supply value's place in the schematic of circuits 1 to 5s. Beside "+UB", at (OriginX + 175,
// OriginY + 19), the schematics of circuits 1 to 4 have the cell label "URa"; there the value
// stands below that label, right of URa's arrow and above the output terminal, at (OriginX + 170,
// OriginY + 33). Circuits 5v and 5s have the place under "+UB" free.
struct SupplyValuePlace {
    int x, y;
};
// The hint panel below the schematic cleared, with a framed label (the hints and formula
// pages): ui::DrawHintPanelLabel.
void SidePanel(const char* label, int boxRight);

} // namespace lessons
