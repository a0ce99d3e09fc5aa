// The typing device: the script's keys and nothing else; a {SHOT} or an export in the script
// has nowhere to go and is passed over.
#include "runtime/typing_device.h"

namespace runtime {

PumpReport TypingDevice::Pump(bool wantKey) {
    PumpReport report;
    report.programMustEnd = !runner_.Step(wantKey, [](const ScriptStep&) {});
    return report;
}

} // namespace runtime
