// Text in the 80 x 30 grid of 8 x 16 cells: cell text, the text cursor and text to number. Texts
// are UTF-8 in the source and are mapped to code page 437 codes. How a number is shown (digit
// masks, free format) is the model's (model/number_format.h); ui/print.h prints it into cells.
#pragma once

#include <string>
#include <string_view>

namespace gfx {

struct Canvas;
struct DrawState;

// Cell text goes to the text cursor of the drawing state, in its current colour.
void Locate(DrawState& state, int row, int col);
void PrintText(Canvas& canvas, DrawState& state, std::string_view text);
void NewLine(DrawState& state);

// Code page 437 codes at the text cursor, and the block cursor of the line editor (every pixel
// i of the cell becomes 15 - i; a second call restores the cell).
void PrintCp437(Canvas& canvas, DrawState& state, std::string_view codes);
void InvertCell(Canvas& canvas, int row, int col);

// The number at the start of a text (after leading blanks); "," counts like "." as decimal
// separator. 0 when the text does not start with a number.
double TextToNumber(std::string_view text);

} // namespace gfx
