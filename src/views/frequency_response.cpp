// The frequency response u2 = f(f): the peak-to-peak output of the current circuit from 10 Hz to
// 100 kHz on a logarithmic axis (45 pixels per decade), flat at the oscillogram's value and
// falling where the coupling capacitor Ck and the input resistance reing form a high-pass.
// Lesson 2 gets the curve with its emitter capacitor CE.
#include <cmath>
#include <limits>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "model/circuits.h"
#include "model/values.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "views/signal_panel.h"
#include "views/views.h"

namespace views {

namespace {

using model::Store;
using namespace ui;

void DrawAxes(const panel::Scale& scale, int circuit, const model::Quantities& q) {
    panel::DrawHead("Frequenzgang:");
    runtime::Line(420, 464, 638, 464, ui::Colours().FgColour);
    runtime::Line(418, 0, 418, 463);
    runtime::Line(420, 0, 420, 463);
    runtime::Line(639, 200, 639, 479, ui::Colours().FgColour);
    runtime::Line(0, 479, 639, 479, ui::Colours().FgColour);
    panel::DrawPlotFrame();
    panel::DrawHorizontalGrid(scale.gridStep);
    for (int x = 495; x <= 630; x += 45) {
        runtime::Line(x, panel::kPlotTop, x, panel::kPlotBottom, ui::Colours().FgColour,
                      gfx::kDotted);
    }

    // The vertical axis.
    runtime::SetColour(ui::Colours().TitleColour);
    panel::CellValue(16, 54, "UB=##.#V", q.UB);
    panel::CellText(17, 56, "↑");
    panel::CellText(18, 55, "ua");
    panel::CellText(19, 54, "───");
    panel::CellText(20, 54, "Vss");
    panel::CellText(27, 55, "0V");

    panel::DrawUaText(scale.swing);
    runtime::SetColour(ui::Colours().InputWaveColour);
    panel::CellText(15, 64, "max. ue=    mVss");
    panel::DrawUeValue(15, scale.swing, q.vu, circuit);

    // The frequency axis; the 20 Hz, 300 Hz and 3 kHz ticks reach down between the labels.
    runtime::SetColour(ui::Colours().DimColour);
    panel::CellText(28, 56, "10 30 100   1k   10k 100k", false);
    panel::CellText(29, 56, "  20    300   3k", false);
    panel::CellText(29, 75, "→f/Hz", false);
    runtime::SetColour(ui::Colours().FgColour);
    struct Tick {
        double multiple, bottom;
    };
    constexpr Tick kTicks[] = {{2, 446}, {3, 430}, {30, 446}, {300, 446}};
    for (const Tick& tick : kTicks) {
        const float x = Store(panel::kPlotLeft + 45.0 * std::log10(tick.multiple));
        runtime::Line(x, panel::kPlotTop, x, tick.bottom, gfx::kCurrentColour, gfx::kDotted);
    }
    runtime::Line(420, 256, 420, 430);
    runtime::Line(639, 400, 639, 479);
}

// The frequencies of the curve: per decade from 10^(d+1) to ten times that in steps of a
// twentieth of the start, f accumulated in single precision (181 points a decade).
template <typename PointAt> void ForEachFrequency(PointAt pointAt) {
    for (int decade = 0; decade <= 3; ++decade) {
        const float start = Store(std::pow(10.0, decade + 1));
        const float end = Store(10.0 * start);
        const float step = Store(0.05 * start);
        for (float f = start; f <= end; f += step) {
            pointAt(f);
        }
    }
}

// 44.7 pixels per decade (not the grid's 45): 100 kHz lands at about x = 628.8.
float CurveX(float f) {
    return Store(panel::kPlotLeft + 44.7 * std::log10(f / 10.0));
}

// The reactance of Ck and the high-pass it forms with reing: the part of a height that passes.
// Without a coupling capacitor (Ck = 0, the key pressed before any dimensioning) the reactance
// and with it the curve are undefined.
float CouplingHeight(const model::Quantities& q, float f, float height) {
    const float xc = Store(1.0 / (2.0 * model::kPI * f * q.Ck));
    if (!std::isfinite(xc)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const float z =
        Store(std::sqrt(static_cast<double>(q.reing) * q.reing + static_cast<double>(xc) * xc));
    return Store(static_cast<double>(q.reing) * height / z);
}

// A point of the curve; an undefined height (a zero Ck, reing or UB) draws nothing.
void CurvePoint(float f, float h) {
    if (std::isfinite(h)) {
        panel::Pixel(CurveX(f), panel::kPlotBottom - h, ui::Colours().PromptColour2);
    }
}

void DrawPlainCurve(const panel::Scale& scale, const model::Quantities& q) {
    const float flatHeight = Store(2.0 * scale.swingDivisions * scale.gridStep);
    ForEachFrequency([&](float f) { CurvePoint(f, CouplingHeight(q, f, flatHeight)); });
}

// Lesson 2: the emitter resistor RE is bridged by CE. What reaches the base after the coupling
// high-pass is divided between the real part of RE || CE and rBE (taken as the number in kOhm,
// as the lesson's formula sheet has it); only the part across the base-emitter junction is
// amplified.
void DrawEmitterCapacitorCurve(const panel::Scale& scale, const model::Quantities& q) {
    const float flatHeight = Store(2.0 * scale.gridStep * scale.swingDivisions);
    const float inputHeight = Store(static_cast<double>(flatHeight) / q.vu);
    ForEachFrequency([&](float f) {
        const float hi = CouplingHeight(q, f, inputHeight);
        const float y = Store(2.0 * model::kPI * f * q.CE);
        const float ze =
            Store(1.0 / std::sqrt(std::pow(1.0 / q.RE, 2.0) + static_cast<double>(y) * y));
        const float phi = Store(std::atan(static_cast<double>(q.RE) * y));
        const float zer = Store(std::cos(static_cast<double>(phi)) * ze);
        const float uE = Store(static_cast<double>(zer) * hi / (static_cast<double>(zer) + q.rBE));
        CurvePoint(f, Store(static_cast<double>(q.vu) * (static_cast<double>(hi) - uE)));
    });
}

} // namespace

void FrequencyResponse(int circuit, const model::Quantities& q) {
    const bool emitterCapacitor = circuit == 2;
    // Lesson 2's curve counts its swing in 2 V divisions from 20 V on, the plain curve only
    // above 20 V, while the grid changes above 20 V for both.
    const panel::Scale scale = panel::ComputeScale(circuit, q, true, emitterCapacitor);
    DrawAxes(scale, circuit, q);
    if (emitterCapacitor) {
        DrawEmitterCapacitorCurve(scale, q);
    } else {
        DrawPlainCurve(scale, q);
    }
}

} // namespace views
