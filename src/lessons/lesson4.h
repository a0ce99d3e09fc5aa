// Lesson 4: the common-emitter stage with an unbridged emitter resistor RE (d.c. and a.c.
// feedback) and the base divider R1/Rq. Pages called by the lesson frame.
#pragma once

namespace lessons {

void ExplainPage4();
void SamplePage4();
void OwnValuesPage4();
void DimensionPage4(); // draws the oscillogram in the middle of its work
void HintsPage4();
void FormulaPage4();

} // namespace lessons
