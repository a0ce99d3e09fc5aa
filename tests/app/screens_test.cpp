// The notes and print-advice pages over the menu, the exit confirmation with its three endings,
// and the key box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/colours.h"
#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "harness.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"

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

// Every line of both pages ends inside the frame, and the columns of the print advice stay apart.
TEST(NotesPage, EveryLineFitsItsPlace) {
    for (const char* script : {"{F1}", "{F2}"}) {
        StartProgram();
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

TEST(NotesPage, AnyKeyEndsItAndLeavesThePanelBlank) {
    StartProgram();
    app::ApplyScheme('\r'); // BgColour 7: the page's filled boxes differ from the cleared 0
    const Outcome run = RunMenu("{F1}a");
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(ui::Program().nav.ContinueKey, "a");
    EXPECT_EQ(CountPixels(1, 342, 638, 462, 7), Area(1, 342, 638, 462));
    EXPECT_EQ(CountPixels(1, 464, 200, 478, 7), Area(1, 464, 200, 478));
    // The key went to the page, not to the menu, which blinks on unchanged.
    EXPECT_TRUE(run.tones.empty());
    EXPECT_FALSE(HasKitText(kExitQuestion));
    EXPECT_EQ(CountPixels(0, 341, 639, 341, 15), 640);
    EXPECT_GT(CountPixels(220, 466, 420, 478, 15), 50); // the brand text right of x 200 stays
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
    EXPECT_EQ(ui::Program().nav.ContinueKey, runtime::ExtendedKey(runtime::kScanF1));
}

TEST(PrintAdvicePage, ShowsItsTextsAndEndsOnAnyKey) {
    StartProgram();
    app::ApplyScheme('\r'); // Fg 15, Title 1, Accent 14
    RunMenu("{F2}");
    const auto texts = PageTexts();
    ASSERT_EQ(texts.size(), 19u);
    struct Expected {
        size_t index;
        int x, y, colour;
        const char* text;
    };
    const Expected expected[] = {
        {0, 5, 343, 15,
         "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer "
         "Bildschirmseite: Bis Windows 98 mit der 'Druck'-Taste"},
        {8, 338, 393, 1, "=>  pcxgrab/I"},
        {13, 433, 413, 14, "<=  Ende: pcxgrab.exe wird geschlossen."},
        {17, 5, 453, 14,
         "Achtung: pcxgrab.exe + *.bat-Datei + Tervamolina-Progr. müssen im "
         "gleichen Verzeichnis stehen."},
        {18, 5, 466, 14, "-> Weiter mit beliebiger Taste !"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(texts[e.index].text, e.text);
        EXPECT_EQ(texts[e.index].x, e.x) << e.text;
        EXPECT_EQ(texts[e.index].y, e.y) << e.text;
        EXPECT_EQ(texts[e.index].colour, e.colour) << e.text;
    }
    for (size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(texts[i].font, 32) << texts[i].text;
        EXPECT_EQ(texts[i].spacing, 0) << texts[i].text;
    }

    StartProgram();
    app::ApplyScheme('\r');
    RunMenu("{F2}q");
    EXPECT_EQ(ui::Program().nav.ContinueKey, "q");
    EXPECT_EQ(CountPixels(1, 342, 638, 462, 7), Area(1, 342, 638, 462));
    EXPECT_EQ(CountPixels(1, 464, 200, 478, 7), Area(1, 464, 200, 478));
}

// F2 is still armed while the notes wait: the print advice opens over them, and each page takes
// one key.
TEST(PrintAdvicePage, OpensOverTheNotesPage) {
    StartProgram();
    const Outcome run = RunMenu("{F1}{F2}ab");
    EXPECT_TRUE(run.scriptUsedUp);
    EXPECT_EQ(ui::Program().nav.ContinueKey, "b");
    EXPECT_TRUE(HasKitText("=>  kolvex2.exe"));
    EXPECT_TRUE(run.tones.empty());
}

TEST(ExitConfirmation, AsksWithItsToneSignalAndReturnSign) {
    StartProgram();
    app::ApplyScheme('\r'); // Prompt1 4, Bg 7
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

TEST(KeyBox, OutlineInKeyBoxColourFilledInKeyFillColour) {
    StartProgram();
    app::ApplyScheme('\r'); // KeyBox 9, KeyFill 15
    runtime::ClearScreen();
    runtime::FilledBox(100, 100, 120, 120, 4);
    app::KeyBox(102, 102, 114, 113);
    EXPECT_EQ(CountPixels(102, 102, 114, 102, 9), 13);
    EXPECT_EQ(CountPixels(102, 113, 114, 113, 9), 13);
    EXPECT_EQ(CountPixels(102, 102, 102, 113, 9), 12);
    EXPECT_EQ(CountPixels(114, 102, 114, 113, 9), 12);
    EXPECT_EQ(CountPixels(103, 103, 113, 112, 15), Area(103, 103, 113, 112));
    EXPECT_EQ(Pixel(101, 101), 4); // the fill stops at the outline
    EXPECT_EQ(Pixel(115, 114), 4);
}

} // namespace
