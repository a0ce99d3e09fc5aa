// Start-up: constants, the start-up scheme, the kit's fonts, the first screen, and the kit's
// failure path on the plain text screen.
#include <gtest/gtest.h>

#include <string>

#include "app/colours.h"
#include "app/startup.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "harness.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace {

using namespace shelltest;

TEST(StartUp, SetsTheConstantsAndTheVersionLabel) {
    StartProgram();
    EXPECT_EQ(ui::Program().constants.PI, 3.1415927f);
    const float expected[] = {440.0f, 493.88f, 523.25f, 587.33f, 659.26f, 698.46f, 783.99f,
                              880.0f, 987.77f, 1046.5f, 1174.7f, 1318.5f, 1396.9f, 1568.0f};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(ui::Program().constants.NoteFreq[i], expected[i]) << "note " << i;
    }
    EXPECT_EQ(ui::Program().constants.VersionLabel, std::string("\x0e") + "ravo 03/06");
    EXPECT_TRUE(runtime::KitFontsAvailable());
}

TEST(StartUp, FirstScreenIsTheMainMenuInSchemeC) {
    StartProgram();
    app::ApplyScheme('f'); // whatever ran before, start-up is what counts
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
