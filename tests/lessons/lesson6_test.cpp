// Lessons 6v and 6s (common-base stages) through key scripts: the worked examples, own values with
// UCE = RETURN and both masks of the base current, the zero rules, undefined results, the supply
// value under "+UB", the hints and formula pages, and the oscillogram with its in-phase output.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "lessons/common_base_family.h"
#include "lessons/lesson_run.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet_checks.h"
#include "runtime/screen.h"
#include "support/test_support.h"
#include "ui/state.h"
#include "views/views.h"

namespace {

using gstest::ExpectCells;
using gstest::KitCount;
using gstest::RunEnd;
using gstest::ShownCells;

// Starts lesson 6v or 6s as the main menu does (key "6", which also shows "+UB" in the
// schematic) on a fresh screen; the design values stay as earlier runs left them.
RunEnd RunLesson6(const std::string& id, float circuit, const std::string& script) {
    gstest::FreshDisplay();
    ui::Program().nav.MenuKey = "6";
    const RunEnd end = gstest::RunLesson(id, script);
    EXPECT_EQ(ui::Program().nav.MenuChoice, circuit);
    return end;
}

constexpr const char* kDimensionHeading = "Die Berechnung erfolgt für folgende Werte:";
constexpr const char* kQHint = "* Querstromfaktor q ≈ 5 ... 20";
constexpr const char* kRuleOfThumb1 = "* RE ca. 1/10 ... 1/20∙Ra wählen,";
constexpr const char* kRuleOfThumb2 = "   z.B. RE ≈ 1/15∙Ra";

std::string OwnValues(const std::vector<std::string>& values) {
    std::string script = "w";
    for (const std::string& value : values) {
        script += value + "{RET}";
    }
    return script;
}

// The sample's design values as own values, UCE by RETURN; lesson 6s adds q.
const std::vector<std::string> kSampleValues = {"15", "2.5", "280", "", "0.62", "19", "3.5", "20"};
std::vector<std::string> With(std::vector<std::string> values, const std::string& last) {
    values.push_back(last);
    return values;
}

class Lesson6Test : public ::testing::Test {
protected:
    void SetUp() override {
        gstest::FreshLessonState();
        ui::Quantities().CB = 0;
    }
};

// The cells that lesson 6v shows for the worked example, with the block from reing to CB at
// `shift` rows lower (lesson 6s) and the rows that both sheets share.
std::vector<gstest::ExpectedCell> SharedExampleCells(int shift) {
    // clang-format off
    // Row, column, the characters shown.
    return {
        {11, 19, " 7.0"},           // URa
        {12, 26, " 2.8"},           // Ra in kΩ
        {13, 19, "2.5"},            // Ic
        {15, 21, " 2.5"},           // Ic
        {15, 28, " 188"},           // RE in Ω
        {15, 36, "0.47"},           // URE
        {16, 24, "0.62"},           // UBE
        {16, 32, "0.47"},           // URE
        {16, 40, "1.09"},           // UB0
        {18 + shift, 27, "0.188"},  // RE in kΩ
        {18 + shift, 36, "3.5"},    // rBE
        {18 + shift, 42, "280"},    // B
        {18 + shift, 47, " 11.7Ω"}, // reing, the template's Ω after it
        {20 + shift, 45, "1358.1µF"},  // Ck
        {21 + shift, 31, " 20Hz"},     // fgu
        {21 + shift, 37, " 11.7Ω"},    // reing: its last digit covers the "k" of "kΩ"
        {23 + shift, 45, "   4.5µF"},  // CB
        {24 + shift, 31, " 20Hz"},     // fgu
        {24 + shift, 38, "3.5kΩ"},     // rBE
        {26, 28, " 2.8"},           // Ra
        {26, 37, "19.0"},           // rCE
        {26, 46, " 2.4"},           // rausg
        {27, 32, " 2.4"},           // rausg
        {28, 26, "280"},            // B
        {29, 33, "3.5"},            // rBE
        {28, 42, "196"},            // vu
    };
    // clang-format on
}

TEST_F(Lesson6Test, Sample6vGivesTheWorkedExample) {
    ASSERT_EQ(RunLesson6("6v", 6, "m"), RunEnd::ScriptUsedUp);
    ExpectCells(SharedExampleCells(0));
    ExpectCells({
        {13, 48, "2.8kΩ"}, // Ra from the resistance formatter, after "1/15∙"
        {14, 43, "188Ω"},  // RE = 187.5 Ω rounded half away from zero
        {14, 16, " 2.5mA/280"},
        {14, 28, "8.9µA"}, // Ib below 10 µA: "#.#"
        {17, 24, "15.0V -1.09V)/8.9µA = 1558kΩ"},
    });
    // Values typed by the sample: UCE one cell further right than the own-values echo.
    ExpectCells({{7, 13, " 15.0V"},
                 {7, 25, " 2.5mA "},
                 {7, 44, " 280"},
                 {8, 14, " 7.5V"},
                 {8, 26, " 0.62V"},
                 {8, 40, " 19.0kΩ"},
                 {9, 40, "  3.5kΩ"},
                 {9, 13, "  20Hz"}});
    EXPECT_EQ(ui::Quantities().RE, 187.5f);
    EXPECT_EQ(ui::Quantities().URa, 7.03125f);
    EXPECT_EQ(ui::Quantities().Ra, 2812.5f);
    // For the oscillogram: the output level UC0 (its lower level is URE); UB0 stays the sheet's.
    EXPECT_FLOAT_EQ(ui::Quantities().UC0, ui::Quantities().URE + ui::Quantities().UCE);
    EXPECT_FLOAT_EQ(ui::Quantities().UB0, ui::Quantities().URE + ui::Quantities().UBE);
    EXPECT_EQ(KitCount(kDimensionHeading, 178, 78), 1);
    EXPECT_EQ(KitCount(kRuleOfThumb1, 425, 424), 1);
    EXPECT_EQ(KitCount(kRuleOfThumb2, 425, 434), 1);
    EXPECT_EQ(KitCount("* UCE ≈ UB/2 =  7.5V für optimale Aussteu-", 425, 299), 1);
    // The sample asks nothing: no RETURN prompt for UCE.
    EXPECT_EQ(KitCount("Mit      = RETURN wählen Sie UCE = UB/2 =  7.5V !"), 0);
}

TEST_F(Lesson6Test, Sample6sGivesTheWorkedExampleWithTheDivider) {
    ASSERT_EQ(RunLesson6("6s", 6, "m"), RunEnd::ScriptUsedUp);
    ExpectCells(SharedExampleCells(1));
    ExpectCells({
        {12, 46, " 188Ω"}, // RE with "####", the template's Ω after it
        {14, 27, "8.9µA"}, // Ib
        {13, 35, "Iq=q∙Ib=10∙8.9µA= "},
        {14, 42, "=  89µA"}, // Iq
        {17, 2, "      Rq=UB0/Iq= 1.09V/  89µA= 12kΩ  "},
        {18, 27, "=(15.0-1.09)/  98µA= 142kΩ"},
        {9, 2, "      fgu =  20Hz ;  q = 10    ; rBE =  3.5kΩ      "},
    });
    // Row 17 of 38 characters ends after column 39.
    EXPECT_EQ(ShownCells(17, 40, 13), std::string(13, ' '));
    EXPECT_FLOAT_EQ(ui::Quantities().Iq, 89.28571e-6f);
    EXPECT_FLOAT_EQ(ui::Quantities().UB0, ui::Quantities().URE + ui::Quantities().UBE);
    EXPECT_EQ(KitCount(kQHint, 425, 424), 1);
    EXPECT_EQ(KitCount(kRuleOfThumb1, 425, 435), 1);
    EXPECT_EQ(KitCount(kRuleOfThumb2, 425, 445), 1);
}

TEST_F(Lesson6Test, SupplyValueStandsUnderPlusUBAndIsClearedWhenThePageStartsAgain) {
    ASSERT_EQ(RunLesson6("6v", 6, "m"), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount("15.0V", 596, 146), 1); // PenX + 176, PenY + 146
    // UB = 20, then Ic = 0 starts the page again: the box (PenX + 176, PenY + 146)-(PenX + 211,
    // PenY + 158) erases the value drawn there.
    ASSERT_EQ(RunLesson6("6v", 6, "w20{RET}0{RET}"), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount("20.0V", 596, 146), 1);
    const gfx::Canvas& canvas = runtime::TheCanvas();
    for (int y = 146; y <= 158; ++y) {
        for (int x = 596; x <= 631; ++x) {
            ASSERT_EQ(canvas.At(x, y), ui::Colours().BgColour & 15) << x << ", " << y;
        }
    }
    // The "+UB" label above the box is left alone.
    bool labelShown = false;
    for (int y = 134; y < 146; ++y) {
        for (int x = 604; x < 630; ++x) {
            labelShown = labelShown || canvas.At(x, y) == (ui::Colours().TitleColour & 15);
        }
    }
    EXPECT_TRUE(labelShown);
}

TEST_F(Lesson6Test, OwnValuesTakeUBHalfForUCEOnReturnOrZero) {
    for (const char* uce : {"", "0"}) {
        SCOPED_TRACE(uce);
        gstest::FreshLessonState();
        std::vector<std::string> values = kSampleValues;
        values[0] = "12";
        values[3] = uce;
        ASSERT_EQ(RunLesson6("6v", 6, OwnValues(values)), RunEnd::ScriptUsedUp);
        EXPECT_FLOAT_EQ(ui::Quantities().UCE, 6.0f);
        EXPECT_EQ(KitCount("Mit      = RETURN wählen Sie UCE = UB/2 =  6.0V !", 5, 466), 1);
        EXPECT_EQ(KitCount("* UCE ≈ UB/2 =  6.0V für optimale Aussteu-", 425, 299), 1);
        EXPECT_EQ(KitCount("12.0V", 596, 146), 1);
        // The own-values echo stands at (8, 13), where the value is typed.
        ExpectCells({{8, 13, " 6.0 V"}, {11, 19, " 5.6"}});
    }
}

struct BaseCurrentCase {
    const char* lesson;
    const char* ic;
    const char* b;
    std::vector<gstest::ExpectedCell> cells;
};

TEST_F(Lesson6Test, BaseCurrentOfTenMicroampereOrMoreIsShownWithoutDecimals) {
    const BaseCurrentCase cases[] = {
        // 5 mA / 150 = 33.3 µA
        {"6v", "5", "150", {{14, 28, " 33µA"}, {17, 38, " 33µA"}}},
        {"6s", "5", "150", {{14, 27, " 33µA"}, {13, 46, " 33µA"}, {14, 42, "= 333µA"}}},
        // 1 mA / 400 = 2.5 µA
        {"6v", "1", "400", {{14, 28, "2.5µA"}, {17, 38, "2.5µA"}}},
        {"6s", "1", "400", {{14, 27, "2.5µA"}, {13, 46, "2.5µA"}, {14, 42, "=  25µA"}}},
    };
    for (const BaseCurrentCase& c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + " Ic " + c.ic + " B " + c.b);
        gstest::FreshLessonState();
        std::vector<std::string> values = kSampleValues;
        values[1] = c.ic;
        values[2] = c.b;
        if (std::string(c.lesson) == "6s") {
            values.push_back("10"); // q
        }
        ASSERT_EQ(RunLesson6(c.lesson, 6, OwnValues(values)), RunEnd::ScriptUsedUp);
        ExpectCells(c.cells);
    }
}

struct ResistorTextCase {
    const char* ic;
    const char* ra; // five cells from (13, 48), ending in the sheet's last column
    const char* re; // from (14, 43)
};

TEST_F(Lesson6Test, RaAndRETextsOfTheFormatterFillTheirSlots) {
    // UB = 10 V, UCE = 5 V: URa = 4.6875 V, Ra = URa / Ic, RE = Ra / 15.
    const ResistorTextCase cases[] = {
        {"0.01", "469kΩ", "31kΩ "},
        {"0.1", " 47kΩ", "3.1kΩ"},
        {"10", " 469Ω", " 31Ω "},
        {"100", "  47Ω", "3.1Ω "},
    };
    for (const ResistorTextCase& c : cases) {
        SCOPED_TRACE(c.ic);
        gstest::FreshLessonState();
        std::vector<std::string> values = kSampleValues;
        values[0] = "10";
        values[1] = c.ic;
        ASSERT_EQ(RunLesson6("6v", 6, OwnValues(values)), RunEnd::ScriptUsedUp);
        ExpectCells({{13, 48, c.ra}, {14, 43, c.re}});
        EXPECT_EQ(ShownCells(13, 53, 1), " ");
    }
}

TEST_F(Lesson6Test, UBZeroReturnsToTheMenuInBothLessons) {
    for (const char* lesson : {"6v", "6s"}) {
        SCOPED_TRACE(lesson);
        ASSERT_EQ(RunLesson6(lesson, 6, "w0{RET}"), RunEnd::MainMenu);
        EXPECT_EQ(KitCount(kDimensionHeading), 0);
    }
}

TEST_F(Lesson6Test, ZeroForAnyOtherValueButUCEStartsThePageAgain) {
    // Lesson 6s asks q as ninth value; its zero restarts the page too.
    const std::vector<std::string> all = With(kSampleValues, "10");
    for (const char* lesson : {"6v", "6s"}) {
        const size_t count = std::string(lesson) == "6s" ? all.size() : kSampleValues.size();
        for (size_t zeroAt = 1; zeroAt < count; ++zeroAt) {
            if (zeroAt == 3) {
                continue; // UCE: 0 takes UB/2
            }
            SCOPED_TRACE(std::string(lesson) + " value " + std::to_string(zeroAt));
            std::vector<std::string> values(all.begin(), all.begin() + zeroAt);
            values.push_back("0");
            ASSERT_EQ(RunLesson6(lesson, 6, OwnValues(values)), RunEnd::ScriptUsedUp);
            // UB is asked again in a blanked head, nothing was dimensioned.
            EXPECT_EQ(ShownCells(7, 13, 5), "?    ");
            EXPECT_EQ(ShownCells(8, 13, 5), "     ");
            EXPECT_EQ(KitCount(kDimensionHeading), 0);
        }
    }
}

struct UndefinedCase {
    const char* lesson;
    std::vector<std::string> values;
    const char* sentence;
    int row, col; // a cell that must show the overflow marker
};

TEST_F(Lesson6Test, ZeroDivisorsShowTheOverflowMarkerAndNameTheirCause) {
    const UndefinedCase cases[] = {
        // UCE = UB leaves no voltage for Ra and RE: reing = 0 and Ck = 1/0.
        {"6v",
         {"15", "2.5", "280", "15", "0.62", "19", "3.5", "20"},
         lessons::kCauseUCEIsUB,
         20,
         45},
        // rBE/ß = -187.5 Ω cancels RE = 187.5 Ω in the denominator of reing.
        {"6v",
         {"15", "2.5", "280", "", "0.62", "19", "-52.5", "20"},
         lessons::kCauseRinSum,
         18,
         47},
        // rCE = -2812.5 Ω cancels Ra in the denominator of rausg.
        {"6s",
         {"15", "2.5", "280", "", "0.62", "-2.8125", "3.5", "20", "10"},
         lessons::kCauseRausgSum,
         26,
         46},
        // q = -1 makes Ib + Iq = 0 for R1.
        {"6s",
         {"15", "2.5", "280", "", "0.62", "19", "3.5", "20", "-1"},
         lessons::kCauseIqPlusIb,
         18,
         46},
    };
    for (const UndefinedCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        gstest::FreshLessonState();
        ASSERT_EQ(RunLesson6(c.lesson, 6, OwnValues(c.values)), RunEnd::ScriptUsedUp);
        // The cause, then the results it makes undefined.
        EXPECT_TRUE(std::any_of(runtime::KitLog().begin(), runtime::KitLog().end(),
                                [&c](const gfx::KitLogEntry& entry) {
                                    return entry.text.starts_with(std::string(c.sentence) +
                                                                  ", daher ") &&
                                           entry.text.ends_with(" nicht definiert.");
                                }));
        // The marker may take blanks before its field.
        EXPECT_NE(ShownCells(c.row, c.col - 2, 10).find('%'), std::string::npos)
            << ShownCells(c.row, c.col - 2, 10);
        // Nothing of the sheet runs past column 52 into the schematic's side.
        EXPECT_EQ(ShownCells(c.row, 53, 1), " ");
    }
}

TEST_F(Lesson6Test, DefinedResultsNameNoCause) {
    ASSERT_EQ(RunLesson6("6s", 6, OwnValues(With(kSampleValues, "10"))), RunEnd::ScriptUsedUp);
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        EXPECT_EQ(entry.text.find("nicht definiert"), std::string::npos) << entry.text;
    }
    ExpectCells({{18, 46, "= 142kΩ"}, {28, 42, "196"}});
}

TEST_F(Lesson6Test, HintsPagesListTheSampleHintsAtOnce) {
    ASSERT_EQ(RunLesson6("6v", 6, "m{RIGHT}"), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount("Auswahlkriterien:", 424, 210), 2); // the frame's and the page's
    EXPECT_EQ(KitCount("* UCE ≈ UB/2 =  7.5V für optimale Aussteu-", 425, 299), 2);
    EXPECT_EQ(KitCount(kRuleOfThumb2, 425, 434), 2);
    EXPECT_EQ(KitCount(kQHint), 0);
    ASSERT_EQ(RunLesson6("6s", 6, "m{RIGHT}"), RunEnd::ScriptUsedUp);
    EXPECT_EQ(KitCount(kQHint, 425, 424), 2);
    EXPECT_EQ(KitCount(kRuleOfThumb1, 425, 435), 2);
    EXPECT_EQ(KitCount(kRuleOfThumb2, 425, 445), 2);
    EXPECT_EQ(KitCount("        Band oder 300Hz beim Telefonband", 425, 413), 2);
}

TEST_F(Lesson6Test, BothLessonsShowTheFormulaPageOfLesson6v) {
    for (const char* lesson : {"6v", "6s"}) {
        SCOPED_TRACE(lesson);
        ASSERT_EQ(RunLesson6(lesson, 6, "m{LEFT}"), RunEnd::ScriptUsedUp);
        EXPECT_EQ(KitCount("Formelzusammenstellung:", 424, 210), 1);
        ExpectCells({{17, 55, "     vu = ß ∙ ─────      "},
                     {20, 55, "  vi=ß/(1+ß)≈1  vp=vu∙vi "},
                     {22, 55, "     phi(ua/ue) = 0°     "},
                     {25, 55, "    reing = RE ║ ───     "},
                     {28, 55, "    rausg = Ra ║ rCE     "}});
    }
}

// The topmost and lowest row of the plot (y 256 to 430) in column x that has the colour.
struct Span {
    int top = -1, bottom = -1;
};
Span ColourSpan(int x, int colour) {
    Span span;
    for (int y = 256; y <= 430; ++y) {
        if (runtime::TheCanvas().At(x, y) == (colour & 15)) {
            span.bottom = y;
            if (span.top < 0) {
                span.top = y;
            }
        }
    }
    return span;
}

TEST_F(Lesson6Test, OscillogramShowsTheOutputInPhaseAboveTheLevelURE) {
    ASSERT_EQ(RunLesson6("6v", 6, "m{UP}"), RunEnd::ScriptUsedUp);
    // The lower level is drawn at URE and labelled URE.
    const views::Levels levels = views::QuiescentLevels(6, ui::Quantities());
    const int inputRow = static_cast<int>(levels.yIn / 480.0f * 30.0f);
    ExpectCells({{inputRow, 54, "URE"}, {inputRow + 1, 54, "0.5"}});
    EXPECT_NEAR(levels.yIn, 430.0 - 174.0 / 15.0 * ui::Quantities().URE, 0.01);
    // A quarter period in (x = 467) both traces stand above their levels, three quarters in
    // (x = 503) both below: the output is not inverted.
    const Span outQuarter = ColourSpan(467, ui::Colours().PromptColour2);
    const Span inQuarter = ColourSpan(467, ui::Colours().InputWaveColour);
    const Span outThreeQuarters = ColourSpan(503, ui::Colours().PromptColour2);
    const Span inThreeQuarters = ColourSpan(503, ui::Colours().InputWaveColour);
    for (const Span& span : {outQuarter, inQuarter, outThreeQuarters, inThreeQuarters}) {
        ASSERT_GE(span.top, 0);
    }
    EXPECT_LT(outQuarter.bottom, levels.yOut - 40);
    EXPECT_LT(inQuarter.bottom, levels.yIn);
    EXPECT_GT(outThreeQuarters.top, levels.yOut + 40);
    EXPECT_GT(inThreeQuarters.top, levels.yIn);
}

TEST(Lesson6EndToEnd, BothVariantsFromTheMenu) {
    const gstest::HeadlessRun run =
        gstest::RunHeadless("6v{SHOT explain}m{SHOT v}{UP}{SHOT up}q6sm{SHOT s}{LEFT}{SHOT left}",
                            "Lesson6EndToEnd.BothVariantsFromTheMenu");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_NE(run.Kit("explain").find("Vorverstärker in Tunern eingesetzt."), std::string::npos);
    EXPECT_NE(run.ScreenRow("v", 17).find("(15.0V -1.09V)/8.9µA = 1558kΩ"), std::string::npos)
        << run.ScreenRow("v", 17);
    EXPECT_NE(run.ScreenRow("v", 14).find("= 188Ω"), std::string::npos) << run.ScreenRow("v", 14);
    // The "+UB" label of the schematic is printed when the lesson came from menu key 6.
    EXPECT_NE(run.Kit("v").find("604 134 31 "), std::string::npos);
    EXPECT_NE(run.Kit("up").find("Oszillogramme:"), std::string::npos);
    EXPECT_NE(run.ScreenRow("s", 14).find("=  89µA"), std::string::npos) << run.ScreenRow("s", 14);
    EXPECT_NE(run.ScreenRow("s", 17).find("= 12kΩ"), std::string::npos) << run.ScreenRow("s", 17);
    EXPECT_NE(run.ScreenRow("s", 18).find("= 142kΩ"), std::string::npos) << run.ScreenRow("s", 18);
    EXPECT_NE(run.ScreenRow("left", 25).find("reing = RE ║ ───"), std::string::npos);
}

} // namespace
