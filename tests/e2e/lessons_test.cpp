// Lessons 1 to 3 through the program itself: the menu key, the sample example, the arrow pages
// and the way back to the menu.
#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

TEST(LessonsEndToEnd, WorkedExamplesFromTheMenu) {
    const gstest::HeadlessRun run = gstest::RunHeadless(
        "1m{SHOT l1}{UP}{SHOT up}{DOWN}{SHOT down}{RIGHT}{SHOT right}{LEFT}{SHOT left}q{SHOT menu}"
        "2m{SHOT l2}{RET}3m{SHOT l3}",
        "LessonsEndToEnd.WorkedExamplesFromTheMenu");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_NE(run.ScreenRow("l1", 17).find("=  1593kΩ"), std::string::npos)
        << run.ScreenRow("l1", 17);
    EXPECT_NE(run.ScreenRow("l1", 20).find("1593kΩ ║ 4.0kΩ =  4.0kΩ"), std::string::npos);
    EXPECT_NE(run.Kit("l1").find("320 448 2 "), std::string::npos);
    EXPECT_NE(run.Kit("left").find("Formelzusammenstellung:"), std::string::npos);
    EXPECT_NE(run.Kit("right").find("Auswahlkriterien:"), std::string::npos);
    // Any other key at the final wait ends the lesson: the menu has no lesson sheet.
    EXPECT_EQ(run.ScreenRow("menu", 17).find("1593"), std::string::npos);
    EXPECT_NE(run.Kit("l2").find("57 181 1 "), std::string::npos);
    EXPECT_NE(run.Kit("l2").find("RE ≈ 1/ 8 ∙ Ra = 1/ 8 ∙ 3.0kΩ = 375Ω"), std::string::npos);
    EXPECT_NE(run.Kit("l2").find("280∙─────── = 183"), std::string::npos);
    EXPECT_NE(run.ScreenRow("l3", 23).find("313Ω"), std::string::npos);
    EXPECT_NE(run.ScreenRow("l3", 29).find("0.031"), std::string::npos);
}

// A lesson opens only its own pages. After lesson 1 the up, down and left arrows of lesson 2 do
// nothing until lesson 2 has its own sheet: not at the m/w wait, not during its value entries,
// not at the wait that explains undefined results; at the final wait they open lesson 2's pages.
TEST(LessonsEndToEnd, ArrowsOpenNoPagesOfAnEarlierLesson) {
    const std::string own2 = "12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}";
    const gstest::HeadlessRun run = gstest::RunHeadless(
        "1m{RET}2{LEFT}{UP}{DOWN}{SHOT choice}w{LEFT}{UP}{DOWN}12{RET}{SHOT entry}" +
            own2.substr(std::string("12{RET}").size()) + "8{RET}600{RET}{SHOT sheet}" +
            "{LEFT}{SHOT left}{UP}{SHOT up}{DOWN}{SHOT down}{RET}"
            // Lesson 1 with UB = UBE: the sentence on the undefined results waits for a key.
            "1w5{RET}2{RET}280{RET}{RET}5{RET}20{RET}4{RET}20{RET}{UP}{LEFT}{DOWN}{SHOT undefined}"
            "x{UP}{SHOT views}",
        "LessonsEndToEnd.ArrowsOpenNoPagesOfAnEarlierLesson");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    for (const char* shot : {"choice", "entry", "sheet", "undefined"}) {
        for (const char* head : {"Formelzusammenstellung:", "Oszillogramme:", "Frequenzgang:"}) {
            EXPECT_EQ(run.Kit(shot).find(head), std::string::npos) << shot << ": " << head;
        }
    }
    // The sheet of lesson 2 was drawn, and its own pages open at the final wait.
    EXPECT_NE(run.Kit("sheet").find("280∙─────── = 183"), std::string::npos);
    EXPECT_NE(run.Kit("left").find("Formelzusammenstellung:"), std::string::npos);
    EXPECT_NE(run.Kit("up").find("Oszillogramme:"), std::string::npos);
    EXPECT_NE(run.Kit("down").find("Frequenzgang:"), std::string::npos);
    EXPECT_NE(run.Kit("views").find("Oszillogramme:"), std::string::npos);
}

// The generator resistance of lesson 5v is typed in the hint panel from row 28, column 72: six
// characters stand there ("4,7kΩ" and one more), a longer entry scrolls up to column 79 instead of
// wrapping into row 29 of the sheet and the frame.
TEST(LessonsEndToEnd, ALongRgenEntryStaysInItsRowOfTheHintPanel) {
    const gstest::HeadlessRun run = gstest::RunHeadless(
        "5vw15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}{SHOT before}"
        "123456789012{SHOT typed}{ESC}2k2{RET}{SHOT sheet}",
        "LessonsEndToEnd.ALongRgenEntryStaysInItsRowOfTheHintPanel");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    for (const int row : {27, 29, 30}) {
        EXPECT_EQ(run.ScreenRow("typed", row), run.ScreenRow("before", row)) << row;
    }
    // "?" and the end of the line; column 80 (the frame) and the sheet's part of row 28 as before.
    const std::string typed = run.ScreenRow("typed", 28);
    const std::string before = run.ScreenRow("before", 28);
    EXPECT_NE(typed.find("?789012"), std::string::npos) << typed;
    EXPECT_EQ(typed.substr(0, typed.find("?789012")), before.substr(0, before.find('?')));
    EXPECT_NE(run.ScreenRow("sheet", 28).find("2.2kΩ)/280 ="), std::string::npos)
        << run.ScreenRow("sheet", 28);
}

} // namespace
