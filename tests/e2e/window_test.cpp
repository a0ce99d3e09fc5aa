// The program on a real (virtual) screen: under Xvfb it opens its window, waits at the blinking
// menu prompt while sleeping (a busy wait would burn a whole core), and ends with status 0 when
// it is told to quit, as when its window is closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/test_support.h"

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

// Full screen on a bare X server (no window manager, as on a kiosk or in a plain X session):
// Alt+RETURN must show the picture whole and centred at the largest integer scale that fits,
// Alt+RETURN again the window as before; started with --fullscreen the same picture. The
// screen is 1280 x 1024: scale 2, black bands of 32 rows above and below.
// Arguments: folder, program, the sheet as a headless shot, the keys to it. result.txt gets one
// line: "ok" or what went wrong.
constexpr char kFullscreenScript[] = R"SH(
set -u
cd "$1"
binary=$2 expected=$3 keys=$4
program="" xvfb=""
finish() {
    echo "$*" > result.txt
    [ -n "$program" ] && kill -KILL $program 2>/dev/null
    [ -n "$xvfb" ] && kill $xvfb 2>/dev/null
    exit 0
}
convert "$expected" -scale 200% -background black -gravity center -extent 1280x1024 screen.png
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display.txt >/dev/null 2>&1 &
xvfb=$!
for i in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
[ -s display.txt ] || finish no-xvfb
export DISPLAY=":$(cat display.txt)"
# The whole screen (or the window) shows the wanted picture, pixel for pixel.
shows() {
    import -window "$1" "$2" 2>/dev/null && compare -metric AE "$2" "$3" null: 2>/dev/null
}
wait_shows() {
    for i in $(seq 100); do shows "$@" && return 0; sleep 0.1; done
    return 1
}
start() {
    "$binary" "$@" >stdout.txt 2>stderr.txt &
    program=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Transistor-Grundschaltungen$' |
          head -1)
    [ -n "$wid" ] || finish no-window
    timeout 10 xdotool windowfocus --sync "$wid" || finish no-focus
    xdotool type --delay 150 "$keys"
}
start --scale 1
wait_shows "$wid" window.png "$expected" || finish no-sheet
xdotool key alt+Return
wait_shows root full.png screen.png || finish not-whole-and-centred
xdotool key alt+Return
wait_shows "$wid" back.png "$expected" || finish window-not-back
kill -KILL $program; wait $program 2>/dev/null; program=""
start --fullscreen
wait_shows root started.png screen.png || finish started-not-whole-and-centred
finish ok
)SH";

TEST(Window, FullScreenWithoutWindowManagerIsWholeAndCentred) {
    for (const char* tool : {"Xvfb", "xdotool", "import", "compare", "convert"}) {
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) {
            GTEST_SKIP() << tool << " is not installed (./test.sh installs it)";
        }
    }
    const fs::path dir = gstest::FreshRunDir("WindowFullScreen");
    // The finished sheet of lesson 1: a screen without a blinking prompt.
    const gstest::ProgramRun shot = gstest::RunProgram(
        {"--headless", "--keys", "1m{SHOT sheet}", "--out", (dir / "headless").string()}, dir, 60);
    ASSERT_EQ(shot.exitCode, 0) << shot.err;
    const fs::path scriptFile = dir / "fullscreen.sh";
    std::ofstream(scriptFile) << kFullscreenScript;
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 timeout -k 5 110 bash " + gstest::Quoted(scriptFile.string()) +
        " " + gstest::Quoted(dir.string()) + " " + gstest::Quoted(GS_BINARY) + " " +
        gstest::Quoted((dir / "headless" / "sheet.png").string()) + " 1m";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(gstest::ReadFile(dir / "result.txt"), "ok\n") << gstest::ReadFile(dir / "stderr.txt");
}

} // namespace
