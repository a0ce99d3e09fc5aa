// Lesson 2: the common-emitter stage with d.c. feedback through RE bridged by CE and the base
// divider R1/Rq.
#pragma once

namespace lessons {

void ExplainPage2();
void SamplePage2();
void OwnValuesPage2();
void DimensionPage2();

} // namespace lessons
