// Lesson 1: the common-emitter stage whose base current is set by the series resistor Rv.
#pragma once

namespace lessons {

void ExplainPage1();
void SamplePage1();
void OwnValuesPage1();
void DimensionPage1();

} // namespace lessons
