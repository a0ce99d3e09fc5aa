// The device of a run inside the program, such as a handout's run of a lesson: no picture, no
// sound and no taps, a virtual clock and a key script that presses one key each time the
// program asks the keyboard with nothing waiting (the headless device's stepping), and the end
// of the program reported at the first question after the script is used up. It builds
// wherever the runtime does, the browser included.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/device.h"
#include "runtime/key_script.h"

namespace runtime {

class TypingDevice final : public Device {
public:
    explicit TypingDevice(std::vector<ScriptStep> script) : runner_(std::move(script)) {}

    void Present(const Canvas&) override {}
    [[nodiscard]] PumpReport Pump(bool wantKey) override;
    int TapSlopPixels() const override { return 0; }
    void WaitUntil(uint64_t deadlineMs) override { runner_.WaitUntil(deadlineMs); }
    uint64_t NowMs() override { return runner_.NowMs(); }
    void PlayTone(int, int, int) override {}
    void PlaySignal(int, int) override {}
    void ShowNotice(std::string_view, std::string_view) override {}
    void Finish() override {}

    bool ScriptUsedUp() const { return runner_.UsedUp(); }

private:
    ScriptRunner runner_;
};

} // namespace runtime
