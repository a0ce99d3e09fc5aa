// Lesson 5v: the common-collector stage (emitter follower) with the base series resistor Rv.
#pragma once

#include "lessons/lesson_sheet.h"

namespace lessons {

extern const LessonSheet kLesson5v;

} // namespace lessons
