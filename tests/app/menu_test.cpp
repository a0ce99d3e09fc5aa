// The main menu: numeric key values, the drawing, the blinking prompt, dispatch, the v/s choice
// and the F1/F2 pages over the menu.
#include <gtest/gtest.h>

#include <string>

#include "app/lesson_frame.h"
#include "app/menu.h"
#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "harness.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;

// clang-format off
struct KeyNumberCase {
    std::string key;
    int value;
};
const KeyNumberCase kKeyNumbers[] = {
    {"0", 0}, {"1", 1}, {"5", 5}, {"9", 9}, {"12", 12}, {"7x", 7}, {"2.5", 2},
    {"x", 0}, {"\r", 0}, {" ", 0}, {" 5", 0}, {"-3", 0}, {"", 0}, {"ü", 0}, {".5", 0},
    {runtime::ExtendedKey(runtime::kScanLeft), 0},   // "\0K"
    {runtime::ExtendedKey(61), 0},                   // F3
    {runtime::ExtendedKey(runtime::kScanF1), 0},
};
// clang-format on

TEST(KeyNumber, IsTheNumberAKeyBeginsWith) {
    for (const KeyNumberCase& c : kKeyNumbers) {
        EXPECT_EQ(app::KeyNumber(c.key), c.value) << "key \"" << c.key << "\"";
    }
}

// Scheme "RETURN" gives every shape of the menu its own colour index.
TEST(MainMenu, BarsFrameAndLinesInTheirColours) {
    StartProgram();
    ui::ApplyScheme('\r'); // Fg 15, Bg 7, Frame 1
    RunMenu("");
    EXPECT_EQ(runtime::TheCanvas().palette[0], 7);
    // Title bar filled in FrameColour left of the title text, frame and lines in FgColour.
    EXPECT_EQ(CountPixels(1, 1, 110, 15, 1), Area(1, 1, 110, 15));
    EXPECT_EQ(Pixel(0, 0), 15);
    EXPECT_EQ(Pixel(639, 479), 15);
    for (const int y : {16, 341, 463}) {
        EXPECT_EQ(CountPixels(0, y, 639, y, 15), 640) << "line at y " << y;
    }
    // Bottom bar filled in BgColour (index 7) left of the brand text; the message panel is
    // untouched background (index 0).
    EXPECT_EQ(CountPixels(1, 464, 210, 478, 7), Area(1, 464, 210, 478));
    EXPECT_EQ(CountPixels(1, 342, 638, 462, 0), Area(1, 342, 638, 462));
    // The list area between the texts is background too.
    EXPECT_EQ(CountPixels(1, 17, 60, 340, 0), Area(1, 17, 60, 340));
}

TEST(MainMenu, TextsInTheirFontsAndRoles) {
    StartProgram();
    ui::ApplyScheme('\r'); // Fg 15, Accent 14, MenuHi 5
    RunMenu("");
    // Two bar texts, the sign after the brand, the version label, 20 list lines, 11 legends and
    // the prompt label; the prompt has not blinked yet when the first key is asked.
    EXPECT_EQ(runtime::KitLog().size(), 36u);
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        EXPECT_EQ(entry.font, 31) << entry.text;
        EXPECT_EQ(entry.spacing, 1) << entry.text;
    }
    struct Expected {
        const char* text;
        int x, y, colour;
    };
    const Expected expected[] = {
        {"          >>>>   Verstärkerschaltungen mit bipolaren Transistoren   <<<<        ", 70, 3,
         15},
        {"ein »Tervamolina  «- Programm", 220, 466, 15},
        {"\x0d", 328, 466, 15},
        {"\x0eravo 03/06", 555, 466, 15},
        {"*  Schaltungsübersicht                           ", 70, 30, 14},
        {"= u", 440, 30, 14},
        {"    bipolaren Transistoren                       ", 70, 60, 5},
        {"= s", 440, 50, 5},
        {"           oder mit Basis-Spannungsteiler       ", 69, 220, 15},
        {"*  Hinweise zum Programm", 70, 300, 15},
        {"= 0 oder RETURN <┘", 440, 320, 15},
        {"Auswahl:", 500, 140, 14},
    };
    for (const Expected& e : expected) {
        const auto entries = KitEntries(e.text);
        ASSERT_FALSE(entries.empty()) << e.text;
        EXPECT_EQ(entries[0].x, e.x) << e.text;
        EXPECT_EQ(entries[0].y, e.y) << e.text;
        EXPECT_EQ(entries[0].colour, e.colour) << e.text;
    }
    // The title text is drawn over the title bar: some of its pixels are FgColour.
    EXPECT_GT(CountPixels(120, 3, 520, 14, 15), 100);
}

TEST(MainMenu, BindsTheNotesPageToF1) {
    StartProgram();
    // F1 opens the notes: its page is bound and armed, so the press never reaches ReadKey.
    const Outcome run = RunMenu("{F1}");
    EXPECT_TRUE(run.ended);
    EXPECT_TRUE(HasKitText("-> Weiter mit beliebiger Taste !"));
    EXPECT_TRUE(run.tones.empty());
}

// The blinking prompts keep the timer's rhythm: the menu's cycle is 2 x 4 ticks (0.4394 s),
// the overview's 2 x 5 ticks (0.5493 s). Ten seconds of waiting end with the cycle that starts
// after them, on the tick the rhythm gives.
TEST(MainMenu, BlinkCyclesLastTheirTicksExactly) {
    struct Case {
        const char* script;
        uint64_t endTick; // the tick at which the program next asks for a key
    };
    // clang-format off
    const Case cases[] = {
        // The menu blinks from tick 0 in cycles of 8 ticks; the first cycle start at or after
        // 10 s is tick 184.
        {"{WAIT 10}", 184},
        // "u" ends the menu's first cycle at tick 8; the overview then blinks from there in
        // cycles of 10 ticks, the wait counting from its first question: the first cycle start
        // at or after 10.440 s is tick 198, and "x" ends that cycle at tick 208, back at the
        // menu.
        {"u{WAIT 10}x", 208},
    };
    // clang-format on
    for (const Case& c : cases) {
        StartProgram();
        const Outcome run = RunMenu(c.script);
        EXPECT_TRUE(run.ended) << c.script;
        EXPECT_EQ(run.clockMs, runtime::TickStartMs(c.endTick)) << c.script;
    }
}

// clang-format off
// Keys without a meaning of their own have the value 0 and open the exit question.
const char* const kExitKeys[] = {"{RET}", "0", "x", "{LEFT}", "{RIGHT}", "{F3}", " ", "V", "{ESC}"};
// clang-format on

TEST(MainMenu, KeysOfValueZeroOpenTheExitQuestion) {
    for (const char* key : kExitKeys) {
        StartProgram();
        const Outcome run = RunMenu(key);
        EXPECT_TRUE(run.ended) << key;
        EXPECT_TRUE(
            HasKitText("=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "))
            << key;
        EXPECT_EQ(run.tones, ExitQuestionTones()) << key;
    }
}

TEST(MainMenu, SevenToNineDrawTheMenuAgain) {
    for (const char* key : {"7", "8", "9"}) {
        StartProgram();
        const Outcome run = RunMenu(key);
        EXPECT_TRUE(run.ended) << key;
        EXPECT_TRUE(run.tones.empty()) << key;
        // A fresh menu: its 36 texts and nothing else, not even the echo of the key.
        EXPECT_EQ(runtime::KitLog().size(), 36u) << key;
        EXPECT_FALSE(HasKitText(key)) << key;
        EXPECT_EQ(ui::Program().nav.MenuKey, key);
        EXPECT_EQ(ui::Program().nav.MenuChoice, key[0] - '0');
    }
}

TEST(MainMenu, EchoesTheKeyAtThePrompt) {
    StartProgram();
    RunMenu("0");
    const auto echo = KitEntries("0");
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].x, 570);
    EXPECT_EQ(echo[0].y, 140);
    EXPECT_EQ(echo[0].colour, ui::Colours().AccentColour);
}

TEST(MainMenu, VariantChoiceShowsItsLegendsAtTheLinesOfItsCircuit) {
    struct Case {
        const char* key;
        int y1, y2;
    };
    for (const Case& c : {Case{"5", 210, 220}, Case{"6", 250, 260}}) {
        StartProgram();
        const Outcome run = RunMenu(c.key);
        EXPECT_TRUE(run.ended);
        const auto v = KitEntries("= v");
        const auto s = KitEntries("= s");
        ASSERT_EQ(v.size(), 1u) << c.key;
        ASSERT_EQ(s.size(), 2u) << c.key; // the menu's own legend of the stabilisation lesson
        EXPECT_EQ(v[0].x, 332);
        EXPECT_EQ(v[0].y, c.y1);
        EXPECT_EQ(v[0].colour, ui::Colours().ChoiceColour);
        EXPECT_EQ(s[1].x, 332);
        EXPECT_EQ(s[1].y, c.y2);
        EXPECT_EQ(s[1].colour, ui::Colours().ChoiceColour);
        EXPECT_EQ(runtime::TheDrawState().currentColour, ui::Colours().PromptColour2);
    }
}

// Only lower-case v and s choose a variant; anything else draws the menu again.
TEST(MainMenu, UpperCaseAtTheVariantChoiceReturnsToTheMenu) {
    for (const char* script : {"5V", "5S", "6x", "6{RET}"}) {
        StartProgram();
        const Outcome run = RunMenu(script);
        EXPECT_TRUE(run.ended) << script;
        EXPECT_TRUE(run.scriptUsedUp) << script;
        EXPECT_EQ(runtime::KitLog().size(), 36u) << script; // a fresh menu
        EXPECT_FALSE(HasKitText("= v")) << script;
    }
}

TEST(MainMenu, UnknownLessonLeavesForTheMenu) {
    StartProgram();
    EXPECT_THROW(app::StartLesson("9z"), ui::ReturnToMenu);
}

TEST(MainMenu, ArrowsDoNothingBeforeALessonBindsThem) {
    for (const char* key : {"{UP}", "{DOWN}"}) {
        StartProgram();
        const Outcome run = RunMenu(key);
        EXPECT_TRUE(run.ended) << key;
        EXPECT_TRUE(run.scriptUsedUp) << key;
        EXPECT_TRUE(run.tones.empty()) << key; // not read as a key: no exit question
        EXPECT_FALSE(
            HasKitText("=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "));
    }
}

int gViewRuns = 0;
void CountingView() {
    ++gViewRuns;
}

TEST(MainMenu, ArrowsBoundByALessonOpenTheirPageOverTheMenu) {
    StartProgram();
    gViewRuns = 0;
    runtime::BindKey(runtime::kKeyUp, CountingView);
    runtime::BindKey(runtime::kKeyDown, CountingView);
    const Outcome run = RunMenu("{UP}{DOWN}{UP}");
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(gViewRuns, 3);
    EXPECT_TRUE(run.tones.empty());
    EXPECT_EQ(runtime::KitLog().size(), 36u + 12u); // the same menu, blinking on
}

} // namespace
