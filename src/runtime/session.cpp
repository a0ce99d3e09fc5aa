// The one session of the program.
#include "runtime/session.h"

namespace runtime {

namespace {
Session gSession;
}

Session& TheSession() {
    return gSession;
}

void ResetSession() {
    gSession = Session{};
}

} // namespace runtime
