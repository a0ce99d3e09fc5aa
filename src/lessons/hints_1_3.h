// The hint lines of circuits 1 to 3, in groups by design value. The hints pages print every
// group; the value pages print each group before its value (the sample pages of circuits 1 and
// 3 use exactly these lines, the other pages a few lines of their own).
#pragma once

#include "lessons/hints_common.h"
#include "lessons/lesson_sheet.h"

namespace lessons {

struct HintGroups1 {
    HintGroup UB, Ic, B, UCE, UBE, rCE, rBE, fgu;
};
struct HintGroups2 {
    HintGroup UB, Ic, B, UC0, UBE, rCE, rBE, fgu, q, RaRE, Rgen;
};
struct HintGroups3 {
    HintGroup UB, Ic, B, UCE, UBE, rCE, rBE, fgu, q;
};

extern const HintGroups1 kHints1;
extern const HintGroups2 kHints2;
extern const HintGroups3 kHints3;

// The formula pages' rows: circuit 1, the reing rows circuit 2 replaces, circuit 3.
extern const std::span<const FormRow> kFormulaRows1, kFormulaRows2Reing, kFormulaRows3;

// The hints pages of circuits 1 to 3 (right arrow), with UB/2 from the quantities.
void HintsPage1(SheetContext& ctx);
void HintsPage2(SheetContext& ctx);
void HintsPage3(SheetContext& ctx);

} // namespace lessons
