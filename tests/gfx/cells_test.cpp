// Cell text on the 80 x 30 grid and the line editor of the own-values pages.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/fake_device.h"
#include "runtime/fake_keys.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "runtime/session.h"

namespace {

using gstest::Char;
using gstest::Chars;
using gstest::Scan;
using gstest::UseDevice;
using runtime::FakeDevice;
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

struct EditCase {
    std::vector<runtime::KeyPress> keys;
    float value;
    const char* echo; // the cells from the "?" on
};

TEST_F(CellsTest, InputNumberEditsALineAndReadsItsNumber) {
    using runtime::kScanF1;
    const EditCase cases[] = {
        {Chars("\r"), 0, "?_"},
        {Chars("0,5\r"), 0.5f, "?0,5_"}, // a decimal comma reads like a point
        {Chars("5,5\r"), 5.5f, "?5,5_"},
        {Chars(" 7.5\r"), 7.5f, "? 7.5_"},
        {Chars("12abc\r"), 12, "?12abc_"},
        {Chars("abc\r"), 0, "?abc_"},
        {Chars("-4E2\r"), -400, "?-4E2_"},
        {Chars("12\b3\r"), 13, "?13_"},
        {Chars("\b5\r"), 5, "?5_"}, // Backspace on an empty line does nothing
        {Chars("12\x1b"
               "3\r"),
         3, "?3 _"}, // ESC blanks every typed character
        {{Char('1'), Char('2'), Scan(runtime::kScanLeft), Char('3'), Char('\r')}, 13, "?13_"},
        // Extended keys that are not armed and control keys have no meaning here.
        {{Char('1'), Scan(kScanF1 + 1), Scan(runtime::kScanUp), Char('\t'), Char('2'), Char('\r')},
         12,
         "?12_"},
    };
    for (const EditCase& c : cases) {
        runtime::ResetSession();
        runtime::OpenCanvas();
        for (const runtime::KeyPress press : c.keys) {
            runtime::PressKey(press);
        }
        runtime::Locate(5, 10);
        EXPECT_EQ(runtime::InputNumber(), c.value) << c.echo;
        const std::string echo = c.echo;
        EXPECT_EQ(CellText(5, 10, static_cast<int>(echo.size())), echo);
        EXPECT_EQ(Cursor(), (std::pair{6, 1})) << c.echo;
        EXPECT_FALSE(runtime::KeyWaiting());
    }
}

TEST_F(CellsTest, EditorShowsAnInvertedBlockCursorWhileItWaits) {
    FakeDevice device;
    device.asked = Chars("1\r");
    runtime::FilledBox(0, 64, 639, 79, 6); // row 5 in colour 6
    int asked = 0;
    device.onAsk = [&] {
        // The canvas was presented with the cursor shown before the editor waited.
        EXPECT_EQ(device.presentedGeneration, TheCanvas().generation);
        const int col = 2 + asked; // after "?" and each typed character
        for (int y = 64; y < 80; ++y) {
            for (int x = 8 * (col - 1); x < 8 * col; ++x) {
                ASSERT_EQ(TheCanvas().At(x, y), 15 - 6) << "ask " << asked;
            }
        }
        ++asked;
    };
    {
        const UseDevice use(device);
        runtime::Locate(5, 1);
        runtime::SetColour(12);
        EXPECT_EQ(runtime::InputNumber(), 1.0f);
    }
    EXPECT_EQ(asked, 2);
    ExpectGlyph(5, 1, '?', 12);
    ExpectGlyph(5, 2, '1', 12);
    // The cursor cell at RETURN is shown as it was again.
    for (int y = 64; y < 80; ++y) {
        for (int x = 16; x < 24; ++x) {
            ASSERT_EQ(TheCanvas().At(x, y), 6);
        }
    }
}

TEST_F(CellsTest, EditorKeepsAtMost255Characters) {
    FakeDevice device;
    device.asked = Chars(std::string(300, '7') + "\r");
    std::string line;
    {
        const UseDevice use(device);
        runtime::Locate(10, 1);
        line = runtime::InputText();
    }
    EXPECT_EQ(line, std::string(255, '7'));
    // "?" and 255 characters fill rows 10 to 12 and 16 cells of row 13.
    EXPECT_EQ(CellText(13, 15, 3), "77_");
    EXPECT_EQ(Cursor(), (std::pair{14, 1}));
}

TEST_F(CellsTest, InputTextReturnsTheTypedLineAsUtf8) {
    for (const auto& [keys, text] :
         std::vector<std::pair<std::vector<runtime::KeyPress>, std::string>>{
             {Chars("\r"), ""},
             {{Char('4'), Char('\x84'), Char('\r')}, "4ä"},
             {Chars(" 1,5 k\r"), " 1,5 k"},
         }) {
        runtime::ResetSession();
        for (const runtime::KeyPress press : keys) {
            runtime::PressKey(press);
        }
        runtime::Locate(8, 1);
        EXPECT_EQ(runtime::InputText(), text);
    }
}

TEST_F(CellsTest, EditorSleepsThroughTheDeviceUntilKeysArrive) {
    FakeDevice device;
    device.timed = {{1000, Char('4')}, {1200, Char('\r')}};
    float value = 0;
    {
        const UseDevice use(device);
        value = runtime::InputNumber();
    }
    EXPECT_EQ(value, 4.0f);
    EXPECT_GE(device.now, 1200u);
    EXPECT_GT(device.waits, 0);
    EXPECT_LT(device.pumps, 100); // it slept; it did not spin
}

int gUpPages = 0;
std::pair<int, int> gCursorInUpPage;

void UpPage() {
    ++gUpPages;
    gCursorInUpPage = Cursor();
}

TEST_F(CellsTest, ArmedKeyDuringInputIsNotEchoedAndItsPageOpensRightAfterReturn) {
    gUpPages = 0;
    runtime::BindKey(runtime::kKeyUp, UpPage);
    runtime::ArmKey(runtime::kKeyUp);
    FakeDevice device;
    device.asked = {Char('1'), Scan(runtime::kScanUp), Char('2'), Char('\r')};
    float value = 0;
    {
        const UseDevice use(device);
        runtime::Locate(5, 10);
        value = runtime::InputNumber();
    }
    EXPECT_EQ(value, 12.0f);
    EXPECT_EQ(CellText(5, 10, 4), "?12_");
    EXPECT_EQ(gUpPages, 1);
    EXPECT_EQ(gCursorInUpPage, (std::pair{6, 1})); // the line was finished when it opened
}

TEST_F(CellsTest, EditorWaitingForAKeyThatNeverComesFailsAndRestoresTheCell) {
    runtime::Locate(5, 1);
    EXPECT_THROW(runtime::InputNumber(), std::runtime_error);
    for (int y = 64; y < 80; ++y) {
        for (int x = 8; x < 16; ++x) {
            ASSERT_EQ(TheCanvas().At(x, y), 0);
        }
    }
}

} // namespace
