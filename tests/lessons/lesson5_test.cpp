// Lessons 5v and 5s (emitter followers) through key scripts: the worked examples, own values with
// URE = RETURN and the generator resistance entry, the coupling capacitor in nF, the zero rules,
// undefined results, and the hints and formula pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "lessons/lesson_run.h"
#include "lessons/rgen.h"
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

constexpr const char* kDimensionHeading = "Die Berechnung erfolgt für folgende Werte:";
constexpr const char* kRgenPrompt =
    "Rgen = Innenwiderstand der Signalquelle eingeben: (z.B. 600 oder 2k oder 3.2k oder ...) !";

std::string OwnValues(const std::vector<std::string>& values) {
    std::string script = "w";
    for (const std::string& value : values) {
        script += value + "{RET}";
    }
    return script;
}

// The sample's design values as own values (URE by RETURN), without Rgen.
const std::vector<std::string> k5vValues = {"15", "2.5", "280", "", "0.63", "19", "3.5", "20"};
std::vector<std::string> With(std::vector<std::string> values, const std::string& last) {
    values.push_back(last);
    return values;
}

class Lesson5Test : public ::testing::Test {
protected:
    void SetUp() override { gstest::FreshLessonState(); }
};

TEST_F(Lesson5Test, Sample5vGivesTheWorkedExample) {
    ASSERT_EQ(RunFromMenu("5v", "m"), RunEnd::ScriptUsedUp);
    ExpectCells({
        {11, 26, " 3.0"},     // RE = Ra
        {15, 27, " 8.9"},     // Ib
        {16, 19, " 280 "},    // B in free format
        {17, 41, " 8.13"},    // UB0
        {20, 40, " 769.4"},   // Rv
        {23, 47, " 402"},     // reing
        {25, 45, " 0.020µF"}, // Ck above 10 nF in µF
        {28, 34, "2.5kΩ)"},   // Rgen, ending in column 38 before ")"
        {28, 48, "21.3Ω"},    // rausg in ohms
    });
    EXPECT_EQ(KitCount(kRgenPrompt), 0); // the sample asks nothing
    EXPECT_FLOAT_EQ(ui::Quantities().Rgen, 2500.0f);
    EXPECT_FLOAT_EQ(ui::Quantities().UC0, 7.5f);
    EXPECT_FLOAT_EQ(ui::Quantities().URa, 7.5f);
    EXPECT_FLOAT_EQ(ui::Quantities().vu, 1.0f);
}

TEST_F(Lesson5Test, Sample5sGivesTheWorkedExampleAndLeavesRows17And21Empty) {
    ASSERT_EQ(RunFromMenu("5s", "m"), RunEnd::ScriptUsedUp);
    ExpectCells({
        {11, 26, " 3.0"},     // RE = Ra
        {14, 25, " 8.9"},     // Ib
        {14, 47, "  89"},     // Iq
        {16, 41, " 8.13"},    // UB0
        {18, 40, " 6.87"},    // UB - UB0
        {19, 22, "  91"},     // Rq
        {19, 47, "  70"},     // R1
        {20, 41, " 98"},      // Ib + Iq
        {23, 47, "  38"},     // reing
        {25, 45, " 0.211µF"}, // Ck
        {28, 34, "2.5kΩ"},    // Rgen
        {28, 48, "21.3Ω"},    // rausg
        {8, 26, " 10"},       // q
    });
    EXPECT_EQ(ShownCells(17, 2, 51), std::string(51, ' '));
    EXPECT_EQ(ShownCells(21, 2, 51), std::string(51, ' '));
}

TEST_F(Lesson5Test, OwnValuesTakeUBHalfForUREOnReturn) {
    ASSERT_EQ(RunFromMenu("5v", OwnValues(With(k5vValues, "2.5k"))), RunEnd::ScriptUsedUp);
    EXPECT_FLOAT_EQ(ui::Quantities().URE, 7.5f);
    ExpectCells({{7, 14, " 7.5"}, {20, 40, " 769.4"}, {23, 47, " 402"}, {28, 48, "21.3Ω"}});
    EXPECT_EQ(KitCount("Mit      = RETURN wählen Sie URE = UB/2 =  7.5V !", 5, 466), 1);
    EXPECT_EQ(KitCount("* URE ≈ UB/2 =  7.5V für optimale Aussteu-", 425, 299), 1);
    EXPECT_EQ(KitCount(kRgenPrompt, 5, 466), 1);
}

struct RgenCase {
    const char* entry;
    float ohms;
    int col; // where the formatted text stands in row 28
    const char* text;
};

TEST_F(Lesson5Test, GeneratorResistanceEntriesAreReadAndPlacedToEndInColumn38) {
    const RgenCase cases[] = {
        {"600", 600, 35, "600Ω"},   {"2k", 2000, 34, "2.0kΩ"},  {"3.2k", 3200, 34, "3.2kΩ"},
        {"1M", 1e6f, 34, "1.0MΩ"},  {"75", 75, 35, " 75Ω"},     {"2K", 2000, 34, "2.0kΩ"},
        {"2k2", 2200, 34, "2.2kΩ"}, {"47k", 47000, 35, "47kΩ"}, {"220k", 220000, 34, "220kΩ"},
    };
    for (const RgenCase& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_EQ(RunFromMenu("5v", OwnValues(With(k5vValues, c.entry))), RunEnd::ScriptUsedUp);
        EXPECT_FLOAT_EQ(ui::Quantities().Rgen, c.ohms);
        ExpectCells({{28, c.col, c.text}, {28, 39, ")"}});
        // rausg = RE ║ (rBE + Rgen)/ß from the entered Rgen.
        const double rg = (c.ohms + 3500.0) / 280.0;
        EXPECT_NEAR(ui::Quantities().rausg, 1.0 / (1.0 / 3000.0 + 1.0 / rg), 0.01);
    }
}

TEST_F(Lesson5Test, UnreadableGeneratorResistanceIsAskedAgain) {
    ASSERT_EQ(RunFromMenu("5v", OwnValues(With(With(k5vValues, "abc"), "2k"))),
              RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount(lessons::kRgenHelp, 5, 466), 1);
    EXPECT_FLOAT_EQ(ui::Quantities().Rgen, 2000.0f);
    ExpectCells({{28, 34, "2.0kΩ"}});
    // The typed text is erased from the side panel.
    EXPECT_EQ(ShownCells(28, 75, 6), "      ");
}

TEST_F(Lesson5Test, EmptyGeneratorResistanceGoesBackToTheOwnValuesAndDimensionsAnew) {
    std::vector<std::string> values = With(k5vValues, ""); // Rgen empty
    for (const char* value : {"20", "2.5", "280", "", "0.63", "19", "3.5", "20", "600"}) {
        values.push_back(value);
    }
    ASSERT_EQ(RunFromMenu("5v", OwnValues(values)), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount(kDimensionHeading), 2);
    EXPECT_EQ(KitCount(kRgenPrompt), 2);
    ExpectCells({{6, 13, " 20.0"}, {7, 14, "10.0"}, {19, 24, "20.0"}, {28, 35, "600Ω"}});
    EXPECT_FLOAT_EQ(ui::Quantities().URa, 10.0f);
    EXPECT_FLOAT_EQ(ui::Quantities().UC0, 10.0f);
}

struct CapacitorCase {
    const char* fgu;
    const char* text; // cell (25, 45) and the unit after it
};

TEST_F(Lesson5Test, CouplingCapacitorOfTenNanofaradOrLessIsShownInNanofarad) {
    // reing is 402.4 kΩ: 20 Hz gives 19.78 nF, 40 Hz 9.888 nF, 300 Hz 1.318 nF.
    const CapacitorCase cases[] = {
        {"20", " 0.020µF"},
        {"40", " 9.888nF"},
        {"300", " 1.318nF"},
    };
    for (const CapacitorCase& c : cases) {
        SCOPED_TRACE(c.fgu);
        std::vector<std::string> values = k5vValues;
        values.back() = c.fgu;
        ASSERT_EQ(RunFromMenu("5v", OwnValues(With(values, "2.5k"))), RunEnd::ScriptUsedUp);
        ExpectCells({{25, 45, c.text}});
    }
}

TEST_F(Lesson5Test, UBZeroReturnsToTheMenuInBothLessons) {
    for (const char* lesson : {"5v", "5s"}) {
        SCOPED_TRACE(lesson);
        ASSERT_EQ(RunFromMenu(lesson, "w0{RET}"), RunEnd::MainMenu);
        EXPECT_EQ(KitCount(kDimensionHeading), 0);
    }
}

TEST_F(Lesson5Test, ZeroForAnyOtherValueButUREStartsThePageAgain) {
    // 5s asks q as ninth value; its zero restarts the page too.
    std::vector<std::string> all = k5vValues;
    all.push_back("10");
    for (size_t zeroAt = 1; zeroAt < all.size(); ++zeroAt) {
        if (zeroAt == 3) {
            continue; // URE: RETURN takes UB/2
        }
        SCOPED_TRACE(zeroAt);
        std::vector<std::string> values(all.begin(), all.begin() + zeroAt);
        values.push_back("0");
        ASSERT_EQ(RunFromMenu("5s", OwnValues(values)), RunEnd::ScriptUsedUp);
        EXPECT_EQ(ShownCells(6, 13, 5), "?    ");
        EXPECT_EQ(KitCount(kDimensionHeading), 0);
    }
}

TEST_F(Lesson5Test, UREZeroTakesUBHalfAndIsEchoed) {
    std::vector<std::string> values = k5vValues;
    values[0] = "12";
    values[3] = "0";
    ASSERT_EQ(RunFromMenu("5v", OwnValues(With(values, "2k"))), RunEnd::ScriptUsedUp);
    EXPECT_FLOAT_EQ(ui::Quantities().URE, 6.0f);
    ExpectCells({{7, 14, " 6.0"}, {10, 19, " 6.0"}});
}

struct UndefinedCase {
    const char* lesson;
    std::vector<std::string> values;
    const char* sentence;
    int row, col; // a cell that must show the overflow marker
};

TEST_F(Lesson5Test, ZeroDivisorsShowTheOverflowMarkerAndNameTheirCause) {
    // clang-format off
    const UndefinedCase cases[] = {
        // UBE = 7.5 V on top of URE = 7.5 V puts UB0 at UB: Rv = 0, reing = 0 (a number), Ck
        // undefined.
        {"5v", {"15", "2.5", "280", "7.5", "7.5", "19", "3.5", "20", "2k"},
         "UB = UB0 ergibt Rv = 0, daher ist Ck nicht definiert.", 25, 45},
        {"5s", {"15", "2.5", "280", "", "0.63", "19", "3.5", "20", "-1", "2k"},
         "Mit q = -1 wird Iq + Ib = 0, daher sind R1, reing und Ck nicht definiert.", 19, 47},
    };
    // clang-format on
    for (const UndefinedCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(RunFromMenu(c.lesson, OwnValues(c.values)), RunEnd::ScriptUsedUp);
        EXPECT_EQ(KitCount(c.sentence), 1);
        EXPECT_NE(ShownCells(c.row, c.col, 8).find('%'), std::string::npos)
            << ShownCells(c.row, c.col, 8);
    }
}

TEST_F(Lesson5Test, HintsPage5sAddsTheCrossCurrentLineInsideThePanel) {
    ASSERT_EQ(RunFromMenu("5s", "m"), RunEnd::ScriptUsedUp);
    const gfx::Canvas before = runtime::TheCanvas();
    ASSERT_EQ(RunFromMenu("5s", "m{RIGHT}"), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount("* Querstromfaktor q ≈ 5 ... 20", 425, 396), 1);
    EXPECT_EQ(KitCount("* fgu => 20Hz b. voll. NF ; 300Hz b.Telefon", 425, 386), 1);
    EXPECT_EQ(KitCount("* Innenwiderstand von Signalquellen: z.B. ", 425, 406), 1);
    // The formula box closes at y = 462, and nothing of the page reaches the bottom bar.
    EXPECT_EQ(runtime::TheCanvas().At(500, 462), ui::Colours().DimColour & 15);
    for (int y = 464; y < gfx::kHeight; ++y) {
        for (int x = 0; x < gfx::kWidth; ++x) {
            ASSERT_EQ(runtime::TheCanvas().At(x, y), before.At(x, y)) << x << ", " << y;
        }
    }
}

TEST_F(Lesson5Test, FormulaPagesGiveReingThroughRvOrThroughTheDivider) {
    ASSERT_EQ(RunFromMenu("5v", "m{LEFT}"), RunEnd::ScriptUsedUp);
    ExpectCells({{24, 55, " reing= Rv ║ (rBE + ß∙RE)"}, {27, 55, " rausg = RE ║ ────────── "}});
    ASSERT_EQ(RunFromMenu("5s", "m{LEFT}"), RunEnd::ScriptUsedUp);
    ExpectCells({{24, 55, " reing= R1║Rq║(rBE+ß∙RE) "}, {27, 55, " rausg = RE ║ ────────── "}});
}

TEST_F(Lesson5Test, OscillogramOfTheFollowerIsInPhaseWithUeInVolts) {
    ASSERT_EQ(RunFromMenu("5v", "m{UP}"), RunEnd::ScriptUsedUp);
    ExpectCells({{28, 62, "max. ue = 15.00Vss"}, {29, 62, "(ue-Anzeige * 1 )"}});
}

} // namespace
