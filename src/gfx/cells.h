// Text in the 80 x 30 grid of 8 x 16 cells: cell text, digit masks, free-format numbers and text
// to number. Texts are UTF-8 in the source and are mapped to code page 437 codes.
#pragma once

#include <string>
#include <string_view>

namespace gfx {

struct Canvas;
struct DrawState;

// Cell text goes to the text cursor of the drawing state, in its current colour.
void Locate(DrawState& state, int row, int col);
void PrintText(Canvas& canvas, DrawState& state, std::string_view text);
void PrintNumber(Canvas& canvas, DrawState& state, double value);
void PrintUsing(Canvas& canvas, DrawState& state, std::string_view mask, double value);
// The text PrintUsing would write, as UTF-8 (for labels the kit prints).
std::string FormatUsing(std::string_view mask, double value);
void NewLine(DrawState& state);

// Code page 437 codes at the text cursor, and the block cursor of the line editor (every pixel
// i of the cell becomes 15 - i; a second call restores the cell).
void PrintCp437(Canvas& canvas, DrawState& state, std::string_view codes);
void InvertCell(Canvas& canvas, int row, int col);

// The number at the start of a text (after leading blanks); "," counts like "." as decimal
// separator. 0 when the text does not start with a number.
double TextToNumber(std::string_view text);

} // namespace gfx
