// The frequency response: axes, labels, the high-pass of Ck and reing, and lesson 2's curve with
// its emitter capacitor.
#include <cmath>

#include "model/circuits.h"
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

// The stages of lessons 2, 5 and 6 draw |u2/u1| of their small-signal model over its mid-band
// value. Their quantities as the sheets work them out from the worked examples' design values.
model::Quantities Lesson2Sample() {
    model::Quantities q{.UB = 12, .Ic = 2, .B = 280, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20};
    q.UC0 = 6;
    q.q = 10;
    q.RaREFactor = 8;
    q.Rgen = 600;
    q = model::ComputeCircuit2Currents(q);
    q = model::ComputeCircuit2Divider(q);
    return model::ComputeCircuit2CE(q);
}

model::Quantities Lesson6vSample() {
    model::Quantities q{
        .UB = 12, .Ic = 2, .B = 280, .UCE = 4.5f, .UBE = 0.62f, .rCE = 20, .rBE = 4, .fgu = 20};
    return model::ComputeCommonBaseViewLevels(model::ComputeCircuit6v(q));
}

// Where the view's curve first reaches a part of its flat value, by bisection.
double FirstReaches(int circuit, const model::Quantities& q, double part) {
    double low = 0.01, high = 1e6;
    for (int i = 0; i < 100; ++i) {
        const double middle = std::sqrt(low * high);
        (views::ResponseFraction(circuit, q, middle) >= part ? high : low) = middle;
    }
    return high;
}

TEST_F(FrequencyResponseTest, Lesson2WithShortedCapacitorsIsFlatAtTheSwing) {
    ui::Quantities() = Lesson2Sample();
    ui::Quantities().Ck = 1e3f;
    ui::Quantities().CE = 1e3f;
    circuit = 2;
    FrequencyResponse();
    // UC0 - URE = 5.25 V bounds the swing: 2 x 5.25 V x 14.5 = 152.25 pixels above 430.
    for (int x = 450; x <= 629; ++x) {
        ASSERT_EQ(RowsOf(x, 256, 463, kOutput), std::vector<int>{278}) << x;
    }
    EXPECT_EQ(Cells(16, 64, 16), "max. ua=10.50Vss");
}

TEST_F(FrequencyResponseTest, Lesson2CutOffOfEachCapacitorAlone) {
    // CE shorted: Ck with Rgen + R1 ║ Rq ║ rBE is a plain high-pass.
    model::Quantities q = Lesson2Sample();
    q.CE = 1e3f;
    const double rIn = 1.0 / (1.0 / q.R1 + 1.0 / q.Rq + 1.0 / q.rBEOhm);
    const double fCk = 1.0 / (2.0 * model::kPI * q.Ck * (rIn + q.Rgen));
    EXPECT_NEAR(FirstReaches(2, q, 1 / std::sqrt(2.0)) / fCk, 1, 0.002);
    // Ck shorted, far below the cut-off of CE: the gain of the stage with RE unbridged,
    // (Rgen ║ R1 ║ Rq + rBE) / (Rgen ║ R1 ║ Rq + rBE + (ß+1)∙RE) of the mid-band gain, with the
    // load Ra instead of Ra ║ rCE (the unbridged RE raises the transistor's output resistance
    // far above Ra).
    q = Lesson2Sample();
    q.Ck = 1e3f;
    const double rSource = 1.0 / (1.0 / q.Rgen + 1.0 / q.R1 + 1.0 / q.Rq);
    const double unbridged = (rSource + q.rBEOhm) /
                             (rSource + q.rBEOhm + (1.0 + q.B) * static_cast<double>(q.RE)) * q.Ra /
                             q.rausg;
    EXPECT_NEAR(views::ResponseFraction(2, q, 0.01) / unbridged, 1, 0.02);
    EXPECT_NEAR(views::ResponseFraction(2, q, 1e5), 1, 0.001);
}

TEST_F(FrequencyResponseTest, Lesson2SampleFallsTo1OverRoot2NearFgu) {
    ui::Quantities() = Lesson2Sample();
    circuit = 2;
    // Each capacitor sized √2 larger: together about fgu (23.3 Hz in ngspice).
    EXPECT_NEAR(FirstReaches(2, ui::Quantities(), 1 / std::sqrt(2.0)), 23.3, 0.3);
    FrequencyResponse();
    // The curve only rises from left to right and is flat towards 100 kHz.
    int previous = 430;
    for (int x = 450; x <= 629; ++x) {
        const std::vector<int> rows = RowsOf(x, 256, 463, kOutput);
        ASSERT_FALSE(rows.empty()) << x;
        EXPECT_LE(rows.back(), previous) << x;
        previous = rows.front();
    }
    EXPECT_EQ(RowsOf(629, 256, 463, kOutput), std::vector<int>{278});
}

TEST_F(FrequencyResponseTest, Lesson6CutOffsOfCkAndCBAddUpToFgu) {
    model::Quantities q = Lesson6vSample();
    // Ck and CB lie in one loop with rBE: their cut-offs add up.
    model::Quantities ckAlone = q;
    ckAlone.CB = 1e3f;
    model::Quantities cbAlone = q;
    cbAlone.Ck = 1e3f;
    const double part = 1 / std::sqrt(2.0);
    const double fCk = FirstReaches(6, ckAlone, part);
    const double fCB = FirstReaches(6, cbAlone, part);
    // CB with rBE: fgu/2. Ck with the real input resistance, which rCE raises above the sheet's
    // reing by up to 15 %: a little below fgu/2.
    EXPECT_NEAR(fCB, q.fgu / 2, 0.01 * q.fgu);
    EXPECT_GT(fCk, 0.85 * q.fgu / 2);
    EXPECT_LT(fCk, q.fgu / 2);
    EXPECT_NEAR(FirstReaches(6, q, part) / (fCk + fCB), 1, 0.03);
}

TEST_F(FrequencyResponseTest, StageCurvesWithoutCapacitorsAreUndefinedAndDrawNothing) {
    for (const int stage : {2, 5, 6}) {
        SCOPED_TRACE(stage);
        model::Quantities q = stage == 2 ? Lesson2Sample() : Lesson6vSample();
        q.Ck = 0;
        EXPECT_TRUE(std::isnan(views::ResponseFraction(stage, q, 20)));
        gstest::FreshDisplay();
        DistinctRoles();
        ui::Quantities() = q;
        circuit = stage;
        FrequencyResponse();
        for (int x = 450; x <= 629; ++x) {
            ASSERT_TRUE(RowsOf(x, 256, 463, kOutput).empty()) << x;
        }
    }
}

} // namespace
} // namespace viewstest
