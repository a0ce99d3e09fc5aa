// The notes and print-advice pages over the menu, the exit confirmation with its three endings,
// and the key box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "harness.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;

const char kExitQuestion[] =
    "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ";

// The kit texts a page added to the menu's 36, without the menu's blinking prompt.
std::vector<gfx::KitLogEntry> PageTexts() {
    const auto& log = runtime::KitLog();
    std::vector<gfx::KitLogEntry> texts;
    for (size_t i = 36; i < log.size(); ++i) {
        if (log[i].x != 570 || log[i].y != 140) {
            texts.push_back(log[i]);
        }
    }
    return texts;
}

TEST(NotesPage, ShowsItsTextsInTheMessagePanel) {
    StartProgram();
    const Outcome run = RunMenu("{F1}");
    EXPECT_TRUE(run.ended); // still waiting for its key
    const auto texts = PageTexts();
    ASSERT_EQ(texts.size(), 9u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(texts[i].x, 5);
        EXPECT_EQ(texts[i].font, 35);
        EXPECT_EQ(texts[i].spacing, 1);
        EXPECT_EQ(texts[i].colour, i < 7 ? ui::Colours().FgColour : ui::Colours().AccentColour)
            << texts[i].text;
    }
    const int rows[] = {343, 354, 365, 376, 420, 431, 441, 452};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(texts[i].y, rows[i]) << texts[i].text;
    }
    EXPECT_EQ(texts[0].text, "* Das Programm stellt die üblichen Transistor-Grundschaltungen "
                             "gegenüber, erklärt die wesentlichen Eigen- ");
    // The contact lines name the project and point to its README and licence.
    EXPECT_TRUE(texts[4].text.starts_with("* Grundschaltungen"));
    EXPECT_NE(texts[5].text.find("README"), std::string::npos);
    EXPECT_NE(texts[6].text.find("LICENSE"), std::string::npos);
    EXPECT_NE(texts[7].text.find("Haftung"), std::string::npos);
    EXPECT_EQ(texts[8].text, "-> Weiter mit beliebiger Taste !");
    EXPECT_EQ(texts[8].x, 5);
    EXPECT_EQ(texts[8].y, 466);
    EXPECT_EQ(texts[8].font, 31);
    EXPECT_EQ(texts[8].spacing, 0);
    EXPECT_EQ(texts[8].colour, ui::Colours().AccentColour);
}

// Every line of both pages ends inside the frame, and the columns of the print advice stay apart,
// on the desktop and in the browser.
TEST(NotesPage, EveryLineFitsItsPlace) {
    for (const bool inBrowser : {false, true}) {
        for (const char* script : {"{F1}", "{F2}"}) {
            StartProgram();
            ui::Program().InBrowser = inBrowser;
            RunMenu(script);
            for (const gfx::KitLogEntry& entry : PageTexts()) {
                const int right =
                    entry.x + runtime::KitTextWidth(entry.font, entry.spacing, entry.text);
                const int limit = entry.x == 5 && entry.y >= 393 && entry.y <= 413 ? 336
                                  : entry.x == 338                                 ? 431
                                                                                   : 637;
                EXPECT_LE(right, limit) << entry.text;
            }
        }
    }
}

// In the browser the program has no folder, no files beside it and no options: the notes point to
// the page's own link for README and licence, the print advice to the browser's downloads. On the
// desktop both pages name the files and the option as before.
TEST(NotesPage, SpeakOfTheBuildTheyRunIn) {
    struct Case {
        const char* script;
        bool inBrowser;
        std::vector<std::string> said, unsaid;
    };
    const Case cases[] = {
        {"{F1}", false, {"Datei README", "Lizenzdatei LICENSE"}, {"Verweis"}},
        {"{F1}", true, {"README", "Lizenz und Quelltext"}, {"Datei", "beiliegt", "Ordner"}},
        {"{F2}", false, {"--export-dir", "im aktuellen Verzeichnis"}, {"Download"}},
        {"{F2}",
         true,
         {"Download", "GRAB_01.PNG"},
         {"--export-dir", "Ordner", "Verzeichnis", "vorhandene Dateien"}},
    };
    for (const Case& c : cases) {
        StartProgram();
        ui::Program().InBrowser = c.inBrowser;
        RunMenu(c.script);
        std::string page;
        for (const gfx::KitLogEntry& entry : PageTexts()) {
            page += entry.text + "\n";
        }
        for (const std::string& word : c.said) {
            EXPECT_NE(page.find(word), std::string::npos) << c.script << c.inBrowser << word;
        }
        for (const std::string& word : c.unsaid) {
            EXPECT_EQ(page.find(word), std::string::npos) << c.script << c.inBrowser << word;
        }
    }
}

// A menu that has blinked a while without a page.
const char kBlinked[] = "{WAIT 1}";

// The menu as it waits for its next key after SCRIPT: pixels and cell texts.
struct MenuScreen {
    std::unique_ptr<gfx::Canvas> canvas;
    Outcome run;
};
// The first pixel in which two screens differ, as "(x, y) a/b", or "" when none does.
std::string FirstDifference(const gfx::Canvas& a, const gfx::Canvas& b) {
    for (int i = 0; i < gfx::kWidth * gfx::kHeight; ++i) {
        if (a.pixels[i] != b.pixels[i]) {
            return "(" + std::to_string(i % gfx::kWidth) + ", " + std::to_string(i / gfx::kWidth) +
                   ") " + std::to_string(a.pixels[i]) + "/" + std::to_string(b.pixels[i]);
        }
    }
    return "";
}

bool SameCells(const gfx::Canvas& a, const gfx::Canvas& b) {
    return std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(),
                      [](const gfx::CellRecord& x, const gfx::CellRecord& y) {
                          return x.code == y.code && x.colour == y.colour && x.written == y.written;
                      });
}

MenuScreen MenuAfter(const char* script) {
    StartProgram();
    ui::ApplyScheme('\r'); // BgColour 7: a page's filled boxes differ from the cleared 0
    const Outcome run = RunMenu(script);
    return {std::make_unique<gfx::Canvas>(runtime::TheCanvas()), run};
}

TEST(NotesPage, AnyKeyEndsItAndGivesBackTheMenu) {
    const MenuScreen plain = MenuAfter(kBlinked);
    const MenuScreen paged = MenuAfter("{F1}a");
    EXPECT_TRUE(paged.run.ended);
    // The key went to the page, not to the menu, which blinks on unchanged: the screen is the
    // one of a menu that never had the page.
    EXPECT_TRUE(paged.run.tones.empty());
    EXPECT_FALSE(HasKitText(kExitQuestion));
    EXPECT_EQ(FirstDifference(*paged.canvas, *plain.canvas), "");
    EXPECT_TRUE(SameCells(*paged.canvas, *plain.canvas));
}

// Over a lesson the bar holds texts of its own where the key line stands; they are cleared
// before the line is printed, so it can be read while the page waits.
TEST(NotesPage, KeyLineIsReadableOverALessonBar) {
    StartProgram();
    runtime::FilledBox(1, 465, 460, 478, 4); // stands for the texts of a navigation bar
    const Outcome run = RunScript("", [] { app::NotesPage(); });
    EXPECT_TRUE(run.ended); // still waiting for its key
    EXPECT_EQ(CountPixels(1, 465, 200, 478, 4), 0);
    EXPECT_GT(CountPixels(1, 465, 200, 478, ui::Colours().AccentColour), 50);
    EXPECT_EQ(CountPixels(201, 465, 460, 478, 4), Area(201, 465, 460, 478)); // the rest stays
}

TEST(NotesPage, SecondF1EndsItLikeAnyKey) {
    StartProgram();
    RunMenu("{F1}{F1}");
    // The menu again, with the notes' texts gone (one F1 leaves them waiting).
    EXPECT_FALSE(HasKitText("-> Weiter mit beliebiger Taste !"));
    StartProgram();
    RunMenu("{F1}");
    EXPECT_TRUE(HasKitText("-> Weiter mit beliebiger Taste !"));
}

TEST(PrintAdvicePage, ShowsItsTextsAndEndsOnAnyKey) {
    StartProgram();
    ui::ApplyScheme('\r'); // Fg 15, Title 1, Accent 14
    RunMenu("{F2}");
    const auto texts = PageTexts();
    ASSERT_EQ(texts.size(), 19u);
    // clang-format off
    // x, y, colour of every line: the page's layout of three columns in rows 393 to 413
    struct Place {
        int x, y, colour;
    };
    const Place places[] = {
        {5, 343, 15}, {5, 353, 15}, {5, 363, 15}, {5, 373, 15}, {5, 383, 15},
        {5, 393, 15}, {5, 403, 15}, {5, 413, 15},
        {338, 393, 1}, {338, 403, 1}, {338, 413, 1},
        {433, 393, 14}, {433, 403, 14}, {433, 413, 14},
        {5, 423, 15}, {5, 433, 15}, {5, 443, 15}, {5, 453, 14},
        {5, 466, 14},
    };
    // clang-format on
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].x, places[i].x) << texts[i].text;
        EXPECT_EQ(texts[i].y, places[i].y) << texts[i].text;
        EXPECT_EQ(texts[i].colour, places[i].colour) << texts[i].text;
        EXPECT_EQ(texts[i].font, i < 18 ? 32 : 31) << texts[i].text;
        EXPECT_EQ(texts[i].spacing, 0) << texts[i].text;
    }
    EXPECT_EQ(texts[18].text, "-> Weiter mit beliebiger Taste !");
    // The steps are this program's own: Alt+G, the file names it writes, the option that names
    // the folder, and a viewer to print with; nothing of grab tools for other systems.
    std::string page;
    for (size_t i = 0; i < 18; ++i) {
        page += texts[i].text + '\n';
    }
    for (const char* told : {"'ALT' + 'G'", "GRAB_01.PNG", "GRAB_02.PNG", "--export-dir",
                             "aktuellen Verzeichnis", "Bildbetrachter", "Textprogramm"}) {
        EXPECT_NE(page.find(told), std::string::npos) << told;
    }
    for (const char* gone : {"Windows", "pcxgrab", "PCX", ".exe", ".bat", "download", "Druck'"}) {
        EXPECT_EQ(page.find(gone), std::string::npos) << gone;
    }

    const MenuScreen plain = MenuAfter(kBlinked);
    const MenuScreen paged = MenuAfter("{F2}q");
    EXPECT_EQ(FirstDifference(*paged.canvas, *plain.canvas), "");
    EXPECT_TRUE(SameCells(*paged.canvas, *plain.canvas));
}

// F2 is still armed while the notes wait: the print advice opens over them, and each page takes
// one key.
TEST(PrintAdvicePage, OpensOverTheNotesPage) {
    StartProgram();
    const Outcome open = RunMenu("{F1}{F2}a");
    EXPECT_TRUE(open.scriptUsedUp);
    // The notes wait again, with their texts back.
    EXPECT_FALSE(HasKitText("<=  GRAB_02.PNG wird gespeichert"));
    EXPECT_TRUE(HasKitText("-> Weiter mit beliebiger Taste !"));
    EXPECT_TRUE(open.tones.empty());

    const MenuScreen plain = MenuAfter(kBlinked);
    const MenuScreen paged = MenuAfter("{F1}{F2}ab");
    EXPECT_TRUE(paged.run.tones.empty());
    EXPECT_EQ(FirstDifference(*paged.canvas, *plain.canvas), "");
}

TEST(ExitConfirmation, AsksWithItsToneSignalAndReturnSign) {
    StartProgram();
    ui::ApplyScheme('\r'); // Prompt1 4, Bg 7
    const Outcome run = RunMenu("0");
    EXPECT_EQ(run.tones, ExitQuestionTones());
    const auto question = KitEntries(kExitQuestion);
    ASSERT_EQ(question.size(), 1u);
    EXPECT_EQ(question[0].x, 50);
    EXPECT_EQ(question[0].y, 440);
    EXPECT_EQ(question[0].colour, 4);
    EXPECT_EQ(question[0].font, 31);
    struct Part {
        const char* text;
        int x, y;
    };
    for (const Part& part : {Part{"\x07", 425, 443}, Part{"─", 429, 440}, Part{"┘", 435, 439}}) {
        const auto entries = KitEntries(part.text);
        ASSERT_EQ(entries.size(), 1u) << part.text;
        EXPECT_EQ(entries[0].x, part.x) << part.text;
        EXPECT_EQ(entries[0].y, part.y) << part.text;
        EXPECT_EQ(entries[0].colour, 4) << part.text;
        EXPECT_EQ(entries[0].font, 31) << part.text;
    }
    // The question's glyphs are drawn in PromptColour1 into the empty panel.
    EXPECT_GT(CountPixels(50, 440, 420, 452, 4), 100);
}

struct Ending {
    const char* script; // the menu key, the answer and one more key
    bool farewell;      // the second tone signal sounds
    bool programEnds;   // the program ends there (the last key is never taken)
};

TEST(ExitConfirmation, ThreeEndings) {
    // clang-format off
    const Ending endings[] = {
        {"0j7",     true,  true},
        {"0J7",     true,  true},
        {"{RET}{RET}7", true, true},   // RETURN counts as j
        {"0n7",     false, false},     // back to the menu, which takes the 7
        {"xN7",     false, false},
        {"0q7",     false, true},      // any other key ends at once, without tones
        {"0{F3}7",  false, true},
        {"0{LEFT}7", false, true},
    };
    // clang-format on
    for (const Ending& e : endings) {
        StartProgram();
        const Outcome run = RunMenu(e.script);
        EXPECT_TRUE(run.ended) << e.script;
        EXPECT_EQ(run.scriptUsedUp, !e.programEnds) << e.script;
        std::vector<std::pair<int, int>> tones = ExitQuestionTones();
        if (e.farewell) {
            tones.insert(tones.end(), {{1046, 3}, {440, 3}, {698, 5}});
        }
        EXPECT_EQ(run.tones, tones) << e.script;
        if (!e.programEnds) {
            EXPECT_EQ(runtime::KitLog().size(), 36u) << e.script; // a fresh menu after the 7
        }
    }
}

} // namespace
