// The program state the pages read: the program's own, or one a caller points them at for a
// while (a handout works its lesson out in a state of its own).
#include "ui/state.h"

namespace ui {

namespace {
ProgramState gProgramState;
ProgramState* gCurrent = &gProgramState;
} // namespace

ProgramState& Program() {
    return *gCurrent;
}

ProgramState* SetCurrentProgram(ProgramState* state) {
    ProgramState* previous = gCurrent;
    gCurrent = state != nullptr ? state : &gProgramState;
    return previous;
}

} // namespace ui
