// Start-up: constants, the start-up scheme, the kit's fonts, the first screen, and the kit's
// failure path on the plain text screen.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "harness.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;

TEST(StartUp, RegistersTheKitFonts) {
    StartProgram();
    EXPECT_TRUE(runtime::KitFontsAvailable());
}

TEST(StartUp, FirstScreenIsTheMainMenuInSchemeC) {
    StartProgram();
    ui::ApplyScheme('f'); // whatever ran before, start-up is what counts
    StartProgram();
    const Outcome run = RunMenu("");
    EXPECT_TRUE(run.ended);
    // White background, dark grey text and lines.
    EXPECT_EQ(runtime::TheCanvas().palette[0], 63);
    EXPECT_EQ(Pixel(0, 341), 8);
    for (const char* text : {"*  Farbauswahl                                  ", "= f"}) {
        const auto entries = KitEntries(text);
        ASSERT_EQ(entries.size(), 1u) << text;
        EXPECT_EQ(entries[0].colour, 8) << text;
    }
}

TEST(StartUp, KitFailureWritesTheTwoLinesAndWaitsForAKey) {
    StartProgram();
    const Outcome run = RunScript("a", [] { app::ShowKitFailure(); });
    EXPECT_FALSE(run.ended); // a key came, the failure path returns so that start-up ends
    EXPECT_TRUE(run.scriptUsedUp);
    const gfx::Canvas& canvas = runtime::TheCanvas();
    for (int row = 0; row < 2; ++row) {
        const std::string expected = gfx::ToCp437(gfx::kKitFailureLines[row]);
        std::string shown;
        for (int col = 0; col < 80; ++col) {
            const gfx::CellRecord& cell = canvas.cells[row * 80 + col];
            if (cell.written) {
                shown += static_cast<char>(cell.code);
            }
        }
        EXPECT_EQ(shown, expected) << "row " << row + 1;
    }
    // The plain text screen: light grey on black, nothing of the menu's white.
    EXPECT_EQ(canvas.palette[0], 0);
    EXPECT_EQ(canvas.cells[2 * 80].written, false);
}

TEST(StartUp, KitFailureWaitsUntilAKeyComes) {
    StartProgram();
    // Without a key the script runs out while the failure message waits.
    const Outcome run = RunScript("", [] { app::ShowKitFailure(); });
    EXPECT_TRUE(run.ended);
}

} // namespace
