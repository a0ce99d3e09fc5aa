// Lesson 1: the common-emitter stage whose base current is set by the series resistor Rv.
#pragma once

#include "lessons/lesson_sheet.h"

namespace lessons {

extern const LessonSheet kLesson1;

} // namespace lessons
