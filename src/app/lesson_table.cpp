// The lessons that exist, one row each: the lesson's sheet and its arrow keys' pages. The frame
// (app/lesson_frame.cpp) runs the sheet through the sheet engine.
#include "app/lesson_frame.h"

#include <array>

#include "lessons/lesson1.h"
#include "lessons/lesson2.h"
#include "lessons/lesson3.h"
#include "lessons/lesson4.h"
#include "lessons/lesson5s.h"
#include "lessons/lesson5v.h"
#include "lessons/lesson6s.h"
#include "lessons/lesson6v.h"
#include "schematics/schematics.h"
#include "ui/state.h"

namespace app {

using namespace lessons;

std::span<const Lesson> Lessons() {
    // Built on first use: the sheets are the lesson files' objects.
    // clang-format off
    static const std::array kLessons = {
        Lesson{kLesson1,  ArrowPagesOf<kLesson1>()},
        Lesson{kLesson2,  ArrowPagesOf<kLesson2>()},
        Lesson{kLesson3,  ArrowPagesOf<kLesson3>()},
        Lesson{kLesson4,  ArrowPagesOf<kLesson4>()},
        Lesson{kLesson5v, ArrowPagesOf<kLesson5v>()},
        Lesson{kLesson5s, ArrowPagesOf<kLesson5s>()},
        Lesson{kLesson6v, ArrowPagesOf<kLesson6v>()},
        Lesson{kLesson6s, ArrowPagesOf<kLesson6s>()},
    };
    // clang-format on
    return kLessons;
}

// Linear search from the first row: "6s" fails against seven ids and matches the eighth. Circuits
// 5 and 6 have rows only with their variant letter, so a caller must pass "5v" or "5s"; a bare "5"
// finds nothing. The result points into the table and must not be deleted.
const Lesson* FindLesson(std::string_view id) {
    // The loop variable has to be a reference, because its address is returned; a copy would be
    // gone once the loop ends.
    for (const Lesson& lesson : Lessons()) {
        // Compares characters and length, not addresses, and is case-sensitive: "5V" does not
        // match "5v". Each row needs a non-null id.
        if (id == lesson.id) {
            // The first match wins, so a second row with the same id would never be reached.
            return &lesson;
        }
    }
    // Reached for an unknown or empty id; callers must test for null before using the row.
    return nullptr;
}

} // namespace app
