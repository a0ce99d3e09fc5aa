// Helpers shared by the test suite: a fresh display in the start-up scheme, headless runs of the
// program with a key script, and golden-screen comparison.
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
HeadlessRun RunHeadless(const std::string& script, const std::string& name);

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
