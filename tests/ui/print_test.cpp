// The number printers: the model's text written into the cells at the cursor.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gfx/canvas.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "ui/print.h"

namespace {

TEST(PrintTest, PrintUsingWritesTheFormattedCellsAtTheCursor) {
    runtime::ResetSession();
    runtime::OpenCanvas();
    runtime::Locate(4, 10);
    ui::PrintUsing("###kΩ", 47);
    const char* expected = " 47k";
    for (int k = 0; k < 4; ++k) {
        const gfx::CellRecord& cell = runtime::TheCanvas().cells[3 * 80 + 9 + k];
        EXPECT_TRUE(cell.written);
        EXPECT_EQ(cell.code, static_cast<uint8_t>(expected[k]));
    }
    EXPECT_EQ(runtime::TheCanvas().cells[3 * 80 + 13].code, 234); // Ω in code page 437
    EXPECT_EQ(runtime::TheDrawState().cursorCol, 15);
}

// The written cells of a row from column 1 on, as codes.
std::string WrittenRow(int row) {
    std::string written;
    for (int col = 0; col < 80 && runtime::TheCanvas().cells[(row - 1) * 80 + col].written; ++col) {
        written += static_cast<char>(runtime::TheCanvas().cells[(row - 1) * 80 + col].code);
    }
    return written;
}

TEST(PrintTest, PrintNumberWritesTheFreeFormatAtTheCursor) {
    runtime::ResetSession();
    runtime::OpenCanvas();
    runtime::Locate(2, 1);
    ui::PrintNumber(-3);
    ui::PrintNumber(12345678);
    EXPECT_EQ(WrittenRow(2), "-3  1.234568E+07 ");
    EXPECT_EQ(runtime::TheDrawState().cursorCol, 18);
}

} // namespace
