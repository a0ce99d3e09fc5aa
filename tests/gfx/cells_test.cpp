// Cell text on the 80 x 30 grid.
#include <gtest/gtest.h>

#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "runtime/session.h"

namespace {

using runtime::TheCanvas;
using runtime::TheDrawState;

const gfx::CellRecord& Cell(int row, int col) {
    return TheCanvas().cells[static_cast<size_t>(row - 1) * 80 + (col - 1)];
}

// The codes written into `count` cells from (row, col); "_" for a cell never written.
std::string CellText(int row, int col, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        const gfx::CellRecord& cell = Cell(row, col + k);
        text += cell.written ? static_cast<char>(cell.code) : '_';
    }
    return text;
}

std::pair<int, int> Cursor() {
    return {TheDrawState().cursorRow, TheDrawState().cursorCol};
}

// Checks that the cell shows the glyph of `code`: its pixels in `ink`, the rest index 0.
void ExpectGlyph(int row, int col, uint8_t code, int ink) {
    const uint8_t* glyph = gfx::FixedGlyph(16, code);
    ASSERT_NE(glyph, nullptr);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int expected = ((glyph[y] >> (7 - x)) & 1) != 0 ? ink : 0;
            ASSERT_EQ(TheCanvas().At(8 * (col - 1) + x, 16 * (row - 1) + y), expected)
                << "code " << int(code) << " pixel " << x << "," << y;
        }
    }
}

class CellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::ResetSession();
        runtime::OpenCanvas();
    }
    void TearDown() override { runtime::ResetSession(); }
};

TEST_F(CellsTest, CellTextCoversTheDrawingBeneathTheWholeCell) {
    runtime::FilledBox(20, 20, 60, 60, 4);
    runtime::Line(20, 40, 60, 40, 10);
    runtime::SetColour(14);
    runtime::Locate(3, 5); // x 32 .. 39, y 32 .. 47
    runtime::PrintText("A");
    ExpectGlyph(3, 5, 'A', 14);
    int ink = 0;
    for (int y = 32; y < 48; ++y) {
        for (int x = 32; x < 40; ++x) {
            ink += TheCanvas().At(x, y) == 14;
        }
    }
    EXPECT_GT(ink, 10); // a real glyph, not an empty or a full cell
    EXPECT_LT(ink, 100);
    EXPECT_EQ(TheCanvas().At(31, 40), 10); // the cells beside keep the drawing
    EXPECT_EQ(TheCanvas().At(40, 40), 10);
    EXPECT_EQ(TheCanvas().At(35, 48), 4);
    EXPECT_TRUE(Cell(3, 5).written);
    EXPECT_EQ(Cell(3, 5).code, 'A');
    EXPECT_EQ(Cell(3, 5).colour, 14);
    EXPECT_EQ(Cursor(), (std::pair{3, 6}));
}

TEST_F(CellsTest, TextIsMappedToCodePage437AndArrowsAreGlyphs) {
    runtime::SetColour(63); // four bits: 15
    runtime::Locate(7, 1);
    runtime::PrintText("äöüßΩµ≈√║─┘\x18\x19\x1a");
    const uint8_t codes[] = {132, 148, 129, 225, 234, 230, 247, 251, 186, 196, 217, 24, 25, 26};
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(Cell(7, 1 + k).code, codes[k]) << k;
        ExpectGlyph(7, 1 + k, codes[k], 15);
    }
}

TEST_F(CellsTest, TheCursorWrapsAfterColumn80AndNeverLeavesRow30) {
    runtime::Locate(2, 79);
    runtime::PrintText("abc");
    EXPECT_EQ(CellText(2, 79, 2), "ab");
    EXPECT_EQ(CellText(3, 1, 1), "c");
    EXPECT_EQ(Cursor(), (std::pair{3, 2}));

    runtime::Locate(30, 79);
    runtime::PrintText("xyz");
    EXPECT_EQ(CellText(30, 79, 2), "xy");
    EXPECT_EQ(CellText(30, 1, 1), "z");
    EXPECT_EQ(Cursor(), (std::pair{30, 2}));
    runtime::NewLine();
    EXPECT_EQ(Cursor(), (std::pair{30, 1}));

    runtime::Locate(0, 99);
    EXPECT_EQ(Cursor(), (std::pair{1, 80}));
    runtime::Locate(12, 40);
    runtime::NewLine();
    EXPECT_EQ(Cursor(), (std::pair{13, 1}));
}

// The line editor's primitives: a saved cell comes back pixel for pixel with its record; the
// block cursor turns the background (index 0, and index 15 where a box in BgColour 63 drew it)
// into its colour and the character in it into the background.
TEST_F(CellsTest, SavedCellsComeBackAndTheBlockCursorKeepsTheCharacterReadable) {
    runtime::SetColours(8, 63);
    runtime::FilledBox(0, 64, 639, 79, 63); // row 5 in BgColour: index 15
    runtime::SetColour(4);
    runtime::Locate(5, 3);
    runtime::PrintText("V");
    runtime::Line(8, 70, 15, 70, 2); // a line through the blank cell (5, 2)
    gfx::Canvas& canvas = TheCanvas();
    const gfx::SavedCell blank = gfx::SaveCell(canvas, 5, 2);
    const gfx::SavedCell letter = gfx::SaveCell(canvas, 5, 3);
    gfx::DrawBlockCursor(canvas, 5, 2, 8);
    gfx::DrawBlockCursor(canvas, 5, 3, 8);
    for (int y = 64; y < 80; ++y) {
        for (int x = 8; x < 16; ++x) {
            EXPECT_EQ(canvas.At(x, y), y == 70 ? 0 : 8) << x << "," << y;
        }
    }
    const uint8_t* glyph = gfx::FixedGlyph(16, 'V');
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool ink = ((glyph[y] >> (7 - x)) & 1) != 0;
            EXPECT_EQ(canvas.At(16 + x, 64 + y), ink ? 0 : 8) << x << "," << y;
        }
    }
    gfx::RestoreCell(canvas, 5, 2, blank);
    gfx::RestoreCell(canvas, 5, 3, letter);
    ExpectGlyph(5, 3, 'V', 4);
    EXPECT_EQ(Cell(5, 3).code, 'V');
    EXPECT_EQ(canvas.At(8, 64), 15);
    EXPECT_EQ(canvas.At(12, 70), 2);
    EXPECT_EQ(canvas.At(12, 71), 15);
}

} // namespace
