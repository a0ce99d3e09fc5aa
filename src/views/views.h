// The signal views drawn from a lesson's results, and the temperature-stabilisation lesson.
#pragma once

namespace views {

// Pages bound to the up and down arrows by the lesson frame; they draw into the hint panel and
// pick their circuit by MenuChoice (lesson 2 gets the curve with emitter capacitor).
void Oscillogram();
void FrequencyResponse();

// Menu key "s": the lesson on the temperature stabilisation of the base current. Ends by
// starting lesson 1, 2 or 3 or by entering the main menu.
[[noreturn]] void StabilisationLesson();

} // namespace views
