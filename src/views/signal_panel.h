// What the oscillogram and the frequency response share: the scale of the plot (174 pixels from
// 0 V at y = 430 up to UB at y = 256), the output swing, the panel head and the horizontal grid,
// and drawing helpers that keep computed points inside the hint panel.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/draw.h"
#include "model/values.h"
#include "ui/layout.h"

namespace views::panel {

// The hint panel of a lesson screen; no computed point of a view lands outside it.
constexpr int kLeft = ui::kHintPanel.x1, kTop = ui::kHintPanel.y1;
constexpr int kRight = ui::kHintPanel.x2, kBottom = ui::kHintPanel.y2;
// Its text rows (row 14 is y 208 to 223, row 29 is y 448 to 463).
constexpr int kFirstRow = 14, kLastRow = 29;

// The plot box.
constexpr double kPlotLeft = 450, kPlotRight = 630, kPlotTop = 256, kPlotBottom = 430;
constexpr double kPlotHeight = 174;

// The scale quantities of a view, each kept in single precision.
struct Scale {
    float voltScale = 0;      // pixels per volt, 174 / UB
    float gridStep = 0;       // pixels per division: 1 V up to 20 V, 2 V above
    float swing = 0;          // peak value of ua
    float swingDivisions = 0; // the swing in grid divisions
};

// The scale of a circuit's values. Output swing: the smaller of UC0 and URa (URa when equal),
// for circuits 2 and 6 of UCE = UC0 - URE and URa;
// for circuit 4, when asked for, UB / (1 + vu) x vu / 2. The swing in divisions halves it when
// the divisions are 2 V, which the caller decides: above 20 V on the oscillogram and the plain
// curve, from 20 V on for the curve with emitter capacitor.
Scale ComputeScale(int circuit, const model::Quantities& q, bool circuit4Swing, bool halveFrom20V);

// Whether a point, rounded to whole pixels, is a number inside the panel.
bool Inside(double x, double y);
// A pixel or a line whose ends are both inside the panel; anything else is left out.
void Pixel(double x, double y, int colour);
void Line(double x1, double y1, double x2, double y2, int colour, uint16_t style = gfx::kSolid);

// Filled panel, the title in font 31 with its box (420, 207)-(523, 223), the version label.
void DrawHead(const char* title);
// Plot frame cleared inside, then the dotted horizontal grid from 430 - grid step upwards.
void DrawPlotFrame();
void DrawHorizontalGrid(float gridStep);

// The whole cell row INT(y / 480 x 30) of a pixel row, or 0 when it is no number.
int TextRow(double y);
// Cell text and digit masks in the current colour, only when the row lies in the panel.
void CellText(int row, int col, const char* text, bool lineEnd = true);
void CellValue(int row, int col, const char* mask, double value, bool lineEnd = true);

// The peak-to-peak texts of both views: "max. ua=     Vss" in row 16 with 2 x swing in its gap
// (PromptColour2), and, after the caller's ue label in InputWaveColour, ue = 2 x swing / vu at
// column 72 of its row: millivolts with "####" below 10 V, else volts with "##.##", whose five
// characters cover the "m" of the label; circuit 5 always shows volts.
// An undefined value keeps its unit: the whole line is written anew one cell further left,
// "max. ua=%--.--Vss" and "max. ue = %--.--Vss".
void DrawUaText(float swing);
void DrawUeValue(int row, float swing, float vu, int circuit);

// Why a circuit's signals cannot be drawn with these values, as one German sentence, or "" when
// they can: a quiescent level (UC0 and the input level the view draws, URE where it is labelled)
// outside 0 ... UB, or a negative swing.
std::string ImpossibleSignals(int circuit, const model::Quantities& q, const Scale& scale);
// The sentence in the plot box, in place of grid, lines and traces, wrapped to the box.
void DrawSentence(const std::string& sentence);

// Whether the scheme draws the traces and the level lines in one colour (the print schemes):
// then line patterns tell them apart, the output solid, the input dotted, the levels dashed.
bool TracesShareAColour();
constexpr uint16_t kLevelDashes = 0xFF00;
// Every fourth pixel column of the input trace in the one-colour schemes.
constexpr int kInputDotSpacing = 4;
// A point of a trace: drawn only inside the plot box (its frame included), so that no trace runs
// over a label.
void PlotPixel(double x, double y, int colour);

} // namespace views::panel
