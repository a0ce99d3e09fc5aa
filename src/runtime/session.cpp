// The session the program draws into: the program's own, or one a caller points the runtime at
// for a while (a handout renders its screens in a session of its own).
#include "runtime/session.h"

namespace runtime {

namespace {
Session gProgramSession;
Session* gCurrent = &gProgramSession;
} // namespace

Session& TheSession() {
    return *gCurrent;
}

void ResetSession() {
    *gCurrent = Session{};
}

Session* SetCurrentSession(Session* session) {
    Session* previous = gCurrent;
    gCurrent = session != nullptr ? session : &gProgramSession;
    return previous;
}

} // namespace runtime
