// The exercise of every lesson, worked through its asked results with typed answers: right
// answers give full points and the worked sheet; wrong ones give the diagnosis, the help and the
// shown value with their marks and points; an entry that is no number costs no try.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/lesson_frame.h"
#include "gfx/kit.h"
#include "lessons/exercise.h"
#include "lessons/lesson_run.h"
#include "lessons/sheet.h"
#include "lessons/task.h"
#include "model/answer.h"
#include "model/number_read.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace {

constexpr const char* kLessonIds[] = {"1", "2", "3", "4", "5v", "5s", "6v", "6s"};

// An answer typed as a number in the prompt's unit, with enough digits to be exact.
std::string Typed(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

struct TaskRun {
    const lessons::LessonSheet& sheet;
    lessons::Task task;
    model::Quantities results;

    TaskRun(const char* id, int number)
        : sheet(*app::FindLesson(id)), task(lessons::DrawTask(sheet, number)),
          results(lessons::ComputeResults(sheet, task.given)) {}

    double Right(size_t i) const { return lessons::ExpectedOf(sheet.exercise[i], results).value; }
    std::string Start() const {
        // Lesson 4's sample page waits for the right arrow before the dimensioning.
        return "ü" + std::to_string(task.number) + "{RET}" +
               (sheet.samplePage.waitsForKey ? "{RIGHT}" : "");
    }
    std::string AllRightFrom(size_t first) const {
        std::string keys;
        for (size_t i = first; i < sheet.exercise.size(); ++i) {
            keys += Typed(Right(i)) + "{RET}";
        }
        return keys;
    }
    int MaxPoints() const { return static_cast<int>(sheet.exercise.size()) * 3; }
};

bool Logged(const std::string& text) {
    const std::vector<gfx::KitLogEntry>& log = runtime::KitLog();
    return std::any_of(log.begin(), log.end(),
                       [&](const gfx::KitLogEntry& entry) { return entry.text == text; });
}

// The last mark drawn at an asked result's place.
std::string MarkAt(const lessons::AskedResult& asked) {
    std::string mark;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.x == asked.markX && entry.y == asked.markY) {
            mark = entry.text;
        }
    }
    return mark;
}

class Exercise : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { gstest::FreshLessonState(); }
};

TEST_P(Exercise, RightAnswersGiveFullPointsAndTheWorkedSheet) {
    const TaskRun run(GetParam(), 1);
    ASSERT_FALSE(run.sheet.exercise.empty());
    // The task's worked sheet as the sample page's values would give it.
    gstest::RunLesson(GetParam(), run.Start() + run.AllRightFrom(0) + "x");
    ASSERT_TRUE(ui::Program().lesson.sheetFinished);
    EXPECT_EQ(ui::Program().lesson.task, 1);
    EXPECT_TRUE(Logged(model::ScoreLine(run.MaxPoints(), run.MaxPoints())));
    for (const lessons::AskedResult& asked : run.sheet.exercise) {
        EXPECT_EQ(MarkAt(asked), "√") << asked.symbol;
        EXPECT_TRUE(Logged(lessons::AskLine(asked, run.results))) << asked.symbol;
    }
    for (const lessons::DesignValue& value : lessons::ValuesOf(run.sheet)) {
        EXPECT_EQ(ui::Quantities().*value.value, run.task.given.*value.value) << value.symbol;
    }
}

// The first result: a wrong power of ten, then a value too large (the help follows), then a
// third wrong value (the result is shown); the rest right.
TEST_P(Exercise, WrongAnswersGetTheDiagnosisTheHelpAndTheShownValue) {
    const TaskRun run(GetParam(), 2);
    ASSERT_FALSE(run.sheet.exercise.empty());
    const lessons::AskedResult& first = run.sheet.exercise[0];
    const double right = run.Right(0);
    gstest::RunLesson(GetParam(), run.Start() + Typed(right * 1000) + "{RET}" + Typed(right * 1.5) +
                                      "{RET}" + Typed(right * 0.5) + "{RET}x" +
                                      run.AllRightFrom(1) + "x");
    ASSERT_TRUE(ui::Program().lesson.sheetFinished);
    EXPECT_TRUE(Logged(model::DiagnosisLine(model::Verdict::PowerOfTen, 2)));
    EXPECT_TRUE(Logged(model::kAnswerHelp));
    EXPECT_TRUE(Logged(model::ShownLine(first.symbol, lessons::ShownValue(first, run.results))));
    EXPECT_EQ(MarkAt(first), "x");
    EXPECT_TRUE(Logged(model::ScoreLine(run.MaxPoints() - 3, run.MaxPoints())));
}

// An entry that is no number costs no try; a right answer at the second and third try gives
// two and one points.
TEST_P(Exercise, UnreadableEntriesCostNoTryAndLaterTriesFewerPoints) {
    const TaskRun run(GetParam(), 3);
    if (run.sheet.exercise.size() < 2) {
        GTEST_SKIP() << "one asked result";
    }
    const double a = run.Right(0), b = run.Right(1);
    gstest::RunLesson(GetParam(), run.Start() + "abc{RET}" + Typed(a) + "{RET}" + Typed(b * 3) +
                                      "{RET}" + Typed(b * 3) + "{RET}" + Typed(b) + "{RET}" +
                                      run.AllRightFrom(2) + "x");
    ASSERT_TRUE(ui::Program().lesson.sheetFinished);
    EXPECT_TRUE(Logged(model::kAnswerUnreadable));
    EXPECT_EQ(MarkAt(run.sheet.exercise[0]), "√");
    EXPECT_EQ(MarkAt(run.sheet.exercise[1]), "√3");
    EXPECT_TRUE(Logged(model::ScoreLine(run.MaxPoints() - 2, run.MaxPoints())));
}

INSTANTIATE_TEST_SUITE_P(Lessons, Exercise, testing::ValuesIn(kLessonIds),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("Lesson") + info.param;
                         });

// Lessons 6v and 6s end their dimensioning with the oscillogram's levels; the exercise, judging
// after the dimensioning, asks UB0 as the sheet shows it (UBE + URE). The generic cases type the
// value the exercise expects and so cannot see a wrong one.
TEST(ExerciseCommonBase, UB0IsAskedAsTheSheetShowsIt) {
    for (const char* id : {"6v", "6s"}) {
        for (int number = 1; number <= 5; ++number) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(number));
            gstest::FreshLessonState();
            const TaskRun run(id, number);
            const auto asked = std::find_if(
                run.sheet.exercise.begin(), run.sheet.exercise.end(),
                [](const lessons::AskedResult& a) { return a.symbol == std::string("UB0"); });
            ASSERT_NE(asked, run.sheet.exercise.end());
            gstest::RunLesson(id, run.Start() + run.AllRightFrom(0) + "x");
            ASSERT_TRUE(ui::Program().lesson.sheetFinished);
            EXPECT_EQ(gstest::ShownCells(asked->row, asked->col, 4) + "V",
                      lessons::ShownValue(*asked, run.results));
        }
    }
}

// Lesson 2's dimensioning asks the factor Ra/RE and Rgen, which a task gives: its sheet names
// both in the row under the gain, where the own-values run types them, and works with them.
TEST(ExerciseLesson2, TheTaskNamesItsFactorAndRgenOnTheSheet) {
    for (int number = 1; number <= 20; ++number) {
        SCOPED_TRACE(number);
        const TaskRun run("2", number);
        gstest::FreshLessonState();
        gstest::RunLesson("2", run.Start());
        const std::string factor = std::to_string(std::lround(run.task.given.RaREFactor));
        const std::string rgen(model::TrimBlanks(lessons::ResistanceText(run.task.given.Rgen)));
        bool factorShown = false, rgenShown = false;
        for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
            factorShown |= entry.y == 448 && entry.x == 121 && entry.text == factor;
            rgenShown |= entry.y == 448 && entry.x == 217 && entry.text == rgen;
        }
        EXPECT_TRUE(factorShown) << factor;
        EXPECT_TRUE(rgenShown) << rgen;
        EXPECT_EQ(ui::Quantities().Rgen, run.task.given.Rgen);
        EXPECT_EQ(ui::Quantities().CE, run.results.CE);
    }
}

// RETURN at the number prompt draws a new task from the seed: the same seed, the same tasks.
TEST(ExerciseNumbers, ReturnDrawsTheSeedsNextNumber) {
    ui::TaskNumbers a{.seed = 1}, b{.seed = 1}, c{.seed = 2};
    const int first = lessons::NewTaskNumber(a);
    EXPECT_EQ(first, lessons::NewTaskNumber(b));
    EXPECT_NE(lessons::NewTaskNumber(a), first);
    EXPECT_NE(lessons::NewTaskNumber(c), first);
    for (int i = 0; i < 1000; ++i) {
        const int number = lessons::NewTaskNumber(a);
        ASSERT_GE(number, lessons::kFirstTask);
        ASSERT_LE(number, lessons::kLastTask);
    }
    gstest::FreshLessonState();
    ui::Program().taskNumbers = {.seed = 1};
    gstest::RunLesson("1", "ü{RET}");
    EXPECT_EQ(ui::Program().lesson.task, first);
}

} // namespace
