// Every dimensioned circuit holds in a real simulator: each lesson's sample and own values are
// worked out as the program works them out, exported as a netlist and run in ngspice, and the
// sheet is held to the simulation: the operating point within 1 %, gain and resistances within
// 10 % except the approximations the lessons teach (each with its own bound below), the lower
// cut-off within 20 % of fgu, the drawn frequency response's cut-off within 5 % of the simulated
// one, and the oscillogram's full-drive swing reached to at least 80 % inside 0 ... UB.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/handout.h"
#include "app/netlist.h"
#include "model/number_format.h"
#include "model/units.h"
#include "model/values.h"
#include "spice/spice_run.h"
#include "views/signal_panel.h"
#include "views/views.h"

namespace spicetest {
namespace {

namespace fs = std::filesystem;

struct Case {
    const char* lesson;
    const char* values; // nullptr: the sample example
};

// clang-format off
// The sample of every lesson and three own-value sets each (UB 9 to 24 V, Ic 0.5 to 10 mA,
// ß 100 to 400, the other values inside the lessons' hint ranges), in the order the lesson asks,
const Case kCases[] = {
    {"1", nullptr},
    {"1", "15;2;200;;0,62;20;2,6;20"},
    {"1", "9;0,5;100;;0,6;80;5;10"},
    {"1", "24;10;400;12;0,7;5;1;30"},
    {"2", nullptr},
    {"2", "15;2;200;9;0,62;20;2,6;20;20;9;3.2k"},
    {"2", "9;1;150;;0,6;40;4;20;10;5;600"},
    {"2", "24;5;300;;0,68;10;1,5;30;5;10;1k"},
    {"3", nullptr},
    {"3", "12;2;200;;0,62;20;2,6;20;10"},
    {"3", "9;0,5;100;;0,6;80;5;15;5"},
    {"3", "24;8;300;;0,7;6;1;25;20"},
    {"4", nullptr},
    {"4", "12;2;200;5;0,62;20;2,6;20;10"},
    {"4", "15;1;150;20;0,6;40;4;20;8"},
    {"4", "24;5;300;50;0,68;10;1,5;25;15"},
    {"5v", nullptr},
    {"5v", "12;2;200;;0,62;20;2,6;20;600"},
    {"5v", "9;0,5;100;4;0,6;80;5;15;2k"},
    {"5v", "24;10;400;;0,7;10;1;30;1k"},
    {"5s", nullptr},
    {"5s", "12;2;200;;0,62;20;2,6;20;10;600"},
    {"5s", "9;0,5;100;4;0,6;80;5;15;5;2k"},
    {"5s", "24;10;400;;0,7;5;1;30;20;1k"},
    {"6v", nullptr},
    {"6v", "12;2;200;;0,62;20;2,6;20"},
    {"6v", "9;0,5;100;;0,6;80;5;15"},
    {"6v", "24;10;400;;0,7;5;1;30"},
    {"6s", nullptr},
    {"6s", "12;10;100;6;0,7;10;1;20;20"},
    {"6s", "9;0,5;100;;0,6;80;5;15;10"},
    {"6s", "24;2;300;;0,65;30;3,9;20;5"},
};

// How far the simulation may lie from the sheet, as sim/sheet - 1. Everything not named here:
// operating point ±1 %, vu, reing and rausg ±10 %. The named ones are approximations the
// lessons teach (the README's table gives their measured size).
struct Bound {
    const char* lesson;
    const char* quantity;
    double low, high;
};
const Bound kBounds[] = {
    // vu ≈ Ra/RE ignores rBE and ß+1 against ß: -5 % at vu 5 to -18 % at vu 50.
    {"4",  "vu",    -0.22, 0.02},
    // rausg = Ra ║ rCE, while the unbridged RE raises the transistor's own output resistance.
    {"4",  "rausg", -0.02, 0.25},
    // reing = RE ║ rBE/ß ignores rCE, which feeds the collector's load back into the emitter.
    {"6v", "reing", -0.02, 0.25},
    {"6s", "reing", -0.02, 0.25},
};
// clang-format on

constexpr double kOperatingPoint = 0.01;
constexpr double kSmallSignal = 0.10;
constexpr double kCutOffToFgu = 0.20;
constexpr double kDrawnToSimulated = 0.05;
constexpr double kSwingReached = 0.80;

Bound BoundOf(const std::string& lesson, const std::string& quantity, double otherwise) {
    for (const Bound& bound : kBounds) {
        if (lesson == bound.lesson && quantity == bound.quantity) {
            return bound;
        }
    }
    return {"", "", -otherwise, otherwise};
}

int ViewCircuit(const std::string& lesson) {
    return lesson[0] - '0';
}

// The drawn curve's -3 dB point: where the view's own curve function first reaches 1/√2,
// searched on a logarithmic grid and refined by bisection.
double DrawnCutOff(int circuit, const model::Quantities& q) {
    const double target = 1 / std::sqrt(2.0);
    double low = 1e-3;
    double high = low;
    while (high < 1e7 && !(views::ResponseFraction(circuit, q, high) >= target)) {
        low = high;
        high *= 1.1;
    }
    for (int i = 0; i < 60; ++i) {
        const double middle = std::sqrt(low * high);
        (views::ResponseFraction(circuit, q, middle) >= target ? high : low) = middle;
    }
    return high;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = std::string("L") + info.param.lesson + "_" +
                       (info.param.values == nullptr ? "sample" : std::to_string(info.index));
    return name;
}

class SheetAgainstNgspice : public testing::TestWithParam<Case> {};

TEST_P(SheetAgainstNgspice, HoldsWithinTheBounds) {
    if (!HaveNgspice()) {
        GTEST_SKIP() << "ngspice is not on the PATH (Debian package ngspice; test.sh installs it)";
    }
    const Case c = GetParam();
    const std::string lesson = c.lesson;
    const app::HandoutValues values = app::ReadHandoutValues(
        lesson, c.values ? std::optional<std::string_view>(c.values) : std::nullopt);
    const model::Quantities q = app::FinishedSheetQuantities(values);
    const std::string netlist = app::MakeNetlist(lesson, q);
    const Probe& probe = ProbeOf(lesson);
    const int circuit = ViewCircuit(lesson);
    const double swing = views::panel::ComputeScale(circuit, q, true, false).swing;

    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const fs::path dir = fs::path(GS_BUILD_DIR) / "test-out" / "spice" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);

    // The netlist as it stands, and with its full-drive lines switched on, opens without an
    // error or a warning.
    std::string switchedOn = netlist;
    for (const std::string line : {"* .tran ", "* .print tran "}) {
        const size_t at = switchedOn.find("\n" + line);
        ASSERT_NE(at, std::string::npos) << line;
        switchedOn.erase(at + 1, 2);
    }
    for (const auto& [name, text] : {std::pair{"netlist", netlist}, {"tran", switchedOn}}) {
        const Simulation run = RunNgspice(dir, name, text);
        EXPECT_EQ(run.status, 0) << run.log;
        for (const char* bad : {"rror", "arning"}) {
            EXPECT_EQ(run.log.find(bad), std::string::npos) << run.log;
        }
    }

    const Simulation sim = RunNgspice(dir, "check", ControlFile(netlist, probe, swing / q.vu));
    for (const char* key :
         {"IC", "IB", "VC", "VE", "IQ", "VU", "REING", "RAUSG", "F3", "UMAX", "UMIN"}) {
        ASSERT_TRUE(sim.values.contains(key)) << key << "\n" << sim.log;
    }
    const auto& s = sim.values;

    struct Check {
        const char* name;
        double sheet, simulated, tolerance;
    };
    std::vector<Check> checks = {
        {"Ic", q.IcA, s.at("IC"), kOperatingPoint},
        {"Ib", q.Ib, s.at("IB"), kOperatingPoint},
    };
    switch (circuit) {
    case 2:
        checks.push_back({"UC0", q.UC0, s.at("VC"), kOperatingPoint});
        checks.push_back({"URE", q.URE, s.at("VE"), kOperatingPoint});
        break;
    case 4:
    case 6:
        checks.push_back({"UCE", q.UCE, s.at("VC") - s.at("VE"), kOperatingPoint});
        checks.push_back({"URE", q.URE, s.at("VE"), kOperatingPoint});
        break;
    case 5:
        checks.push_back({"URE", q.URE, s.at("VE"), kOperatingPoint});
        break;
    default:
        checks.push_back({"UCE", q.UCE, s.at("VC"), kOperatingPoint});
    }
    if (probe.divider) {
        checks.push_back({"Iq", q.Iq, s.at("IQ"), kOperatingPoint});
    }
    checks.push_back({"vu", q.vu, s.at("VU"), kSmallSignal});
    checks.push_back({"reing", q.reing, s.at("REING"), kSmallSignal});
    checks.push_back({"rausg", q.rausg, s.at("RAUSG"), kSmallSignal});

    std::string report = "ngspice " + lesson + (c.values ? std::string(" ") + c.values : " m");
    for (const Check& check : checks) {
        Bound bound = BoundOf(lesson, check.name, check.tolerance);
        if (std::string(check.name) == "URE") {
            // URE = Ic∙RE: the emitter also carries Ib, 1/ß more.
            bound.high += 1.0 / q.B;
        }
        const double deviation = check.simulated / check.sheet - 1;
        char line[96];
        std::snprintf(line, sizeof line, " | %s %+.1f%%", check.name, 100 * deviation);
        report += line;
        EXPECT_TRUE(deviation >= bound.low && deviation <= bound.high)
            << check.name << ": sheet " << check.sheet << ", ngspice " << check.simulated << " ("
            << 100 * deviation << " %)";
    }

    // The lower cut-off against fgu, and the drawn curve's against the simulated one.
    const double f3 = s.at("F3");
    const double drawn = DrawnCutOff(circuit, q);
    EXPECT_NEAR(f3 / q.fgu, 1, kCutOffToFgu) << "fgu " << q.fgu << " Hz, ngspice " << f3 << " Hz";
    EXPECT_NEAR(drawn / f3, 1, kDrawnToSimulated) << "drawn " << drawn << " Hz, ngspice " << f3;

    // The full drive: the swing the oscillogram claims, inside 0 ... UB.
    const double reached = (s.at("UMAX") - s.at("UMIN")) / (2 * swing);
    EXPECT_GE(reached, kSwingReached) << "ngspice " << s.at("UMIN") << " ... " << s.at("UMAX")
                                      << " V for " << 2 * swing << " Vpp";
    EXPECT_GE(s.at("UMIN"), -0.01);
    EXPECT_LE(s.at("UMAX"), q.UB + 0.01);

    char tail[160];
    std::snprintf(tail, sizeof tail, " | fgu %.1f ngspice %.1f drawn %.1f Hz | swing %.0f%%", q.fgu,
                  f3, drawn, 100 * reached);
    std::cout << report << tail << "\n";
}

INSTANTIATE_TEST_SUITE_P(Lessons, SheetAgainstNgspice, testing::ValuesIn(kCases), CaseName);

// ---- The circuits as the sheets print them ------------------------------------------------------

// clang-format off
// The masks each sheet prints its resistors' results with (the result cell of each formula):
// {lesson, part, mask, unit in ohms}; no mask: the resistance formatter with its own prefix.
struct PrintedPart {
    const char* lesson;
    const char* part;
    const char* mask;
    double unitOhms;
};
const PrintedPart kPrintedParts[] = {
    {"1",  "RA", "##.#",   1000}, {"1",  "RV", "#####",  1000},
    {"2",  "RA", nullptr,  1},    {"2",  "RE", nullptr,  1},    {"2",  "RQ", nullptr, 1},
    {"2",  "R1", nullptr,  1},
    {"3",  "RA", "##.#",   1000}, {"3",  "RQ", "##.#",   1000}, {"3",  "R1", "####",  1000},
    {"4",  "RA", "##.#",   1000}, {"4",  "RE", "####",   1},    {"4",  "RQ", "####",  1000},
    {"4",  "R1", "####",   1000},
    {"5v", "RE", "##.#",   1000}, {"5v", "RV", "####.#", 1000},
    {"5s", "RE", "##.#",   1000}, {"5s", "RQ", "####",   1000}, {"5s", "R1", "####",  1000},
    {"6v", "RA", nullptr,  1},    {"6v", "RE", "####",   1},    {"6v", "RV", "#####", 1000},
    {"6s", "RA", nullptr,  1},    {"6s", "RE", "####",   1},    {"6s", "RQ", "###",   1000},
    {"6s", "R1", "####",   1000},
};
// clang-format on

// A resistance as its sheet prints it, read back in ohms. A value its mask would show with fewer
// than two significant digits the sheet shows with two at least (more decimals beside the field,
// another prefix, or the overflow marker and the value named in full): it counts here with two.
double PrintedOhms(const PrintedPart& part, float ohms) {
    std::string text;
    double unit = part.unitOhms;
    if (part.mask == nullptr) {
        const model::UnitValue inUnits = model::ResistanceInUnits(ohms);
        text = model::FormatUsing(inUnits.mask, inUnits.value);
        unit = text.find("MΩ") != std::string::npos   ? 1e6
               : text.find("kΩ") != std::string::npos ? 1e3
                                                      : 1;
    } else {
        text = model::FormatUsing(part.mask, ohms / part.unitOhms);
    }
    const double shown = std::strtod(text.c_str() + text.find_first_not_of(" ="), nullptr) * unit;
    if (model::ShowsEnough(text, ohms / unit)) {
        return shown;
    }
    const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(ohms))) - 1);
    return std::round(ohms / scale) * scale;
}

// The netlist with every printed resistor at the value its sheet shows.
std::string AsPrinted(const std::string& lesson, const std::string& netlist,
                      const model::Quantities& q, std::string& printed) {
    std::istringstream lines(netlist);
    std::string line, text;
    while (std::getline(lines, line)) {
        for (const PrintedPart& part : kPrintedParts) {
            const std::string prefix = std::string(part.part) + " ";
            if (lesson == part.lesson && line.starts_with(prefix)) {
                const size_t value = line.rfind(' ');
                const model::QuantityRef ref =
                    std::string(part.part) == "RA"   ? &model::Quantities::Ra
                    : std::string(part.part) == "RV" ? &model::Quantities::Rv
                    : std::string(part.part) == "RE" ? &model::Quantities::RE
                    : std::string(part.part) == "RQ" ? &model::Quantities::Rq
                                                     : &model::Quantities::R1;
                const double ohms = PrintedOhms(part, q.*ref);
                printed += " " + std::string(part.part) + "=" + app::SpiceNumber(ohms);
                line = line.substr(0, value + 1) + app::SpiceNumber(ohms);
            }
        }
        text += line + "\n";
    }
    return text;
}

class PrintedCircuit : public testing::TestWithParam<Case> {};

TEST_P(PrintedCircuit, BuiltFromThePrintedValuesKeepsIcWithin10Percent) {
    if (!HaveNgspice()) {
        GTEST_SKIP() << "ngspice is not on the PATH (Debian package ngspice; test.sh installs it)";
    }
    const Case c = GetParam();
    const std::string lesson = c.lesson;
    const model::Quantities q = app::FinishedSheetQuantities(app::ReadHandoutValues(
        lesson, c.values ? std::optional<std::string_view>(c.values) : std::nullopt));
    std::string printed;
    std::string text = AsPrinted(lesson, app::MakeNetlist(lesson, q), q, printed);
    text = text.substr(0, text.rfind(".op\n"));
    text += ".control\nop\nlet ic = @q1[ic]\necho \"IC $&ic\"\n.endc\n.end\n";
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const fs::path dir = fs::path(GS_BUILD_DIR) / "test-out" / "spice" / ("printed_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const Simulation sim = RunNgspice(dir, "printed", text);
    ASSERT_TRUE(sim.values.contains("IC")) << sim.log;
    EXPECT_NEAR(sim.values.at("IC") / q.IcA, 1, 0.10) << "printed:" << printed;
    std::cout << "printed " << lesson << (c.values ? std::string(" ") + c.values : " m") << printed
              << " | Ic " << 100 * (sim.values.at("IC") / q.IcA - 1) << " %\n";
}

INSTANTIATE_TEST_SUITE_P(Lessons, PrintedCircuit, testing::ValuesIn(kCases), CaseName);

// Writing a netlist, from the lesson's values to the file, takes under 50 ms.
TEST(NetlistSpeed, OneNetlistIsWrittenInUnder50Milliseconds) {
    const fs::path dir = fs::path(GS_BUILD_DIR) / "test-out" / "spice" / "speed";
    fs::create_directories(dir);
    for (const char* lesson : {"1", "2", "3", "4", "5v", "5s", "6v", "6s"}) {
        const auto start = std::chrono::steady_clock::now();
        const app::HandoutValues values = app::ReadHandoutValues(lesson, std::nullopt);
        app::WriteNetlistFile(dir / "speed.cir",
                              app::MakeNetlist(lesson, app::FinishedSheetQuantities(values)));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::milliseconds(50)) << lesson;
    }
}

} // namespace
} // namespace spicetest
