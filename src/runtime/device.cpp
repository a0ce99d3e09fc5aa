// The device in use.
#include "runtime/device.h"

namespace runtime {

using namespace gfx;

namespace {
Device* gDevice = nullptr;
}

void SetDevice(Device* device) {
    gDevice = device;
}
Device* CurrentDevice() {
    return gDevice;
}

} // namespace runtime
