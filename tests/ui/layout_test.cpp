// The shared areas of the screens: what clearing them covers, the hint panel's label and the
// version label, and leaving for the main menu.
#include <gtest/gtest.h>

#include <string>

#include "app/harness.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/screen.h"
#include "support/test_support.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;

constexpr int kMarker = 4; // no role of the full-colour scheme

// clang-format off
// An area, how clearing it is called, and its corners.
struct ClearCase {
    const char* what;
    void (*clear)();
    ui::Rect area;
};
const ClearCase kClearCases[] = {
    {"prompt line",        ui::ClearPromptLine,                                 {1, 465, 460, 478}},
    {"message panel",      ui::ClearMessagePanel,                               {1, 342, 638, 462}},
    {"title bar",          [] { ui::ClearArea(ui::kTitleBar); },                {1, 1, 638, 15}},
    {"bottom bar",         [] { ui::ClearArea(ui::kBottomBar); },               {1, 464, 638, 478}},
    {"bar up to x = 200",  [] { ui::ClearArea(ui::BottomBarTo(200)); },         {1, 464, 200, 478}},
    {"prompt line to 345", [] { ui::ClearArea(ui::PromptLineTo(345)); },        {1, 465, 345, 478}},
    {"hint panel",         [] { ui::ClearArea(ui::kHintPanel); },               {421, 208, 638, 463}},
    {"below the label",    [] { ui::ClearArea(ui::kHintPanelBelowLabel); },     {421, 224, 638, 463}},
};
// clang-format on

// Each clear fills exactly its rectangle in BgColour: its corners and nothing one pixel beyond.
TEST(Layout, ClearingAnAreaFillsExactlyItInBgColour) {
    for (const ClearCase& c : kClearCases) {
        gstest::FreshDisplay();
        ui::ApplyScheme('\r'); // Bg 7
        runtime::FilledBox(0, 0, 639, 479, kMarker);
        c.clear();
        const ui::Rect& a = c.area;
        EXPECT_EQ(CountPixels(a.x1, a.y1, a.x2, a.y2, 7), Area(a.x1, a.y1, a.x2, a.y2)) << c.what;
        EXPECT_EQ(CountPixels(0, 0, 639, 479, 7), Area(a.x1, a.y1, a.x2, a.y2)) << c.what;
    }
}

// The sheet's edge: column 52 ends at x 415, two pixels left of the sheet's right edge, and the
// hint panel starts right of the frame's double line at 418/420.
TEST(Layout, SheetEndsLeftOfTheFrameLinesAndTheHintPanelRightOfThem) {
    EXPECT_EQ(ui::kSheetLastColumn * 8 - 1, 415);
    EXPECT_LT(ui::kSheetRightX, 418);
    EXPECT_GT(ui::kHintPanel.x1, 420);
    EXPECT_EQ(ui::kHintPanelBelowLabel.y1, ui::kHintLabelBoxY2 + 1);
}

TEST(Layout, HintPanelLabelIsFramedUpToItsRightEdge) {
    gstest::FreshDisplay();
    ui::ApplyScheme('\r'); // Fg 15, Bg 7
    runtime::FilledBox(0, 0, 639, 479, kMarker);
    ui::DrawHintPanelLabel("Auswahlkriterien:", 541);
    ASSERT_EQ(runtime::KitLog().size(), 1u);
    EXPECT_EQ(runtime::KitLog()[0].x, 424);
    EXPECT_EQ(runtime::KitLog()[0].y, 210);
    EXPECT_EQ(runtime::KitLog()[0].colour, 15);
    EXPECT_EQ(CountPixels(420, 207, 541, 207, 15), 122); // the box's top edge
    EXPECT_EQ(CountPixels(541, 207, 541, 223, 15), 17);  // its right edge
    EXPECT_EQ(Pixel(542, 215), 7);                       // the panel right of the box, cleared
    EXPECT_EQ(CountPixels(421, 224, 638, 463, 7), Area(421, 224, 638, 463));
    EXPECT_EQ(Pixel(420, 300), kMarker); // the frame's line beside the panel stays
}

TEST(Layout, VersionLabelStandsAtTheRightEndOfTheBar) {
    gstest::FreshDisplay();
    ui::DrawVersionLabel();
    ASSERT_EQ(runtime::KitLog().size(), 1u);
    EXPECT_EQ(runtime::KitLog()[0].x, 555);
    EXPECT_EQ(runtime::KitLog()[0].y, 466);
    EXPECT_EQ(runtime::KitLog()[0].colour, ui::Colours().FgColour);
    EXPECT_EQ(runtime::KitLog()[0].text, std::string(gfx::kGlyphVersion) + "ravo 03/06");
}

TEST(Flow, EnterMainMenuUnwindsWithReturnToMenu) {
    EXPECT_THROW(ui::EnterMainMenu(), ui::ReturnToMenu);
}

} // namespace
