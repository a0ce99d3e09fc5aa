// The remaining shell screens: the overview, the notes and print-advice pages, the exit
// confirmation.
#pragma once

#include <span>

#include "ui/state.h"

namespace app {

[[noreturn]] void ShowOverview();
void ShowRvVariants();
void ShowDividerVariants();
// The lesson a key of the overview starts, from its numeric value and OverviewVariant: "1" to
// "4", "5v"/"5s", "6v"/"6s"; nullptr for every other value (the key leads to the main menu).
const char* OverviewLessonId(float choice, float variant);

void NotesPage();
void PrintAdvicePage();

// Ends the program or returns to the main menu; never returns to its caller.
[[noreturn]] void ExitConfirmation();

// Key boxes and the RETURN sign shared by the bars.
void KeyBox(int x1, int y1, int x2, int y2); // outline in KeyBoxColour, filled in KeyFillColour

// The RETURN sign built from three font-31 kit texts (spacing 1): the arrow head (code 7) at
// (x, y + 3), "─" at (x + 4, y) and "┘" at (x + 10, y - 1), y being the text line it sits in.
void ReturnSign(int x, int y, int colour);

// One shape or text of a bar or panel layout; a table of them is drawn in order. Texts stand at
// (x1, y1) in kit font `font`; lines and boxes without a role take the current colour; key boxes
// are KeyBox outlines with their fill.
struct BarStep {
    enum Kind { Line, Box, Filled, Key, Text } kind;
    int x1, y1, x2, y2;
    ui::Role role = nullptr;
    int font = 31, spacing = 1;
    const char* text = nullptr;
};
void DrawBarSteps(std::span<const BarStep> steps);

} // namespace app
