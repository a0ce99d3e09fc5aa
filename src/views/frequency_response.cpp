// The frequency response u2 = f(f): the peak-to-peak output of the current circuit from 10 Hz to
// 100 kHz on a logarithmic axis (45 pixels per decade), flat at the oscillogram's value and
// falling where the coupling capacitor Ck and the input resistance reing form a high-pass.
// Lesson 2 gets the curve of its stage with Rgen, Ck and CE, lessons 6v and 6s that of theirs
// with Ck and CB.
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <string>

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

// The panel, the plot and its axes; the grid, the peak-to-peak values and the curve only when the
// signals can be drawn, else the sentence that says why not.
bool DrawAxes(const panel::Scale& scale, int circuit, const model::Quantities& q) {
    panel::DrawHead("Frequenzgang:");
    runtime::Line(420, 464, 638, 464, ui::Colours().FgColour);
    runtime::Line(418, 0, 418, 463);
    runtime::Line(420, 0, 420, 463);
    runtime::Line(639, 200, 639, 479, ui::Colours().FgColour);
    runtime::Line(0, 479, 639, 479, ui::Colours().FgColour);
    panel::DrawPlotFrame();
    const std::string impossible = panel::ImpossibleSignals(circuit, q, scale);
    if (impossible.empty()) {
        panel::DrawHorizontalGrid(scale.gridStep);
        for (int x = 495; x <= 630; x += 45) {
            runtime::Line(x, panel::kPlotTop, x, panel::kPlotBottom, ui::Colours().FgColour,
                          gfx::kDotted);
        }
    }

    // The vertical axis.
    runtime::SetColour(ui::Colours().TitleColour);
    panel::CellValue(16, 54, "UB=##.#V", q.UB);
    panel::CellText(17, 56, "↑");
    panel::CellText(18, 55, "ua");
    panel::CellText(19, 54, "───");
    panel::CellText(20, 54, "Vss");
    panel::CellText(27, 55, "0V");
    if (impossible.empty()) {
        panel::DrawUaText(scale.swing);
        runtime::SetColour(ui::Colours().InputWaveColour);
        panel::CellText(15, 64, "max. ue=    mVss");
        panel::DrawUeValue(15, scale.swing, q.vu, circuit);
    }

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
        const double top = impossible.empty() ? panel::kPlotTop : panel::kPlotBottom;
        runtime::Line(x, top, x, tick.bottom, gfx::kCurrentColour, gfx::kDotted);
    }
    runtime::Line(420, 256, 420, 430);
    runtime::Line(639, 400, 639, 479);
    if (!impossible.empty()) {
        panel::DrawSentence(impossible);
    }
    return impossible.empty();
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
        panel::PlotPixel(CurveX(f), panel::kPlotBottom - h, ui::Colours().PromptColour2);
    }
}

void DrawPlainCurve(const panel::Scale& scale, const model::Quantities& q) {
    const float flatHeight = Store(2.0 * scale.swingDivisions * scale.gridStep);
    ForEachFrequency([&](float f) { CurvePoint(f, CouplingHeight(q, f, flatHeight)); });
}

using Complex = std::complex<double>;

// The small-signal model of a stage: the nodes base, emitter and collector (kGround for a node
// that is ground for the signal), the transistor as rBE between base and emitter, ß∙ib from
// collector to emitter and rCE beside it, the resistors and capacitors of the circuit, and the
// source u1 = 1 with its series impedance into one node. Solved by elimination for the node
// voltages.
class SmallSignal {
public:
    static constexpr int kGround = -1, kBase = 0, kEmitter = 1, kCollector = 2;

    void Admittance(int a, int b, Complex y) {
        if (a != kGround) {
            y_[a][a] += y;
        }
        if (b != kGround) {
            y_[b][b] += y;
        }
        if (a != kGround && b != kGround) {
            y_[a][b] -= y;
            y_[b][a] -= y;
        }
    }
    void Resistor(int a, int b, double ohms) { Admittance(a, b, 1.0 / ohms); }
    void Capacitor(int a, int b, double f, double farads) {
        Admittance(a, b, Complex(0.0, 2.0 * static_cast<double>(model::kPI) * f * farads));
    }
    // The transistor with its collector at collector (kGround for the follower).
    void Transistor(const model::Quantities& q, int collector) {
        Resistor(kBase, kEmitter, q.rBEOhm);
        Resistor(collector, kEmitter, q.rCEOhm);
        const double gm = static_cast<double>(q.B) / q.rBEOhm; // ß∙ib per volt across rBE
        if (collector != kGround) {
            y_[collector][kBase] += gm;
            y_[collector][kEmitter] -= gm;
        }
        y_[kEmitter][kBase] -= gm;
        y_[kEmitter][kEmitter] += gm;
    }
    // u1 = 1 behind the impedance z, as a current source 1/z beside it.
    void Source(int node, Complex z) {
        Admittance(node, kGround, 1.0 / z);
        i_[node] += 1.0 / z;
    }
    // The node voltages; not finite where the model is singular.
    std::array<Complex, 3> Solve() const {
        auto y = y_;
        auto i = i_;
        for (int k = 0; k < 3; ++k) {
            for (int r = k + 1; r < 3; ++r) {
                const Complex m = y[r][k] / y[k][k];
                for (int c = k; c < 3; ++c) {
                    y[r][c] -= m * y[k][c];
                }
                i[r] -= m * i[k];
            }
        }
        std::array<Complex, 3> v{};
        for (int k = 2; k >= 0; --k) {
            Complex sum = i[k];
            for (int c = k + 1; c < 3; ++c) {
                sum -= y[k][c] * v[c];
            }
            v[k] = sum / y[k][k];
        }
        return v;
    }

private:
    // Every node has an entry on the diagonal; a node the circuit leaves unused gets a
    // conductance to ground that keeps the elimination regular.
    std::array<std::array<Complex, 3>, 3> y_{{{1e-12, 0, 0}, {0, 1e-12, 0}, {0, 0, 1e-12}}};
    std::array<Complex, 3> i_{};
};

// The base's resistance to ground: Rv where the stage has it, else R1 ║ Rq.
double BaseResistance(const model::Quantities& q) {
    return q.Rv > 0 ? static_cast<double>(q.Rv) : 1.0 / (1.0 / q.R1 + 1.0 / q.Rq);
}

// The coupling capacitor Ck's impedance at f.
Complex CouplingImpedance(const model::Quantities& q, double f) {
    return 1.0 / Complex(0.0, 2.0 * static_cast<double>(model::kPI) * f * q.Ck);
}

// A frequency at which every capacitor of the stages is a short: the mid-band.
constexpr double kMidBandHz = 1e12;

// |u2/u1| of circuit 2 at f: Rgen and Ck into the base, R1 ║ Rq, RE ║ CE, Ra at the collector.
double EmitterCapacitorGain(const model::Quantities& q, double f) {
    using S = SmallSignal;
    S net;
    net.Source(S::kBase, static_cast<double>(q.Rgen) + CouplingImpedance(q, f));
    net.Resistor(S::kBase, S::kGround, BaseResistance(q));
    net.Resistor(S::kEmitter, S::kGround, q.RE);
    net.Capacitor(S::kEmitter, S::kGround, f, q.CE);
    net.Resistor(S::kCollector, S::kGround, q.Ra);
    net.Transistor(q, S::kCollector);
    return std::abs(net.Solve()[S::kCollector]);
}

// |u2/u1| of the followers at f: Rgen and Ck into the base, Rv or R1 ║ Rq, RE at the emitter,
// the collector at UB.
double FollowerGain(const model::Quantities& q, double f) {
    using S = SmallSignal;
    S net;
    net.Source(S::kBase, static_cast<double>(q.Rgen) + CouplingImpedance(q, f));
    net.Resistor(S::kBase, S::kGround, BaseResistance(q));
    net.Resistor(S::kEmitter, S::kGround, q.RE);
    net.Transistor(q, S::kGround);
    return std::abs(net.Solve()[S::kEmitter]);
}

// |u2/u1| of the common-base stage at f: Ck into the emitter, RE, the base's Rv or R1 ║ Rq
// bridged by CB, Ra at the collector.
double CommonBaseGain(const model::Quantities& q, double f) {
    using S = SmallSignal;
    S net;
    net.Source(S::kEmitter, CouplingImpedance(q, f));
    net.Resistor(S::kEmitter, S::kGround, q.RE);
    net.Resistor(S::kBase, S::kGround, BaseResistance(q));
    net.Capacitor(S::kBase, S::kGround, f, q.CB);
    net.Resistor(S::kCollector, S::kGround, q.Ra);
    net.Transistor(q, S::kCollector);
    return std::abs(net.Solve()[S::kCollector]);
}

// The gain at f over the mid-band gain, NaN when either is not a finite positive number.
double Fraction(double (*gain)(const model::Quantities&, double), const model::Quantities& q,
                double f) {
    const double midBand = gain(q, kMidBandHz);
    const double fraction = gain(q, f) / midBand;
    if (!std::isfinite(fraction) || !(midBand > 0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return fraction;
}

// Lessons 2, 5v, 5s, 6v and 6s: the flat height times the part that passes.
void DrawStageCurve(int circuit, const panel::Scale& scale, const model::Quantities& q) {
    const float flatHeight = Store(2.0 * scale.gridStep * scale.swingDivisions);
    ForEachFrequency([&](float f) {
        CurvePoint(f, Store(static_cast<double>(flatHeight) * ResponseFraction(circuit, q, f)));
    });
}

} // namespace

double ResponseFraction(int circuit, const model::Quantities& q, double f) {
    switch (circuit) {
    case 2:
        return Fraction(EmitterCapacitorGain, q, f);
    case 5:
        return Fraction(FollowerGain, q, f);
    case 6:
        return Fraction(CommonBaseGain, q, f);
    default: {
        // The drawn high-pass of Ck and reing, as CouplingHeight draws it.
        const double xc = 1.0 / (2.0 * static_cast<double>(model::kPI) * f * q.Ck);
        const double fraction = q.reing / std::hypot(static_cast<double>(q.reing), xc);
        return std::isfinite(fraction) ? fraction : std::numeric_limits<double>::quiet_NaN();
    }
    }
}

void FrequencyResponse(int circuit, const model::Quantities& q) {
    const bool emitterCapacitor = circuit == 2;
    // Lesson 2's curve counts its swing in 2 V divisions from 20 V on, the plain curve only
    // above 20 V, while the grid changes above 20 V for both.
    const panel::Scale scale = panel::ComputeScale(circuit, q, true, emitterCapacitor);
    if (!DrawAxes(scale, circuit, q)) {
        return;
    }
    if (circuit == 2 || circuit == 5 || circuit == 6) {
        DrawStageCurve(circuit, scale, q);
    } else {
        DrawPlainCurve(scale, q);
    }
}

} // namespace views
