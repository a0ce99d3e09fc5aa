// Lesson 3 (voltage feedback through R1): the worked example, own values with the zero rules,
// and the undefined results of UCE equal to UBE.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/lesson3.h"
#include "lessons/lesson_run.h"

namespace {

using gstest::RunEnd;
using gstest::RunLesson;
using gstest::ShownCells;

struct CellCase {
    int row, col, count;
    std::string text;
};

void ExpectWorkedExample() {
    // clang-format off
    const CellCase cells[] = {
        {11, 47, 4, " 2.9"}, {17, 21, 4, " 7.6"}, {17, 47, 4, "  75"}, {19, 41, 3, " 75"},
        {19, 47, 4, " 2.4"}, {21, 45, 4, " 208"}, {22, 48, 3, "208"},  {23, 48, 5, "313Ω "},
        {26, 38, 5, "313Ω "}, {25, 46, 5, " 1.70"}, {29, 48, 5, "0.031"}, {15, 17, 5, " 300 "},
        {16, 39, 5, " 6.87"}, {18, 40, 3, " 92"}, {28, 37, 4, " 2.4"},
    };
    // clang-format on
    for (const CellCase& cell : cells) {
        EXPECT_EQ(ShownCells(cell.row, cell.col, cell.count), cell.text)
            << "row " << cell.row << ", column " << cell.col;
    }
}

class Lesson3 : public ::testing::Test {
protected:
    void SetUp() override { gstest::FreshLessonState(); }
};

TEST_F(Lesson3, SampleExampleFillsEveryCellOfTheWorkedExample) {
    EXPECT_EQ(RunLesson("3", "m"), RunEnd::ScriptUsedUp);
    ExpectWorkedExample();
    EXPECT_NEAR(ui::Quantities().k, 0.0309f, 0.0001f);
    EXPECT_NEAR(ui::Quantities().RE, 2392.4f,
                0.1f); // rBE parallel Rq, read by the frequency response
    const gfx::KitLogEntry pointer = gstest::LastKitAt(55, 356);
    EXPECT_EQ(pointer.text, "Erklärung für den kleinen reing siehe Menü-Punkt 's'   =>");
    EXPECT_EQ(pointer.font, 32);
    EXPECT_EQ(ui::Program().texts.UCEText, " 7.5V");
}

TEST_F(Lesson3, OwnValuesWithReturnForUCE) {
    RunLesson("3", "w15{RET}2,5{RET}300{RET}{RET}0.63{RET}19{RET}3.5{RET}300{RET}10{RET}");
    EXPECT_EQ(ui::Quantities().UCE, 7.5f);
    ExpectWorkedExample();
}

TEST_F(Lesson3, ZeroRules) {
    EXPECT_EQ(RunLesson("3", "w0{RET}"), RunEnd::MainMenu);
    gstest::FreshLessonState();
    RunLesson("3", "w15{RET}2.5{RET}300{RET}{RET}0.63{RET}19{RET}3.5{RET}300{RET}0{RET}"
                   "15{RET}2.5{RET}300{RET}0{RET}0.63{RET}19{RET}3.5{RET}300{RET}10{RET}");
    ExpectWorkedExample();
}

TEST_F(Lesson3, UCEEqualToUBEShowsTheMarkerInsideTheSheetAndNamesTheCause) {
    EXPECT_EQ(
        RunLesson("3", "w15{RET}2.5{RET}300{RET}7.5{RET}7.5{RET}19{RET}3.5{RET}300{RET}10{RET}"),
        RunEnd::ScriptUsedUp);
    EXPECT_TRUE(std::isnan(ui::Quantities().reing));
    // The formatter's marker takes the blank before its field, its unit ends in the sheet's last
    // column; the Ck marker takes the blank before its field and leaves "=" and "µF".
    EXPECT_EQ(ShownCells(23, 46, 7), "=%---MΩ");
    EXPECT_EQ(ShownCells(23, 53, 1), " ");
    EXPECT_EQ(ShownCells(25, 44, 9), "=%--.--µF");
    EXPECT_TRUE(gstest::KitDrew(
        "Mit UCE = UBE wird R1 null, daher sind R1/vu', reing und Ck nicht definiert."));
}

} // namespace
