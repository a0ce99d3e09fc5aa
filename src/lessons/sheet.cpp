// Interpreters for the sheet tables and the own-values engine.
#include "lessons/sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/units.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/print.h"
#include "ui/prompts.h"

namespace lessons {

using namespace ui;

void PrintForm(std::span<const FormRow> rows, int col) {
    for (const FormRow& row : rows) {
        runtime::Locate(row.row, col);
        runtime::PrintText(row.text);
        if (row.lineEnd) {
            runtime::NewLine();
        }
    }
}

namespace {

int CellWidth(std::string_view text) {
    return static_cast<int>(gfx::ToCp437(text).size());
}

// Prints a text at a cell, moved left as far as needed to end in the sheet's last column.
void PrintInSheet(int row, int col, std::string text) {
    // Trailing blanks that erase a template's unit are dropped where they would run past the edge.
    while (col + CellWidth(text) - 1 > kSheetLastColumn && !text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    const int width = CellWidth(text);
    if (col + width - 1 > kSheetLastColumn) {
        col = std::max(kSheetFirstColumn, kSheetLastColumn - width + 1);
    }
    runtime::Locate(row, col);
    runtime::PrintText(text);
}

// A cell that shows nothing: no pixel other than the background's colour in its pixel rows 2 to
// 11, where every character of the cell font has some. Form text, a value written earlier, a rule,
// kit text and the schematic all leave pixels there; the result underlines run along the top two
// and bottom four pixel rows of their cells, and the pages draw them again after the values.
bool BlankCell(int row, int col) {
    constexpr int kFirstInkRow = 2, kLastInkRow = 11;
    const gfx::Canvas& canvas = runtime::TheCanvas();
    const int top = gfx::kCellHeight * (row - 1);
    for (int y = top + kFirstInkRow; y <= top + kLastInkRow; ++y) {
        for (int x = gfx::kCellWidth * (col - 1); x < gfx::kCellWidth * col; ++x) {
            if (!gfx::ShowsBackground(canvas, canvas.At(x, y))) {
                return false;
            }
        }
    }
    return true;
}

bool InOtherField(int row, int col, std::span<const FieldCells> others) {
    return std::any_of(others.begin(), others.end(), [row, col](const FieldCells& field) {
        return field.row == row && col >= field.first && col <= field.last;
    });
}

// Where a field's text of `width` cells goes within the blank run [left, right] around the field
// [first, last]: ending with the field, else starting with it, else from the run's start.
std::optional<int> PlaceField(int width, int left, int right, int first, int last) {
    if (last - width + 1 >= left) {
        return last - width + 1;
    }
    if (first + width - 1 <= right) {
        return first;
    }
    if (right - left + 1 >= width) {
        return left;
    }
    return std::nullopt;
}

std::vector<FieldCells> FieldsOf(std::span<const ResultCell> cells);

} // namespace

void WriteValue(int row, int col, std::string_view mask, double value,
                std::span<const FieldCells> others) {
    const std::string text = model::FormatUsing(mask, value);
    const model::DigitMask parts = model::SplitMask(mask);
    const int first = col + CellWidth(parts.before);
    const int last = first + CellWidth(parts.field) - 1;
    const int fieldWidth = CellWidth(text) - CellWidth(parts.before) - CellWidth(parts.after);
    if (!parts.hasField || fieldWidth <= last - first + 1) {
        PrintInSheet(row, col, text);
        return;
    }
    // The blanks beside the field: blanks of the mask's own text, and outside the mask cells of
    // the sheet that show nothing and belong to no other field.
    const std::string maskCodes = gfx::ToCp437(mask);
    const int maskLast = col + static_cast<int>(maskCodes.size()) - 1;
    const auto free = [&](int c) {
        if (c < kSheetFirstColumn || c > kSheetLastColumn) {
            return false;
        }
        if (c >= col && c <= maskLast) {
            return maskCodes[static_cast<size_t>(c - col)] == ' ';
        }
        return BlankCell(row, c) && !InOtherField(row, c, others);
    };
    int left = first;
    while (free(left - 1)) {
        --left;
    }
    int right = last;
    while (free(right + 1)) {
        ++right;
    }
    std::string field = model::FormatFieldWithin(parts, value, right - left + 1);
    std::optional<int> start;
    if (!field.empty()) {
        start = PlaceField(CellWidth(field), left, right, first, last);
    } else {
        // Not even a power of ten finds room: its shortest form ends with the blanks after the
        // field and grows to the left over as few neighbouring cells as it must, within the sheet.
        for (int cells = 1; field.empty() && cells <= kSheetLastColumn; ++cells) {
            field = model::FormatFieldWithin(parts, value, cells);
        }
        start = std::max(kSheetFirstColumn, right - CellWidth(field) + 1);
    }
    // The mask's own text with its field blank, then the field at its place.
    std::string blanked(parts.before);
    blanked += std::string(static_cast<size_t>(last - first + 1), ' ');
    blanked += parts.after;
    PrintInSheet(row, col, blanked);
    runtime::Locate(row, *start);
    runtime::PrintText(field);
}

void SheetText(int x, int y, int colour, const std::string& text, int rightX) {
    if (x + runtime::KitTextWidth(gfx::kFontCell16, 16, text) - 1 <= rightX) {
        runtime::KitText(x, y, colour, gfx::kFontCell16, 16, text);
    } else {
        const int width = runtime::KitTextWidth(gfx::kFontSmall, 0, text);
        x = std::max(1, std::min(x, rightX - width + 1));
        runtime::KitText(x, y + 4, colour, gfx::kFontSmall, 0, text);
    }
}

namespace {

// The mask a cell is written with: its own, or the unit formatter's for the value's size padded
// to the cell's width and followed by its tail.
struct CellMask {
    std::string mask;
    double value;
};
CellMask MaskOf(const model::Quantities& q, const ResultCell& cell) {
    if (cell.unit == CellUnit::None) {
        return {cell.mask != nullptr ? cell.mask : "", cell.value(q)};
    }
    const float stored = model::Store(cell.value(q));
    const model::UnitValue shown = cell.unit == CellUnit::Resistance
                                       ? model::ResistanceInUnits(stored)
                                       : model::CapacitanceInUnits(stored);
    const int pad = std::max(0, cell.width - CellWidth(shown.mask));
    return {std::string(static_cast<size_t>(pad), ' ') + shown.mask + cell.tail, shown.value};
}

std::vector<FieldCells> FieldsOf(std::span<const ResultCell> cells) {
    std::vector<FieldCells> fields;
    for (const ResultCell& cell : cells) {
        const int width = cell.unit != CellUnit::None ? std::max(cell.width, 5)
                          : cell.mask != nullptr      ? CellWidth(cell.mask)
                                                      : 1;
        fields.push_back({cell.row, cell.col, cell.col + width - 1});
    }
    return fields;
}

// The fields of a value page's table but the one at `self` (echo cells and masks).
template <typename Value>
std::vector<FieldCells> OtherFields(std::span<const Value> values, ptrdiff_t self) {
    std::vector<FieldCells> fields;
    for (ptrdiff_t k = 0; k < std::ssize(values); ++k) {
        const Value& value = values[static_cast<size_t>(k)];
        if (k == self || value.mask == nullptr) {
            continue;
        }
        if constexpr (requires { value.echoRow; }) {
            fields.push_back(
                {value.echoRow, value.echoCol, value.echoCol + CellWidth(value.mask) - 1});
        } else {
            fields.push_back({value.row, value.col, value.col + CellWidth(value.mask) - 1});
        }
    }
    return fields;
}

} // namespace

void PrintCells(std::span<const ResultCell> cells) {
    PrintCells(ui::Quantities(), cells);
}

void PrintCells(const model::Quantities& q, std::span<const ResultCell> cells) {
    const std::vector<FieldCells> fields = FieldsOf(cells);
    for (size_t k = 0; k < cells.size(); ++k) {
        const ResultCell& cell = cells[k];
        if (cell.mask == nullptr && cell.unit == CellUnit::None) {
            runtime::Locate(cell.row, cell.col);
            ui::PrintNumber(cell.value(q));
            continue;
        }
        std::vector<FieldCells> others = fields;
        others.erase(others.begin() + static_cast<ptrdiff_t>(k));
        const CellMask shown = MaskOf(q, cell);
        WriteValue(cell.row, cell.col, shown.mask, shown.value, others);
    }
}

void DrawUnderlines(std::span<const Underline> lines, int colour) {
    for (const Underline& line : lines) {
        runtime::Line(line.x1, line.y, line.x2, line.y, colour);
        if (line.doubled) {
            runtime::Line(line.x1, line.y + 2, line.x2, line.y + 2, colour);
        }
    }
}

bool Undefined(float value) {
    return !std::isfinite(value);
}

void ReportUndefined(const ui::Theme& theme, const char* sentence) {
    ClearPromptLine();
    // The sentence ends before the blinking prompt, which stands before the RETURN key box.
    constexpr int kPromptX = 450;
    constexpr int kSentenceWidth = kPromptX - 5 - 4;
    if (runtime::KitTextWidth(gfx::kFontBar, 1, sentence) <= kSentenceWidth) {
        runtime::KitText(5, 466, theme.PromptColour1, gfx::kFontBar, 1, sentence);
    } else {
        runtime::KitText(5, 469, theme.PromptColour1, gfx::kFontSmall, 0, sentence);
    }
    BlinkForKey({.x = kPromptX,
                 .y = 466,
                 .font = gfx::kFontBar,
                 .spacing = 1,
                 .questionColour = theme.AccentColour,
                 .invertedColour = theme.AccentColour,
                 .eraseColour = theme.BgColour});
    ClearPromptLine();
}

const char* const kUndefinedGeneral =
    "Mit diesen Werten wird ein Nenner null; die mit % markierten Ergebnisse sind nicht definiert.";

bool ReportUndefinedResults(const model::Quantities& q, const ui::Theme& theme,
                            std::span<const model::QuantityRef> results,
                            std::span<const ResultCause> causes) {
    const bool any = std::any_of(results.begin(), results.end(),
                                 [&q](model::QuantityRef result) { return Undefined(q.*result); });
    if (!any) {
        return false;
    }
    const auto cause = std::find_if(causes.begin(), causes.end(),
                                    [&q](const ResultCause& c) { return c.holds(q); });
    ReportUndefined(theme, cause != causes.end() ? cause->sentence : kUndefinedGeneral);
    return true;
}

std::string ResistanceText(double ohms) {
    return model::FormatResistance(model::Store(ohms));
}

std::string CapacitanceText(double farads) {
    return model::FormatCapacitance(model::Store(farads));
}

void SidePanel(const char* label, int boxRight) {
    DrawHintPanelLabel(label, boxRight);
}

} // namespace lessons
