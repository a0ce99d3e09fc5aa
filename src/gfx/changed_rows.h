// The changed-rows tracker of the devices that show the canvas in a picture of their own (the
// SDL window, the web page): which parts of the canvas differ from the picture shown, so that
// only those are converted and handed on, and a blinking prompt costs a few small rectangles.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gfx/canvas.h"

namespace gfx {

// A run of consecutive changed rows with the span of columns that changed in them (inclusive).
struct ChangedBand {
    int x0, y0, x1, y1;
};

// Compares the rows the canvas names as changed (changedTop ... changedBottom) with the picture
// shown (kWidth x kHeight palette indices), copies every row that differs into it and lists the
// changed rows in bands (cleared first; kept by the caller so that a blinking prompt allocates
// nothing).
void TakeChangedRows(const Canvas& canvas, std::span<uint8_t> shown,
                     std::vector<ChangedBand>& bands);

} // namespace gfx
