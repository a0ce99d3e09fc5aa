// The notes page (F1), the print-advice page (F2) and the exit confirmation, all drawn into the
// message panel of whatever screen is shown, and the key boxes and RETURN sign of the bars.
#include "app/screens.h"

#include "app/menu.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/sheet.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace app {

using namespace ui;

namespace {

using lessons::KitLine;

// clang-format off
// Notes page: x, y, font, role, spacing, text.
const KitLine kNotesLines[] = {
    {5, 343, 35, &ui::Theme::FgColour, 1, "* Das Programm stellt die üblichen Transistor-Grundschaltungen gegenüber, erklärt die wesentlichen Eigen- "},
    {5, 354, 35, &ui::Theme::FgColour, 1, "  schaften, gibt Dimensionierungshinweise, berechnet die Bauelemente,  die Ein- und Ausgangswiderstände   "},
    {5, 365, 35, &ui::Theme::FgColour, 1, "  und die Spannungsverstärkung. Es oszilloskopiert u1 und u2 für maximale Aussteuerung und berechnet"},
    {5, 376, 35, &ui::Theme::FgColour, 1, "  schließlich den Frequenzgang u2=f(f). Auch die Temperaturstabilisierungsmaßnahmen des IB werden erklärt."},
    // Where the program comes from and under which terms it is given.
    {5, 420, 35, &ui::Theme::FgColour, 1, "* Grundschaltungen - ein freies Lernprogramm zu den Grundschaltungen des bipolaren Transistors."},
    {5, 431, 35, &ui::Theme::FgColour, 1, "  Bedienung, Tastenbelegung und Aufbau des Programms beschreibt die Datei README des Projekts,"},
    {5, 441, 35, &ui::Theme::FgColour, 1, "  die Bedingungen für Nutzung und Weitergabe stehen in der Lizenzdatei LICENSE, die ihm beiliegt."},
    {5, 452, 35, &ui::Theme::AccentColour, 1, "Gewährleistung und Haftung sind ausgeschlossen. Alle Rechte, die die Lizenz nicht einräumt, vorbehalten."},
};

// Print-advice page: x, y, font, role, spacing, text.
const KitLine kPrintAdviceLines[] = {
    {5,   343, 32, &ui::Theme::FgColour,     0, "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: Bis Windows 98 mit der 'Druck'-Taste"},
    {5,   353, 32, &ui::Theme::FgColour,     0, "das Bild in den Zwischenspeicher ablegen. Bei Windows 2000 zuerst 'ALT+RETURN', dann 'ALT+Druck', um die Bildschirmseite"},
    {5,   363, 32, &ui::Theme::FgColour,     0, "in den Zwischenspeicher zu laden.   Dann mit Grafikprogramm über über Bearbeiten -> Einfügen aufrufen und bearbeiten."},
    {5,   373, 32, &ui::Theme::FgColour,     0, "Bei Windows XP ist der Bildschirmausdruck über das Programm pcxgrab.exe möglich, dazu:"},
    {5,   383, 32, &ui::Theme::FgColour,     0, "1.  pcxgrab.exe aus dem Internet downloaden."},
    {5,   393, 32, &ui::Theme::FgColour,     0, "2. Kleine Batch-Datei (3 Zeilen) mit Text-Editor (z.B. NOTEPAD.exe)"},
    {5,   403, 32, &ui::Theme::FgColour,     0, "   erstellen, z.B. hier kolvex2.bat benennen und speichern, dann"},
    {5,   413, 32, &ui::Theme::FgColour,     0, "   mit kolvex2.bat das Programm starten, dann"},
    {338, 393, 32, &ui::Theme::TitleColour,  0, "=>  pcxgrab/I"},
    {338, 403, 32, &ui::Theme::TitleColour,  0, "=>  kolvex2.exe"},
    {338, 413, 32, &ui::Theme::TitleColour,  0, "=>  pcxgrab/R"},
    {433, 393, 32, &ui::Theme::AccentColour, 0, "<=  pcxgrab.exe wird gestartet "},
    {433, 403, 32, &ui::Theme::AccentColour, 0, "<=  Tervamolina-Programm wird gestartet"},
    {433, 413, 32, &ui::Theme::AccentColour, 0, "<=  Ende: pcxgrab.exe wird geschlossen."},
    {5,   423, 32, &ui::Theme::FgColour,     0, "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge bestätigt den Vorgang."},
    {5,   433, 32, &ui::Theme::FgColour,     0, "   Die gespeicherten Bildschirmseiten erscheinen mit GRAB_01.PCX - GRAB_02.PCX usw. im gleichen Verzeichnis."},
    {5,   443, 32, &ui::Theme::FgColour,     0, "4. PCX-files mit Grafikprogramm bearbeiten, in *.gif umwandeln o.a."},
    {5,   453, 32, &ui::Theme::AccentColour, 0, "Achtung: pcxgrab.exe + *.bat-Datei + Tervamolina-Progr. müssen im gleichen Verzeichnis stehen."},
};

// The line under both pages that asks for a key.
const KitLine kContinueLine[] = {
    {5, 466, 31, &ui::Theme::AccentColour, 0, "-> Weiter mit beliebiger Taste !"},
};

// Exit confirmation: the question, with a gap for the RETURN sign at (425, 440).
const KitLine kExitQuestion[] = {
    {50, 440, 31, &ui::Theme::PromptColour1, 1, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? "},
};

// Tone signals of the exit confirmation: note, duration in ticks.
struct Tone {
    Note note;
    int ticks;
};
constexpr Tone kExitQuestionTones[] = {{F5, 3}, {A4, 3}, {C6, 5}};
constexpr Tone kFarewellTones[] = {{C6, 3}, {A4, 3}, {F5, 5}};
// clang-format on

void ClearMessagePanel() {
    runtime::FilledBox(1, 342, 638, 462, ui::Colours().BgColour);
}

// Steps shared by the notes and print-advice pages around their texts: the key line, the wait
// for any key, and the blank message panel and bar start they leave behind.
void RunMessagePage(std::span<const KitLine> lines) {
    ClearMessagePanel();
    lessons::DrawKitLines(lines);
    // The key line stands where a lesson's bar has its own texts; the part it covers is
    // cleared first so that it can be read over a lesson too (it is cleared afterwards anyway).
    runtime::FilledBox(1, 465, 200, 478, ui::Colours().BgColour);
    lessons::DrawKitLines(kContinueLine);
    for (;;) {
        ui::Program().nav.ContinueKey = runtime::ReadKey();
        if (!ui::Program().nav.ContinueKey.empty()) {
            break;
        }
        runtime::ServeEvents();
    }
    ClearMessagePanel();
    runtime::FilledBox(1, 464, 200, 478, ui::Colours().BgColour);
}

// A tone's frequency in whole hertz, nearest with ties to even (1046.5 Hz sounds as 1046 Hz).
int ToneHz(Note note) {
    return gfx::RoundCoord(ui::Program().constants.NoteFreq[note]);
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

void KeyBox(int x1, int y1, int x2, int y2) {
    runtime::Box(x1, y1, x2, y2, ui::Colours().KeyBoxColour);
    runtime::Paint(x1 + 1, y1 + 1, ui::Colours().KeyFillColour, ui::Colours().KeyBoxColour);
}

void ReturnSign(int x, int y, int colour) {
    runtime::KitText(y + 3, x, colour, 31, 1, gfx::kGlyphReturnHead);
    runtime::KitText(y, x + 4, colour, 31, 1, "─");
    runtime::KitText(y - 1, x + 10, colour, 31, 1, "┘");
}

void DrawBarSteps(std::span<const BarStep> steps) {
    for (const BarStep& step : steps) {
        const int colour = step.role != nullptr ? ui::Colours().*step.role : gfx::kCurrentColour;
        switch (step.kind) {
        case BarStep::Line:
            runtime::Line(step.x1, step.y1, step.x2, step.y2, colour);
            break;
        case BarStep::Box:
            runtime::Box(step.x1, step.y1, step.x2, step.y2, colour);
            break;
        case BarStep::Filled:
            runtime::FilledBox(step.x1, step.y1, step.x2, step.y2, colour);
            break;
        case BarStep::Key:
            KeyBox(step.x1, step.y1, step.x2, step.y2);
            break;
        case BarStep::Text:
            runtime::KitText(step.y1, step.x1, colour, step.font, step.spacing, step.text);
            break;
        }
        runtime::ServeEvents();
    }
}

void NotesPage() {
    RunMessagePage(kNotesLines);
}

void PrintAdvicePage() {
    RunMessagePage(kPrintAdviceLines);
}

void ExitConfirmation() {
    PlaySignal(kExitQuestionTones);
    lessons::DrawKitLines(kExitQuestion);
    ReturnSign(425, 440, ui::Colours().PromptColour1);
    ui::Program().nav.ExitKey = BlinkForKey({.x = 560,
                                             .y = 440,
                                             .font = 31,
                                             .spacing = 0,
                                             .questionColour = ui::Colours().PromptColour1,
                                             .invertedColour = ui::Colours().PromptColour1,
                                             .eraseColour = ui::Colours().BgColour});
    if (ui::Program().nav.ExitKey == "j" || ui::Program().nav.ExitKey == "J" ||
        ui::Program().nav.ExitKey == "\r") {
        PlaySignal(kFarewellTones);
        EndProgram();
    }
    if (ui::Program().nav.ExitKey == "n" || ui::Program().nav.ExitKey == "N") {
        EnterMainMenu();
    }
    EndProgram(); // any other key ends the program at once, without the farewell
}

} // namespace app
