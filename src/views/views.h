// The signal views drawn from a lesson's results, and the temperature-stabilisation lesson.
#pragma once

namespace views {

// Pages bound to the up and down arrows by the lesson frame; they draw into the hint panel and
// pick their circuit by MenuChoice (lesson 2 gets the curve with emitter capacitor).
void Oscillogram();
void FrequencyResponse();

// The voltage arrows URa, UCE and URE of circuit 4, drawn over the oscillogram from the two
// quiescent lines it has just left in OscYOut and OscYIn. The oscillogram calls it last when
// MenuChoice is 4.
void LevelArrows();

// Menu key "s": the lesson on the temperature stabilisation of the base current. Ends by
// starting lesson 1, 2 or 3 or by entering the main menu.
[[noreturn]] void StabilisationLesson();

// The parts of that lesson's screen: the frame with its three schematic columns (without the
// explanation), and the two explanation pages bound to the up and down arrows.
void DrawStabilisationScreen();
void StabilisationPage1();
void StabilisationPage2();

} // namespace views
