// Lesson 4: the common-emitter stage with an unbridged emitter resistor RE (d.c. and a.c.
// feedback) and the base divider R1/Rq.
#pragma once

#include "lessons/lesson_sheet.h"

namespace lessons {

extern const LessonSheet kLesson4;

} // namespace lessons
