// The frequency response: axes, labels, the high-pass of Ck and reing, and lesson 2's curve with
// its emitter capacitor.
#include <cmath>

#include "model/values.h"
#include "runtime/screen.h"
#include "views/views.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

using namespace ui;

class FrequencyResponseTest : public ViewsTest {
protected:
    // Ck for a cut-off frequency with the current reing.
    static void CutOff(double hertz) {
        ui::Quantities().Ck = model::Store(
            1.0 / (2.0 * static_cast<double>(model::kPI) * hertz * ui::Quantities().reing));
    }
};

TEST_F(FrequencyResponseTest, CurveReachesOneOverRoot2AtItsCutOff) {
    CutOff(1000);
    FrequencyResponse();
    // Flat height 2 x 6 V x 14.5 = 174 pixels; at 1 kHz (x = 450 + 44.7 x 2 = 539.4) the curve
    // is at 174 / sqrt(2) = 123.0 above 0 V, the top of column 539 (970 Hz to 1 kHz).
    EXPECT_EQ(RowsOf(539, 256, 463, kOutput), (std::vector<int>{307, 308, 309, 310}));
    // At 100 kHz (x = 628.8) it is flat: 174 x 3990 / sqrt(3990^2 + 39.9^2).
    EXPECT_EQ(RowsOf(629, 256, 463, kOutput), std::vector<int>{256});
    // At 10 Hz the reactance is a hundred times reing: 1.74 pixels.
    EXPECT_EQ(RowsOf(450, 257, 463, kOutput), std::vector<int>{428});
    EXPECT_TRUE(RowsOf(630, 256, 463, kOutput).empty());
    // The curve only rises from left to right.
    int previous = 430;
    for (int x = 450; x <= 629; ++x) {
        const std::vector<int> rows = RowsOf(x, 256, 463, kOutput);
        ASSERT_FALSE(rows.empty()) << x;
        EXPECT_LE(rows.back(), previous) << x;
        previous = rows.front();
    }
}

TEST_F(FrequencyResponseTest, FlatRowAtThePeakToPeakOutput) {
    struct Case {
        float ub, ura, uc0;
        int row;
        const char* ua;
    };
    const Case cases[] = {
        {12, 3, 6, 343, "max. ua= 6.00Vss"},     // 2 x 3 V x 14.5
        {20, 6, 10, 326, "max. ua=12.00Vss"},    // 2 x 6 V x 8.7 = 104.4
        {20.5f, 6, 10, 328, "max. ua=12.00Vss"}, // 2 V divisions: 2 x 3 x 16.98
        {30, 6, 15, 360, "max. ua=12.00Vss"},    // 2 x 6 V x 174 / 30 = 69.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ub);
        gstest::FreshDisplay();
        DistinctRoles();
        ui::Quantities().UB = c.ub;
        ui::Quantities().URa = c.ura;
        ui::Quantities().UC0 = c.uc0;
        ui::Quantities().Ck = 1; // cut-off far below 10 Hz
        FrequencyResponse();
        for (int x = 450; x <= 629; ++x) {
            ASSERT_EQ(RowsOf(x, 256, 463, kOutput), std::vector<int>{c.row}) << x;
        }
        EXPECT_EQ(Cells(16, 64, 16), c.ua);
    }
}

TEST_F(FrequencyResponseTest, AxesGridAndTicks) {
    ui::Quantities().Ck = 1;
    FrequencyResponse();
    EXPECT_TRUE(KitHas(424, 210, 31, kFg, 1, "Frequenzgang:"));
    EXPECT_TRUE(KitHas(555, 466, 31, kFg, 1, ui::kVersionLabel));
    // Decade lines at 100 Hz, 1 kHz, 10 kHz and 100 kHz, dotted from y = 430 upwards.
    for (const int x : {495, 540, 585}) {
        EXPECT_EQ(Pixel(x, 302), kFg) << x;
        EXPECT_EQ(Pixel(x, 303), kBg) << x;
    }
    EXPECT_EQ(Pixel(510, 302), kBg);
    // The horizontal grid as on the oscillogram (UB = 12: 415.5 rounds to 416).
    EXPECT_EQ(Pixel(452, 416), kFg);
    EXPECT_EQ(Pixel(453, 416), kBg);
    // The 20 Hz, 300 Hz and 3 kHz ticks reach into the label row, the 30 Hz tick does not.
    for (const int x : {464, 516, 561}) {
        EXPECT_EQ(Pixel(x, 446), kFg) << x;
        EXPECT_EQ(Pixel(x, 302), kFg) << x;
    }
    EXPECT_EQ(Pixel(471, 302), kFg);
    EXPECT_EQ(Pixel(471, 430), kFg);
    for (int y = 432; y <= 447; ++y) {
        EXPECT_NE(Pixel(471, y), kFg) << y;
    }
    // The frame lines of the panel, also up through the schematic corner.
    EXPECT_EQ(Pixel(418, 0), kFg);
    EXPECT_EQ(Pixel(420, 463), kFg);
    EXPECT_EQ(Pixel(639, 300), kFg);
    EXPECT_EQ(Pixel(300, 479), kFg);
    EXPECT_EQ(Pixel(600, 464), kFg);
}

TEST_F(FrequencyResponseTest, Labels) {
    FrequencyResponse();
    EXPECT_EQ(Cells(16, 54, 8), "UB=12.0V");
    EXPECT_EQ(Cells(17, 56, 1), "↑");
    EXPECT_EQ(Cells(18, 55, 2), "ua");
    EXPECT_EQ(Cells(19, 54, 3), "───");
    EXPECT_EQ(Cells(20, 54, 3), "Vss");
    EXPECT_EQ(Cells(27, 55, 2), "0V");
    EXPECT_EQ(CellColour(17, 56), kTitle);
    EXPECT_EQ(Cells(16, 64, 16), "max. ua=12.00Vss");
    EXPECT_EQ(CellColour(16, 64), kOutput);
    EXPECT_EQ(Cells(15, 64, 16), "max. ue=  66mVss");
    EXPECT_EQ(CellColour(15, 64), kInput);
    EXPECT_EQ(Cells(28, 56, 25), "10 30 100   1k   10k 100k");
    EXPECT_EQ(Cells(29, 56, 16), "  20    300   3k");
    EXPECT_EQ(Cells(29, 75, 5), "→f/Hz");
    EXPECT_EQ(CellColour(28, 56), kDim);
}

TEST_F(FrequencyResponseTest, UeTextByCircuit) {
    struct Case {
        float circuit, vu;
        const char* text;
    };
    const Case cases[] = {
        {1, 150, "max. ue=  80mVss"},
        {1, 1, "max. ue=12.00Vss"},
        {5, 0.99f, "max. ue=12.12Vss"},
        {4, 11, "max. ue=1000mVss"}, // swing 12 / 12 x 11 / 2 = 5.5 V
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        gstest::FreshDisplay();
        DistinctRoles();
        circuit = static_cast<int>(c.circuit);
        ui::Quantities().vu = c.vu;
        FrequencyResponse();
        EXPECT_EQ(Cells(15, 64, 16), c.text);
    }
}

TEST_F(FrequencyResponseTest, DesignValuesStayAsTheyWere) {
    circuit = 2;
    ui::Quantities().RE = 250;
    ui::Quantities().CE = 1e-4f;
    const float before[] = {ui::Quantities().B,   ui::Quantities().UB, ui::Quantities().URa,
                            ui::Quantities().UC0, ui::Quantities().vu, ui::Quantities().reing,
                            ui::Quantities().Ck,  ui::Quantities().RE, ui::Quantities().CE,
                            ui::Quantities().rBE};
    FrequencyResponse();
    const float after[] = {ui::Quantities().B,   ui::Quantities().UB, ui::Quantities().URa,
                           ui::Quantities().UC0, ui::Quantities().vu, ui::Quantities().reing,
                           ui::Quantities().Ck,  ui::Quantities().RE, ui::Quantities().CE,
                           ui::Quantities().rBE};
    for (size_t i = 0; i < std::size(before); ++i) {
        EXPECT_EQ(before[i], after[i]) << i;
    }
}

TEST_F(FrequencyResponseTest, Lesson2WithALargeEmitterCapacitorIsThePlainCurve) {
    CutOff(1000);
    ui::Quantities().RE = 1000;
    ui::Quantities().CE = 1;
    FrequencyResponse();
    const auto plain = runtime::TheCanvas().pixels;
    gstest::FreshDisplay();
    DistinctRoles();
    circuit = 2;
    FrequencyResponse();
    EXPECT_TRUE(plain == runtime::TheCanvas().pixels);
}

TEST_F(FrequencyResponseTest, Lesson2WithASmallEmitterCapacitorFallsSteeper) {
    CutOff(20);
    ui::Quantities().RE = 1000;
    ui::Quantities().CE = 1e-6f;
    FrequencyResponse();
    std::vector<int> plain;
    for (int x = 450; x <= 629; ++x) {
        plain.push_back(RowsOf(x, 256, 463, kOutput).front());
    }
    gstest::FreshDisplay();
    DistinctRoles();
    circuit = 2;
    FrequencyResponse();
    // At 1 kHz RE || CE still leaves about 25 ohms against rBE = 4: only 14 percent of the
    // signal reaches the junction, 24 pixels instead of the plain curve's 174 (1 kHz is the top
    // of column 539).
    EXPECT_EQ(RowsOf(539, 256, 463, kOutput).front(), 406);
    for (int x = 450; x <= 629; ++x) {
        const std::vector<int> rows = RowsOf(x, 256, 463, kOutput);
        ASSERT_FALSE(rows.empty()) << x;
        EXPECT_GE(rows.front(), plain[x - 450]) << x;
    }
    // Towards 100 kHz CE shorts RE and both curves meet.
    EXPECT_EQ(RowsOf(629, 256, 463, kOutput), std::vector<int>{plain[629 - 450]});
}

TEST_F(FrequencyResponseTest, Lesson2CurveIsHalvedAtExactly20V) {
    ui::Quantities().UB = 20;
    ui::Quantities().URa = 6;
    ui::Quantities().UC0 = 10;
    ui::Quantities().Ck = 1;
    ui::Quantities().RE = 1000;
    ui::Quantities().CE = 1;
    FrequencyResponse();
    EXPECT_EQ(RowsOf(600, 256, 463, kOutput), std::vector<int>{326}); // 2 x 6 x 8.7
    gstest::FreshDisplay();
    DistinctRoles();
    circuit = 2;
    FrequencyResponse();
    EXPECT_EQ(RowsOf(600, 256, 463, kOutput), std::vector<int>{378}); // half: 52.2 pixels
    // The grid keeps its 1 V divisions.
    EXPECT_EQ(Pixel(452, 421), kFg);
}

} // namespace
} // namespace viewstest
