// The program state's one instance.
#include "ui/state.h"

namespace ui {

ProgramState& Program() {
    static ProgramState state;
    return state;
}

} // namespace ui
