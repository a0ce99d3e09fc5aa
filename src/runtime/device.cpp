// The device in use.
#include "runtime/device.h"

namespace display {

namespace {
Device* gDevice = nullptr;
}

void SetDevice(Device* device) {
    gDevice = device;
}
Device* CurrentDevice() {
    return gDevice;
}

} // namespace display
