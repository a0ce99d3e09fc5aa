// The notes page (F1), the print-advice page (F2) and the exit confirmation, all drawn into the
// message panel of whatever screen is shown.
#include "app/screens.h"

#include <memory>
#include <span>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/text_row.h"

namespace app {

using namespace ui;

namespace {

// clang-format off
// Notes page: x, y, font, role, spacing, text.
const TextRow kNotesLines[] = {
    {5, 343, gfx::kFontText, &ui::Theme::FgColour, 1, "* Das Programm stellt die üblichen Transistor-Grundschaltungen gegenüber, erklärt die wesentlichen Eigen- "},
    {5, 354, gfx::kFontText, &ui::Theme::FgColour, 1, "  schaften, gibt Dimensionierungshinweise, berechnet die Bauelemente,  die Ein- und Ausgangswiderstände   "},
    {5, 365, gfx::kFontText, &ui::Theme::FgColour, 1, "  und die Spannungsverstärkung. Es oszilloskopiert u1 und u2 für maximale Aussteuerung und berechnet"},
    {5, 376, gfx::kFontText, &ui::Theme::FgColour, 1, "  schließlich den Frequenzgang u2=f(f). Auch die Temperaturstabilisierungsmaßnahmen des IB werden erklärt."},
    // Where the program comes from and under which terms it is given.
    {5, 420, gfx::kFontText, &ui::Theme::FgColour, 1, "* Grundschaltungen - ein freies Lernprogramm zu den Grundschaltungen des bipolaren Transistors."},
    {5, 431, gfx::kFontText, &ui::Theme::FgColour, 1, "  Bedienung, Tastenbelegung und Aufbau des Programms beschreibt die Datei README des Projekts,"},
    {5, 441, gfx::kFontText, &ui::Theme::FgColour, 1, "  die Bedingungen für Nutzung und Weitergabe stehen in der Lizenzdatei LICENSE, die ihm beiliegt."},
    {5, 452, gfx::kFontText, &ui::Theme::AccentColour, 1, "Gewährleistung und Haftung sind ausgeschlossen. Alle Rechte, die die Lizenz nicht einräumt, vorbehalten."},
};

// Print-advice page: x, y, font, role, spacing, text. The steps are what this program does
// itself: Alt+G saves the page shown as a PNG file, which any viewer prints.
const TextRow kPrintAdviceLines[] = {
    {5,   343, gfx::kFontSmall, &ui::Theme::FgColour,     0, "Die Auflösung des Programms ist VGA (640*480 Pixel).  Ausdrucken einer Bildschirmseite: Das Programm speichert jede"},
    {5,   353, gfx::kFontSmall, &ui::Theme::FgColour,     0, "Seite selbst als Bilddatei im PNG-Format, genau so, wie sie zu sehen ist; ein weiteres Programm ist dazu nicht nötig."},
    {5,   363, gfx::kFontSmall, &ui::Theme::FgColour,     0, "Das geht auf jeder Seite und während jeder Wartezeit; das Programm selbst bekommt die Tasten nicht zu sehen."},
    {5,   373, gfx::kFontSmall, &ui::Theme::FgColour,     0, "So wird eine Bildschirmseite gespeichert und ausgedruckt:"},
    {5,   383, gfx::kFontSmall, &ui::Theme::FgColour,     0, "1.  Die gewünschte Seite im Programm aufrufen."},
    {5,   393, gfx::kFontSmall, &ui::Theme::FgColour,     0, "2. Die Tasten 'ALT' + 'G' zusammen drücken; jede"},
    {5,   403, gfx::kFontSmall, &ui::Theme::FgColour,     0, "   Seite bekommt die nächste freie Nummer, schon"},
    {5,   413, gfx::kFontSmall, &ui::Theme::FgColour,     0, "   vorhandene Dateien bleiben unberührt:"},
    {338, 393, gfx::kFontSmall, &ui::Theme::TitleColour,  0, "=>  ALT + G"},
    {338, 403, gfx::kFontSmall, &ui::Theme::TitleColour,  0, "=>  ALT + G"},
    {338, 413, gfx::kFontSmall, &ui::Theme::TitleColour,  0, "=>  ALT + G"},
    {433, 393, gfx::kFontSmall, &ui::Theme::AccentColour, 0, "<=  GRAB_01.PNG wird gespeichert"},
    {433, 403, gfx::kFontSmall, &ui::Theme::AccentColour, 0, "<=  GRAB_02.PNG wird gespeichert"},
    {433, 413, gfx::kFontSmall, &ui::Theme::AccentColour, 0, "<=  GRAB_03.PNG usw."},
    {5,   423, gfx::kFontSmall, &ui::Theme::FgColour,     0, "3. Eine kleine Tonfolge bestätigt das Speichern. Ist der Ordner nicht beschreibbar, steht zwei Sekunden lang ein Hinweis unten links."},
    {5,   433, gfx::kFontSmall, &ui::Theme::FgColour,     0, "   Die gespeicherten Bildschirmseiten erscheinen als GRAB_01.PNG - GRAB_02.PNG usw. im aktuellen Verzeichnis."},
    {5,   443, gfx::kFontSmall, &ui::Theme::FgColour,     0, "4. Die PNG-Dateien mit einem Bildbetrachter oder Textprogramm öffnen und drucken."},
    {5,   453, gfx::kFontSmall, &ui::Theme::AccentColour, 0, "Achtung: Mit --export-dir ORDNER beim Programmstart landen die Seiten stattdessen in diesem Ordner."},
};

// In the browser the notes' lines on README and LICENSE and the advice's lines on folders and
// files are these instead: {index in the page's table, the line}. The page's link "Lizenz und
// Quelltext" carries both texts, and a saved page is a download.
struct BrowserLine {
    int index;
    const char* text;
};
constexpr BrowserLine kNotesInBrowser[] = {
    {5, "  Bedienung, Tastenbelegung und Aufbau des Programms beschreibt die README in seinem Quelltext;"},
    {6, "  Lizenz und Quelltext zeigt der gleichnamige Verweis dieser Seite, zum Lesen und Herunterladen."},
};
constexpr BrowserLine kPrintAdviceInBrowser[] = {
    {6,  "   Seite bekommt die nächste freie Nummer und"},
    {7,  "   wird als Download gespeichert:"},
    {14, "3. Eine kleine Tonfolge bestätigt das Speichern; der Browser legt die Seite ab wie jeden anderen Download."},
    {15, "   Die gespeicherten Bildschirmseiten erscheinen als GRAB_01.PNG - GRAB_02.PNG usw. unter den Downloads."},
    {17, "Achtung: Fragt der Browser bei jedem Download nach, ist jede Seite dort einzeln zu bestätigen."},
};

// The line under both pages that asks for a key.
const TextRow kContinueLine[] = {
    {5, 466, gfx::kFontBar, &ui::Theme::AccentColour, 0, "-> Weiter mit beliebiger Taste !"},
};

// Exit confirmation: the question, with a gap for the RETURN sign at (425, 440).
const TextRow kExitQuestion[] = {
    {50, 440, gfx::kFontBar, &ui::Theme::PromptColour1, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "},
};

// The notes of the tone signals and their frequencies in hertz.
enum Note { A4, B4, C5, D5, E5, F5, G5, A5, B5, C6, D6, E6, F6, G6 };
constexpr std::array<float, 14> kNoteFreq = {
    440.0f, 493.88f, 523.25f, 587.33f, 659.26f, 698.46f, 783.99f,
    880.0f, 987.77f, 1046.5f, 1174.7f, 1318.5f, 1396.9f, 1568.0f,
};

// Tone signals of the exit confirmation: note, duration in ticks.
struct Tone {
    Note note;
    int ticks;
};
constexpr Tone kExitQuestionTones[] = {{F5, 3}, {A4, 3}, {C6, 5}};
constexpr Tone kFarewellTones[] = {{C6, 3}, {A4, 3}, {F5, 5}};
// clang-format on

// Steps shared by the notes and print-advice pages around their texts: the key line and the
// wait for any key; then the screen they were opened over is back as it was, and the program
// goes on there.
void RunMessagePage(std::span<const TextRow> lines, std::span<const BrowserLine> inBrowser) {
    // The screen the page covers, given back exactly when it ends.
    const std::unique_ptr<const runtime::ScreenCopy> covered = runtime::CopyScreen();
    ClearMessagePanel();
    std::vector<TextRow> shown(lines.begin(), lines.end());
    if (Program().InBrowser) {
        for (const BrowserLine& line : inBrowser) {
            shown[static_cast<size_t>(line.index)].text = line.text;
        }
    }
    DrawRows(shown);
    // The key line stands where a lesson's bar has its own texts; the part it covers is
    // cleared first so that it can be read over a lesson too.
    ClearArea(PromptLineTo(200));
    DrawRows(kContinueLine);
    for (;;) {
        if (!runtime::ReadKey().empty()) {
            break;
        }
        runtime::ServeEvents();
    }
    runtime::RestoreScreen(*covered);
}

// A tone's frequency in whole hertz, nearest with ties to even (1046.5 Hz sounds as 1046 Hz).
int ToneHz(Note note) {
    return gfx::RoundCoord(kNoteFreq[note]);
}

void PlaySignal(std::span<const Tone> tones) {
    for (const Tone& tone : tones) {
        runtime::PlayTone(ToneHz(tone.note), tone.ticks);
    }
}

[[noreturn]] void EndProgram() {
    runtime::CloseCanvas();
    throw runtime::ProgramEnd{0};
}

} // namespace

void NotesPage() {
    RunMessagePage(kNotesLines, kNotesInBrowser);
}

void PrintAdvicePage() {
    RunMessagePage(kPrintAdviceLines, kPrintAdviceInBrowser);
}

void ExitConfirmation() {
    PlaySignal(kExitQuestionTones);
    DrawRows(kExitQuestion);
    ReturnSign(425, 440, ui::Colours().PromptColour1);
    const std::string exitKey = BlinkForKey({.x = 560,
                                             .y = 440,
                                             .font = gfx::kFontBar,
                                             .spacing = 0,
                                             .questionColour = ui::Colours().PromptColour1,
                                             .invertedColour = ui::Colours().PromptColour1,
                                             .eraseColour = ui::Colours().BgColour});
    if (exitKey == "j" || exitKey == "J" || exitKey == "\r") {
        PlaySignal(kFarewellTones);
        EndProgram();
    }
    if (exitKey == "n" || exitKey == "N") {
        ui::EnterMainMenu();
    }
    EndProgram(); // any other key ends the program at once, without the farewell
}

} // namespace app
