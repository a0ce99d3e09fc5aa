// The main menu: the hub every screen returns to. It is drawn from scratch on every visit, waits
// for one key with the blinking prompt and hands over to the chosen screen.
#include "app/menu.h"

#include "app/colours.h"
#include "app/lesson_frame.h"
#include "app/screens.h"
#include "app/stabilisation_lesson.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/text_row.h"

namespace app {

using namespace ui;

namespace {

// clang-format off
// The two bars: kind, x1, y1, x2, y2, role.
const TextRow kMenuBars[] = {
    {TextRow::Filled, 0, 0,   639, 16,  &ui::Theme::FrameColour},  // title bar
    {TextRow::Filled, 0, 463, 639, 479, &ui::Theme::BgColour},     // bottom bar
};

// Title and bottom bar: x, y, font, role, spacing, text.
const TextRow kMenuBarTexts[] = {
    {70,  3,   gfx::kFontBar, &ui::Theme::FgColour, 1, "          >>>>   Verstärkerschaltungen mit bipolaren Transistoren   <<<<        "},
    {220, 466, gfx::kFontBar, &ui::Theme::FgColour, 1, "ein »Tervamolina  «- Programm"},
    {328, 466, gfx::kFontBar, &ui::Theme::FgColour, 1, gfx::kGlyphRecord},
};

// Outer frame and the lines under the title bar, above and below the message panel; drawn in the
// current colour: kind, x1, y1, x2, y2.
const TextRow kMenuFrame[] = {
    {TextRow::Box,  0, 0,   639, 479},
    {TextRow::Line, 0, 16,  639, 16},
    {TextRow::Line, 0, 341, 639, 341},
    {TextRow::Line, 0, 463, 639, 463},
};

// The list, its key legends and the prompt label: x, y, font, role, spacing, text.
const TextRow kMenuList[] = {
    {70,  30,  gfx::kFontBar, &ui::Theme::AccentColour, 1, "*  Schaltungsübersicht                           "},
    {70,  50,  gfx::kFontBar, &ui::Theme::MenuHiColour, 1, "*  Temperaturstabilisierung des Basisstromes bei "},
    {70,  60,  gfx::kFontBar, &ui::Theme::MenuHiColour, 1, "    bipolaren Transistoren                       "},
    {70,  80,  gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Spannungsverstärkerstufe in Emitterschaltung  "},
    {70,  90,  gfx::kFontBar, &ui::Theme::FgColour,     1, "    mit Stromansteuerung über Rv                 "},
    {70,  110, gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Spannungsverstärkerstufe in Emitterschaltung "},
    {70,  120, gfx::kFontBar, &ui::Theme::FgColour,     1, "    mit Gleichstromgegenkopplung über RE/CE     "},
    {70,  140, gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Spannungsverstärkerstufe in Emitterschaltung "},
    {70,  150, gfx::kFontBar, &ui::Theme::FgColour,     1, "    mit Spannungsgegenkopplung Kollektor->Basis "},
    {70,  170, gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Spannungsverstärkerstufe mit Gleich- und     "},
    {70,  180, gfx::kFontBar, &ui::Theme::FgColour,     1, "    Wechselstromgegenkopplung über RE (ohne CE) "},
    {70,  200, gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Kollektorschaltung - Impedanzwandlerstufe    "},
    {70,  210, gfx::kFontBar, &ui::Theme::FgColour,     1, "    alternativ mit Basis-Vorwiderstand          "},
    {69,  220, gfx::kFontBar, &ui::Theme::FgColour,     1, "           oder mit Basis-Spannungsteiler       "},
    {70,  240, gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Spannungsverstärkerstufe in Basisschaltung   "},
    {70,  250, gfx::kFontBar, &ui::Theme::FgColour,     1, "    alternativ mit Basis-Vorwiderstand          "},
    {69,  260, gfx::kFontBar, &ui::Theme::FgColour,     1, "           oder mit Basis-Spannungsteiler       "},
    {70,  280, gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Farbauswahl                                  "},
    {70,  300, gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Hinweise zum Programm"},
    {70,  320, gfx::kFontBar, &ui::Theme::FgColour,     1, "*  Programmende                                 "},
    {440, 30,  gfx::kFontBar, &ui::Theme::AccentColour, 1, "= u"},
    {440, 50,  gfx::kFontBar, &ui::Theme::MenuHiColour, 1, "= s"},
    {440, 80,  gfx::kFontBar, &ui::Theme::FgColour,     1, "= 1"},
    {440, 110, gfx::kFontBar, &ui::Theme::FgColour,     1, "= 2"},
    {440, 140, gfx::kFontBar, &ui::Theme::FgColour,     1, "= 3"},
    {440, 170, gfx::kFontBar, &ui::Theme::FgColour,     1, "= 4"},
    {440, 200, gfx::kFontBar, &ui::Theme::FgColour,     1, "= 5"},
    {440, 240, gfx::kFontBar, &ui::Theme::FgColour,     1, "= 6"},
    {440, 280, gfx::kFontBar, &ui::Theme::FgColour,     1, "= f"},
    {440, 300, gfx::kFontBar, &ui::Theme::FgColour,     1, "= F1"},
    {440, 320, gfx::kFontBar, &ui::Theme::FgColour,     1, "= 0 oder RETURN <┘"},
    {500, 140, gfx::kFontBar, &ui::Theme::AccentColour, 1, "Auswahl:"},
};

// The lines' tap targets: the first and last text row of a line and the key it stands for (the
// targets reach from the list's left edge over its "= key" legend).
struct MenuLineKey {
    int firstY, lastY;
    runtime::KeyPress key;
};
constexpr int kLineTargetLeft = 66, kLineTargetRight = 470, kLineAbove = 2, kLineBelow = 10;
constexpr MenuLineKey kMenuLineKeys[] = {
    {30,  30,  {false, 'u'}},
    {50,  60,  {false, 's'}},
    {80,  90,  {false, '1'}},
    {110, 120, {false, '2'}},
    {140, 150, {false, '3'}},
    {170, 180, {false, '4'}},
    {200, 220, {false, '5'}},
    {240, 260, {false, '6'}},
    {280, 280, {false, 'f'}},
    {300, 300, {true, runtime::kScanF1}},
    {320, 320, {false, '0'}},
};

void AddLineTarget(int firstY, int lastY, runtime::KeyPress key) {
    runtime::AddKeyTarget(kLineTargetLeft, firstY - kLineAbove, kLineTargetRight, lastY + kLineBelow,
                          key);
}

// The v/s choice of circuits 5 and 6: legend lines, prompt line and the two lessons.
struct VariantChoice {
    int legendY1, legendY2, promptY;
    const char* lessonV;
    const char* lessonS;
};
constexpr VariantChoice kCircuit5Choice = {210, 220, 215, "5v", "5s"};
constexpr VariantChoice kCircuit6Choice = {250, 260, 255, "6v", "6s"};
// clang-format on

constexpr int kPromptX = 570, kPromptY = 140;

void DrawMenu() {
    runtime::ClearScreen();
    runtime::ArmKey(runtime::kKeyF1);
    runtime::ArmKey(runtime::kKeyF2);
    runtime::ArmKey(runtime::kKeyUp);
    runtime::ArmKey(runtime::kKeyDown);
    runtime::DisarmKey(runtime::kKeyLeft);
    runtime::DisarmKey(runtime::kKeyRight);
    runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);

    ui::DrawRows(kMenuBars);
    ui::DrawRows(kMenuBarTexts);
    ui::DrawVersionLabel();
    ui::DrawRows(kMenuFrame);
    ui::DrawRows(kMenuList);
    for (const MenuLineKey& line : kMenuLineKeys) {
        AddLineTarget(line.firstY, line.lastY, line.key);
    }

    runtime::BindKey(runtime::kKeyF1, NotesPage);
    runtime::BindKey(runtime::kKeyF2, PrintAdvicePage);
}

// "v" or "s" (lower case only) at the lines of circuit 5 or 6; anything else draws the menu again.
void ChooseVariant(const VariantChoice& choice) {
    runtime::SetColour(ui::Colours().PromptColour2);
    runtime::KitText(332, choice.legendY1, ui::Colours().ChoiceColour, gfx::kFontBar, 1, "= v");
    runtime::KitText(332, choice.legendY2, ui::Colours().ChoiceColour, gfx::kFontBar, 1, "= s");
    AddLineTarget(choice.legendY1, choice.legendY1, runtime::KeyPress{false, 'v'});
    AddLineTarget(choice.legendY2, choice.legendY2, runtime::KeyPress{false, 's'});
    const std::string variantKey = BlinkForKey({.x = 370,
                                                .y = choice.promptY,
                                                .font = gfx::kFontBar,
                                                .spacing = 1,
                                                .questionColour = ui::Colours().ChoiceColour,
                                                .invertedColour = ui::Colours().ChoiceColour,
                                                .eraseColour = ui::Colours().BgColour});
    runtime::Locate(24, 70);
    runtime::PrintText(variantKey);
    runtime::SetColour(ui::Colours().FgColour);
    if (variantKey == "v") {
        StartLesson(choice.lessonV);
    }
    if (variantKey == "s") {
        StartLesson(choice.lessonS);
    }
}

// Lessons of the digit keys 1 to 4.
constexpr const char* kLessonOfDigit[] = {"", "1", "2", "3", "4"};

} // namespace

int KeyNumber(std::string_view key) {
    // The leading digits; a key string that does not start with a digit (letters, RETURN,
    // blank, extended keys) counts as 0. Past nine digits the number stays where it is.
    constexpr int kLargest = 999'999'999;
    int value = 0;
    for (size_t i = 0; i < key.size() && key[i] >= '0' && key[i] <= '9'; ++i) {
        if (value <= (kLargest - 9) / 10) {
            value = value * 10 + (key[i] - '0');
        }
    }
    return value;
}

void RunMainMenu() {
    ui::Program().lesson = {}; // no circuit lesson runs while the menu is shown
    DrawMenu();
    ui::Program().nav.MenuKey = BlinkForKey({.x = kPromptX,
                                             .y = kPromptY,
                                             .font = gfx::kFontBar,
                                             .spacing = 1,
                                             .questionColour = ui::Colours().AccentColour,
                                             .invertedColour = ui::Colours().AccentColour,
                                             .eraseColour = ui::Colours().BgColour});
    ui::Program().nav.MenuChoice = KeyNumber(ui::Program().nav.MenuKey);
    runtime::KitText(kPromptX, kPromptY, ui::Colours().AccentColour, gfx::kFontBar, 1,
                     ui::Program().nav.MenuKey);

    if (ui::Program().nav.MenuKey == "f" || ui::Program().nav.MenuKey == "F") {
        ColourMenu();
    }
    if (ui::Program().nav.MenuKey == "u" || ui::Program().nav.MenuKey == "U") {
        ShowOverview();
    }
    if (ui::Program().nav.MenuKey == "s" || ui::Program().nav.MenuKey == "S") {
        StabilisationLesson();
    }
    if (ui::Program().nav.MenuChoice == 0) {
        ExitConfirmation();
    }
    if (ui::Program().nav.MenuChoice >= 1 && ui::Program().nav.MenuChoice <= 4) {
        StartLesson(kLessonOfDigit[ui::Program().nav.MenuChoice]);
    }
    if (ui::Program().nav.MenuChoice == 5) {
        ChooseVariant(kCircuit5Choice);
    } else if (ui::Program().nav.MenuChoice == 6) {
        ChooseVariant(kCircuit6Choice);
    }
    // 7, 8 and 9 (and a v/s choice that was neither) come back here: the main loop draws the
    // menu again.
}

} // namespace app
