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

void ClearPromptLine() {
    ClearArea(kPromptLine);
}

void ClearMessagePanel() {
    ClearArea(kMessagePanel);
}

void DrawHintPanelLabel(const char* label, int boxRight) {
    ClearArea(kHintPanel);
    runtime::KitText(kHintLabelX, kHintLabelY, Colours().FgColour, gfx::kFontBar, 1, label);
    runtime::Box(kHintLabelBoxX1, kHintLabelBoxY1, boxRight, kHintLabelBoxY2, Colours().FgColour);
}

void DrawVersionLabel() {
    runtime::KitText(kVersionLabelX, kBarTextY, Colours().FgColour, gfx::kFontBar, 1,
                     kVersionLabel);
}

} // namespace ui
