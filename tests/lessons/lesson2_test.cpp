// Lesson 2 (RE/CE and the divider R1/Rq): the worked example line by line, the factor and Rgen
// entries of own values with their zero rules, and undefined results.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/canvas.h"
#include "lessons/lesson2.h"
#include "lessons/lesson_run.h"
#include "lessons/rgen.h"
#include "runtime/screen.h"

namespace {

using gstest::LastKitAt;
using gstest::RunEnd;
using gstest::RunLesson;

// The sample values typed in (UC0 by RETURN alone); the factor and Rgen follow.
const std::string kOwnSample = "12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}";

struct KitCase {
    int x, y;
    std::string text;
};

class Lesson2 : public ::testing::Test {
protected:
    void SetUp() override { gstest::FreshLessonState(); }
};

TEST_F(Lesson2, SampleExampleShowsEveryLineOfTheSolution) {
    EXPECT_EQ(RunLesson("2", "m"), RunEnd::ScriptUsedUp);
    // clang-format off
    const KitCase lines[] = {
        {185, 146, "12.0 -  6.0V"},
        {320, 154, "3.0kΩ"},
        {215, 164, "2.0mA"},
        {57,  181, "RE ≈ 1/ 8 ∙ Ra = 1/ 8 ∙ 3.0kΩ = 375Ω"},
        {57,  216, "   = √2∙280/(2∙π∙ 20Hz∙(600Ω+4.0kΩ)) = 685µF"},
        {57,  235, "UB0= UBE+URE=UBE+Ic∙RE=0.62V+2.0mA∙375Ω=1.37V"},
        {57,  254, "Ib = Ic / B = 2.0mA / 280 =  7.14µA"},
        {57,  272, "Iq = q ∙ Ib = 10 ∙ 7.14µA =  71.4µA"},
        {122, 292, "1.37V"},
        {185, 300, "19kΩ"},
        {113, 310, " 71.4µA"},
        {311, 292, "10.63V"},
        {377, 300, "135kΩ"},
        {305, 310, " 78.6µA"},
        {57,  330, "reing= Rq║R1║rBE ≈ 19kΩ║135kΩ║4.0kΩ = 3.2kΩ"},
        {375, 358, "3.5µF"},
        {243, 368, " 20Hz∙3.2kΩ"},
        {57,  388, "rausg =  Ra ║ rCE ≈ 3.0kΩ ║ 20kΩ = 2.6kΩ"},
        {317, 408, "2.6kΩ"},
        {277, 416, "280∙─────── = 183"},
        {317, 426, "4.0kΩ"}, // rBE under the gain
    };
    // clang-format on
    for (const KitCase& line : lines) {
        const gfx::KitLogEntry entry = LastKitAt(line.x, line.y);
        EXPECT_EQ(entry.text, line.text) << line.x << ", " << line.y;
        EXPECT_EQ(entry.font, 1) << line.x << ", " << line.y;
    }
    EXPECT_NEAR(ui::Quantities().CE, 685.0e-6f, 0.1e-6f);
    EXPECT_EQ(ui::Quantities().Rgen, 600.0f);
    EXPECT_EQ(ui::Program().texts.RgenText, "600");
    // Neither the factor nor Rgen was asked: the navigation bar follows at once.
    EXPECT_FALSE(gstest::KitDrew("Wählen Sie den Faktor Ra/RE (z.B. 8 oder 9 oder 10) !"));
    EXPECT_TRUE(gstest::KitDrew("weiter mit:     = Oszillogramm"));
}

TEST_F(Lesson2, OwnValuesCarryTheUnitAfterUB) {
    RunLesson("2", "w" + kOwnSample + "8{RET}600{RET}");
    EXPECT_EQ(LastKitAt(185, 146).text, "12.0V -  6.0V");
    EXPECT_EQ(LastKitAt(57, 181).text, "RE ≈ 1/ 8 ∙ Ra = 1/ 8 ∙ 3.0kΩ = 375Ω");
    EXPECT_EQ(LastKitAt(277, 416).text, "280∙─────── = 183");
}

TEST_F(Lesson2, RgenEntriesInTheirWrittenForms) {
    // clang-format off
    // entry, Rgen, its text in the CE line
    const struct { const char* entry; float ohms; const char* text; } cases[] = {
        {"75",   75,   " 75Ω"},
        {"2K",   2000, "2.0kΩ"},
        {"2k2",  2200, "2.2kΩ"},
        {"3.2k", 3200, "3.2kΩ"},
        {"1M",   1e6f, "1.0MΩ"},
        {"2,2k", 2200, "2.2kΩ"},
    };
    // clang-format on
    for (const auto& c : cases) {
        gstest::FreshLessonState();
        RunLesson("2", "w" + kOwnSample + "8{RET}" + c.entry + "{RET}");
        EXPECT_FLOAT_EQ(ui::Quantities().Rgen, c.ohms) << c.entry;
        EXPECT_EQ(ui::Program().texts.RgenText, c.entry);
        const std::string line = LastKitAt(57, 216).text;
        EXPECT_NE(line.find(std::string("∙(") + c.text + "+4.0kΩ)"), std::string::npos)
            << c.entry << ": " << line;
    }
}

TEST_F(Lesson2, AnUnreadableRgenIsAskedAgainWithTheWayToWriteIt) {
    RunLesson("2", "w" + kOwnSample + "8{RET}2x{RET}2k2{RET}");
    EXPECT_TRUE(gstest::KitDrew(lessons::kRgenHelp));
    EXPECT_EQ(ui::Quantities().Rgen, 2200.0f);
    EXPECT_NE(LastKitAt(57, 216).text.find("2.2kΩ"), std::string::npos);
    // The help sentence was there before the accepted entry; the sheet went on to the end.
    EXPECT_TRUE(gstest::KitDrew("weiter mit:     = Oszillogramm"));
}

TEST_F(Lesson2, FactorZeroReturnsToTheOwnValuesAndDimensionsAnew) {
    // First UB 12, factor 0; then UB 15 (UC0 7.5) with factor 10. Ra is 7.5 V over the float
    // nearest 2 mA, a little below 3750 Ohm, and shows as 3.7kOhm.
    RunLesson("2", "w" + kOwnSample + "0{RET}" +
                       "15{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}" +
                       "10{RET}600{RET}");
    EXPECT_EQ(ui::Quantities().UB, 15.0f);
    EXPECT_EQ(ui::Quantities().RaREFactor, 10.0f);
    EXPECT_EQ(LastKitAt(57, 181).text, "RE ≈ 1/10 ∙ Ra = 1/10 ∙ 3.8kΩ = 375Ω");
    EXPECT_EQ(LastKitAt(185, 146).text, "15.0V -  7.5V");
}

TEST_F(Lesson2, EmptyRgenReturnsToTheOwnValuesAndDimensionsAnew) {
    RunLesson("2", "w" + kOwnSample + "8{RET}{RET}" +
                       "12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}5{RET}" +
                       "9{RET}75{RET}");
    EXPECT_EQ(ui::Quantities().q, 5.0f);
    EXPECT_EQ(ui::Quantities().RaREFactor, 9.0f);
    EXPECT_EQ(ui::Quantities().Rgen, 75.0f);
}

TEST_F(Lesson2, ZeroRules) {
    EXPECT_EQ(RunLesson("2", "w0{RET}"), RunEnd::MainMenu);
    // 0 for q starts the page again from UB.
    gstest::FreshLessonState();
    RunLesson("2", "w12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}0{RET}" + kOwnSample +
                       "8{RET}600{RET}");
    EXPECT_EQ(LastKitAt(277, 416).text, "280∙─────── = 183");
    // 0 for UC0 takes UB/2.
    gstest::FreshLessonState();
    RunLesson("2",
              "w12{RET}2{RET}280{RET}0{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}");
    EXPECT_EQ(ui::Quantities().UC0, 6.0f);
    EXPECT_EQ(ui::Program().texts.UC0Text, " 6.0V");
}

TEST_F(Lesson2, UBEqualToUB0ShowsTheMarkerAndNamesTheCause) {
    // A huge factor makes RE vanish, so UB0 = UBE = UB: R1 = 0 and reing = 0 (numbers), Ck
    // divides by 0.
    const std::string entries =
        "w12{RET}2{RET}280{RET}{RET}12{RET}20{RET}4{RET}20{RET}10{RET}1E30{RET}600{RET}";
    EXPECT_EQ(RunLesson("2", entries), RunEnd::ScriptUsedUp);
    EXPECT_EQ(ui::Quantities().UB0, ui::Quantities().UB);
    EXPECT_TRUE(std::isinf(ui::Quantities().Ck));
    // The gain ß∙rausg/rBE does not depend on the divider and stays defined.
    EXPECT_TRUE(gstest::KitDrew("280∙─────── = 183"));
    EXPECT_TRUE(gstest::KitDrew("Mit UB = UB0 wird R1 null, daher ist Ck nicht definiert."));
    // Every text of the sheet stays inside the text area.
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.y > 80 && entry.y < 464 && entry.x < 418) {
            EXPECT_LE(entry.x + runtime::KitTextWidth(entry.font, entry.spacing, entry.text) - 1,
                      417)
                << entry.text;
        }
    }
}

} // namespace

namespace {

// clang-format off
// A result of the sheet: its kit text's row and the x range its entry starts in, and the
// underline of the finished sheet it stands on.
struct ResultPlace {
    const char* name;
    int y, xFrom, xTo;
    int underlineFrom, underlineTo;
};
constexpr ResultPlace kResultPlaces[] = {
    {"Ra",    154, 300, 360, 314, 360}, {"RE",    181,  57,  57, 305, 347},
    {"CE",    216,  57,  57, 372, 415}, {"UB0",   235,  57,  57, 376, 415},
    {"Ib",    254,  57,  57, 278, 336}, {"Iq",    272,  57,  57, 278, 336},
    {"Rq",    300, 150, 221, 176, 218}, {"R1",    300, 370, 417, 370, 415},
    {"reing", 330,  57,  57, 360, 401}, {"Ck",    358, 360, 417, 364, 415},
    {"rausg", 388,  57,  57, 332, 377}, {"vu",    416, 277, 277, 384, 415},
};
// clang-format on

// The last kit text drawn in row y starting between xFrom and xTo.
const gfx::KitLogEntry* LastKitIn(int y, int xFrom, int xTo) {
    const gfx::KitLogEntry* found = nullptr;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.y >= y && entry.y <= y + 4 && entry.x >= xFrom && entry.x <= xTo) {
            found = &entry;
        }
    }
    return found;
}

} // namespace

// For plausible own values every result stays in the sheet's font on its underline (one cell
// of slack either side): the result is the text after its line's last "=".
TEST_F(Lesson2, EveryResultStaysInTheSheetsFontOnItsUnderline) {
    // clang-format off
    // UB, Ic, ß, q, Ra/RE, Rgen, UC0 ("" for RETURN: UB/2)
    const struct { const char* UB; const char* Ic; const char* B; const char* q; const char* factor; const char* Rgen; const char* UC0 = ""; bool withinUnderline = true; } sets[] = {
        {"12", "2",   "280", "10", "8",  "600"},  // the sample's values
        // UC0 above UB: Ra, RE and rausg negative, each one sign wider than its underline.
        {"12", "2",   "280", "10", "8",  "600", "14", false},
        {"9",  "0.5", "100", "5",  "8",  "50"},
        {"9",  "10",  "400", "20", "10", "3.3k"},
        {"24", "0.5", "400", "5",  "10", "3.3k"},
        {"24", "0,5", "400", "20", "8",  "50"},
        {"24", "10",  "100", "5",  "8",  "1k"},
        {"12", "0.5", "100", "20", "9",  "2k2"},
        {"15", "1",   "250", "5",  "8",  "50"},
        {"9",  "2",   "400", "5",  "10", "3,3k"},
        {"24", "5",   "100", "20", "10", "600"},
        {"18", "0.8", "300", "7",  "8",  "470"},
    };
    // clang-format on
    for (const auto& set : sets) {
        const std::string script = std::string("w") + set.UB + "{RET}" + set.Ic + "{RET}" + set.B +
                                   "{RET}" + set.UC0 + "{RET}0.62{RET}20{RET}4{RET}20{RET}" +
                                   set.q + "{RET}" + set.factor + "{RET}" + set.Rgen + "{RET}";
        SCOPED_TRACE(script);
        gstest::FreshLessonState();
        ASSERT_EQ(RunLesson("2", script), RunEnd::ScriptUsedUp);
        for (const ResultPlace& place : kResultPlaces) {
            SCOPED_TRACE(place.name);
            const gfx::KitLogEntry* entry = LastKitIn(place.y, place.xFrom, place.xTo);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->font, gfx::kFontCell16) << entry->text;
            const size_t equals = entry->text.rfind('=');
            size_t start = equals == std::string::npos ? 0 : equals + 1;
            start = entry->text.find_first_not_of(' ', start);
            ASSERT_NE(start, std::string::npos) << entry->text;
            const std::string result = entry->text.substr(start);
            EXPECT_EQ(result.find('%'), std::string::npos) << entry->text;
            const int from = entry->x + runtime::KitTextWidth(entry->font, entry->spacing,
                                                              entry->text.substr(0, start));
            const int to = from + runtime::KitTextWidth(entry->font, entry->spacing, result) - 1;
            EXPECT_GE(from, place.underlineFrom - 8) << entry->text;
            EXPECT_LE(to, place.underlineTo + (set.withinUnderline ? 8 : 16)) << entry->text;
            EXPECT_LE(to, 417) << entry->text;
        }
    }
}
