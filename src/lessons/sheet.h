// The worked-solution sheet machinery every lesson shares: tables of kit texts, form rows,
// result cells and underlines, and the own-values engine that asks the design values one by one.
// A lesson is mostly tables of these types; the few steps that are its own stay code.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/state.h"

namespace lessons {

// A kit text: {x, y, font, colour role, spacing, text}. For fonts 1 and 2 the spacing column
// holds the glyph height, as for KitText.
struct KitLine {
    int x, y, font;
    ui::Role role;
    int spacing;
    const char* text;
};
void DrawKitLines(std::span<const KitLine> lines);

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
    double operator()() const { return static_cast<double>(ui::Quantities().*var) * mul / div; }
};

// A result cell {row, col, mask, value}: Locate plus PrintUsing (the value after the mask).
// Two further kinds share the table so that a sheet keeps its order: a cell without a mask
// prints its value in free format (PrintNumber), and a cell with a text prints that text as it
// stands (a formatter's result such as "313Ω ").
struct ResultCell {
    int row, col;
    const char* mask;
    Quantity value;
    const std::string* text = nullptr;
};
void PrintCells(std::span<const ResultCell> cells);
void WriteValue(int row, int col, const char* mask, double value);

// The sheet ends in column 52 (x 415); the schematic and the hint panel lie to its right. A
// value whose text would run past it (an overflowing mask grows by its "%" and extra digits) is
// shown by the overflow marker of its mask, moved left just as far as it must.
constexpr int kSheetLastColumn = 52;
// The right edge of the text area in pixels, for the kit texts of a sheet.
constexpr int kSheetRightX = 417;

// A formula text of a kit-text sheet in font 1 (height 16). A text that would run past the
// text area (undefined or huge values make the formatters' texts longer) is set in the small
// font 32 instead, and moved left if even that is too wide. rightX is the last pixel column the
// text may use (a slot between two formulas ends earlier).
void SheetText(int x, int y, int colour, const std::string& text, int rightX = kSheetRightX);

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

// One field of an own-values page.
struct ValueField {
    model::QuantityRef value;
    std::span<const KitLine> hints; // printed before the input (font 32, HintColour usually)
    int row, col;                   // input cell (the editor's "?" stands here)
    int echoRow, echoCol;           // where the value is written with its mask
    const char* mask;
    ZeroRule rule = ZeroRule::Restart;
    void (*before)() = nullptr;        // extra step before the input (a prompt line, a default)
    void (*after)() = nullptr;         // extra step after the value is written (labels)
    float (*defaultValue)() = nullptr; // for TakeDefault
};

// Reads a number with the line editor, as runtime::InputNumber does, and keeps the entry as
// typed at the end of the lesson's entries (ui::SheetTexts::Entries).
float InputEntry();

// Runs an own-values page: pageStart (blank the fields, clear panels, prompt), then every field
// in order. Restart goes back to pageStart; LeaveLesson enters the main menu. Every start of the
// page starts the lesson's entries afresh.
void RunOwnValues(void (*pageStart)(), std::span<const ValueField> fields);

// Sheets show an undefined result (a zero divisor) by the overflow marker; this tells whether a
// stored value is such a result.
bool Undefined(float value);

// Prints one German sentence in the prompt line naming the values that make a result undefined
// and waits for a key with the blinking prompt at its end, so that the sentence is read before
// the lesson frame puts the navigation bar into the same line. A sentence too long for font 31
// is set in the small font 32, as the pages' long prompts are.
void ReportUndefined(const char* sentence);

// A cause of undefined results: when it holds, its sentence names it.
struct UndefinedCause {
    bool (*holds)();
    const char* sentence;
};
// After a dimensioning page: when any of the results is not finite, reports the first cause
// that holds (or the general sentence kUndefinedGeneral) and returns true.
bool ReportUndefinedResults(std::span<const model::QuantityRef> results,
                            std::span<const UndefinedCause> causes);
extern const char* const kUndefinedGeneral;

// --- Texts the lessons share -----------------------------------------------------------------

// A resistance or capacitance as the sheet shows it, stored as a result first (single precision).
std::string ResistanceText(double ohms);
std::string CapacitanceText(double farads);

// Clears the prompt line and prints an instruction there in AccentColour.
void Prompt(int x, int y, int font, int spacing, std::string_view text);
// The prompt "Mit      = RETURN wählen Sie ..." at (5, 466), font 31, with the RETURN sign drawn
// into its gap (code 7 at (30, 470), "─" at (34, 467), "┘" at (40, 466)).
void ReturnSignPrompt(std::string_view text);

// UBLabelText beside "+UB" in the schematic: (OriginX + 175, OriginY + 19), font 31,
// TitleColour, spacing 1.
void ShowUBLabel();

// The hint panel below the schematic cleared, with a framed label (the hints and formula
// pages): filled box (421, 208)-(638, 463), label at (424, 210) in font 31, box
// (420, 207)-(boxRight, 223).
void SidePanel(const char* label, int boxRight);

// --- Sample pages ----------------------------------------------------------------------------

// One value of a sample page: its hints, an optional extra step, the value set (a constant or
// computed) and written with its mask (no mask: not written), then an optional step after.
struct SampleValue {
    model::QuantityRef value;
    float sample;
    std::span<const KitLine> hints;
    int row, col;
    const char* mask;
    void (*before)() = nullptr;
    void (*after)() = nullptr;
    float (*compute)() = nullptr; // instead of the constant (UCE = UB/2)
};
void RunSampleValues(std::span<const SampleValue> values);

} // namespace lessons
