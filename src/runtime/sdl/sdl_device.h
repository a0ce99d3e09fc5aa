// The device for a real screen: an SDL window showing the canvas scaled by a whole factor, keys
// from the keyboard (text input for characters, so a German layout gives ä ö ü ß), square-wave
// tones on the sound card. Alt+RETURN toggles full screen, Alt+G saves the page shown
// (runtime/grab.h) and Alt+H has the program save its running lesson's handout; none of these
// keys reaches the program. SDL itself stays inside sdl_device.cpp.
#pragma once

#include <filesystem>
#include <memory>

#include "runtime/device.h"
#include "runtime/grab.h"

namespace runtime {

struct SdlOptions {
    int scale = 0;           // 1 to 4; 0 chooses the largest factor up to 3 that fits the desktop
    bool fullscreen = false; // start full screen (Alt+RETURN toggles at any time)
    std::filesystem::path exportDir; // folder of the pages saved with Alt+G; empty: current
    HandoutSaver handoutSaver;       // Alt+H; without it the key does nothing
};

// Opens the window (and the sound, when there is any). Throws std::runtime_error with a one-line
// German message when there is no display to open a window on.
std::unique_ptr<Device> CreateSdlDevice(const SdlOptions& options);

} // namespace runtime
