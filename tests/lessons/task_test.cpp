// Exercise tasks: a number gives the same values every time, every number of every lesson gives
// a sheet whose results are defined and fit their fields, and the values are the round values of
// the lesson's hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>

#include "app/lesson_frame.h"
#include "lessons/task.h"

namespace {

constexpr const char* kLessonIds[] = {"1", "2", "3", "4", "5v", "5s", "6v", "6s"};

const lessons::LessonSheet& SheetOf(const char* id) {
    return *app::FindLesson(id);
}

bool SameValues(const model::Quantities& a, const model::Quantities& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Tasks, EveryValueOfEveryLessonHasATaskRule) {
    for (const char* id : kLessonIds) {
        for (const lessons::DesignValue& value : lessons::ValuesOf(SheetOf(id))) {
            EXPECT_TRUE(lessons::HasTaskRule(value.value)) << id << " " << value.symbol;
        }
    }
}

TEST(Tasks, ANumberGivesTheSameValuesTwiceAndOtherNumbersOthers) {
    for (const char* id : kLessonIds) {
        SCOPED_TRACE(id);
        const lessons::LessonSheet& sheet = SheetOf(id);
        const lessons::Task first = lessons::DrawTask(sheet, 427);
        const lessons::Task again = lessons::DrawTask(sheet, 427);
        EXPECT_TRUE(SameValues(first.given, again.given));
        EXPECT_EQ(first.candidate, again.candidate);
        int differing = 0;
        for (int number = 1; number <= 20; ++number) {
            differing += !SameValues(lessons::DrawTask(sheet, number).given, first.given);
        }
        EXPECT_GE(differing, 18);
    }
}

// Every number from 1 to 9999 of every lesson: the values fit their fields, every result is
// defined, not negative and fits its cell, and the values lie in the hints' ranges.
// One test per lesson and quarter of the numbers, so that each stays well inside its timeout in
// the sanitizer build (a task is drawn by working out its sheet). A task's candidate below 1000
// means that a fitting candidate was found (DrawTask).
constexpr int kQuarter = (lessons::kLastTask - lessons::kFirstTask + 1 + 3) / 4;
class EveryTaskOf : public testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(EveryTaskOf, LessonGivesAWholeSheet) {
    {
        const auto [id, quarter] = GetParam();
        const lessons::LessonSheet& sheet = SheetOf(id);
        int maxCandidate = 0;
        const int first = lessons::kFirstTask + quarter * kQuarter;
        const int last = std::min(lessons::kLastTask, first + kQuarter - 1);
        for (int number = first; number <= last; ++number) {
            const lessons::Task task = lessons::DrawTask(sheet, number);
            ASSERT_TRUE(lessons::TaskFits(sheet, task.given)) << number;
            ASSERT_LT(task.candidate, 1000) << number;
            maxCandidate = std::max(maxCandidate, task.candidate);
            const model::Quantities& q = task.given;
            ASSERT_GE(q.UB, 9.0f);
            ASSERT_LE(q.UB, 24.0f);
            ASSERT_GE(q.Ic, 0.5f);
            ASSERT_LE(q.Ic, 5.0f);
            ASSERT_GE(q.B, 100.0f);
            ASSERT_LE(q.B, 400.0f);
            ASSERT_GE(q.UBE, 0.595f);
            ASSERT_LE(q.UBE, 0.705f);
            ASSERT_GE(q.rCE, 10.0f);
            ASSERT_LE(q.rCE, 50.0f);
            // rBE = ß∙26 mV / Ic within half a tenth of a kΩ.
            ASSERT_NEAR(q.rBE, q.B * 0.026 / q.Ic, 0.0501) << number;
            ASSERT_TRUE(q.fgu == 300.0f || (q.fgu >= 10.0f && q.fgu <= 30.0f)) << q.fgu;
        }
        RecordProperty("maxCandidate", maxCandidate);
    }
}
INSTANTIATE_TEST_SUITE_P(Tasks, EveryTaskOf,
                         testing::Combine(testing::ValuesIn(kLessonIds), testing::Range(0, 4)),
                         [](const testing::TestParamInfo<std::tuple<const char*, int>>& info) {
                             return std::string("Lesson") + std::get<0>(info.param) + "Quarter" +
                                    std::to_string(std::get<1>(info.param) + 1);
                         });

// A candidate that makes a result undefined or too wide is passed over: the checks see it.
TEST(Tasks, TheFitCheckRejectsUndefinedNegativeAndTooWideResults) {
    const lessons::LessonSheet& sheet = SheetOf("1");
    model::Quantities q = lessons::DrawTask(sheet, 1).given;
    ASSERT_TRUE(lessons::TaskFits(sheet, q));
    model::Quantities undefined = q;
    undefined.UBE = undefined.UB; // Rv = 0, reing = 0, Ck undefined
    EXPECT_FALSE(lessons::TaskFits(sheet, undefined));
    model::Quantities negative = q;
    negative.UCE = negative.UB + 1; // URa < 0
    EXPECT_FALSE(lessons::TaskFits(sheet, negative));
    model::Quantities tooWide = q;
    tooWide.Ic = 0.01f; // Ra and Rv far beyond their fields
    EXPECT_FALSE(lessons::TaskFits(sheet, tooWide));
}

TEST(Tasks, DrawingATaskTakesUnderTenMilliseconds) {
    for (const char* id : kLessonIds) {
        const auto start = std::chrono::steady_clock::now();
        const lessons::Task task = lessons::DrawTask(SheetOf(id), 9999);
        const auto took = std::chrono::steady_clock::now() - start;
        const double ms = std::chrono::duration<double, std::milli>(took).count();
        EXPECT_LT(ms, 10.0) << id;
        EXPECT_EQ(task.number, 9999);
    }
}

TEST(Tasks, NamesAndNumbers) {
    EXPECT_EQ(lessons::TaskName(SheetOf("5v"), 427), "Aufgabe 5v-0427");
    EXPECT_EQ(lessons::TaskName(SheetOf("1"), 9999), "Aufgabe 1-9999");
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    const Case cases[] = {{"427", 427},
                          {" 1 ", 1},
                          {"9999", 9999},
                          {"0", std::nullopt},
                          {"10000", std::nullopt},
                          {"", std::nullopt},
                          {"4a", std::nullopt},
                          {"-3", std::nullopt},
                          {"0042", 42}};
    for (const Case& c : cases) {
        EXPECT_EQ(lessons::ParseTaskNumber(c.text), c.number) << c.text;
    }
}

} // namespace
