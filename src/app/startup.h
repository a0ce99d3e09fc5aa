// Start-up: colour scheme "c", the kit and its fonts, the canvas; then the main loop.
#pragma once

namespace app {

// Start-up: the colour scheme "c", the kit with its working buffer and fonts, the canvas. False
// when the kit could not start; the failure message has then been shown and a key awaited, and
// the program is to end.
bool InitProgram();

// The kit's failure path: the plain text screen with the two-line message from row 1, column 1,
// then a wait for any key.
void ShowKitFailure();

// The main loop: enters the main menu again every time a screen leaves for it. Returns only by
// the ProgramEnd exception.
[[noreturn]] void RunMainLoop();

} // namespace app
