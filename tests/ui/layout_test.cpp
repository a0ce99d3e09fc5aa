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
// An area, how clearing it is called, and the area it names.
struct ClearCase {
    const char* what;
    void (*clear)();
    ui::Rect area;
};
const ClearCase kClearCases[] = {
    {"prompt line",        ui::ClearPromptLine,                                 ui::kPromptLine},
    {"message panel",      ui::ClearMessagePanel,                               ui::kMessagePanel},
    {"title bar",          [] { ui::ClearArea(ui::kTitleBar); },                ui::kTitleBar},
    {"bottom bar",         [] { ui::ClearArea(ui::kBottomBar); },               ui::kBottomBar},
    {"bar up to x = 200",  [] { ui::ClearArea(ui::BottomBarTo(200)); },         ui::BottomBarTo(200)},
    {"prompt line to 345", [] { ui::ClearArea(ui::PromptLineTo(345)); },        ui::PromptLineTo(345)},
    {"hint panel",         [] { ui::ClearArea(ui::kHintPanel); },               ui::kHintPanel},
    {"below the label",    [] { ui::ClearArea(ui::kHintPanelBelowLabel); },     ui::kHintPanelBelowLabel},
};
// clang-format on

// Each clear fills exactly its rectangle in BgColour: its corners and nothing one pixel beyond,
// and never the screen's outer frame.
TEST(ScreenAreas, ClearingAnAreaFillsExactlyItInBgColour) {
    for (const ClearCase& c : kClearCases) {
        gstest::FreshDisplay();
        ui::ApplyScheme('\r'); // Bg 7
        runtime::FilledBox(0, 0, 639, 479, kMarker);
        c.clear();
        const ui::Rect& a = c.area;
        EXPECT_EQ(CountPixels(a.x1, a.y1, a.x2, a.y2, 7), Area(a.x1, a.y1, a.x2, a.y2)) << c.what;
        EXPECT_EQ(CountPixels(0, 0, 639, 479, 7), Area(a.x1, a.y1, a.x2, a.y2)) << c.what;
        EXPECT_EQ(CountPixels(0, 0, 639, 0, 7) + CountPixels(0, 479, 639, 479, 7) +
                      CountPixels(0, 0, 0, 479, 7) + CountPixels(639, 0, 639, 479, 7),
                  0)
            << c.what;
    }
}

// The sheet's last text column ends inside the sheet, which ends left of the frame's double line
// at 418/420; the hint panel starts right of it, and below its label right under the label box.
TEST(ScreenAreas, SheetEndsLeftOfTheFrameLinesAndTheHintPanelRightOfThem) {
    EXPECT_LE(ui::kSheetLastColumn * 8 - 1, ui::kSheetRightX);
    EXPECT_LT(ui::kSheetRightX, 418);
    EXPECT_GT(ui::kHintPanel.x1, 420);
    EXPECT_EQ(ui::kHintPanelBelowLabel.y1, ui::kHintLabelBoxY2 + 1);
}

TEST(ScreenAreas, HintPanelLabelIsFramedUpToItsRightEdge) {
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

TEST(ScreenAreas, VersionLabelStandsAtTheRightEndOfTheBar) {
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
