// The lesson frame with a lesson row of its own whose pages count their calls: the steps, the
// m/w wait, the bars and panels, the placement values and the arrow keys; and the labels a
// schematic gets from the way it was reached.
#include <gtest/gtest.h>

#include <string>

#include "app/lesson_frame.h"
#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "harness.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;

struct Placed {
    float originX, originY, penX, penY;
};

struct Calls {
    int schematic = 0, explain = 0, sample = 0, ownValues = 0, dimension = 0, hints = 0;
    int formula = 0, otherRight = 0;
    Placed placed{};                 // the placement kept for the lesson pages
    schematics::Placement drawnAt{}; // the placement the schematic was given
    schematics::Labels labels{};
    bool rebindRight = false; // the sample page binds the right arrow elsewhere (lesson 4 does)
};
Calls gCalls;

void OtherRight() {
    ++gCalls.otherRight;
}
void Schematic(const schematics::Placement& at, const schematics::Labels& labels) {
    ++gCalls.schematic;
    gCalls.drawnAt = at;
    gCalls.labels = labels;
    gCalls.placed = {ui::Program().placement.OriginX, ui::Program().placement.OriginY,
                     ui::Program().placement.PenX, ui::Program().placement.PenY};
}
void Explain(lessons::SheetContext&) {
    ++gCalls.explain;
}
void Sample(lessons::SheetContext&) {
    ++gCalls.sample;
    if (gCalls.rebindRight) {
        runtime::BindKey(runtime::kKeyRight, OtherRight);
    }
}
void OwnValues(lessons::SheetContext&) {
    ++gCalls.ownValues;
}
void Dimension(lessons::SheetContext&) {
    ++gCalls.dimension;
}
void Hints() {
    ++gCalls.hints;
}
void Formula() {
    ++gCalls.formula;
}

constexpr const char kTitle[] = "Emitterschaltung mit Rv zur Stromansteuerung";

const lessons::Stage kDimension[] = {{.before = Dimension}};

app::Lesson TestLesson(lessons::SchematicPlace place = lessons::SchematicPlace::Circuits1To5,
                       lessons::Hook ownValues = OwnValues) {
    lessons::LessonSheet sheet = {.id = "t",
                                  .title = kTitle,
                                  .titleSpacing = 1,
                                  .schematic = Schematic,
                                  .place = place,
                                  .supply = lessons::SupplyPlace::AboveUB,
                                  .explain = {.hook = Explain},
                                  .samplePage = {.start = Sample},
                                  .ownPage = {.start = ownValues},
                                  .stages = kDimension};
    return {sheet, {Hints, Formula}};
}

// A fresh program with the given supply voltage held from an earlier lesson (0: none yet).
Outcome RunTestLesson(std::string_view script, float heldUB = 12.0f,
                      lessons::SchematicPlace placement = lessons::SchematicPlace::Circuits1To5) {
    StartProgram();
    ui::Quantities().UB = heldUB;
    const bool rebind = gCalls.rebindRight;
    gCalls = Calls{};
    gCalls.rebindRight = rebind;
    ui::Program().nav.ExampleKey = "unset";
    const app::Lesson lesson = TestLesson(placement);
    return RunScript(script, [&lesson] { app::RunLesson(lesson); });
}

TEST(LessonFrame, ReturnAtTheChoiceLeavesWithoutValuePage) {
    const Outcome run = RunTestLesson("{RET}");
    EXPECT_TRUE(run.backToMenu);
    EXPECT_EQ(gCalls.schematic, 1);
    EXPECT_EQ(gCalls.explain, 1);
    EXPECT_EQ(gCalls.sample + gCalls.ownValues + gCalls.dimension, 0);
    EXPECT_EQ(ui::Program().lesson.id, ""); // no choice taken
}

struct ChoiceCase {
    const char* script;
    int sample, ownValues;
    const char* ownKey;
};

TEST(LessonFrame, KeyChoosesTheValuePageThenDimensions) {
    // clang-format off
    const ChoiceCase cases[] = {
        {"mq", 1, 0, "m"}, {"Mq", 1, 0, "M"}, {"wq", 0, 1, "w"}, {"Wq", 0, 1, "W"},
        {"xq", 0, 0, "x"},   // straight to the dimensioning with the values held
        {"{F3}q", 0, 0, "\0="},
    };
    // clang-format on
    for (const ChoiceCase& c : cases) {
        const Outcome run = RunTestLesson(c.script);
        EXPECT_TRUE(run.backToMenu) << c.script;
        EXPECT_TRUE(run.scriptUsedUp) << c.script;
        EXPECT_EQ(gCalls.sample, c.sample) << c.script;
        EXPECT_EQ(gCalls.ownValues, c.ownValues) << c.script;
        EXPECT_EQ(gCalls.dimension, 1) << c.script;
        EXPECT_EQ(ui::Program().nav.ExampleKey, std::string(c.ownKey, c.script[0] == '{' ? 2 : 1))
            << c.script;
    }
}

TEST(LessonFrame, EchoesTheChoiceAndDrawsTheNavigationBar) {
    const Outcome run = RunTestLesson("m");
    EXPECT_TRUE(run.ended); // at the final wait
    const auto echo = KitEntries("m");
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].x, 350);
    EXPECT_EQ(echo[0].y, 466);
    EXPECT_EQ(echo[0].colour, ui::Colours().AccentColour);
    for (const char* text :
         {"weiter mit:     = Oszillogramm", "Frequenzgang =", "Hinweise =>", "<= Formeln"}) {
        EXPECT_TRUE(HasKitText(text)) << text;
    }
    // The navigation bar's four key boxes with their arrow glyphs.
    for (const char* glyph : {"\x15", "\x16", "\x18"}) {
        const auto entries = KitEntries(glyph);
        ASSERT_EQ(entries.size(), 1u) << static_cast<int>(glyph[0]);
        EXPECT_EQ(entries[0].colour, ui::Colours().TitleColour);
    }
    EXPECT_EQ(KitEntries("\x17").size(), 2u); // the hints legend's and the navigation bar's
}

TEST(LessonFrame, TitleAndPlacementOfCircuits1To5) {
    RunTestLesson("");
    const auto title = KitEntries(kTitle);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].x, 5);
    EXPECT_EQ(title[0].y, 0);
    EXPECT_EQ(title[0].font, 34);
    EXPECT_EQ(title[0].spacing, 1);
    EXPECT_EQ(title[0].colour, ui::Colours().TitleColour);
    EXPECT_EQ(gCalls.placed.originX, 427);
    EXPECT_EQ(gCalls.placed.originY, 17);
    EXPECT_EQ(gCalls.drawnAt.x, 427);
    EXPECT_EQ(gCalls.drawnAt.y, 17);
    EXPECT_EQ(gCalls.drawnAt.labelCol, 55);
    EXPECT_EQ(gCalls.drawnAt.labelRow, 3);
}

TEST(LessonFrame, PlacementOfCircuit6) {
    RunTestLesson("", 12.0f, lessons::SchematicPlace::Circuit6);
    EXPECT_EQ(gCalls.placed.penX, 420);
    EXPECT_EQ(gCalls.placed.penY, 0);
    EXPECT_EQ(gCalls.drawnAt.labelCol, 53);
    EXPECT_EQ(gCalls.drawnAt.x, 420);
    EXPECT_EQ(gCalls.drawnAt.y, 0);
    EXPECT_EQ(gCalls.drawnAt.labelRow, 1);
}

// The test lesson's id is no circuit: its schematic gets no transistor type, and "+UB" only
// after the keys "u" and "6".
TEST(LessonFrame, GivesTheSchematicTheLabelsOfHowItWasReached) {
    RunTestLesson("");
    EXPECT_FALSE(gCalls.labels.transistorType);
    EXPECT_FALSE(gCalls.labels.supply); // StartProgram leaves MenuKey empty
}

// clang-format off
// circuit, MenuChoice, MenuKey, transistor type shown, "+UB" shown
struct LabelCase {
    int circuit;
    float menuChoice;
    const char* menuKey;
    bool transistorType, supply;
};
const LabelCase kLabelCases[] = {
    {1, 1, "1", true,  false},  // lesson 1 from the main menu
    {4, 4, "4", true,  false},
    {5, 5, "5", true,  false},  // both variants of circuit 5
    {6, 6, "6", true,  true},   // lesson 6v or 6s from the main menu or the overview
    {1, 0, "u", false, true},   // the overview
    {6, 0, "u", false, true},
    {6, 0, "U", false, false},  // the overview after upper-case U
    {3, 0, "s", false, false},  // the stabilisation lesson
    {2, 1, "1", false, false},  // another circuit's lesson
    {0, 0, "u", false, true},   // no circuit at all
};
// clang-format on

TEST(SchematicLabels, FollowMenuChoiceAndMenuKey) {
    for (const LabelCase& c : kLabelCases) {
        ui::Program().nav.MenuChoice = c.menuChoice;
        ui::Program().nav.MenuKey = c.menuKey;
        const schematics::Labels labels = app::SchematicLabels(c.circuit);
        EXPECT_EQ(labels.transistorType, c.transistorType) << c.circuit << " " << c.menuKey;
        EXPECT_EQ(labels.supply, c.supply) << c.circuit << " " << c.menuKey;
    }
}

TEST(LessonFrame, PanelsAndChoiceBarPixels) {
    StartProgram();
    ui::ApplyScheme('\r'); // Fg 15, Bg 7, KeyBox 9, KeyFill 15, Title 1
    gCalls = Calls{};
    const app::Lesson lesson = TestLesson();
    RunScript("", [&lesson] { app::RunLesson(lesson); });
    EXPECT_EQ(CountPixels(0, 16, 418, 16, 15), 419);
    EXPECT_EQ(Pixel(419, 16), 0); // the line under the title stops at the divider
    // The dividers run down to the choice bar, which is cleared over them afterwards.
    for (const int x : {418, 420}) {
        EXPECT_EQ(CountPixels(x, 0, x, 464, 15), 465) << x;
        EXPECT_EQ(CountPixels(x, 465, x, 478, 15), 0) << x;
        EXPECT_EQ(Pixel(x, 479), 15) << x;
    }
    EXPECT_EQ(CountPixels(419, 17, 419, 463, 0), 447);
    EXPECT_EQ(CountPixels(421, 205, 639, 205, 15), 219);
    EXPECT_EQ(CountPixels(421, 207, 639, 207, 15), 219);
    EXPECT_EQ(CountPixels(421, 206, 638, 206, 0), 218);
    EXPECT_EQ(CountPixels(495, 0, 495, 16, 15), 17);    // box around "Schaltung:"
    EXPECT_EQ(CountPixels(541, 207, 541, 223, 15), 17); // box around "Auswahlkriterien:"
    // Choice bar: its line, the cleared bar, the separators and the RETURN key box.
    EXPECT_EQ(CountPixels(1, 464, 638, 464, 15), 638);
    EXPECT_EQ(CountPixels(1, 465, 4, 478, 7), Area(1, 465, 4, 478));
    EXPECT_EQ(CountPixels(466, 464, 466, 478, 15), 15);
    EXPECT_EQ(CountPixels(551, 464, 551, 478, 15), 15);
    EXPECT_EQ(CountPixels(472, 466, 487, 466, 9), 16);
    EXPECT_EQ(CountPixels(472, 466, 472, 477, 9), 12);
    EXPECT_EQ(CountPixels(487, 466, 487, 477, 9), 12);
    EXPECT_EQ(Pixel(473, 467), 15);
    EXPECT_GT(CountPixels(473, 467, 486, 476, 1), 5); // the RETURN sign inside
    EXPECT_EQ(CountPixels(473, 467, 486, 476, 15) + CountPixels(473, 467, 486, 476, 1),
              Area(473, 467, 486, 476));
    // The hints legend's key box, filled, with the right arrow inside.
    EXPECT_EQ(CountPixels(446, 466, 458, 466, 9), 13);
    EXPECT_EQ(CountPixels(447, 467, 457, 476, 15) + CountPixels(447, 467, 457, 476, 1),
              Area(447, 467, 457, 476));
    EXPECT_GT(CountPixels(447, 467, 457, 476, 1), 5);
}

TEST(LessonFrame, ArrowsDuringTheFinalWaitOpenTheirPages) {
    const Outcome run = RunTestLesson("m{RIGHT}{LEFT}{RIGHT}{UP}{DOWN}q");
    EXPECT_TRUE(run.backToMenu);
    EXPECT_TRUE(run.scriptUsedUp);
    EXPECT_EQ(gCalls.hints, 2);
    EXPECT_EQ(gCalls.formula, 1);
}

TEST(LessonFrame, AnArrowDoesNotEndTheFinalWait) {
    const Outcome run = RunTestLesson("m{LEFT}");
    EXPECT_TRUE(run.ended); // still waiting when the script runs out
    EXPECT_FALSE(run.backToMenu);
    EXPECT_EQ(gCalls.formula, 1);
}

TEST(LessonFrame, ReturnAtTheFinalWaitEndsTheLesson) {
    const Outcome run = RunTestLesson("m{RET}");
    EXPECT_TRUE(run.backToMenu);
    EXPECT_TRUE(run.scriptUsedUp);
}

// Only the right arrow is bound while the choice waits; the left arrow is armed but has no page
// of this lesson yet, and its press does not reach the choice.
TEST(LessonFrame, RightArrowOpensTheHintsAlreadyAtTheChoice) {
    const Outcome run = RunTestLesson("{RIGHT}{LEFT}mq");
    EXPECT_TRUE(run.backToMenu);
    EXPECT_EQ(gCalls.hints, 1);
    EXPECT_EQ(gCalls.formula, 0);
    EXPECT_EQ(ui::Program().nav.ExampleKey, "m");
}

TEST(LessonFrame, RightArrowIsBoundToTheHintsAgainAfterTheValuePage) {
    gCalls.rebindRight = true;
    const Outcome run = RunTestLesson("m{RIGHT}q");
    gCalls.rebindRight = false;
    EXPECT_TRUE(run.backToMenu);
    EXPECT_EQ(gCalls.hints, 1);
    EXPECT_EQ(gCalls.otherRight, 0);
}

// The arrow pages an earlier lesson bound.
struct EarlierCalls {
    int up = 0, left = 0, down = 0;
};
EarlierCalls gEarlier;
void EarlierUp() {
    ++gEarlier.up;
}
void EarlierLeft() {
    ++gEarlier.left;
}
void EarlierDown() {
    ++gEarlier.down;
}

// A value page that waits for a key as the own-values pages do; the arrows pressed meanwhile are
// served at its step boundaries.
void WaitingOwnValues(lessons::SheetContext&) {
    ++gCalls.ownValues;
    while (runtime::ReadKey().empty()) {
        runtime::ServeEvents();
    }
}

// Runs the test lesson after an earlier lesson has left its arrow pages bound.
Outcome RunAfterEarlierLesson(std::string_view script) {
    StartProgram();
    ui::Quantities().UB = 12.0f;
    const std::pair<int, runtime::Page> earlier[] = {{runtime::kKeyUp, EarlierUp},
                                                     {runtime::kKeyLeft, EarlierLeft},
                                                     {runtime::kKeyDown, EarlierDown}};
    for (const auto& [key, page] : earlier) {
        runtime::ArmKey(key);
        runtime::BindKey(key, page);
    }
    gCalls = Calls{};
    gEarlier = EarlierCalls{};
    const app::Lesson lesson = TestLesson(lessons::SchematicPlace::Circuits1To5, WaitingOwnValues);
    return RunScript(script, [&lesson] { app::RunLesson(lesson); });
}

TEST(LessonFrame, AnEarlierLessonsArrowPagesStayClosedUntilTheLessonBindsItsOwn) {
    const Outcome run = RunAfterEarlierLesson("{UP}{LEFT}{DOWN}w{UP}{LEFT}{DOWN}a{LEFT}q");
    EXPECT_TRUE(run.backToMenu);
    EXPECT_TRUE(run.scriptUsedUp);
    EXPECT_EQ(gCalls.ownValues, 1);
    EXPECT_EQ(gEarlier.up + gEarlier.left + gEarlier.down, 0);
    EXPECT_EQ(gCalls.formula, 1); // the lesson's own, at the final wait
    // The lesson's own views are bound to up and down.
    for (const int key : {runtime::kKeyUp, runtime::kKeyDown}) {
        EXPECT_NE(runtime::BoundPage(key), nullptr) << key;
        EXPECT_NE(runtime::BoundPage(key), &EarlierUp) << key;
        EXPECT_NE(runtime::BoundPage(key), &EarlierDown) << key;
    }
}

// Left before it bound its pages, the lesson gives the earlier ones back: the main menu still
// opens the views of the last finished lesson.
TEST(LessonFrame, ALessonLeftEarlyKeepsTheEarlierArrowPages) {
    // RETURN at the m/w wait; the program's end while the lesson waits there.
    for (const char* script : {"{RET}", ""}) {
        RunAfterEarlierLesson(script);
        EXPECT_EQ(runtime::BoundPage(runtime::kKeyUp), &EarlierUp) << script;
        EXPECT_EQ(runtime::BoundPage(runtime::kKeyLeft), &EarlierLeft) << script;
        EXPECT_EQ(runtime::BoundPage(runtime::kKeyDown), &EarlierDown) << script;
        EXPECT_EQ(gEarlier.up + gEarlier.left + gEarlier.down, 0) << script;
    }
}

// Before any value page has run, a key other than m and w would dimension all-zero values: the
// choice line says so and the key is asked again.
TEST(LessonFrame, WithoutValuesTheChoiceIsAskedAgain) {
    Outcome run = RunTestLesson("x", 0.0f);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(gCalls.dimension, 0);
    const auto sentence = KitEntries(app::kNoValuesSentence);
    ASSERT_EQ(sentence.size(), 1u);
    EXPECT_EQ(sentence[0].x, 5);
    EXPECT_EQ(sentence[0].y, 466);
    EXPECT_EQ(sentence[0].colour, ui::Colours().PromptColour1);
    EXPECT_FALSE(HasKitText("x")); // not echoed

    run = RunTestLesson("x{F3}wq", 0.0f);
    EXPECT_TRUE(run.backToMenu);
    EXPECT_EQ(gCalls.ownValues, 1);
    EXPECT_EQ(gCalls.dimension, 1);
    EXPECT_EQ(ui::Program().nav.ExampleKey, "w");
    EXPECT_EQ(KitEntries(app::kNoValuesSentence).size(), 1u);
    EXPECT_EQ(KitEntries("Wählen Sie: Musterbeispiel = m   eigene Werte = w   Üben = ü").size(),
              2u);

    run = RunTestLesson("x{RET}", 0.0f);
    EXPECT_TRUE(run.backToMenu);
    EXPECT_EQ(gCalls.dimension, 0);
}

TEST(LessonFrame, NoValuesSentenceFitsBeforeThePrompt) {
    StartProgram();
    EXPECT_LE(5 + runtime::KitTextWidth(31, 1, app::kNoValuesSentence), 346);
}

// A lesson started from the main menu keeps F1 armed: the notes open over the lesson and, when
// they end, give its screen back (no blank box of the background colour 7 is left).
TEST(LessonFrame, F1ShowsTheNotesOverTheLesson) {
    StartProgram();
    ui::ApplyScheme('\r');
    ui::Quantities().UB = 0;
    runtime::ArmKey(runtime::kKeyF1);
    runtime::BindKey(runtime::kKeyF1, app::NotesPage);
    gCalls = Calls{};
    const app::Lesson lesson = TestLesson();
    const Outcome run = RunScript("{F1}am", [&lesson] { app::RunLesson(lesson); });
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(gCalls.sample, 1);
    // The notes have been and gone: the lesson screen has none of their texts any more.
    EXPECT_FALSE(HasKitText("-> Weiter mit beliebiger Taste !"));
    EXPECT_EQ(CountPixels(1, 342, 638, 462, 7), 0);
}

// Started from the overview F1 is disarmed: at the choice it is a key other than m and w.
TEST(LessonFrame, DisarmedF1IsAnOrdinaryKeyAtTheChoice) {
    StartProgram();
    ui::Quantities().UB = 9.0f;
    runtime::DisarmKey(runtime::kKeyF1);
    runtime::BindKey(runtime::kKeyF1, app::NotesPage);
    gCalls = Calls{};
    ui::Program().nav.ExampleKey.clear();
    const app::Lesson lesson = TestLesson();
    const Outcome run = RunScript("{F1}{F1}", [&lesson] { app::RunLesson(lesson); });
    EXPECT_TRUE(run.backToMenu); // the second F1 ends the final wait
    EXPECT_EQ(ui::Program().nav.ExampleKey, runtime::ExtendedKey(runtime::kScanF1));
    EXPECT_EQ(gCalls.dimension, 1);
    EXPECT_FALSE(HasKitText("-> Weiter mit beliebiger Taste !"));
}

} // namespace
