// Lesson 3: the common-emitter stage with d.c. voltage feedback from the collector to the base
// through R1 and the resistor Rq from base to ground.
#pragma once

#include "lessons/lesson_sheet.h"

namespace lessons {

extern const LessonSheet kLesson3;

} // namespace lessons
