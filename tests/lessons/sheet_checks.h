// Checks on what a lesson's sheet shows after a scripted run (see lesson_run.h): result cells by
// their characters, kit texts by how often they were drawn.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "lessons/lesson_run.h"
#include "runtime/screen.h"

namespace gstest {

// How often a kit text was drawn since the screen was cleared, at (x, y) or anywhere (x < 0).
inline int KitCount(std::string_view text, int x = -1, int y = -1) {
    int count = 0;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.text == text && (x < 0 || (entry.x == x && entry.y == y))) {
            ++count;
        }
    }
    return count;
}

// A cell of the sheet and the characters that must stand there from it on.
struct ExpectedCell {
    int row, col;
    const char* text;
};

inline void ExpectCells(const std::vector<ExpectedCell>& cells) {
    for (const ExpectedCell& cell : cells) {
        const int length = static_cast<int>(gfx::ToCp437(cell.text).size());
        EXPECT_EQ(ShownCells(cell.row, cell.col, length), cell.text)
            << "cell (" << cell.row << ", " << cell.col << ")";
    }
}

} // namespace gstest
