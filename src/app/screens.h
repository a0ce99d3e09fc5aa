// The remaining shell screens: the overview, the notes and print-advice pages, the exit
// confirmation.
#pragma once

namespace app {

[[noreturn]] void ShowOverview();
void ShowRvVariants();
void ShowDividerVariants();
// The lesson a key of the overview starts, from its number and the variants shown: "1" to
// "4", "5v"/"5s", "6v"/"6s"; nullptr for every other value (the key leads to the main menu).
const char* OverviewLessonId(int choice, bool dividers);

void NotesPage();
void PrintAdvicePage();

// Ends the program or returns to the main menu; never returns to its caller.
[[noreturn]] void ExitConfirmation();

} // namespace app
