// Runs a lesson in process on the headless device with a key script and reads what the screen
// shows afterwards: the characters of the text cells (as a shot records them) and the kit texts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "display/canvas.h"
#include "display/cp437.h"
#include "display/device.h"
#include "display/headless_device.h"
#include "display/kit.h"
#include "shell/lesson_frame.h"
#include "shell/state.h"
#include "support/test_support.h"

namespace gstest {

// How a scripted lesson ended: it left for the main menu, or it was still waiting for a key
// when the script was used up (the lesson is then on the screen).
enum class Ending { Menu, StillShown };

// The design values and results a lesson reads, all back to their start value 0.
inline void ForgetLessonValues() {
    using namespace shell;
    for (float* value : {&UB, &Ic, &B, &UCE, &UBE, &rCE, &rBE, &fgu, &q, &IcA, &rCEOhm, &rBEOhm,
                         &URa, &UC0, &UB0, &URE, &Ra, &Ib, &Rv, &reing, &Ck, &rausg, &vu, &Iq,
                         &RE, &Rq, &R1, &Rgen}) {
        *value = 0;
    }
}

// Starts lesson `id` (circuit number `circuit`) as the main menu does and feeds it the keys.
inline Ending RunScriptedLesson(std::string_view id, float circuit, std::string_view script) {
    FreshDisplay();
    shell::PI = 3.1415927f;
    shell::VersionLabel = std::string(display::kGlyphVersion) + "ravo 03/06";
    shell::MenuChoice = circuit;
    shell::MenuKey = std::string(id.substr(0, 1));
    display::HeadlessDevice device(display::ParseKeyScript(script), {});
    display::SetDevice(&device);
    Ending ending = Ending::StillShown;
    try {
        shell::StartLesson(id);
    } catch (const shell::ReturnToMenu&) {
        ending = Ending::Menu;
    } catch (const shell::ProgramEnd&) {
        ending = Ending::StillShown;
    }
    display::SetDevice(nullptr);
    return ending;
}

// `count` characters of the screen from cell (row, col) on, as a shot's text file shows them.
inline std::string ScreenCells(int row, int col, int count) {
    const std::string text = display::ShotText();
    size_t pos = 0;
    for (int r = 1; r < row; ++r) {
        pos = text.find('\n', pos) + 1;
    }
    const std::string line = text.substr(pos, text.find('\n', pos) - pos);
    // The line is UTF-8; cells are code points.
    std::vector<std::string> cells;
    for (size_t i = 0; i < line.size();) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        cells.push_back(line.substr(i, length));
        i += length;
    }
    std::string result;
    for (int c = col; c < col + count && c - 1 < static_cast<int>(cells.size()); ++c) {
        result += cells[c - 1];
    }
    return result;
}

// How often a kit text was drawn since the screen was cleared, at (x, y) or anywhere (x < 0).
inline int KitCount(std::string_view text, int x = -1, int y = -1) {
    int count = 0;
    for (const display::KitLogEntry& entry : display::KitLog()) {
        if (entry.text == text && (x < 0 || (entry.x == x && entry.y == y))) {
            ++count;
        }
    }
    return count;
}

// A result cell of the sheet and the characters it must show.
struct ExpectedCell {
    int row, col;
    const char* text;
};

inline void ExpectCells(const std::vector<ExpectedCell>& cells) {
    for (const ExpectedCell& cell : cells) {
        const int length = static_cast<int>(display::ToCp437(cell.text).size());
        EXPECT_EQ(ScreenCells(cell.row, cell.col, length), cell.text)
            << "cell (" << cell.row << ", " << cell.col << ")";
    }
}

} // namespace gstest
