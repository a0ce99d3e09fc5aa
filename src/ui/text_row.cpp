// The interpreter of the layout tables.
#include "ui/text_row.h"

#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/prompts.h"

namespace ui {

namespace {

// A key box row takes the key of the first key glyph (an arrow, the RETURN arrow head) that a
// later text row of the table writes inside it, so that a tap on the box presses that key.
void AddKeyTargetOfBox(std::span<const TextRow> rows, size_t boxIndex) {
    const TextRow& box = rows[boxIndex];
    for (size_t i = boxIndex + 1; i < rows.size() && rows[i].kind != TextRow::Key; ++i) {
        const TextRow& row = rows[i];
        runtime::KeyPress key;
        if (row.kind == TextRow::Text && row.text != nullptr && row.x >= box.x && row.x <= box.x2 &&
            row.y >= box.y && row.y <= box.y2 && KeyOfGlyph(row.text, key)) {
            runtime::AddKeyTarget(box.x, box.y, box.x2, box.y2, key);
            return;
        }
    }
}

} // namespace

void DrawRows(std::span<const TextRow> rows) {
    for (size_t index = 0; index < rows.size(); ++index) {
        const TextRow& row = rows[index];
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
            AddKeyTargetOfBox(rows, index);
            break;
        }
    }
}

} // namespace ui
