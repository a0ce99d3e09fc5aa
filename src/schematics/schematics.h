// The eight circuit drawings. Each draws its schematic on top of the screen at the placement the
// caller set in the globals (OriginX/OriginY, LabelCol/LabelRow for circuits 1 to 5s; PenX/PenY,
// LabelRow for circuits 6v and 6s) and ends with FgColour as the current colour.
#pragma once

namespace schematics {

void DrawSchematic1();
void DrawSchematic2();
void DrawSchematic3();
void DrawSchematic4();
void DrawSchematic5v();
void DrawSchematic5s();
void DrawSchematic6v();
void DrawSchematic6s();

} // namespace schematics
