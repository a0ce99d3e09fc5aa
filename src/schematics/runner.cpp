// The step runner: draws one circuit's step table at the placement its caller gives.
#include <cmath>
#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "model/circuits.h"
#include "runtime/screen.h"
#include "schematics/schematics.h"
#include "schematics/steps.h"
#include "ui/state.h"

namespace schematics {

namespace {

// The NPN symbol, drawn from its centre after the circle: base bar with a 20-pixel base lead to
// the left; collector and emitter leads; the emitter arrow as four strokes fanning out from the
// emitter end and its back edge.
constexpr const char* kTransistorStrings[] = {
    "BL3U8L1D16L1U16BD16R2U8NL20",
    "BU2E10U10BD44U10NH10",
    "TA121NR8TA149NR8TA127NR8TA143NR8TA135R8NU3ND3L1NU2ND2TA0",
};

// The string that fills a junction dot from its centre.
constexpr const char* kDotFill = "U1L1D2R2U2";

// Where the steps of one drawing count from.
struct Origin {
    double x, y;     // pixel origin
    double labelRow; // the row cell texts count from
    double labelCol; // the column they count from, or 0 where cell columns are absolute
};

Origin OriginOf(Frame frame, const Placement& at) {
    return {at.x, at.y, at.labelRow, frame == Frame::Pen ? 0.0 : at.labelCol};
}

void KitAt(const Origin& at, const Step& step) {
    runtime::KitText(gfx::RoundCoord(at.x + step.a), gfx::RoundCoord(at.y + step.b),
                     ui::Colours().*step.role, step.font, step.spacing, step.text);
}

void RunStep(const Schematic& schematic, const Origin& at, const Labels& labels, const Step& step) {
    using runtime::Line;
    const double x1 = at.x + step.a, y1 = at.y + step.b;
    const double x2 = at.x + step.c, y2 = at.y + step.d;
    switch (step.kind) {
    case StepKind::Colour:
        runtime::SetColour(ui::Colours().*step.role);
        break;
    case StepKind::Terminal:
        runtime::Circle(x1, y1, 3);
        break;
    case StepKind::Dot:
        runtime::Circle(x1, y1, 2);
        runtime::RunDrawString(kDotFill);
        break;
    case StepKind::Pen:
        runtime::Circle(x1, y1, 0);
        break;
    case StepKind::Transistor:
        runtime::Circle(x1, y1, 14);
        for (const char* commands : kTransistorStrings) {
            runtime::RunDrawString(commands);
        }
        break;
    case StepKind::DrawColour:
        runtime::RunColourCommand(ui::Colours().*step.role);
        break;
    case StepKind::Draw:
        runtime::RunDrawString(step.text);
        break;
    case StepKind::Arrow: {
        // Tip at (a, b), tail at (a, c); the two barbs rise 6 pixels from the tip.
        const double tailY = at.y + step.c;
        Line(x1, y1, x1, tailY);
        Line(x1, y1, x1 - 2, y1 - 6);
        Line(x1, y1, x1 + 2, y1 - 6);
        break;
    }
    case StepKind::BentArrow: {
        // Points right at (a, b); the shaft runs back c pixels, then up d pixels.
        const double back = step.c, up = step.d;
        Line(x1, y1, x1 - 6, y1 - 2);
        Line(x1 - 6, y1 + 2, x1, y1);
        Line(x1, y1, x1 - back, y1);
        Line(x1 - back, y1, x1 - back, y1 - up);
        break;
    }
    case StepKind::CellText:
        // Rows and columns are whole numbers; RoundCoord keeps any placement value defined.
        runtime::Locate(gfx::RoundCoord(at.labelRow + step.a),
                        gfx::RoundCoord(at.labelCol + step.b));
        runtime::PrintText(step.text);
        runtime::NewLine();
        break;
    case StepKind::Text:
        KitAt(at, step);
        break;
    case StepKind::TypeLabel:
        if (labels.transistorType) {
            KitAt(at, step);
        }
        break;
    case StepKind::SupplyLabel:
        if (labels.supply) {
            KitAt(at, step);
        }
        break;
    case StepKind::Line:
        Line(x1, y1, x2, y2);
        break;
    case StepKind::DottedLine:
        Line(x1, y1, x2, y2, gfx::kCurrentColour, gfx::kDotted);
        break;
    case StepKind::LineIn:
        Line(x1, y1, x2, y2, ui::Colours().*step.role);
        break;
    case StepKind::Circle:
        runtime::Circle(x1, y1, step.c);
        break;
    case StepKind::Box:
        runtime::Box(x1, y1, x2, y2);
        break;
    case StepKind::Sketch:
        RunSketch(schematic.sketch, schematic.sketch.absoluteX ? 0.0 : at.x, at.y);
        break;
    }
}

} // namespace

int RunSketch(const WaveformSketch& sketch, double originX, double originY) {
    // t is a single-precision variable that grows by 0.2 after each pass; the repeated float
    // additions end a little below 18, so the loop makes 91 passes and plots both ends of the
    // period.
    int passes = 0;
    for (float t = 0.0f; t <= 18.0f; t += 0.2f) {
        const double phase = static_cast<double>(model::kPI) * 8.0 / 72.0 * t;
        const float s = static_cast<float>(sketch.amplitude * std::sin(phase));
        for (int i = 0; i < sketch.traceCount; ++i) {
            const SketchTrace& trace = sketch.traces[i];
            runtime::SetPixel(originX + trace.x + t,
                              originY + trace.y +
                                  trace.sign * static_cast<double>(s) / trace.divisor,
                              ui::Colours().*trace.role);
        }
        ++passes;
    }
    return passes;
}

void RunSchematic(const Schematic& schematic, const Placement& placement, const Labels& labels) {
    const Origin at = OriginOf(schematic.frame, placement);
    for (const Step& step : schematic.steps) {
        RunStep(schematic, at, labels, step);
    }
    // The tables end in FgColour; setting it here keeps that promise whatever a kit text does
    // to the current colour.
    runtime::SetColour(ui::Colours().FgColour);
}

// The eight drawings, one per table.
// clang-format off
void DrawSchematic1(const Placement& at, const Labels& labels) { RunSchematic(kSchematic1, at, labels); }
void DrawSchematic2(const Placement& at, const Labels& labels) { RunSchematic(kSchematic2, at, labels); }
void DrawSchematic3(const Placement& at, const Labels& labels) { RunSchematic(kSchematic3, at, labels); }
void DrawSchematic4(const Placement& at, const Labels& labels) { RunSchematic(kSchematic4, at, labels); }
void DrawSchematic5v(const Placement& at, const Labels& labels) { RunSchematic(kSchematic5v, at, labels); }
void DrawSchematic5s(const Placement& at, const Labels& labels) { RunSchematic(kSchematic5s, at, labels); }
void DrawSchematic6v(const Placement& at, const Labels& labels) { RunSchematic(kSchematic6v, at, labels); }
void DrawSchematic6s(const Placement& at, const Labels& labels) { RunSchematic(kSchematic6s, at, labels); }
// clang-format on

} // namespace schematics
