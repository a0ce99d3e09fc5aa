// The common frame of the eight circuit lessons, driven by one table row per lesson: the
// lesson's sheet (lessons/lesson_sheet.h) and the pages its arrow keys open.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lessons/lesson_sheet.h"
#include "runtime/keys.h"
#include "schematics/schematics.h"
#include "ui/state.h"

namespace app {

// A lesson of the table: its sheet (id, title, schematic, pages) and its arrow keys' pages.
struct Lesson : lessons::LessonSheet {
    lessons::ArrowPages arrows;
};

// The lessons that exist (defined in app/lesson_table.cpp).
std::span<const Lesson> Lessons();
const Lesson* FindLesson(std::string_view id);

// Runs the lesson and ends in the main menu. MenuChoice must hold the circuit number. A lesson
// that is not in the table (not built yet) leaves for the main menu at once.
[[noreturn]] void StartLesson(std::string_view id);
// The frame's sixteen steps for one table row: ShowLesson, the m/w wait, RunValuePage, the
// dimensioning and its report of undefined results, FinishSheet and the final wait.
[[noreturn]] void RunLesson(const Lesson& lesson);

// The lesson's screen up to its m/w wait: title, panels, choice bar, schematic, explanation,
// hints legend, the arrows armed and the right arrow bound to the hints page. Returns the
// context the lesson's sheet runs in.
lessons::SheetContext ShowLesson(const Lesson& lesson);
// The key taken at the m/w wait, echoed after the prompt.
void EchoChoice(std::string_view key);
// After the m/w wait: the lesson counts as running (ui::Program().lesson) and the key's value
// page runs, the sample page for m, the own-values page for w, none for any other key.
void RunValuePage(const Lesson& lesson, lessons::SheetContext& ctx, std::string_view choice);
// A task's value page: the lesson counts as running with task `number`, and its values stand on
// the sample page (ctx.given points at them, which the caller keeps alive).
void RunTaskValuePage(const Lesson& lesson, lessons::SheetContext& ctx, int number,
                      const model::Quantities& given);
// After the m/w wait with ü (or u): the task number is asked, the task's values stand on the
// sheet as the sample page shows them, the dimensioning runs as an exercise and its score is
// shown.
void RunTask(const Lesson& lesson, lessons::SheetContext& ctx);
// The finished sheet: the navigation bar and the arrows bound to the views, the formula and
// the hints page.
void FinishSheet(const Lesson& lesson);

// The sentence the m/w wait shows when a key other than m or w would dimension the circuit
// while no design values exist yet; the key is then asked again.
extern const char* const kNoValuesSentence;

// Shared steps of the frame.
void DrawFramePanels();
void DrawChoiceBar();
void DrawHintsLegend();
void DrawNavigationBar();

// The labels a schematic gets from how it was reached: the transistor type in the lesson of its
// own circuit (MenuChoice is the circuit's number), "+UB" of circuits 6v and 6s when the key
// taken by the main menu (or the overview) was "u" or "6".
schematics::Labels SchematicLabels(int circuit);

} // namespace app
