// Netlists of the eight circuits: for each lesson its parts between the nodes, the values and
// results its sheet prints, and the transistor matched to the lesson's design point; the text
// is plain ASCII, so the program's German texts are spelt without umlauts, µ and Ω.
#include "app/netlist.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <span>
#include <system_error>

#include "app/lesson_frame.h"
#include "model/circuits.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/units.h"
#include "runtime/grab.h"
#include "ui/state.h"
#include "views/signal_panel.h"

#ifndef GS_VERSION
// Used when the build does not pass its own GS_VERSION. Either must be a string literal, because
// MakeNetlist joins it to the text before it by literal concatenation.
#define GS_VERSION "1.0.0"
#endif

namespace app {

namespace {

using Q = model::Quantities;

// How a value of the comments is written.
enum class Kind {
    // The kind must match the unit a quantity is held in: Ic is held in mA and Ib in amperes, so
    // mixing up MilliAmps and Amps in a table prints a value that is off by a factor of a
    // thousand.
    Volts,
    MilliAmps, // a design value typed in mA
    Amps,      // a result in A, written in mA or µA
    KiloOhms,  // a design value typed in kΩ
    Ohms,      // a result in Ω, written with its prefix as the sheet does
    Farads,    // a result in F, written with its prefix as the sheet does
    Hertz,
    Plain,    // a typed factor such as ß, q or the wanted vu, as typed
    Gain,     // a computed gain, in whole numbers as the sheets print it
    Fraction, // a factor below 1 such as k
};

// The value is a pointer to a member of Quantities, read as q.*value, so the constant tables hold
// no numbers and serve whatever set of quantities is passed in.
struct Shown {
    const char* name; // as the sheet writes it, in ASCII
    model::QuantityRef value;
    Kind kind;
};

// A resistor or capacitor between two nodes, named as on the sheet.
struct Part {
    // The name becomes the first word of the SPICE line, and its first letter tells SPICE the kind
    // of device. It must therefore begin with R or C and be unique within its circuit.
    const char* name;
    // Node names are shared by the parts, the transistor and the sources; equal strings are one
    // electrical node. "0" is SPICE's ground, and "ub" and "gen" are the nodes the two sources
    // drive.
    const char* from;
    const char* to;
    model::QuantityRef value;
};

// Where the transistor's terminals lie, and the node the output is taken from.
struct Terminals {
    // In lessons 5v and 5s this is "ub", since they have no RA and the collector sits directly on
    // the supply.
    const char* collector;
    const char* base;
    const char* emitter;
    const char* output;
};

// The spans point into the constant tables below, which live as long as the program, so a
// LessonNet owns nothing and may be passed around by reference.
struct LessonNet {
    const char* id;
    // Also decides in TransistorUCE how the collector-emitter voltage is found. The v and s
    // variants share one number.
    int circuit; // the circuit number of the signal views
    // Affects just the comment that names the input node. The resistor itself comes from the parts
    // list, so a true value here needs a RGEN entry there, and the other way round.
    bool hasRgen;
    std::span<const Shown> given;
    std::span<const Shown> results;
    std::span<const Part> parts;
    Terminals transistor;
};

// clang-format off
// Given values of each lesson, in the order its page asks for them: {name, value, kind}.
constexpr Shown kGivenUCE[] = {
    {"UB", &Q::UB, Kind::Volts}, {"Ic", &Q::Ic, Kind::MilliAmps}, {"B", &Q::B, Kind::Plain},
    {"UCE", &Q::UCE, Kind::Volts}, {"UBE", &Q::UBE, Kind::Volts}, {"rCE", &Q::rCE, Kind::KiloOhms},
    {"rBE", &Q::rBE, Kind::KiloOhms}, {"fgu", &Q::fgu, Kind::Hertz},
};
// The list of kGivenUCE plus q, for the two lessons that use a UCE and a base divider, 3 and 6s.
constexpr Shown kGivenUCEq[] = {
    {"UB", &Q::UB, Kind::Volts}, {"Ic", &Q::Ic, Kind::MilliAmps}, {"B", &Q::B, Kind::Plain},
    {"UCE", &Q::UCE, Kind::Volts}, {"UBE", &Q::UBE, Kind::Volts}, {"rCE", &Q::rCE, Kind::KiloOhms},
    {"rBE", &Q::rBE, Kind::KiloOhms}, {"fgu", &Q::fgu, Kind::Hertz}, {"q", &Q::q, Kind::Plain},
};
// UC0 is given here instead of UCE, so TransistorUCE has to subtract URE from it. Rgen is listed
// as Ohms rather than KiloOhms and so gets its prefix from the resistance formatter.
constexpr Shown kGiven2[] = {
    {"UB", &Q::UB, Kind::Volts}, {"Ic", &Q::Ic, Kind::MilliAmps}, {"B", &Q::B, Kind::Plain},
    {"UC0", &Q::UC0, Kind::Volts}, {"UBE", &Q::UBE, Kind::Volts}, {"rCE", &Q::rCE, Kind::KiloOhms},
    {"rBE", &Q::rBE, Kind::KiloOhms}, {"fgu", &Q::fgu, Kind::Hertz}, {"q", &Q::q, Kind::Plain},
    {"Ra/RE", &Q::RaREFactor, Kind::Plain}, {"Rgen", &Q::Rgen, Kind::Ohms},
};
// The gain is an input in this lesson, printed as typed, while UCE turns up among the results.
// MakeNetlist still divides by the same vu to find the source amplitude.
constexpr Shown kGiven4[] = {
    {"UB", &Q::UB, Kind::Volts}, {"Ic", &Q::Ic, Kind::MilliAmps}, {"B", &Q::B, Kind::Plain},
    {"vu", &Q::vu, Kind::Plain}, {"UBE", &Q::UBE, Kind::Volts}, {"rCE", &Q::rCE, Kind::KiloOhms},
    {"rBE", &Q::rBE, Kind::KiloOhms}, {"fgu", &Q::fgu, Kind::Hertz}, {"q", &Q::q, Kind::Plain},
};
// URE is given and no UCE at all; TransistorUCE derives it from UB and URE. The results of lesson
// 5 do not print vu either, yet MakeNetlist divides by q.vu, so that quantity must be set.
constexpr Shown kGiven5v[] = {
    {"UB", &Q::UB, Kind::Volts}, {"Ic", &Q::Ic, Kind::MilliAmps}, {"B", &Q::B, Kind::Plain},
    {"URE", &Q::URE, Kind::Volts}, {"UBE", &Q::UBE, Kind::Volts}, {"rCE", &Q::rCE, Kind::KiloOhms},
    {"rBE", &Q::rBE, Kind::KiloOhms}, {"fgu", &Q::fgu, Kind::Hertz}, {"Rgen", &Q::Rgen, Kind::Ohms},
};
constexpr Shown kGiven5s[] = {
    {"UB", &Q::UB, Kind::Volts}, {"Ic", &Q::Ic, Kind::MilliAmps}, {"B", &Q::B, Kind::Plain},
    {"URE", &Q::URE, Kind::Volts}, {"UBE", &Q::UBE, Kind::Volts}, {"rCE", &Q::rCE, Kind::KiloOhms},
    {"rBE", &Q::rBE, Kind::KiloOhms}, {"fgu", &Q::fgu, Kind::Hertz}, {"q", &Q::q, Kind::Plain},
    {"Rgen", &Q::Rgen, Kind::Ohms},
};

// Results of each lesson, in the order its sheet works them out: {name, value, kind}.
constexpr Shown kResults1[] = {
    {"URa", &Q::URa, Kind::Volts}, {"Ra", &Q::Ra, Kind::Ohms}, {"Ib", &Q::Ib, Kind::Amps},
    {"Rv", &Q::Rv, Kind::Ohms}, {"reing", &Q::reing, Kind::Ohms}, {"Ck", &Q::Ck, Kind::Farads},
    {"rausg", &Q::rausg, Kind::Ohms}, {"vu", &Q::vu, Kind::Gain},
};
constexpr Shown kResults2[] = {
    {"URa", &Q::URa, Kind::Volts}, {"Ra", &Q::Ra, Kind::Ohms}, {"Ib", &Q::Ib, Kind::Amps},
    {"Iq", &Q::Iq, Kind::Amps}, {"RE", &Q::RE, Kind::Ohms}, {"CE", &Q::CE, Kind::Farads},
    {"URE", &Q::URE, Kind::Volts}, {"UB0", &Q::UB0, Kind::Volts}, {"Rq", &Q::Rq, Kind::Ohms},
    {"R1", &Q::R1, Kind::Ohms}, {"reing", &Q::reing, Kind::Ohms}, {"Ck", &Q::Ck, Kind::Farads},
    {"rausg", &Q::rausg, Kind::Ohms}, {"vu", &Q::vu, Kind::Gain},
};
// The names follow the sheet, not the members: "vu'" reads vu and "re" reads RE. That RE is a
// comment value here; kParts3 has no such resistor and the emitter is on ground.
constexpr Shown kResults3[] = {
    {"URa", &Q::URa, Kind::Volts}, {"Ib", &Q::Ib, Kind::Amps}, {"Iq", &Q::Iq, Kind::Amps},
    {"Ra", &Q::Ra, Kind::Ohms}, {"Rq", &Q::Rq, Kind::Ohms}, {"R1", &Q::R1, Kind::Ohms},
    {"rausg", &Q::rausg, Kind::Ohms}, {"vu'", &Q::vu, Kind::Gain},
    {"R1/vu'", &Q::R1DivVu, Kind::Ohms}, {"re", &Q::RE, Kind::Ohms},
    {"reing", &Q::reing, Kind::Ohms}, {"Ck", &Q::Ck, Kind::Farads}, {"k", &Q::k, Kind::Fraction},
};
constexpr Shown kResults4[] = {
    {"U2", &Q::U2, Kind::Volts}, {"UCE", &Q::UCE, Kind::Volts}, {"URE", &Q::URE, Kind::Volts},
    {"UC0", &Q::UC0, Kind::Volts}, {"URa", &Q::URa, Kind::Volts}, {"Ra", &Q::Ra, Kind::Ohms},
    {"RE", &Q::RE, Kind::Ohms}, {"Ib", &Q::Ib, Kind::Amps}, {"Iq", &Q::Iq, Kind::Amps},
    {"UB0", &Q::UB0, Kind::Volts}, {"Rq", &Q::Rq, Kind::Ohms}, {"R1", &Q::R1, Kind::Ohms},
    {"reing", &Q::reing, Kind::Ohms}, {"Ck", &Q::Ck, Kind::Farads},
    {"rausg", &Q::rausg, Kind::Ohms},
};
constexpr Shown kResults5v[] = {
    {"RE", &Q::RE, Kind::Ohms}, {"Ib", &Q::Ib, Kind::Amps}, {"UB0", &Q::UB0, Kind::Volts},
    {"Rv", &Q::Rv, Kind::Ohms}, {"rBE+B*RE", &Q::Rin, Kind::Ohms},
    {"reing", &Q::reing, Kind::Ohms}, {"Ck", &Q::Ck, Kind::Farads},
    {"(Rgen+rBE)/B", &Q::Rg, Kind::Ohms}, {"rausg", &Q::rausg, Kind::Ohms},
};
constexpr Shown kResults5s[] = {
    {"RE", &Q::RE, Kind::Ohms}, {"Ib", &Q::Ib, Kind::Amps}, {"Iq", &Q::Iq, Kind::Amps},
    {"UB0", &Q::UB0, Kind::Volts}, {"Rq", &Q::Rq, Kind::Ohms}, {"R1", &Q::R1, Kind::Ohms},
    {"rBE+B*RE", &Q::Rin, Kind::Ohms}, {"reing", &Q::reing, Kind::Ohms},
    {"Ck", &Q::Ck, Kind::Farads}, {"(Rgen+rBE)/B", &Q::Rg, Kind::Ohms},
    {"rausg", &Q::rausg, Kind::Ohms},
};
constexpr Shown kResults6v[] = {
    {"URa", &Q::URa, Kind::Volts}, {"Ra", &Q::Ra, Kind::Ohms}, {"RE", &Q::RE, Kind::Ohms},
    {"Ib", &Q::Ib, Kind::Amps}, {"URE", &Q::URE, Kind::Volts}, {"UB0", &Q::UB0, Kind::Volts},
    {"Rv", &Q::Rv, Kind::Ohms}, {"rBE/B", &Q::rB, Kind::Ohms}, {"reing", &Q::reing, Kind::Ohms},
    {"Ck", &Q::Ck, Kind::Farads}, {"CB", &Q::CB, Kind::Farads}, {"rausg", &Q::rausg, Kind::Ohms},
    {"vu", &Q::vu, Kind::Gain},
};
constexpr Shown kResults6s[] = {
    {"URa", &Q::URa, Kind::Volts}, {"Ra", &Q::Ra, Kind::Ohms}, {"RE", &Q::RE, Kind::Ohms},
    {"Ib", &Q::Ib, Kind::Amps}, {"URE", &Q::URE, Kind::Volts}, {"UB0", &Q::UB0, Kind::Volts},
    {"Iq", &Q::Iq, Kind::Amps}, {"Rq", &Q::Rq, Kind::Ohms}, {"R1", &Q::R1, Kind::Ohms},
    {"rBE/B", &Q::rB, Kind::Ohms}, {"reing", &Q::reing, Kind::Ohms}, {"Ck", &Q::Ck, Kind::Farads},
    {"CB", &Q::CB, Kind::Farads}, {"rausg", &Q::rausg, Kind::Ohms}, {"vu", &Q::vu, Kind::Gain},
};

// The parts of each circuit: {name, node, node, value}. The source drives node "gen"; the
// lessons with Rgen put it between "gen" and "in".
constexpr Part kParts1[] = {
    {"CK", "gen", "b", &Q::Ck}, {"RV", "ub", "b", &Q::Rv}, {"RA", "ub", "c", &Q::Ra},
};
// CE lies across RE, between the same two nodes, so it bypasses RE for the signal while RE still
// sets the operating point.
constexpr Part kParts2[] = {
    {"RGEN", "gen", "in", &Q::Rgen}, {"CK", "in", "b", &Q::Ck}, {"R1", "ub", "b", &Q::R1},
    {"RQ", "b", "0", &Q::Rq}, {"RA", "ub", "c", &Q::Ra}, {"RE", "e", "0", &Q::RE},
    {"CE", "e", "0", &Q::CE},
};
// R1 runs from the collector to the base instead of from the supply, which gives the feedback of
// this circuit. Changing its first node to "ub" would make it a plain divider.
constexpr Part kParts3[] = {
    {"CK", "gen", "b", &Q::Ck}, {"R1", "c", "b", &Q::R1}, {"RQ", "b", "0", &Q::Rq},
    {"RA", "ub", "c", &Q::Ra},
};
constexpr Part kParts4[] = {
    {"CK", "gen", "b", &Q::Ck}, {"R1", "ub", "b", &Q::R1}, {"RQ", "b", "0", &Q::Rq},
    {"RA", "ub", "c", &Q::Ra}, {"RE", "e", "0", &Q::RE},
};
constexpr Part kParts5v[] = {
    {"RGEN", "gen", "in", &Q::Rgen}, {"CK", "in", "b", &Q::Ck}, {"RV", "ub", "b", &Q::Rv},
    {"RE", "e", "0", &Q::RE},
};
constexpr Part kParts5s[] = {
    {"RGEN", "gen", "in", &Q::Rgen}, {"CK", "in", "b", &Q::Ck}, {"R1", "ub", "b", &Q::R1},
    {"RQ", "b", "0", &Q::Rq}, {"RE", "e", "0", &Q::RE},
};
// The signal enters at the emitter through CK, and CB holds the base at ground for the signal. The
// base is therefore not the input node here, unlike in the other circuits.
constexpr Part kParts6v[] = {
    {"CK", "gen", "e", &Q::Ck}, {"RE", "e", "0", &Q::RE}, {"RA", "ub", "c", &Q::Ra},
    {"RV", "ub", "b", &Q::Rv}, {"CB", "b", "0", &Q::CB},
};
constexpr Part kParts6s[] = {
    {"CK", "gen", "e", &Q::Ck}, {"RE", "e", "0", &Q::RE}, {"RA", "ub", "c", &Q::Ra},
    {"R1", "ub", "b", &Q::R1}, {"RQ", "b", "0", &Q::Rq}, {"CB", "b", "0", &Q::CB},
};

// The lessons: {id, view circuit, Rgen, given, results, parts, {collector, base, emitter, output}}.
constexpr LessonNet kLessonNets[] = {
    {"1",  1, false, kGivenUCE,  kResults1,  kParts1,  {"c",  "b", "0", "c"}},
    {"2",  2, true,  kGiven2,    kResults2,  kParts2,  {"c",  "b", "e", "c"}},
    {"3",  3, false, kGivenUCEq, kResults3,  kParts3,  {"c",  "b", "0", "c"}},
    {"4",  4, false, kGiven4,    kResults4,  kParts4,  {"c",  "b", "e", "c"}},
    {"5v", 5, true,  kGiven5v,   kResults5v, kParts5v, {"ub", "b", "e", "e"}},
    {"5s", 5, true,  kGiven5s,   kResults5s, kParts5s, {"ub", "b", "e", "e"}},
    {"6v", 6, false, kGivenUCE,  kResults6v, kParts6v, {"c",  "b", "e", "c"}},
    {"6s", 6, false, kGivenUCEq, kResults6s, kParts6s, {"c",  "b", "e", "c"}},
};
// clang-format on

const LessonNet* FindNet(std::string_view id) {
    // The comparison is exact, so "5V" does not match "5v".
    for (const LessonNet& net : kLessonNets) {
        if (id == net.id) {
            return &net;
        }
    }
    // Null rather than an exception, so that NetlistOfRunningLesson can test for a lesson and
    // answer with a notice; NetOf turns the same null into a NetlistError.
    return nullptr;
}

// For callers that cannot go on without a lesson. The reference points into kLessonNets and stays
// valid for the whole run.
const LessonNet& NetOf(std::string_view id) {
    const LessonNet* net = FindNet(id);
    if (net == nullptr) {
        throw NetlistError("--netlist: Eine Lektion \"" + std::string(id) +
                           "\" gibt es nicht (1, 2, 3, 4, 5v, 5s, 6v oder 6s).");
    }
    return *net;
}

// The program's German texts in ASCII: umlauts and ß spelt out, µ as u, Ω as Ohm, the other
// signs the sheets use as their ASCII look-alikes.
std::string Ascii(std::string_view utf8) {
    struct Spelling {
        std::string_view from, to;
    };
    // The signs are matched as UTF-8 byte sequences, so this source must be compiled with UTF-8
    // literals. No entry is the beginning of another, so their order does not matter.
    static constexpr Spelling kSpellings[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"},  {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"},
        {"ß", "ss"}, {"µ", "u"},  {"Ω", "Ohm"}, {"∙", "*"},  {"║", "||"}, {"≈", "~"},
    };
    std::string text;
    for (size_t i = 0; i < utf8.size();) {
        bool spelt = false;
        for (const Spelling& spelling : kSpellings) {
            // Matching starts at a character boundary in valid UTF-8, because both branches
            // advance past a whole character.
            if (utf8.substr(i).starts_with(spelling.from)) {
                text += spelling.to;
                i += spelling.from.size();
                spelt = true;
                break;
            }
        }
        if (!spelt) {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            // An ASCII byte is copied as it is. A character without a spelling becomes one '?',
            // however many bytes it has: the euro sign, E2 82 AC, gives '?' from its first byte
            // and the loop below skips the other two.
            text += c < 0x80 ? static_cast<char>(c) : '?';
            ++i;
            while (!spelt && i < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) {
                ++i; // the rest of a character with no spelling
            }
        }
    }
    return text;
}

// Returns a string of its own, so the result does not depend on the temporary text that callers
// usually pass in.
std::string Trimmed(std::string_view text) {
    return std::string(model::TrimBlanks(text));
}

// A value of the comments as the sheets print such a quantity.
std::string ShownText(Kind kind, float value) {
    // There is no default case, which lets a compiler warn when a new kind is not handled; the
    // empty string at the end satisfies the return path for values outside the enum.
    switch (kind) {
    case Kind::Volts:
        return Trimmed(model::FormatUsing("###.##", value)) + " V";
    case Kind::MilliAmps:
        return Trimmed(model::FormatUsing("###.##", value)) + " mA";
    case Kind::Amps:
        // From 1 mA upwards the value is written in mA, below that in uA: 0.0025 A is scaled to
        // 2.5 mA, 0.00002 A to 20 uA. The magnitude decides, so a negative current gets the same
        // unit as a positive one.
        if (std::fabs(value) >= 1e-3f) {
            return Trimmed(model::FormatUsing("###.##", 1e3 * static_cast<double>(value))) + " mA";
        }
        return Trimmed(model::FormatUsing("####.#", 1e6 * static_cast<double>(value))) + " uA";
    case Kind::KiloOhms:
        return Trimmed(model::FormatUsing("####.##", value)) + " kOhm";
    case Kind::Ohms:
        // The sheet's formatter may use signs such as Ω and µ, so its text goes through Ascii
        // before the blanks are trimmed.
        return Trimmed(Ascii(model::FormatResistance(value)));
    case Kind::Farads:
        return Trimmed(Ascii(model::FormatCapacitance(value)));
    case Kind::Hertz:
        return Trimmed(model::FormatUsing("#####", value)) + " Hz";
    case Kind::Plain:
        return Trimmed(model::FreeFormat(value));
    case Kind::Gain:
        return Trimmed(model::FormatUsing("#####", value));
    case Kind::Fraction:
        return Trimmed(model::FormatUsing("#.####", value));
    }
    return "";
}

// The transistor's own collector-emitter voltage at the design point.
double TransistorUCE(const LessonNet& net, const Q& q) {
    // The quantity that holds the voltage depends on the circuit; MatchTransistor needs the
    // voltage across the transistor alone, not the collector's voltage to ground.
    switch (net.circuit) {
    case 2:
        // UC0 is measured to ground and the emitter stands at URE: with UC0 = 6 V and URE = 1 V
        // the transistor has 5 V. Widening to double first keeps the subtraction from rounding to
        // float.
        return static_cast<double>(q.UC0) - q.URE;
    case 5:
        // The collector is at UB and the emitter at URE, so the rest of the supply lies across the
        // transistor.
        return static_cast<double>(q.UB) - q.URE;
    default:
        // Typed in lessons 1, 3, 6v and 6s, worked out by the sheet in lesson 4.
        return q.UCE;
    }
}

// Ends lines with a bare '\n'; WriteNetlistFile opens its file in binary mode, so the bytes go out
// unchanged on every platform.
void Line(std::string& text, const std::string& line) {
    text += line;
    text += '\n';
}

} // namespace

std::string SpiceNumber(double value) {
    // Zero matches no scale and would otherwise fall through to the smallest suffix and come out
    // as "0f".
    if (value == 0) {
        return "0";
    }
    struct Suffix {
        double scale;
        const char* name;
    };
    // Must run from large to small, because the loop takes the first scale that fits.
    static constexpr Suffix kSuffixes[] = {
        {1e12, "t"}, {1e9, "g"},  {1e6, "meg"}, {1e3, "k"},   {1, ""},
        {1e-3, "m"}, {1e-6, "u"}, {1e-9, "n"},  {1e-12, "p"}, {1e-15, "f"},
    };
    const double magnitude = std::fabs(value);
    // Values below the smallest scale keep this suffix and print as a fraction, such as 2e-16 as
    // "0.2f".
    const Suffix* suffix = &kSuffixes[std::size(kSuffixes) - 1];
    for (const Suffix& candidate : kSuffixes) {
        // The small tolerance catches values that rounding left just below a scale:
        // 999.9999999999999 takes "k" and prints as "1k", where a strict comparison would give
        // "1000". Using the magnitude lets negative numbers find their suffix too, while the sign
        // stays in the digits.
        if (magnitude >= candidate.scale * (1 - 1e-12)) {
            suffix = &candidate;
            break;
        }
    }
    std::array<char, 48> digits{};
    std::snprintf(digits.data(), digits.size(), "%.9g", value / suffix->scale);
    return std::string(digits.data()) + suffix->name;
}

TransistorModel MatchTransistor(std::string_view lessonId, const model::Quantities& q) {
    const LessonNet& net = NetOf(lessonId);
    TransistorModel t;
    // The calculation needs amperes and ohms, hence IcA, rCEOhm and rBEOhm rather than the typed
    // mA and kΩ values.
    const double ic = q.IcA;
    t.UCB = TransistorUCE(net, q) - q.UBE;
    t.VAF = static_cast<double>(q.rCEOhm) * ic - t.UCB;
    // The factor by which the Early effect raises the collector current at this UCB. Dividing BF
    // and IS by it makes the simulated gain and current hit B and Ic at the design point instead
    // of exceeding them.
    const double early = 1.0 + t.UCB / t.VAF;
    t.BF = q.B / early;
    t.NF = static_cast<double>(q.rBEOhm) * ic / (static_cast<double>(q.B) * kThermalVoltage);
    // The collector current equation solved for IS. It uses the NF just found, so NF has to be set
    // first.
    t.IS = ic / (std::exp(q.UBE / (t.NF * kThermalVoltage)) * early);
    // The same equation with NF = 1; for the example above it gives about 2.3e-14 A. MakeNetlist
    // writes it into the alternative model that is commented out.
    t.physicalIS = ic / (std::exp(q.UBE / kThermalVoltage) * early);
    return t;
}

// Looks up the lesson, matches the transistor, checks the numbers, and then writes the file from
// top to bottom: title, comments with the sheet's values, sources, parts, transistor, models and
// analyses.
std::string MakeNetlist(std::string_view lessonId, const model::Quantities& q) {
    // Comes first so that an unknown lesson is reported as such before anything is calculated.
    const LessonNet& net = NetOf(lessonId);
    // May be null; the title text is then left empty and the netlist is still made.
    const Lesson* lesson = FindLesson(lessonId);
    const TransistorModel t = MatchTransistor(lessonId, q);
    const double swing = views::panel::ComputeScale(net.circuit, q, true, false).swing;
    // The output amplitude divided by the gain is the source amplitude for full drive. With a
    // swing of 4 V and vu = 200 the peak is 0.02 V, written as "20m". A gain of zero gives a
    // number that is not finite, which the check below refuses.
    const double peak = swing / q.vu;

    // Every number the circuit is built from must be one.
    bool defined = std::isfinite(peak) && std::isfinite(t.IS) && std::isfinite(t.BF) &&
                   std::isfinite(t.VAF) && t.IS > 0 && t.NF > 0;
    // A part of value zero is refused as well as one that is infinite or not a number. The check
    // covers the parts, not the lists of given values and results, which are merely printed as
    // comments.
    for (const Part& part : net.parts) {
        defined = defined && std::isfinite(q.*part.value) && q.*part.value != 0;
    }
    // Thrown before any text is built, so a caller gets a complete netlist or none.
    if (!defined) {
        throw NetlistError("--netlist: Mit diesen Werten sind nicht alle Bauteile von Lektion " +
                           std::string(lessonId) + " definiert.");
    }

    std::string text;
    // SPICE takes the first line of a file as its title whatever it contains, so this must stay
    // first and needs no "*". A circuit line placed here would be swallowed.
    Line(text,
         Ascii(std::string("Lektion ") + net.id + ": " + (lesson != nullptr ? lesson->title : "")));
    Line(text, "* Netzliste von Transistor-Grundschaltungen " GS_VERSION);
    Line(text,
         "* Lektion " + std::string(net.id) + ": " + Ascii(lesson != nullptr ? lesson->title : ""));
    Line(text, "* Gegeben:");
    for (const Shown& shown : net.given) {
        Line(text,
             std::string("*   ") + shown.name + " = " + ShownText(shown.kind, q.*shown.value));
    }
    Line(text, "* Ergebnisse des Loesungsblatts:");
    for (const Shown& shown : net.results) {
        Line(text,
             std::string("*   ") + shown.name + " = " + ShownText(shown.kind, q.*shown.value));
    }
    // Peak-to-peak values, hence the factor 2, and 2000 for the input, which is printed in mV: a
    // swing of 4 V and a peak of 0.02 V read 8 Vss and 40 mVss.
    Line(text, "* Vollaussteuerung (Oszillogramm): ua = " +
                   Trimmed(model::FormatUsing("###.##", 2.0 * swing)) +
                   " Vss, ue = " + Trimmed(model::FormatUsing("#####.#", 2000.0 * peak)) + " mVss");
    // The input named here is the node at which the circuit begins, behind Rgen where there is
    // one. The source itself always drives "gen".
    Line(text, std::string("* Ausgang: Knoten ") + net.transistor.output + ", Eingang: Knoten " +
                   (net.hasRgen ? "in (hinter Rgen)" : "gen"));
    Line(text, "*");
    Line(text, "VUB ub 0 DC " + SpiceNumber(q.UB));
    // One source serves both analyses. The AC amplitude of 1 makes the output voltage of .ac equal
    // to the gain; that analysis is linear, so 1 V does not overdrive the stage. The sine with the
    // real peak and 1 kHz matters to .tran alone.
    Line(text, "VE gen 0 DC 0 AC 1 SIN(0 " + SpiceNumber(peak) + " 1k)");
    for (const Part& part : net.parts) {
        Line(text, std::string(part.name) + " " + part.from + " " + part.to + " " +
                       SpiceNumber(q.*part.value));
    }
    // SPICE expects the order collector, base, emitter, then the model name, which must match the
    // .model line below.
    Line(text, std::string("Q1 ") + net.transistor.collector + " " + net.transistor.base + " " +
                   net.transistor.emitter + " QGS");
    Line(text, "* Der Transistor der Lektion im Arbeitspunkt (Ic, UBE, B, rBE, rCE bei UCB = " +
                   Trimmed(model::FormatUsing("###.###", t.UCB)) + " V):");
    Line(text, "* Stromverstaerkung BF*(1+UCB/VAF) = B, Ausgangswiderstand (VAF+UCB)/Ic = rCE,");
    Line(text, "* Emissionskoeffizient NF = NR = rBE*Ic/(B*UT) mit UT = 25.865 mV (27 Grad C),");
    Line(text, "* so dass rbe = NF*UT/Ib = rBE; IS gibt UBE bei Ic; BR = BF haelt den");
    Line(text, "* Sperrstrom IS der Basis-Kollektor-Diode aus Ib heraus.");
    // NR and BR repeat the forward values on purpose: left out, both would take SPICE's default of
    // 1, and the base-collector diode's reverse current IS/BR would be larger by the factor BF.
    Line(text, ".model QGS NPN(IS=" + SpiceNumber(t.IS) + " BF=" + SpiceNumber(t.BF) +
                   " NF=" + SpiceNumber(t.NF) + " NR=" + SpiceNumber(t.NF) +
                   " BR=" + SpiceNumber(t.BF) + " VAF=" + SpiceNumber(t.VAF) + ")");
    Line(text, "* Der physikalische Transistor mit gleichem B (NF = 1): Ic und UBE wie oben,");
    // With B = 200 and Ic = 2 mA this comes to 0.025865 * 200 / 0.002, about 2.59 kΩ, where the
    // typed rBE may be 4 kΩ.
    Line(text,
         "* aber rbe = UT/Ib = " +
             Trimmed(Ascii(model::FormatResistance(model::Store(kThermalVoltage * q.B / q.IcA)))) +
             " statt rBE, also andere vu, reing und rausg.");
    // Written as a comment because it defines the same name QGS; whoever activates it should put a
    // "*" before the model above. BF and VAF are the same in both, since they do not depend on NF.
    Line(text, "* .model QGS NPN(IS=" + SpiceNumber(t.physicalIS) + " BF=" + SpiceNumber(t.BF) +
                   " NF=1 NR=1 BR=" + SpiceNumber(t.BF) + " VAF=" + SpiceNumber(t.VAF) + ")");
    // Batch mode keeps the data of every analysis only when told so: without this line a
    // switched-on .tran finds no data beside the .ac, and a bare "all" makes it warn.
    Line(text, std::string(".save all v(") + net.transistor.output + ")");
    Line(text, ".op");
    // 50 points per decade from 1 Hz to 1 MHz. The upper limit has to be "1meg", because "1M"
    // would be read as one milli.
    Line(text, ".ac dec 50 1 1meg");
    // Batch mode keeps an analysis's data only when something asks for it.
    Line(text, std::string(".print ac vdb(") + net.transistor.output + ")");
    // The two lines belong together: the analysis runs for 40 ms and keeps the last 10, which is
    // ten periods at 1 kHz with 100 steps each, and the .print line asks for its data.
    Line(text, "* Vollaussteuerung mit 1 kHz: in den zwei Zeilen das \"* \" am Anfang entfernen.");
    // The coupling capacitors settle within a few of their time constants; the last 10 ms are kept.
    Line(text, "* .tran 10u 40m 30m");
    Line(text, std::string("* .print tran v(") + net.transistor.output + ")");
    Line(text, ".end");
    return text;
}

std::string NetlistFileName(int number) {
    std::string digits = std::to_string(number);
    // Pads to two digits at least; longer numbers keep their full length, so names stay distinct
    // beyond 99.
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return "NETZ_" + digits + ".CIR";
}

runtime::GrabResult SaveNetlist(const std::filesystem::path& folder, const std::string& text) {
    static constexpr runtime::NumberedFiles kNetlistFiles = {
        NetlistFileName,
        kNetlistNoticeFolder,
        kNetlistNoticeFull,
        "Netzliste",
    };
    // The callback reports success only if the whole text was written. It holds the text by
    // reference, so it must not be kept after this call.
    return runtime::SaveNumbered(folder, kNetlistFiles, [&text](std::FILE* file) {
        return std::fwrite(text.data(), 1, text.size(), file) == text.size();
    });
}

void WriteNetlistFile(const std::filesystem::path& path, const std::string& text) {
    // Opening for writing empties an existing file at once, so its old content is gone even if the
    // write then fails.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw std::runtime_error("Netzliste nicht gespeichert: " + path.string() +
                                 " kann nicht geschrieben werden.");
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered data may reach the disk only on closing, so a full disk can show up here first.
    // Closing is done in its own statement so that it also happens after a failed write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // The overload with an error code does not throw, so a failed removal cannot replace the
        // message about the write.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw std::runtime_error("Netzliste nicht gespeichert: " + path.string() +
                                 " kann nicht geschrieben werden.");
    }
}

// The conditions are tested from the outside in, and the first that fails sets the notice. On
// success the notice is left untouched, so callers must look at the returned optional, not at the
// notice.
std::optional<std::string> NetlistOfRunningLesson(std::string& notice) {
    const ui::ProgramState& program = ui::Program();
    if (FindNet(program.lesson.id) == nullptr) {
        notice = kNetlistNoticeNoLesson;
        return std::nullopt;
    }
    const std::string& choice = program.nav.ExampleKey;
    // An empty key means that the m/w choice is still open and counts as being outside a lesson;
    // any other key means that the sheet uses held values.
    if (choice != "m" && choice != "M" && choice != "w" && choice != "W") {
        notice = choice.empty() ? kNetlistNoticeNoLesson : kNetlistNoticeHeldValues;
        return std::nullopt;
    }
    if (!program.lesson.sheetFinished) {
        notice = kNetlistNoticeNoSheet;
        return std::nullopt;
    }
    // The lesson's id was checked above, so a NetlistError from here means values that do not
    // define the circuit. Its longer text is dropped for the notice.
    try {
        return MakeNetlist(program.lesson.id, program.quantities);
    } catch (const NetlistError&) {
        notice = kNetlistNoticeUndefined;
    }
    return std::nullopt;
}

// Nothing is written unless a netlist could be made; otherwise the notice goes back to the caller
// as a refusal.
runtime::GrabResult SaveNetlistOfRunningLesson(const std::filesystem::path& folder) {
    std::string notice;
    const std::optional<std::string> text = NetlistOfRunningLesson(notice);
    if (!text) {
        return runtime::Refused(notice);
    }
    return SaveNetlist(folder, *text);
}

} // namespace app
