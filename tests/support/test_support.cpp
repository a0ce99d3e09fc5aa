/*
 * Builds a known display for in-process tests, runs the program as its own process through the
 * shell, and compares screens as RGB images. A headless run goes from a fresh folder through the
 * shell command to files in that folder, which the HeadlessRun methods read again on every call.
 * Golden comparison reads both PNGs into Images, whose width stays 0 when reading failed, so
 * callers check the width before they touch pixels. The display built here is the runtime's shared
 * state, so it must be set up before CanvasImage reads it.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace gstest {

namespace fs = std::filesystem;

void FreshDisplay() {
    runtime::ResetSession();
    runtime::OpenCanvas();
    ui::ApplyScheme('c');
    runtime::KitStart();
    runtime::KitLoadFont(31, &gfx::Font31());
    runtime::KitLoadFont(32, &gfx::Font32());
    runtime::KitLoadFont(34, &gfx::Font34());
    runtime::KitLoadFont(35, &gfx::Font35());
    // Read after ApplyScheme, so that the colours are those of scheme c.
    runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
    runtime::ClearScreen();
    runtime::ClearKitLog();
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as written; a file that cannot be opened gives "".
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string HeadlessRun::Screen(const std::string& shot) const {
    return ReadFile(dir / (shot + ".txt"));
}
std::string HeadlessRun::Kit(const std::string& shot) const {
    return ReadFile(dir / (shot + ".kit"));
}
std::string HeadlessRun::Tones() const {
    return ReadFile(dir / "tones.txt");
}

std::string HeadlessRun::ScreenRow(const std::string& shot, int row) const {
    std::istringstream lines(Screen(shot));
    std::string line;
    for (int r = 1; std::getline(lines, line); ++r) {
        if (r == row) {
            return line;
        }
    }
    // Row 0 or a row past the last line ends up here.
    return "";
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        // A quote closes the string, adds an escaped quote and opens it again: it's becomes
        // 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

fs::path FreshRunDir(const std::string& name) {
    const auto dir = fs::path(GS_BINARY).parent_path() / "test-out" / name;
    // Files of an earlier run must not pass for results of this one. Two runs with the same name
    // share the folder, so the second deletes what the first left.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

ProgramRun RunProgram(const std::vector<std::string>& args, const fs::path& dir, int timeoutSeconds,
                      const std::string& envPrefix) {
    // Built by appending: GCC 12 warns falsely about chained additions of temporaries here.
    std::string command = envPrefix;
    // The prefix stands unquoted before this, so the shell splits it into words. After the time
    // limit timeout sends TERM, and KILL five seconds later.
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
    // With an empty stdin, a program that reads input gets end of file instead of waiting. The
    // shell opens the output files, so dir must exist already.
    command += " </dev/null >";
    command += Quoted(outFile.string());
    command += " 2>";
    command += Quoted(errFile.string());
    const int status = std::system(command.c_str());
    ProgramRun run;
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
        // 124 is the status timeout itself returns when the limit ran out.
        run.timedOut = run.exitCode == 124;
    }
    run.out = ReadFile(outFile);
    run.err = ReadFile(errFile);
    return run;
}

HeadlessRun RunHeadless(const std::string& script, const std::string& name) {
    HeadlessRun run;
    run.dir = FreshRunDir(name);
    const ProgramRun program = RunProgram(
        {"--headless", "--keys", script, "--out", run.dir.string()}, run.dir, kHeadlessSeconds);
    run.exitCode = program.exitCode;
    run.errorText = program.err;
    return run;
}

Image ReadPng(const fs::path& path) {
    Image image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        return image;
    }
    // Set before PNG_IMAGE_SIZE, which computes the buffer size from the format.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) {
        // Width and height are already filled in, so a new Image is returned to keep width 0 as
        // the sign of failure.
        return Image{};
    }
    return image;
}

bool WritePng(const fs::path& path, const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr) != 0;
}

Image CanvasImage() {
    const gfx::Canvas& canvas = runtime::TheCanvas();
    Image image{gfx::kWidth, gfx::kHeight, {}};
    image.rgb.reserve(gfx::kWidth * gfx::kHeight * 3);
    for (const uint8_t index : canvas.pixels) {
        // A pixel holds a palette index, and its palette entry becomes 0xRRGGBB: 0x0055AA is
        // pushed as 0x00, 0x55, 0xAA.
        const uint32_t rgb = gfx::EgaRgb(canvas.palette[index]);
        image.rgb.push_back(static_cast<unsigned char>(rgb >> 16));
        image.rgb.push_back(static_cast<unsigned char>(rgb >> 8));
        image.rgb.push_back(static_cast<unsigned char>(rgb));
    }
    return image;
}

void ExpectMatchesGolden(const fs::path& actualPath, const std::string& name) {
    const fs::path goldenPath = fs::path(GS_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
    const Image actual = ReadPng(actualPath);
    // Checked before the update branch, so an unreadable screen never replaces a golden file.
    ASSERT_GT(actual.width, 0) << "cannot read " << actualPath;
    const char* update = std::getenv("GS_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        fs::create_directories(goldenPath.parent_path());
        ASSERT_TRUE(WritePng(goldenPath, actual));
        return;
    }
    const Image expected = ReadPng(goldenPath);
    ASSERT_GT(expected.width, 0) << "missing golden screen " << goldenPath
                                 << " (regenerate with GS_UPDATE_GOLDEN=1)";
    // The loop below indexes expected with offsets from actual, so the sizes must agree first.
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    for (size_t i = 0; i < actual.rgb.size(); i += 3) {
        if (actual.rgb[i] != expected.rgb[i] || actual.rgb[i + 1] != expected.rgb[i + 1] ||
            actual.rgb[i + 2] != expected.rgb[i + 2]) {
            const size_t pixel = i / 3;
            Image both{actual.width * 2, actual.height, {}};
            both.rgb.resize(static_cast<size_t>(both.width) * both.height * 3);
            for (int y = 0; y < actual.height; ++y) {
                const size_t row = static_cast<size_t>(y) * actual.width * 3;
                // The joined image has rows twice as long. At width 640, row 1 starts at byte 1920
                // in actual and 3840 in both, and its expected half at 5760.
                std::copy_n(&actual.rgb[row], actual.width * 3, &both.rgb[row * 2]);
                std::copy_n(&expected.rgb[row], actual.width * 3,
                            &both.rgb[row * 2 + actual.width * 3]);
            }
            const fs::path diff = actualPath.parent_path() / (name + "-diff.png");
            WritePng(diff, both);
            // FAIL returns, so only the first difference is reported: at width 640, byte 1926 is
            // pixel 642, shown as (2, 1).
            FAIL() << name << ": first differing pixel at (" << pixel % actual.width << ", "
                   << pixel / actual.width << "); actual | expected written to " << diff;
        }
    }
}

} // namespace gstest
