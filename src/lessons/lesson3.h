// Lesson 3: the common-emitter stage with d.c. voltage feedback from the collector to the base
// through R1 and the resistor Rq from base to ground.
#pragma once

namespace lessons {

void ExplainPage3();
void SamplePage3();
void OwnValuesPage3();
void DimensionPage3();

} // namespace lessons
