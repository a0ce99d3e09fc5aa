// The lessons that exist, one row each: title, schematic, placement, the lesson's own copy of
// the m/w key and its pages. The frame (app/lesson_frame.cpp) is driven by this table.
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

using namespace ui;

namespace {

using namespace lessons;
using schematics::DrawSchematic1;
using schematics::DrawSchematic2;
using schematics::DrawSchematic3;
using schematics::DrawSchematic4;
using schematics::DrawSchematic5s;
using schematics::DrawSchematic5v;
using schematics::DrawSchematic6s;
using schematics::DrawSchematic6v;

// clang-format off
// id, title, title spacing, schematic, placement, own m/w key,
//     explanation, sample, own values, dimensioning, hints, formulas
const std::array kLessons = {
    Lesson{"1", "Emitterschaltung mit Rv zur Stromansteuerung", 1, DrawSchematic1,
           Placement::Circuits1To5, &ui::Navigation::ExampleKey1,
           ExplainPage1, SamplePage1, OwnValuesPage1, DimensionPage1, HintsPage1, FormulaPage1},
    Lesson{"2", "Emitterschaltung mit RE/CE zur Gleichstromgegenkopplung", 0, DrawSchematic2,
           Placement::Circuits1To5, &ui::Navigation::ExampleKey2,
           ExplainPage2, SamplePage2, OwnValuesPage2, DimensionPage2, HintsPage2, FormulaPage2},
    Lesson{"3", "Emitterschaltung mit Spannungs-Gegenkopplung über R1", 1, DrawSchematic3,
           Placement::Circuits1To5, &ui::Navigation::ExampleKey3,
           ExplainPage3, SamplePage3, OwnValuesPage3, DimensionPage3, HintsPage3, FormulaPage3},
    Lesson{"4", "Emitterschaltung mit Gleich- und Wechselstrom-Gegenkopplung", 0, DrawSchematic4,
           Placement::Circuits1To5, &ui::Navigation::ExampleKey4,
           ExplainPage4, SamplePage4, OwnValuesPage4, DimensionPage4, HintsPage4, FormulaPage4},
    Lesson{"5v", "Kollektorschaltung mit Rv zur Stromansteuerung", 1, DrawSchematic5v,
           Placement::Circuits1To5, &ui::Navigation::ExampleKey5v,
           ExplainPage5v, SamplePage5v, OwnValuesPage5v, DimensionPage5v, HintsPage5v, FormulaPage5v},
    Lesson{"5s", "Kollektorschaltung mit R1/Rq als Spannungsansteuerung", 1, DrawSchematic5s,
           Placement::Circuits1To5, &ui::Navigation::ExampleKey5s,
           ExplainPage5s, SamplePage5s, OwnValuesPage5s, DimensionPage5s, HintsPage5s, FormulaPage5s},
    Lesson{"6v", "Basisschaltung mit Rv zur Stromansteuerung", 1, DrawSchematic6v,
           Placement::Circuit6, &ui::Navigation::ExampleKey6v,
           ExplainPage6v, SamplePage6v, OwnValuesPage6v, DimensionPage6v, HintsPage6v, FormulaPage6v},
    Lesson{"6s", "Basisschaltung mit R1/Rq als Spannungsansteuerung", 1, DrawSchematic6s,
           Placement::Circuit6, &ui::Navigation::ExampleKey6s,
           ExplainPage6s, SamplePage6s, OwnValuesPage6s, DimensionPage6s, HintsPage6s, FormulaPage6v},
};
// clang-format on

} // namespace

// The span refers to the constant table without copying it or owning its rows. The table has
// static storage duration, so the view and pointers to its rows stay usable while the program
// runs. Callers see the rows in table order and cannot change them.
std::span<const Lesson> Lessons() {
    // The array converts to a span that takes its length from the array type, so a row added to
    // the table needs no count adjusted here.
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
