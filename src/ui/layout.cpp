// Clearing and labelling the shared areas of the screens.
#include "ui/layout.h"

#include "gfx/draw.h"
#include "gfx/kit.h"
#include "ui/state.h"

namespace ui {

void ClearArea(const Rect& area) {
    gfx::FilledBox(area.x1, area.y1, area.x2, area.y2, Colours().BgColour);
}

void ClearPromptLine() {
    ClearArea(kPromptLine);
}

void ClearMessagePanel() {
    ClearArea(kMessagePanel);
}

void DrawHintPanelLabel(const char* label, int boxRight) {
    ClearArea(kHintPanel);
    gfx::KitText(kHintLabelY, kHintLabelX, Colours().FgColour, 31, 1, label);
    gfx::Box(kHintLabelBoxX1, kHintLabelBoxY1, boxRight, kHintLabelBoxY2, Colours().FgColour);
}

void DrawVersionLabel() {
    gfx::KitText(kBarTextY, kVersionLabelX, Colours().FgColour, 31, 1,
                 Program().constants.VersionLabel);
}

} // namespace ui
