// The oscillogram: input voltage ue and output voltage ua of the current circuit at maximum
// drive, two and a half periods of each over their quiescent levels, on a dotted grid of one or
// two volts per division between 0 V and UB. It is the page of the up arrow during a lesson and
// is drawn by the dimensioning page of circuit 4, whose level arrows stand on its quiescent lines.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "model/circuits.h"
#include "model/number_format.h"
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

struct LevelCell {
    Level level;
    int rowOffset;
    const char* label; // a label, or nullptr for a value
    model::QuantityRef value;
};

// clang-format off
// Level labels by circuit: {level, row offset, label text, value}.
constexpr LevelCell kLevels1[] = {
    {Level::Output, 0, "UC0", nullptr},
    {Level::Output, 1, nullptr, &model::Quantities::UC0},
    {Level::Input,  0, "UBE", nullptr},
    {Level::Input,  1, nullptr, &model::Quantities::UB0},
};
constexpr LevelCell kLevels2[] = {
    {Level::Output, 0, "UC0", nullptr},
    {Level::Output, 1, nullptr, &model::Quantities::UC0},
    {Level::Input,  0, "UB0", nullptr},
    {Level::Input,  1, nullptr, &model::Quantities::UB0},
};
constexpr LevelCell kLevels4[] = {
    {Level::Output, 0, "UC0", nullptr},
    {Level::Output, 1, nullptr, &model::Quantities::UC0},
    {Level::Input,  0, "URE", nullptr},
    {Level::Input,  1, nullptr, &model::Quantities::URE},
};
// The common-collector stage: its output level is the emitter, labelled URE below the line.
constexpr LevelCell kLevels5[] = {
    {Level::Input,  0, "UB0", nullptr},
    {Level::Output, 3, "URE", nullptr},
    {Level::Input,  1, nullptr, &model::Quantities::UB0},
    {Level::Output, 2, nullptr, &model::Quantities::URE},
};
constexpr LevelCell kLevels6[] = {
    {Level::Output, 0, "UC0", nullptr},
    {Level::Output, 1, nullptr, &model::Quantities::UC0},
    {Level::Input,  0, "URE", nullptr},
    {Level::Input,  1, nullptr, &model::Quantities::URE},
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

// A level's value in the three cells of column 54 to 56 before the plot: "0.6" below 10 V,
// "12" from there (two digits keep it off the double rule at x = 418 and 420), the overflow
// marker for what three cells cannot hold.
void LevelValue(int row, float value) {
    const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    const char* mask = rounded < 10.0 ? "#.#" : rounded < 999.5 ? "###" : nullptr;
    if (mask == nullptr) {
        panel::CellText(row, 54, "%");
        return;
    }
    std::string text = model::FormatUsing(mask, value);
    if (text.size() == 3 && text[0] == ' ') {
        text = text.substr(1) + " "; // "12" at column 54
    }
    panel::CellText(row, 54, text.c_str());
}

// The level labels in rows 17 to 27, between the "UB=" row and the "0V" row: each level's label
// and value stand at its line's row as far as they fit, the two levels' rows kept apart.
void DrawLevelLabels(int circuit, const Levels& levels, const model::Quantities& q) {
    constexpr int kTopRow = 17, kBottomRow = 27;
    // A level's cells: the rows from its line's row plus the smallest offset to the largest.
    struct Block {
        int lowOffset = 99, top = 0, bottom = 0;
    };
    std::array<Block, 2> blocks{};
    for (const Level level : {Level::Output, Level::Input}) {
        Block& block = blocks[static_cast<size_t>(level)];
        int highOffset = -99;
        for (const LevelCell& cell : LevelCells(circuit)) {
            if (cell.level == level) {
                block.lowOffset = std::min(block.lowOffset, cell.rowOffset);
                highOffset = std::max(highOffset, cell.rowOffset);
            }
        }
        const int lineRow = panel::TextRow(level == Level::Output ? levels.yOut : levels.yIn);
        const int height = highOffset - block.lowOffset;
        block.top = std::clamp(lineRow + block.lowOffset, kTopRow, kBottomRow - height);
        block.bottom = block.top + height;
    }
    // The lower block moves below the upper one, and both up as far as the bottom row asks.
    const bool outputAbove = blocks[0].top <= blocks[1].top;
    Block& upper = blocks[outputAbove ? 0 : 1];
    Block& lower = blocks[outputAbove ? 1 : 0];
    const int down = std::max(0, upper.bottom + 1 - lower.top);
    const int up = std::max(0, lower.bottom + down - kBottomRow);
    lower.top += down - up;
    upper.top -= up;
    for (const LevelCell& cell : LevelCells(circuit)) {
        const Block& block = blocks[static_cast<size_t>(cell.level)];
        const int row = block.top + cell.rowOffset - block.lowOffset;
        if (cell.label != nullptr) {
            panel::CellText(row, 54, cell.label);
        } else {
            LevelValue(row, q.*cell.value);
        }
    }
}

} // namespace

Levels QuiescentLevels(int circuit, const model::Quantities& q) {
    const double voltScale = panel::ComputeScale(circuit, q, true, false).voltScale;
    Levels levels;
    levels.yOut = Store(panel::kPlotBottom - voltScale * q.UC0);
    // Circuits 4 and 6 draw their lower level at the emitter.
    levels.yIn =
        Store(panel::kPlotBottom - voltScale * (circuit == 4 || circuit == 6 ? q.URE : q.UB0));
    return levels;
}

Levels Oscillogram(int circuit, const model::Quantities& q) {
    const panel::Scale scale = panel::ComputeScale(circuit, q, true, false);

    panel::DrawHead("Oszillogramme:");
    runtime::Line(420, 464, 638, 464, ui::Colours().FgColour);
    runtime::Line(0, 479, 639, 479, ui::Colours().FgColour);
    runtime::Line(639, 200, 639, 479, ui::Colours().FgColour);
    panel::DrawPlotFrame();
    const Levels levels = QuiescentLevels(circuit, q);
    const std::string impossible = panel::ImpossibleSignals(circuit, q, scale);
    if (!impossible.empty()) {
        runtime::SetColour(ui::Colours().TitleColour);
        panel::CellText(28, 55, "0V");
        panel::CellValue(16, 54, "UB=##.#V", q.UB);
        panel::DrawSentence(impossible);
        runtime::SetColour(ui::Colours().FgColour);
        return levels;
    }
    panel::DrawHorizontalGrid(scale.gridStep);
    for (int x = 468; x <= 630; x += 18) {
        runtime::Line(x, panel::kPlotTop, x, panel::kPlotBottom, gfx::kCurrentColour, gfx::kDotted);
    }

    // Quiescent lines of output and input; dashed where one colour draws everything.
    const bool patterned = panel::TracesShareAColour();
    const uint16_t levelStyle = patterned ? panel::kLevelDashes : gfx::kSolid;
    panel::Line(450, levels.yOut, 629, levels.yOut, ui::Colours().TitleColour, levelStyle);
    panel::Line(450, levels.yIn, 629, levels.yIn, ui::Colours().TitleColour, levelStyle);

    // Traces: a period of 72 pixels, t stepped by 0.2 in single precision. The output of
    // circuits 1 to 4 is inverted, that of circuits 5 and 6 in phase with the input. The input
    // is dotted (every fourth pixel column) where one colour draws everything.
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
        panel::PlotPixel(x, y2, ui::Colours().PromptColour2);
        panel::PlotPixel(x, y1, ui::Colours().PromptColour2);
        if (!patterned || gfx::RoundCoord(x) % panel::kInputDotSpacing == 0) {
            panel::PlotPixel(x, y3, ui::Colours().InputWaveColour);
        }
        previousS = s;
    }

    // Scale labels, the levels, the peak-to-peak values and the magnification of the input.
    runtime::SetColour(ui::Colours().TitleColour);
    panel::CellText(28, 55, "0V");
    panel::CellValue(16, 54, "UB=##.#V", q.UB);
    DrawLevelLabels(circuit, levels, q);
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
    runtime::SetColour(ui::Colours().FgColour);

    if (circuit == 4) {
        LevelArrows(levels);
    }
    return levels;
}

} // namespace views
