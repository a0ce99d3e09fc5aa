// The dimensioning of the eight circuits as pure functions: each takes the quantities with the
// design values set and returns them with the results worked out, with nothing drawn and nothing
// kept. Every formula is evaluated in double from the float values and rounded by Store where it
// is stored, in the order the sheet works it out, so a page that prints from the returned
// quantities shows exactly what it showed when it computed them itself.
//
// A page that asks something in the middle of its dimensioning (the factor Ra/RE and Rgen in
// lesson 2, Rgen in lessons 5v and 5s) computes in stages, one function per stage; a stage reads
// the results of the stages before it. Lessons 6v and 6s end with the levels the signal views
// draw, after the sheet is printed.
#pragma once

#include "model/values.h"

namespace model {

// π as the formulas use it, a single-precision constant like every value the program keeps.
constexpr float kPI = 3.1415927f;

// Circuit 1, the common-emitter stage with the base series resistor Rv: URa = UB - UCE,
// Ra = URa/Ic, Ib = Ic/B, Rv = (UB - UBE)/Ib, reing = Rv ║ rBE, Ck, rausg = Ra ║ rCE,
// vu = ß∙rausg/reing; UC0 = UCE and UB0 = UBE for the views.
Quantities ComputeCircuit1(Quantities v);

// Circuit 2, the common-emitter stage with RE/CE and the divider R1/Rq, in the stages of its page:
// the currents (URa = UB - UC0, Ra, Ib, Iq = q∙Ib); after the factor Ra/RE the divider (RE,
// URE = Ic∙RE, UB0 = URE + UBE, Rq, R1, reing = R1 ║ Rq ║ rBE, Ck with √2, rausg,
// vu = ß∙rausg/rBE (the base takes only the part of i1 that does not flow into R1 ║ Rq),
// UB - UB0, Ib + Iq);
// after Rgen the emitter capacitor CE = √2∙ß / (2∙π∙fgu∙(rBE + Rgen)).
Quantities ComputeCircuit2Currents(Quantities v);
Quantities ComputeCircuit2Divider(Quantities v);
Quantities ComputeCircuit2CE(Quantities v);

// Circuit 3, voltage feedback through R1 from the collector: Ib, Iq, Ra = URa/(Iq + Ic + Ib),
// Rq = UBE/Iq, R1 = (UCE - UBE)/(Ib + Iq), rausg = Ra ║ rCE ║ R1, vu' = ß∙rausg/rBE, R1/vu',
// re = Rq ║ rBE (kept in RE), reing = R1/vu' ║ re, Ck, k = re/(R1 + re), UC0 = UCE, UB0 = UBE,
// UCE - UBE and Ib + Iq.
Quantities ComputeCircuit3(Quantities v);

// Circuit 4, the unbridged RE with the wanted gain vu: U2 = UB/(1 + vu), UCE = UB/2,
// URE = U2/2, UC0, URa = vu∙U2/2, UB0; Ra = URa/Ic, RE = Ra/vu, the base divider, rausg.
Quantities ComputeCircuit4(Quantities v);

// Circuits 5v and 5s, the emitter followers, up to the coupling capacitor: vu = 1,
// RE = Ra = URE/Ic, then Ib, UB0, Rv = (UB - UB0)/Ib, rBE + ß∙RE and reing = Rv ║ (rBE + ß∙RE)
// and Ck (5v), or the base divider (5s).
Quantities ComputeCircuit5v(Quantities v);
Quantities ComputeCircuit5s(Quantities v);
// Both followers after Rgen: Rg = (Rgen + rBE)/ß, rausg = RE ║ Rg, and for the views UC0 = URE
// and URa = UB - URE.
Quantities ComputeFollowerOutput(Quantities v);

// Circuits 6v and 6s, the common-base stages: URa = (UB - UCE)/(1/15 + 1) and Ra = URa/Ic (the
// voltage left by UCE shared 15 : 1 between Ra and RE), RE = Ra/15, Ib, URE, UC0, UB0 = URE + UBE;
// then Rv = (UB - UB0)/Ib and Rq = R1 = 0 (6v) or Iq, Ib + Iq, Rq, R1 and Rv = 0 (6s); then
// rB = rBE/ß, reing = RE ║ rB, Ck and CB each twice as large (their cut-offs add up to fgu),
// rausg = Ra ║ rCE and vu = ß∙rausg/rBE.
Quantities ComputeCircuit6v(Quantities v);
Quantities ComputeCircuit6s(Quantities v);
// After the sheet of 6v or 6s: the output level the signal views draw, UC0 = URE + UCE (their
// lower level is the emitter's, URE; UB0 keeps the sheet's base potential).
Quantities ComputeCommonBaseViewLevels(Quantities v);

} // namespace model
