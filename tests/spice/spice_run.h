// Runs a lesson's exported netlist in ngspice's batch mode with a control block of our own and
// reads back what the simulator measured: the operating point, the gain, the input and output
// resistance, the lower cut-off frequency and the output swing at full drive.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace spicetest {

// Whether ngspice is on the PATH.
inline bool HaveNgspice() {
    return std::system("command -v ngspice >/dev/null 2>&1") == 0;
}

// The nodes of a lesson's circuit that the measurements need.
struct Probe {
    const char* lesson;
    const char* collector; // "ub" for the followers
    const char* emitter;   // "0" where the emitter is grounded
    const char* input;     // the node behind Ck, where u1 is taken
    const char* output;    // where u2 is taken
    bool divider;          // an RQ to ground whose current is Iq
};

// clang-format off
constexpr Probe kProbes[] = {
    {"1",  "c",  "0", "b", "c", false},
    {"2",  "c",  "e", "b", "c", true},
    {"3",  "c",  "0", "b", "c", true},
    {"4",  "c",  "e", "b", "c", true},
    {"5v", "ub", "e", "b", "e", false},
    {"5s", "ub", "e", "b", "e", true},
    {"6v", "c",  "e", "e", "c", false},
    {"6s", "c",  "e", "e", "c", true},
};
// clang-format on

inline const Probe& ProbeOf(const std::string& lesson) {
    for (const Probe& probe : kProbes) {
        if (lesson == probe.lesson) {
            return probe;
        }
    }
    std::abort();
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The netlist without its own analyses and its end, then a test current source at the output and
// the control block that prints every measurement as "NAME value". inputPeak is the peak the
// oscillogram claims at u1; the source at E is set so that u1 gets it.
inline std::string ControlFile(const std::string& netlist, const Probe& probe, double inputPeak) {
    std::istringstream lines(netlist);
    std::string line, text;
    while (std::getline(lines, line)) {
        // The ".print" line stays: without one ngspice's batch mode ends with status 1.
        if (line.starts_with(".op") || line.starts_with(".ac") || line.starts_with(".end")) {
            continue;
        }
        text += line + "\n";
    }
    const std::string out = probe.output, in = probe.input;
    text += "IOUT 0 " + out + " DC 0 AC 0\n";
    text += ".control\n";
    text += "op\n";
    text += "let ic = @q1[ic]\nlet ib = @q1[ib]\n";
    text += "let vc = v(" + std::string(probe.collector) + ")\n";
    text += std::string("let ve = ") +
            (std::string(probe.emitter) == "0" ? "0" : "v(" + std::string(probe.emitter) + ")") +
            "\n";
    text += probe.divider ? "let iq = @rq[i]\n" : "let iq = 0\n";
    text += "echo \"IC $&ic\"\necho \"IB $&ib\"\necho \"VC $&vc\"\necho \"VE $&ve\"\n";
    text += "echo \"IQ $&iq\"\n";
    // Mid-band gain and input resistance behind Ck.
    text += "ac lin 1 10k 10k\n";
    text += "let vu = mag(v(" + out + ")/v(" + in + "))\n";
    text += "let reing = mag(v(" + in + ")/i(ve))\n";
    text += "echo \"VU $&vu\"\necho \"REING $&reing\"\n";
    // Output resistance: the source at E silent, a current of 1 A into the output.
    text += "alter @ve[acmag] = 0\nalter @iout[acmag] = 1\nac lin 1 10k 10k\n";
    text += "let rausg = mag(v(" + out + "))\necho \"RAUSG $&rausg\"\n";
    text += "alter @ve[acmag] = 1\nalter @iout[acmag] = 0\n";
    // The lower cut-off: where the gain has fallen to 1/sqrt(2) of its value at 10 kHz.
    text += "ac dec 50 0.1 1meg\n";
    text += "meas ac mid find vm(" + out + ") at=10k\n";
    text += "let target = mid/sqrt(2)\n";
    text += "meas ac f3 when vm(" + out + ")=target cross=1\n";
    text += "echo \"F3 $&f3\"\n";
    // Full drive at 1 kHz: the source at E raised by the divider in front of u1.
    text += "ac lin 1 1k 1k\n";
    text += "let g = mag(v(" + in + ")/v(gen))\n";
    char peak[64];
    std::snprintf(peak, sizeof peak, "%.9g", inputPeak);
    text += std::string("let amp = ") + peak + "/g\n";
    text += "alter @ve[sin] = [ 0 $&amp 1k ]\n";
    text += "tran 10u 40m\n";
    text += "meas tran umax max v(" + out + ") from=30m to=40m\n";
    text += "meas tran umin min v(" + out + ") from=30m to=40m\n";
    text += "echo \"UMAX $&umax\"\necho \"UMIN $&umin\"\n";
    text += ".endc\n.end\n";
    return text;
}

struct Simulation {
    std::map<std::string, double> values; // by the names the control block echoes
    std::string log;                      // what ngspice wrote, for a failure message
    int status = -1;                      // as std::system gives it
};

// Runs ngspice in batch mode on a file in dir and collects the echoed lines. Batch mode ends
// with status 1 when the file has no ".print" line, although its control block has run.
inline Simulation RunNgspice(const std::filesystem::path& dir, const std::string& name,
                             const std::string& text) {
    const std::filesystem::path file = dir / (name + ".cir");
    const std::filesystem::path log = dir / (name + ".log");
    std::ofstream(file, std::ios::binary) << text;
    const std::string command = "cd '" + dir.string() + "' && ngspice -b '" +
                                file.filename().string() + "' >'" + log.filename().string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    Simulation simulation;
    simulation.log = ReadText(log);
    simulation.status = status;
    std::istringstream lines(simulation.log);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key;
        double value = 0;
        if (words >> key >> value && !key.empty() &&
            key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos) {
            simulation.values[key] = value;
        }
    }
    return simulation;
}

} // namespace spicetest
