// The flow helper: the one place that throws ReturnToMenu.
#include "ui/flow.h"

namespace ui {

void EnterMainMenu() {
    throw ReturnToMenu{};
}

} // namespace ui
