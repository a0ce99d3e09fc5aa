// Leaving for the main menu. Whatever screen runs unwinds to the main loop, the one place that
// catches it and draws the menu again; the runtime's ProgramEnd ends the program the same way.
#pragma once

namespace ui {

// What the flow helper throws.
struct ReturnToMenu {};

// Leaves whatever screen runs for the main menu.
[[noreturn]] void EnterMainMenu();

} // namespace ui
