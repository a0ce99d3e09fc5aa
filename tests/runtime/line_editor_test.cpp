// The line editor of the own-values pages: what an entry shows while it is typed, that it keeps
// to its row and gives every cell back at RETURN, its block cursor in every colour scheme, and
// the number or text it returns.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "model/number_read.h"
#include "runtime/fake_device.h"
#include "runtime/fake_keys.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "ui/state.h"
#include "ui/theme.h"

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

// The pixels of text rows first to last.
std::vector<uint8_t> Rows(int first, int last) {
    const auto begin = TheCanvas().pixels.begin() + static_cast<ptrdiff_t>(16 * (first - 1) * 640);
    return {begin, begin + static_cast<ptrdiff_t>(16 * (last - first + 1) * 640)};
}

// What a cell shows: each pixel's index.
std::vector<uint8_t> CellPixels(int row, int col) {
    std::vector<uint8_t> pixels;
    for (int y = 16 * (row - 1); y < 16 * row; ++y) {
        for (int x = 8 * (col - 1); x < 8 * col; ++x) {
            pixels.push_back(TheCanvas().At(x, y));
        }
    }
    return pixels;
}

class LineEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::ResetSession();
        runtime::OpenCanvas();
    }
    void TearDown() override { runtime::ResetSession(); }
};

struct EditCase {
    std::vector<runtime::KeyPress> keys;
    float value;
    const char* shown; // the cells from the "?" on while RETURN is awaited
};

TEST_F(LineEditorTest, ATypedLineReadsAsItsNumber) {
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
         3, "?3__"}, // ESC takes every typed character away
        {{Char('1'), Char('2'), Scan(runtime::kScanLeft), Char('3'), Char('\r')}, 13, "?13_"},
        // Extended keys that are not armed and control keys have no meaning here.
        {{Char('1'), Scan(kScanF1 + 1), Scan(runtime::kScanUp), Char('\t'), Char('2'), Char('\r')},
         12,
         "?12_"},
    };
    for (const EditCase& c : cases) {
        runtime::ResetSession();
        runtime::OpenCanvas();
        const std::string shown = c.shown;
        std::string atReturn;
        FakeDevice device;
        device.asked = c.keys;
        device.onAsk = [&] { atReturn = CellText(5, 10, static_cast<int>(shown.size())); };
        float value = -1;
        {
            const UseDevice use(device);
            runtime::Locate(5, 10);
            value = static_cast<float>(model::TextToNumber(runtime::InputText()));
        }
        EXPECT_EQ(value, c.value) << c.shown;
        EXPECT_EQ(atReturn, shown);
        // At RETURN the cells are the page's again (here never written) for its value.
        EXPECT_EQ(CellText(5, 1, 80), std::string(80, '_')) << c.shown;
        EXPECT_EQ(Cursor(), (std::pair{6, 1})) << c.shown;
        EXPECT_FALSE(runtime::KeyWaiting());
    }
}

// A form row with a value field, as the sheets print them; the entry starts at the field.
void PrintFormRow() {
    runtime::SetColour(8);
    runtime::Locate(7, 2);
    runtime::PrintText("  geg.: UB =    V ; Ic =     mA ;   ß ≈ B ≈     ;  ");
    runtime::FilledBox(424, 96, 639, 111, 9); // the schematic beside the sheet
    runtime::Locate(8, 2);
    runtime::PrintText("        UCE=    V ; UBE =     V ; rCE =     kΩ ;   ");
}

// Entries shorter and longer than the field, at the UB field and at the B field near the
// sheet's end: at RETURN rows 7 and 8 (form, schematic) are exactly as before the entry.
TEST_F(LineEditorTest, AtReturnEveryCellOfTheEntryIsShownAsBefore) {
    const std::string entries[] = {"", "5", "12.5", "12.34567", "1000", std::string(60, '9')};
    for (const int col : {14, 45}) {
        for (const std::string& entry : entries) {
            runtime::OpenCanvas();
            PrintFormRow();
            const std::vector<uint8_t> before = Rows(7, 8);
            const std::string records = CellText(7, 1, 80) + CellText(8, 1, 80);
            FakeDevice device;
            device.asked = Chars(entry + "\r");
            {
                const UseDevice use(device);
                runtime::SetColour(6);
                runtime::Locate(7, col);
                runtime::InputText(52);
            }
            EXPECT_TRUE(Rows(7, 8) == before) << col << ": " << entry;
            EXPECT_EQ(CellText(7, 1, 80) + CellText(8, 1, 80), records) << col << ": " << entry;
        }
    }
}

// A long entry scrolls within its row up to the last column, showing its end; nothing is written
// beside it (the schematic) or below it, and Backspace gives back the form's own characters.
TEST_F(LineEditorTest, ALongEntryStaysInItsRowAndShowsItsEnd) {
    PrintFormRow();
    const std::vector<uint8_t> schematic = [] {
        std::vector<uint8_t> pixels;
        for (int col = 53; col <= 80; ++col) {
            const std::vector<uint8_t> cell = CellPixels(7, col);
            pixels.insert(pixels.end(), cell.begin(), cell.end());
        }
        return pixels;
    }();
    const std::vector<uint8_t> rowBelow = Rows(8, 30);
    const std::string typed = "280123456789";
    FakeDevice device;
    device.asked = Chars(typed + "\b\b\b\b\b\b\b\b\b\b" + "\r");
    std::vector<std::string> shown; // cells 45 to 52 at each wait
    std::vector<bool> besideKept;
    device.onAsk = [&] {
        shown.push_back(CellText(7, 45, 8));
        std::vector<uint8_t> beside;
        for (int col = 53; col <= 80; ++col) {
            const std::vector<uint8_t> cell = CellPixels(7, col);
            beside.insert(beside.end(), cell.begin(), cell.end());
        }
        besideKept.push_back(beside == schematic && Rows(8, 30) == rowBelow);
    };
    std::string line;
    {
        const UseDevice use(device);
        runtime::Locate(7, 45);
        line = runtime::InputText(52);
    }
    EXPECT_EQ(line, "28");
    // clang-format off
    const std::vector<std::string> expected = {
        "?    ;  ", "?2   ;  ", "?28  ;  ", "?280 ;  ", "?2801;  ", "?28012  ", "?280123 ",
        "?801234 ", "?012345 ", "?123456 ", "?234567 ", "?345678 ", "?456789 ", // its end
        "?345678 ", "?234567 ", "?123456 ", "?012345 ", "?801234 ", "?280123 ",
        "?28012  ", "?2801;  ", "?280 ;  ", "?28  ;  ", // the form's ";" comes back
    };
    // clang-format on
    EXPECT_EQ(shown, expected);
    for (size_t k = 0; k < besideKept.size(); ++k) {
        EXPECT_TRUE(besideKept[k]) << "wait " << k;
    }
}

TEST_F(LineEditorTest, EditorKeepsAtMost255Characters) {
    FakeDevice device;
    device.asked = Chars(std::string(300, '7') + "8\r");
    std::string line;
    std::string lastShown;
    device.onAsk = [&] { lastShown = CellText(10, 1, 80); };
    {
        const UseDevice use(device);
        runtime::Locate(10, 1);
        line = runtime::InputText();
    }
    EXPECT_EQ(line, std::string(255, '7'));
    // "?" and the line's last 78 characters, the cursor in column 80; nothing in the next row.
    EXPECT_EQ(lastShown, "?" + std::string(78, '7') + "_");
    EXPECT_EQ(CellText(11, 1, 80), std::string(80, '_'));
    EXPECT_EQ(Cursor(), (std::pair{11, 1}));
}

TEST_F(LineEditorTest, InputTextReturnsTheTypedLineAsUtf8) {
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

// The five colour schemes by the keys of the colour menu; the block cursor on a blank cell and
// on a cell with a character is a block in a colour far from the scheme's background.
TEST_F(LineEditorTest, BlockCursorStandsOutInEveryScheme) {
    for (const char scheme : {'\r', 's', 'w', 'f', 'c'}) {
        ASSERT_TRUE(ui::ApplyScheme(scheme));
        runtime::OpenCanvas();
        runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
        runtime::ClearScreen();
        // The row cleared as the pages clear areas: a box in BgColour (index 15 for value 63).
        runtime::FilledBox(0, 64, 639, 79, ui::Colours().BgColour);
        runtime::SetColour(ui::Colours().FgColour);
        runtime::Locate(5, 3);
        runtime::PrintText("V");
        const uint32_t background = gfx::EgaRgb(TheCanvas().palette[0]);
        std::vector<std::vector<uint8_t>> cursorCells;
        FakeDevice device;
        device.asked = Chars("1\r"); // the cursor on the blank cell, then on the "V"
        device.onAsk = [&] {
            // The canvas was presented with the cursor shown before the editor waited.
            EXPECT_EQ(device.presentedGeneration, TheCanvas().generation);
            cursorCells.push_back(CellPixels(5, 2 + static_cast<int>(cursorCells.size())));
        };
        {
            const UseDevice use(device);
            runtime::Locate(5, 1);
            runtime::InputText();
        }
        ASSERT_EQ(cursorCells.size(), 2u);
        for (const uint8_t pixel : cursorCells[0]) {
            const uint32_t rgb = gfx::EgaRgb(TheCanvas().palette[pixel]);
            int distance = 0;
            for (const int shift : {0, 8, 16}) {
                distance += std::abs(static_cast<int>((rgb >> shift) & 255) -
                                     static_cast<int>((background >> shift) & 255));
            }
            ASSERT_GE(distance, 3 * 85) << "scheme " << scheme;
        }
        // On a character the block keeps the character readable in the background colour.
        runtime::OpenCanvas();
        runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
        runtime::SetColour(ui::Colours().FgColour);
        runtime::Locate(5, 3);
        runtime::PrintText("V");
        const std::vector<uint8_t> glyph = CellPixels(5, 3);
        for (size_t k = 0; k < glyph.size(); ++k) {
            EXPECT_EQ(cursorCells[1][k] == 0, glyph[k] != 0) << "scheme " << scheme << " " << k;
        }
    }
}

TEST_F(LineEditorTest, EditorSleepsThroughTheDeviceUntilKeysArrive) {
    FakeDevice device;
    device.timed = {{1000, Char('4')}, {1200, Char('\r')}};
    float value = 0;
    {
        const UseDevice use(device);
        value = static_cast<float>(model::TextToNumber(runtime::InputText()));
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

TEST_F(LineEditorTest, ArmedKeyDuringInputIsNotEchoedAndItsPageOpensRightAfterReturn) {
    gUpPages = 0;
    runtime::BindKey(runtime::kKeyUp, UpPage);
    runtime::ArmKey(runtime::kKeyUp);
    FakeDevice device;
    device.asked = {Char('1'), Scan(runtime::kScanUp), Char('2'), Char('\r')};
    std::string atReturn;
    device.onAsk = [&] { atReturn = CellText(5, 10, 4); };
    float value = 0;
    {
        const UseDevice use(device);
        runtime::Locate(5, 10);
        value = static_cast<float>(model::TextToNumber(runtime::InputText()));
    }
    EXPECT_EQ(value, 12.0f);
    EXPECT_EQ(atReturn, "?12_");
    EXPECT_EQ(gUpPages, 1);
    EXPECT_EQ(gCursorInUpPage, (std::pair{6, 1})); // the line was finished when it opened
}

// The program's end while the editor waits leaves the entry as it stands, without the cursor.
TEST_F(LineEditorTest, EditorWaitingForAKeyThatNeverComesFailsAndRestoresTheCursorCell) {
    runtime::Locate(5, 1);
    EXPECT_THROW(runtime::InputText(), std::runtime_error);
    EXPECT_EQ(CellText(5, 1, 2), "?_");
    for (int y = 64; y < 80; ++y) {
        for (int x = 8; x < 16; ++x) {
            ASSERT_EQ(TheCanvas().At(x, y), 0);
        }
    }
}

} // namespace
