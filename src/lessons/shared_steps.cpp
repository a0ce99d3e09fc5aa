// Shifted kit tables, hint listings and the shared labels of the value pages.
#include "lessons/shared_steps.h"

#include "display/cells.h"
#include "display/keys.h"
#include "display/kit.h"
#include "shell/state.h"

namespace lessons {

using namespace shell;

void DrawKitLinesShifted(std::span<const KitLine> lines, int dy) {
    for (const KitLine& line : lines) {
        display::KitText(line.y + dy, line.x, *line.role, line.font, line.spacing, line.text);
        display::ServeEvents();
    }
}

void DrawFieldHints(std::span<const ValueField> fields) {
    for (const ValueField& field : fields) {
        DrawKitLines(field.hints);
    }
}

void ShowSupplyLabel() {
    UBLabelText = display::FormatUsing("##.#V", UB);
    ShowUBLabel();
}

void FormHalfUBText() {
    HalfUBText = display::FormatUsing("##.#V", HalfUB());
}

float HalfUB() {
    return Store(static_cast<double>(UB) / 2.0);
}

bool ChoseSample(const std::string& exampleKey) {
    return exampleKey == "m" || exampleKey == "M";
}

} // namespace lessons
