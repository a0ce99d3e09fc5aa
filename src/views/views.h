// The signal views drawn from a circuit's results, and the pages of the temperature-stabilisation
// lesson. A view is told its circuit and values by its caller.
#pragma once

#include "model/values.h"

namespace views {

// The quiescent lines of the oscillogram, in pixel rows: the output level UC0 and the input
// level (UB0, or URE for circuit 4).
struct Levels {
    float yOut = 0, yIn = 0;
};
Levels QuiescentLevels(int circuit, const model::Quantities& q);

// The pages of the up and down arrows during a lesson; they draw into the hint panel for the
// circuit (1 to 6, 0 when none) and its values (circuit 2 gets the curve with emitter
// capacitor). The oscillogram returns its quiescent lines.
Levels Oscillogram(int circuit, const model::Quantities& q);
void FrequencyResponse(int circuit, const model::Quantities& q);

// The frequency response's curve at f in Hz, as the part of the flat output that passes (1 in
// the flat part), with nothing drawn. Circuits 1, 3 and 4: the high-pass of Ck and reing.
// Circuits 2, 5 and 6: |u2/u1| of the stage's small-signal model (the transistor as rBE, ß∙ib
// and rCE; Rgen, Ck, the base's resistors, RE with CE or CB, Ra) over its mid-band value.
// NaN where the curve is undefined (a capacitor or resistance of zero).
double ResponseFraction(int circuit, const model::Quantities& q, double f);

// The voltage arrows URa, UCE and URE of circuit 4, drawn over its oscillogram from the
// quiescent lines. The oscillogram calls it last for circuit 4.
void LevelArrows(const Levels& levels);

// The screen of the stabilisation lesson: the frame with its three schematic columns (without
// the explanation), each schematic drawn by the caller's function at the column's origin, and
// the two explanation pages bound to the up and down arrows.
using StabilisationSchematic = void (*)(int circuit, float originX, float originY, float labelCol,
                                        float labelRow);
void DrawStabilisationScreen(StabilisationSchematic drawSchematic);
void StabilisationPage1();
void StabilisationPage2();

} // namespace views
