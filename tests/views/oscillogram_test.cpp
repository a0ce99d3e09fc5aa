// The oscillogram: grid, quiescent lines, traces, level labels and the ue texts, for the
// circuits whose lessons set the globals (set here directly).
#include <cmath>
#include <limits>

#include "runtime/screen.h"
#include "views/views.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

using namespace ui;

class OscillogramTest : public ViewsTest {};

// Quiet traces (no swing, levels at 0 V) leave column 452 to the horizontal grid.
struct GridCase {
    float ub;
    std::vector<int> rows; // visible grid rows between y = 257 and 429
};

TEST_F(OscillogramTest, HorizontalGridHasOneDottedLinePerDivision) {
    const GridCase cases[] = {
        // 1 V divisions, 14.5 pixels, exact halves to the even row; the twelfth line is the top.
        {12, {270, 285, 300, 314, 328, 343, 358, 372, 386, 401, 416}},
        // 20 V still has 1 V divisions: 20 lines, 8.7 pixels apart.
        {20,
         {265, 273, 282, 291, 299, 308, 317, 326, 334, 343, 352, 360, 369, 378, 386, 395, 404, 413,
          421}},
        // 20.5 V has 2 V divisions: ten lines 16.98 pixels apart, the last below the top.
        {20.5f, {260, 277, 294, 311, 328, 345, 362, 379, 396, 413}},
        // 30 V: fifteen lines 11.6 pixels apart, the fifteenth on the top of the box.
        {30, {268, 279, 291, 302, 314, 326, 337, 349, 360, 372, 384, 395, 407, 418}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.ub);
        gstest::FreshDisplay();
        DistinctRoles();
        ui::Quantities().UB = c.ub;
        ui::Quantities().URa = 0;
        ui::Quantities().UC0 = 0;
        ui::Quantities().UB0 = 0;
        Oscillogram();
        EXPECT_EQ(RowsOf(452, 257, 429, kFg), c.rows);
        // The dots fall on every other pixel from x = 450.
        for (const int y : c.rows) {
            EXPECT_EQ(Pixel(451, y), kBg) << y;
            EXPECT_EQ(Pixel(600, y), kFg) << y;
            EXPECT_EQ(Pixel(601, y), kBg) << y;
        }
    }
}

TEST_F(OscillogramTest, FrameVerticalGridAndPanel) {
    Oscillogram();
    // Frame of the plot, cleared inside.
    EXPECT_EQ(Pixel(450, 256), kFg);
    EXPECT_EQ(Pixel(630, 430), kFg);
    EXPECT_EQ(Pixel(540, 257), kBg);
    // Ten vertical dotted lines, every 18 pixels from 468, dots on the even rows.
    for (int x = 468; x < 630; x += 18) {
        EXPECT_EQ(Pixel(x, 300), kFg) << x;
        EXPECT_EQ(Pixel(x, 301), kBg) << x;
    }
    EXPECT_EQ(Pixel(477, 300), kBg);
    // The panel is cleared, the title stands in its box, the bottom lines are drawn.
    EXPECT_EQ(Pixel(421, 208), kBg);
    EXPECT_EQ(Pixel(638, 463), kBg);
    EXPECT_EQ(Pixel(523, 215), kFg);
    EXPECT_EQ(Pixel(500, 464), kFg);
    EXPECT_EQ(Pixel(100, 479), kFg);
    EXPECT_EQ(Pixel(639, 200), kFg);
    EXPECT_TRUE(KitHas(424, 210, 31, kFg, 1, "Oszillogramme:"));
    EXPECT_TRUE(KitHas(555, 466, 31, kFg, 1, ui::kVersionLabel));
}

TEST_F(OscillogramTest, QuiescentLinesAndTheirRows) {
    Oscillogram();
    // UC0 = 6 V: 430 - 14.5 x 6 = 343; UB0 = 0.62 V: 430 - 8.99 = 421.01.
    EXPECT_FLOAT_EQ(levels.yOut, 343.0f);
    EXPECT_NEAR(levels.yIn, 421.01f, 1e-4);
    EXPECT_EQ(Pixel(450, 343), kTitle);
    EXPECT_EQ(Pixel(629, 343), kTitle);
    EXPECT_EQ(Pixel(620, 343), kTitle);
    EXPECT_EQ(Pixel(620, 421), kTitle);
    EXPECT_EQ(Pixel(620, 420), kBg);
    EXPECT_EQ(Pixel(620, 422), kBg);
}

TEST_F(OscillogramTest, TracePointsOfTheLesson1Example) {
    Oscillogram();
    // Peak 6 V = 87 pixels. At t = 10 (x = 460): s = -87 sin(2 pi 10 / 72) = -66.6; the
    // inverted output lies at 343 + 66.6, the input (magnified 10 times at vu = 183) at
    // 421.01 - 66.6 / 183.07 x 10. Column 460 also takes t = 9.6, 9.8, 10.2 and 10.4.
    EXPECT_EQ(RowsOf(460, 257, 429, kOutput), (std::vector<int>{408, 409, 410, 411, 412}));
    EXPECT_EQ(RowsOf(460, 257, 429, kInput), std::vector<int>{417});
    // The output touches 0 V at x = 468 and UB at x = 504, and never leaves the box.
    EXPECT_EQ(Pixel(468, 430), kOutput);
    EXPECT_EQ(Pixel(504, 256), kOutput);
    EXPECT_TRUE(RowsOf(504, 224, 239, kOutput).empty()); // row 16 holds the ua text
    EXPECT_TRUE(RowsOf(468, 431, 463, kOutput).empty());
    // 896 steps: the last point is t = 179.998 at x = 630 on the quiescent level.
    EXPECT_EQ(Pixel(630, 343), kOutput);
    EXPECT_TRUE(RowsOf(631, 208, 463, kOutput).empty());
    // The first point, t = 1 (x = 451): y1 = 343 + 7.58 and, as the previous s is 0, the
    // thickening point 3.79 further down; t = 1.2 and 1.4 fill the column in between.
    EXPECT_EQ(RowsOf(451, 257, 429, kOutput), (std::vector<int>{351, 352, 353, 354}));
}

TEST_F(OscillogramTest, OutputInPhaseForCircuits5And6) {
    struct Case {
        float circuit;
        std::vector<int> rows; // of column 460, t = 9.6 to 10.4
    };
    const std::vector<int> inverted = {408, 409, 410, 411, 412};     // 343 + 66.6 at t = 10
    const std::vector<int> inPhase = {274, 275, 276, 277, 278, 279}; // 343 - 66.6
    const Case cases[] = {{1, inverted}, {2, inverted}, {3, inverted}, {5, inPhase}, {6, inPhase}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circuit);
        gstest::FreshDisplay();
        DistinctRoles();
        circuit = static_cast<int>(c.circuit);
        Oscillogram();
        EXPECT_EQ(RowsOf(460, 257, 429, kOutput), c.rows);
    }
}

TEST_F(OscillogramTest, Lesson1Labels) {
    Oscillogram();
    EXPECT_EQ(Cells(16, 54, 8), "UB=12.0V");
    EXPECT_EQ(Cells(28, 55, 2), "0V");
    // Output row INT(343 / 16) = 21, input row INT(421.01 / 16) = 26.
    EXPECT_EQ(Cells(21, 54, 3), "UC0");
    EXPECT_EQ(Cells(22, 54, 3), "6.0");
    EXPECT_EQ(Cells(26, 54, 3), "UBE");
    EXPECT_EQ(Cells(27, 54, 3), "0.6");
    EXPECT_EQ(CellColour(21, 54), kTitle);
    EXPECT_EQ(Cells(16, 64, 16), "max. ua=12.00Vss");
    EXPECT_EQ(CellColour(16, 64), kOutput);
    // ue = 12 V / 183.07 = 65.5 mV.
    EXPECT_EQ(Cells(28, 62, 18), "max. ue =   66mVss");
    EXPECT_EQ(CellColour(28, 62), kInput);
    EXPECT_EQ(Cells(29, 62, 18), "(ue-Anzeige * 10 )");
}

TEST_F(OscillogramTest, InputLevelLabelByCircuit) {
    struct Case {
        float circuit;
        const char* label;
        const char* value;
    };
    // Circuit 6 takes its input line from UB0 but labels it URE with the URE value.
    const Case cases[] = {
        {1, "UBE", "0.6"}, {2, "UB0", "0.6"}, {3, "UBE", "0.6"}, {6, "URE", "0.4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circuit);
        gstest::FreshDisplay();
        DistinctRoles();
        circuit = static_cast<int>(c.circuit);
        ui::Quantities().URE = 0.4f;
        Oscillogram();
        EXPECT_EQ(Cells(21, 54, 3), "UC0");
        EXPECT_EQ(Cells(26, 54, 3), c.label);
        EXPECT_EQ(Cells(27, 54, 3), c.value);
    }
}

TEST_F(OscillogramTest, MagnificationSteps) {
    struct Case {
        float circuit, vu;
        const char* text;
    };
    const Case cases[] = {
        {1, 99, "(ue-Anzeige * 5 )"},   {1, 100, "(ue-Anzeige * 10 )"},
        {1, 450, "(ue-Anzeige * 20 )"}, {1, 500, "(ue-Anzeige * 40 )"},
        {3, 0.5f, "(ue-Anzeige * 5 )"}, {5, 450, "(ue-Anzeige * 1 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vu);
        gstest::FreshDisplay();
        DistinctRoles();
        circuit = static_cast<int>(c.circuit);
        ui::Quantities().vu = c.vu;
        Oscillogram();
        EXPECT_EQ(Cells(29, 62, static_cast<int>(std::string(c.text).size())), c.text);
    }
}

TEST_F(OscillogramTest, InputTraceFollowsTheMagnification) {
    // vu = 99: magnification 5, the input at t = 10 lies 66.6 / 99 x 5 = 3.4 pixels above
    // its line; vu = 500: 66.6 / 500 x 40 = 5.3 pixels.
    ui::Quantities().vu = 99;
    Oscillogram();
    EXPECT_EQ(RowsOf(460, 400, 429, kInput), std::vector<int>{418});
    gstest::FreshDisplay();
    DistinctRoles();
    ui::Quantities().vu = 500;
    Oscillogram();
    EXPECT_EQ(RowsOf(460, 400, 429, kInput), std::vector<int>{416});
}

TEST_F(OscillogramTest, UeInMillivoltsOrVolts) {
    struct Case {
        float circuit, swing, vu;
        const char* text;
    };
    const Case cases[] = {
        {1, 6, 150, "max. ue =   80mVss"}, // 0.08 V
        {1, 6, 1, "max. ue = 12.00Vss"},   // 12 V covers the "m"
        {2, 6, 2, "max. ue = 6000mVss"},   // 6 V still in millivolts
        {5, 6, 0.99f, "max. ue = 12.12Vss"},
        {5, 0.5f, 0.99f, "max. ue =  1.01Vss"}, // circuit 5 always in volts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        gstest::FreshDisplay();
        DistinctRoles();
        circuit = static_cast<int>(c.circuit);
        ui::Quantities().URa = c.swing;
        ui::Quantities().UC0 = 6;
        ui::Quantities().vu = c.vu;
        Oscillogram();
        EXPECT_EQ(Cells(28, 62, 18), c.text);
    }
}

TEST_F(OscillogramTest, SwingTakesTheSmallerOfURaAndUC0) {
    struct Case {
        float ura, uc0;
        const char* ua;
    };
    const Case cases[] = {
        {4, 8, "max. ua= 8.00Vss"}, {8, 4, "max. ua= 8.00Vss"}, {5, 5, "max. ua=10.00Vss"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ua);
        gstest::FreshDisplay();
        DistinctRoles();
        ui::Quantities().URa = c.ura;
        ui::Quantities().UC0 = c.uc0;
        Oscillogram();
        EXPECT_EQ(Cells(16, 64, 16), c.ua);
    }
}

TEST_F(OscillogramTest, Circuit5LabelsEmitterAndBase) {
    circuit = 5;
    ui::Quantities().UB = 12;
    ui::Quantities().UC0 = 6; // the emitter
    ui::Quantities().URa = 6;
    ui::Quantities().UB0 = 6.62f;
    ui::Quantities().URE = 6;
    ui::Quantities().vu = 0.99f;
    Oscillogram();
    // Output row 21, input row INT((430 - 14.5 x 6.62) / 16) = 20.
    EXPECT_EQ(Cells(20, 54, 3), "UB0");
    EXPECT_EQ(Cells(21, 54, 3), "6.6");
    EXPECT_EQ(Cells(24, 54, 3), "URE");
    EXPECT_EQ(Cells(23, 54, 3), "6.0");
    EXPECT_NE(Cells(21, 54, 3), "Uco");
    // Magnification 1 and in phase: the input at t = 10 lies 66.6 / 0.99 above 334.01.
    EXPECT_EQ(RowsOf(460, 257, 300, kInput), (std::vector<int>{265, 266, 267, 268, 269}));
    EXPECT_EQ(RowsOf(460, 257, 300, kOutput), (std::vector<int>{274, 275, 276, 277, 278, 279}));
}

// Level values stand in columns 54 to 56, right of the double rule at x = 418 and 420: "#.#" below
// 10 V, two digits from there; and every label keeps to rows 17 to 27, between the "UB=" row and
// the "0V" row, even where a level lies on the top or bottom line.
TEST_F(OscillogramTest, LevelLabelsKeepOffTheRuleAndTheScaleRows) {
    struct Case {
        float ub, uc0, ura, ub0;
        int outputRow, inputRow;
        const char* outputValue;
        const char* inputValue;
    };
    const Case cases[] = {
        // 5.8 pixels per volt: output 343 (row 21), input 369.1 (row 23).
        {30, 15, 15, 10.5f, 21, 23, "15 ", "11 "},
        // Input line at 360.4 (row 22) above the output at 383.6 (row 23): the output's label
        // and value move below the input's.
        {30, 8, 8, 12, 24, 22, "8.0", "12 "},
        // UC0 = 11 V of 12 V: the output line in row 16 of "UB="; its label moves to row 17.
        {12, 11, 1, 0.62f, 17, 26, "11 ", "0.6"},
        // UC0 at UB and UB0 at 0 V: both blocks inside rows 17 to 27.
        {12, 12, 0, 0, 17, 26, "12 ", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uc0);
        gstest::FreshDisplay();
        DistinctRoles();
        ui::Quantities().UB = c.ub;
        ui::Quantities().UC0 = c.uc0;
        ui::Quantities().URa = c.ura;
        ui::Quantities().UB0 = c.ub0;
        // The double rule as the lesson frame draws it; no cell of the view covers it.
        runtime::Line(418, 0, 418, 463, kFg);
        runtime::Line(420, 0, 420, 463, kFg);
        Oscillogram();
        EXPECT_EQ(Cells(c.outputRow, 54, 3), "UC0");
        EXPECT_EQ(Cells(c.outputRow + 1, 54, 3), c.outputValue);
        EXPECT_EQ(Cells(c.inputRow + 1, 54, 3), c.inputValue);
        EXPECT_EQ(Cells(16, 54, 8), "UB=" + Cells(16, 57, 5));
        EXPECT_EQ(Cells(28, 55, 2), "0V");
        for (int row = 14; row <= 29; ++row) {
            EXPECT_FALSE(
                runtime::TheCanvas().cells[static_cast<size_t>((row - 1) * 80 + 52)].written)
                << row;
        }
        for (int y = 256; y <= 430; ++y) {
            ASSERT_EQ(Pixel(418, y), kFg) << y;
            ASSERT_EQ(Pixel(420, y), kFg) << y;
        }
    }
}

TEST_F(OscillogramTest, Circuit4SwingNoteAndLevelArrows) {
    circuit = 4;
    ui::Quantities().UB = 12;
    ui::Quantities().vu = 11;
    ui::Quantities().URE = 0.5f;
    ui::Quantities().URa = 5.5f;
    ui::Quantities().UC0 = 6.5f;
    ui::Quantities().UB0 = 1.12f;
    Oscillogram();
    // Levels: output 430 - 14.5 x 6.5 = 335.75, input (URE) 430 - 7.25 = 422.75.
    EXPECT_FLOAT_EQ(levels.yOut, 335.75f);
    EXPECT_FLOAT_EQ(levels.yIn, 422.75f);
    // Swing UB / (1 + vu) x vu / 2 = 5.5 V, ue = 11 / 11 = 1 V, magnification 1.
    EXPECT_EQ(Cells(16, 64, 16), "max. ua=11.00Vss");
    EXPECT_EQ(Cells(28, 62, 18), "max. ue = 1000mVss");
    EXPECT_EQ(Cells(29, 62, 18), "──>  uE = ue      ");
    EXPECT_EQ(CellColour(29, 62), kAccent);
    EXPECT_EQ(Cells(26, 54, 3), "URE"); // input row INT(422.75 / 16)
    EXPECT_EQ(Cells(27, 54, 3), "0.5");

    // The arrows, drawn last, hold column 468 from the UB line down to the URE level.
    for (int y = 257; y <= 423; ++y) {
        ASSERT_EQ(Pixel(468, y), kTitle) << y;
    }
    for (int y = 430; y <= 445; ++y) {
        ASSERT_EQ(Pixel(468, y), kTitle) << y;
    }
    // Heads: URa up at 257 and down at 335.75; UCE up at 335.75 and down at 422.75; URE up
    // at 430.
    const int heads[][2] = {{466, 264}, {470, 264}, {466, 329}, {470, 329}, {466, 343},
                            {470, 343}, {466, 416}, {470, 416}, {466, 437}, {470, 437}};
    for (const auto& head : heads) {
        EXPECT_EQ(Pixel(head[0], head[1]), kTitle) << head[0] << "," << head[1];
    }
    EXPECT_TRUE(KitHas(473, 296, 35, kTitle, 1, "URa")); // (335.75 - 256) / 2 + 256
    EXPECT_TRUE(KitHas(473, 379, 35, kTitle, 1, "UCE")); // 87 / 2 + 335.75
    EXPECT_TRUE(KitHas(445, 447, 35, kTitle, 1, "URE"));
    // The dotted leader to the middle of the URE range.
    EXPECT_EQ(Pixel(455, 445), kDim);
    EXPECT_EQ(Pixel(467, 427), kDim);
}

TEST_F(OscillogramTest, NoLevelArrowsOutsideCircuit4) {
    Oscillogram();
    EXPECT_EQ(Pixel(468, 440), kBg);
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        EXPECT_NE(entry.text, "URa");
    }
}

TEST_F(OscillogramTest, DrawnTwiceGivesTheSamePicture) {
    Oscillogram();
    const auto first = runtime::TheCanvas().pixels;
    Oscillogram();
    EXPECT_TRUE(first == runtime::TheCanvas().pixels);
}

} // namespace
} // namespace viewstest
