// The device in use.
#include "display/device.h"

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
