// The index canvas, its palette and the drawing state.
#include "gfx/canvas.h"

#include <cmath>

#include "gfx/kit.h"

namespace gfx {

namespace {

// Default EGA palette values of the 16 indices.
constexpr std::array<uint8_t, 16> kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};

} // namespace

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

bool ShowsBackground(const Canvas& canvas, uint8_t index) {
    return index == 0 || EgaRgb(canvas.palette[index & 15]) == EgaRgb(canvas.palette[0]);
}

void Plot(Canvas& canvas, int x, int y, int colour) {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
        return;
    }
    uint8_t& pixel = canvas.pixels[y * kWidth + x];
    const auto value = static_cast<uint8_t>(colour & 15);
    if (pixel != value) {
        pixel = value;
        canvas.Changed(y, y);
    }
}

void OpenCanvas(Canvas& canvas, DrawState& state) {
    canvas.pixels.fill(0);
    canvas.cells.fill(CellRecord{});
    canvas.palette = kDefaultPalette;
    canvas.ChangedAll();
    state = DrawState{};
}

void CloseCanvas(Canvas& canvas) {
    canvas.ChangedAll();
}

void SetColour(DrawState& state, int fg) {
    state.currentColour = fg & 15;
}

void SetColours(Canvas& canvas, DrawState& state, int fg, int bg) {
    SetColour(state, fg);
    const auto value = static_cast<uint8_t>(bg & 63);
    if (canvas.palette[0] != value) {
        canvas.palette[0] = value;
        canvas.ChangedAll();
    }
}

void ClearScreen(Canvas& canvas, DrawState& state, KitState& kit) {
    canvas.pixels.fill(0);
    canvas.cells.fill(CellRecord{});
    canvas.ChangedAll();
    state.penX = 320;
    state.penY = 240;
    state.cursorRow = 1;
    state.cursorCol = 1;
    ClearKitLog(kit); // the kit log lists the texts of the screen now shown
}

} // namespace gfx
