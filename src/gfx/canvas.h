// The 640 x 480 index canvas with its 16-entry palette (EGA 64-colour encoding), the 80 x 30 text
// grid laid over it, the drawing state the operations share, and coordinate rounding. Nothing
// here keeps state of its own: every operation is told which canvas and drawing state it works
// on (the runtime's session holds the program's one canvas).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace gfx {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The text grid: 80 columns by 30 rows of 8 x 16 cells covering the whole canvas; row 1,
// column 1 is the top left cell.
constexpr int kTextCols = 80;
constexpr int kTextRows = 30;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
static_assert(kTextCols * kCellWidth == kWidth && kTextRows * kCellHeight == kHeight);

// One record per text cell, kept so that a shot can tell which character a cell shows.
struct CellRecord {
    uint8_t code = 0;   // code page 437 code of the last cell text written there
    uint8_t colour = 0; // colour index its glyph pixels were drawn in
    bool written = false;
};

struct Canvas {
    std::array<uint8_t, kWidth * kHeight> pixels{};
    std::array<uint8_t, 16> palette{};                     // 6-bit EGA values
    std::array<CellRecord, kTextCols * kTextRows> cells{}; // row-major, row 1 column 1 first
    uint64_t generation = 0; // bumped by every change of pixels or palette
    // The rows whose pixels changed since the canvas was last shown, top to bottom (none when
    // top > bottom); every row after a change of the palette or a whole new screen. Whoever
    // shows the canvas empties the span, so a device compares only these rows with its picture.
    int changedTop = 0, changedBottom = kHeight - 1;

    // A change of the pixels in rows top to bottom (or of everything).
    void Changed(int top, int bottom) {
        ++generation;
        changedTop = std::min(changedTop, std::max(top, 0));
        changedBottom = std::max(changedBottom, std::min(bottom, kHeight - 1));
    }
    void ChangedAll() { Changed(0, kHeight - 1); }
    void Shown() {
        changedTop = kHeight;
        changedBottom = -1;
    }

    uint8_t At(int x, int y) const { return pixels[y * kWidth + x]; }
};

// The drawing state of the operations: current colour, pen, drawing-command colour and angle,
// text cursor.
struct DrawState {
    int currentColour = 15;
    int penX = 320, penY = 240;
    int commandColour = 15; // colour of drawing-command strings, set by their "C" command
    int commandAngle = 0;   // whole degrees, set by "TA"
    int cursorRow = 1, cursorCol = 1;
};

struct KitState;

// A number passed as coordinate becomes a whole pixel: nearest, exact halves to even. NaN and
// values beyond +-1e9 are clamped first so that no conversion is undefined.
int RoundCoord(double value);

// RGB (0xRRGGBB) of a 6-bit EGA palette value.
uint32_t EgaRgb(int value6);

// Whether a pixel of this index looks like the background: index 0, or an index whose palette
// entry shows the same colour (a box filled with BgColour 63 draws index 15, white like the
// background of value 63).
bool ShowsBackground(const Canvas& canvas, uint8_t index);

// Sets one pixel if it is on the canvas (colour already reduced to 0..15); no pen change.
void Plot(Canvas& canvas, int x, int y, int colour);

// A blank canvas in the default palette with a fresh drawing state.
void OpenCanvas(Canvas& canvas, DrawState& state);
void CloseCanvas(Canvas& canvas);
void SetColour(DrawState& state, int fg);
void SetColours(Canvas& canvas, DrawState& state, int fg, int bg);
// Clears pixels and cells, puts pen and text cursor home and empties the kit log, which lists
// the texts of the screen now shown.
void ClearScreen(Canvas& canvas, DrawState& state, KitState& kit);

} // namespace gfx
