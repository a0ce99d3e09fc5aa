// Lesson 2: the common-emitter stage with d.c. feedback through RE bridged by CE and the base
// divider R1/Rq.
#pragma once

#include "lessons/lesson_sheet.h"

namespace lessons {

extern const LessonSheet kLesson2;

} // namespace lessons
