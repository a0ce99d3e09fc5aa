// Unit formatting of resistances and capacitances: the value in ohms or farads as the sheet
// shows it, with the unit prefix of its range ("4.7kΩ", "0.211µF").
#pragma once

#include <string>

namespace model {

std::string FormatResistance(float ohms);
std::string FormatCapacitance(float farads);

// The mask and the scaled value those texts are made of ("#.#kΩ" and 4.7 for 4700 Ω), for a
// sheet that places the value's field by itself.
struct UnitValue {
    const char* mask;
    double value;
};
UnitValue ResistanceInUnits(float ohms);
UnitValue CapacitanceInUnits(float farads);

} // namespace model
