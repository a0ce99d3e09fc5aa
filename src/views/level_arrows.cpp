// The voltage arrows of circuit 4 on its oscillogram: URa from the UB line down to the output
// level, UCE between the output level and the URE level, and URE from below the box with a
// dotted leader to the middle of the URE range. They stand at x = 468, just inside the plot.
#include <cmath>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "views/signal_panel.h"
#include "views/views.h"

namespace views {

namespace {

using namespace ui;

constexpr double kArrowX = 468;

// Two head strokes from a tip, reaching 7 pixels away (down when dy > 0).
void Head(double tipY, double dy) {
    panel::Line(kArrowX, tipY, kArrowX - 2, tipY + dy, gfx::kCurrentColour);
    panel::Line(kArrowX, tipY, kArrowX + 2, tipY + dy, gfx::kCurrentColour);
}

// A label in font 35 (12 pixels high) at a computed row, left out unless it fits the panel.
void Label(double x, double y, const char* text) {
    if (panel::Inside(x, y) && panel::Inside(x, y + 11)) {
        runtime::KitText(gfx::RoundCoord(x), gfx::RoundCoord(y), ui::Colours().TitleColour,
                         gfx::kFontText, 1, text);
    }
}

} // namespace

void LevelArrows(const Levels& levels) {
    const double yO = levels.yOut;
    const double yI = levels.yIn;
    runtime::SetColour(ui::Colours().TitleColour);

    // URa: a double arrow from the UB line down to the output level.
    panel::Line(kArrowX, yO, kArrowX, 257, gfx::kCurrentColour);
    Head(257, 7);
    Head(yO, -7);
    Label(473, (yO - 256) / 2 + 256, "URa");

    // UCE: a double arrow between the output level and the URE level.
    panel::Line(kArrowX, yI, kArrowX, yO, gfx::kCurrentColour);
    Head(yO, 7);
    Head(yI, -7);
    Label(473, (yI - yO) / 2 + yO, "UCE");

    // URE: from below the box up to the 0 V line, with a dotted leader to the URE range.
    panel::Line(kArrowX, 445, kArrowX, 430, gfx::kCurrentColour);
    Head(430, 7);
    Label(445, 447, "URE");
    panel::Line(455, 445, kArrowX, 430 - (430 - yI) / 2, ui::Colours().DimColour, gfx::kDotted);
}

} // namespace views
