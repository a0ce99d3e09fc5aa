// The changed-rows tracker: a row-by-row comparison of the canvas with the picture shown.
#include "gfx/changed_rows.h"

#include <algorithm>
#include <cstring>

namespace gfx {

void TakeChangedRows(const Canvas& canvas, std::span<uint8_t> shown,
                     std::vector<ChangedBand>& bands) {
    bands.clear();
    if (shown.size() < static_cast<size_t>(kWidth) * kHeight) {
        return;
    }
    // Only the rows the canvas names as changed can differ from the shown picture.
    const int lastRow = std::min(canvas.changedBottom, kHeight - 1);
    for (int y = std::max(canvas.changedTop, 0); y <= lastRow; ++y) {
        const uint8_t* now = canvas.pixels.data() + y * kWidth;
        uint8_t* before = shown.data() + y * kWidth;
        if (std::memcmp(now, before, kWidth) == 0) {
            continue;
        }
        int x0 = 0;
        while (now[x0] == before[x0]) {
            ++x0;
        }
        int x1 = kWidth - 1;
        while (now[x1] == before[x1]) {
            --x1;
        }
        std::memcpy(before, now, kWidth);
        if (!bands.empty() && bands.back().y1 == y - 1) {
            ChangedBand& band = bands.back();
            band.y1 = y;
            band.x0 = std::min(band.x0, x0);
            band.x1 = std::max(band.x1, x1);
        } else {
            bands.push_back({x0, y, x1, y});
        }
    }
}

} // namespace gfx
