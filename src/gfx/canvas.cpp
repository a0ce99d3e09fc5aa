// The index canvas, its palette and the drawing state.
#include "gfx/canvas.h"

#include <cmath>

#include "gfx/kit.h"

namespace gfx {

namespace {

Canvas gCanvas;
DrawState gDrawState;

// Default EGA palette values of the 16 indices.
constexpr std::array<uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};

} // namespace

Canvas& TheCanvas() {
    return gCanvas;
}
DrawState& TheDrawState() {
    return gDrawState;
}

int RoundCoord(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Far-away coordinates only need to stay far away; clamping keeps the conversion defined.
    constexpr double kLimit = 1.0e9;
    if (value > kLimit) {
        value = kLimit;
    } else if (value < -kLimit) {
        value = -kLimit;
    }
    return static_cast<int>(std::nearbyint(value)); // default rounding mode: half to even
}

uint32_t EgaRgb(int value6) {
    const int v = value6 & 63;
    const auto channel = [v](int twoThirdsBit, int oneThirdBit) {
        return 170 * ((v >> twoThirdsBit) & 1) + 85 * ((v >> oneThirdBit) & 1);
    };
    const uint32_t r = channel(2, 5), g = channel(1, 4), b = channel(0, 3);
    return (r << 16) | (g << 8) | b;
}

void Plot(int x, int y, int colour) {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
        return;
    }
    uint8_t& pixel = gCanvas.pixels[y * kWidth + x];
    const auto value = static_cast<uint8_t>(colour & 15);
    if (pixel != value) {
        pixel = value;
        ++gCanvas.generation;
    }
}

void OpenCanvas() {
    gCanvas.pixels.fill(0);
    gCanvas.cells.fill(CellRecord{});
    gCanvas.palette = kDefaultPalette;
    ++gCanvas.generation;
    gDrawState = DrawState{};
}

void CloseCanvas() {
    ++gCanvas.generation;
}

void SetColour(int fg) {
    gDrawState.currentColour = fg & 15;
}

void SetColours(int fg, int bg) {
    SetColour(fg);
    const auto value = static_cast<uint8_t>(bg & 63);
    if (gCanvas.palette[0] != value) {
        gCanvas.palette[0] = value;
        ++gCanvas.generation;
    }
}

void ClearScreen() {
    gCanvas.pixels.fill(0);
    gCanvas.cells.fill(CellRecord{});
    ++gCanvas.generation;
    gDrawState.penX = 320;
    gDrawState.penY = 240;
    gDrawState.cursorRow = 1;
    gDrawState.cursorCol = 1;
    ClearKitLog(); // the kit log lists the texts of the screen now shown
}

} // namespace gfx
