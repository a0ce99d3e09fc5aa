// Lesson 6v: the common-base stage whose base is fed through the series resistor Rv.
#pragma once

#include "lessons/lesson_sheet.h"

namespace lessons {

extern const LessonSheet kLesson6v;

} // namespace lessons
