// Interpreters for the sheet tables and the own-values engine.
#include "lessons/sheet.h"

#include <cmath>

#include "display/canvas.h"
#include "display/cells.h"
#include "display/draw.h"
#include "display/keys.h"
#include "display/kit.h"
#include "shell/lesson_frame.h"
#include "shell/menu.h"

namespace lessons {

using namespace shell;

void DrawKitLines(std::span<const KitLine> lines) {
    for (const KitLine& line : lines) {
        display::KitText(line.y, line.x, *line.role, line.font, line.spacing, line.text);
        display::ServeEvents();
    }
}

void PrintForm(std::span<const FormRow> rows, int col) {
    for (const FormRow& row : rows) {
        display::Locate(row.row, col);
        display::PrintText(row.text);
        if (row.lineEnd) {
            display::NewLine();
        }
        display::ServeEvents();
    }
}

void WriteValue(int row, int col, const char* mask, double value) {
    display::Locate(row, col);
    display::PrintUsing(mask, value);
    display::ServeEvents();
}

void PrintCells(std::span<const ResultCell> cells) {
    for (const ResultCell& cell : cells) {
        WriteValue(cell.row, cell.col, cell.mask, cell.value());
    }
}

void DrawUnderlines(std::span<const Underline> lines, int colour) {
    for (const Underline& line : lines) {
        display::Line(line.x1, line.y, line.x2, line.y, colour);
        if (line.doubled) {
            display::Line(line.x1, line.y + 2, line.x2, line.y + 2, colour);
        }
        display::ServeEvents();
    }
}

void RunOwnValues(void (*pageStart)(), std::span<const ValueField> fields) {
restart:
    pageStart();
    for (const ValueField& field : fields) {
        DrawKitLines(field.hints);
        if (field.before != nullptr) {
            field.before();
        }
        display::Locate(field.row, field.col);
        const float entry = display::InputNumber();
        if (entry == 0.0f) {
            switch (field.rule) {
            case ZeroRule::LeaveLesson:
                EnterMainMenu();
            case ZeroRule::Restart:
                goto restart;
            case ZeroRule::TakeDefault:
                *field.value = field.defaultValue != nullptr ? field.defaultValue() : 0.0f;
                break;
            }
        } else {
            *field.value = entry;
        }
        WriteValue(field.echoRow, field.echoCol, field.mask, *field.value);
        if (field.after != nullptr) {
            field.after();
        }
    }
}

bool Undefined(float value) { return !std::isfinite(value); }

void ReportUndefined(const char* sentence) {
    ClearPromptLine();
    display::KitText(466, 5, PromptColour1, 31, 1, sentence);
}

} // namespace lessons
