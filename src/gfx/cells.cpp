// Text in the 80 x 30 grid of 8 x 16 cells: cell text that covers what lies beneath, the text
// cursor, and the reading of the numbers the own-values pages type.
#include "gfx/cells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"

namespace gfx {

namespace {

// The eight pixels of a glyph row as bytes of 0 and 1, leftmost pixel first: multiplied by the
// colour (at most 15, so no byte carries into the next) they are the row of a cell.
constexpr std::array<uint64_t, 256> kRowBytes = [] {
    std::array<uint64_t, 256> rows{};
    for (int bits = 0; bits < 256; ++bits) {
        uint8_t bytes[8] = {};
        for (int x = 0; x < 8; ++x) {
            bytes[x] = static_cast<uint8_t>((bits >> (7 - x)) & 1);
        }
        uint64_t row = 0;
        for (int x = 7; x >= 0; --x) {
            row = (row << 8) | bytes[x]; // bytes[0] at the lowest address (little endian)
        }
        rows[bits] = row;
    }
    return rows;
}();

// Draws one code into a cell: glyph pixels in the colour, the rest of the cell in index 0. A page
// prints thousands of cells, so each glyph row is written as one 8-byte word.
void DrawCell(Canvas& canvas, int row, int col, uint8_t code, int colour) {
    const uint8_t* glyph = FixedGlyph(kCellHeight, code);
    const int left = kCellWidth * (col - 1);
    const int top = kCellHeight * (row - 1);
    const auto ink = static_cast<uint8_t>(colour & 15);
    for (int y = 0; y < kCellHeight; ++y) {
        const uint8_t bits = glyph != nullptr ? glyph[y] : 0;
        uint8_t* pixel = &canvas.pixels[static_cast<size_t>(top + y) * kWidth + left];
        if constexpr (std::endian::native == std::endian::little) {
            const uint64_t word = kRowBytes[bits] * ink;
            std::memcpy(pixel, &word, sizeof word);
        } else {
            for (int x = 0; x < kCellWidth; ++x) {
                pixel[x] = ((bits >> (7 - x)) & 1) != 0 ? ink : 0;
            }
        }
    }
    canvas.cells[static_cast<size_t>(row - 1) * kTextCols + (col - 1)] =
        CellRecord{code, ink, true};
    canvas.Changed(top, top + kCellHeight - 1);
}

uint8_t* CellPixelRow(Canvas& canvas, int row, int col, int y) {
    return &canvas.pixels[static_cast<size_t>(kCellHeight * (row - 1) + y) * kWidth +
                          static_cast<size_t>(kCellWidth * (col - 1))];
}

const uint8_t* CellPixelRow(const Canvas& canvas, int row, int col, int y) {
    return &canvas.pixels[static_cast<size_t>(kCellHeight * (row - 1) + y) * kWidth +
                          static_cast<size_t>(kCellWidth * (col - 1))];
}

size_t CellIndex(int row, int col) {
    return static_cast<size_t>(row - 1) * kTextCols + static_cast<size_t>(col - 1);
}

// The cursor goes one cell right, after column 80 to column 1 of the next row; it never
// leaves row 30, so nothing is ever written below the grid.
void AdvanceCursor(DrawState& state) {
    if (++state.cursorCol > kTextCols) {
        state.cursorCol = 1;
        state.cursorRow = std::min(state.cursorRow + 1, kTextRows);
    }
}

void PrintCodes(Canvas& canvas, DrawState& state, std::string_view codes) {
    for (const char code : codes) {
        DrawCell(canvas, state.cursorRow, state.cursorCol, static_cast<uint8_t>(code),
                 state.currentColour);
        AdvanceCursor(state);
    }
}

} // namespace

SavedCell SaveCell(const Canvas& canvas, int row, int col) {
    SavedCell saved;
    for (int y = 0; y < kCellHeight; ++y) {
        std::memcpy(&saved.pixels[static_cast<size_t>(y * kCellWidth)],
                    CellPixelRow(canvas, row, col, y), kCellWidth);
    }
    saved.record = canvas.cells[CellIndex(row, col)];
    return saved;
}

void RestoreCell(Canvas& canvas, int row, int col, const SavedCell& saved) {
    for (int y = 0; y < kCellHeight; ++y) {
        std::memcpy(CellPixelRow(canvas, row, col, y),
                    &saved.pixels[static_cast<size_t>(y * kCellWidth)], kCellWidth);
    }
    canvas.cells[CellIndex(row, col)] = saved.record;
    canvas.Changed(kCellHeight * (row - 1), kCellHeight * row - 1);
}

void DrawBlockCursor(Canvas& canvas, int row, int col, int colour) {
    const auto block = static_cast<uint8_t>(colour & 15);
    for (int y = 0; y < kCellHeight; ++y) {
        uint8_t* pixel = CellPixelRow(canvas, row, col, y);
        for (int x = 0; x < kCellWidth; ++x) {
            pixel[x] = ShowsBackground(canvas, pixel[x]) ? block : 0;
        }
    }
    canvas.Changed(kCellHeight * (row - 1), kCellHeight * row - 1);
}

void PrintCp437(Canvas& canvas, DrawState& state, std::string_view codes) {
    PrintCodes(canvas, state, codes);
}

void Locate(DrawState& state, int row, int col) {
    state.cursorRow = std::clamp(row, 1, kTextRows);
    state.cursorCol = std::clamp(col, 1, kTextCols);
}

void PrintText(Canvas& canvas, DrawState& state, std::string_view text) {
    PrintCodes(canvas, state, ToCp437(text));
}

void NewLine(DrawState& state) {
    state.cursorCol = 1;
    state.cursorRow = std::min(state.cursorRow + 1, kTextRows);
}

} // namespace gfx
