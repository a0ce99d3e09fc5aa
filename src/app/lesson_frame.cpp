// The lesson frame: the sixteen steps every circuit lesson runs through, driven by the lesson's
// table row (its sheet, run by the sheet engine, and its arrow keys' pages). The bars and panels
// it draws are tables; the arrow keys open the signal views and the lesson's hint and formula
// pages while the lesson is shown.
#include "app/lesson_frame.h"

#include <array>

#include "app/menu.h"
#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/exercise.h"
#include "lessons/task.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/text_row.h"
#include "views/views.h"

namespace app {

using namespace ui;

namespace {

// clang-format off
// Frame panels: kind, x1, y1, x2, y2 (or an area of ui/layout.h), role, font, spacing, text
// (texts at (x1, y1)).
const TextRow kFramePanels[] = {
    {TextRow::Line, 0,   16,  418, 16,  &ui::Theme::FgColour},                       // under the title
    {TextRow::Text, 424, 3,   0,   0,   &ui::Theme::FgColour, gfx::kFontBar, 1, "Schaltung:"},
    {TextRow::Box,  420, 0,   495, 16,  &ui::Theme::FgColour},
    {TextRow::Text, 424, 210, 0,   0,   &ui::Theme::FgColour, gfx::kFontBar, 1, "Auswahlkriterien:"},
    {TextRow::Box,  420, 207, 541, 223, &ui::Theme::FgColour},
    {TextRow::Box,  0,   0,   639, 479, &ui::Theme::FgColour},                       // outer frame
    {TextRow::Line, 418, 0,   418, 479, &ui::Theme::FgColour},
    {TextRow::Line, 420, 0,   420, 479, &ui::Theme::FgColour},
    {TextRow::Line, 420, 205, 639, 205, &ui::Theme::FgColour},
    {TextRow::Line, 420, 207, 639, 207, &ui::Theme::FgColour},
};

// Choice bar up to the version label, then its two separators.
const TextRow kChoiceBar[] = {
    {TextRow::Line,   1,   464, 638, 464, &ui::Theme::FgColour},
    {TextRow::Filled, ui::PromptLineTo(638),  &ui::Theme::BgColour},
    {TextRow::Text,   5,   466, 0,   0,   &ui::Theme::AccentColour, gfx::kFontBar, 0, "Wählen Sie: Musterbeispiel = m   eigene Werte = w   Üben = ü"},
    {TextRow::Key,    472, 466, 487, 477},
    {TextRow::Text,   474, 469, 0,   0,   &ui::Theme::TitleColour,  gfx::kFontBar, 0, gfx::kGlyphReturnHead},
    {TextRow::Text,   477, 466, 0,   0,   &ui::Theme::TitleColour,  gfx::kFontBar, 0, "─"},
    {TextRow::Text,   481, 468, 0,   0,   &ui::Theme::TitleColour,  gfx::kFontSmall, 0, "┘"},
    {TextRow::Text,   493, 466, 0,   0,   &ui::Theme::NoteColour,   gfx::kFontBar, 1, "= zurück"},
};
const TextRow kChoiceBarSeparators[] = {
    {TextRow::Line, 466, 464, 466, 478, &ui::Theme::FgColour},
    {TextRow::Line, 551, 464, 551, 478, &ui::Theme::FgColour},
};

// The choice text alone, for putting it back after the no-values sentence.
const TextRow kChoiceText[] = {
    {TextRow::Filled, ui::PromptLineTo(345), &ui::Theme::BgColour},
    {TextRow::Text,   5, 466, 0,   0,   &ui::Theme::AccentColour, gfx::kFontBar, 0, "Wählen Sie: Musterbeispiel = m   eigene Werte = w   Üben = ü"},
};
const TextRow kNoValuesText[] = {
    {TextRow::Filled, ui::PromptLineTo(345), &ui::Theme::BgColour},
};

const TextRow kHintsLegend[] = {
    {TextRow::Text, 371, 466, 0,   0,   &ui::Theme::AccentColour, gfx::kFontBar, 1, "Hinweise ="},
    {TextRow::Key,  446, 466, 458, 477},
    {TextRow::Text, 449, 469, 0,   0,   &ui::Theme::TitleColour,  gfx::kFontBar, 1, gfx::kGlyphKeyRight},
};

const TextRow kNavigationBar[] = {
    {TextRow::Filled, ui::kPromptLine,        &ui::Theme::BgColour},
    {TextRow::Text,   5,   466, 0,   0,   &ui::Theme::AccentColour, gfx::kFontBar, 1, "weiter mit:     = Oszillogramm"},
    {TextRow::Key,    82,  466, 94,  477},
    {TextRow::Text,   85,  468, 0,   0,   &ui::Theme::TitleColour,  gfx::kFontBar, 1, gfx::kGlyphKeyUp},
    {TextRow::Line,   203, 464, 203, 478, &ui::Theme::FgColour},
    {TextRow::Text,   213, 466, 0,   0,   &ui::Theme::AccentColour, gfx::kFontBar, 1, "Frequenzgang ="},
    {TextRow::Key,    323, 466, 335, 477},
    {TextRow::Text,   326, 469, 0,   0,   &ui::Theme::TitleColour,  gfx::kFontBar, 1, gfx::kGlyphKeyDown},
    {TextRow::Line,   343, 464, 343, 478, &ui::Theme::FgColour},
    {TextRow::Text,   391, 465, 0,   0,   &ui::Theme::AccentColour, gfx::kFontSmall, 0, "Hinweise =>"},
    {TextRow::Text,   368, 471, 0,   0,   &ui::Theme::AccentColour, gfx::kFontSmall, 0, "<= Formeln"},
    {TextRow::Key,    447, 466, 459, 477},
    {TextRow::Text,   450, 469, 0,   0,   &ui::Theme::TitleColour,  gfx::kFontBar, 1, gfx::kGlyphKeyRight},
    {TextRow::Key,    352, 466, 364, 477},
    {TextRow::Text,   355, 469, 0,   0,   &ui::Theme::TitleColour,  gfx::kFontBar, 1, gfx::kGlyphKeyLeft},
};

// clang-format on

constexpr int kExamplePromptX = 350, kPromptLineY = ui::kBarTextY;

// The circuit number of a lesson id ("1" ... "6s"), 0 for any other.
int CircuitOf(const char* id) {
    return id[0] >= '1' && id[0] <= '6' ? id[0] - '0' : 0;
}

// The circuit the signal views draw for: MenuChoice when it is 1 to 6, else 0.
int ViewCircuit() {
    for (int circuit = 1; circuit <= 6; ++circuit) {
        if (ui::Program().nav.MenuChoice == circuit) {
            return circuit;
        }
    }
    return 0;
}

// The pages of the up and down arrows: the views of the current circuit's values.
void OscillogramPage() {
    views::Oscillogram(ViewCircuit(), ui::Quantities());
}
void FrequencyResponsePage() {
    views::FrequencyResponse(ViewCircuit(), ui::Quantities());
}

bool IsExerciseChoice(std::string_view key) {
    return key == "ü" || key == "Ü" || key == "u" || key == "U";
}

bool IsExampleChoice(const std::string& key) {
    return key == "m" || key == "M" || key == "w" || key == "W" || IsExerciseChoice(key);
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
                                                    .font = gfx::kFontBar,
                                                    .spacing = 1,
                                                    .questionColour = ui::Colours().AccentColour,
                                                    .invertedColour = ui::Colours().AccentColour,
                                                    .eraseColour = ui::Colours().BgColour});
        if (ui::Program().nav.ExampleKey == "\r") {
            ui::EnterMainMenu();
        }
        if (IsExampleChoice(ui::Program().nav.ExampleKey) || !NoDesignValuesYet()) {
            break;
        }
        if (!sentenceShown) {
            ui::DrawRows(kNoValuesText);
            runtime::KitText(5, kPromptLineY, ui::Colours().PromptColour1, gfx::kFontBar, 1,
                             kNoValuesSentence);
            sentenceShown = true;
        }
    }
    if (sentenceShown) {
        ui::DrawRows(kChoiceText);
    }
    EchoChoice(ui::Program().nav.ExampleKey);
}

// The arrow keys' pages of whatever ran before the lesson. Until the lesson binds its own
// pages its arrows have none, so that no earlier lesson's formula page or views open over its
// sheet (an armed key without a page does nothing). A lesson left before it bound them puts the
// earlier pages back, and the main menu offers the views of the last finished lesson as before.
class EarlierArrowPages {
public:
    EarlierArrowPages() {
        for (size_t i = 0; i < kArrows.size(); ++i) {
            earlier_[i] = runtime::BoundPage(kArrows[i]);
            runtime::BindKey(kArrows[i], nullptr);
        }
    }
    ~EarlierArrowPages() {
        if (!bound_) {
            for (size_t i = 0; i < kArrows.size(); ++i) {
                runtime::BindKey(kArrows[i], earlier_[i]);
            }
        }
    }
    EarlierArrowPages(const EarlierArrowPages&) = delete;
    EarlierArrowPages& operator=(const EarlierArrowPages&) = delete;
    // The lesson bound all four arrows to its own pages.
    void Replaced() { bound_ = true; }

private:
    static constexpr std::array<int, 4> kArrows = {runtime::kKeyUp, runtime::kKeyLeft,
                                                   runtime::kKeyRight, runtime::kKeyDown};
    std::array<runtime::Page, 4> earlier_{};
    bool bound_ = false;
};

// → while the value pages and the dimensioning ask: the running lesson's hints page, over a hint
// panel whose pixels are kept first, so that the value page can put them back before its next
// hint (a second → before that keeps the pixels of the first).
void HintsPageOverEntry() {
    ui::ProgramState& program = ui::Program();
    const Lesson* lesson = FindLesson(program.lesson.id);
    if (lesson == nullptr || lesson->arrows.hints == nullptr) {
        return;
    }
    if (program.texts.HintPanelUnderHints.empty()) {
        program.texts.HintPanelUnderHints = ui::CopyArea(ui::kHintPanel);
    }
    lesson->arrows.hints();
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

void EchoChoice(std::string_view key) {
    runtime::KitText(kExamplePromptX, kPromptLineY, ui::Colours().AccentColour, gfx::kFontBar, 1,
                     key);
}

void DrawFramePanels() {
    ui::DrawRows(kFramePanels);
}

void DrawChoiceBar() {
    ui::DrawRows(kChoiceBar);
    ui::DrawVersionLabel();
    ui::DrawRows(kChoiceBarSeparators);
}

void DrawHintsLegend() {
    ui::DrawRows(kHintsLegend);
}

void DrawNavigationBar() {
    ui::DrawRows(kNavigationBar);
}

schematics::Labels SchematicLabels(int circuit) {
    const ui::Navigation& nav = ui::Program().nav;
    return {.transistorType = circuit >= 1 && nav.MenuChoice == circuit,
            .supply = nav.MenuKey == "u" || nav.MenuKey == "6"};
}

void StartLesson(std::string_view id) {
    const Lesson* lesson = FindLesson(id);
    if (lesson == nullptr) {
        ui::EnterMainMenu();
    }
    RunLesson(*lesson);
}

lessons::SheetContext ShowLesson(const Lesson& lesson) {
    runtime::ArmKey(runtime::kKeyUp);
    runtime::ArmKey(runtime::kKeyLeft);
    runtime::ArmKey(runtime::kKeyRight);
    runtime::ArmKey(runtime::kKeyDown);
    runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
    runtime::ClearScreen();

    runtime::KitText(5, 0, ui::Colours().TitleColour, gfx::kFontTitle, lesson.titleSpacing,
                     lesson.title);
    DrawFramePanels();
    DrawChoiceBar();

    const schematics::Placement at = lessons::PlaceSchematic(ui::Program().placement, lesson.place);
    if (lesson.schematic != nullptr) {
        lesson.schematic(at, SchematicLabels(CircuitOf(lesson.id)));
    }
    lessons::SheetContext ctx = lessons::ContextOf(ui::Program(), lesson, false);
    lessons::RunExplainPage(lesson, ctx);
    DrawHintsLegend();
    runtime::BindKey(runtime::kKeyRight, lesson.arrows.hints);
    return ctx;
}

void RunValuePage(const Lesson& lesson, lessons::SheetContext& ctx, std::string_view choice) {
    ui::Program().lesson = {lesson.id, false};
    runtime::BindKey(runtime::kKeyRight, HintsPageOverEntry);
    ctx.sample = choice == "m" || choice == "M";
    if (ctx.sample) {
        lessons::RunSamplePage(lesson, ctx);
    }
    if (choice == "w" || choice == "W") {
        lessons::RunOwnValuesPage(lesson, ctx);
    }
}

void RunTaskValuePage(const Lesson& lesson, lessons::SheetContext& ctx, int number,
                      const model::Quantities& given) {
    ui::Program().lesson = {lesson.id, false, number};
    runtime::BindKey(runtime::kKeyRight, HintsPageOverEntry);
    ctx.sample = true;
    ctx.given = &given;
    lessons::RunSamplePage(lesson, ctx);
}

void RunTask(const Lesson& lesson, lessons::SheetContext& ctx) {
    const int number = lessons::AskTaskNumber(ctx);
    const lessons::Task task = lessons::DrawTask(lesson, number);
    RunTaskValuePage(lesson, ctx, number, task.given);
    const lessons::ExerciseScore score = lessons::RunExercise(lesson, ctx, number);
    ctx.given = nullptr;
    lessons::ShowScore(ctx, score);
}

void FinishSheet(const Lesson& lesson) {
    DrawNavigationBar();
    runtime::BindKey(runtime::kKeyUp, OscillogramPage);
    runtime::BindKey(runtime::kKeyLeft, lesson.arrows.formulas);
    runtime::BindKey(runtime::kKeyDown, FrequencyResponsePage);
    runtime::BindKey(runtime::kKeyRight, lesson.arrows.hints);
    ui::Program().lesson.sheetFinished = true;
}

void RunLesson(const Lesson& lesson) {
    EarlierArrowPages earlierPages;
    lessons::SheetContext ctx = ShowLesson(lesson);
    WaitForExample();
    if (IsExerciseChoice(ui::Program().nav.ExampleKey)) {
        RunTask(lesson, ctx);
    } else {
        RunValuePage(lesson, ctx, ui::Program().nav.ExampleKey);
        lessons::RunDimensionPage(lesson, ctx);
        lessons::ReportUndefinedResults(lesson, ctx);
    }
    FinishSheet(lesson);
    earlierPages.Replaced();
    FinalWait();
    ui::EnterMainMenu();
}

} // namespace app
