// Helpers shared by the test suite: a fresh display in the start-up scheme, runs of
// build/grundschaltungen as its own process (any options, or the headless mode with a key
// script) under a time limit, and golden-screen comparison.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gstest {

// A fresh session (no device, no key) with the canvas opened, scheme "c", the kit started with
// its fonts and the colours set.
void FreshDisplay();

struct HeadlessRun {
    int exitCode = -1;
    std::filesystem::path dir;
    std::string errorText;
    // DIR/name.txt, DIR/name.kit, DIR/tones.txt as text ("" when missing).
    std::string Screen(const std::string& shot) const;
    std::string Kit(const std::string& shot) const;
    std::string Tones() const;
    // One line (1 to 30) of DIR/name.txt.
    std::string ScreenRow(const std::string& shot, int row) const;
};

// Runs build/grundschaltungen --headless --keys SCRIPT --out DIR; DIR is a fresh folder named
// after the test under the build tree.
constexpr int kHeadlessSeconds = 110; // within the test's own time limit
HeadlessRun RunHeadless(const std::string& script, const std::string& name);

struct ProgramRun {
    int exitCode = -1; // -1 when the program died from a signal
    bool timedOut = false;
    std::string out, err;
};

// A text quoted for the shell.
std::string Quoted(const std::string& text);

// A fresh folder under the build tree for the files of one run.
std::filesystem::path FreshRunDir(const std::string& name);

// Runs the program with args; stdout and stderr go to files in dir. envPrefix is put before
// the command (for example "env -u DISPLAY"). timeout(1) ends a hanging program.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::filesystem::path& dir,
                      int timeoutSeconds = 60, const std::string& envPrefix = "");

std::string ReadFile(const std::filesystem::path& path);

// RGB pixels of a PNG (width x height x 3); empty when it cannot be read.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};
Image ReadPng(const std::filesystem::path& path);
bool WritePng(const std::filesystem::path& path, const Image& image);

// Compares a PNG with tests/golden/NAME.png. On a mismatch the failure names the first
// differing pixel and writes actual and expected side by side to DIR/NAME-diff.png.
// GS_UPDATE_GOLDEN=1 in the environment rewrites the golden file instead.
void ExpectMatchesGolden(const std::filesystem::path& actual, const std::string& name);

// The current canvas as shown (palette applied).
Image CanvasImage();

} // namespace gstest
