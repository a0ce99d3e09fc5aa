// The lesson frame: the sixteen steps every circuit lesson runs through, driven by the lesson's
// table row (title, schematic, placement, own copy of the m/w key, pages). The bars and panels
// it draws are tables; the arrow keys open the signal views and the lesson's hint and formula
// pages while the lesson is shown.
#include "app/lesson_frame.h"

#include <functional>

#include "app/menu.h"
#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "views/views.h"

namespace app {

using namespace ui;

namespace {

// clang-format off
// Frame panels: kind, x1, y1, x2, y2, role, font, spacing, text (texts at (x1, y1)).
const BarStep kFramePanels[] = {
    {BarStep::Line, 0,   16,  418, 16,  &ui::Theme::FgColour},                       // under the title
    {BarStep::Text, 424, 3,   0,   0,   &ui::Theme::FgColour, 31, 1, "Schaltung:"},
    {BarStep::Box,  420, 0,   495, 16,  &ui::Theme::FgColour},
    {BarStep::Text, 424, 210, 0,   0,   &ui::Theme::FgColour, 31, 1, "Auswahlkriterien:"},
    {BarStep::Box,  420, 207, 541, 223, &ui::Theme::FgColour},
    {BarStep::Box,  0,   0,   639, 479, &ui::Theme::FgColour},                       // outer frame
    {BarStep::Line, 418, 0,   418, 479, &ui::Theme::FgColour},
    {BarStep::Line, 420, 0,   420, 479, &ui::Theme::FgColour},
    {BarStep::Line, 420, 205, 639, 205, &ui::Theme::FgColour},
    {BarStep::Line, 420, 207, 639, 207, &ui::Theme::FgColour},
};

// Choice bar up to the version label, then its two separators.
const BarStep kChoiceBar[] = {
    {BarStep::Line,   1,   464, 638, 464, &ui::Theme::FgColour},
    {BarStep::Filled, 1,   465, 638, 478, &ui::Theme::BgColour},
    {BarStep::Text,   5,   466, 0,   0,   &ui::Theme::AccentColour, 31, 1, "Wählen Sie: Musterbeispiel = m   eigene Werte = w"},
    {BarStep::Key,    472, 466, 487, 477},
    {BarStep::Text,   474, 469, 0,   0,   &ui::Theme::TitleColour,  31, 0, gfx::kGlyphReturnHead},
    {BarStep::Text,   477, 466, 0,   0,   &ui::Theme::TitleColour,  31, 0, "─"},
    {BarStep::Text,   481, 468, 0,   0,   &ui::Theme::TitleColour,  32, 0, "┘"},
    {BarStep::Text,   493, 466, 0,   0,   &ui::Theme::NoteColour,   31, 1, "= zurück"},
};
const BarStep kChoiceBarSeparators[] = {
    {BarStep::Line, 466, 464, 466, 478, &ui::Theme::FgColour},
    {BarStep::Line, 551, 464, 551, 478, &ui::Theme::FgColour},
};

// The choice text alone, for putting it back after the no-values sentence.
const BarStep kChoiceText[] = {
    {BarStep::Filled, 1, 465, 345, 478, &ui::Theme::BgColour},
    {BarStep::Text,   5, 466, 0,   0,   &ui::Theme::AccentColour, 31, 1, "Wählen Sie: Musterbeispiel = m   eigene Werte = w"},
};
const BarStep kNoValuesText[] = {
    {BarStep::Filled, 1, 465, 345, 478, &ui::Theme::BgColour},
};

const BarStep kHintsLegend[] = {
    {BarStep::Text, 371, 466, 0,   0,   &ui::Theme::AccentColour, 31, 1, "Hinweise ="},
    {BarStep::Key,  446, 466, 458, 477},
    {BarStep::Text, 449, 469, 0,   0,   &ui::Theme::TitleColour,  31, 1, gfx::kGlyphKeyRight},
};

const BarStep kNavigationBar[] = {
    {BarStep::Filled, 1,   465, 460, 478, &ui::Theme::BgColour},
    {BarStep::Text,   5,   466, 0,   0,   &ui::Theme::AccentColour, 31, 1, "weiter mit:     = Oszillogramm"},
    {BarStep::Key,    82,  466, 94,  477},
    {BarStep::Text,   85,  468, 0,   0,   &ui::Theme::TitleColour,  31, 1, gfx::kGlyphKeyUp},
    {BarStep::Line,   203, 464, 203, 478, &ui::Theme::FgColour},
    {BarStep::Text,   213, 466, 0,   0,   &ui::Theme::AccentColour, 31, 1, "Frequenzgang ="},
    {BarStep::Key,    323, 466, 335, 477},
    {BarStep::Text,   326, 469, 0,   0,   &ui::Theme::TitleColour,  31, 1, gfx::kGlyphKeyDown},
    {BarStep::Line,   343, 464, 343, 478, &ui::Theme::FgColour},
    {BarStep::Text,   391, 465, 0,   0,   &ui::Theme::AccentColour, 32, 0, "Hinweise =>"},
    {BarStep::Text,   368, 471, 0,   0,   &ui::Theme::AccentColour, 32, 0, "<= Formeln"},
    {BarStep::Key,    447, 466, 459, 477},
    {BarStep::Text,   450, 469, 0,   0,   &ui::Theme::TitleColour,  31, 1, gfx::kGlyphKeyRight},
    {BarStep::Key,    352, 466, 364, 477},
    {BarStep::Text,   355, 469, 0,   0,   &ui::Theme::TitleColour,  31, 1, gfx::kGlyphKeyLeft},
};

// Where the schematic of a lesson stands.
struct PlacementValues {
    float ui::Placement::* xVar;
    float ui::Placement::* yVar;
    float x, y, labelCol, labelRow;
};
const PlacementValues kCircuits1To5Placement = {&ui::Placement::OriginX, &ui::Placement::OriginY, 427, 17, 55, 3};
const PlacementValues kCircuit6Placement     = {&ui::Placement::PenX,    &ui::Placement::PenY,    420, 0,  53, 1};
// clang-format on

constexpr int kExamplePromptX = 350, kPromptLineY = 466;

void Run(runtime::Page page) {
    if (page != nullptr) {
        page();
    }
}

void SetPlacement(Placement placement) {
    const PlacementValues& values =
        placement == Placement::Circuit6 ? kCircuit6Placement : kCircuits1To5Placement;
    ui::Program().placement.*values.xVar = values.x;
    ui::Program().placement.*values.yVar = values.y;
    ui::Program().placement.LabelCol = values.labelCol;
    ui::Program().placement.LabelRow = values.labelRow;
}

bool IsExampleChoice(const std::string& key) {
    return key == "m" || key == "M" || key == "w" || key == "W";
}

// Without m or w the dimensioning page works on the values held from earlier; before any value
// page has run they are all 0 and every formula would divide by zero. UB is set by every value
// page and never left at 0, so it tells.
bool NoDesignValuesYet() {
    return ui::Quantities().UB == 0.0f;
}

// The m/w wait: RETURN leaves for the main menu; any other key is echoed and taken, unless it
// is neither m nor w while there are no values to dimension, then the sentence says so and the
// key is asked again.
void WaitForExample() {
    bool sentenceShown = false;
    for (;;) {
        ui::Program().nav.ExampleKey.clear();
        ui::Program().nav.ExampleKey = BlinkForKey({.x = kExamplePromptX,
                                                    .y = kPromptLineY,
                                                    .font = 31,
                                                    .spacing = 1,
                                                    .questionColour = ui::Colours().AccentColour,
                                                    .invertedColour = ui::Colours().AccentColour,
                                                    .eraseColour = ui::Colours().BgColour});
        if (ui::Program().nav.ExampleKey == "\r") {
            EnterMainMenu();
        }
        if (IsExampleChoice(ui::Program().nav.ExampleKey) || !NoDesignValuesYet()) {
            break;
        }
        if (!sentenceShown) {
            DrawBarSteps(kNoValuesText);
            runtime::KitText(kPromptLineY, 5, ui::Colours().PromptColour1, 31, 1,
                             kNoValuesSentence);
            sentenceShown = true;
        }
    }
    if (sentenceShown) {
        DrawBarSteps(kChoiceText);
    }
    runtime::KitText(kPromptLineY, kExamplePromptX, ui::Colours().AccentColour, 31, 1,
                     ui::Program().nav.ExampleKey);
}

// Loops until a key is waiting (the arrow keys are served meanwhile), then takes that key.
void FinalWait() {
    while (!runtime::KeyWaiting()) {
        runtime::ServeEvents();
    }
    while (runtime::ReadKey().empty()) {
        runtime::ServeEvents();
    }
}

} // namespace

const char* const kNoValuesSentence = "Noch keine Werte: bitte m oder w wählen!";

void DrawFramePanels() {
    DrawBarSteps(kFramePanels);
}

void DrawChoiceBar() {
    DrawBarSteps(kChoiceBar);
    DrawVersionLabel();
    DrawBarSteps(kChoiceBarSeparators);
}

void DrawHintsLegend() {
    DrawBarSteps(kHintsLegend);
}

void DrawNavigationBar() {
    DrawBarSteps(kNavigationBar);
}

void ClearPromptLine() {
    runtime::FilledBox(1, 465, 460, 478, ui::Colours().BgColour);
}

void StartLesson(std::string_view id) {
    const Lesson* lesson = FindLesson(id);
    if (lesson == nullptr) {
        EnterMainMenu();
    }
    RunLesson(*lesson);
}

void RunLesson(const Lesson& lesson) {
    runtime::ArmKey(runtime::kKeyUp);
    runtime::ArmKey(runtime::kKeyLeft);
    runtime::ArmKey(runtime::kKeyRight);
    runtime::ArmKey(runtime::kKeyDown);
    runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
    runtime::ClearScreen();

    ui::Program().nav.CircuitTitle = lesson.title;
    runtime::KitText(0, 5, ui::Colours().TitleColour, 34, lesson.titleSpacing,
                     ui::Program().nav.CircuitTitle);
    DrawFramePanels();
    DrawChoiceBar();

    SetPlacement(lesson.placement);
    Run(lesson.schematic);
    Run(lesson.explain);
    DrawHintsLegend();
    runtime::BindKey(runtime::kKeyRight, lesson.hints);

    WaitForExample();
    std::string& copy = lesson.ownExampleKey != nullptr ? ui::Program().nav.*lesson.ownExampleKey
                                                        : ui::Program().nav.ExampleKey;
    copy = ui::Program().nav.ExampleKey;
    ui::Program().lesson = {lesson.id, false};
    if (copy == "m" || copy == "M") {
        Run(lesson.sample);
    }
    if (copy == "w" || copy == "W") {
        Run(lesson.ownValues);
    }
    if (const std::function<void()> watch = ui::Program().watch.valuesGiven) {
        watch();
    }
    Run(lesson.dimension);

    DrawNavigationBar();
    runtime::BindKey(runtime::kKeyUp, views::Oscillogram);
    runtime::BindKey(runtime::kKeyLeft, lesson.formula);
    runtime::BindKey(runtime::kKeyDown, views::FrequencyResponse);
    runtime::BindKey(runtime::kKeyRight, lesson.hints);

    ui::Program().lesson.sheetFinished = true;
    FinalWait();
    EnterMainMenu();
}

} // namespace app
