// The named quantities of a circuit's dimensioning, in one struct: the design values a learner
// types (or a sample example sets) and the results a sheet works out from them. Values are
// single precision; formulas are evaluated in double from these floats and rounded to float
// where they are stored. The names are the symbols the sheets print.
#pragma once

#include <limits>

namespace model {

struct Quantities {
    // Design values, in the units they are typed in (V, mA, kΩ, Hz).
    float UB = 0, Ic = 0, B = 0, UCE = 0, UBE = 0, rCE = 0, rBE = 0, fgu = 0;
    float q = 0, RaREFactor = 0;

    // Results, in base units (V, A, Ω, F).
    float IcA = 0, rCEOhm = 0, rBEOhm = 0;
    float URa = 0, UC0 = 0, UB0 = 0, URE = 0;
    float Ra = 0, Ib = 0, Rv = 0, reing = 0, Ck = 0, rausg = 0, vu = 0;
    float Iq = 0, RE = 0, Rq = 0, R1 = 0, Rgen = 0, CE = 0, CB = 0;
    // Named quantities that several sheets print: rBE + ß∙RE (the resistance into the base),
    // UB - UB0 (the voltage across R1) and Ib + Iq (the current through R1).
    float Rin = 0, UBMinusUB0 = 0, IbPlusIq = 0;
    // Named quantities of single sheets: R1/vu', the feedback factor k and UCE - UBE
    // (lesson 3), UB / (1 + vu), twice URE (lesson 4), (Rgen + rBE) / ß, the source seen from
    // the emitter (lessons 5), rBE / ß, the base resistance seen from the emitter (lessons 6).
    float R1DivVu = 0, k = 0, UCEminusUBE = 0, U2 = 0, Rg = 0, rB = 0;
};

// One quantity of a dimensioning, for the tables of the sheets ({row, col, mask, &Quantities::Ra}).
using QuantityRef = float Quantities::*;

// Stores a computed double into a float result; the one place results are rounded. A finite
// value beyond the float range becomes an infinity of its sign (the conversion itself would be
// undefined), so that the sheet shows the overflow marker.
inline float Store(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -kMax) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

} // namespace model
