// The main menu: drawing, the blinking prompt, dispatch and the v/s choice.
#pragma once

#include <string_view>

namespace app {

// Draws the menu, waits for a key and hands over; the main loop calls it.
void RunMainMenu();

// Numeric value of a key string: the decimal number it begins with, 0 otherwise.
int KeyNumber(std::string_view key);

} // namespace app
