// Lesson 6s: the common-base stage whose base is biased by the voltage divider R1/Rq.
#pragma once

#include "lessons/lesson_sheet.h"

namespace lessons {

extern const LessonSheet kLesson6s;

} // namespace lessons
