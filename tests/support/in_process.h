// The in-process harness: a page, a screen or the whole program run with a key script on the
// headless device until it leaves for the main menu, the program ends or the script is used up,
// and what the screen then shows: pixels, text cells and the kit texts drawn since the last
// ClearScreen. The out-of-process runs and golden screens are test_support.h's.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/headless/headless_device.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "support/test_support.h"
#include "ui/flow.h"

namespace gstest {

// What a run left behind.
struct Outcome {
    bool ended = false;        // ProgramEnd reached the test
    bool backToMenu = false;   // ReturnToMenu reached the test (screens run on their own)
    bool scriptUsedUp = false; // every scripted key was taken
    std::vector<std::pair<int, int>> tones;
    uint64_t clockMs = 0;
};

// Runs `body` with a headless device that plays `script`.
inline Outcome RunScript(std::string_view script, const std::function<void()>& body) {
    runtime::HeadlessDevice device(runtime::ParseKeyScript(script), {});
    runtime::SetDevice(&device);
    Outcome run;
    try {
        body();
    } catch (const runtime::ProgramEnd&) {
        run.ended = true;
    } catch (const ui::ReturnToMenu&) {
        run.backToMenu = true;
    } catch (...) {
        runtime::SetDevice(nullptr);
        throw;
    }
    runtime::SetDevice(nullptr);
    run.scriptUsedUp = device.ScriptUsedUp();
    run.tones = device.Tones();
    run.clockMs = device.NowMs();
    return run;
}

// Kit texts logged since the last ClearScreen that match a text exactly.
inline std::vector<gfx::KitLogEntry> KitEntries(std::string_view text) {
    std::vector<gfx::KitLogEntry> found;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.text == text) {
            found.push_back(entry);
        }
    }
    return found;
}

inline bool HasKitText(std::string_view text) {
    return !KitEntries(text).empty();
}

// Whether a kit text was drawn with all these arguments.
inline bool KitHas(int x, int y, int font, int colour, int spacing, std::string_view text) {
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.x == x && entry.y == y && entry.font == font && entry.colour == colour &&
            entry.spacing == spacing && entry.text == text) {
            return true;
        }
    }
    return false;
}

inline int Pixel(int x, int y) {
    return runtime::TheCanvas().At(x, y);
}

// Number of pixels of a rectangle (corners included) that hold a colour index.
inline int CountPixels(int x1, int y1, int x2, int y2, int colour) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            count += Pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

inline int Area(int x1, int y1, int x2, int y2) {
    return (x2 - x1 + 1) * (y2 - y1 + 1);
}

// The rows of column x, between y1 and y2, that hold a colour.
inline std::vector<int> RowsOf(int x, int y1, int y2, int colour) {
    std::vector<int> rows;
    for (int y = y1; y <= y2; ++y) {
        if (Pixel(x, y) == colour) {
            rows.push_back(y);
        }
    }
    return rows;
}

// The characters of the text cells (row, col) onwards as UTF-8, and a cell's colour.
inline std::string Cells(int row, int col, int count) {
    std::string codes;
    for (int c = col; c < col + count; ++c) {
        codes += static_cast<char>(runtime::TheCanvas().cells[(row - 1) * 80 + (c - 1)].code);
    }
    return gfx::FromCp437(codes);
}
inline int CellColour(int row, int col) {
    return runtime::TheCanvas().cells[(row - 1) * 80 + (col - 1)].colour;
}

} // namespace gstest
