// The 640 x 480 index canvas with its 16-entry palette (EGA 64-colour encoding), the drawing
// state shared by all operations, and coordinate rounding.
#pragma once

#include <array>
#include <cstdint>

namespace gfx {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

// One record per text cell, kept so that a shot can tell which character a cell shows.
struct CellRecord {
    uint8_t code = 0;   // code page 437 code of the last cell text written there
    uint8_t colour = 0; // colour index its glyph pixels were drawn in
    bool written = false;
};

struct Canvas {
    std::array<uint8_t, kWidth * kHeight> pixels{};
    std::array<uint8_t, 16> palette{};       // 6-bit EGA values
    std::array<CellRecord, 80 * 30> cells{}; // row-major, row 1 column 1 first
    uint64_t generation = 0;                 // bumped by every change of pixels or palette

    uint8_t At(int x, int y) const { return pixels[y * kWidth + x]; }
};

// Drawing state of the Data model (one instance for the whole run).
struct DrawState {
    int currentColour = 15;
    int penX = 320, penY = 240;
    int commandColour = 15; // colour of drawing-command strings, set by their "C" command
    int commandAngle = 0;   // whole degrees, set by "TA"
    int cursorRow = 1, cursorCol = 1;
};

Canvas& TheCanvas();
DrawState& TheDrawState();

// A number passed as coordinate becomes a whole pixel: nearest, exact halves to even. NaN and
// values beyond +-1e9 are clamped first so that no conversion is undefined.
int RoundCoord(double value);

// RGB (0xRRGGBB) of a 6-bit EGA palette value.
uint32_t EgaRgb(int value6);

// Sets one pixel if it is on the canvas (colour already reduced to 0..15); no pen change.
void Plot(int x, int y, int colour);

void OpenCanvas();
void CloseCanvas();
void SetColour(int fg);
void SetColours(int fg, int bg);
void ClearScreen();

} // namespace gfx
