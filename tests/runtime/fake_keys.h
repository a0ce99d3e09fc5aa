// Key presses for the runtime tests, and a guard that sets the fake device (runtime/fake_device.h)
// for the life of a test.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/device.h"
#include "runtime/keys.h"

namespace gstest {

// Sets a device for the life of a test and removes it again.
class UseDevice {
public:
    explicit UseDevice(runtime::Device& device) { runtime::SetDevice(&device); }
    ~UseDevice() { runtime::SetDevice(nullptr); }
    UseDevice(const UseDevice&) = delete;
    UseDevice& operator=(const UseDevice&) = delete;
};

inline runtime::KeyPress Char(char c) {
    return {false, static_cast<uint8_t>(c)};
}
inline runtime::KeyPress Scan(uint8_t scanCode) {
    return {true, scanCode};
}

// Presses every character of a text as an ordinary key.
inline std::vector<runtime::KeyPress> Chars(std::string_view text) {
    std::vector<runtime::KeyPress> presses;
    for (const char c : text) {
        presses.push_back(Char(c));
    }
    return presses;
}

} // namespace gstest
