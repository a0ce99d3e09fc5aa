// The program on a real (virtual) screen: under Xvfb it opens its window, waits at the blinking
// menu prompt while sleeping (a busy wait would burn a whole core), and ends with status 0 when
// it is told to quit, as when its window is closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "e2e/program_runner.h"

namespace {

namespace fs = std::filesystem;

// Starts Xvfb on a free display, the program on it, samples the program's processor time over
// three seconds of waiting, then sends it SIGTERM (which SDL turns into a quit request).
constexpr char kScript[] = R"SH(
set -u
cd "$1"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display.txt >/dev/null 2>&1 &
xvfb=$!
for i in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
if ! [ -s display.txt ]; then echo "no-xvfb" > result.txt; kill $xvfb; exit 0; fi
DISPLAY=":$(cat display.txt)" "$2" >stdout.txt 2>stderr.txt &
program=$!
sleep 2
if ! kill -0 $program 2>/dev/null; then
    wait $program; echo "ended-early $?" > result.txt; kill $xvfb; exit 0
fi
ticks() { awk '{ print $14 + $15 }' /proc/$program/stat; }
before=$(ticks)
sleep 3
after=$(ticks)
kill -TERM $program
for i in $(seq 100); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
if kill -0 $program 2>/dev/null; then
    kill -KILL $program; echo "no-quit" > result.txt; kill $xvfb; exit 0
fi
wait $program
echo "exit $? cputicks $((after - before)) hz $(getconf CLK_TCK)" > result.txt
kill $xvfb
)SH";

TEST(Window, WaitsAtTheMenuWithoutBusyLoopingAndEndsOnQuit) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Xvfb is not installed (./test.sh installs it)";
    }
    const fs::path dir = gstest::FreshRunDir("Window");
    const fs::path scriptFile = dir / "window.sh";
    {
        std::ofstream script(scriptFile);
        script << kScript;
    }
    // The window system libraries keep some allocations until the process ends; they are not
    // this program's leaks.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 bash " + gstest::Quoted(scriptFile) +
                                " " + gstest::Quoted(dir.string()) + " " +
                                gstest::Quoted(GS_BINARY);
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::istringstream result(gstest::ReadFile(dir / "result.txt"));
    std::string word;
    int status = -1, ticks = -1, hz = 0;
    std::string ticksWord, hzWord;
    result >> word >> status >> ticksWord >> ticks >> hzWord >> hz;
    ASSERT_EQ(word, "exit") << gstest::ReadFile(dir / "result.txt")
                            << gstest::ReadFile(dir / "stderr.txt");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(gstest::ReadFile(dir / "stderr.txt"), "");
    ASSERT_GT(hz, 0);
    // Three seconds at the blinking prompt: a sleeping wait uses a few milliseconds; allow 5 %
    // of a core for slow sanitizer builds, far below what any busy loop takes.
    const double share = static_cast<double>(ticks) / hz / 3.0;
    EXPECT_LT(share, 0.05) << ticks << " ticks of " << hz << " per second";
}

} // namespace
