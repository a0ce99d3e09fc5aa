// Runs build/grundschaltungen as its own process with any arguments, under a time limit, and
// collects its exit status and output (for the end-to-end tests of the options, the headless
// mode and the window).
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace gstest {

struct ProgramRun {
    int exitCode = -1; // -1 when the program died from a signal
    bool timedOut = false;
    std::string out, err;
};

inline std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A fresh folder under the build tree for the files of one run.
inline std::filesystem::path FreshRunDir(const std::string& name) {
    const auto dir = std::filesystem::path(GS_BINARY).parent_path() / "test-out" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs the program with args; stdout and stderr go to files in dir. envPrefix is put before
// the command (for example "env -u DISPLAY"). timeout(1) ends a hanging program.
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::filesystem::path& dir,
                             int timeoutSeconds = 60, const std::string& envPrefix = "") {
    // Built by appending: GCC 12 warns falsely about chained additions of temporaries here.
    std::string command = envPrefix;
    command += " timeout -k 5 ";
    command += std::to_string(timeoutSeconds);
    command += ' ';
    command += Quoted(GS_BINARY);
    for (const std::string& arg : args) {
        command += ' ';
        command += Quoted(arg);
    }
    const auto outFile = dir / "stdout.txt";
    const auto errFile = dir / "stderr.txt";
    command += " </dev/null >";
    command += Quoted(outFile.string());
    command += " 2>";
    command += Quoted(errFile.string());
    const int status = std::system(command.c_str());
    ProgramRun run;
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
        run.timedOut = run.exitCode == 124;
    }
    run.out = ReadFile(outFile);
    run.err = ReadFile(errFile);
    return run;
}

} // namespace gstest
