// The worked-solution sheet machinery every lesson shares: tables of kit texts, form rows,
// result cells and underlines, and the own-values engine that asks the design values one by one.
// A lesson is mostly tables of these types; the few steps that are its own stay code.
#pragma once

#include <span>
#include <string>

#include "shell/state.h"

namespace lessons {

// A kit text: {x, y, font, colour role, spacing, text}. For fonts 1 and 2 the spacing column
// holds the glyph height, as for KitText.
struct KitLine {
    int x, y, font;
    const int* role;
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

// A number taken from a global: *var x mul / div, evaluated in double.
struct Quantity {
    const float* var;
    double mul = 1.0;
    double div = 1.0;
    double operator()() const { return static_cast<double>(*var) * mul / div; }
};

// A result cell {row, col, mask, value}: Locate plus PrintUsing (the value after the mask).
struct ResultCell {
    int row, col;
    const char* mask;
    Quantity value;
};
void PrintCells(std::span<const ResultCell> cells);
void WriteValue(int row, int col, const char* mask, double value);

// A result underline: x from-to at y; a double one also at y + 2.
struct Underline {
    int x1, x2, y;
    bool doubled = true;
};
void DrawUnderlines(std::span<const Underline> lines, int colour);

// What an entry of 0 (or an empty entry) means on an own-values page.
enum class ZeroRule {
    LeaveLesson,  // back to the main menu (UB)
    Restart,      // the page starts again from its first step
    TakeDefault,  // the field's default is taken (UCE = UB/2, URE = ...)
};

// One field of an own-values page.
struct ValueField {
    float* value;
    std::span<const KitLine> hints;  // printed before the input (font 32, HintColour usually)
    int row, col;                    // input cell (the editor's "?" stands here)
    int echoRow, echoCol;            // where the value is written with its mask
    const char* mask;
    ZeroRule rule = ZeroRule::Restart;
    void (*before)() = nullptr;       // extra step before the input (a prompt line, a default)
    void (*after)() = nullptr;        // extra step after the value is written (labels)
    float (*defaultValue)() = nullptr;  // for TakeDefault
};

// Runs an own-values page: pageStart (blank the fields, clear panels, prompt), then every field
// in order. Restart goes back to pageStart; LeaveLesson enters the main menu.
void RunOwnValues(void (*pageStart)(), std::span<const ValueField> fields);

// Stores a computed double into a float result; the one place results are rounded.
inline float Store(double value) { return static_cast<float>(value); }

// Sheets show an undefined result (a zero divisor) by the overflow marker; this tells whether a
// stored value is such a result.
bool Undefined(float value);

// Prints one German sentence in the prompt line naming the values that make a result undefined.
void ReportUndefined(const char* sentence);

} // namespace lessons
