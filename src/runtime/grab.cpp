// Page export: numbering and writing of GRAB_NN.PNG through the shots' PNG writer (gfx/png.h);
// the prompt-line notice for a folder that cannot be written is grab_notice.cpp's.
#include "runtime/grab.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "gfx/png.h"
#include "runtime/session.h"

namespace runtime {

using namespace gfx;

std::string GrabFileName(int number) {
    std::string digits = std::to_string(number);
    // Only single digits are padded: 7 becomes "07", while 12 and 100 keep their digits.
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return "GRAB_" + digits + ".PNG";
}

// The search starts at 1 on every call, so gaps are filled: with 01 and 03 present, the next file
// is 02.
GrabResult SaveNumbered(const std::filesystem::path& folder, const NumberedFiles& family,
                        const std::function<bool(std::FILE*)>& write) {
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    GrabResult result;
    for (int number = 1; number <= kGrabMaxNumber; ++number) {
        // Set before the attempt, so that a failed result still names the file that was tried.
        result.file = dir / family.fileName(number);
        // "x": created here or not at all, so a file that appeared meanwhile stays as it is.
        std::FILE* file = std::fopen(result.file.c_str(), "wbx");
        // Only a name already taken moves on to the next number. Any other error, such as a
        // missing folder, would most likely repeat for every number, so it ends the search at
        // once.
        if (file == nullptr && errno == EEXIST) {
            continue;
        }
        if (file != nullptr) {
            const bool written = write(file);
            // fclose writes out what is still buffered, so a full disk may show only here. It runs
            // even after a failed write, which also closes the file before it is removed.
            const bool closed = std::fclose(file) == 0;
            if (written && closed) {
                result.saved = true;
                return result;
            }
            // With the error code, remove reports a failure instead of throwing, and the caller
            // still gets the notice below.
            std::error_code ignored;
            std::filesystem::remove(result.file, ignored);
        }
        // Reached both when the file could not be opened and when writing it failed.
        result.notice = family.noticeFolder;
        result.detail = std::string(family.what) + " nicht gespeichert: " + result.file.string() +
                        " kann nicht geschrieben werden.";
        return result;
    }
    // The loop ran out: every number up to kGrabMaxNumber is taken.
    result.notice = family.noticeFull;
    result.detail = std::string(family.what) + " nicht gespeichert: In " + dir.string() + " sind " +
                    family.fileName(1) + " bis " + family.fileName(kGrabMaxNumber) +
                    " schon belegt.";
    return result;
}

GrabResult SaveGrab(const std::filesystem::path& folder, const uint8_t* pixels,
                    const std::array<uint8_t, 16>& palette) {
    static constexpr NumberedFiles kGrabs = {GrabFileName, kGrabNoticeFolder, kGrabNoticeFull,
                                             "Bild"};
    // The lambda holds references to the parameters, which is enough because SaveNumbered calls it
    // before returning and keeps no copy.
    return SaveNumbered(folder, kGrabs,
                        [&](std::FILE* file) { return WritePicturePng(file, pixels, palette); });
}

GrabResult SavePage(const std::filesystem::path& folder) {
    const Canvas& canvas = TheSession().canvas;
    return SaveGrab(folder, canvas.pixels.data(), canvas.palette);
}

} // namespace runtime
