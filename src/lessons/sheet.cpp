// Interpreters for the sheet tables and the own-values engine.
#include "lessons/sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/lesson_frame.h"
#include "app/menu.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "model/number_format.h"
#include "model/units.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "ui/print.h"

namespace lessons {

using namespace ui;
using namespace app;

namespace {

// The placement values are floats; the kit takes whole pixels.
int RoundCoordOf(float value) {
    return gfx::RoundCoord(value);
}

} // namespace

void DrawKitLines(std::span<const KitLine> lines) {
    for (const KitLine& line : lines) {
        runtime::KitText(line.y, line.x, ui::Colours().*line.role, line.font, line.spacing,
                         line.text);
        runtime::ServeEvents();
    }
}

void PrintForm(std::span<const FormRow> rows, int col) {
    for (const FormRow& row : rows) {
        runtime::Locate(row.row, col);
        runtime::PrintText(row.text);
        if (row.lineEnd) {
            runtime::NewLine();
        }
        runtime::ServeEvents();
    }
}

namespace {

int CellWidth(const std::string& text) {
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
        col = std::max(1, kSheetLastColumn - width + 1);
    }
    runtime::Locate(row, col);
    runtime::PrintText(text);
    runtime::ServeEvents();
}

} // namespace

void WriteValue(int row, int col, const char* mask, double value) {
    std::string text = model::FormatUsing(mask, value);
    if (col + CellWidth(text) - 1 > kSheetLastColumn) {
        text = model::FormatUsing(mask, std::numeric_limits<double>::quiet_NaN());
    }
    PrintInSheet(row, col, text);
}

void SheetText(int x, int y, int colour, const std::string& text, int rightX) {
    if (x + runtime::KitTextWidth(1, 16, text) - 1 <= rightX) {
        runtime::KitText(y, x, colour, 1, 16, text);
    } else {
        const int width = runtime::KitTextWidth(32, 0, text);
        x = std::max(1, std::min(x, rightX - width + 1));
        runtime::KitText(y + 4, x, colour, 32, 0, text);
    }
    runtime::ServeEvents();
}

void PrintCells(std::span<const ResultCell> cells) {
    for (const ResultCell& cell : cells) {
        if (cell.text != nullptr) {
            PrintInSheet(cell.row, cell.col, *cell.text);
        } else if (cell.mask == nullptr) {
            runtime::Locate(cell.row, cell.col);
            ui::PrintNumber(cell.value());
            runtime::ServeEvents();
        } else {
            WriteValue(cell.row, cell.col, cell.mask, cell.value());
        }
    }
}

void DrawUnderlines(std::span<const Underline> lines, int colour) {
    for (const Underline& line : lines) {
        runtime::Line(line.x1, line.y, line.x2, line.y, colour);
        if (line.doubled) {
            runtime::Line(line.x1, line.y + 2, line.x2, line.y + 2, colour);
        }
        runtime::ServeEvents();
    }
}

float InputEntry() {
    std::string typed = runtime::InputText();
    const auto value = static_cast<float>(gfx::TextToNumber(typed));
    ui::Program().texts.Entries.push_back(std::move(typed));
    return value;
}

void RunOwnValues(void (*pageStart)(), std::span<const ValueField> fields) {
restart:
    ui::Program().texts.Entries.clear();
    pageStart();
    for (const ValueField& field : fields) {
        DrawKitLines(field.hints);
        if (field.before != nullptr) {
            field.before();
        }
        runtime::Locate(field.row, field.col);
        const float entry = InputEntry();
        if (entry == 0.0f) {
            switch (field.rule) {
            case ZeroRule::LeaveLesson:
                EnterMainMenu();
            case ZeroRule::Restart:
                goto restart;
            case ZeroRule::TakeDefault:
                ui::Quantities().*field.value =
                    field.defaultValue != nullptr ? field.defaultValue() : 0.0f;
                break;
            }
        } else {
            ui::Quantities().*field.value = entry;
        }
        WriteValue(field.echoRow, field.echoCol, field.mask, ui::Quantities().*field.value);
        if (field.after != nullptr) {
            field.after();
        }
    }
}

bool Undefined(float value) {
    return !std::isfinite(value);
}

void ReportUndefined(const char* sentence) {
    ClearPromptLine();
    // The sentence ends before the blinking prompt, which stands before the RETURN key box.
    constexpr int kPromptX = 450;
    constexpr int kSentenceWidth = kPromptX - 5 - 4;
    if (runtime::KitTextWidth(31, 1, sentence) <= kSentenceWidth) {
        runtime::KitText(466, 5, ui::Colours().PromptColour1, 31, 1, sentence);
    } else {
        runtime::KitText(469, 5, ui::Colours().PromptColour1, 32, 0, sentence);
    }
    BlinkForKey({.x = kPromptX,
                 .y = 466,
                 .font = 31,
                 .spacing = 1,
                 .questionColour = ui::Colours().AccentColour,
                 .invertedColour = ui::Colours().AccentColour,
                 .eraseColour = ui::Colours().BgColour});
    ClearPromptLine();
}

const char* const kUndefinedGeneral =
    "Mit diesen Werten wird ein Nenner null; die mit % markierten Ergebnisse sind nicht definiert.";

bool ReportUndefinedResults(std::span<const model::QuantityRef> results,
                            std::span<const UndefinedCause> causes) {
    bool any = false;
    for (const model::QuantityRef result : results) {
        any = any || Undefined(ui::Quantities().*result);
    }
    if (!any) {
        return false;
    }
    for (const UndefinedCause& cause : causes) {
        if (cause.holds()) {
            ReportUndefined(cause.sentence);
            return true;
        }
    }
    ReportUndefined(kUndefinedGeneral);
    return true;
}

std::string ResistanceText(double ohms) {
    return model::FormatResistance(model::Store(ohms));
}

std::string CapacitanceText(double farads) {
    return model::FormatCapacitance(model::Store(farads));
}

void Prompt(int x, int y, int font, int spacing, std::string_view text) {
    ClearPromptLine();
    runtime::KitText(y, x, ui::Colours().AccentColour, font, spacing, text);
    runtime::ServeEvents();
}

void ReturnSignPrompt(std::string_view text) {
    Prompt(5, 466, 31, 1, text);
    runtime::KitText(470, 30, ui::Colours().AccentColour, 31, 1, gfx::kGlyphReturnHead);
    runtime::KitText(467, 34, ui::Colours().AccentColour, 31, 1, "─");
    runtime::KitText(466, 40, ui::Colours().AccentColour, 31, 1, "┘");
    runtime::ServeEvents();
}

void ShowUBLabel() {
    runtime::KitText(RoundCoordOf(ui::Program().placement.OriginY) + 19,
                     RoundCoordOf(ui::Program().placement.OriginX) + 175, ui::Colours().TitleColour,
                     31, 1, ui::Program().texts.UBLabelText);
    runtime::ServeEvents();
}

void SidePanel(const char* label, int boxRight) {
    runtime::FilledBox(421, 208, 638, 463, ui::Colours().BgColour);
    runtime::KitText(210, 424, ui::Colours().FgColour, 31, 1, label);
    runtime::Box(420, 207, boxRight, 223, ui::Colours().FgColour);
    runtime::ServeEvents();
}

void RunSampleValues(std::span<const SampleValue> values) {
    for (const SampleValue& step : values) {
        DrawKitLines(step.hints);
        if (step.before != nullptr) {
            step.before();
        }
        ui::Quantities().*step.value = step.compute != nullptr ? step.compute() : step.sample;
        if (step.mask != nullptr) {
            WriteValue(step.row, step.col, step.mask, ui::Quantities().*step.value);
        }
        if (step.after != nullptr) {
            step.after();
        }
        runtime::ServeEvents();
    }
}

} // namespace lessons
