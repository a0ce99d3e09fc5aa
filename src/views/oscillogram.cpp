// The oscillogram: input voltage ue and output voltage ua of the current circuit at maximum
// drive, two and a half periods of each over their quiescent levels, on a dotted grid of one or
// two volts per division between 0 V and UB. It is the page of the up arrow during a lesson and
// is drawn by the dimensioning page of circuit 4, whose level arrows stand on its quiescent lines.
#include <cmath>
#include <span>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "model/circuits.h"
#include "model/values.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/print.h"
#include "ui/state.h"
#include "views/signal_panel.h"
#include "views/views.h"

namespace views {

namespace {

using model::Store;
using namespace ui;

// The input trace is magnified so that it stays visible beside the large output; circuits 4
// and 5 have gains near 1 or below and show it as it is.
float InputMagnification(int circuit, float vu) {
    if (circuit == 4 || circuit == 5) {
        return 1;
    }
    if (vu >= 500) {
        return 40;
    }
    if (vu >= 200) {
        return 20;
    }
    if (vu >= 100) {
        return 10;
    }
    return 5;
}

// Where a level label goes: its text row is the output row or the input row plus an offset.
enum class Level { Output, Input };
enum class Column { Label, Output, Values }; // columns 54, 53, and 53 or 54 (see below)

struct LevelCell {
    Level level;
    int rowOffset;
    Column column;
    const char* label; // a label, or nullptr for a value
    model::QuantityRef value;
};

// clang-format off
// Level labels by circuit: {level, row offset, column, label text, value}.
constexpr LevelCell kLevels1[] = {
    {Level::Output, 0, Column::Label,  "UC0", nullptr},
    {Level::Output, 1, Column::Output, nullptr, &model::Quantities::UC0},
    {Level::Input,  0, Column::Label,  "UBE", nullptr},
    {Level::Input,  1, Column::Values, nullptr, &model::Quantities::UB0},
};
constexpr LevelCell kLevels2[] = {
    {Level::Output, 0, Column::Label,  "UC0", nullptr},
    {Level::Output, 1, Column::Output, nullptr, &model::Quantities::UC0},
    {Level::Input,  0, Column::Label,  "UB0", nullptr},
    {Level::Input,  1, Column::Values, nullptr, &model::Quantities::UB0},
};
constexpr LevelCell kLevels4[] = {
    {Level::Output, 0, Column::Label,  "UC0", nullptr},
    {Level::Output, 1, Column::Output, nullptr, &model::Quantities::UC0},
    {Level::Input,  0, Column::Label,  "URE", nullptr},
    {Level::Input,  1, Column::Values, nullptr, &model::Quantities::URE},
};
// The common-collector stage: its output level is the emitter, labelled URE below the line.
constexpr LevelCell kLevels5[] = {
    {Level::Input,  0, Column::Label,  "UB0", nullptr},
    {Level::Output, 3, Column::Label,  "URE", nullptr},
    {Level::Input,  1, Column::Values, nullptr, &model::Quantities::UB0},
    {Level::Output, 2, Column::Values, nullptr, &model::Quantities::URE},
};
constexpr LevelCell kLevels6[] = {
    {Level::Output, 0, Column::Label,  "UC0", nullptr},
    {Level::Output, 1, Column::Output, nullptr, &model::Quantities::UC0},
    {Level::Input,  0, Column::Label,  "URE", nullptr},
    {Level::Input,  1, Column::Values, nullptr, &model::Quantities::URE},
};
// clang-format on

// Circuit 3 labels like circuit 1; a view opened without a lesson number (0, or 7 to 9 after
// the main menu) does too.
std::span<const LevelCell> LevelCells(int circuit) {
    switch (circuit) {
    case 2:
        return kLevels2;
    case 4:
        return kLevels4;
    case 5:
        return kLevels5;
    case 6:
        return kLevels6;
    default:
        return kLevels1;
    }
}

void DrawLevelLabels(int circuit, const Levels& levels, const model::Quantities& q) {
    const int outputRow = panel::TextRow(levels.yOut);
    const int inputRow = panel::TextRow(levels.yIn);
    // Two-digit values need column 53 when every level has two digits.
    const int valueCol = (q.UC0 >= 10 && q.UB0 >= 10 && q.URE >= 10) ? 53 : 54;
    for (const LevelCell& cell : LevelCells(circuit)) {
        const int row = (cell.level == Level::Output ? outputRow : inputRow) + cell.rowOffset;
        const int col = cell.column == Column::Label    ? 54
                        : cell.column == Column::Output ? 53
                                                        : valueCol;
        if (cell.label != nullptr) {
            panel::CellText(row, col, cell.label);
        } else {
            panel::CellValue(row, col, col == 54 ? "#.#" : "##.#", q.*cell.value);
        }
    }
}

} // namespace

Levels QuiescentLevels(int circuit, const model::Quantities& q) {
    const double voltScale = panel::ComputeScale(circuit, q, true, false).voltScale;
    Levels levels;
    levels.yOut = Store(panel::kPlotBottom - voltScale * q.UC0);
    levels.yIn = Store(panel::kPlotBottom - voltScale * (circuit == 4 ? q.URE : q.UB0));
    return levels;
}

Levels Oscillogram(int circuit, const model::Quantities& q) {
    const panel::Scale scale = panel::ComputeScale(circuit, q, true, false);

    panel::DrawHead("Oszillogramme:");
    runtime::Line(420, 464, 638, 464, ui::Colours().FgColour);
    runtime::Line(0, 479, 639, 479, ui::Colours().FgColour);
    runtime::Line(639, 200, 639, 479, ui::Colours().FgColour);
    panel::DrawPlotFrame();
    panel::DrawHorizontalGrid(scale.gridStep);
    for (int x = 468; x <= 630; x += 18) {
        runtime::Line(x, panel::kPlotTop, x, panel::kPlotBottom, gfx::kCurrentColour, gfx::kDotted);
    }

    // Quiescent lines of output and input.
    const Levels levels = QuiescentLevels(circuit, q);
    panel::Line(450, levels.yOut, 629, levels.yOut, ui::Colours().TitleColour);
    panel::Line(450, levels.yIn, 629, levels.yIn, ui::Colours().TitleColour);

    // Traces: a period of 72 pixels, t stepped by 0.2 in single precision. The output of
    // circuits 1 to 4 is inverted, that of circuits 5 and 6 in phase with the input.
    const float amplitude = Store(static_cast<double>(scale.swingDivisions) * scale.gridStep);
    const float magnification = InputMagnification(circuit, q.vu);
    const bool inPhase = circuit == 5 || circuit == 6;
    const double radiansPerPixel = 2.0 * static_cast<double>(model::kPI) / 72.0;
    float previousS = 0;
    for (float t = 1; t <= 180; t += 0.2f) {
        const float s = Store(-static_cast<double>(amplitude) * std::sin(radiansPerPixel * t));
        const float x = Store(450.0 + t);
        const float y1 = Store(inPhase ? static_cast<double>(levels.yOut) + s
                                       : static_cast<double>(levels.yOut) - s);
        const float y2 = Store(y1 + std::fabs(static_cast<double>(s) - previousS) / 2.0);
        const float y3 = Store(levels.yIn + static_cast<double>(s) / q.vu * magnification);
        panel::Pixel(x, y2, ui::Colours().PromptColour2);
        panel::Pixel(x, y1, ui::Colours().PromptColour2);
        panel::Pixel(x, y3, ui::Colours().InputWaveColour);
        previousS = s;
    }

    // Scale labels and the levels.
    runtime::SetColour(ui::Colours().TitleColour);
    panel::CellText(28, 55, "0V");
    panel::CellValue(16, 54, "UB=##.#V", q.UB);
    DrawLevelLabels(circuit, levels, q);

    // Peak-to-peak values and the magnification of the input trace.
    panel::DrawUaText(scale.swing);
    runtime::SetColour(ui::Colours().InputWaveColour);
    panel::CellText(28, 62, "max. ue =     mVss");
    panel::DrawUeValue(28, scale.swing, q.vu, circuit);
    panel::CellText(29, 62, "(ue-Anzeige *", false);
    ui::PrintNumber(magnification);
    runtime::PrintText(")");
    if (circuit == 4) {
        runtime::SetColour(ui::Colours().AccentColour);
        panel::CellText(29, 62, "──>  uE = ue      ", false);
    }

    // A cell in column 53 repaints the frame lines at x = 418 and 420 beside the plot.
    runtime::SetColour(ui::Colours().FgColour);
    if (q.UC0 < 10) {
        runtime::Line(418, 256, 418, 430, ui::Colours().FgColour);
        runtime::Line(420, 256, 420, 430, ui::Colours().FgColour);
    }

    if (circuit == 4) {
        LevelArrows(levels);
    }
    return levels;
}

} // namespace views
