// Lesson 6s: the common-base stage whose base is biased by the voltage divider R1/Rq. It follows
// lesson 6v step for step with the cross-current factor q; its hints page is its own, its formula
// page that of lesson 6v (FormulaPage6v), which names only what both stages share.
#pragma once

namespace lessons {

void ExplainPage6s();
void SamplePage6s();
void OwnValuesPage6s();
void DimensionPage6s();
void HintsPage6s();

} // namespace lessons
