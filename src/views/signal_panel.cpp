// Scale, panel head, grid and the guarded drawing helpers of the two signal views.
#include "views/signal_panel.h"

#include <cmath>
#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "model/number_format.h"
#include "model/values.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/state.h"

namespace views::panel {

using model::Store;
using namespace ui;

Scale ComputeScale(int circuit, const model::Quantities& q, bool circuit4Swing, bool halveFrom20V) {
    Scale scale;
    const double ub = q.UB;
    scale.voltScale = Store(kPlotHeight / ub);
    scale.gridStep = Store(ub <= 20 ? kPlotHeight / ub : 2 * kPlotHeight / ub);
    if (circuit4Swing && circuit == 4) {
        scale.swing =
            Store(ub / (1.0 + static_cast<double>(q.vu)) * static_cast<double>(q.vu) / 2.0);
    } else if (circuit == 2 || circuit == 6) {
        // The collector cannot fall below the emitter resistor's voltage: the swing is bounded
        // by UCE = UC0 - URE and by URa.
        const float uce = Store(static_cast<double>(q.UC0) - q.URE);
        scale.swing = q.URa <= uce ? q.URa : uce;
    } else {
        scale.swing = q.URa <= q.UC0 ? q.URa : q.UC0;
    }
    const bool twoVoltDivisions = halveFrom20V ? ub >= 20 : ub > 20;
    scale.swingDivisions =
        twoVoltDivisions ? Store(static_cast<double>(scale.swing) / 2.0) : scale.swing;
    return scale;
}

bool Inside(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    const int px = gfx::RoundCoord(x);
    const int py = gfx::RoundCoord(y);
    return px >= kLeft && px <= kRight && py >= kTop && py <= kBottom;
}

void Pixel(double x, double y, int colour) {
    if (Inside(x, y)) {
        runtime::SetPixel(x, y, colour);
    }
}

void Line(double x1, double y1, double x2, double y2, int colour, uint16_t style) {
    if (Inside(x1, y1) && Inside(x2, y2)) {
        runtime::Line(x1, y1, x2, y2, colour, style);
    }
}

void DrawHead(const char* title) {
    runtime::SetColour(ui::Colours().FgColour);
    ui::DrawHintPanelLabel(title, 523);
    ui::DrawVersionLabel();
}

void DrawPlotFrame() {
    runtime::Box(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, ui::Colours().FgColour);
    runtime::Paint(470, 260, ui::Colours().BgColour, ui::Colours().FgColour);
}

void DrawHorizontalGrid(float gridStep) {
    // One line per division up to UB. The bound allows for the single-precision grid step, so
    // that 30 V (11.6 pixels) gets its fifteen lines although 174 / 11.6000004 is a hair below
    // 15; the cap keeps absurd supply voltages from drawing forever.
    constexpr double kBoundSlack = 1e-4;
    constexpr int kMaxLines = 1000;
    const double bound = kPlotHeight / static_cast<double>(gridStep) + kBoundSlack;
    float y = Store(kPlotBottom - static_cast<double>(gridStep));
    for (int k = 1; std::isfinite(bound) && k <= bound && k <= kMaxLines; ++k) {
        Line(kPlotLeft, y, kPlotRight, y, ui::Colours().FgColour, gfx::kDotted);
        y = Store(static_cast<double>(y) - static_cast<double>(gridStep));
    }
}

int TextRow(double y) {
    const double row = std::floor(y / 480.0 * 30.0);
    if (!std::isfinite(row) || row < -1000.0 || row > 1000.0) {
        return 0;
    }
    return static_cast<int>(row);
}

namespace {

bool RowInPanel(int row) {
    return row >= kFirstRow && row <= kLastRow;
}

} // namespace

void CellText(int row, int col, const char* text, bool lineEnd) {
    if (!RowInPanel(row)) {
        return;
    }
    runtime::Locate(row, col);
    runtime::PrintText(text);
    if (lineEnd) {
        runtime::NewLine();
    }
}

void CellValue(int row, int col, const char* mask, double value, bool lineEnd) {
    if (!RowInPanel(row)) {
        return;
    }
    // A value too wide for its field grows behind its "%"; at the panel's right edge it is cut,
    // so that it never runs on into the next row.
    std::string codes = gfx::ToCp437(model::FormatUsing(mask, value));
    const size_t room = static_cast<size_t>(80 - col + 1);
    if (codes.size() > room) {
        codes.resize(room);
    }
    runtime::Locate(row, col);
    runtime::PrintText(gfx::FromCp437(codes));
    if (lineEnd) {
        runtime::NewLine();
    }
}

void DrawUaText(float swing) {
    runtime::SetColour(ui::Colours().PromptColour2);
    CellText(16, 64, "max. ua=     Vss");
    CellValue(16, 72, "##.##", 2.0 * swing);
}

void DrawUeValue(int row, float swing, float vu, int circuit) {
    const float ue = Store(2.0 * swing / vu);
    if (circuit != 5 && ue < 10) {
        CellValue(row, 72, "####", static_cast<double>(ue) * 1000.0);
    } else {
        CellValue(row, 72, "##.##", ue);
    }
}

} // namespace views::panel
