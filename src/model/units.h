// Unit formatting of resistances and capacitances: the value in ohms or farads as the sheet
// shows it, with the unit prefix of its range ("4.7kΩ", "0.211µF").
#pragma once

#include <string>

namespace model {

std::string FormatResistance(float ohms);
std::string FormatCapacitance(float farads);

} // namespace model
