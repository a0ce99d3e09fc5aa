// The step language of the circuit drawings: one step table per circuit, read by one runner.
// A table lists terminals, junction dots, the transistor, drawing strings, arrows, labels and the
// waveform sketch in the order they are drawn; positions are relative to the placement the caller
// gives.
#pragma once

#include <array>
#include <span>

#include "schematics/schematics.h"
#include "ui/state.h"

namespace schematics {

enum class StepKind {
    Colour,      // SetColour with the role
    Terminal,    // open terminal: circle of radius 3 at (a, b)
    Dot,         // junction dot: circle of radius 2 at (a, b), filled by a drawing string
    Pen,         // circle of radius 0 at (a, b): places the pen for the next string
    Transistor,  // NPN symbol centred at (a, b)
    DrawColour,  // drawing-command colour from the role
    Draw,        // drawing string `text` from the pen
    Arrow,       // downward arrow at x = a, tip y = b, tail y = c
    BentArrow,   // base-current arrow: tip (a, b), back c, up d
    CellText,    // `text` at row labelRow + a, column b (labelCol + b, or absolute)
    Text,        // kit text `text` at (a, b), font, role, spacing
    TypeLabel,   // as Text, only when the caller asks for the transistor type
    SupplyLabel, // as Text, only when the caller asks for the label "+UB"
    Line,        // (a, b)-(c, d) in the current colour
    DottedLine,  // the same, every other pixel
    LineIn,      // (a, b)-(c, d) in the role
    Circle,      // circle at (a, b) of radius c
    Box,         // box outline (a, b)-(c, d)
    Sketch,      // the circuit's waveform sketch
};

struct Step {
    StepKind kind;
    int a = 0, b = 0, c = 0, d = 0;
    ui::Role role = nullptr;
    const char* text = nullptr;
    int font = 0, spacing = 0;
};

// One trace of a waveform sketch: the pixel (x + t, y + sign * s / divisor) in the role.
struct SketchTrace {
    int x, y;
    int sign, divisor;
    ui::Role role;
};

// The waveform sketch: s = amplitude * sin(PI * 8 / 72 * t) for t = 0, 0.2, ... while t <= 18.
struct WaveformSketch {
    float amplitude;
    bool absoluteX; // circuits 6: x is a screen column, only y follows the placement
    std::array<SketchTrace, 3> traces;
    int traceCount;
};

// How a drawing's cell texts find their column.
enum class Frame {
    Origin, // circuits 1 to 5s: cell columns labelCol + offset
    Pen,    // circuits 6v, 6s: cell columns absolute
};

struct Schematic {
    Frame frame;
    std::span<const Step> steps;
    WaveformSketch sketch;
};

// Draws a schematic at a placement with the labels asked for and leaves FgColour as the current
// colour.
void RunSchematic(const Schematic& schematic, const Placement& at, const Labels& labels);

// Runs the sketch loop from the origin of the frame; returns the number of passes.
int RunSketch(const WaveformSketch& sketch, double originX, double originY);

// Row constructors, so that a table reads like the list of steps it draws.
// clang-format off
constexpr Step Colour(ui::Role role) { return {StepKind::Colour, 0, 0, 0, 0, role}; }
constexpr Step Terminal(int x, int y) { return {StepKind::Terminal, x, y}; }
constexpr Step Dot(int x, int y) { return {StepKind::Dot, x, y}; }
constexpr Step Pen(int x, int y) { return {StepKind::Pen, x, y}; }
constexpr Step Transistor(int x, int y) { return {StepKind::Transistor, x, y}; }
constexpr Step DrawColour(ui::Role role) { return {StepKind::DrawColour, 0, 0, 0, 0, role}; }
constexpr Step Draw(const char* commands) {
    return {StepKind::Draw, 0, 0, 0, 0, nullptr, commands};
}
constexpr Step Arrow(int x, int tipY, int tailY) { return {StepKind::Arrow, x, tipY, tailY}; }
constexpr Step BentArrow(int tipX, int tipY, int back, int up) {
    return {StepKind::BentArrow, tipX, tipY, back, up};
}
constexpr Step CellText(const char* text, int row, int col) {
    return {StepKind::CellText, row, col, 0, 0, nullptr, text};
}
constexpr Step Text(const char* text, int x, int y, int font, ui::Role role, int spacing) {
    return {StepKind::Text, x, y, 0, 0, role, text, font, spacing};
}
constexpr Step TypeLabel(const char* text, int x, int y, int font, ui::Role role, int spacing) {
    return {StepKind::TypeLabel, x, y, 0, 0, role, text, font, spacing};
}
constexpr Step SupplyLabel(const char* text, int x, int y, int font, ui::Role role, int spacing) {
    return {StepKind::SupplyLabel, x, y, 0, 0, role, text, font, spacing};
}
constexpr Step Line(int x1, int y1, int x2, int y2) { return {StepKind::Line, x1, y1, x2, y2}; }
constexpr Step DottedLine(int x1, int y1, int x2, int y2) {
    return {StepKind::DottedLine, x1, y1, x2, y2};
}
constexpr Step LineIn(ui::Role role, int x1, int y1, int x2, int y2) {
    return {StepKind::LineIn, x1, y1, x2, y2, role};
}
constexpr Step Circle(int x, int y, int radius) { return {StepKind::Circle, x, y, radius}; }
constexpr Step Box(int x1, int y1, int x2, int y2) { return {StepKind::Box, x1, y1, x2, y2}; }
constexpr Step Sketch() { return {StepKind::Sketch}; }
// clang-format on

// The tables of the eight circuits.
extern const Schematic kSchematic1, kSchematic2, kSchematic3, kSchematic4;
extern const Schematic kSchematic5v, kSchematic5s, kSchematic6v, kSchematic6s;

} // namespace schematics
