// Clearing and labelling the shared areas of the screens.
#include "ui/layout.h"

#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace ui {

void ClearArea(const Rect& area) {
    runtime::FilledBox(area.x1, area.y1, area.x2, area.y2, Colours().BgColour);
}

// Both corners are included, so the result holds (x2 - x1 + 1) * (y2 - y1 + 1) colour values;
// kHintPanel gives 218 * 256 = 55808.
std::vector<uint8_t> CopyArea(const Rect& area) {
    const gfx::Canvas& canvas = runtime::TheCanvas();
    std::vector<uint8_t> pixels;
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) {
            pixels.push_back(canvas.At(x, y));
        }
    }
    return pixels;
}

// The area must have the width it had in CopyArea, since the values carry no row breaks, and must
// lie within the canvas, since the index is not clipped.
void PutArea(const Rect& area, std::span<const uint8_t> pixels) {
    gfx::Canvas& canvas = runtime::TheCanvas();
    size_t i = 0;
    for (int y = area.y1; y <= area.y2; ++y) {
        // Running out of values ends the copying, so an empty span leaves the pixels as they are.
        for (int x = area.x1; x <= area.x2 && i < pixels.size(); ++x) {
            canvas.pixels[static_cast<size_t>(y * gfx::kWidth + x)] = pixels[i++];
        }
    }
    // The loop writes into the pixel array directly, so the touched rows are reported here.
    canvas.Changed(area.y1, area.y2);
}

void ClearPromptLine() {
    ClearArea(kPromptLine);
}

void ClearMessagePanel() {
    ClearArea(kMessagePanel);
}

void DrawHintPanelLabel(const char* label, int boxRight) {
    // Clearing comes first because the label stands inside the panel.
    ClearArea(kHintPanel);
    runtime::KitText(kHintLabelX, kHintLabelY, Colours().FgColour, gfx::kFontBar, 1, label);
    runtime::Box(kHintLabelBoxX1, kHintLabelBoxY1, boxRight, kHintLabelBoxY2, Colours().FgColour);
}

void DrawVersionLabel() {
    runtime::KitText(kVersionLabelX, kBarTextY, Colours().FgColour, gfx::kFontBar, 1,
                     kVersionLabel);
}

} // namespace ui
