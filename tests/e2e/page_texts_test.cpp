// The texts of the pages as the program shows them: the mended wordings and formula rows stand
// where they belong, the faulty ones nowhere. Each case is one page reached from the main menu,
// read from its cell text and its kit log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

struct PageCase {
    const char* keys; // from the main menu to the page
    std::vector<std::string> shown, notShown;
};

const PageCase kPages[] = {
    // Lesson 2: the CE line closes its parentheses, the collector row names UC0, the gain goes
    // over rBE, the hints name UC0.
    {"2m",
     {"   = √2∙280/(2∙π∙ 20Hz∙(600Ω+4.0kΩ)) = 685µF", "UB - UC0       V -     V",
      "    u1  ib∙rBE      rBE              kΩ", "  erung, oder auch andere UC0 wählen"},
     {"UCO", "i1∙reing", "andere UCE wählen"}},
    // Lesson 2's formula page: rBE under the gain.
    {"2m{LEFT}",
     {"               rBE       ", "    reing= Rq║R1║rBE     "},
     {"              reing      "}},
    // Lesson 6s: R1 over the sum of the currents, Ck and CB with their numerators 2 and the note.
    {"6sm",
     {"      R1=(UB-UB0)/(Iq+Ib)=(15.0-1.09)/  98µA= 142kΩ", "               2               2",
      "2, weil Ck", "1) ->", "1358.1µF"},
     {"/Iq+Ib="}},
    {"6vm", {"               2               2", "2, weil Ck", "   4.5µF"}, {}},
    // The fgu prompt of the common-base stages names both capacitors.
    {"6vw15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}",
     {"fgu = untere Grenzfrequenz bei der vu wegen Ck+CB auf vumax/√2 zurückgeht."},
     {}},
    // The oscillogram labels the output level UC0 with a zero.
    {"1m{UP}", {"UC0"}, {"Uco", "UCO"}},
    // The stabilisation pages: the parallel sign, the hyphen, the balanced title.
    {"s{DOWN}",
     {"Rq ║ rbe ║ R1/vu", "Leider hat diese Schaltung wegen der Wech-",
      ">>>>   Temperatur-Stabilisiermaßnahmen bei bipolaren Transistorschaltungen   <<<<"},
     {"Rq ll", " <<<\n"}},
    // The colour menu.
    {"f", {"Weiß auf Schwarz"}, {"Weiß auf schwarz"}},
    // The overview's caption of 6v uses the lesson's title.
    {"u", {"mit Rv zur Stromansteuerung"}, {"mit Rv zur Basisstrom-Stabilisierung"}},
};

TEST(PageTexts, MendedTextsStandWhereTheyBelong) {
    for (size_t i = 0; i < std::size(kPages); ++i) {
        const PageCase& page = kPages[i];
        const gstest::HeadlessRun run = gstest::RunHeadless(
            page.keys + std::string("{SHOT p}"), "PageTexts.MendedTexts" + std::to_string(i));
        ASSERT_EQ(run.exitCode, 0) << run.errorText;
        std::string kit;
        for (size_t at = 0; at < run.Kit("p").size();) {
            // Every kit line is "X Y FONT COLOUR SPACING TEXT"; keep the texts, one a line.
            const size_t end = run.Kit("p").find('\n', at);
            const std::string line = run.Kit("p").substr(at, end - at);
            size_t field = 0;
            for (int k = 0; k < 5 && field != std::string::npos; ++k) {
                field = line.find(' ', field + (k == 0 ? 0 : 1));
            }
            kit += (field == std::string::npos ? line : line.substr(field + 1)) + "\n";
            at = end == std::string::npos ? end : end + 1;
        }
        const std::string shown = run.Screen("p") + "\n" + kit;
        for (const std::string& text : page.shown) {
            EXPECT_NE(shown.find(text), std::string::npos) << page.keys << ": " << text;
        }
        for (const std::string& text : page.notShown) {
            EXPECT_EQ(shown.find(text), std::string::npos) << page.keys << ": " << text;
        }
    }
}

} // namespace
