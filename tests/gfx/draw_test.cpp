// Lines, boxes, circles, pixels, the border fill and drawing-command strings, checked pixel by
// pixel on the canvas. Colours differ between background, drawing and fill so a swap shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/screen.h"
#include "runtime/session.h"

namespace {

using runtime::TheCanvas;
using runtime::TheDrawState;
using Pixels = std::set<std::pair<int, int>>;

// Every pixel of a colour inside the window [x0, x1] x [y0, y1].
Pixels PixelsOf(int colour, int x0 = 0, int y0 = 0, int x1 = gfx::kWidth - 1,
                int y1 = gfx::kHeight - 1) {
    Pixels found;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (TheCanvas().At(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

std::pair<int, int> Pen() {
    return {TheDrawState().penX, TheDrawState().penY};
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::ResetSession();
        runtime::OpenCanvas();
    }
};

struct DottedCase {
    double x1, y1, x2, y2;
    bool horizontal;
    int first, last; // drawn coordinates first .. last in steps of 2
};

TEST_F(DrawTest, DottedLinesStartAtTheLeftEndOrAtTheSecondPointOfAVerticalLine) {
    // Odd lengths, so that starting from the wrong end sets a different set of pixels.
    const DottedCase cases[] = {
        {630, 300, 450, 300, true, 450, 630}, // the pages' grid line
        {631, 300, 450, 300, true, 450, 630},  {450, 300, 631, 300, true, 450, 630},
        {450, 256, 450, 430, false, 430, 256}, // the pages' vertical grid line
        {450, 255, 450, 430, false, 430, 256}, {450, 430, 450, 255, false, 255, 429},
    };
    for (const DottedCase& c : cases) {
        runtime::OpenCanvas();
        runtime::FilledBox(440, 250, 640, 440, 3);
        runtime::Line(c.x1, c.y1, c.x2, c.y2, 12, gfx::kDotted);
        Pixels expected;
        const int step = c.last >= c.first ? 2 : -2;
        for (int v = c.first; v != c.last + step; v += step) {
            expected.insert(c.horizontal ? std::pair{v, 300} : std::pair{450, v});
        }
        EXPECT_EQ(PixelsOf(12), expected) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        // The 0 bits leave the pixels below as they were.
        const int gap = c.first + step / 2;
        EXPECT_EQ(c.horizontal ? TheCanvas().At(gap, 300) : TheCanvas().At(450, gap), 3);
        EXPECT_EQ(Pen(), (std::pair{static_cast<int>(c.x2), static_cast<int>(c.y2)}));
    }
}

TEST_F(DrawTest, StylePatternRestartsAfterSixteenPixels) {
    // 0xF00F: four on, eight off, four on, then again from bit 15.
    runtime::Line(0, 10, 39, 10, 9, 0xF00F);
    Pixels expected;
    for (int x = 0; x < 40; ++x) {
        const int bit = 15 - (x % 16);
        if (((0xF00F >> bit) & 1) != 0) {
            expected.insert({x, 10});
        }
    }
    EXPECT_EQ(PixelsOf(9), expected);
}

TEST_F(DrawTest, BresenhamLineIncludesBothEndsInEitherArgumentOrder) {
    const Pixels expected = {{10, 20}, {11, 20}, {12, 21}, {13, 21}, {14, 22}};
    runtime::Line(10, 20, 14, 22, 5);
    EXPECT_EQ(PixelsOf(5), expected);
    runtime::OpenCanvas();
    runtime::Line(14, 22, 10, 20, 5);
    EXPECT_EQ(PixelsOf(5), expected);
    EXPECT_EQ(Pen(), (std::pair{10, 20}));
    // A steep line: one pixel per row.
    runtime::OpenCanvas();
    runtime::Line(30, 30, 32, 36, 6);
    const Pixels steep = {{30, 30}, {30, 31}, {31, 32}, {31, 33}, {31, 34}, {32, 35}, {32, 36}};
    EXPECT_EQ(PixelsOf(6), steep);
}

TEST_F(DrawTest, CoordinatesRoundHalfToEvenAndColoursKeepFourBits) {
    runtime::Line(450.5, 100.5, 451.5, 100.5, 63); // 450 .. 452 on row 100, colour 15
    EXPECT_EQ(PixelsOf(15), (Pixels{{450, 100}, {451, 100}, {452, 100}}));
    runtime::SetPixel(3.5, 2.5, 16 + 4);
    EXPECT_EQ(TheCanvas().At(4, 2), 4);
    EXPECT_EQ(Pen(), (std::pair{4, 2}));
}

TEST_F(DrawTest, FarAwayLinesAreClippedAndCheap) {
    const auto start = std::chrono::steady_clock::now();
    runtime::Line(-1e12, 240, 1e12, 240, 7);
    EXPECT_EQ(PixelsOf(7), PixelsOf(7, 0, 240, 639, 240));
    EXPECT_EQ(PixelsOf(7).size(), 640u);
    // The steep line crosses the canvas in its middle step from column 100 to column 101.
    runtime::OpenCanvas();
    runtime::Line(100, -5e8, 101, 5e8, 2);
    const Pixels steep = PixelsOf(2);
    EXPECT_EQ(steep.size(), 480u);
    EXPECT_EQ(PixelsOf(2, 100, 0, 100, 479).size(), 1u);
    EXPECT_EQ(PixelsOf(2, 101, 1, 101, 479).size(), 479u);
    // NaN counts as 0, the far end is clamped.
    runtime::OpenCanvas();
    runtime::Line(std::nan(""), 5, 1e300, 5, 4);
    EXPECT_EQ(PixelsOf(4).size(), 640u);
    EXPECT_EQ(Pen(), (std::pair{1'000'000'000, 5}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(DrawTest, BoxOutlineAndFilledBoxTakeCornersInAnyOrder) {
    runtime::FilledBox(0, 0, 30, 30, 1);
    runtime::Box(20, 15, 10, 5, 14);
    Pixels outline;
    for (int x = 10; x <= 20; ++x) {
        outline.insert({x, 5});
        outline.insert({x, 15});
    }
    for (int y = 5; y <= 15; ++y) {
        outline.insert({10, y});
        outline.insert({20, y});
    }
    EXPECT_EQ(PixelsOf(14), outline);
    EXPECT_EQ(TheCanvas().At(15, 10), 1); // inside untouched
    EXPECT_EQ(Pen(), (std::pair{10, 5}));

    runtime::FilledBox(8, 9, 4, 7, 11);
    Pixels filled;
    for (int y = 7; y <= 9; ++y) {
        for (int x = 4; x <= 8; ++x) {
            filled.insert({x, y});
        }
    }
    EXPECT_EQ(PixelsOf(11), filled);
    EXPECT_EQ(Pen(), (std::pair{4, 7}));
    // Clipped at the canvas edges, nothing else touched.
    runtime::OpenCanvas();
    runtime::FilledBox(-100, -100, 2, 1, 13);
    EXPECT_EQ(PixelsOf(13).size(), 6u);
}

TEST_F(DrawTest, CircleRadiusZeroSetsTheFourNeighboursAndLeavesThePenAtTheCentre) {
    for (const double radius : {0.0, 0.4, -0.3}) {
        runtime::OpenCanvas();
        runtime::RunDrawString("TA0C10");
        runtime::Circle(100, 50, radius, 9);
        EXPECT_EQ(PixelsOf(9), (Pixels{{99, 50}, {101, 50}, {100, 49}, {100, 51}}));
        EXPECT_EQ(TheCanvas().At(100, 50), 0);
        // A following drawing-command string starts at the centre.
        runtime::RunDrawString("R3");
        EXPECT_EQ(PixelsOf(10), (Pixels{{100, 50}, {101, 50}, {102, 50}, {103, 50}}));
    }
}

TEST_F(DrawTest, CircleOfRadiusThreeIsTheMidpointOutline) {
    runtime::Circle(200.4, 100.6, 2.6, 12); // rounds to centre (200, 101), radius 3
    Pixels expected;
    const std::pair<int, int> octant[] = {{0, 3}, {1, 3}, {2, 2}};
    for (const auto& [a, b] : octant) {
        for (const int sa : {-1, 1}) {
            for (const int sb : {-1, 1}) {
                expected.insert({200 + sa * a, 101 + sb * b});
                expected.insert({200 + sb * b, 101 + sa * a});
            }
        }
    }
    EXPECT_EQ(PixelsOf(12), expected);
    EXPECT_EQ(Pen(), (std::pair{200, 101}));
}

TEST_F(DrawTest, HugeCircleIsClippedAndCheap) {
    const auto start = std::chrono::steady_clock::now();
    runtime::Circle(320, 1e8 + 240, 1e8, 3); // its top touches row 240
    runtime::Circle(-4e8, -4e8, 9e8, 5);     // far away, it does not reach the canvas
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::seconds(1));
    EXPECT_EQ(TheCanvas().At(320, 240), 3);
    EXPECT_EQ(PixelsOf(3, 0, 0, 639, 239).size(), 0u);
    EXPECT_EQ(PixelsOf(5).size(), 0u);
}

TEST_F(DrawTest, PaintFillsTheRegionWhateverItsColoursAndStopsAtTheBorder) {
    runtime::FilledBox(0, 0, 100, 100, 2);
    runtime::Box(10, 10, 50, 40, 4);
    runtime::Line(15, 20, 45, 20, 6); // another colour inside the region is filled over
    runtime::Paint(30, 30, 9, 4);
    EXPECT_EQ(PixelsOf(9, 11, 11, 49, 39).size(), 39u * 29u);
    EXPECT_EQ(PixelsOf(4).size(), 2u * 41 + 2u * 29);
    EXPECT_EQ(PixelsOf(6).size(), 0u);
    EXPECT_EQ(TheCanvas().At(9, 9), 2);
    EXPECT_EQ(TheCanvas().At(51, 41), 2);
    EXPECT_EQ(Pen(), (std::pair{30, 30}));
}

TEST_F(DrawTest, PaintNeverCrossesADiagonalOrRoundBorder) {
    // A diamond of diagonal strokes: 4-neighbour steps cannot pass between its pixels.
    runtime::RunDrawString("C4BM100,60F40G40H40E40");
    runtime::Paint(100, 100, 11, 4);
    for (int y = 0; y < gfx::kHeight; ++y) {
        for (int x = 0; x < gfx::kWidth; ++x) {
            const bool inside = std::abs(x - 100) + std::abs(y - 100) < 40;
            ASSERT_EQ(TheCanvas().At(x, y) == 11, inside) << x << "," << y;
        }
    }
    runtime::Circle(400, 300, 60, 4);
    runtime::Paint(400, 300, 13, 4);
    for (int y = 0; y < gfx::kHeight; ++y) {
        for (int x = 0; x < gfx::kWidth; ++x) {
            if (TheCanvas().At(x, y) == 13) {
                ASSERT_LT((x - 400) * (x - 400) + (y - 300) * (y - 300), 60 * 60) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(TheCanvas().At(400, 300), 13);
    EXPECT_EQ(TheCanvas().At(459, 300), 13);
}

TEST_F(DrawTest, PaintOnTheBorderOrOutsideDrawsNothingAndAWholeScreenFillWorks) {
    runtime::Box(10, 10, 20, 20, 4);
    runtime::Paint(10, 15, 9, 4);
    runtime::Paint(-1, 5, 9, 4);
    runtime::Paint(640, 5, 9, 4);
    EXPECT_EQ(PixelsOf(9).size(), 0u);
    EXPECT_EQ(Pen(), (std::pair{640, 5}));
    // Outside the box: the whole screen but the box and its inside.
    runtime::Paint(300, 300, 9 + 16, 4 + 32);
    EXPECT_EQ(PixelsOf(9).size(), 640u * 480u - 11u * 11u);
    EXPECT_EQ(PixelsOf(0).size(), 9u * 9u);
}

TEST_F(DrawTest, AFilledBoxForgetsTheTextOfTheCellsItCoversWhole) {
    runtime::Locate(2, 1);
    runtime::PrintText("abcd");
    runtime::Locate(3, 1);
    runtime::PrintText("efgh");
    // Columns 2 and 3 of rows 2 and 3 lie wholly inside; column 1 and 4 only partly.
    runtime::FilledBox(4, 16, 27, 47, 7);
    const auto written = [](int row, int col) {
        return TheCanvas().cells[static_cast<size_t>(row - 1) * 80 + (col - 1)].written;
    };
    for (const int row : {2, 3}) {
        EXPECT_TRUE(written(row, 1)) << row;
        EXPECT_FALSE(written(row, 2)) << row;
        EXPECT_FALSE(written(row, 3)) << row;
        EXPECT_TRUE(written(row, 4)) << row;
    }
    runtime::FilledBox(0, 0, -5, 479, 7); // mostly off the canvas: no whole cell
    EXPECT_TRUE(written(2, 1));
}

struct CommandCase {
    const char* commands;
    Pixels drawn; // pixels in colour 10
    std::pair<int, int> penEnd;
};

TEST_F(DrawTest, DrawingCommandsMoveAndDrawFromThePen) {
    const CommandCase cases[] = {
        {"BM100,100R3", {{100, 100}, {101, 100}, {102, 100}, {103, 100}}, {103, 100}},
        {"bm100,100l2", {{98, 100}, {99, 100}, {100, 100}}, {98, 100}}, // "l5" is "L5"
        {"BM100,100 U2", {{100, 98}, {100, 99}, {100, 100}}, {100, 98}},
        {"BM100,100;D1,E1", {{100, 100}, {100, 101}, {101, 100}}, {101, 100}},
        {"BM100,100F1G1H1", {{100, 100}, {101, 101}, {100, 102}, {99, 101}}, {99, 101}},
        {"BM100,100NR2D1", {{100, 100}, {101, 100}, {102, 100}, {100, 101}}, {100, 101}},
        {"BM100,100BR5R1", {{105, 100}, {106, 100}}, {106, 100}},
        {"BM100,100M102,101", {{100, 100}, {101, 100}, {102, 101}}, {102, 101}},
        {"BM100,100M+2,-1", {{100, 100}, {101, 100}, {102, 99}}, {102, 99}},
        {"BM100,100R", {{100, 100}, {101, 100}}, {101, 100}}, // n = 1 when missing
        {"BM100,100C3R2C10R1", {{102, 100}, {103, 100}}, {103, 100}},
        {"BM100,100C=26R1", {{100, 100}, {101, 100}}, {101, 100}}, // 26 AND 15 = 10
    };
    for (const CommandCase& c : cases) {
        runtime::OpenCanvas();
        runtime::RunDrawString("TA0C10");
        runtime::RunDrawString(c.commands);
        EXPECT_EQ(PixelsOf(10), c.drawn) << c.commands;
        EXPECT_EQ(Pen(), c.penEnd) << c.commands;
    }
}

TEST_F(DrawTest, CommandsThePagesNeverUseAreIgnoredWithoutEffect) {
    const char* const ignored[] = {
        "BM100,100X9A2S4P1,2R2", // letters outside the table and their numbers
        "BM100,100TA400R2",      // angle out of range
        "BM100,100TA-361R2",
        "BM100,100TA22.5R2", // a fraction is no whole number
        "BM100,100U2.5R2",
        "BM100,100U-R2", // a sign without digits
        "BM100,100CR2",  // colour without number
        "BM100,100M5R2", // M without its second coordinate
        "BM100,100TR2",  // T without A
    };
    for (const char* commands : ignored) {
        runtime::OpenCanvas();
        runtime::RunDrawString("TA0C10");
        runtime::RunDrawString(commands);
        EXPECT_EQ(PixelsOf(10), (Pixels{{100, 100}, {101, 100}, {102, 100}})) << commands;
        EXPECT_EQ(TheDrawState().commandAngle, 0) << commands;
        EXPECT_EQ(TheDrawState().commandColour, 10) << commands;
    }
}

TEST_F(DrawTest, RotatedStrokesRoundEachMoveAndTheAngleStaysIntoTheNextString) {
    runtime::RunDrawString("C10BM100,100TA45NR7TA315R7TA90NR2TA0L2");
    Pixels expected;
    for (int k = 0; k <= 5; ++k) {
        expected.insert({100 + k, 100 - k}); // 45 degrees: R7 is 5 right, 5 up
        expected.insert({100 + k, 100 + k}); // 315 degrees: 5 right, 5 down
    }
    expected.insert({105, 104}); // 90 degrees: NR2 goes 2 up and back
    expected.insert({105, 103});
    expected.insert({104, 105}); // L2 after TA0
    expected.insert({103, 105});
    EXPECT_EQ(PixelsOf(10), expected);
    EXPECT_EQ(Pen(), (std::pair{103, 105}));
    EXPECT_EQ(TheDrawState().commandAngle, 0);

    // Without TA0 at its end a string leaves its angle to the next one.
    runtime::OpenCanvas();
    runtime::RunDrawString("C10TA90");
    runtime::RunDrawString("BM50,50R8"); // absolute M is not turned; R8 goes 8 up
    Pixels up;
    for (int y = 42; y <= 50; ++y) {
        up.insert({50, y});
    }
    EXPECT_EQ(PixelsOf(10), up);
    EXPECT_EQ(TheDrawState().commandAngle, 90);
    runtime::RunDrawString("TA360");
    EXPECT_EQ(TheDrawState().commandAngle, 0);
}

TEST_F(DrawTest, RotatedHalfPixelsRoundToEven) {
    struct Case {
        const char* commands;
        std::pair<int, int> penEnd;
    };
    const Case cases[] = {
        {"TA60BR1", {100, 99}},       // (0.5, -0.87) -> (0, -1)
        {"TA60BR3", {102, 97}},       // (1.5, -2.6) -> (2, -3)
        {"TA300BR1", {100, 101}},     // (0.5, 0.87) -> (0, 1)
        {"TA30BU1", {100, 99}},       // (-0.5, -0.87) -> (0, -1)
        {"TA45BR1BR1BR1", {103, 97}}, // each 0.71 rounds to 1 by itself
        {"TA-90BR4", {100, 104}},     {"TA180BE2", {98, 102}},
    };
    for (const Case& c : cases) {
        runtime::RunDrawString("TA0BM100,100");
        runtime::RunDrawString(c.commands);
        EXPECT_EQ(Pen(), c.penEnd) << c.commands;
    }
}

TEST_F(DrawTest, HugeNumbersInCommandsStayBounded) {
    runtime::RunDrawString("TA0BM100,100BR99999999999999999999999");
    EXPECT_EQ(Pen(), (std::pair{1'000'000'000, 100}));
    runtime::RunDrawString("BL999999999BL999999999BL999999999BL999999999");
    EXPECT_EQ(Pen(), (std::pair{-1'000'000'000, 100}));
    runtime::RunDrawString("C10TA45R2000000000"); // a long line far off the canvas
    EXPECT_EQ(PixelsOf(10).size(), 0u);
}

// gfx keeps nothing of its own: each operation changes the canvas, drawing state, kit and fill
// tables it is given, and no other (the session's canvas included).
TEST(GfxTargets, OperationsChangeOnlyTheTargetTheyAreGiven) {
    runtime::ResetSession();
    runtime::OpenCanvas();
    const uint64_t sessionGeneration = runtime::TheCanvas().generation;
    const auto a = std::make_unique<gfx::Canvas>();
    const auto b = std::make_unique<gfx::Canvas>();
    gfx::DrawState stateA, stateB;
    gfx::OpenCanvas(*a, stateA);
    gfx::OpenCanvas(*b, stateB);

    gfx::Line(*a, stateA, 0, 0, 10, 0, 4);
    gfx::FilledBox(*b, stateB, 5, 5, 6, 6, 9);
    gfx::Box(*a, stateA, 20, 20, 30, 30, 12);
    gfx::FillWork fill;
    gfx::Paint(*a, stateA, fill, 25, 25, 3, 12);
    gfx::Locate(stateA, 2, 3);
    gfx::SetColour(stateA, 14);
    gfx::PrintText(*a, stateA, "A");
    gfx::KitState kit;
    ASSERT_TRUE(gfx::KitStart(kit));
    ASSERT_TRUE(gfx::KitLoadFont(kit, 31, &gfx::Font31()));
    gfx::KitText(*b, kit, 200, 100, 13, 31, 1, "Ab");

    EXPECT_EQ(a->At(10, 0), 4);
    EXPECT_EQ(b->At(10, 0), 0);
    EXPECT_EQ(b->At(5, 5), 9);
    EXPECT_EQ(a->At(5, 5), 0);
    EXPECT_EQ(a->At(25, 25), 3);
    EXPECT_EQ(b->At(25, 25), 0);
    EXPECT_EQ((std::pair{stateA.penX, stateA.penY}), (std::pair{25, 25}));
    EXPECT_EQ((std::pair{stateB.penX, stateB.penY}), (std::pair{6, 6}));
    EXPECT_EQ((std::pair{stateA.cursorRow, stateA.cursorCol}), (std::pair{2, 4}));
    EXPECT_EQ((std::pair{stateB.cursorRow, stateB.cursorCol}), (std::pair{1, 1}));
    EXPECT_TRUE(a->cells[gfx::kTextCols + 2].written);
    EXPECT_FALSE(b->cells[gfx::kTextCols + 2].written);
    int kitPixels = 0;
    for (int y = 100; y < 120; ++y) {
        for (int x = 200; x < 230; ++x) {
            kitPixels += b->At(x, y) == 13 ? 1 : 0;
            ASSERT_NE(a->At(x, y), 13);
        }
    }
    EXPECT_GT(kitPixels, 0);
    ASSERT_EQ(gfx::KitLog(kit).size(), 1u);
    EXPECT_EQ(gfx::KitLog(kit)[0].text, "Ab");

    // The session saw none of it.
    EXPECT_EQ(runtime::TheCanvas().generation, sessionGeneration);
    EXPECT_EQ(PixelsOf(0).size(), static_cast<size_t>(gfx::kWidth) * gfx::kHeight);
    EXPECT_TRUE(runtime::KitLog().empty());
    EXPECT_FALSE(runtime::KitBufferReady());
    EXPECT_EQ(Pen(), (std::pair{320, 240}));
}

} // namespace

// The canvas names the rows each drawing changed, so that a device compares only those with
// the picture it shows: every pixel outside the named rows is as before, and the rows drawn
// into are named.
TEST_F(DrawTest, EveryDrawingNamesTheRowsItChanged) {
    ASSERT_TRUE(runtime::KitStart());
    ASSERT_TRUE(runtime::KitLoadFont(31, &gfx::Font31()));
    struct Drawing {
        const char* what;
        void (*draw)();
        int firstRow, lastRow; // rows it must name at least
    };
    // clang-format off
    const Drawing drawings[] = {
        {"Plot",         [] { runtime::Plot(10, 100, 9); },                       100, 100},
        {"Line",         [] { runtime::Line(5, 20, 300, 200, 9); },               20, 200},
        {"Box",          [] { runtime::Box(40, 50, 90, 70, 9); },                 50, 70},
        {"FilledBox",    [] { runtime::FilledBox(40, 300, 90, 340, 9); },         300, 340},
        {"Circle",       [] { runtime::Circle(200, 200, 30, 9); },                170, 230},
        {"Paint",        [] { runtime::Box(300, 300, 340, 320, 9);
                              runtime::Paint(310, 310, 12, 9); },                 300, 320},
        {"DrawString",   [] { runtime::RunDrawString("BM100,400C9R50D20"); },     400, 420},
        {"PrintText",    [] { runtime::Locate(12, 5); runtime::PrintText("Ab"); }, 176, 191},
        {"BlockCursor",  [] { gfx::DrawBlockCursor(TheCanvas(), 20, 7, 9); },     304, 319},
        {"RestoreCell",  [] { const gfx::SavedCell saved = gfx::SaveCell(TheCanvas(), 5, 3);
                              gfx::DrawBlockCursor(TheCanvas(), 5, 3, 9);
                              TheCanvas().Shown();
                              gfx::RestoreCell(TheCanvas(), 5, 3, saved); },      64, 79},
        {"KitText",      [] { runtime::KitText(50, 222, 9, 31, 1, "Wg"); },       224, 232},
        {"SetColours",   [] { runtime::SetColours(9, 63); },                      0, 479},
        {"ClearScreen",  [] { runtime::ClearScreen(); },                          0, 479},
    };
    // clang-format on
    for (const Drawing& d : drawings) {
        runtime::FilledBox(0, 0, 639, 479, 3); // something to change everywhere
        TheCanvas().Shown();
        const auto before = std::make_unique<gfx::Canvas>(TheCanvas());
        const uint64_t generation = TheCanvas().generation;
        d.draw();
        EXPECT_GT(TheCanvas().generation, generation) << d.what;
        EXPECT_LE(TheCanvas().changedTop, d.firstRow) << d.what;
        EXPECT_GE(TheCanvas().changedBottom, d.lastRow) << d.what;
        for (int y = 0; y < gfx::kHeight; ++y) {
            if (y >= TheCanvas().changedTop && y <= TheCanvas().changedBottom) {
                continue;
            }
            for (int x = 0; x < gfx::kWidth; ++x) {
                ASSERT_EQ(TheCanvas().At(x, y), before->At(x, y))
                    << d.what << " changed (" << x << ", " << y << ") without naming its row";
            }
        }
        runtime::SetColours(15, 0);
    }
}
