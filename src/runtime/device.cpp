// The device in use, kept in the session.
#include "runtime/device.h"

#include "runtime/session.h"

namespace runtime {

void SetDevice(Device* device) {
    TheSession().device = device;
}
Device* CurrentDevice() {
    return TheSession().device;
}

} // namespace runtime
