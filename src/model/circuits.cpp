// The formulas of the eight circuits, in the order their sheets work them out. The statements
// are written so that each operation is the one the sheet has always done: the first operand
// made double, the rest following in double, the result stored through Store.
#include "model/circuits.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace model {

namespace {

// A result worked out from an undefined one is undefined: where a formula would hide an infinite
// operand (1/∞ is 0, so a parallel circuit or a reciprocal would show a number), the result is
// NaN, which the sheets show by the overflow marker.
double From(std::initializer_list<float> operands, double value) {
    for (const float operand : operands) {
        if (!std::isfinite(operand)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
    return value;
}

// The design values in the units of the formulas: IcA = Ic / 1000 (mA to A), rCEOhm and rBEOhm
// = 1000∙rCE and 1000∙rBE (kΩ to Ω).
void ConvertDesignValues(Quantities& v) {
    v.IcA = Store(static_cast<double>(v.Ic) / 1000.0);
    v.rCEOhm = Store(1000.0 * v.rCE);
    v.rBEOhm = Store(1000.0 * v.rBE);
}

// The base divider of a stage with the emitter resistor RE (circuits 4 and 5s), from IcA, B, q,
// URE, UBE, UB, RE, rBEOhm and fgu: Ib = Ic/B, Iq = q∙Ib, UB0 = URE + UBE, Rq = UB0/Iq,
// R1 = (UB - UB0)/(Ib + Iq), Rin = rBE + ß∙RE, reing = R1 ║ Rq ║ Rin and Ck.
void ComputeBaseDivider(Quantities& v) {
    v.Ib = Store(v.IcA / static_cast<double>(v.B));
    v.Iq = Store(static_cast<double>(v.Ib) * v.q);
    v.UB0 = Store(static_cast<double>(v.URE) + v.UBE);
    v.UBMinusUB0 = Store(static_cast<double>(v.UB) - v.UB0);
    v.IbPlusIq = Store(static_cast<double>(v.Ib) + v.Iq);
    v.Rq = Store(From({v.UB0, v.Iq}, v.UB0 / static_cast<double>(v.Iq)));
    v.R1 = Store(From({v.UBMinusUB0, v.IbPlusIq}, v.UBMinusUB0 / static_cast<double>(v.IbPlusIq)));
    v.Rin = Store(static_cast<double>(v.RE) * v.B + v.rBEOhm);
    v.reing = Store(From({v.R1, v.Rq, v.Rin}, 1.0 / (1.0 / v.R1 + 1.0 / v.Rq + 1.0 / v.Rin)));
    v.Ck = Store(From({v.reing}, 1.0 / (2.0 * kPI * v.fgu * v.reing)));
}

// The emitter follower's first step: the gain is 1 and RE = URE / Ic, which is also Ra.
void ComputeFollowerRE(Quantities& v) {
    v.vu = 1;
    v.RE = Store(v.URE / static_cast<double>(v.IcA));
    v.Ra = v.RE;
}

// The common-base stage: the voltage left over by UCE is shared between Ra and RE in the ratio
// 15 : 1.
void ComputeCollectorSide(Quantities& v) {
    v.URa = Store((static_cast<double>(v.UB) - v.UCE) / (1.0 / 15.0 + 1.0));
    v.Ra = Store(static_cast<double>(v.URa) / v.IcA);
}

// RE = Ra/15, Ib, URE, UC0, UB0 = URE + UBE.
void ComputeEmitterSide(Quantities& v) {
    v.RE = Store(static_cast<double>(v.Ra) / 15.0);
    v.Ib = Store(static_cast<double>(v.IcA) / v.B);
    v.URE = Store(static_cast<double>(v.RE) * v.IcA);
    v.UC0 = Store(static_cast<double>(v.URE) + v.UCE);
    v.UB0 = Store(static_cast<double>(v.URE) + v.UBE);
}

// rB = rBE/ß, reing = RE ║ rB, Ck, CB, rausg = Ra ║ rCE, vu = ß∙rausg/rBE. Ck and CB lie in
// one loop with rBE (the signal current through Ck returns through the transistor, rBE and CB),
// so their cut-off frequencies add up: each is made twice as large, for -3 dB at fgu/2 alone
// and at fgu together.
void ComputeSignalSide(Quantities& v) {
    v.rB = Store(static_cast<double>(v.rBEOhm) / v.B);
    v.reing = Store(
        From({v.rB, v.RE}, static_cast<double>(v.rB) * v.RE / (static_cast<double>(v.rB) + v.RE)));
    v.Ck = Store(From({v.reing}, 2.0 / (2.0 * kPI * v.fgu * v.reing)));
    v.CB = Store(2.0 / (2.0 * kPI * v.fgu * v.rBEOhm));
    v.rausg = Store(From({v.Ra}, static_cast<double>(v.rCEOhm) * v.Ra /
                                     (static_cast<double>(v.rCEOhm) + v.Ra)));
    v.vu = Store(From({v.rausg}, static_cast<double>(v.B) * v.rausg / v.rBEOhm));
}

} // namespace

// --- Circuit 1 ---------------------------------------------------------------------------------

Quantities ComputeCircuit1(Quantities v) {
    ConvertDesignValues(v);
    v.URa = Store(static_cast<double>(v.UB) - v.UCE);
    v.UC0 = v.UCE;
    v.UB0 = v.UBE;
    v.Ra = Store(static_cast<double>(v.URa) / v.IcA);
    v.Ib = Store(static_cast<double>(v.IcA) / v.B);
    v.Rv = Store(From({v.Ib}, (static_cast<double>(v.UB) - v.UBE) / v.Ib));
    v.reing = Store(From({v.Rv}, static_cast<double>(v.rBEOhm) * v.Rv /
                                     (static_cast<double>(v.rBEOhm) + v.Rv)));
    v.Ck = Store(From({v.reing}, 1.0 / (2.0 * kPI * v.fgu * v.reing)));
    v.rausg = Store(From({v.Ra}, static_cast<double>(v.rCEOhm) * v.Ra /
                                     (static_cast<double>(v.rCEOhm) + v.Ra)));
    v.vu = Store(From({v.rausg, v.reing}, static_cast<double>(v.rausg) * v.B / v.reing));
    return v;
}

// --- Circuit 2 ---------------------------------------------------------------------------------

Quantities ComputeCircuit2Currents(Quantities v) {
    ConvertDesignValues(v);
    v.URa = Store(static_cast<double>(v.UB) - v.UC0);
    v.Ra = Store(static_cast<double>(v.URa) / v.IcA);
    v.Ib = Store(static_cast<double>(v.IcA) / v.B);
    v.Iq = Store(static_cast<double>(v.Ib) * v.q);
    return v;
}

Quantities ComputeCircuit2Divider(Quantities v) {
    v.RE = Store(static_cast<double>(v.Ra) / v.RaREFactor);
    v.URE = Store(static_cast<double>(v.RE) * v.IcA);
    v.UB0 = Store(static_cast<double>(v.RE) * v.IcA + v.UBE);
    v.Rq = Store(From({v.UB0, v.Iq}, static_cast<double>(v.UB0) / v.Iq));
    v.R1 = Store(From({v.UB0, v.Ib, v.Iq},
                      (static_cast<double>(v.UB) - v.UB0) / (static_cast<double>(v.Ib) + v.Iq)));
    v.reing = Store(From({v.R1, v.Rq}, 1.0 / (1.0 / v.R1 + 1.0 / v.Rq + 1.0 / v.rBEOhm)));
    // Ck and CE both shape the low end, so each is made √2 times larger.
    v.Ck = Store(From({v.reing}, (1.0 / (2.0 * kPI * v.fgu * v.reing)) * std::sqrt(2.0)));
    v.rausg = Store(From({v.Ra}, static_cast<double>(v.rCEOhm) * v.Ra /
                                     (static_cast<double>(v.rCEOhm) + v.Ra)));
    // Only the part of i1 that does not flow into R1 ║ Rq reaches the base: ib = u1/rBE.
    v.vu = Store(From({v.rausg}, static_cast<double>(v.rausg) * v.B / v.rBEOhm));
    v.UBMinusUB0 = Store(static_cast<double>(v.UB) - v.UB0);
    v.IbPlusIq = Store(static_cast<double>(v.Ib) + v.Iq);
    return v;
}

Quantities ComputeCircuit2CE(Quantities v) {
    v.CE = Store(static_cast<double>(v.B) * std::sqrt(2.0) /
                 (2.0 * kPI * v.fgu * (static_cast<double>(v.rBEOhm) + v.Rgen)));
    return v;
}

// --- Circuit 3 ---------------------------------------------------------------------------------

Quantities ComputeCircuit3(Quantities v) {
    ConvertDesignValues(v);
    v.URa = Store(static_cast<double>(v.UB) - v.UCE);
    v.Ib = Store(static_cast<double>(v.IcA) / v.B);
    v.Iq = Store(static_cast<double>(v.Ib) * v.q);
    v.Ra = Store(From({v.Iq, v.Ib}, v.URa / (static_cast<double>(v.Iq) + v.IcA + v.Ib)));
    v.Rq = Store(From({v.Iq}, static_cast<double>(v.UBE) / v.Iq));
    v.R1 = Store(From({v.Ib, v.Iq},
                      (static_cast<double>(v.UCE) - v.UBE) / (static_cast<double>(v.Ib) + v.Iq)));
    v.rausg = Store(From({v.Ra, v.R1}, 1.0 / (1.0 / v.Ra + 1.0 / v.rCEOhm + 1.0 / v.R1)));
    v.vu = Store(From({v.rausg}, static_cast<double>(v.rausg) * v.B / v.rBEOhm));
    v.R1DivVu = Store(From({v.R1, v.vu}, static_cast<double>(v.R1) / v.vu));
    v.RE = Store(From({v.Rq}, 1.0 / (1.0 / v.Rq + 1.0 / v.rBEOhm)));
    v.reing = Store(From({v.R1DivVu, v.RE}, 1.0 / (1.0 / v.R1DivVu + 1.0 / v.RE)));
    v.Ck = Store(From({v.reing}, 1.0 / (2.0 * kPI * v.fgu * v.reing)));
    v.k = Store(From({v.RE, v.R1}, static_cast<double>(v.RE) / (static_cast<double>(v.R1) + v.RE)));
    v.UC0 = v.UCE;
    v.UB0 = v.UBE;
    v.UCEminusUBE = Store(static_cast<double>(v.UCE) - v.UBE);
    v.IbPlusIq = Store(static_cast<double>(v.Ib) + v.Iq);
    return v;
}

// --- Circuit 4 ---------------------------------------------------------------------------------

Quantities ComputeCircuit4(Quantities v) {
    ConvertDesignValues(v);
    v.U2 = Store(v.UB / (1.0 + v.vu));
    v.UCE = Store(static_cast<double>(v.UB) / 2.0);
    v.URE = Store(static_cast<double>(v.U2) / 2.0);
    v.UC0 = Store(static_cast<double>(v.UCE) + v.URE);
    v.URa = Store(static_cast<double>(v.vu) * v.U2 / 2.0);
    // The oscillogram chooses the column of its level labels by UB0 as well; the divider below
    // computes the same base potential again.
    v.UB0 = Store(static_cast<double>(v.URE) + v.UBE);
    v.Ra = Store(v.URa / static_cast<double>(v.IcA));
    v.RE = Store(v.Ra / static_cast<double>(v.vu));
    ComputeBaseDivider(v);
    v.rausg = Store(From({v.Ra}, static_cast<double>(v.rCEOhm) * v.Ra /
                                     (static_cast<double>(v.rCEOhm) + v.Ra)));
    return v;
}

// --- Circuits 5v and 5s ------------------------------------------------------------------------

Quantities ComputeCircuit5v(Quantities v) {
    ConvertDesignValues(v);
    ComputeFollowerRE(v);
    v.Ib = Store(v.IcA / static_cast<double>(v.B));
    v.UB0 = Store(static_cast<double>(v.URE) + v.UBE);
    v.Rv = Store(From({v.Ib}, (static_cast<double>(v.UB) - v.UB0) / v.Ib));
    v.Rin = Store(static_cast<double>(v.RE) * v.B + v.rBEOhm);
    v.reing = Store(From({v.Rv, v.Rin}, 1.0 / (1.0 / v.Rv + 1.0 / v.Rin)));
    v.Ck = Store(From({v.reing}, 1.0 / (2.0 * kPI * v.fgu * v.reing)));
    return v;
}

Quantities ComputeCircuit5s(Quantities v) {
    ConvertDesignValues(v);
    ComputeFollowerRE(v);
    ComputeBaseDivider(v);
    return v;
}

Quantities ComputeFollowerOutput(Quantities v) {
    v.Rg = Store((static_cast<double>(v.Rgen) + v.rBEOhm) / v.B);
    v.rausg = Store(From({v.RE, v.Rg}, 1.0 / (1.0 / v.RE + 1.0 / v.Rg)));
    v.UC0 = v.URE;
    v.URa = Store(static_cast<double>(v.UB) - v.URE);
    return v;
}

// --- Circuits 6v and 6s ------------------------------------------------------------------------

Quantities ComputeCircuit6v(Quantities v) {
    ConvertDesignValues(v);
    ComputeCollectorSide(v);
    ComputeEmitterSide(v);
    v.Rv = Store(From({v.Ib}, (static_cast<double>(v.UB) - v.UB0) / v.Ib));
    // The base has Rv and no divider; the views tell the two stages apart by this.
    v.Rq = 0;
    v.R1 = 0;
    ComputeSignalSide(v);
    return v;
}

Quantities ComputeCircuit6s(Quantities v) {
    ConvertDesignValues(v);
    ComputeCollectorSide(v);
    ComputeEmitterSide(v);
    v.Iq = Store(static_cast<double>(v.Ib) * v.q);
    v.IbPlusIq = Store(static_cast<double>(v.Ib) + v.Iq);
    v.Rq = Store(From({v.Iq}, static_cast<double>(v.UB0) / v.Iq));
    v.R1 = Store(From({v.Ib, v.Iq},
                      (static_cast<double>(v.UB) - v.UB0) / (static_cast<double>(v.Ib) + v.Iq)));
    v.Rv = 0;
    ComputeSignalSide(v);
    return v;
}

Quantities ComputeCommonBaseViewLevels(Quantities v) {
    v.UC0 = Store(static_cast<double>(v.URE) + v.UCE);
    return v;
}

} // namespace model
