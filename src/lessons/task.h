// Exercise tasks: the design values of task N of a lesson, from lesson and number alone. Each
// value is a round value inside the range the lesson's hints give; a candidate whose values make
// any result of the sheet undefined, negative or too wide for its field is passed over for the
// next candidate of the same number, so that every number from 1 to 9999 gives a task the sheet
// shows as it shows the sample.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lessons/lesson_sheet.h"
#include "model/values.h"

namespace lessons {

constexpr int kFirstTask = 1, kLastTask = 9999;

struct Task {
    const LessonSheet* sheet = nullptr;
    int number = 0;
    int candidate = 0; // how many candidates were passed over
    model::Quantities given;
};

// Whether the values stand in their fields of the sample page and every result of the sheet is
// defined, not negative and fits its cell (the cell's mask, or the unit formatter's mask).
bool TaskFits(const LessonSheet& sheet, const model::Quantities& given);
// Task N (kFirstTask to kLastTask): its first candidate that fits, with TaskFits and on the
// worked sheet as the exercise shows it (every value in its cells, no kit text with the overflow
// sign).
Task DrawTask(const LessonSheet& sheet, int number);
// Whether a design value has a rule for its task value (every lesson's values have one).
bool HasTaskRule(model::QuantityRef value);

// "Aufgabe 5v-0427": the lesson and the number as the task is named on screen and on paper.
std::string TaskName(const LessonSheet& sheet, int number);
// A task number typed at the prompt, 1 to 9999 (blanks around it allowed); nullopt otherwise.
std::optional<int> ParseTaskNumber(std::string_view text);

} // namespace lessons
