// Üben: the learner computes the sheet of a task and the program judges each result. The task
// number is asked first (RETURN draws a new one); the task's values stand on the sheet as the
// sample page shows its own; then the results of the sheet's exercise table are asked one by
// one, each in its field, with up to three tries, a diagnosis, the row's numbers as help and the
// result shown after the third wrong try; an answer that is no number costs no try, RETURN
// alone twice leaves for the main menu as the bar's "RETURN = zurück" says. Each result gets a mark
// of its tries; the score is the points of all of them.
#pragma once

#include <string>

#include "lessons/lesson_sheet.h"
#include "model/answer.h"
#include "model/values.h"
#include "ui/state.h"

namespace lessons {

extern const char* const kTaskNumberPrompt;
extern const char* const kTaskNumberHelp;
extern const char* const kLeaveTaskLine;

// A new task number (1 to 9999) from the seed, the next one of its sequence.
int NewTaskNumber(ui::TaskNumbers& numbers);
// The prompt line asks the task number: a number from 1 to 9999, or RETURN for a new one.
int AskTaskNumber(SheetContext& ctx);

// How the result was found: at which try (1 to 3), or shown by the program.
struct AskedMark {
    int tries = 0;
    bool shown = false;
};
struct ExerciseScore {
    int points = 0, maxPoints = 0;
};

// The result an answer is judged against, for the computed quantities.
model::Expected ExpectedOf(const AskedResult& asked, const model::Quantities& q);
// The unit the prompt names and the field shows ("kΩ"; the unit formatter's for `kind`).
std::string UnitOf(const AskedResult& asked, const model::Quantities& q);
// The result as the sheet's field shows it, with its unit ("3.0kΩ", "183").
std::string ShownValue(const AskedResult& asked, const model::Quantities& q);
// "Berechnen Sie Ra in kΩ:" ("Berechnen Sie vu:" for a pure number).
std::string AskLine(const AskedResult& asked, const model::Quantities& q);
// The mark beside a result: "√", "√2", "√3" for the try that found it, "x" when shown.
std::string MarkText(const AskedMark& mark);

// The dimensioning of the task as an exercise: ctx holds the task's values, shown by the sample
// page. The sheet is worked out, then every asked row is hidden and asked in order. Returns the
// score; the sheet ends as the worked sheet with the marks beside the results.
ExerciseScore RunExercise(const LessonSheet& sheet, SheetContext& ctx, int number);
// The score in the prompt line ("Ergebnis: 21 von 24 Punkten"), read until a key is pressed.
void ShowScore(const SheetContext& ctx, const ExerciseScore& score);

} // namespace lessons
