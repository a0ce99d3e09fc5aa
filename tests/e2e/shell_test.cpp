// The shell through the real program in headless mode: dispatch, colour schemes, the F1/F2
// pages over the menu and the exit endings with their tone logs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/test_support.h"

namespace {

const std::string kQuestionTones = "698 3\n440 3\n1046 5\n";
const std::string kFarewellTones = "1046 3\n440 3\n698 5\n";
const std::string kMenuTitle = "70 3 31 8 1           >>>>   Verstärkerschaltungen mit bipolaren "
                               "Transistoren   <<<<        \n";
const std::string kQuestion =
    "50 440 31 12 1 =>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? \n";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// RGB of one pixel of a shot.
std::string Rgb(const gstest::Image& image, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 3;
    return std::to_string(image.rgb[i]) + "," + std::to_string(image.rgb[i + 1]) + "," +
           std::to_string(image.rgb[i + 2]);
}

struct Ending {
    const char* name;
    const char* script;
    std::string tones;
};

TEST(ShellEndToEnd, ExitEndingsAndTheirTones) {
    const Ending endings[] = {
        {"exit-j", "0j", kQuestionTones + kFarewellTones},
        {"exit-return", "{RET}{RET}", kQuestionTones + kFarewellTones},
        {"exit-q", "x q", kQuestionTones},
        {"exit-n", "{LEFT}n", kQuestionTones}, // back to the menu, then the script runs out
    };
    for (const Ending& e : endings) {
        const gstest::HeadlessRun run =
            gstest::RunHeadless(e.script, std::string("shell-") + e.name);
        EXPECT_EQ(run.exitCode, 0) << e.name << ": " << run.errorText;
        EXPECT_EQ(run.Tones(), e.tones) << e.name;
    }
    // "n" leaves the exit question for a fresh menu; "q" ends with the question still shown.
    EXPECT_FALSE(Contains(gstest::RunHeadless("0n", "shell-exit-n2").Kit("end"), kQuestion));
    const gstest::HeadlessRun quit = gstest::RunHeadless("0q", "shell-exit-q2");
    EXPECT_TRUE(Contains(quit.Kit("end"), kQuestion));
    EXPECT_TRUE(Contains(quit.Kit("end"), kMenuTitle));
}

TEST(ShellEndToEnd, MenuDispatch) {
    const gstest::HeadlessRun run = gstest::RunHeadless(
        "{SHOT menu}7{SHOT again}5{SHOT variant}V{SHOT back}", "shell-dispatch");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_TRUE(run.Kit("menu").starts_with(kMenuTitle));
    EXPECT_EQ(run.Kit("again"), run.Kit("menu")); // 7 draws the same menu again
    EXPECT_TRUE(Contains(run.Kit("variant"), "332 210 31 6 1 = v\n"));
    EXPECT_TRUE(Contains(run.Kit("variant"), "332 220 31 6 1 = s\n"));
    EXPECT_EQ(run.Kit("back"), run.Kit("menu")); // "V" at the v/s choice: the menu again
    EXPECT_EQ(run.Tones(), "");
}

TEST(ShellEndToEnd, ColourSchemesRedrawTheMenu) {
    const gstest::HeadlessRun run =
        gstest::RunHeadless("{SHOT c}f{RET}{SHOT full}fw{SHOT w}fc{SHOT back}", "shell-schemes");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const gstest::Image c = gstest::ReadPng(run.dir / "c.png");
    const gstest::Image full = gstest::ReadPng(run.dir / "full.png");
    const gstest::Image w = gstest::ReadPng(run.dir / "w.png");
    const gstest::Image back = gstest::ReadPng(run.dir / "back.png");
    ASSERT_GT(c.width, 0);
    // Title bar, message panel and a frame line in the four screens.
    EXPECT_EQ(Rgb(c, 5, 8), "255,255,255");
    EXPECT_EQ(Rgb(c, 300, 400), "255,255,255");
    EXPECT_EQ(Rgb(c, 0, 341), "85,85,85");
    EXPECT_EQ(Rgb(full, 5, 8), "0,0,170");
    EXPECT_EQ(Rgb(full, 300, 400), "170,170,170");
    EXPECT_EQ(Rgb(full, 0, 341), "255,255,255");
    EXPECT_EQ(Rgb(w, 5, 8), "0,0,0");
    EXPECT_EQ(Rgb(w, 300, 400), "0,0,0");
    EXPECT_EQ(Rgb(w, 0, 341), "255,255,255");
    EXPECT_EQ(back.rgb, c.rgb); // back to "c": exactly the start-up screen
}

TEST(ShellEndToEnd, NotesAndPrintAdviceOverTheMenu) {
    const gstest::HeadlessRun run =
        gstest::RunHeadless("{F1}{SHOT notes}a{SHOT after}{F2}{SHOT advice}b", "shell-notes");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_TRUE(Contains(run.Kit("notes"), "5 466 31 6 0 -> Weiter mit beliebiger Taste !\n"));
    EXPECT_TRUE(Contains(run.Kit("notes"), "5 420 35 8 1 * Grundschaltungen"));
    EXPECT_TRUE(Contains(run.Kit("advice"), "433 403 32 6 0 <=  GRAB_02.PNG wird gespeichert\n"));
    EXPECT_EQ(run.Tones(), ""); // the keys went to the pages, not to the menu
    const gstest::Image notes = gstest::ReadPng(run.dir / "notes.png");
    const gstest::Image after = gstest::ReadPng(run.dir / "after.png");
    const gstest::Image menu =
        gstest::ReadPng(gstest::RunHeadless("", "shell-notes-menu").dir / "end.png");
    ASSERT_GT(after.width, 0);
    ASSERT_GT(menu.width, 0);
    EXPECT_NE(notes.rgb, menu.rgb);
    // The page leaves the panel blank: the menu is as before, apart from the left end of the
    // bottom bar, which the page clears in the background colour (white on white here).
    EXPECT_EQ(after.rgb, menu.rgb);
}

// The kit log of a shot after another: the other's log followed only by entries of a blinking
// prompt ("?" and "¿" drawn and erased), which went on while the page was open.
bool IsLogPlusBlinking(const std::string& before, const std::string& after) {
    if (!after.starts_with(before)) {
        return false;
    }
    std::istringstream rest(after.substr(before.size()));
    std::string line;
    while (std::getline(rest, line)) {
        size_t text = 0;
        for (int field = 0; field < 5 && text != std::string::npos; ++field) {
            text = line.find(' ', text == 0 ? 0 : text + 1);
        }
        if (text == std::string::npos ||
            (line.substr(text + 1) != "?" && line.substr(text + 1) != "¿")) {
            return false;
        }
    }
    return true;
}

struct Covered {
    const char* name;
    const char* keysTo;   // keys that lead to the screen
    const char* pageKeys; // the pages opened over it and the keys that end them
    const char* then;     // a key the screen takes afterwards
    const char* shows;    // a kit text (log line) the screen then shows
};

// F1 and F2 over any screen that has them: when the page ends, the screen it covered is back
// exactly (picture, cell texts, kit log) and the program goes on where it was.
TEST(ShellEndToEnd, MessagePagesGiveBackWhatTheyCovered) {
    // clang-format off
    const Covered cases[] = {
        {"menu",             "",   "{F1}x",      "7",    ">>>>   Verstärkerschaltungen"},
        {"menu, both pages", "",   "{F1}{F2}xy", "7",    ">>>>   Verstärkerschaltungen"},
        {"exit question",    "0",  "{F2}x",      "n",    ">>>>   Verstärkerschaltungen"},
        {"colour menu",      "f",  "{F1}x",      "s",    ">>>>   Verstärkerschaltungen"},
        {"lesson 1, m/w",    "1",  "{F2}x",      "m",    "553 3 31 1 1 UB = 12.0V"},
        {"lesson 1, sheet",  "1m", "{F1}x",      "{UP}", "Oszillogramm"},
    };
    // clang-format on
    for (const Covered& c : cases) {
        const gstest::HeadlessRun run =
            gstest::RunHeadless(std::string(c.keysTo) + "{SHOT before}" + c.pageKeys +
                                    "{SHOT after}" + c.then + "{SHOT then}",
                                "shell-covered");
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.errorText;
        const gstest::Image before = gstest::ReadPng(run.dir / "before.png");
        const gstest::Image after = gstest::ReadPng(run.dir / "after.png");
        ASSERT_GT(before.width, 0) << c.name;
        EXPECT_TRUE(after.rgb == before.rgb) << c.name << ": the picture differs";
        EXPECT_EQ(run.Screen("after"), run.Screen("before")) << c.name;
        EXPECT_TRUE(IsLogPlusBlinking(run.Kit("before"), run.Kit("after"))) << c.name << ":\n"
                                                                            << run.Kit("after");
        EXPECT_TRUE(Contains(run.Kit("then"), c.shows)) << c.name << ":\n" << run.Kit("then");
    }
}

// Keys of screens built elsewhere: the overview and the stabilisation lesson draw their titles.
TEST(ShellEndToEnd, OverviewAndStabilisationKeys) {
    for (const char* key : {"u", "U"}) {
        EXPECT_TRUE(
            Contains(gstest::RunHeadless(key, "shell-overview").Kit("end"),
                     ">>>>   Übersicht der wichtigsten Transistor-Grundschaltungen    <<<<"))
            << key;
    }
    for (const char* key : {"s", "S"}) {
        EXPECT_TRUE(Contains(gstest::RunHeadless(key, "shell-stabilisation").Kit("end"),
                             ">>>>   Temperatur-Stabilisiermaßnahmen bei bipolaren "
                             "Transistorschaltungen   <<<"))
            << key;
    }
}

// A key other than 1, 2, 3 and RETURN in the stabilisation lesson is echoed, the next key is
// taken and dropped with whatever else is waiting, and the main menu reads the key after it.
TEST(ShellEndToEnd, StabilisationLessonDropsTheKeyAfterAnOtherKey) {
    const gstest::HeadlessRun run =
        gstest::RunHeadless("s4x{SHOT menu}1{SHOT lesson}", "shell-stab-other");
    EXPECT_TRUE(Contains(run.Kit("menu"), "Auswahl:"));
    EXPECT_FALSE(Contains(run.Kit("menu"), "Temperatur-Stabilisiermaßnahmen"));
    EXPECT_TRUE(Contains(run.Kit("lesson"), "Emitterschaltung mit Rv zur Stromansteuerung"));
}

} // namespace
