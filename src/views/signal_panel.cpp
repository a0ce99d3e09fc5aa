// Scale, panel head, grid and the guarded drawing helpers of the two signal views.
#include "views/signal_panel.h"

#include <algorithm>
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
    // NaN and infinity have no pixel, so they are refused before the rounding to int. The four
    // borders themselves count as inside.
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
    // Nothing is clipped: a line with one end outside is dropped whole.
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
    // Each row is 16 pixels high: y = 430 gives 26.875, so row 26.
    const double row = std::floor(y / 480.0 * 30.0);
    // The range is checked before the cast because converting an oversized double to int is
    // undefined. The 0 lies above the panel's first row, so the cell helpers then print nothing.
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
    const float ua = Store(2.0 * swing);
    if (!std::isfinite(ua)) {
        CellText(16, 63, ("max. ua=" + model::FormatUsing("##.##", ua) + "Vss").c_str());
        return;
    }
    CellText(16, 64, "max. ua=     Vss");
    CellValue(16, 72, "##.##", ua);
}

void DrawUeValue(int row, float swing, float vu, int circuit) {
    const float ue = Store(2.0 * swing / vu);
    if (!std::isfinite(ue)) {
        // The label stands at column 62 or 64; its "=" and the value move one cell left.
        const char* label = row == 28 ? "max. ue = " : "max. ue=";
        const int col = row == 28 ? 61 : 63;
        CellText(row, col, (label + model::FormatUsing("##.##", ue) + "Vss").c_str());
        return;
    }
    if (circuit != 5 && ue < 10) {
        CellValue(row, 72, "####", static_cast<double>(ue) * 1000.0);
    } else {
        CellValue(row, 72, "##.##", ue);
    }
}

namespace {

// A level that places a line or a label of the views, by the name the views give it.
struct NamedLevel {
    const char* name;
    model::QuantityRef value;
};

// A voltage as the sentences write it: "##.#V" without its leading blanks.
std::string VoltText(float value) {
    const std::string text = model::FormatUsing("##.#V", value);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace

std::string ImpossibleSignals(int circuit, const model::Quantities& q, const Scale& scale) {
    using Q = model::Quantities;
    // The output line stands at UC0; the input line at UB0 (labelled UBE in circuits 1 and 3),
    // at URE in circuits 4 and 6 (named UB0 in 6's sentence); circuits 4 to 6 label URE too.
    const NamedLevel input = circuit == 4                   ? NamedLevel{"URE", &Q::URE}
                             : circuit == 6                 ? NamedLevel{"UB0", &Q::URE}
                             : circuit == 2 || circuit == 5 ? NamedLevel{"UB0", &Q::UB0}
                                                            : NamedLevel{"UBE", &Q::UB0};
    const bool labelsURE = circuit == 4 || circuit == 5 || circuit == 6;
    const NamedLevel levels[] = {{"UC0", &Q::UC0}, input, {"URE", labelsURE ? &Q::URE : nullptr}};
    for (const NamedLevel& level : levels) {
        if (level.value == nullptr) {
            continue;
        }
        const float value = q.*level.value;
        if (!(value >= 0.0f && value <= q.UB)) {
            return std::string(level.name) + " = " + VoltText(value) +
                   " liegt nicht zwischen 0V und UB = " + VoltText(q.UB) +
                   ", daher ist keine Aussteuerung möglich.";
        }
    }
    if (scale.swing < 0.0f) {
        return "Mit diesen Werten wäre max. ua negativ, daher ist keine Aussteuerung möglich.";
    }
    return "";
}

void DrawSentence(const std::string& sentence) {
    constexpr int kTextLeft = 456, kTextRight = 626, kFirstLineY = 300, kLineHeight = 14;
    int y = kFirstLineY;
    std::string line;
    size_t at = 0;
    const auto flush = [&] {
        runtime::KitText(kTextLeft, y, ui::Colours().TitleColour, gfx::kFontText, 1, line);
        y += kLineHeight;
        line.clear();
    };
    while (at < sentence.size()) {
        size_t end = sentence.find(' ', at);
        if (end == std::string::npos) {
            end = sentence.size();
        }
        const std::string word = sentence.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() &&
            kTextLeft + runtime::KitTextWidth(gfx::kFontText, 1, longer) > kTextRight) {
            flush();
            line = word;
        } else {
            line = longer;
        }
        at = end + 1;
    }
    if (!line.empty()) {
        flush();
    }
}

bool TracesShareAColour() {
    const ui::Theme& theme = ui::Colours();
    return theme.PromptColour2 == theme.InputWaveColour &&
           theme.InputWaveColour == theme.TitleColour;
}

void PlotPixel(double x, double y, int colour) {
    if (Inside(x, y) && gfx::RoundCoord(y) >= kPlotTop && gfx::RoundCoord(y) <= kPlotBottom &&
        gfx::RoundCoord(x) >= kPlotLeft && gfx::RoundCoord(x) <= kPlotRight) {
        runtime::SetPixel(x, y, colour);
    }
}

} // namespace views::panel
