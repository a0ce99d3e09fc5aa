// The signal views drawn from a lesson's results, and the pages of the temperature-stabilisation
// lesson.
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

// The screen of the stabilisation lesson: the frame with its three schematic columns (without
// the explanation), each schematic drawn by the caller's function at the column's origin, and
// the two explanation pages bound to the up and down arrows.
using StabilisationSchematic = void (*)(int circuit, float originX, float originY, float labelCol,
                                        float labelRow);
void DrawStabilisationScreen(StabilisationSchematic drawSchematic);
void StabilisationPage1();
void StabilisationPage2();

} // namespace views
