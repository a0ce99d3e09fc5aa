// Page export (Alt+G): the page the program shows is saved at 1x as GRAB_01.PNG, GRAB_02.PNG ...
// in the export folder, taking the first number whose file does not exist yet. A saved export
// (page, handout, netlist) is confirmed by a rising pair of tones of the device's own; when the
// folder cannot be written the device shows a one-line notice in the prompt line for two seconds,
// drawn over the picture it shows; the program's canvas is never touched. The wait at which the
// device reported the request carries it out (reports.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace runtime {

constexpr int kGrabMaxNumber = 999;
constexpr uint64_t kGrabNoticeMs = 2000;

// The prompt line the notice covers: the box the pages clear before they write there.
constexpr int kNoticeLeft = 1, kNoticeTop = 465, kNoticeRight = 460, kNoticeBottom = 478;
// Where the notice text starts (font 31, spacing 1, as the pages' own prompt-line texts).
constexpr int kNoticeTextX = 5, kNoticeTextY = 466;

// The notices (each fits the prompt line).
constexpr char kGrabNoticeFolder[] = "Bild nicht gespeichert: Ordner nicht beschreibbar!";
constexpr char kGrabNoticeFull[] = "Bild nicht gespeichert: GRAB_01 bis GRAB_999 belegt!";

struct GrabResult {
    bool saved = false;
    std::filesystem::path file; // the file written; when not saved, the file that was tried
    std::string notice;         // when not saved: the line for the prompt line
    std::string detail;         // when not saved: the line for standard error, with the path
};

// An export that was refused before anything was written: its notice is both lines.
inline GrabResult Refused(const std::string& notice) {
    GrabResult refused;
    refused.notice = notice;
    refused.detail = notice;
    return refused;
}

// clang-format off
// The confirmation of a saved export, a rising fifth: frequency in Hz, length in ms.
struct ConfirmationTone {
    int frequencyHz;
    int durationMs;
};
constexpr ConfirmationTone kConfirmationTones[] = {
    {1046, 60},
    {1568, 90},
};
// clang-format on

// Saves one export into folder (empty: the current folder); the result as SaveGrab gives it,
// with the notice and the line for standard error when nothing was saved. The page's saver is
// SavePage below; the handout's and the netlist's are the program's (the runtime knows no
// lessons).
using ExportSaver = GrabResult (*)(const std::filesystem::path& folder);

// The export folder and the savers a request is carried out with (kept in the session and set
// by the program at start-up); a request without a saver does nothing.
struct ExportSavers {
    std::filesystem::path folder;
    ExportSaver page = nullptr;
    ExportSaver handout = nullptr;
    ExportSaver netlist = nullptr;
};
void SetExportSavers(ExportSavers savers);

// "GRAB_01.PNG" for 1, "GRAB_100.PNG" for 100.
std::string GrabFileName(int number);

// A family of numbered export files: its names, the notices when none can be saved, and the
// word the standard-error line starts with ("Bild", "Arbeitsblatt").
struct NumberedFiles {
    std::string (*fileName)(int number);
    const char* noticeFolder;
    const char* noticeFull;
    const char* what;
};

// Writes a file with write(file) as the first free name of a family in folder (empty: the
// current folder), numbers 1 to kGrabMaxNumber. An existing file is never replaced, and a file
// that could not be written completely is removed again.
GrabResult SaveNumbered(const std::filesystem::path& folder, const NumberedFiles& family,
                        const std::function<bool(std::FILE*)>& write);

// Saves a 640 x 480 picture of palette indices with its palette of 6-bit EGA values as the first
// free GRAB_NN.PNG in folder (empty: the current folder). An existing file is never replaced,
// and a file that could not be written completely is removed again.
GrabResult SaveGrab(const std::filesystem::path& folder, const uint8_t* pixels,
                    const std::array<uint8_t, 16>& palette);

// Saves the page as the program shows it now: the session's canvas.
GrabResult SavePage(const std::filesystem::path& folder);

// Draws a notice over a 640 x 480 picture of palette indices: the prompt-line box in colour bg,
// the text in colour fg (font 31, spacing 1; cut at the box's right edge).
void DrawGrabNotice(uint8_t* picture, const std::string& text, int fg, int bg);

// The colours a device draws the notice in: those the pages give their own prompt-line texts.
// The theme sets them in the session whenever it changes.
void SetGrabNoticeColours(int fg, int bg);

} // namespace runtime
