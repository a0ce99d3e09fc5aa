// The common frame of the eight circuit lessons, driven by one table row per lesson.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/keys.h"
#include "schematics/schematics.h"
#include "ui/state.h"

namespace app {

enum class Placement { Circuits1To5, Circuit6 };

struct Lesson {
    const char* id; // "1" ... "4", "5v", "5s", "6v", "6s"
    const char* title;
    int titleSpacing;
    schematics::Drawing schematic;
    Placement placement;
    std::string ui::Navigation::*ownExampleKey; // the lesson's own copy of the m/w key
    runtime::Page explain, sample, ownValues, dimension, hints, formula;
};

// The lessons that exist (defined in app/lesson_table.cpp).
std::span<const Lesson> Lessons();
const Lesson* FindLesson(std::string_view id);

// Runs the lesson and ends in the main menu. MenuChoice must hold the circuit number. A lesson
// that is not in the table (not built yet) leaves for the main menu at once.
[[noreturn]] void StartLesson(std::string_view id);
// The frame's sixteen steps for one table row.
[[noreturn]] void RunLesson(const Lesson& lesson);

// The sentence the m/w wait shows when a key other than m or w would dimension the circuit
// while no design values exist yet; the key is then asked again.
extern const char* const kNoValuesSentence;

// Shared steps of the frame.
void DrawFramePanels();
void DrawChoiceBar();
void DrawHintsLegend();
void DrawNavigationBar();

// The labels a schematic gets from how it was reached: the transistor type in the lesson of its
// own circuit (MenuChoice is the circuit's number), "+UB" of circuits 6v and 6s when the key
// taken by the main menu (or the overview) was "u" or "6".
schematics::Labels SchematicLabels(int circuit);

} // namespace app
