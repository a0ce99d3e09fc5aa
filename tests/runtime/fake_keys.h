// A small device for the display tests: a virtual clock, keys that arrive either when the
// program asks for one (like the headless key script) or at a set time, and a record of what
// the display layer asked of it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "gfx/canvas.h"
#include "runtime/device.h"
#include "runtime/keys.h"

namespace gstest {

class ScriptedDevice : public runtime::Device {
public:
    // Keys pressed one per Pump(wantKey = true).
    std::vector<runtime::KeyPress> asked;
    // Keys pressed by the first Pump at or after their time (ms), whatever the program asks.
    std::vector<std::pair<uint64_t, runtime::KeyPress>> timed;
    // Called on every Pump(true) before a key is pressed, to look at the canvas then.
    std::function<void()> onAsk;

    uint64_t now = 0;
    int presents = 0, pumps = 0, asks = 0, waits = 0, idles = 0;
    uint64_t presentedGeneration = 0;
    struct Tone {
        int frequencyHz, durationMs, ticks;
        bool operator==(const Tone&) const = default;
    };
    std::vector<Tone> tones;

    void Present(const gfx::Canvas& canvas) override {
        ++presents;
        presentedGeneration = canvas.generation;
    }
    void Pump(bool wantKey) override {
        // A program that keeps waiting for a key the script never gives fails the test.
        if (++pumps > 1'000'000) {
            throw std::runtime_error("scripted device: the program waits for ever");
        }
        for (auto it = timed.begin(); it != timed.end();) {
            if (it->first <= now) {
                const runtime::KeyPress press = it->second;
                it = timed.erase(it);
                runtime::PressKey(press);
            } else {
                ++it;
            }
        }
        if (wantKey) {
            ++asks;
            if (onAsk) {
                onAsk();
            }
            if (next_ < asked.size()) {
                runtime::PressKey(asked[next_++]);
            }
        }
    }
    void WaitUntil(uint64_t deadlineMs) override {
        ++waits;
        uint64_t wake = deadlineMs;
        for (const auto& [at, press] : timed) {
            wake = std::min(wake, std::max(at, now));
        }
        now = std::max(now, wake);
    }
    uint64_t NowMs() override { return now; }
    void Idle() override {
        ++idles;
        now += 10;
    }
    void PlayTone(int frequencyHz, int durationMs, int ticks) override {
        tones.push_back({frequencyHz, durationMs, ticks});
    }
    void Finish() override {}

private:
    size_t next_ = 0;
};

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
