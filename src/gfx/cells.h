// Text in the 80 x 30 grid of 8 x 16 cells: cell text, the text cursor and text to number. Texts
// are UTF-8 in the source and are mapped to code page 437 codes. How a number is shown (digit
// masks, free format) is the model's (model/number_format.h); ui/print.h prints it into cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/canvas.h"

namespace gfx {

// Cell text goes to the text cursor of the drawing state, in its current colour.
void Locate(DrawState& state, int row, int col);
void PrintText(Canvas& canvas, DrawState& state, std::string_view text);
void NewLine(DrawState& state);

// Code page 437 codes at the text cursor.
void PrintCp437(Canvas& canvas, DrawState& state, std::string_view codes);

// A cell as a page left it, its pixels and the record of its character, for the line editor,
// which writes over the cells of a form and gives them back.
struct SavedCell {
    std::array<uint8_t, kCellWidth * kCellHeight> pixels{};
    CellRecord record;
};
SavedCell SaveCell(const Canvas& canvas, int row, int col);
void RestoreCell(Canvas& canvas, int row, int col, const SavedCell& saved);

// The block cursor of the line editor on a cell: its pixels that show the background (index 0,
// or a box filled with the background's colour) in `colour`, every other pixel in index 0, so a
// character under it stays readable. RestoreCell takes it away.
void DrawBlockCursor(Canvas& canvas, int row, int col, int colour);

} // namespace gfx
