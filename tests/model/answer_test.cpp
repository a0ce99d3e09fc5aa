// Exercise answers: what a typed line reads as in the prompt's unit, how an answer is judged
// and diagnosed, the points and the German lines.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "model/answer.h"
#include "model/circuits.h"

namespace {

// A bare number counts in the prompt's unit, so "4700" in kΩ stays 4700, while a written unit or
// prefix is converted: "4700Ω" and "4.7k" both read as 4.7. Comma and point are both decimal
// signs, and a prefix may stand in place of the point ("2M2" is 2200 kΩ).
TEST(Answers, TypedLinesReadInThePromptsUnit) {
    struct Case {
        const char* text;
        const char* unit;
        std::optional<double> value;
    };
    // clang-format off
    const Case cases[] = {
        {"3",        "kΩ", 3},        {"3,0",      "kΩ", 3},       {" 3.0 ",   "kΩ", 3},
        {"4.7k",     "kΩ", 4.7},      {"4k7",      "kΩ", 4.7},     {"4K7",     "kΩ", 4.7},
        {"4700",     "kΩ", 4700},     {"4700Ω",    "kΩ", 4.7},     {"4700 Ohm", "kΩ", 4.7},
        {"4,7kΩ",    "kΩ", 4.7},      {"4.7 kOhm", "kΩ", 4.7},     {"0.0047M", "kΩ", 4.7},
        {"1M",       "kΩ", 1000},     {"2M2",      "kΩ", 2200},    {"4.7e3Ω",  "kΩ", 4.7},
        {"4.7E-6F",  "µF", 4.7},      {"4.7µ",     "µF", 4.7},     {"4.7u",    "µF", 4.7},
        {"4700n",    "µF", 4.7},      {"4700nF",   "µF", 4.7},     {"0.47",    "µF", 0.47},
        {"2",        "mA", 2},        {"2mA",      "mA", 2},       {"0.002A",  "mA", 2},
        {"2m",       "mA", 2},        {"7.5µA",    "µA", 7.5},     {"7,5",     "µA", 7.5},
        {"6V",       "V",  6},        {"6000mV",   "V",  6},       {"300Hz",   "Hz", 300},
        {"120",      "",   120},      {"-12",      "",   -12},     {"1e2",     "",   100},
        // Unreadable, or with unit letters that do not fit the quantity.
        {"",         "kΩ", std::nullopt}, {"abc",   "kΩ", std::nullopt}, {"4.7V",  "kΩ", std::nullopt},
        {"4.7F",     "kΩ", std::nullopt}, {"4,7,1", "kΩ", std::nullopt}, {"4k7k",  "kΩ", std::nullopt},
        {"3 x",      "kΩ", std::nullopt}, {"120Ω",  "",   std::nullopt}, {"4E",    "V",  std::nullopt},
        {"2mV",      "mA", std::nullopt}, {"k",     "kΩ", std::nullopt}, {"1e999", "V",  std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::optional<double> read = model::ReadAnswer(c.text, c.unit);
        // Must be an ASSERT: it ends the test on a mismatch, so c.value is known to hold a number
        // when it is dereferenced below.
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text << " in " << c.unit;
        if (read) {
            // The tolerance is relative, because converting prefixes can leave rounding errors in
            // a double. An expected value of 0 would allow no deviation at all.
            EXPECT_NEAR(*read, *c.value, 1e-9 * std::fabs(*c.value)) << c.text << " in " << c.unit;
        }
    }
}

TEST(Answers, JudgedWithinTwoPercentOrByTheFieldsDigitsElseDiagnosed) {
    using model::Verdict;
    // Two percent of 3.0 is 0.06, so 3.059 and 2.941 still pass while 3.07 does not.
    const model::Expected ra{.value = 3.0, .mask = "##.#"};
    // The capacitor flag admits the 2π diagnosis: 0.4 ∙ 2π ≈ 2.51 is TwoPi here, but the same
    // answer against ra is merely TooSmall.
    const model::Expected ck{.value = 0.4, .mask = "##.##", .capacitor = true};
    // 20 and 3.8 in parallel give 76 / 23.8 ≈ 3.2, so 23.8 is the sum taken by mistake, and 20 or
    // 3.8 is one branch alone.
    const model::Expected reing{.value = 3.2, .mask = "##.#", .branchA = 20, .branchB = 3.8};
    // The field shows no decimals, so 2.7 and 3.4 pass because they round to 3 as 3.04 does,
    // though both lie outside two percent. 3.6 rounds to 4 and fails.
    const model::Expected coarse{.value = 3.04, .mask = "#"};
    struct Case {
        double answer;
        // A reference, so the expectations above must outlive the table.
        const model::Expected& expected;
        Verdict verdict;
    };
    // clang-format off
    const Case cases[] = {
        {3.0,    ra,    Verdict::Right},          {3.059,  ra,    Verdict::Right},
        {2.941,  ra,    Verdict::Right},          {3.07,   ra,    Verdict::TooLarge},
        {2.9,    ra,    Verdict::TooSmall},       {3000,   ra,    Verdict::PowerOfTen},
        {0.003,  ra,    Verdict::PowerOfTen},     {30.2,   ra,    Verdict::PowerOfTen},
        {2.7,    coarse, Verdict::Right},         {3.4,    coarse, Verdict::Right},
        {3.6,    coarse, Verdict::TooLarge},
        {0.4 * 2 * model::kPI,  ck, Verdict::TwoPi}, {0.4 / (2 * model::kPI), ck, Verdict::TwoPi},
        {0.4 * 2 * model::kPI,  ra, Verdict::TooSmall},
        {23.8,   reing, Verdict::ParallelAsSum},  {20,     reing, Verdict::ParallelBranch},
        {3.8,    reing, Verdict::ParallelBranch}, {3.2,    reing, Verdict::Right},
        {0,      ra,    Verdict::TooSmall},       {-3.0,   ra,    Verdict::TooSmall},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A power of ten is recognised with tolerance too: 30.2 is ten times 3.02, which is within
        // two percent of 3.0. Zero and a wrong sign get no diagnosis of their own and count as too
        // small.
        EXPECT_EQ(model::Judge(c.answer, c.expected), c.verdict) << c.answer;
    }
}

TEST(Answers, PointsAndLines) {
    EXPECT_EQ(model::PointsFor(1, false), 3);
    EXPECT_EQ(model::PointsFor(2, false), 2);
    EXPECT_EQ(model::PointsFor(3, false), 1);
    // The flag overrides the attempt number, since a third attempt without it still earns a point.
    EXPECT_EQ(model::PointsFor(3, true), 0);
    EXPECT_EQ(model::DiagnosisLine(model::Verdict::TooLarge, 2),
              "Noch nicht richtig: der Wert ist zu groß. Noch 2 Versuche.");
    // One remaining attempt takes the singular "Versuch".
    EXPECT_EQ(model::DiagnosisLine(model::Verdict::TooSmall, 1),
              "Noch nicht richtig: der Wert ist zu klein. Noch 1 Versuch.");
    // Only this part of the line is pinned, so the words around it may change.
    EXPECT_NE(model::DiagnosisLine(model::Verdict::PowerOfTen, 2)
                  .find("aber die Zehnerpotenz stimmt nicht: auf die Einheit achten!"),
              std::string::npos);
    EXPECT_EQ(model::ShownLine("Ra", "3.0kΩ"), "Richtig ist Ra = 3.0kΩ.");
    EXPECT_EQ(model::ScoreLine(17, 24), "Ergebnis: 17 von 24 Punkten");
}

} // namespace
