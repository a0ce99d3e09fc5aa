// The headless mode: key scripts, the moment keys and shots happen, the virtual clock, the shot
// files (picture, screen text, kit log), the tone log, end.* and the options of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/headless/headless_device.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/shot.h"
#include "support/test_support.h"
#include "ui/state.h"

namespace {

namespace fs = std::filesystem;
using runtime::ScriptStep;

// ---- Key scripts -------------------------------------------------------------------------

struct ExpectedStep {
    // Decides which of the other fields carry meaning; the helpers below fill the rest with false,
    // 0 or an empty name.
    ScriptStep::Kind kind;
    bool extended;
    // With extended false this is a code page 437 byte, with extended true a scan code: 72 is the
    // letter H in the first case and the Up arrow in the second.
    int code;
    std::string shotName;
    // Seconds as written in the script, while the device clock counts milliseconds: {WAIT 2.5}
    // gives 2.5 here and holds the next key back until 2500 on the clock.
    double waitSeconds;
};

ExpectedStep Char(int code) {
    return {ScriptStep::Key, false, code, "", 0};
}
ExpectedStep Ext(int scan) {
    return {ScriptStep::Key, true, scan, "", 0};
}
ExpectedStep Shot(const std::string& name) {
    return {ScriptStep::Shot, false, 0, name, 0};
}
ExpectedStep Wait(double seconds) {
    return {ScriptStep::Wait, false, 0, "", seconds};
}
ExpectedStep Grab() {
    return {ScriptStep::Grab, false, 0, "", 0};
}

struct ScriptCase {
    std::string script;
    std::vector<ExpectedStep> steps;
};

// Scripts are UTF-8, but a key step holds one code page 437 byte, so the two bytes of "ä" must
// come out as the single code 132. Blanks count as keys outside braces, while the extra blank in
// "{WAIT  3}" is skipped.
TEST(KeyScript, ParsesCharactersAndBracedTokens) {
    // clang-format off
    // script, the steps it stands for
    const std::vector<ScriptCase> cases = {
        {"",              {}},
        {"1m",            {Char('1'), Char('m')}},
        {"{RET}{ESC}{BS}", {Char(13), Char(27), Char(8)}},
        {"{UP}{DOWN}{LEFT}{RIGHT}", {Ext(72), Ext(80), Ext(75), Ext(77)}},
        {"{F1}{F2}{F3}{F10}{F11}{F12}", {Ext(59), Ext(60), Ext(61), Ext(68), Ext(133), Ext(134)}},
        {"äöüßÄÖÜ",       {Char(132), Char(148), Char(129), Char(225), Char(142), Char(153),
                           Char(154)}},
        {"µΩ",            {Char(230), Char(234)}},
        {"a{SHOT menu_1.b}{WAIT 2.5}b", {Char('a'), Shot("menu_1.b"), Wait(2.5), Char('b')}},
        {"{WAIT 0}{WAIT  3}", {Wait(0), Wait(3)}},
        {"{GRAB}g{GRAB}", {Grab(), Char('g'), Grab()}},
        {" ,.",           {Char(' '), Char(','), Char('.')}},
    };
    // clang-format on
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.script);
        const std::vector<ScriptStep> steps = runtime::ParseKeyScript(c.script);
        // Must be fatal: the loop below indexes both lists with the same i, so a parser that
        // returned too many steps would make it read past the end of the expected ones.
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(steps[i].kind, c.steps[i].kind);
            if (steps[i].kind == ScriptStep::Key) {
                EXPECT_EQ(steps[i].key.extended, c.steps[i].extended);
                EXPECT_EQ(steps[i].key.code, c.steps[i].code);
            }
            // Name and wait are compared for every kind of step, so a key step must also leave its
            // name empty and its wait at 0.
            EXPECT_EQ(steps[i].shotName, c.steps[i].shotName);
            EXPECT_DOUBLE_EQ(steps[i].waitSeconds, c.steps[i].waitSeconds);
        }
    }
}

// Beside syntax errors the list holds text that is no key: "€" is valid UTF-8 but has no place in
// code page 437, "\xff" can't start a character, "a\xc3" breaks off inside one and "\xc3(" has a
// wrong second byte. The shot names "end" and "tones" are refused because the device writes files
// of those names itself.
TEST(KeyScript, RejectsMalformedScriptsWithAGermanMessage) {
    const std::vector<std::string> bad = {
        "{RET",         "a}",        "{}",         "{ret}",     "{F13}",      "{F0}",
        "{SHOT}",       "{SHOT }",   "{SHOT a/b}", "{SHOT ..}", "{SHOT .x}",  "{SHOT end}",
        "{SHOT tones}", "{WAIT}",    "{WAIT x}",   "{WAIT -1}", "{WAIT 1e3}", "{WAIT 99999}",
        "{WAIT 2s}",    "{PAUSE 2}", "€",          "\xff",      "a\xc3",      "\xc3(",
        "{GRAB x}",     "{grab}",
    };
    for (const std::string& script : bad) {
        SCOPED_TRACE(script);
        try {
            runtime::ParseKeyScript(script);
            // Reached only when the parser did not throw. The failure is not fatal, so the
            // remaining scripts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            // rfind with position 0 can match only at the start of the text, which makes it a
            // prefix test.
            EXPECT_EQ(message.rfind("Fehlerhafte Tastenfolge: ", 0), 0u) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos);
        }
    }
}

// ---- The device in the program's own process -----------------------------------------------

// Dark blue text on white, so that cell text shows.
void FreshWhiteScreen() {
    gstest::FreshDisplay();
    runtime::SetColours(1, 63);
}

class HeadlessDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { FreshWhiteScreen(); }
    // The device is a local of the test body and is gone by now, so the global pointer to it has
    // to be cleared before the next test uses the runtime. TearDown also runs when an ASSERT has
    // left the body early.
    void TearDown() override { runtime::SetDevice(nullptr); }
};

TEST_F(HeadlessDeviceTest, PressesAKeyOnlyWhenTheProgramAsksWithNothingWaiting) {
    runtime::HeadlessDevice device(runtime::ParseKeyScript("a{F1}"), {});
    runtime::SetDevice(&device);
    for (int i = 0; i < 3; ++i) {
        // Collecting input without a question presses nothing.
        EXPECT_FALSE(device.Pump(false).programMustEnd);
    }
    EXPECT_EQ(runtime::ReadKey(), "a");
    EXPECT_EQ(runtime::ReadKey(), std::string("\0;", 2)); // F1 is not armed here: scan 59
    EXPECT_TRUE(device.ScriptUsedUp());
    EXPECT_FALSE(device.Pump(false).programMustEnd);
    // The device reports the end at the next question; the wait that asked ends the program.
    EXPECT_THROW(runtime::ReadKey(), runtime::ProgramEnd);
    EXPECT_TRUE(device.Pump(true).programMustEnd);
}

TEST_F(HeadlessDeviceTest, WaitLetsProgramTimePassBeforeTheNextKey) {
    runtime::HeadlessDevice device(runtime::ParseKeyScript("{WAIT 2.5}x"), {});
    runtime::SetDevice(&device);
    EXPECT_FALSE(device.Pump(true).programMustEnd);
    EXPECT_FALSE(device.ScriptUsedUp()); // the wait runs: no key yet
    device.WaitUntil(200);
    EXPECT_EQ(device.NowMs(), 200u);
    EXPECT_FALSE(device.Pump(true).programMustEnd);
    EXPECT_FALSE(device.ScriptUsedUp());
    device.WaitUntil(60000);
    EXPECT_EQ(device.NowMs(), 2500u); // the wait ends when the key is due
    EXPECT_FALSE(device.Pump(true).programMustEnd);
    EXPECT_TRUE(device.ScriptUsedUp());
    EXPECT_EQ(runtime::ReadKey(), "x");
    device.WaitUntil(4000);
    EXPECT_EQ(device.NowMs(), 4000u);
    device.WaitUntil(runtime::kNoDeadline); // a key wait with nothing to wait for takes no time
    EXPECT_EQ(device.NowMs(), 4000u);
}

// A key wait (until input arrives) lasts until the key after a {WAIT} is due; a {WAIT} at the
// end of the script runs out before the program ends.
TEST_F(HeadlessDeviceTest, KeyWaitsLastUntilTheWaitIsOverAlsoAtTheScriptsEnd) {
    runtime::HeadlessDevice device(runtime::ParseKeyScript("{WAIT 1.5}x{WAIT 3}"), {});
    runtime::SetDevice(&device);
    EXPECT_FALSE(device.Pump(true).programMustEnd);
    device.WaitUntil(runtime::kNoDeadline);
    EXPECT_EQ(device.NowMs(), 1500u);
    EXPECT_FALSE(device.Pump(true).programMustEnd);
    EXPECT_EQ(runtime::ReadKey(), "x");
    EXPECT_FALSE(device.Pump(true).programMustEnd); // the last wait runs
    device.WaitUntil(runtime::kNoDeadline);
    EXPECT_EQ(device.NowMs(), 4500u);
    EXPECT_TRUE(device.Pump(true).programMustEnd);
}

TEST_F(HeadlessDeviceTest, ConsecutiveShotsAreTakenAtTheSameQuestionThenTheKeyIsPressed) {
    const fs::path dir = gstest::FreshRunDir("HeadlessDeviceShots");
    runtime::HeadlessDevice device(runtime::ParseKeyScript("{SHOT one}{SHOT two}k{SHOT three}"),
                                   dir);
    runtime::SetDevice(&device);
    runtime::Locate(1, 1);
    runtime::PrintText("A");
    EXPECT_FALSE(device.Pump(true).programMustEnd);
    EXPECT_TRUE(fs::exists(dir / "one.png"));
    EXPECT_TRUE(fs::exists(dir / "two.txt"));
    EXPECT_FALSE(fs::exists(dir / "three.txt")); // taken when the program asks again
    EXPECT_EQ(gstest::ReadFile(dir / "one.txt").substr(0, 2), "A ");
    EXPECT_EQ(runtime::ReadKey(), "k");
    runtime::PrintText("B");
    EXPECT_THROW(runtime::ReadKey(), runtime::ProgramEnd);
    EXPECT_EQ(gstest::ReadFile(dir / "three.txt").substr(0, 3), "AB ");
    EXPECT_EQ(gstest::ReadFile(dir / "end.txt").substr(0, 3), "AB ");
}

TEST_F(HeadlessDeviceTest, ToneLogKeepsFrequencyAndTicksInOrder) {
    const fs::path dir = gstest::FreshRunDir("HeadlessDeviceTones");
    runtime::HeadlessDevice device({}, dir);
    runtime::SetDevice(&device);
    EXPECT_EQ(gstest::ReadFile(dir / "tones.txt"), ""); // exists before any tone
    runtime::PlayTone(698, 3);
    runtime::PlayTone(440, 3);
    runtime::PlayTone(1046, 5);
    // The calls above give the length in ticks, this one in milliseconds, and the log must hold
    // ticks for both: 1648 ms is a little over 30 ticks and is logged as 30.
    device.PlayTone(37, 1648); // only milliseconds: 30 ticks are 1647.8 ms
    // The file is read while the device still exists, so the lines must reach the disk as the
    // tones are played and not when the device is destroyed.
    EXPECT_EQ(gstest::ReadFile(dir / "tones.txt"), "698 3\n440 3\n1046 5\n37 30\n");
    const std::vector<std::pair<int, int>> expected = {{698, 3}, {440, 3}, {1046, 5}, {37, 30}};
    EXPECT_EQ(device.Tones(), expected);
}

// ---- Shot files ----------------------------------------------------------------------------

// The first pixel row of a glyph that sets no pixel, or -1.
int EmptyGlyphRow(uint8_t code) {
    // A glyph is 16 bytes, one for each pixel row from the top, with bit 0x80 as the leftmost
    // pixel. A zero byte is therefore an empty row.
    const uint8_t* glyph = gfx::FixedGlyph(16, code);
    for (int row = 0; row < 16; ++row) {
        if (glyph[row] == 0) {
            return row;
        }
    }
    return -1;
}

// Returns a row of a screen text, counted from 1 like the rows of runtime::Locate. Not to be
// confused with runtime::Line, which draws.
std::string Line(const std::string& text, int row) {
    std::istringstream lines(text);
    std::string line;
    for (int r = 1; std::getline(lines, line); ++r) {
        if (r == row) {
            return line;
        }
    }
    // Nine characters long, so it can't equal an 80 column row, and the substr(8, 4) used by a
    // test below stays within range and fails as a comparison instead of throwing.
    return "<missing>";
}

// Needs no TearDown, as these tests install no device: they draw through the runtime and read the
// shot functions directly.
class ShotTest : public ::testing::Test {
protected:
    void SetUp() override { FreshWhiteScreen(); }
};

TEST_F(ShotTest, ScreenTextHas30LinesOf80Characters) {
    runtime::Locate(30, 79);
    runtime::PrintText("Ω");
    const std::string text = runtime::ShotText();
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // The last row has 78 blanks, "Ω" in column 79 and a blank in column 80. That is 80
        // characters but 81 bytes, since "Ω" takes two in UTF-8.
        const std::string expected =
            count == 30 ? std::string(78, ' ') + "Ω " : std::string(80, ' ');
        EXPECT_EQ(line, expected) << "line " << count;
    }
    EXPECT_EQ(count, 30);
    // getline returns the last line with or without its newline, so the count above can't tell
    // whether the newline is there.
    EXPECT_EQ(text.back(), '\n');
}

// Text row 2 covers the pixel rows 16 to 31, and column n covers x from 8(n-1) to 8n-1. The
// coordinates below follow from this: "ä" in column 2 fills x 8 to 15.
TEST_F(ShotTest, CellShowsItsCharacterOnlyWhileItsGlyphIsIntact) {
    runtime::Locate(2, 1);
    runtime::PrintText("Aä─•B");
    runtime::Locate(2, 1);
    runtime::PrintText("Aä"); // printing the same again changes nothing
    // A line through the empty pixel row of "A" (column 1) keeps it.
    const int emptyRow = EmptyGlyphRow('A');
    // Must be fatal: with -1 the line below would be drawn at y 15, in text row 1, and would test
    // nothing.
    ASSERT_GE(emptyRow, 0);
    runtime::Line(0, 16 + emptyRow, 7, 16 + emptyRow, 4);
    // A filled box over "ä" (column 2) erases it.
    runtime::FilledBox(8, 16, 15, 31, 4);
    // A single pixel of another colour on a set pixel of "B" (column 5) erases it.
    const uint8_t* b = gfx::FixedGlyph(16, 'B');
    int bx = -1, by = -1;
    // Looks for the first set pixel of "B", row by row. The break leaves only the inner loop; the
    // condition bx < 0 then ends the outer one.
    for (int row = 0; row < 16 && bx < 0; ++row) {
        for (int col = 0; col < 8; ++col) {
            if ((b[row] & (0x80 >> col)) != 0) {
                bx = 4 * 8 + col;
                by = 16 + row;
                break;
            }
        }
    }
    // The text is drawn in colour 1, so colour 2 changes the cell although the pixel stays set.
    // The shape alone is not enough for a match.
    runtime::SetPixel(bx, by, 2);
    // "ä" and "B" have turned into blanks: four characters up to column 4, then 76 blanks that
    // include column 5, which makes 80.
    const std::string expected = "A ─•" + std::string(76, ' ');
    EXPECT_EQ(Line(runtime::ShotText(), 2), expected);
}

TEST_F(ShotTest, TextPrintedAgainInTheBackgroundColourIsBlank) {
    // Scheme "c": background value 63, so index 15 looks like the background.
    runtime::SetColours(8, 63);
    runtime::Locate(5, 10);
    runtime::PrintText("?x");
    runtime::SetColour(63);
    runtime::Locate(5, 10);
    runtime::PrintText("?");
    // Column 10 is index 9 of the string, so the four characters from index 8 are the columns 9 to
    // 12, with "?" expected blank and "x" kept.
    EXPECT_EQ(Line(runtime::ShotText(), 5).substr(8, 4), "  x ");
    // With a black background the same index 15 is visible.
    runtime::SetColours(8, 0);
    // Nothing was printed in between; changing the background value alone brings "?" back. The
    // text therefore depends on how the colours look at the time of the shot, not on the stored
    // index alone.
    EXPECT_EQ(Line(runtime::ShotText(), 5).substr(8, 4), " ?x ");
}

TEST_F(ShotTest, PictureShowsThePaletteWithEntryZeroAsTheBackgroundValue) {
    struct Case {
        int background;
        uint32_t rgb;
    };
    // Background values follow the EGA scheme of two bits for each of red, green and blue. 20 is
    // 16 + 4: the weak green bit gives 55 and the strong red bit AA, hence AA5500.
    const std::vector<Case> cases = {{0, 0x000000}, {7, 0xAAAAAA}, {63, 0xFFFFFF}, {20, 0xAA5500}};
    const fs::path dir = gstest::FreshRunDir("ShotPicture");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        runtime::SetColours(15, c.background);
        runtime::ClearScreen();
        runtime::SetPixel(5, 7, 4);      // red 170, 0, 0
        runtime::SetPixel(639, 479, 14); // yellow 255, 255, 85
        runtime::WriteShot(dir, "picture");
        const gstest::Image image = gstest::ReadPng(dir / "picture.png");
        // Both sizes must be right before the lambda below is used, as it computes its index with
        // a fixed width of 640.
        ASSERT_EQ(image.width, 640);
        ASSERT_EQ(image.height, 480);
        const auto pixel = [&](int x, int y) {
            // Three bytes per pixel, row after row: the pixel (5, 7) starts at (7 * 640 + 5) * 3 =
            // 13455.
            const size_t i = (static_cast<size_t>(y) * 640 + x) * 3;
            return (uint32_t{image.rgb[i]} << 16) | (uint32_t{image.rgb[i + 1]} << 8) |
                   image.rgb[i + 2];
        };
        EXPECT_EQ(pixel(0, 0), c.rgb);
        EXPECT_EQ(pixel(6, 7), c.rgb);
        EXPECT_EQ(pixel(5, 7), 0xAA0000u);
        EXPECT_EQ(pixel(639, 479), 0xFFFF55u);
    }
}

TEST_F(ShotTest, KitLogListsTheTextsSinceTheLastClearScreen) {
    runtime::KitText(20, 10, 4, 31, 1, "vorher");
    runtime::ClearScreen();
    runtime::KitText(40, 30, 63, 35, 1, "Rückkopplung 5kΩ");
    runtime::KitText(558, 363, 12, 31, 0, gfx::kGlyphReturnHead);
    runtime::KitText(5, 466, 18, 1, 16, "─┘ ∙");
    EXPECT_EQ(runtime::ShotKit(), "40 30 35 15 1 Rückkopplung 5kΩ\n"
                                  "558 363 31 12 0 •\n"
                                  "5 466 1 2 16 ─┘ ∙\n");
}

// ---- The program -------------------------------------------------------------------------

int CountLines(const std::string& text) {
    // Counts newlines, so text without a final newline comes out one short, and a message lacking
    // it altogether gives 0.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

size_t Utf8Length(const std::string& text) {
    size_t length = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are skipped: "Ω" is CE A9 and counts
        // once.
        length += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return length;
}

// The cases cover missing, empty, repeated and out of range values, --headless without its two
// companions or mixed with window options, and scripts that the parser rejects.
TEST(HeadlessProgram, BadOptionsAndMalformedScriptsEndWithStatus2AndOneGermanLine) {
    const fs::path dir = gstest::FreshRunDir("BadOptions");
    const std::string out = (dir / "o").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"extra"},
        {"--scale"},
        {"--scale", "0"},
        {"--scale", "5"},
        {"--scale", "2x"},
        {"--scale=", "2"},
        {"--scale", "2", "--scale", "3"},
        {"--fullscreen=1"},
        {"--headless"},
        {"--headless", "--keys", "a"},
        {"--headless", "--out", out},
        {"--keys", "a", "--out", out},
        {"--headless", "--keys", "a", "--keys", "b", "--out", out},
        {"--headless", "--keys", "a", "--out", out, "--scale", "2"},
        {"--headless", "--keys", "a", "--out", out, "--fullscreen"},
        {"--headless", "--keys", "{NOPE}", "--out", out},
        {"--headless", "--keys", "1{SHOT a", "--out", out},
        {"--headless", "--keys", "{WAIT soon}", "--out", out},
        {"--headless", "--keys", "a", "--out", ""},
        {"--export-dir"},
        {"--export-dir", ""},
        {"--export-dir=", "x"},
        {"--export-dir", "a", "--export-dir", "b"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const std::string& arg : args) {
            // The brackets keep an empty argument visible in the trace, as [].
            joined += "[" + arg + "]";
        }
        SCOPED_TRACE(joined);
        const gstest::ProgramRun run = gstest::RunProgram(args, dir, 30);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(CountLines(run.err), 1) << run.err;
        // Together with the line count this rules out a bare newline or a lone word as the
        // message.
        EXPECT_GT(run.err.size(), 20u);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(dir / "o" / "end.png")); // nothing ran
}

TEST(HeadlessProgram, HelpAndVersion) {
    const fs::path dir = gstest::FreshRunDir("HelpVersion");
    const gstest::ProgramRun help = gstest::RunProgram({"--help"}, dir, 30);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Aufruf: grundschaltungen"), std::string::npos);
    for (const char* option :
         {"--scale N", "--fullscreen", "--export-dir ORDNER", "--headless", "--keys", "--out",
          "{SHOT name}", "{GRAB}", "{WAIT s}", "--version", "Alt+G", "GRAB_01.PNG", "Alt+RETURN"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const gstest::ProgramRun version = gstest::RunProgram({"--version"}, dir, 30);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("Transistor-Grundschaltungen ", 0), 0u) << version.out;
    EXPECT_EQ(CountLines(version.out), 1);
}

TEST(HeadlessProgram, UsedUpScriptWritesEndAndExitsZero) {
    // The script has no key, so the shot and the end of the program both fall on the first
    // question, and both shots show the main menu.
    const gstest::HeadlessRun run = gstest::RunHeadless("{SHOT menu}", "UsedUpScript");
    EXPECT_EQ(run.exitCode, 0) << run.errorText;
    EXPECT_EQ(run.errorText, "");
    for (const std::string name : {"menu", "end"}) {
        SCOPED_TRACE(name);
        const gstest::Image image = gstest::ReadPng(run.dir / (name + ".png"));
        EXPECT_EQ(image.width, 640);
        EXPECT_EQ(image.height, 480);
        const std::string text = run.Screen(name);
        EXPECT_EQ(CountLines(text), 30);
        for (int row = 1; row <= 30; ++row) {
            // Counted in characters, because umlauts and box characters take several bytes and the
            // byte length of such a row exceeds 80.
            EXPECT_EQ(Utf8Length(run.ScreenRow(name, row)), 80u) << "row " << row;
        }
        // The main menu is kit text: its title and the prompt label are logged.
        EXPECT_NE(run.Kit(name).find(" 31 "), std::string::npos);
        EXPECT_NE(run.Kit(name).find("Auswahl:"), std::string::npos);
    }
    EXPECT_EQ(run.Tones(), "");
    // An empty tone text alone would not show that the log file was created.
    EXPECT_TRUE(fs::exists(run.dir / "tones.txt"));
}

TEST(HeadlessProgram, ProgramEndingByItselfWritesEndOfItsLastPicture) {
    struct Case {
        std::string script, tones;
    };
    // clang-format off
    // script, tone log: RETURN in the menu asks whether to end; "j" or RETURN end with the
    // closing signal, any other key ends at once.
    const std::vector<Case> cases = {
        {"0j",          "698 3\n440 3\n1046 5\n1046 3\n440 3\n698 5\n"},
        {"{RET}{RET}",  "698 3\n440 3\n1046 5\n1046 3\n440 3\n698 5\n"},
        {"0q",          "698 3\n440 3\n1046 5\n"},
    };
    // clang-format on
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].script);
        // Keys after the ending are never read.
        const gstest::HeadlessRun run =
            gstest::RunHeadless(cases[i].script + "123", "EndsByItself" + std::to_string(i));
        EXPECT_EQ(run.exitCode, 0) << run.errorText;
        // The first three tones come with the question whether to end. "j" and RETURN add the
        // three closing ones, while "q" leaves the log at three lines.
        EXPECT_EQ(run.Tones(), cases[i].tones);
        // The question is still in the kit log of the end shot, so the screen was not cleared
        // between the answer and the shot.
        EXPECT_NE(run.Kit("end").find("wirklich verlassen"), std::string::npos);
        EXPECT_EQ(gstest::ReadPng(run.dir / "end.png").width, 640);
    }
}

// Without a screen the window cannot open: the program says so in one German line and ends with
// status 1 within a second, also when SDL could fall back to a driver that shows nothing
// (offscreen, dummy) because no driver was asked for.
TEST(HeadlessProgram, NoDisplayEndsWithStatus1AndOneGermanLine) {
    const fs::path dir = gstest::FreshRunDir("NoDisplay");
    const fs::path runtimeDir = dir / "xdg";
    fs::create_directories(runtimeDir);
    fs::permissions(runtimeDir, fs::perms::owner_all);
    // clang-format off
    const std::string environments[] = {
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11",
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR",
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" +
            gstest::Quoted(runtimeDir.string()),
    };
    // clang-format on
    for (const std::string& environment : environments) {
        const auto start = std::chrono::steady_clock::now();
        const gstest::ProgramRun run = gstest::RunProgram({}, dir, 5, environment);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(run.exitCode, 1) << environment;
        EXPECT_LT(seconds, 1.0) << environment;
        EXPECT_EQ(CountLines(run.err), 1) << environment << ": " << run.err;
        EXPECT_NE(run.err.find("Keine Anzeige gefunden"), std::string::npos) << run.err;
    }
    // A driver asked for by name is taken as it is: offscreen runs without a picture until the
    // time limit ends it.
    const gstest::ProgramRun offscreen = gstest::RunProgram(
        {}, dir, 1, "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen");
    EXPECT_TRUE(offscreen.timedOut) << offscreen.exitCode << " " << offscreen.err;
}

} // namespace
