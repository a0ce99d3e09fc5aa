// The exercise's worked sheet of every lesson shows each number of the first hundred tasks in
// its field: no value is reported as not fitting, no kit text carries the overflow sign "%", and
// the values on the sheet are the task's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/lesson_frame.h"
#include "gfx/kit.h"
#include "lessons/lesson_run.h"
#include "lessons/task.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace {

constexpr const char* kLessonIds[] = {"1", "2", "3", "4", "5v", "5s", "6v", "6s"};

class TaskSheets : public testing::TestWithParam<const char*> {};

TEST_P(TaskSheets, EveryTaskShowsEveryNumberOfItsWorkedSheet) {
    {
        const char* id = GetParam();
        const lessons::LessonSheet& sheet = *app::FindLesson(id);
        ASSERT_FALSE(sheet.exercise.empty()) << "lesson " << id << " asks no result";
        for (int number = 1; number <= 100; ++number) {
            SCOPED_TRACE(lessons::TaskName(sheet, number));
            const lessons::Task task = lessons::DrawTask(sheet, number);
            gstest::FreshLessonState();
            // The script ends at the first asked result: the sheet is worked out by then.
            // Lesson 4's sample page waits for the right arrow before the dimensioning.
            const std::string arrow = sheet.samplePage.waitsForKey ? "{RIGHT}" : "";
            ASSERT_EQ(gstest::RunLesson(id, "ü" + std::to_string(number) + "{RET}" + arrow),
                      gstest::RunEnd::ScriptUsedUp);
            ASSERT_EQ(ui::Program().lesson.task, number);
            for (const lessons::DesignValue& value : lessons::ValuesOf(sheet)) {
                ASSERT_EQ(ui::Quantities().*value.value, task.given.*value.value) << value.symbol;
            }
            EXPECT_TRUE(ui::Program().texts.Unfit.empty()) << ui::Program().texts.Unfit.front();
            for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
                ASSERT_EQ(entry.text.find('%'), std::string::npos) << entry.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, TaskSheets, testing::ValuesIn(kLessonIds),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("Lesson") + info.param;
                         });

} // namespace
