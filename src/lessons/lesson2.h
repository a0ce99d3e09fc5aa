// Lesson 2: the common-emitter stage with d.c. feedback through RE bridged by CE and the base
// divider R1/Rq.
#pragma once

namespace lessons {

void ExplainPage2();
void SamplePage2();
void OwnValuesPage2();
void DimensionPage2();

// The results up to Iq (before the Ra/RE factor is asked), those from RE to vu (after it), and
// CE (after Rgen is known).
void ComputeLesson2Currents();
void ComputeLesson2Divider();
void ComputeLesson2CE();

} // namespace lessons
