// One row of a screen's layout table: a kit text, or a line, box, filled box or key box of a bar
// or panel. Texts are written {x, y, font, colour role, spacing, text} as the pages list them;
// shapes {kind, x1, y1, x2, y2, role}, and a text among shapes {Text, x, y, 0, 0, role, font,
// spacing, text}. A table of rows is drawn in order.
#pragma once

#include <span>

#include "gfx/kit.h"
#include "ui/layout.h"
#include "ui/state.h"

namespace ui {

struct TextRow {
    enum Kind { Text, Line, Box, Filled, Key };

    Kind kind = Text;
    int x = 0, y = 0;    // a text's position, a shape's first corner
    int x2 = 0, y2 = 0;  // a shape's second corner
    Role role = nullptr; // a shape without a role takes the current colour
    int font = gfx::kFontBar;
    int spacing = 1; // for fonts 1 and 2 the glyph height, as for KitText
    const char* text = nullptr;

    constexpr TextRow() = default;
    // A kit text.
    constexpr TextRow(int x, int y, int font, Role role, int spacing, const char* text)
        : x(x), y(y), role(role), font(font), spacing(spacing), text(text) {}
    // A shape, or a text in a table of shapes; key boxes are KeyBox outlines with their fill.
    constexpr TextRow(Kind kind, int x1, int y1, int x2, int y2, Role role = nullptr,
                      int font = gfx::kFontBar, int spacing = 1, const char* text = nullptr)
        : kind(kind), x(x1), y(y1), x2(x2), y2(y2), role(role), font(font), spacing(spacing),
          text(text) {}
    // A shape over one of the named areas.
    constexpr TextRow(Kind kind, const Rect& area, Role role = nullptr)
        : TextRow(kind, area.x1, area.y1, area.x2, area.y2, role) {}
};

// Draws the rows in order.
void DrawRows(std::span<const TextRow> rows);

} // namespace ui
