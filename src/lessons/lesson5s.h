// Lesson 5s: the common-collector stage (emitter follower) with the base divider R1/Rq. It
// follows lesson 5v step for step; its hints and formula pages are lesson 5v's with changes (the
// formula of reing has R1 ║ Rq in place of Rv, and the hints add the cross-current factor q).
#pragma once

namespace lessons {

void ExplainPage5s();
void SamplePage5s();
void OwnValuesPage5s();
void DimensionPage5s();
void HintsPage5s();
void FormulaPage5s();

} // namespace lessons
