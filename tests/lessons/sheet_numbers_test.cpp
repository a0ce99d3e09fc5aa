// What the learner reads on a sheet is what was typed and what was computed: a quantity shows the
// same digits wherever a page prints it, rounded as a person rounds, whatever unit it is held in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lesson_run.h"
#include "lessons/sheet_checks.h"
#include "ui/state.h"

namespace {

using gstest::ExpectCells;
using gstest::KitCount;

struct SameDigitsCase {
    const char* what;
    const char* lesson;
    const char* entries; // after "w"
    std::vector<gstest::ExpectedCell> cells;
    std::vector<const char*> kitTexts; // each drawn at least once
};

TEST(SheetNumbers, AQuantityShowsTheSameRoundedDigitsEverywhereOnThePage) {
    // clang-format off
    const SameDigitsCase cases[] = {
        // Ic of 1.25 mA: typed in mA, computed in A; 1.3 in the given values and on the sheet.
        {"Ic 1.25 mA", "2",
         "12{RET}1.25{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}",
         {{6, 26, "  1.3"}}, {"1.3mA", "Ib = Ic / B = 1.3mA / 280 =  4.46µA"}},
        // Rv of 622.5 kΩ in both of its cells.
        {"Rv 622.5 kOhm", "1",
         "9{RET}2{RET}150{RET}{RET}0.7{RET}20{RET}4{RET}20{RET}",
         {{17, 42, "  623"}, {20, 29, " 623"}}, {}},
        // Ib + Iq of 62.5 µA (Ic 1.25 mA, B 200, q 9).
        {"Ib + Iq 62.5 uA", "3",
         "15{RET}1.25{RET}200{RET}{RET}0.63{RET}19{RET}3.5{RET}300{RET}9{RET}",
         {{18, 40, " 63"}, {14, 25, " 6.3"}, {12, 24, "1.3"}}, {}},
        // Ib of 0.25 µA in both of its cells (Ic 0.05 mA, B 200).
        {"Ib 0.25 uA", "6v",
         "15{RET}0.05{RET}200{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}",
         {{14, 28, "0.3"}, {17, 38, "0.3"}}, {}},
    };
    // clang-format on
    for (const SameDigitsCase& c : cases) {
        SCOPED_TRACE(c.what);
        gstest::FreshLessonState();
        ui::Program().nav.MenuKey = c.lesson;
        gstest::RunLesson(c.lesson, std::string("w") + c.entries);
        ExpectCells(c.cells);
        for (const char* text : c.kitTexts) {
            EXPECT_GE(KitCount(text), 1) << text;
        }
    }
}

} // namespace
