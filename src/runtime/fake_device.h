// The fake device of the tests, the fuzz programs and the benchmark: no window and no sound, a
// virtual clock, keys that arrive when the program asks for one (like the headless key script)
// or at a set time, and a record of what the runtime asked of it. When the program asks for a
// key after the given ones are used up, the device either presses nothing (a test then sees the
// program wait) or reports the end of the program, which the runtime's wait turns into
// ProgramEnd (the benchmark stops a page that way).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/device.h"
#include "runtime/keys.h"

namespace runtime {

class FakeDevice final : public Device {
public:
    enum class WhenUsedUp { PressNothing, EndProgram };

    // Keys pressed one per Pump(wantKey = true).
    std::vector<KeyPress> asked;
    // Keys pressed by the first Pump at or after their time (ms), whatever the program asks.
    std::vector<std::pair<uint64_t, KeyPress>> timed;
    // Called on every Pump(true) before a key is pressed: to look at the canvas then, or to
    // press keys of its own.
    std::function<void()> onAsk;
    WhenUsedUp whenUsedUp = WhenUsedUp::PressNothing;
    // Reported by the next Pump and then forgotten: exports asked and taps.
    std::vector<ExportRequest> exportsToReport;
    std::vector<Tap> tapsToReport;
    int tapSlopPixels = 0;

    uint64_t now = 0;
    int presents = 0, pumps = 0, asks = 0, waits = 0;
    int keyWaits = 0; // waits with kNoDeadline: until input arrives
    uint64_t presentedGeneration = 0;
    struct Tone {
        int frequencyHz, durationMs, ticks;
        bool operator==(const Tone&) const = default;
    };
    std::vector<Tone> tones;
    std::vector<Tone> signals; // the device's own tones (durationMs; ticks -1)
    struct Notice {
        std::string notice, detail;
    };
    std::vector<Notice> notices;

    // Starts over with these keys for the questions to come (the clock runs on).
    void Give(std::vector<KeyPress> keys);
    // Whether the device has reported the end of the program since the keys were given.
    bool EndReported() const { return endReported_; }

    void Present(const Canvas& canvas) override;
    // Throws std::runtime_error when the program keeps asking for a million pumps without
    // getting a key: it waits for one that never comes, and the test fails instead of hanging.
    [[nodiscard]] PumpReport Pump(bool wantKey) override;
    int TapSlopPixels() const override { return tapSlopPixels; }
    void WaitUntil(uint64_t deadlineMs) override;
    uint64_t NowMs() override { return now; }
    void PlayTone(int frequencyHz, int durationMs, int ticks) override;
    void PlaySignal(int frequencyHz, int durationMs) override;
    void ShowNotice(std::string_view notice, std::string_view detail) override;
    void Finish() override {}

private:
    size_t next_ = 0;
    int pumpsWithoutKey_ = 0;
    bool endReported_ = false;
};

} // namespace runtime
