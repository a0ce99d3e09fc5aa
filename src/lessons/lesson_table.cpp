// The lessons that exist, one row each: title, schematic, placement, the lesson's own copy of
// the m/w key and its pages. The frame (shell/lesson_frame.cpp) is driven by this table.
#include "shell/lesson_frame.h"

#include <array>

#include "shell/state.h"

namespace shell {

std::span<const Lesson> Lessons() {
    // Rows are added as lessons are built (1, 2, 3, 4, 5v, 5s, 6v, 6s).
    return {};
}

const Lesson* FindLesson(std::string_view id) {
    for (const Lesson& lesson : Lessons()) {
        if (id == lesson.id) {
            return &lesson;
        }
    }
    return nullptr;
}

} // namespace shell
