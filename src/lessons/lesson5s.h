// Lesson 5s: the common-collector stage (emitter follower) with the base divider R1/Rq.
#pragma once

#include "lessons/lesson_sheet.h"

namespace lessons {

extern const LessonSheet kLesson5s;

} // namespace lessons
