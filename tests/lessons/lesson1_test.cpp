// Lesson 1 (common-emitter stage with base series resistor Rv): the worked example, own values
// through the key script, the zero rules, an undefined result, and the sheet's signs and lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "lessons/lesson1.h"
#include "lessons/lesson_run.h"
#include "runtime/screen.h"

namespace {

using gstest::RunEnd;
using gstest::RunLesson;
using gstest::ShownCells;

// The sample values typed in: UCE by RETURN alone (UB/2), UBE with a decimal comma.
const std::string kOwnSample = "12{RET}2{RET}280{RET}{RET}0,62{RET}20{RET}4{RET}20{RET}";

struct CellCase {
    int row, col;
    std::string text;
};

// The worked example's cells (rows 11 to 28) and the gain printed by the kit.
void ExpectWorkedExample() {
    // clang-format off
    const CellCase cells[] = {
        {11, 21, " 6.0"},  {12, 30, " 3.0"},  {13, 22, "2.0"},   {14, 22, "2.0"},
        {14, 28, "280"},   {14, 33, " 7.1"},  {16, 26, "12.0"},  {16, 34, "0.62"},
        {17, 42, " 1593"}, {18, 29, " 7.1"},  {20, 29, "1593"},  {20, 38, "4.0"},
        {20, 46, " 4.0"},  {22, 46, " 1.99"}, {23, 32, " 20"},   {23, 38, " 4.0"},
        {25, 29, " 3.0"},  {25, 36, "20.0"},  {25, 45, " 2.6"},  {26, 45, " 2.6"},
        {27, 41, "280"},   {28, 45, " 4.0"},
    };
    // clang-format on
    for (const CellCase& cell : cells) {
        EXPECT_EQ(ShownCells(cell.row, cell.col, static_cast<int>(cell.text.size())), cell.text)
            << "row " << cell.row << ", column " << cell.col;
    }
    const gfx::KitLogEntry gain = gstest::LastKitAt(320, 448);
    EXPECT_EQ(gain.text, "183");
    EXPECT_EQ(gain.font, 2);
    EXPECT_EQ(gain.spacing, 14);
    EXPECT_EQ(gain.colour, ui::Colours().HintColour & 15);
}

class Lesson1 : public ::testing::Test {
protected:
    void SetUp() override { gstest::FreshLessonState(); }
};

TEST_F(Lesson1, SampleExampleFillsEveryCellOfTheWorkedExample) {
    EXPECT_EQ(RunLesson("1", "m"), RunEnd::ScriptUsedUp);
    ExpectWorkedExample();
    EXPECT_EQ(ui::Program().nav.ExampleKey, "m");
    EXPECT_NEAR(ui::Quantities().Rv, 1593200.0f, 1.0f);
    EXPECT_NEAR(ui::Quantities().Ck, 1.994e-6f, 0.001e-6f);
    EXPECT_EQ(ui::Program().texts.UBLabelText, "12.0");
    // The frame went on to the navigation bar: the page ended normally.
    EXPECT_TRUE(gstest::KitDrew("weiter mit:     = Oszillogramm"));
}

TEST_F(Lesson1, OwnValuesWithReturnForUCEAndADecimalCommaGiveTheSameSheet) {
    EXPECT_EQ(RunLesson("1", "w" + kOwnSample), RunEnd::ScriptUsedUp);
    EXPECT_EQ(ui::Quantities().UCE, 6.0f);
    EXPECT_EQ(ui::Quantities().UBE, 0.62f);
    ExpectWorkedExample();
    EXPECT_EQ(ui::Program().texts.UBLabelText, "12.0V");
}

// The pixels of the UCE hint line (font 32, eight pixels high) in the hint panel.
std::vector<uint8_t> UCEHintLine() {
    std::vector<uint8_t> pixels;
    for (int y = 314; y <= 321; ++y) {
        for (int x = 421; x <= 638; ++x) {
            pixels.push_back(runtime::TheCanvas().At(x, y));
        }
    }
    return pixels;
}

// After the UCE entry the hint line still reads exactly as it offered UB/2, whatever was chosen,
// so that its arithmetic stays true (another choice is told on a line of its own).
TEST_F(Lesson1, TheHintLineKeepsTheOfferedHalfOfUB) {
    // clang-format off
    const struct { const char* entry; const char* shown; } cases[] = {
        {"{RET}", " 6.0V"}, {"6{RET}", " 6.0V"}, {"5{RET}", " 6.0V"}, {"7.5{RET}", " 6.0V"},
    };
    // clang-format on
    for (const auto& c : cases) {
        gstest::FreshLessonState();
        RunLesson("1", std::string("w12{RET}2{RET}280{RET}") + c.entry);
        const std::vector<uint8_t> shown = UCEHintLine();
        runtime::FilledBox(421, 314, 638, 321, ui::Colours().BgColour);
        runtime::KitText(425, 314, ui::Colours().HintColour, 32, 0,
                         std::string("* UCE ≈ UB/2 = ") + c.shown + " wählen für optimale");
        EXPECT_TRUE(UCEHintLine() == shown) << c.entry;
    }
}

TEST_F(Lesson1, OwnValuesOfAnotherStage) {
    // UB 15 V, Ic 1 mA, B 200, UCE 5 V, UBE 0.7 V, rCE 25 kOhm, rBE 8 kOhm, fgu 300 Hz:
    // Ra = 10 kOhm, Ib = 5 uA, Rv = 2860 kOhm, reing = 7977.7 Ohm, Ck = 66.5 nF,
    // rausg = 7142.9 Ohm, vu = 179.07; Ck keeps two digits, 0.067 µF.
    RunLesson("1", "w15{RET}1{RET}200{RET}5{RET}0.7{RET}25{RET}8{RET}300{RET}");
    // clang-format off
    const CellCase cells[] = {
        {11, 21, "10.0"}, {12, 30, "10.0"}, {14, 33, " 5.0"}, {17, 42, " 2860"},
        {20, 46, " 8.0"}, {22, 46, "0.067"}, {23, 32, "300"}, {25, 45, " 7.1"},
    };
    // clang-format on
    for (const CellCase& cell : cells) {
        EXPECT_EQ(ShownCells(cell.row, cell.col, static_cast<int>(cell.text.size())), cell.text)
            << "row " << cell.row << ", column " << cell.col;
    }
    EXPECT_EQ(gstest::LastKitAt(320, 448).text, "179");
}

TEST_F(Lesson1, ZeroForUBReturnsToTheMenuWithoutDimensioning) {
    ui::Quantities().URa = -1;
    EXPECT_EQ(RunLesson("1", "w0{RET}"), RunEnd::MainMenu);
    EXPECT_EQ(ui::Quantities().URa, -1.0f);
}

TEST_F(Lesson1, ZeroForAnyOtherValueAsksAgainFromUB) {
    // The entries before the 0; after it the whole set follows from UB on. Were only the one
    // value asked again, the following entries would land in the wrong fields.
    const std::string before[] = {
        "12{RET}",                                          // 0 for Ic
        "12{RET}2{RET}",                                    // B
        "12{RET}2{RET}280{RET}{RET}",                       // UBE
        "12{RET}2{RET}280{RET}{RET}0.62{RET}",              // rCE
        "12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}",       // rBE
        "12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}", // fgu
    };
    for (const std::string& entries : before) {
        gstest::FreshLessonState();
        RunLesson("1", "w" + entries + "0{RET}" + kOwnSample);
        SCOPED_TRACE(entries);
        ExpectWorkedExample();
    }
}

TEST_F(Lesson1, ZeroForUCETakesHalfTheSupplyVoltage) {
    RunLesson("1", "w12{RET}2{RET}280{RET}0{RET}0.62{RET}20{RET}4{RET}20{RET}");
    EXPECT_EQ(ui::Quantities().UCE, 6.0f);
    EXPECT_EQ(ShownCells(8, 14, 4), " 6.0");
}

TEST_F(Lesson1, UBEqualToUBEShowsTheMarkerAndNamesTheCause) {
    // UB = UBE = 5 V: Rv and reing become 0, Ck and vu divide by zero.
    const std::string entries = "w5{RET}2{RET}280{RET}{RET}5{RET}20{RET}4{RET}20{RET}";
    EXPECT_EQ(RunLesson("1", entries), RunEnd::ScriptUsedUp);
    EXPECT_TRUE(std::isinf(ui::Quantities().Ck));
    // No blank before its field: the marker gives up a decimal place; "=" and "µF" stay.
    EXPECT_EQ(ShownCells(22, 45, 8), "=%--.-µF");
    EXPECT_EQ(gstest::LastKitAt(320, 448).text, "%---");
    EXPECT_TRUE(gstest::KitDrew(
        "Mit UB = UBE werden Rv und reing null, daher sind Ck und vu nicht definiert."));
    // The sentence waits for a key; then the lesson goes on to its navigation bar.
    EXPECT_FALSE(gstest::KitDrew("weiter mit:     = Oszillogramm"));
    gstest::FreshLessonState();
    RunLesson("1", entries + "x");
    EXPECT_TRUE(gstest::KitDrew("weiter mit:     = Oszillogramm"));
}

TEST_F(Lesson1, ExplanationPutsTheSmallSignsIntoTheFourthLine) {
    RunLesson("1", "");
    // clang-format off
    // x, y, text (font 32)
    const struct { int x, y; const char* text; } signs[] = {
        {54, 55, "°"}, {216, 56, "↑"}, {251, 56, "↑"}, {286, 56, "↑"}, {333, 56, "↑"},
        {380, 56, "↓"},
    };
    // clang-format on
    for (const auto& sign : signs) {
        const gfx::KitLogEntry entry = gstest::LastKitAt(sign.x, sign.y);
        EXPECT_EQ(entry.text, sign.text) << sign.x;
        EXPECT_EQ(entry.font, 32) << sign.x;
    }
    EXPECT_EQ(ShownCells(12, 2, 12), "Lösung: Ra =");
    EXPECT_EQ(ShownCells(29, 39, 1), "=");
}

TEST_F(Lesson1, UnderlinesArePairsTwoPixelsApartUnlessSingle) {
    RunLesson("1", "m");
    const gfx::Canvas& canvas = runtime::TheCanvas();
    const int fg = ui::Colours().FgColour & 15;
    // Ra: rows 190 and 192 from x 238 to 279, not 191 and not beyond the ends.
    for (const int x : {238, 260, 279}) {
        EXPECT_EQ(canvas.At(x, 190), fg) << x;
        EXPECT_EQ(canvas.At(x, 192), fg) << x;
        EXPECT_NE(canvas.At(x, 191), fg) << x;
    }
    EXPECT_NE(canvas.At(237, 190), fg);
    EXPECT_NE(canvas.At(280, 190), fg);
    // Ib: a single line at 222.
    EXPECT_EQ(canvas.At(280, 222), fg);
    EXPECT_NE(canvas.At(280, 224), fg);
    // vu: 317 to 345 at 460 and 462, under the kit text of the gain.
    EXPECT_EQ(canvas.At(317, 460), fg);
    EXPECT_EQ(canvas.At(345, 462), fg);
}

} // namespace
