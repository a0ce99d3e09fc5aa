// The lesson sheets as other code reads them: the values a sheet lists are the ones its pages
// ask, in that order (typing the sample example's values as own values gives the sample's
// results and takes exactly one entry per value), and its result cells and results are what the
// dimensioning writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/lesson_frame.h"
#include "lessons/lesson_run.h"
#include "lessons/lesson_sheet.h"
#include "ui/state.h"

namespace {

// The lessons that are described by their sheets.
constexpr const char* kSheetLessons[] = {"1", "2", "3", "4"};

// A value as a learner types it: the shortest decimal that reads back as the same float.
std::string Typed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The keys that give a sheet's sample values as own values: RETURN where the sample takes the
// default (UB/2), the value otherwise.
std::string OwnKeysOfTheSample(const lessons::LessonSheet& sheet) {
    std::string keys = "w";
    for (const lessons::DesignValue& value : lessons::ValuesOf(sheet)) {
        if (value.defaultValue == nullptr) {
            keys += Typed(value.sample);
        }
        keys += "{RET}";
    }
    return keys;
}

bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

TEST(LessonSheets, TheListedValuesAreTheOnesThePagesAskInOrder) {
    for (const char* id : kSheetLessons) {
        SCOPED_TRACE(id);
        const app::Lesson& lesson = *app::FindLesson(id);
        ASSERT_FALSE(lessons::ValuesOf(lesson).empty());

        gstest::FreshLessonState();
        const std::string sampleKeys = lesson.samplePage.waitsForKey ? "m{RIGHT}" : "m";
        ASSERT_EQ(gstest::RunLesson(id, sampleKeys), gstest::RunEnd::ScriptUsedUp);
        const model::Quantities sample = ui::Quantities();

        gstest::FreshLessonState();
        ASSERT_EQ(gstest::RunLesson(id, OwnKeysOfTheSample(lesson)), gstest::RunEnd::ScriptUsedUp);
        EXPECT_EQ(ui::Program().texts.Entries.size(), lessons::ValuesOf(lesson).size());
        EXPECT_TRUE(ui::Program().lesson.sheetFinished);
        for (const lessons::DesignValue& value : lessons::ValuesOf(lesson)) {
            EXPECT_TRUE(SameFloat(ui::Quantities().*value.value, sample.*value.value))
                << value.symbol;
        }
        for (const model::QuantityRef result : lesson.results) {
            EXPECT_TRUE(SameFloat(ui::Quantities().*result, sample.*result));
        }
    }
}

TEST(LessonSheets, ResultsAndCellsAreThoseOfTheDimensioning) {
    for (const char* id : kSheetLessons) {
        SCOPED_TRACE(id);
        const app::Lesson& lesson = *app::FindLesson(id);
        gstest::FreshLessonState();
        ASSERT_EQ(gstest::RunLesson(id, lesson.samplePage.waitsForKey ? "m{RIGHT}" : "m"),
                  gstest::RunEnd::ScriptUsedUp);
        const model::Quantities shown = ui::Quantities();

        // The stages' Compute functions on the design values alone give every result.
        model::Quantities given{};
        for (const lessons::DesignValue& value : lessons::ValuesOf(lesson)) {
            given.*value.value = shown.*value.value;
        }
        const model::Quantities computed = lessons::ComputeResults(lesson, given);
        for (const model::QuantityRef result : lesson.results) {
            EXPECT_TRUE(SameFloat(computed.*result, shown.*result));
        }
        // Every result cell stands in the sheet and is found at its place.
        for (const lessons::ResultCell& cell : lessons::CellsOf(lesson)) {
            EXPECT_GE(cell.row, 1);
            EXPECT_LE(cell.row, 29);
            EXPECT_EQ(lessons::CellAt(lesson, cell.row, cell.col)->value.var, cell.value.var)
                << cell.row << ", " << cell.col;
        }
    }
}

} // namespace
