// The lessons that exist, one row each: the lesson's sheet and its arrow keys' pages. The frame
// (app/lesson_frame.cpp) runs the sheet through the sheet engine.
#include "app/lesson_frame.h"

#include <array>

#include "lessons/hints_1_3.h"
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

namespace {

using namespace lessons;

// A lesson whose pages are still page functions, run as the hooks of a sheet: the explanation,
// the sample and own-values pages and the dimensioning, which reads the m/w key from its copy.
template <runtime::Page kPage> void PageHook(SheetContext&) {
    kPage();
}
template <runtime::Page kPage, std::string ui::Navigation::*kCopy>
void DimensionHook(SheetContext&) {
    ui::Program().nav.*kCopy = ui::Program().nav.ExampleKey;
    kPage();
}
template <Hook kDimension> constexpr Stage kPageStages[] = {{.before = kDimension}};

template <Hook kExplain, Hook kSample, Hook kOwn, Hook kDimension, Hook kHints>
constexpr LessonSheet PageSheet(const char* id, const char* title, int titleSpacing,
                                schematics::Drawing schematic, SchematicPlace place,
                                SupplyPlace supply) {
    return {.id = id,
            .title = title,
            .titleSpacing = titleSpacing,
            .schematic = schematic,
            .place = place,
            .supply = supply,
            .explain = {.hook = kExplain},
            .samplePage = {.start = kSample},
            .ownPage = {.start = kOwn},
            .stages = kPageStages<kDimension>,
            .hints = kHints};
}

// clang-format off
const LessonSheet kLesson2 = PageSheet<PageHook<ExplainPage2>, PageHook<SamplePage2>, PageHook<OwnValuesPage2>, DimensionHook<DimensionPage2, &ui::Navigation::ExampleKey2>, PageHook<HintsPage2>>(
    "2", "Emitterschaltung mit RE/CE zur Gleichstromgegenkopplung", 0, schematics::DrawSchematic2, SchematicPlace::Circuits1To5, SupplyPlace::BelowURa);
const LessonSheet kLesson3 = PageSheet<PageHook<ExplainPage3>, PageHook<SamplePage3>, PageHook<OwnValuesPage3>, PageHook<DimensionPage3>, PageHook<HintsPage3>>(
    "3", "Emitterschaltung mit Spannungs-Gegenkopplung über R1", 1, schematics::DrawSchematic3, SchematicPlace::Circuits1To5, SupplyPlace::BelowURa);
const LessonSheet kLesson4 = PageSheet<PageHook<ExplainPage4>, PageHook<SamplePage4>, PageHook<OwnValuesPage4>, PageHook<DimensionPage4>, PageHook<HintsPage4>>(
    "4", "Emitterschaltung mit Gleich- und Wechselstrom-Gegenkopplung", 0, schematics::DrawSchematic4, SchematicPlace::Circuits1To5, SupplyPlace::BelowURa);
// clang-format on

} // namespace

std::span<const Lesson> Lessons() {
    // Built on first use: the sheets are the lesson files' objects.
    // clang-format off
    static const std::array kLessons = {
        Lesson{kLesson1,  ArrowPagesOf<kLesson1>()},
        Lesson{kLesson2,  {HintsPage2, FormulaPage2}},
        Lesson{kLesson3,  {HintsPage3, FormulaPage3}},
        Lesson{kLesson4,  {HintsPage4, FormulaPage4}},
        Lesson{kLesson5v, ArrowPagesOf<kLesson5v>()},
        Lesson{kLesson5s, ArrowPagesOf<kLesson5s>()},
        Lesson{kLesson6v, ArrowPagesOf<kLesson6v>()},
        Lesson{kLesson6s, ArrowPagesOf<kLesson6s>()},
    };
    // clang-format on
    return kLessons;
}

const Lesson* FindLesson(std::string_view id) {
    for (const Lesson& lesson : Lessons()) {
        if (id == lesson.id) {
            return &lesson;
        }
    }
    return nullptr;
}

} // namespace app
