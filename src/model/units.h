// Unit formatting of resistances and capacitances: RValue -> RText, CValue -> CText.
#pragma once

namespace shell {

void FormatResistance();
void FormatCapacitance();

} // namespace shell
