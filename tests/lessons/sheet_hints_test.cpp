// The hint panel of the value pages across the lessons: the hints page opened with → during an
// entry leaves no trace on the finished sheet, and the UB/2 hint keeps the value it offered when
// another one is chosen.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "lessons/lesson_run.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using gstest::RunLesson;

// A lesson with own values that give a finished sheet, typed after "w"; every "{RET}" ends one
// entry.
struct OwnRun {
    const char* lesson;
    std::string keys;
};
const OwnRun kOwnRuns[] = {
    {"1", "12{RET}2{RET}280{RET}{RET}0,62{RET}20{RET}4{RET}20{RET}"},
    {"2", "12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}"},
    {"3", "15{RET}2.5{RET}300{RET}{RET}0.63{RET}19{RET}3.5{RET}300{RET}10{RET}"},
    {"4", "12{RET}2{RET}280{RET}11{RET}0.62{RET}20{RET}4{RET}20{RET}8{RET}"},
    {"5v", "15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}2k2{RET}"},
    {"5s", "15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}10{RET}3,2k{RET}"},
    {"6v", "15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}"},
    {"6s", "15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}10{RET}"},
};

// The keys with → typed before the RETURN of entry `entry` (0 first), or of every entry (-1).
std::string WithArrow(const std::string& keys, int entry) {
    std::string out;
    int n = 0;
    for (size_t at = 0; at < keys.size();) {
        const size_t ret = keys.find("{RET}", at);
        if (ret == std::string::npos) {
            out += keys.substr(at);
            break;
        }
        out += keys.substr(at, ret - at);
        if (entry < 0 || n == entry) {
            out += "{RIGHT}";
        }
        out += "{RET}";
        at = ret + 5;
        ++n;
    }
    return out;
}

std::vector<uint8_t> SheetAfter(const char* lesson, const std::string& keys, char scheme) {
    gstest::FreshLessonState();
    ui::ApplyScheme(scheme);
    RunLesson(lesson, "w" + keys);
    const gfx::Canvas& canvas = runtime::TheCanvas();
    return {canvas.pixels.begin(), canvas.pixels.end()};
}

// The first pixel in which two screens differ, "" when none does.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return "(" + std::to_string(i % gfx::kWidth) + ", " + std::to_string(i / gfx::kWidth) +
                   ")";
        }
    }
    return "";
}

// → during the first entry, the third, or every one: the finished sheet is the one of the same
// run without →, pixel for pixel, in the coloured and a one-colour scheme.
TEST(HintsOverAnEntry, LeaveTheFinishedSheetAsWithoutTheArrow) {
    for (const OwnRun& run : kOwnRuns) {
        for (const char scheme : {'c', 's'}) {
            const std::vector<uint8_t> plain = SheetAfter(run.lesson, run.keys, scheme);
            for (const int entry : {0, 2, -1}) {
                const std::vector<uint8_t> arrowed =
                    SheetAfter(run.lesson, WithArrow(run.keys, entry), scheme);
                EXPECT_EQ(FirstDifference(arrowed, plain), "")
                    << "lesson " << run.lesson << ", scheme " << scheme << ", → at entry " << entry;
            }
        }
    }
}

// The line editor serves → when the entry ends: the hints page opens then, and the next value's
// hint stands on the panel as it would without →, which keeps no pixels of the page afterwards.
TEST(HintsOverAnEntry, OpenTheHintsPageAndPutThePanelBack) {
    gstest::FreshLessonState();
    RunLesson("1", "w12{RIGHT}{RET}");
    EXPECT_TRUE(gstest::KitDrew("* Wechselstromwiderstand rCE ≈ 10k - 25kΩ"));
    EXPECT_TRUE(ui::Program().texts.HintPanelUnderHints.empty());
    const std::vector<uint8_t> plain = SheetAfter("1", "12{RET}", 'c');
    EXPECT_EQ(FirstDifference(SheetAfter("1", "12{RIGHT}{RET}", 'c'), plain), "");
}

// The UB/2 hint of the lessons that offer it: {lesson, keys up to the entry, another choice, the
// rows from the panel's top to the end of the hint (y of its last line + 9), the hint's line
// that tells another choice (0: none)}.
struct HalfUBCase {
    const char* lesson;
    const char* before;
    const char* choice;
    int hintEndY, choiceLineY;
};
const HalfUBCase kHalfUBCases[] = {
    {"1", "12{RET}2{RET}280{RET}", "15", 343, 334}, {"2", "12{RET}2{RET}280{RET}", "9", 323, 0},
    {"3", "15{RET}2.5{RET}300{RET}", "10", 323, 0}, {"5v", "15{RET}2.5{RET}280{RET}", "9", 318, 0},
    {"6v", "15{RET}2.5{RET}280{RET}", "9", 318, 0},
};

// The hint panel's pixels of rows y1 to y2.
std::vector<uint8_t> PanelRows(int y1, int y2) {
    return ui::CopyArea({ui::kHintPanel.x1, y1, ui::kHintPanel.x2, y2});
}

std::vector<uint8_t> PanelRowsAfter(const HalfUBCase& c, const std::string& keys, int y1, int y2) {
    gstest::FreshLessonState();
    RunLesson(c.lesson, std::string("w") + c.before + keys);
    return PanelRows(y1, y2);
}

bool KitDrewIn(int x, int y, int colour, const std::string& text) {
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.x == x && entry.y == y && entry.colour == colour && entry.text == text) {
            return true;
        }
    }
    return false;
}

// RETURN alone leaves the hint exactly as it stood while the value was asked; another choice
// keeps the offered UB/2 (the hint reads as with RETURN) but for the line that tells the choice.
TEST(HalfUBHint, KeepsTheOfferedValueWhenAnotherIsChosen) {
    for (const HalfUBCase& c : kHalfUBCases) {
        const int top = ui::kHintPanel.y1;
        const std::vector<uint8_t> asked = PanelRowsAfter(c, "", top, c.hintEndY);
        EXPECT_EQ(PanelRowsAfter(c, "{RET}", top, c.hintEndY), asked) << c.lesson;
        const int keptEnd = c.choiceLineY != 0 ? c.choiceLineY - 1 : c.hintEndY;
        EXPECT_EQ(PanelRowsAfter(c, std::string(c.choice) + "{RET}", top, keptEnd),
                  PanelRowsAfter(c, "", top, keptEnd))
            << c.lesson;
    }
    // Lesson 1 tells another choice as a choice, and RETURN tells none.
    gstest::FreshLessonState();
    RunLesson("1", "w12{RET}2{RET}280{RET}15{RET}");
    EXPECT_TRUE(KitDrewIn(427, 334, ui::Colours().HintColour, "  gewählt: UCE = 15.0V"));
    gstest::FreshLessonState();
    RunLesson("1", "w12{RET}2{RET}280{RET}{RET}");
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        EXPECT_EQ(entry.text.find("gewählt:"), std::string::npos) << entry.text;
    }
}

} // namespace
