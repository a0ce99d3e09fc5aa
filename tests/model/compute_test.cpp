// Each circuit's Compute function on its worked example and on own values, without a canvas: the
// design values of the sample page (or typed own values) go in, and every result the sheet names
// comes out as exactly the float the sheet prints, and through the sheet's own mask (read from
// the lesson's sheet where a result cell shows it) or unit formatter as the text it shows. The
// formulas use + - * / and sqrt only, which IEEE arithmetic rounds correctly, so the exact floats
// are the same on every machine.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "lessons/lesson1.h"
#include "lessons/lesson2.h"
#include "lessons/lesson3.h"
#include "lessons/lesson4.h"
#include "model/circuits.h"
#include "model/number_format.h"
#include "model/units.h"

namespace {

using Q = model::Quantities;

// How the sheet shows a result: in a result cell of the lesson's sheet (its mask and factor read
// from there), with a digit mask a lesson's own step writes (the value x mul / div, as the result
// cells take it), with the resistance or capacitance formatter, or not at all (a level for the
// views or a step the sheet names only in its formula).
struct Shown {
    // The kind decides which of the fields below count: kCell reads sheet, row and col, kMask
    // reads mask, mul and div, and the other kinds read none. It must be named in each
    // initializer, since an empty one would give kCell with a null sheet, which ShownText
    // dereferences.
    enum Kind { kCell, kMask, kOhms, kFarads, kNone } kind;
    const char* mask = nullptr;
    // Scale from the stored base unit to the unit the mask counts in: mul 1e6 turns amperes into
    // µA and farads into µF, div 1000 turns ohms into kΩ. The neutral 1 and 1 shows the value as
    // it is stored.
    double mul = 1.0, div = 1.0;
    // Not owned. It points at one of the lessons' sheets, which must live as long as the table of
    // cases.
    const lessons::LessonSheet* sheet = nullptr;
    // The place CellAt is asked for. When a result cell moves in its lesson, the numbers here have
    // to move with it, or ShownText reports a failure in place of a text.
    int row = 0, col = 0;
};
// For a text that a lesson's step writes with its own mask. Mask("##.#", 1, 1000) takes the 3000 Ω
// of RE in case 5vm to 3.0, which the mask pads to " 3.0".
constexpr Shown Mask(const char* mask, double mul = 1.0, double div = 1.0) {
    // Filled by position, so the order kind, mask, mul, div in Shown has to stay; sheet, row and
    // col keep their defaults.
    return {Shown::kMask, mask, mul, div};
}
// Keeps the address of the sheet, not a copy, so pass only a sheet that outlives the returned
// value. The mask and the factors stay at their defaults because ShownText takes both from the
// cell itself.
constexpr Shown Cell(const lessons::LessonSheet& sheet, int row, int col) {
    return {.kind = Shown::kCell, .sheet = &sheet, .row = row, .col = col};
}
// These constants share their names with enumerators of Shown. The enumerators are scoped to the
// struct, so a bare kOhms in the table is this whole value and Shown::kOhms is the kind alone.
constexpr Shown kOhms{Shown::kOhms};
constexpr Shown kFarads{Shown::kFarads};
// For a row whose float is still compared exactly but which has no text. Such a row leaves
// Result::text null.
constexpr Shown kNotShown{Shown::kNone};

// Gives the text for one computed value by the route its kind names. The quantity matters for
// kCell only, where it proves that the cell at that place shows this result and not a neighbour's.
std::string ShownText(const Shown& shown, model::QuantityRef quantity, float value) {
    switch (shown.kind) {
    case Shown::kCell: {
        // Looked up anew on each call, so a changed mask or factor in the lesson takes effect here
        // at once and is held against the text in the table.
        const lessons::ResultCell* cell = lessons::CellAt(*shown.sheet, shown.row, shown.col);
        // The null test comes first because the other two read through the pointer. The comparison
        // of quantities catches a wrong row or column: without it the value would be formatted
        // with the mask of some other result, and a text that happened to fit would pass.
        if (cell == nullptr || cell->mask == nullptr || cell->value.var != quantity) {
            // ADD_FAILURE records the failure and lets the function go on. The fatal ASSERT macros
            // return without a value, so they cannot be used in a function that returns a string.
            ADD_FAILURE() << "no cell of this quantity with a mask at " << shown.row << ", "
                          << shown.col;
            // The empty text then also differs from the text in the table, so a bad place shows up
            // twice under the same trace.
            return {};
        }
        // The float is widened before it is scaled, and the product is taken before the quotient,
        // as in the kMask case. Scaling in float would round once more and could tip a value that
        // lies near a rounding step of the mask.
        return model::FormatUsing(cell->mask,
                                  static_cast<double>(value) * cell->value.mul / cell->value.div);
    }
    case Shown::kMask:
        // Example: RE in case 4w is 1499.99988 Ω. With mul 1 and div 1000 it becomes 1.49999988,
        // and "#.##" rounds that to "1.50".
        return model::FormatUsing(shown.mask, static_cast<double>(value) * shown.mul / shown.div);
    case Shown::kOhms:
        // The formatter chooses unit and digits from the size of the value: 374.999969 gives
        // "375Ω", 2999.99976 gives "3.0kΩ" and 19179.998 gives "19kΩ". No scale is applied here,
        // so the value has to be in ohms.
        return model::FormatResistance(value);
    case Shown::kFarads:
        // Takes farads unscaled and chooses the digits itself: 3.48342655e-06 gives "3.5µF" and
        // 0.00068502326 gives "685µF".
        return model::FormatCapacitance(value);
    // ExpectResults skips this kind before it asks for a text. The case is written out, with no
    // default label, so that a compiler can warn when a new kind is added and not handled.
    case Shown::kNone:
        break;
    }
    return {};
}

// One expected result, checked in two steps: the float first, then the text made from it. The two
// catch different mistakes, since a slightly wrong float can still round to the right text, and a
// right float can meet a wrong mask.
struct Result {
    const char* name;
    // A pointer to a member of Quantities, so the same row can be read out of any computed set,
    // and the cell's own quantity can be compared with it.
    model::QuantityRef value;
    // Compared without a tolerance. Nine significant digits are enough to name one float, so
    // 2999.99976f is exactly the float next below 3000, and a literal cut to fewer digits might
    // name another.
    float exact;
    Shown shown;
    // Stays null only in rows with kNotShown. Every other row must give a text, because comparing
    // a std::string with a null pointer is undefined.
    const char* text = nullptr;
};

// The results of a case: the lesson sheet's stages in order, or a circuit's Compute functions
// composed as its pages run them.
struct Computed {
    // One of these two pointers is set and the other stays null; each constructor fills its own,
    // and the call operator chooses by sheet.
    Q (*compute)(Q) = nullptr;
    const lessons::LessonSheet* sheet = nullptr;
    // Left implicit, like the constructor below, so that a row of the table can name a function or
    // a lesson sheet directly where a Computed is expected.
    constexpr Computed(Q (*fn)(Q)) : compute(fn) {}
    // Only the address is kept, so the sheet has to outlive the case.
    constexpr Computed(const lessons::LessonSheet& lesson) : sheet(&lesson) {}
    Q operator()(const Q& given) const {
        // Both ways leave the given values as they were: the function takes its own copy and the
        // sheet route gets a const reference. The table can therefore serve several tests in any
        // order.
        return sheet != nullptr ? lessons::ComputeResults(*sheet, given) : compute(given);
    }
};

// One set of design values with the results expected from it. Quantities left out of the results
// are not checked, so a new result needs a row of its own.
struct Case {
    const char* name;
    // No case may give a design value of exactly 0: ResultsDependOnTheDesignValuesAlone takes a 0
    // for a value that was not given and puts NaN in its place.
    Q given;
    Computed compute;
    // The order of the rows is free, since each is read from the finished set; it follows the
    // sheet only for the reader.
    std::vector<Result> results;
};

// The pages that ask in the middle of their dimensioning, with their stages in the pages' order.
Q Circuit2(Q v) {
    // The innermost call runs first: currents, then divider, then CE, each handing its whole set
    // of quantities on to the next. The worked example 2m goes through the lesson's sheet instead,
    // and this composition serves the row with Rgen = -rBE.
    return model::ComputeCircuit2CE(
        model::ComputeCircuit2Divider(model::ComputeCircuit2Currents(v)));
}
Q Circuit5v(Q v) {
    // The output stage runs last, on the set the circuit's own function has filled. Circuit5s ends
    // with the same call, and the rows of 5vm and 5sm, which share their design values but for q,
    // expect the same rausg of 21.2765961.
    return model::ComputeFollowerOutput(model::ComputeCircuit5v(v));
}
Q Circuit5s(Q v) {
    // Used for the worked example and also for the row with q = -1.
    return model::ComputeFollowerOutput(model::ComputeCircuit5s(v));
}

// clang-format off
// {case, design values, compute, {result, quantity, exact float, how the sheet shows it, text}}
const Case kCases[] = {
    // Circuit 1, the worked example of the sample page.
    {"1m", Q{.UB = 12, .Ic = 2, .B = 280, .UCE = 6, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20},
     lessons::kLesson1, {
        {"URa",   &Q::URa,   6.0f,            Cell(lessons::kLesson1, 11, 21), " 6.0"},
        {"Ra",    &Q::Ra,    2999.99976f,     Cell(lessons::kLesson1, 12, 30), " 3.0"},
        {"Ib",    &Q::Ib,    7.14285761e-06f, Cell(lessons::kLesson1, 14, 33), " 7.1"},
        {"Rv",    &Q::Rv,    1593199.88f,     Cell(lessons::kLesson1, 17, 42), " 1593"},
        {"reing", &Q::reing, 3989.98242f,     Cell(lessons::kLesson1, 20, 46), " 4.0"},
        {"Ck",    &Q::Ck,    1.99443161e-06f, Cell(lessons::kLesson1, 22, 46), " 1.99"},
        {"rausg", &Q::rausg, 2608.69556f,     Cell(lessons::kLesson1, 25, 45), " 2.6"},
        {"vu",    &Q::vu,    183.067154f,     Mask("###"),            "183"},
        {"UC0",   &Q::UC0,   6.0f,            kNotShown},
        {"UB0",   &Q::UB0,   0.62f,           kNotShown},
    }},
    // Circuit 1 with own values: UB 15 V, Ic 1 mA, B 200, UCE 5 V, UBE 0.7 V, rCE 25 kΩ,
    // rBE 8 kΩ, fgu 300 Hz.
    {"1w", Q{.UB = 15, .Ic = 1, .B = 200, .UCE = 5, .UBE = 0.7f, .rCE = 25, .rBE = 8, .fgu = 300},
     lessons::kLesson1, {
        {"URa",   &Q::URa,   10.0f,           Cell(lessons::kLesson1, 11, 21), "10.0"},
        {"Ra",    &Q::Ra,    10000.0f,        Cell(lessons::kLesson1, 12, 30), "10.0"},
        {"Ib",    &Q::Ib,    5.00000033e-06f, Cell(lessons::kLesson1, 14, 33), " 5.0"},
        {"Rv",    &Q::Rv,    2859999.75f,     Cell(lessons::kLesson1, 17, 42), " 2860"},
        {"reing", &Q::reing, 7977.68457f,     Cell(lessons::kLesson1, 20, 46), " 8.0"},
        {"Ck",    &Q::Ck,    6.6500057e-08f,  Cell(lessons::kLesson1, 22, 46), " 0.07"},
        {"rausg", &Q::rausg, 7142.85693f,     Cell(lessons::kLesson1, 25, 45), " 7.1"},
        {"vu",    &Q::vu,    179.070923f,     Mask("###"),            "179"},
        {"UC0",   &Q::UC0,   5.0f,            kNotShown},
        {"UB0",   &Q::UB0,   0.7f,            kNotShown},
    }},
    // Circuit 2, the worked example with the factor Ra/RE = 8 and Rgen = 600 Ω.
    {"2m", Q{.UB = 12, .Ic = 2, .B = 280, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20, .q = 10, .RaREFactor = 8, .UC0 = 6, .Rgen = 600},
     lessons::kLesson2, {
        {"URa",        &Q::URa,        6.0f,            kNotShown},
        {"Ra",         &Q::Ra,         2999.99976f,     kOhms,                "3.0kΩ"},
        {"Ib",         &Q::Ib,         7.14285761e-06f, Mask("##.##µA", 1e6), " 7.14µA"},
        {"Iq",         &Q::Iq,         7.14285779e-05f, Mask("###.#µA", 1e6), " 71.4µA"},
        {"RE",         &Q::RE,         374.999969f,     kOhms,                "375Ω"},
        {"URE",        &Q::URE,        0.75f,           Mask("#.##V"),        "0.75V"},
        {"UB0",        &Q::UB0,        1.37f,           Mask("#.##V"),        "1.37V"},
        {"Rq",         &Q::Rq,         19179.998f,      kOhms,                "19kΩ"},
        {"R1",         &Q::R1,         135290.891f,     kOhms,                "135kΩ"},
        {"UBMinusUB0", &Q::UBMinusUB0, 10.6300001f,     Mask("##.##V"),       "10.63V"},
        {"IbPlusIq",   &Q::IbPlusIq,   7.85714365e-05f, Mask("###.#µA", 1e6), " 78.6µA"},
        {"reing",      &Q::reing,      3230.71362f,     kOhms,                "3.2kΩ"},
        {"Ck",         &Q::Ck,         3.48342655e-06f, kFarads,              "3.5µF"},
        {"rausg",      &Q::rausg,      2608.69556f,     kOhms,                "2.6kΩ"},
        {"vu",         &Q::vu,         182.608688f,     Mask("###"),          "183"},
        {"CE",         &Q::CE,         0.00068502326f,  kFarads,              "685µF"},
    }},
    // Circuit 3, the worked example.
    {"3m", Q{.UB = 15, .Ic = 2.5f, .B = 300, .UCE = 7.5f, .UBE = 0.63f, .rCE = 19, .rBE = 3.5f, .fgu = 300, .q = 10},
     lessons::kLesson3, {
        {"URa",         &Q::URa,         7.5f,            kNotShown},
        {"Ra",          &Q::Ra,          2893.89062f,     Cell(lessons::kLesson3, 11, 47), " 2.9"},
        {"Ib",          &Q::Ib,          8.33333343e-06f, Cell(lessons::kLesson3, 14, 25), " 8.3"},
        {"Iq",          &Q::Iq,          8.33333324e-05f, Cell(lessons::kLesson3, 12, 39), " 83"},
        {"Rq",          &Q::Rq,          7560.0f,         Cell(lessons::kLesson3, 17, 21), " 7.6"},
        {"R1",          &Q::R1,          74945.4531f,     Cell(lessons::kLesson3, 17, 47), "  75"},
        {"UCEminusUBE", &Q::UCEminusUBE, 6.86999989f,     Cell(lessons::kLesson3, 16, 39), " 6.87"},
        {"IbPlusIq",    &Q::IbPlusIq,    9.16666686e-05f, Cell(lessons::kLesson3, 18, 40), " 92"},
        {"rausg",       &Q::rausg,       2429.95557f,     Cell(lessons::kLesson3, 19, 47), " 2.4"},
        {"vu",          &Q::vu,          208.281906f,     Cell(lessons::kLesson3, 21, 45), " 208"},
        {"R1DivVu",     &Q::R1DivVu,     359.826996f,     kNotShown},
        {"RE",          &Q::RE,          2392.40503f,     Cell(lessons::kLesson3, 28, 37), " 2.4"},
        {"reing",       &Q::reing,       312.783203f,     kOhms,                 "313Ω"},
        {"Ck",          &Q::Ck,          1.69611553e-06f, Cell(lessons::kLesson3, 25, 46), " 1.70"},
        {"k",           &Q::k,           0.0309344623f,   Cell(lessons::kLesson3, 29, 48), "0.031"},
        {"UC0",         &Q::UC0,         7.5f,            kNotShown},
        {"UB0",         &Q::UB0,         0.63f,           kNotShown},
    }},
    // Circuit 4, the worked example with the wanted gain vu = 11.
    {"4m", Q{.UB = 12, .Ic = 2, .B = 280, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20, .q = 8, .vu = 11},
     lessons::kLesson4, {
        {"U2",         &Q::U2,         1.0f,            kNotShown},
        {"URa",        &Q::URa,        5.5f,            Cell(lessons::kLesson4, 12, 13), " 5.50"},
        {"URE",        &Q::URE,        0.5f,            Cell(lessons::kLesson4, 12, 27), " 0.50"},
        {"UCE",        &Q::UCE,        6.0f,            Cell(lessons::kLesson4, 12, 41), " 6.00"},
        {"UC0",        &Q::UC0,        6.5f,            kNotShown},
        {"Ra",         &Q::Ra,         2749.99976f,     Cell(lessons::kLesson4, 14, 23), " 2.8"},  // 2750 Ω
        {"RE",         &Q::RE,         249.999985f,     Mask("####"),           " 250"},
        {"Ib",         &Q::Ib,         7.14285761e-06f, Cell(lessons::kLesson4, 17, 25), " 7.1"},
        {"Iq",         &Q::Iq,         5.71428609e-05f, Cell(lessons::kLesson4, 17, 47), "  57"},
        {"UB0",        &Q::UB0,        1.12f,           Cell(lessons::kLesson4, 19, 42), "1.12"},
        {"UBMinusUB0", &Q::UBMinusUB0, 10.8800001f,     Cell(lessons::kLesson4, 20, 40), "10.9"},
        {"Rq",         &Q::Rq,         19599.998f,      Cell(lessons::kLesson4, 21, 22), "  20"},
        {"R1",         &Q::R1,         169244.438f,     Cell(lessons::kLesson4, 21, 47), " 169"},
        {"IbPlusIq",   &Q::IbPlusIq,   6.42857194e-05f, Cell(lessons::kLesson4, 22, 40), " 64"},
        {"Rin",        &Q::Rin,        73999.9922f,     kNotShown},
        {"reing",      &Q::reing,      14195.9668f,     Cell(lessons::kLesson4, 25, 46), " 14.2"},
        {"Ck",         &Q::Ck,         5.60563933e-07f, Cell(lessons::kLesson4, 27, 45), " 0.561"},
        {"rausg",      &Q::rausg,      2417.58228f,     Cell(lessons::kLesson4, 29, 45), " 2.4"},
    }},
    // Circuit 4 with the own gain vu = 1: half the supply is shared equally, RE equals Ra.
    {"4w", Q{.UB = 12, .Ic = 2, .B = 280, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20, .q = 8, .vu = 1},
     lessons::kLesson4, {
        {"U2",         &Q::U2,         6.0f,            kNotShown},
        {"URa",        &Q::URa,        3.0f,            Cell(lessons::kLesson4, 12, 13), " 3.00"},
        {"URE",        &Q::URE,        3.0f,            Cell(lessons::kLesson4, 12, 27), " 3.00"},
        {"UCE",        &Q::UCE,        6.0f,            Cell(lessons::kLesson4, 12, 41), " 6.00"},
        {"UC0",        &Q::UC0,        9.0f,            kNotShown},
        {"Ra",         &Q::Ra,         1499.99988f,     Cell(lessons::kLesson4, 14, 23), " 1.5"},
        {"RE",         &Q::RE,         1499.99988f,     Mask("#.##", 1, 1000),  "1.50"},
        {"Ib",         &Q::Ib,         7.14285761e-06f, Cell(lessons::kLesson4, 17, 25), " 7.1"},
        {"Iq",         &Q::Iq,         5.71428609e-05f, Cell(lessons::kLesson4, 17, 47), "  57"},
        {"UB0",        &Q::UB0,        3.61999989f,     Cell(lessons::kLesson4, 19, 42), "3.62"},
        {"UBMinusUB0", &Q::UBMinusUB0, 8.38000011f,     Cell(lessons::kLesson4, 20, 40), " 8.4"},
        {"Rq",         &Q::Rq,         63349.9922f,     Cell(lessons::kLesson4, 21, 22), "  63"},
        {"R1",         &Q::R1,         130355.547f,     Cell(lessons::kLesson4, 21, 47), " 130"},
        {"IbPlusIq",   &Q::IbPlusIq,   6.42857194e-05f, Cell(lessons::kLesson4, 22, 40), " 64"},
        {"Rin",        &Q::Rin,        423999.969f,     kNotShown},
        {"reing",      &Q::reing,      38736.9609f,     Cell(lessons::kLesson4, 25, 46), " 38.7"},
        {"Ck",         &Q::Ck,         2.05430339e-07f, Cell(lessons::kLesson4, 27, 45), " 0.205"},
        {"rausg",      &Q::rausg,      1395.34875f,     Cell(lessons::kLesson4, 29, 45), " 1.4"},
    }},
    // Circuit 5v, the worked example with Rgen = 2500 Ω.
    {"5vm", Q{.UB = 15, .Ic = 2.5f, .B = 280, .UBE = 0.63f, .rCE = 19, .rBE = 3.5f, .fgu = 20, .URE = 7.5f, .Rgen = 2500},
     Circuit5v, {
        {"vu",    &Q::vu,    1.0f,            kNotShown},
        {"RE",    &Q::RE,    3000.0f,         Mask("##.#", 1, 1000),   " 3.0"},
        {"Ra",    &Q::Ra,    3000.0f,         kNotShown},
        {"Ib",    &Q::Ib,    8.92857133e-06f, Mask("##.#", 1e6),       " 8.9"},
        {"UB0",   &Q::UB0,   8.13000011f,     Mask("##.##"),           " 8.13"},
        {"Rv",    &Q::Rv,    769440.0f,       Mask("####.#", 1, 1000), " 769.4"},
        {"Rin",   &Q::Rin,   843500.0f,       kNotShown},
        {"reing", &Q::reing, 402384.875f,     Mask("####", 1, 1000),   " 402"},
        {"Ck",    &Q::Ck,    1.9776456e-08f,  Mask("##.###", 1e6),     " 0.020"},
        {"Rg",    &Q::Rg,    21.4285717f,     kNotShown},
        {"rausg", &Q::rausg, 21.2765961f,     Mask("##.#"),            "21.3"},
        {"UC0",   &Q::UC0,   7.5f,            kNotShown},
        {"URa",   &Q::URa,   7.5f,            kNotShown},
    }},
    // Circuit 5v with own values: UB 20 V, URE = UB/2, Rgen 600 Ω.
    {"5vw", Q{.UB = 20, .Ic = 2.5f, .B = 280, .UBE = 0.63f, .rCE = 19, .rBE = 3.5f, .fgu = 20, .URE = 10, .Rgen = 600},
     Circuit5v, {
        {"vu",    &Q::vu,    1.0f,            kNotShown},
        {"RE",    &Q::RE,    4000.0f,         Mask("##.#", 1, 1000),   " 4.0"},
        {"Ra",    &Q::Ra,    4000.0f,         kNotShown},
        {"Ib",    &Q::Ib,    8.92857133e-06f, Mask("##.#", 1e6),       " 8.9"},
        {"UB0",   &Q::UB0,   10.6300001f,     Mask("##.##"),           "10.63"},
        {"Rv",    &Q::Rv,    1049440.0f,      Mask("####.#", 1, 1000), "1049.4"},
        {"Rin",   &Q::Rin,   1123500.0f,      kNotShown},
        {"reing", &Q::reing, 542603.938f,     Mask("####", 1, 1000),   " 543"},
        {"Ck",    &Q::Ck,    1.46658481e-08f, Mask("##.###", 1e6),     " 0.015"},
        {"Rg",    &Q::Rg,    14.6428576f,     kNotShown},
        {"rausg", &Q::rausg, 14.5894499f,     Mask("##.#"),            "14.6"},
        {"UC0",   &Q::UC0,   10.0f,           kNotShown},
        {"URa",   &Q::URa,   10.0f,           kNotShown},
    }},
    // Circuit 5s, the worked example (as 5v with q = 10).
    {"5sm", Q{.UB = 15, .Ic = 2.5f, .B = 280, .UBE = 0.63f, .rCE = 19, .rBE = 3.5f, .fgu = 20, .q = 10, .URE = 7.5f, .Rgen = 2500},
     Circuit5s, {
        {"vu",         &Q::vu,         1.0f,            kNotShown},
        {"RE",         &Q::RE,         3000.0f,         Mask("##.#", 1, 1000), " 3.0"},
        {"Ra",         &Q::Ra,         3000.0f,         kNotShown},
        {"Ib",         &Q::Ib,         8.92857133e-06f, Mask("##.#", 1e6),     " 8.9"},
        {"Iq",         &Q::Iq,         8.92857133e-05f, Mask("####", 1e6),     "  89"},
        {"UB0",        &Q::UB0,        8.13000011f,     Mask("##.##"),         " 8.13"},
        {"UBMinusUB0", &Q::UBMinusUB0, 6.86999989f,     Mask("##.##"),         " 6.87"},
        {"Rq",         &Q::Rq,         91056.0f,        Mask("####", 1, 1000), "  91"},
        {"R1",         &Q::R1,         69949.0938f,     Mask("####", 1, 1000), "  70"},
        {"IbPlusIq",   &Q::IbPlusIq,   9.8214281e-05f,  Mask("###", 1e6),      " 98"},
        {"Rin",        &Q::Rin,        843500.0f,       kNotShown},
        {"reing",      &Q::reing,      37787.3242f,     Mask("####", 1, 1000), "  38"},
        {"Ck",         &Q::Ck,         2.10593029e-07f, Mask("##.###", 1e6),   " 0.211"},
        {"Rg",         &Q::Rg,         21.4285717f,     kNotShown},
        {"rausg",      &Q::rausg,      21.2765961f,     Mask("##.#"),          "21.3"},
        {"UC0",        &Q::UC0,        7.5f,            kNotShown},
        {"URa",        &Q::URa,        7.5f,            kNotShown},
    }},
    // Circuit 6v, the worked example.
    {"6vm", Q{.UB = 15, .Ic = 2.5f, .B = 280, .UCE = 7.5f, .UBE = 0.62f, .rCE = 19, .rBE = 3.5f, .fgu = 20},
     model::ComputeCircuit6v, {
        {"URa",   &Q::URa,   7.03125f,        Mask("##.#"),           " 7.0"},
        {"Ra",    &Q::Ra,    2812.5f,         Mask("##.#", 1, 1000),  " 2.8"},
        {"RE",    &Q::RE,    187.5f,          Mask("####"),           " 188"},
        {"URE",   &Q::URE,   0.46875f,        Mask("#.##"),           "0.47"},
        {"Ib",    &Q::Ib,    8.92857133e-06f, Mask("#.#", 1e6),       "8.9"},
        {"UB0",   &Q::UB0,   1.08875f,        Mask("#.##"),           "1.09"},
        {"Rv",    &Q::Rv,    1558060.0f,      Mask("#####", 1, 1000), " 1558"},
        {"rB",    &Q::rB,    12.5f,           kNotShown},
        {"reing", &Q::reing, 11.71875f,       Mask("###.#"),          " 11.7"},
        {"Ck",    &Q::Ck,    0.0013581221f,   Mask("####.#", 1e6),    "1358.1"},
        {"CB",    &Q::CB,    4.54728388e-06f, Mask("####.#", 1e6),    "   4.5"},
        {"rausg", &Q::rausg, 2449.85669f,     Mask("##.#", 1, 1000),  " 2.4"},
        {"vu",    &Q::vu,    195.988541f,     Mask("###"),            "196"},
    }},
    // Circuit 6s, the worked example (as 6v with q = 10).
    {"6sm", Q{.UB = 15, .Ic = 2.5f, .B = 280, .UCE = 7.5f, .UBE = 0.62f, .rCE = 19, .rBE = 3.5f, .fgu = 20, .q = 10},
     model::ComputeCircuit6s, {
        {"URa",      &Q::URa,      7.03125f,        Mask("##.#"),              " 7.0"},
        {"Ra",       &Q::Ra,       2812.5f,         Mask("##.#", 1, 1000),     " 2.8"},
        {"RE",       &Q::RE,       187.5f,          Mask("####"),              " 188"},
        {"URE",      &Q::URE,      0.46875f,        Mask("#.##"),              "0.47"},
        {"Ib",       &Q::Ib,       8.92857133e-06f, Mask("#.#", 1e6),          "8.9"},
        {"UB0",      &Q::UB0,      1.08875f,        Mask("#.##V"),             "1.09V"},
        {"Iq",       &Q::Iq,       8.92857133e-05f, Mask("=####µA", 1e6),      "=  89µA"},
        {"IbPlusIq", &Q::IbPlusIq, 9.8214281e-05f,  Mask("####µA", 1e6),       "  98µA"},
        {"Rq",       &Q::Rq,       12194.0f,        Mask("=###kΩ  ", 1, 1000), "= 12kΩ  "},
        {"R1",       &Q::R1,       141641.812f,     Mask("=####kΩ", 1, 1000),  "= 142kΩ"},
        {"rB",       &Q::rB,       12.5f,           kNotShown},
        {"reing",    &Q::reing,    11.71875f,       Mask("###.#"),             " 11.7"},
        {"Ck",       &Q::Ck,       0.0013581221f,   Mask("####.#", 1e6),       "1358.1"},
        {"CB",       &Q::CB,       4.54728388e-06f, Mask("####.#", 1e6),       "   4.5"},
        {"rausg",    &Q::rausg,    2449.85669f,     Mask("##.#", 1, 1000),     " 2.4"},
        {"vu",       &Q::vu,       195.988541f,     Mask("###"),               "196"},
    }},
    // Circuit 6s with own values: Ic 5 mA and B 150 give a base current above 10 µA.
    {"6sw", Q{.UB = 15, .Ic = 5, .B = 150, .UCE = 7.5f, .UBE = 0.62f, .rCE = 19, .rBE = 3.5f, .fgu = 20, .q = 10},
     model::ComputeCircuit6s, {
        {"URa",      &Q::URa,      7.03125f,        Mask("##.#"),              " 7.0"},
        {"Ra",       &Q::Ra,       1406.25f,        Mask("##.#", 1, 1000),     " 1.4"},
        {"RE",       &Q::RE,       93.75f,          Mask("####"),              "  94"},
        {"URE",      &Q::URE,      0.46875f,        Mask("#.##"),              "0.47"},
        {"Ib",       &Q::Ib,       3.33333337e-05f, Mask("###", 1e6),          " 33"},
        {"UB0",      &Q::UB0,      1.08875f,        Mask("#.##V"),             "1.09V"},
        {"Iq",       &Q::Iq,       0.00033333333f,  Mask("=####µA", 1e6),      "= 333µA"},
        {"IbPlusIq", &Q::IbPlusIq, 0.000366666674f, Mask("####µA", 1e6),       " 367µA"},
        {"Rq",       &Q::Rq,       3266.25f,        Mask("=###kΩ  ", 1, 1000), "=  3kΩ  "},
        {"R1",       &Q::R1,       37939.7734f,     Mask("=####kΩ", 1, 1000),  "=  38kΩ"},
        {"rB",       &Q::rB,       23.333334f,      kNotShown},
        {"reing",    &Q::reing,    18.6832752f,     Mask("###.#"),             " 18.7"},
        {"Ck",       &Q::Ck,       0.000851857826f, Mask("####.#", 1e6),       " 851.9"},
        {"CB",       &Q::CB,       4.54728388e-06f, Mask("####.#", 1e6),       "   4.5"},
        {"rausg",    &Q::rausg,    1309.34155f,     Mask("##.#", 1, 1000),     " 1.3"},
        {"vu",       &Q::vu,       56.1146393f,     Mask("###"),               " 56"},
    }},
};
// clang-format on

void ExpectResults(const Case& c, const Q& computed) {
    // The checks inside are EXPECT and not ASSERT, so one wrong result does not hide the ones
    // after it.
    for (const Result& result : c.results) {
        // Lives for one pass of the loop and stands inside the caller's trace, so a failure names
        // both the case and the quantity, such as 1m and then Ra.
        SCOPED_TRACE(result.name);
        const float value = computed.*result.value;
        // Plain equality, to the last bit. As NaN equals nothing, not even itself, a NaN carried
        // in from a stale quantity fails here too.
        EXPECT_EQ(value, result.exact);
        // Keeps the rows with a null text away from the comparison below.
        if (result.shown.kind != Shown::kNone) {
            // The text is made from the computed value, not from the expected float, so it follows
            // what the program would show. Leading blanks count: " 6.0" with its padding is
            // expected, and "6.0" would fail.
            EXPECT_EQ(ShownText(result.shown, result.value, value), result.text);
        }
    }
}

TEST(ComputeTest, EveryCircuitGivesTheResultsItsSheetShows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The returned set is a temporary that lives until the end of this statement, long enough
        // for the const reference that ExpectResults takes.
        ExpectResults(c, c.compute(c.given));
    }
}

// clang-format off
// Every quantity, for giving the results a value left from an earlier lesson.
constexpr model::QuantityRef kAllQuantities[] = {
    &Q::UB, &Q::Ic, &Q::B, &Q::UCE, &Q::UBE, &Q::rCE, &Q::rBE, &Q::fgu, &Q::q, &Q::RaREFactor,
    &Q::IcA, &Q::rCEOhm, &Q::rBEOhm, &Q::URa, &Q::UC0, &Q::UB0, &Q::URE, &Q::Ra, &Q::Ib, &Q::Rv,
    &Q::reing, &Q::Ck, &Q::rausg, &Q::vu, &Q::Iq, &Q::RE, &Q::Rq, &Q::R1, &Q::Rgen, &Q::CE, &Q::CB,
    &Q::Rin, &Q::UBMinusUB0, &Q::IbPlusIq, &Q::R1DivVu, &Q::k, &Q::UCEminusUBE, &Q::U2, &Q::Rg, &Q::rB,
};
// clang-format on

TEST(ComputeTest, ResultsDependOnTheDesignValuesAlone) {
    // Every quantity a case does not give is NaN, as if left over from another lesson: a formula
    // that read one before working it out would carry the NaN into its result.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A copy, because the table is const and shared with the test above.
        Q stale = c.given;
        // Only quantities in kAllQuantities can be made stale. One that is added to Quantities but
        // not to that list would keep its start value, and a formula reading it too early would go
        // unnoticed.
        for (const model::QuantityRef quantity : kAllQuantities) {
            // A quantity at 0 counts as not given. In case 1m the eight design values stay, while
            // q, Rgen and the results become NaN.
            if (stale.*quantity == 0.0f) {
                // NaN is used because it survives + - * / and sqrt, so one early read spoils all
                // that is built on it. A leftover 0 could vanish in a sum and leave the result
                // looking right.
                stale.*quantity = std::numeric_limits<float>::quiet_NaN();
            }
        }
        // The same exact floats and texts as in the first test, so a stale quantity may not change
        // even the last bit of a result.
        ExpectResults(c, c.compute(stale));
    }
}

TEST(ComputeTest, CommonBaseViewsGetTheEmitterPotentialAsTheirLowerLevel) {
    // After the sheet of 6v (which shows UB0 = URE + UBE = 1.09 V), the oscillogram draws the
    // output level UC0 = URE + UCE; its lower level is URE, and UB0 stays the sheet's.
    const Q sample{.UB = 15,
                   .Ic = 2.5f,
                   .B = 280,
                   .UCE = 7.5f,
                   .UBE = 0.62f,
                   .rCE = 19,
                   .rBE = 3.5f,
                   .fgu = 20};
    // The sheet's set is kept apart from the view levels, so the lines below can tell what the
    // second function changed and what it left alone.
    const Q sheet = model::ComputeCircuit6v(sample);
    // Fatal, because the later checks compare against this set and would mean little if it were
    // wrong. The value is 0.46875 V + 0.62 V.
    ASSERT_EQ(sheet.UB0, 1.08875f);
    const Q levels = model::ComputeCommonBaseViewLevels(sheet);
    // Equality holds to the bit here because both terms are multiples of 1/32, so the sum needs no
    // rounding.
    EXPECT_EQ(levels.UC0, 7.96875f); // 0.46875 V + 7.5 V
    // Compared with the sheet's set and not with a number, since the rule is that this function
    // leaves these quantities alone. Rv stands for the results that have nothing to do with the
    // levels.
    EXPECT_EQ(levels.UB0, sheet.UB0);
    EXPECT_EQ(levels.URE, sheet.URE);
    EXPECT_EQ(levels.Rv, sheet.Rv);
}

// One row checks a single quantity of a circuit whose design values make a divisor zero. Two
// quantities of the same circuit need two rows, as with the first pair.
struct UndefinedCase {
    const char* name;
    Q given;
    // A plain function and not a Computed, so these rows run the circuits' functions directly and
    // no lesson sheet takes part.
    Q (*compute)(Q);
    model::QuantityRef value;
    float expected; // an infinity or 0; NaN for "not a number"
};

// Rests on IEEE division: a nonzero number over 0 is an infinity, and ∞/∞ is NaN. The sign counts
// as well. With q = -1 the two equal and opposite currents add up to +0, so the positive voltage
// above them gives +∞, and a result of -∞ would fail.
TEST(ComputeTest, ZeroDivisorsGiveInfinitiesOrNaNForTheSheetsOverflowMarker) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Serves as a mark in the expected column, which the loop recognizes with isnan; it is never
    // compared as a number.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    const UndefinedCase cases[] = {
        // UB = UBE: Rv = 0, so reing = 0 and Ck = 1/0.
        {"circuit 1, UB = UBE, Rv", Q{.UB = 0.62f, .Ic = 2, .B = 280, .UCE = 0.31f, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20},
         model::ComputeCircuit1, &Q::Rv, 0.0f},
        {"circuit 1, UB = UBE, Ck", Q{.UB = 0.62f, .Ic = 2, .B = 280, .UCE = 0.31f, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20},
         model::ComputeCircuit1, &Q::Ck, kInf},
        // Ic = 0: Ra = URa/0.
        {"circuit 1, Ic = 0, Ra", Q{.UB = 12, .B = 280, .UCE = 6, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20},
         model::ComputeCircuit1, &Q::Ra, kInf},
        // Rgen = -rBE: CE = √2∙ß / 0.
        {"circuit 2, Rgen = -rBE, CE", Q{.UB = 12, .Ic = 2, .B = 280, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20, .q = 10, .RaREFactor = 8, .UC0 = 6, .Rgen = -4000},
         Circuit2, &Q::CE, kInf},
        // vu = -1: U2 = UB / 0, and URE = U2/2 with it.
        {"circuit 4, vu = -1, URE", Q{.UB = 12, .Ic = 2, .B = 280, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20, .q = 8, .vu = -1},
         model::ComputeCircuit4, &Q::URE, kInf},
        // q = -1: Iq + Ib = 0 and R1 = (UB - UB0) / 0.
        {"circuit 5s, q = -1, R1", Q{.UB = 15, .Ic = 2.5f, .B = 280, .UBE = 0.63f, .rCE = 19, .rBE = 3.5f, .fgu = 20, .q = -1, .URE = 7.5f, .Rgen = 2500},
         Circuit5s, &Q::R1, kInf},
        // B = 0: Ib = Ic/0 and rB = rBE/0, so reing = ∞∙RE / ∞ is not a number.
        {"circuit 6v, B = 0, reing", Q{.UB = 15, .Ic = 2.5f, .UCE = 7.5f, .UBE = 0.62f, .rCE = 19, .rBE = 3.5f, .fgu = 20},
         model::ComputeCircuit6v, &Q::reing, kNaN},
    };
    // clang-format on
    for (const UndefinedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The call and the access to c.value bind tighter than .*, so this reads the chosen member
        // of the returned set. The float is copied out before that temporary ends.
        const float value = c.compute(c.given).*c.value;
        // NaN needs a branch of its own, since EXPECT_EQ would fail even when both sides are NaN.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(value)) << value;
        } else {
            // Infinities compare equal when their signs agree, so they need no special case. A
            // zero matches with either sign, so the row for Rv = 0 does not tell +0 from -0.
            EXPECT_EQ(value, c.expected);
        }
    }
}

// A double as a formula might deliver it, and the float that Store must make of it.
struct StoreCase {
    double value;
    float stored;
};

// Store narrows a double to a float. The language itself leaves the conversion of a finite value
// beyond the float range undefined, so the infinity for 1e39 is a promise of Store that this test
// pins down, with the sign kept for -1e39.
TEST(ComputeTest, StoreRoundsToTheNearestFloatAndBeyondTheRangeToAnInfinity) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The largest float, about 3.4e38, widened to double without loss. Its row shows that the edge
    // of the range itself still comes back finite.
    constexpr double kMax = std::numeric_limits<float>::max();
    const StoreCase cases[] = {
        {0.1, 0.1f},
        {1.0 / 3.0, 1.0f / 3.0f},
        {-2.5, -2.5f},
        {kMax, std::numeric_limits<float>::max()},
        {1e39, kInf},
        {-1e39, -kInf},
        {std::numeric_limits<double>::infinity(), kInf},
    };
    for (const StoreCase& c : cases) {
        // The input is added to the message because the rows have no names.
        EXPECT_EQ(model::Store(c.value), c.stored) << c.value;
    }
    // Outside the table, whose equality check no NaN could pass.
    EXPECT_TRUE(std::isnan(model::Store(std::numeric_limits<double>::quiet_NaN())));
}

} // namespace
