// The remaining shell screens: the overview, the notes and print-advice pages, the exit
// confirmation.
#pragma once

namespace shell {

[[noreturn]] void ShowOverview();
void ShowRvVariants();
void ShowDividerVariants();

void NotesPage();
void PrintAdvicePage();

// Ends the program or returns to the main menu; never returns to its caller.
[[noreturn]] void ExitConfirmation();

// Key boxes and the RETURN sign shared by the bars.
void KeyBox(int x1, int y1, int x2, int y2);  // outline in KeyBoxColour, filled in KeyFillColour

} // namespace shell
