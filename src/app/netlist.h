// Netlists: a dimensioned circuit as a SPICE file that opens as it stands in ngspice and
// LTspice. The file carries the sheet's values as comments, the supply, the signal source at E
// (with Rgen where the lesson has one), every resistor and capacitor the sheet dimensioned at
// full precision under the sheet's name, and a transistor model that reproduces the lesson's
// transistor at the design point (the typed B, rBE and rCE at Ic and UBE).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/values.h"
#include "runtime/grab.h"

namespace app {

// A lesson or quantities a netlist cannot be made of; what() is one German line.
struct NetlistError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The thermal voltage the transistor model is matched with: kT/q at 27 °C, where ngspice and
// LTspice simulate by default.
constexpr double kThermalVoltage = 0.025865;

// A number as SPICE reads it, with a scale suffix and up to nine significant digits: "3k",
// "1.59154938meg", "2u", "0"; never "M" (milli to SPICE), never µ or Ω.
std::string SpiceNumber(double value);

// The transistor model of a lesson's design point: ngspice's current gain is BF∙(1 + UCB/VAF)
// and its output resistance (VAF + UCB)/Ic, so VAF = rCE∙Ic - UCB, BF = B/(1 + UCB/VAF),
// NF = NR = rBE∙Ic/(B∙UT) (the small-signal rbe is then the typed rBE) and
// IS = Ic/(exp(UBE/(NF∙UT))∙(1 + UCB/VAF)).
struct TransistorModel {
    double UCB = 0, VAF = 0, BF = 0, NF = 0, IS = 0;
    double physicalIS = 0; // IS of the same transistor with NF = 1
};
TransistorModel MatchTransistor(std::string_view lessonId, const model::Quantities& q);

// The netlist of a lesson ("1" ... "6s") from the quantities of its finished sheet: plain ASCII,
// a title line, full-line "*" comments, a final ".end". Throws NetlistError for an unknown lesson
// or a value that is not a finite number.
std::string MakeNetlist(std::string_view lessonId, const model::Quantities& q);

// "NETZ_01.CIR" for 1, "NETZ_100.CIR" for 100.
std::string NetlistFileName(int number);

// Saves a netlist as the first free NETZ_NN.CIR in a folder (empty: the current folder), never
// replacing a file; the result as Alt+G gives it for GRAB_NN.PNG.
runtime::GrabResult SaveNetlist(const std::filesystem::path& folder, const std::string& text);

// Writes a netlist to a file (created or replaced); throws std::runtime_error with a German
// message when it cannot be written, and leaves no file behind then.
void WriteNetlistFile(const std::filesystem::path& path, const std::string& text);

// --- Alt+N: the netlist of the lesson that runs ----------------------------------------------

// The notices of Alt+N (each fits the prompt line).
constexpr char kNetlistNoticeNoLesson[] = "Netzliste nur in einer Lektion nach m oder w!";
constexpr char kNetlistNoticeNoSheet[] = "Netzliste erst, wenn das Blatt fertig ist!";
constexpr char kNetlistNoticeHeldValues[] = "Netzliste nur mit Musterbeispiel o. eigenen Werten!";
constexpr char kNetlistNoticeUndefined[] = "Netzliste nicht möglich: Werte nicht definiert!";
constexpr char kNetlistNoticeFolder[] = "Netzliste nicht gespeichert: Ordner nicht beschreibbar!";
constexpr char kNetlistNoticeFull[] = "Netzliste nicht gespeichert: alle Nummern belegt!";

// The netlist of the lesson that runs, once its sheet is finished with the sample example or
// own values (for a download), or nothing and the notice: outside a lesson and at its m/w wait,
// before the sheet is finished, on a sheet worked out with the values held from before, and
// when a value of the sheet is not defined.
std::optional<std::string> NetlistOfRunningLesson(std::string& notice);

// Alt+N: that netlist saved as the first free NETZ_NN.CIR in folder (empty: the current folder).
runtime::GrabResult SaveNetlistOfRunningLesson(const std::filesystem::path& folder);

} // namespace app
