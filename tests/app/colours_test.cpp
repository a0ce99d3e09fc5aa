// The colour menu.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/colours.h"
#include "gfx/canvas.h"
#include "harness.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;

TEST(ColourMenu, ShowsItsTextsInTheMessagePanel) {
    StartProgram();
    ui::ApplyScheme('\r'); // Fg 15, Bg 7, Prompt1 4, Prompt2 10
    const Outcome run = RunMenu("f");
    EXPECT_TRUE(run.ended);
    // The panel is cleared in BgColour (index 7), the menu above stays.
    EXPECT_EQ(CountPixels(1, 342, 25, 462, 7), Area(1, 342, 25, 462));
    EXPECT_TRUE(HasKitText("*  Schaltungsübersicht                           "));
    for (const char* text :
         {"* Farbdarstellung in vollen Farben                        ",
          "* Hintergrund weiß,    sonst farbig für Windows-Farbdruck ", "=  RETURN = ", "=  c "}) {
        const auto entries = KitEntries(text);
        ASSERT_EQ(entries.size(), 1u) << text;
        EXPECT_EQ(entries[0].colour, 15) << text;
        EXPECT_EQ(entries[0].font, 31) << text;
    }
    // The RETURN sign after "=  RETURN = ".
    const auto head = KitEntries("\x07");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].x, 558);
    EXPECT_EQ(head[0].y, 363);
    const auto corner = KitEntries("┘");
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0].x, 568);
    EXPECT_EQ(corner[0].y, 359);
    EXPECT_EQ(CountPixels(0, 463, 639, 463, 15), 640);
}

// The key due after 0.5 s is taken at the start of the third cycle; the key is echoed as cell
// text at row 27, column 73 (the panel is cleared right after, so the cursor tells).
TEST(ColourMenu, PromptBlinksInBothPromptColours) {
    StartProgram();
    ui::ApplyScheme('\r');
    const Outcome run = RunScript("{WAIT 0.5}x", [] { app::ColourMenu(); });
    EXPECT_TRUE(run.backToMenu);
    EXPECT_EQ(runtime::TheDrawState().cursorRow, 27);
    EXPECT_EQ(runtime::TheDrawState().cursorCol, 74);
    int question = 0, inverted = 0;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.x == 560 && entry.y == 390) {
            EXPECT_EQ(entry.spacing, 0);
            question += entry.text == "?" && entry.colour == 4;
            inverted += entry.text == "¿" && entry.colour == 10;
        }
    }
    EXPECT_EQ(question, 3);
    EXPECT_EQ(inverted, 3);
}

struct SchemeChoice {
    const char* script;
    int background; // palette entry 0 of the menu drawn afterwards
    int titleBar;   // index of the title bar fill
};

TEST(ColourMenu, KeyChoosesTheSchemeAndTheMenuIsDrawnInIt) {
    // clang-format off
    const SchemeChoice choices[] = {
        {"f{RET}", 7,  1},
        {"fs",     63, 15},
        {"fw",     0,  0},
        {"ff",     0,  0},   // the title bar is black like the background
        {"fc",     63, 15},
        {"fS",     63, 15},  // upper case and other keys keep scheme "c"
        {"fx",     63, 15},
    };
    // clang-format on
    for (const SchemeChoice& c : choices) {
        StartProgram();
        const Outcome run = RunMenu(c.script);
        EXPECT_TRUE(run.scriptUsedUp) << c.script;
        EXPECT_EQ(runtime::KitLog().size(), 36u) << c.script; // a fresh menu
        EXPECT_EQ(runtime::TheCanvas().palette[0], c.background) << c.script;
        EXPECT_EQ(Pixel(5, 8), c.titleBar) << c.script;
    }
}

// "w" is white on black everywhere, also the key-box fill turns grey.
TEST(ColourMenu, WhiteOnBlackAfterW) {
    StartProgram();
    RunMenu("fw");
    EXPECT_EQ(ui::Colours().FgColour, 15);
    EXPECT_EQ(Pixel(0, 341), 15);
    EXPECT_EQ(ui::Colours().KeyFillColour, 8);
}

} // namespace
