// The device for a real screen: an SDL window showing the canvas scaled by a whole factor, keys
// from the keyboard (text input for characters, so a German layout gives ä ö ü ß), square-wave
// tones on the sound card. Alt+RETURN toggles full screen; Alt+G (page export) and Alt+H (the
// running lesson's handout) are reported to the wait, which has them saved (runtime/grab.h);
// none of these keys reaches the program as a key. SDL itself stays inside sdl_device.cpp.
#pragma once

#include <memory>

#include "runtime/device.h"

namespace runtime {

struct SdlOptions {
    int scale = 0;           // 1 to 4; 0 chooses the largest factor up to 3 that fits the desktop
    bool fullscreen = false; // start full screen (Alt+RETURN toggles at any time)
};

// Opens the window (and the sound, when there is any). Throws std::runtime_error with a one-line
// German message when there is no display to open a window on.
std::unique_ptr<Device> CreateSdlDevice(const SdlOptions& options);

} // namespace runtime
