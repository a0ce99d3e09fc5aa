// The eight circuit drawings. Each draws its schematic on top of the screen at the placement its
// caller gives, with the labels the caller asks for, and ends with FgColour as the current
// colour.
#pragma once

namespace schematics {

// Where a drawing stands: its origin in pixels and the text cell its cell texts count from.
// Circuits 6v and 6s print their cell texts at absolute columns and take only the row.
struct Placement {
    double x = 0, y = 0;
    double labelCol = 0, labelRow = 0;
};

// The texts that hang on how the drawing was reached.
struct Labels {
    bool transistorType = false; // "BC547B" and "o.ä." beside the transistor (circuits 1 to 5s)
    bool supply = false;         // "+UB" at the supply terminal (circuits 6v and 6s)
};

// One circuit's drawing, for the tables of the lesson frame and the overview.
using Drawing = void (*)(const Placement& at, const Labels& labels);

void DrawSchematic1(const Placement& at, const Labels& labels);
void DrawSchematic2(const Placement& at, const Labels& labels);
void DrawSchematic3(const Placement& at, const Labels& labels);
void DrawSchematic4(const Placement& at, const Labels& labels);
void DrawSchematic5v(const Placement& at, const Labels& labels);
void DrawSchematic5s(const Placement& at, const Labels& labels);
void DrawSchematic6v(const Placement& at, const Labels& labels);
void DrawSchematic6s(const Placement& at, const Labels& labels);

} // namespace schematics
