// The main menu: drawing, the blinking prompt, dispatch and the v/s choice.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Leaves whatever screen runs for the main menu (unwinds to the main loop).
[[noreturn]] void EnterMainMenu();

// Draws the menu, waits for a key and hands over; the main loop calls it.
void RunMainMenu();

// Numeric value of a key string: the decimal number it begins with, 0 otherwise.
float KeyNumber(std::string_view key);

// The blinking "?"/"¿" prompt shared by the menus: reads keys until one arrives and returns
// it. Colours of the two halves, the erase colour, the half-cycle and the kit font arguments
// are the caller's.
struct BlinkPrompt {
    int x, y;
    int font = 31, spacing = 1;
    int questionColour, invertedColour, eraseColour;
    double halfCycleSeconds = 0.2;
};
std::string BlinkForKey(const BlinkPrompt& prompt);

// VersionLabel at the right end of a bottom bar: (555, 466), font 31, spacing 1, FgColour.
void DrawVersionLabel();

} // namespace app
