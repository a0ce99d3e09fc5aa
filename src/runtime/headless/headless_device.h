// The headless device: no window and no sound, a virtual clock, and a key script that presses
// one key each time the program asks the keyboard with nothing waiting, and reports the end of
// the program when the script is used up. Shots write the canvas (PNG), the screen text (TXT)
// and the kit log (KIT) into the output folder; {GRAB} and {HANDOUT} are reported as Alt+G and
// Alt+H are in the window, and the wait carries them out (runtime/grab.h). An export that cannot
// be saved costs one German line on standard error; the script goes on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/device.h"
#include "runtime/key_script.h"
#include "runtime/keys.h"

namespace runtime {

class HeadlessDevice : public Device {
public:
    // outDir may be empty: then shots and tones are not written (in-process tests).
    HeadlessDevice(std::vector<ScriptStep> script, std::filesystem::path outDir);

    void Present(const Canvas& canvas) override;
    [[nodiscard]] PumpReport Pump(bool wantKey) override;
    int TapSlopPixels() const override { return 0; }
    void WaitUntil(uint64_t deadlineMs) override;
    uint64_t NowMs() override;
    void PlayTone(int frequencyHz, int durationMs, int ticks = -1) override;
    // No sound: the confirmation of an export is left out.
    void PlaySignal(int, int) override {}
    // No picture of its own: only the line on standard error.
    void ShowNotice(std::string_view notice, std::string_view detail) override;
    void Finish() override;

    // The tones played so far as (frequency, ticks) pairs.
    const std::vector<std::pair<int, int>>& Tones() const { return tones_; }
    bool ScriptUsedUp() const { return runner_.UsedUp(); }

private:
    ScriptRunner runner_;
    std::filesystem::path outDir_;
    std::vector<std::pair<int, int>> tones_;
    bool endWritten_ = false;

    void WriteEnd();
};

} // namespace runtime
