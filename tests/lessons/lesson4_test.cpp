// Lesson 4 (unbridged RE) through key scripts: the worked example, the wait of the sample page,
// own values with their echo cells, every zero rule, RE in ohms or kilohms, undefined results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "lessons/lesson4.h"
#include "lessons/lesson_run.h"
#include "lessons/sheet_checks.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace {

using gstest::ExpectCells;
using gstest::KitCount;
using gstest::RunEnd;
using gstest::ShownCells;

// Starts a lesson as the main menu does, from the state of a program start, with the keys.
RunEnd RunFromMenu(const std::string& id, const std::string& script) {
    gstest::FreshLessonState();
    return gstest::RunLesson(id, script);
}

constexpr const char* kQHint = "* Querstromfaktor q ≈ 5 ... 20";

// The nine own values of the worked example, each ended with RETURN.
std::string OwnValues(const std::vector<std::string>& values) {
    std::string script = "w";
    for (const std::string& value : values) {
        script += value + "{RET}";
    }
    return script;
}

const std::vector<std::string> kExampleValues = {"12", "2", "280", "11", "0.62",
                                                 "20", "4", "20",  "8"};

class Lesson4Test : public ::testing::Test {
protected:
    void SetUp() override { gstest::FreshLessonState(); }
};

TEST_F(Lesson4Test, SampleWithRightArrowKeepsTheWorkedExampleOnScreen) {
    ASSERT_EQ(RunFromMenu("4", "m{RIGHT}"), RunEnd::ScriptUsedUp);
    ExpectCells({
        {12, 13, " 5.50"},  // URa
        {12, 27, " 0.50"},  // URE
        {12, 41, " 6.00"},  // UCE
        {14, 48, " 250Ω"},  // RE in ohms, its unit the template's Ω
        {17, 25, " 7.1"},   // Ib
        {17, 47, "  57"},   // Iq
        {19, 42, "1.12"},   // UB0
        {21, 22, "  20"},   // Rq
        {21, 47, " 169"},   // R1
        {25, 46, " 14.2"},  // reing
        {27, 45, " 0.561"}, // Ck
        {29, 45, " 2.4"},   // rausg
        {18, 17, " 280 "},  // B in free format
    });
    // The sample cells and masks, not the input cells of the own-values page.
    ExpectCells({{6, 13, " 12.0V"}, {6, 44, "280"}, {7, 26, "0.62"}, {8, 26, " 8"}});
    // The oscillogram was drawn in the middle of the page, with its three level arrows.
    EXPECT_EQ(KitCount("Oszillogramme:"), 1);
    EXPECT_EQ(KitCount("URa"), 1);
    EXPECT_EQ(KitCount("UCE"), 1);
    EXPECT_EQ(KitCount("URE", 445, 447), 1);
    EXPECT_EQ(KitCount("Für folgende Werte wird die Schaltung berechnet:", 4, 66), 1);
    EXPECT_FLOAT_EQ(ui::Quantities().UC0, 6.5f);
    EXPECT_FLOAT_EQ(ui::Quantities().UB0, 1.12f);
}

TEST_F(Lesson4Test, SamplePageWaitsWithItsBarAndARightArrowThatDoesNothing) {
    // The script ends at the wait of the sample page.
    ASSERT_EQ(RunFromMenu("4", "m"), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount("weiter zum Oszillogramm und zur Berechnung mit", 5, 466), 1);
    EXPECT_EQ(KitCount("Für folgende Werte wird die Schaltung berechnet:"), 0);
    const gfx::Canvas& canvas = runtime::TheCanvas();
    EXPECT_EQ(canvas.At(330, 470), ui::Colours().KeyBoxColour & 15); // the key box outline
    EXPECT_EQ(canvas.At(331, 467), ui::Colours().KeyFillColour & 15);
    // All nine hint groups stand on the panel, each once.
    EXPECT_EQ(KitCount(kQHint, 425, 454), 1);
    EXPECT_EQ(KitCount("* UB  ≈  5V .... 40V wählen", 425, 227), 1);
}

// A key other than the right arrow ends the sample wait and is taken there: the finished sheet
// stays at the final wait until the next key.
TEST_F(Lesson4Test, KeyThatIsNotArmedEndsTheSampleWaitAndTheSheetStays) {
    for (const char* key : {" ", "x", "{RET}"}) {
        ASSERT_EQ(RunFromMenu("4", std::string("m") + key), RunEnd::ScriptUsedUp) << key;
        ExpectCells({{12, 13, " 5.50"}, {27, 45, " 0.561"}, {29, 45, " 2.4"}});
        EXPECT_EQ(KitCount("weiter mit:     = Oszillogramm"), 1) << key;
        ASSERT_EQ(RunFromMenu("4", std::string("m") + key + "x"), RunEnd::MainMenu) << key;
    }
}

TEST_F(Lesson4Test, RightArrowOpensTheHintsPageAgainAfterTheNavigationBar) {
    // The sample page bound the right arrow to a page that does nothing; the frame binds it to
    // the hints page again, so the second press shows all nine hint groups once more.
    ASSERT_EQ(RunFromMenu("4", "m{RIGHT}{RIGHT}"), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount(kQHint, 425, 454), 2);
    EXPECT_EQ(KitCount("* UB  ≈  5V .... 40V wählen", 425, 227), 2);
}

TEST_F(Lesson4Test, FormulaPageShowsTheGainAndResistanceFormulas) {
    ASSERT_EQ(RunFromMenu("4", "m{RIGHT}{LEFT}"), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount("Formelzusammenstellung:", 424, 210), 1);
    ExpectCells({{17, 55, "        vu =  ────       "},
                 {25, 55, " reing= Rq║R1║(rBE+ß∙RE) "},
                 {27, 55, "    rausg = Ra ║ rCE     "}});
}

TEST_F(Lesson4Test, OwnValuesAreEchoedWithTheirOwnCellsAndMasks) {
    ASSERT_EQ(RunFromMenu("4", OwnValues(kExampleValues)), RunEnd::ScriptUsedUp);
    ExpectCells({
        {6, 13, " 12.0"},
        {6, 25, " 2.0mA"},
        {6, 43, " 280"},
        {7, 13, "  11"},
        {7, 25, " 0.62"},
        {7, 39, " 20.0"},
        {8, 39, "  4.0"},
        {8, 13, "  20"},
        {8, 25, "  8"},
    });
    // The same numbers give the same solution as the sample.
    ExpectCells({{12, 13, " 5.50"}, {21, 47, " 169"}, {25, 46, " 14.2"}, {27, 45, " 0.561"}});
    EXPECT_EQ(KitCount("UB = 12.0V", 553, 3), 1); // above the supply wire, named
}

TEST_F(Lesson4Test, UBZeroOrEmptyReturnsToTheMenuWithoutDimensioning) {
    for (const char* entry : {"0{RET}", "{RET}"}) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(RunFromMenu("4", std::string("w") + entry), RunEnd::MainMenu);
        EXPECT_EQ(KitCount("Für folgende Werte wird die Schaltung berechnet:"), 0);
    }
}

TEST_F(Lesson4Test, ZeroForAnyOtherValueStartsThePageAgainAtUB) {
    // For each of Ic to q: the values before it, then 0 (or RETURN alone for q); the page starts
    // again, so the editor waits at the UB cell with the head blank and only the UB hint left.
    for (size_t zeroAt = 1; zeroAt < kExampleValues.size(); ++zeroAt) {
        SCOPED_TRACE(zeroAt);
        std::vector<std::string> values(kExampleValues.begin(), kExampleValues.begin() + zeroAt);
        values.push_back(zeroAt + 1 == kExampleValues.size() ? "" : "0");
        ASSERT_EQ(RunFromMenu("4", OwnValues(values)), RunEnd::ScriptUsedUp);
        EXPECT_EQ(ShownCells(6, 13, 5), "?    ");
        EXPECT_EQ(ShownCells(7, 13, 5), "     ");
        // The side panel below its heading holds the UB hint alone.
        int hintPixels = 0;
        for (int y = 236; y <= 463; ++y) {
            for (int x = 421; x <= 638; ++x) {
                hintPixels += runtime::TheCanvas().At(x, y) == (ui::Colours().HintColour & 15);
            }
        }
        EXPECT_EQ(hintPixels, 0);
        EXPECT_EQ(KitCount("Für folgende Werte wird die Schaltung berechnet:"), 0);
    }
}

struct EmitterResistorCase {
    const char* ub;
    const char* gain;
    int col;
    const char* text;
};

TEST_F(Lesson4Test, EmitterResistorIsShownInOhmsBelowOneKiloohmElseInKiloohms) {
    // RE = UB / (2 (1 + vu) Ic): 250 Ω, just below 1 kΩ, and 1083 Ω. With UB = 12 and vu = 2,
    // RE would be 1 kΩ but is stored just below it (Ic / 1000 is not exact in single
    // precision), so it stays in ohms and fills the four digits.
    const EmitterResistorCase cases[] = {
        {"12", "11", 48, " 250Ω"},
        {"11.988", "2", 48, " 999Ω"},
        {"12", "2", 48, "1000Ω"},
        {"13", "2", 47, "1.08kΩ"},
    };
    for (const EmitterResistorCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> values = {c.ub, "2", "280", c.gain, "0.62",
                                                 "20", "4", "20",  "8"};
        ASSERT_EQ(RunFromMenu("4", OwnValues(values)), RunEnd::ScriptUsedUp);
        ExpectCells({{14, c.col, c.text}});
    }
}

TEST_F(Lesson4Test, GainOfOneSplitsHalfTheSupplyEquallyAndMakesREEqualRa) {
    const std::vector<std::string> values = {"12", "2", "280", "1", "0.62", "20", "4", "20", "8"};
    ASSERT_EQ(RunFromMenu("4", OwnValues(values)), RunEnd::ScriptUsedUp);
    EXPECT_FLOAT_EQ(ui::Quantities().URa, 3.0f);
    EXPECT_FLOAT_EQ(ui::Quantities().URE, 3.0f);
    EXPECT_FLOAT_EQ(ui::Quantities().RE, ui::Quantities().Ra);
    // Ra = 3 V / 2 mA = 1.5 kΩ, in kΩ on both sides of the template.
    ExpectCells({{12, 13, " 3.00"}, {12, 27, " 3.00"}, {14, 23, " 1.5"}, {14, 47, "1.50kΩ"}});
}

struct UndefinedCase {
    std::vector<std::string> values;
    const char* sentence;
    int row, col; // a cell that must show the overflow marker
};

TEST_F(Lesson4Test, ZeroDivisorsShowTheOverflowMarkerAndNameTheirCause) {
    // clang-format off
    const UndefinedCase cases[] = {
        {{"12", "2", "280", "-1", "0.62", "20", "4", "20", "8"},
         "Mit vu = -1 wird 1 + vu = 0, daher sind alle mit %-- markierten Ergebnisse nicht definiert.", 12, 13},
        {{"12", "2", "280", "11", "0.62", "20", "4", "20", "-1"},
         "Mit q = -1 wird Iq + Ib = 0, daher sind R1, reing und Ck nicht definiert.", 21, 47},
        // vu = 1 gives URE = UB/4, so UB = 1 and UBE = 0.75 make UB0 = UB and R1 = 0.
        {{"1", "2", "280", "1", "0.75", "20", "4", "20", "8"},
         "UB = UB0 ergibt R1 = 0, daher ist Ck nicht definiert.", 27, 45},
    };
    // clang-format on
    for (const UndefinedCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(RunFromMenu("4", OwnValues(c.values)), RunEnd::ScriptUsedUp);
        EXPECT_EQ(KitCount(c.sentence), 1);
        EXPECT_NE(ShownCells(c.row, c.col, 8).find('%'), std::string::npos)
            << ShownCells(c.row, c.col, 8);
    }
}

} // namespace
