// Page export end to end: {GRAB} in the headless program, and Alt+G in a real window under Xvfb,
// where the saved page must be the headless shot of the same screen, the key must not reach the
// program, and a folder that cannot be written shows its notice for two seconds and then the
// page exactly as before, with the program going on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gfx/canvas.h"
#include "runtime/grab.h"
#include "runtime/screen.h"
#include "support/test_support.h"
#include "ui/state.h"

namespace {

namespace fs = std::filesystem;
using gfx::kHeight;
using gfx::kWidth;

// The first pixel where two pictures differ, or "" when they are equal.
std::string FirstDifference(const gstest::Image& actual, const gstest::Image& expected) {
    if (actual.width != expected.width || actual.height != expected.height) {
        return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
               " instead of " + std::to_string(expected.width) + "x" +
               std::to_string(expected.height);
    }
    for (size_t i = 0; i < actual.rgb.size(); ++i) {
        if (actual.rgb[i] != expected.rgb[i]) {
            const size_t pixel = i / 3;
            return "pixel (" + std::to_string(pixel % actual.width) + ", " +
                   std::to_string(pixel / actual.width) + ")";
        }
    }
    return "";
}

int CountLines(const std::string& text) {
    int lines = 0;
    for (const char c : text) {
        lines += c == '\n';
    }
    return lines;
}

// The finished sheet of lesson 1 with the sample example: a screen that waits without a
// blinking prompt, so the window shows exactly what a headless shot of it shows.
constexpr char kSheetKeys[] = "1m";

fs::path HeadlessShot(const fs::path& dir, const std::string& keys, const std::string& name) {
    const gstest::ProgramRun run =
        gstest::RunProgram({"--headless", "--keys", keys + "{SHOT " + name + "}", "--out",
                            (dir / "headless").string()},
                           dir, 60);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return dir / "headless" / (name + ".png");
}

// ---- Headless --------------------------------------------------------------------------------

TEST(PageExportHeadless, GrabSavesThePageAsItsShotUnderTheNextNumber) {
    const fs::path dir = gstest::FreshRunDir("GrabHeadless");
    const fs::path pages = dir / "pages";
    fs::create_directories(pages);
    const gstest::ProgramRun run = gstest::RunProgram(
        {"--headless", "--keys", "1m{GRAB}{SHOT sheet}{GRAB}{RET}{GRAB}{SHOT menu}", "--out",
         (dir / "out").string(), "--export-dir", pages.string()},
        dir, 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // clang-format off
    // saved page, the shot of the same screen
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"GRAB_01.PNG", "sheet.png"}, {"GRAB_02.PNG", "sheet.png"}, {"GRAB_03.PNG", "menu.png"},
    };
    // clang-format on
    for (const auto& [page, shot] : cases) {
        SCOPED_TRACE(page);
        const gstest::Image saved = gstest::ReadPng(pages / page);
        EXPECT_EQ(FirstDifference(saved, gstest::ReadPng(dir / "out" / shot)), "");
    }
    EXPECT_NE(FirstDifference(gstest::ReadPng(pages / "GRAB_01.PNG"),
                              gstest::ReadPng(pages / "GRAB_03.PNG")),
              "");
    EXPECT_FALSE(fs::exists(pages / "GRAB_04.PNG"));
    // The confirmation is the device's own; the program's tone log has none of it.
    EXPECT_EQ(gstest::ReadFile(dir / "out" / "tones.txt"), "");
}

TEST(PageExportHeadless, WithoutExportDirThePageGoesIntoTheCurrentFolder) {
    const fs::path dir = gstest::FreshRunDir("GrabHeadlessHere");
    const gstest::ProgramRun run =
        gstest::RunProgram({"--headless", "--keys", "{GRAB}", "--out", (dir / "out").string()}, dir,
                           60, "cd " + gstest::Quoted(dir.string()) + " &&");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FirstDifference(gstest::ReadPng(dir / "GRAB_01.PNG"),
                              gstest::ReadPng(dir / "out" / "end.png")),
              "");
}

TEST(PageExportHeadless, FolderThatCannotBeWrittenCostsOneLineAndTheScriptGoesOn) {
    const fs::path dir = gstest::FreshRunDir("GrabHeadlessNoFolder");
    std::ofstream(dir / "plain") << "x";
    const fs::path pages = dir / "plain" / "pages"; // below a plain file: never writable
    const gstest::ProgramRun run =
        gstest::RunProgram({"--headless", "--keys", "{GRAB}1{GRAB}m{SHOT sheet}", "--out",
                            (dir / "out").string(), "--export-dir", pages.string()},
                           dir, 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountLines(run.err), 2) << run.err;
    EXPECT_EQ(run.err.rfind("grundschaltungen: Bild nicht gespeichert: " +
                                (pages / "GRAB_01.PNG").string(),
                            0),
              0u)
        << run.err;
    EXPECT_NE(gstest::ReadFile(dir / "out" / "sheet.kit").find("Emitterschaltung mit Rv"),
              std::string::npos);
    EXPECT_EQ(gstest::ReadFile(dir / "plain"), "x");
}

// ---- In a window under Xvfb ------------------------------------------------------------------

// Starts Xvfb and the program at scale 1 on it, types the keys of the sheet and waits until the
// window shows exactly the headless shot of it; then, by mode:
//   twice   Alt+G twice, each time until its file is there; the sheet must still be shown
//   notice  Alt+G with a folder that cannot be written: the window must change (the notice),
//           then show the sheet exactly again; RETURN, 0 and j must then end the program.
//   handout Alt+H until its file is there; the sheet must still be shown, and RETURN, 0 and j
//           must then end the program.
// Arguments: folder, program, export folder, expected picture, mode. result.txt gets one line.
constexpr char kWindowScript[] = R"SH(
set -u
cd "$1"
binary=$2 pages=$3 expected=$4 mode=$5 keys=$6
program="" xvfb=""
finish() {
    echo "$*" > result.txt
    [ -n "$program" ] && kill -KILL $program 2>/dev/null
    [ -n "$xvfb" ] && kill $xvfb 2>/dev/null
    exit 0
}
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display.txt >/dev/null 2>&1 &
xvfb=$!
for i in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
[ -s display.txt ] || finish no-xvfb
export DISPLAY=":$(cat display.txt)"
"$binary" --scale 1 --export-dir "$pages" >stdout.txt 2>stderr.txt &
program=$!
title='^Transistor-Grundschaltungen$'
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -1)
[ -n "$wid" ] || finish no-window
timeout 10 xdotool windowfocus --sync "$wid" || finish no-focus
# The window shows the expected picture, pixel for pixel.
shows() {
    import -window "$wid" "$1" 2>/dev/null &&
        compare -metric AE "$1" "$expected" null: 2>/dev/null
}
wait_shows() {
    for i in $(seq 300); do shows "$1" && return 0; sleep 0.1; done
    return 1
}
wait_file() {
    for i in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.1; done
    return 1
}
xdotool type --delay 150 "$keys"
wait_shows window.png || finish no-sheet
if [ "$mode" = twice ]; then
    xdotool key alt+g
    wait_file "$pages/GRAB_01.PNG" || finish no-first-file
    xdotool key alt+g
    wait_file "$pages/GRAB_02.PNG" || finish no-second-file
    sleep 0.5
    shows after.png || finish key-reached-program
    kill -TERM $program
elif [ "$mode" = handout ]; then
    xdotool key alt+h
    wait_file "$pages/HANDOUT_01.PDF" || finish no-handout
    sleep 0.5
    shows after.png || finish key-reached-program
    xdotool key Return
    sleep 1
    xdotool key 0
    sleep 1
    xdotool key j
else
    pressed=$(now_ms)
    xdotool key alt+g
    seen=""
    for i in $(seq 100); do
        if ! shows notice.png; then seen=yes; break; fi
        sleep 0.05
    done
    [ -n "$seen" ] || finish no-notice
    wait_shows restored.png || finish not-restored
    shown_ms=$(( $(now_ms) - pressed ))
    xdotool key Return
    sleep 1
    xdotool key 0
    sleep 1
    xdotool key j
fi
for i in $(seq 200); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
kill -0 $program 2>/dev/null && finish no-end
wait $program
status=$?
program=""
finish "exit $status ${shown_ms:-0}"
)SH";

class PageExportWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import", "compare"}) {
            if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) !=
                0) {
                GTEST_SKIP() << tool << " is not installed (./test.sh installs it)";
            }
        }
    }

    // Runs the window script; returns the words of result.txt.
    std::vector<std::string> RunWindow(const fs::path& dir, const fs::path& exportDir,
                                       const fs::path& expected, const std::string& mode) {
        const fs::path scriptFile = dir / "window.sh";
        std::ofstream(scriptFile) << kWindowScript;
        // The window system libraries keep some allocations until the process ends.
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 timeout -k 5 110 bash " + gstest::Quoted(scriptFile) +
            " " + gstest::Quoted(dir.string()) + " " + gstest::Quoted(GS_BINARY) + " " +
            gstest::Quoted(exportDir.string()) + " " + gstest::Quoted(expected.string()) + " " +
            mode + " " + kSheetKeys;
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::istringstream words(gstest::ReadFile(dir / "result.txt"));
        std::vector<std::string> result;
        for (std::string word; words >> word;) {
            result.push_back(word);
        }
        return result;
    }
};

TEST_F(PageExportWindow, AltGTwiceSavesTheShownPageAsTheHeadlessShotThenTheNextNumber) {
    const fs::path dir = gstest::FreshRunDir("GrabWindow");
    const fs::path expected = HeadlessShot(dir, kSheetKeys, "sheet");
    const fs::path pages = dir / "pages";
    fs::create_directories(pages);
    const std::vector<std::string> result = RunWindow(dir, pages, expected, "twice");
    ASSERT_GE(result.size(), 2u) << gstest::ReadFile(dir / "result.txt")
                                 << gstest::ReadFile(dir / "stderr.txt");
    ASSERT_EQ(result[0], "exit") << result[0] << "\n" << gstest::ReadFile(dir / "stderr.txt");
    EXPECT_EQ(result[1], "0");
    EXPECT_EQ(gstest::ReadFile(dir / "stderr.txt"), "");
    EXPECT_EQ(FirstDifference(gstest::ReadPng(pages / "GRAB_01.PNG"), gstest::ReadPng(expected)),
              "");
    EXPECT_EQ(FirstDifference(gstest::ReadPng(pages / "GRAB_02.PNG"), gstest::ReadPng(expected)),
              "");
    EXPECT_FALSE(fs::exists(pages / "GRAB_03.PNG"));
}

TEST_F(PageExportWindow, FolderThatCannotBeWrittenShowsTheNoticeForTwoSecondsAndLosesNothing) {
    const fs::path dir = gstest::FreshRunDir("GrabWindowNoFolder");
    const fs::path expected = HeadlessShot(dir, kSheetKeys, "sheet");
    std::ofstream(dir / "plain") << "x";
    const fs::path pages = dir / "plain" / "pages";
    const std::vector<std::string> result = RunWindow(dir, pages, expected, "notice");
    ASSERT_EQ(result.size(), 3u) << gstest::ReadFile(dir / "result.txt")
                                 << gstest::ReadFile(dir / "stderr.txt");
    ASSERT_EQ(result[0], "exit") << result[0] << "\n" << gstest::ReadFile(dir / "stderr.txt");
    // Ended by the exit confirmation, so the keys after the notice reached the program.
    EXPECT_EQ(result[1], "0");
    // Measured from before the key was sent to after the page was seen again: never shorter
    // than the notice's two seconds.
    EXPECT_GE(std::stoi(result[2]), static_cast<int>(runtime::kGrabNoticeMs));
    const std::string err = gstest::ReadFile(dir / "stderr.txt");
    EXPECT_EQ(CountLines(err), 1) << err;
    EXPECT_NE(err.find("Bild nicht gespeichert"), std::string::npos) << err;

    // The notice as the window showed it: the sheet, with the prompt line replaced by the
    // notice in the start-up scheme's colours.
    gstest::FreshDisplay();
    const auto& palette = runtime::TheCanvas().palette;
    // Roles hold colour numbers whose low four bits pick the palette entry, as for all drawing.
    const uint32_t accent = gfx::EgaRgb(palette[ui::Colours().AccentColour & 15]);
    const uint32_t background = gfx::EgaRgb(palette[ui::Colours().BgColour & 15]);
    std::vector<uint8_t> mask(kWidth * kHeight, 0);
    runtime::DrawGrabNotice(mask.data(), runtime::kGrabNoticeFolder, 1, 2);
    gstest::Image want = gstest::ReadPng(expected);
    ASSERT_EQ(want.width, kWidth);
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] != 0) {
            const uint32_t rgb = mask[i] == 1 ? accent : background;
            want.rgb[i * 3] = static_cast<unsigned char>(rgb >> 16);
            want.rgb[i * 3 + 1] = static_cast<unsigned char>(rgb >> 8);
            want.rgb[i * 3 + 2] = static_cast<unsigned char>(rgb);
        }
    }
    EXPECT_EQ(FirstDifference(gstest::ReadPng(dir / "notice.png"), want), "");
    EXPECT_EQ(FirstDifference(gstest::ReadPng(dir / "restored.png"), gstest::ReadPng(expected)),
              "");
    EXPECT_EQ(gstest::ReadFile(dir / "plain"), "x");
}

// Alt+H on the finished sheet in the start-up colours saves the handout --handout writes for
// the lesson's sample example (print colours), and the window goes on showing the sheet.
TEST_F(PageExportWindow, AltHSavesTheRunningLessonsHandoutAndTheSheetStays) {
    if (std::system("command -v pdfimages >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    }
    const fs::path dir = gstest::FreshRunDir("HandoutWindow");
    const fs::path expected = HeadlessShot(dir, kSheetKeys, "sheet");
    const fs::path pages = dir / "pages";
    fs::create_directories(pages);
    const std::vector<std::string> result = RunWindow(dir, pages, expected, "handout");
    ASSERT_GE(result.size(), 2u) << gstest::ReadFile(dir / "result.txt")
                                 << gstest::ReadFile(dir / "stderr.txt");
    ASSERT_EQ(result[0], "exit") << result[0] << "\n" << gstest::ReadFile(dir / "stderr.txt");
    EXPECT_EQ(result[1], "0"); // ended by the exit question: the keys after Alt+H arrived
    EXPECT_EQ(gstest::ReadFile(dir / "stderr.txt"), "");
    EXPECT_EQ(FirstDifference(gstest::ReadPng(dir / "after.png"), gstest::ReadPng(expected)), "");
    EXPECT_FALSE(fs::exists(pages / "HANDOUT_02.PDF"));

    const gstest::ProgramRun same =
        gstest::RunProgram({"--handout", "1", "--out", (dir / "same.pdf").string()}, dir);
    ASSERT_EQ(same.exitCode, 0) << same.err;
    const std::string extract = "cd " + gstest::Quoted(dir.string()) +
                                " && pdfimages -png pages/HANDOUT_01.PDF key && pdfimages -png "
                                "same.pdf same";
    ASSERT_EQ(std::system(extract.c_str()), 0);
    // Lesson 1's handout has six screens (its hints page prints as its finished sheet).
    for (int n = 0; n < 7; ++n) {
        const std::string suffix = "-00" + std::to_string(n) + ".png";
        EXPECT_EQ(fs::exists(dir / ("key" + suffix)), fs::exists(dir / ("same" + suffix))) << n;
        if (!fs::exists(dir / ("same" + suffix))) {
            EXPECT_GE(n, 6);
            continue;
        }
        const gstest::Image saved = gstest::ReadPng(dir / ("key" + suffix));
        EXPECT_EQ(saved.width, kWidth) << n;
        EXPECT_EQ(FirstDifference(saved, gstest::ReadPng(dir / ("same" + suffix))), "") << n;
    }
}

} // namespace
