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
    EXPECT_NE(run.Kit("l2").find("280∙─────── = 226"), std::string::npos);
    EXPECT_NE(run.ScreenRow("l3", 23).find("313Ω"), std::string::npos);
    EXPECT_NE(run.ScreenRow("l3", 29).find("0.031"), std::string::npos);
}

} // namespace
