// The interpreter of the layout tables.
#include "ui/text_row.h"

#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/prompts.h"

namespace ui {

void DrawRows(std::span<const TextRow> rows) {
    for (const TextRow& row : rows) {
        const int colour = row.role != nullptr ? Colours().*row.role : gfx::kCurrentColour;
        switch (row.kind) {
        case TextRow::Text:
            runtime::KitText(row.x, row.y, colour, row.font, row.spacing, row.text);
            break;
        case TextRow::Line:
            runtime::Line(row.x, row.y, row.x2, row.y2, colour);
            break;
        case TextRow::Box:
            runtime::Box(row.x, row.y, row.x2, row.y2, colour);
            break;
        case TextRow::Filled:
            runtime::FilledBox(row.x, row.y, row.x2, row.y2, colour);
            break;
        case TextRow::Key:
            KeyBox(row.x, row.y, row.x2, row.y2);
            break;
        }
    }
}

} // namespace ui
