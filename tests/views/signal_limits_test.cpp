// What the signal views do with values they cannot draw as signals: a level outside 0 ... UB or a
// negative swing is told in one sentence instead of lines, traces and a negative peak-to-peak
// value; an undefined ue keeps its unit; no trace leaves the plot box. And how the one-colour
// print schemes tell the traces apart by line pattern.
#include <string>

#include "runtime/screen.h"
#include "views/views.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

class SignalLimitsTest : public ViewsTest {
protected:
    // The cell texts of the panel's rows 14 to 29, one string.
    static std::string PanelCells() {
        std::string text;
        for (int row = 14; row <= 29; ++row) {
            text += Cells(row, 54, 27) + "\n";
        }
        return text;
    }
    // The kit texts of the page, one string.
    static std::string PanelKit() {
        std::string text;
        for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
            text += entry.text + " ";
        }
        return text;
    }
    static int PanelPixels(int colour) { return CountPixels(421, 224, 638, 463, colour); }
};

struct ImpossibleCase {
    int circuit;
    float ub, uc0, ub0, ure, ura;
    const char* sentenceStart;
};
const ImpossibleCase kImpossible[] = {
    // Lesson 1 with UCE = 15 V of 12 V: URa = -3 V.
    {1, 12, 15, 0.62f, 0, -3, "UC0 = 15.0V liegt nicht zwischen 0V und UB = 12.0V,"},
    // A negative base level.
    {3, 15, 7.5f, -0.5f, 0, 7.5f, "UBE = -0.5V liegt nicht"},
    // Lesson 2 with URE above UC0: the levels lie in 0 ... UB, the swing UC0 - URE is negative.
    {2, 12, 6, 5, 7, 6, "Mit diesen Werten wäre max. ua negativ,"},
    // The follower with URE above UB.
    {5, 15, 15, 16, 15.5f, 0, "UB0 = 16.0V liegt nicht"},
    // The common-base stage with UC0 above UB.
    {6, 15, 16, 1, 0.5f, -1, "UC0 = 16.0V liegt nicht"},
};

// Both views: the sentence in the plot, no peak-to-peak text, no trace, no level line or label.
TEST_F(SignalLimitsTest, ALevelOutsideTheSupplyIsToldInsteadOfDrawn) {
    for (const ImpossibleCase& c : kImpossible) {
        for (const bool oscillogram : {true, false}) {
            SCOPED_TRACE(std::to_string(c.circuit) + (oscillogram ? " oscillogram" : " response"));
            gstest::FreshDisplay();
            DistinctRoles();
            Lesson1Results();
            circuit = c.circuit;
            ui::Quantities().UB = c.ub;
            ui::Quantities().UC0 = c.uc0;
            ui::Quantities().UB0 = c.ub0;
            ui::Quantities().URE = c.ure;
            ui::Quantities().URa = c.ura;
            if (oscillogram) {
                Oscillogram();
            } else {
                FrequencyResponse();
            }
            const std::string kit = PanelKit();
            EXPECT_NE(kit.find(c.sentenceStart), std::string::npos) << kit;
            EXPECT_NE(kit.find("keine Aussteuerung möglich."), std::string::npos) << kit;
            const std::string cells = PanelCells();
            EXPECT_EQ(cells.find("max."), std::string::npos) << cells;
            EXPECT_EQ(cells.find("UC0"), std::string::npos) << cells;
            EXPECT_NE(cells.find("UB="), std::string::npos) << cells;
            EXPECT_EQ(PanelPixels(kOutput), 0);
            EXPECT_EQ(PanelPixels(kInput), 0);
            // The sentence stands inside the plot box.
            for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
                if (entry.font == 35 && entry.y >= 256) {
                    EXPECT_GE(entry.x, 451);
                    EXPECT_LE(entry.x + runtime::KitTextWidth(35, 1, entry.text), 629)
                        << entry.text;
                    EXPECT_LE(entry.y + 12, 430) << entry.text;
                }
            }
        }
    }
}

// Values that the views can draw never print a negative peak-to-peak value, and an undefined ue
// (no gain) keeps its unit in both views.
TEST_F(SignalLimitsTest, PeakToPeakValuesAreNeverNegativeAndKeepTheirUnit) {
    struct Case {
        int circuit;
        float vu;
        int row, col;
        const char* text;
        bool oscillogram;
    };
    const Case cases[] = {
        {1, 0, 28, 61, "max. ue = %--.--Vss", true},
        {1, 0, 15, 63, "max. ue=%--.--Vss", false},
        {6, 0, 28, 61, "max. ue = %--.--Vss", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        gstest::FreshDisplay();
        DistinctRoles();
        Lesson1Results();
        circuit = c.circuit;
        ui::Quantities().vu = c.vu;
        if (c.oscillogram) {
            Oscillogram();
        } else {
            FrequencyResponse();
        }
        EXPECT_EQ(Cells(c.row, c.col, static_cast<int>(std::string(c.text).size())), c.text);
        EXPECT_EQ(PanelCells().find("=-"), std::string::npos);
    }
}

// Circuit 1 with a small gain magnifies its input by 5: the trace would leave the plot; it is cut
// at the plot's frame, so that nothing is drawn over the level labels or the scale rows.
TEST_F(SignalLimitsTest, TracesStayInsideThePlotBox) {
    for (const float vu : {0.5f, 2.0f, 183.07f}) {
        SCOPED_TRACE(vu);
        gstest::FreshDisplay();
        DistinctRoles();
        Lesson1Results();
        ui::Quantities().vu = vu;
        Oscillogram();
        // Left of the plot (the level labels), the rows above it but for the "max. ua" text
        // (row 16 from column 64), the pixel row below it (row 28 holds "max. ue"), right of it.
        for (const int colour : {kOutput, kInput}) {
            EXPECT_EQ(CountPixels(421, 224, 449, 463, colour), 0);
            EXPECT_EQ(CountPixels(421, 224, 638, 239, colour), 0);
            EXPECT_EQ(CountPixels(450, 240, 503, 255, colour), 0);
            EXPECT_EQ(CountPixels(450, 431, 638, 431, colour), 0);
            EXPECT_EQ(CountPixels(631, 256, 638, 430, colour), 0);
        }
    }
}

// In a one-colour scheme (every trace role the same index) the output is solid, the input dotted
// every fourth column and the level lines dashed; with colours the lines stay solid.
TEST_F(SignalLimitsTest, OneColourSchemesTellTheTracesApartByPattern) {
    for (const bool oneColour : {false, true}) {
        SCOPED_TRACE(oneColour);
        gstest::FreshDisplay();
        DistinctRoles();
        Lesson1Results();
        ui::Quantities().URa = 2; // an output of 4 Vss keeps clear of the input's rows
        if (oneColour) {
            ui::Colours().PromptColour2 = kTitle;
            ui::Colours().InputWaveColour = kTitle;
        }
        Oscillogram();
        // The UC0 line at y = 343, crossed by the output a few times.
        const int levelLine = CountPixels(452, 343, 629, 343, kTitle);
        if (oneColour) {
            EXPECT_LT(levelLine, 120);
            EXPECT_GT(levelLine, 60);
        } else {
            EXPECT_GT(levelLine, 160);
        }
        // Columns of the input trace (around its line at 421) that are not multiples of four.
        int offColumns = 0, onColumns = 0;
        for (int x = 452; x <= 628; ++x) {
            const bool drawn = CountPixels(x, 412, x, 420, oneColour ? kTitle : kInput) > 0 ||
                               CountPixels(x, 422, x, 429, oneColour ? kTitle : kInput) > 0;
            (x % 4 == 0 ? onColumns : offColumns) += drawn ? 1 : 0;
        }
        EXPECT_GT(onColumns, 20);
        if (oneColour) {
            EXPECT_EQ(offColumns, 0);
        } else {
            EXPECT_GT(offColumns, 60);
        }
    }
}

} // namespace
} // namespace viewstest
