// The hints and formula pages of circuits 1 to 3 in the panel below the schematic.
#include <gtest/gtest.h>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "lessons/hints_1_3.h"
#include "lessons/lesson1.h"
#include "lessons/lesson2.h"
#include "lessons/lesson3.h"
#include "lessons/lesson_run.h"
#include "runtime/screen.h"

namespace {

using gstest::ShownCells;

// The arrow keys' pages of lessons 1 to 3, as the lesson table binds them.
const lessons::ArrowPages kPages1 = lessons::ArrowPagesOf<lessons::kLesson1>();
const lessons::ArrowPages kPages2 = lessons::ArrowPagesOf<lessons::kLesson2>();
const lessons::ArrowPages kPages3 = lessons::ArrowPagesOf<lessons::kLesson3>();
using gstest::LastKitAt;

class SidePages : public ::testing::Test {
protected:
    void SetUp() override { gstest::FreshLessonState(); }
};

TEST_F(SidePages, HintsPagesPrintHalfTheSupplyVoltageIntoTheGap) {
    // clang-format off
    // page, gap position, text for UB = 9 V, the first and the last hint line
    const struct {
        void (*page)();
        int x, y;
        const char* gap;
        const char* last;
    } pages[] = {
        {kPages1.hints, 505, 314, " 4.5",  "        Band oder 300Hz beim Telefonband"},
        {kPages2.hints, 505, 304, " 4.5V", "  250Ω/600Ω - Trans.Vorstufe : 2kΩ...4kΩ"},
        {kPages3.hints, 505, 304, " 4.5V", "  und R1 und damit auch der reing."},
    };
    // clang-format on
    for (const auto& page : pages) {
        gstest::FreshLessonState();
        ui::Quantities().UB = 9;
        gstest::RunPage(page.page, "");
        const gfx::KitLogEntry gap = LastKitAt(page.x, page.y);
        EXPECT_EQ(gap.text, page.gap);
        EXPECT_EQ(gap.font, 32);
        EXPECT_EQ(LastKitAt(424, 210).text, "Auswahlkriterien:");
        EXPECT_EQ(runtime::KitLog().back().text, page.last);
        EXPECT_EQ(LastKitAt(425, 227).text, "* UB  ≈  5V .... 40V wählen");
    }
}

TEST_F(SidePages, FormulaPagesFillRows15To28AtColumn55) {
    const struct {
        void (*page)();
        int row;
        const char* text;
    } pages[] = {
        {kPages1.formulas, 25, "    reing = Rv ║ rBE     "},
        {kPages2.formulas, 25, "    reing= Rq║R1║rBE     "},
        {kPages3.formulas, 27, "    rausg ≈ Ra║rCE║R1    "},
    };
    for (const auto& page : pages) {
        gstest::FreshLessonState();
        gstest::RunPage(page.page, "");
        EXPECT_EQ(ShownCells(page.row, 55, 25), page.text);
        EXPECT_EQ(LastKitAt(424, 210).text, "Formelzusammenstellung:");
        EXPECT_EQ(ShownCells(29, 55, 5), "     "); // nothing below row 28
    }
}

TEST_F(SidePages, EachPageClearsThePanelFirst) {
    // The formula text of row 25 in AccentColour is gone once the hints page has drawn.
    ui::Colours().AccentColour = 4;
    ui::Colours().HintColour = 2;
    gstest::RunPage(kPages1.formulas, "");
    const gfx::Canvas& canvas = runtime::TheCanvas();
    auto count = [&canvas](int colour) {
        int n = 0;
        for (int y = 224; y <= 463; ++y) {
            for (int x = 421; x <= 638; ++x) {
                n += canvas.At(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_GT(count(4), 0);
    gstest::RunPage(kPages1.hints, "");
    EXPECT_EQ(count(4), 0);
    EXPECT_GT(count(2), 0);
}

TEST_F(SidePages, TheRightArrowShowsTheHintsDuringTheOwnValues) {
    // During the Ic entry the learner presses the right arrow; the hints page is shown right
    // after RETURN, and the entries go on where they were.
    gstest::RunLesson("1", "w12{RET}{RIGHT}2{RET}");
    EXPECT_EQ(LastKitAt(505, 314).text, " 6.0");
}

} // namespace
