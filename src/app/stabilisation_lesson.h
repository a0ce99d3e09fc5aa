// Menu key "s": the lesson on the temperature stabilisation of the base current.
#pragma once

namespace app {

// Draws the lesson's screen with its first page, pages with the arrows and ends by starting
// lesson 1, 2 or 3 or by entering the main menu.
[[noreturn]] void StabilisationLesson();

} // namespace app
