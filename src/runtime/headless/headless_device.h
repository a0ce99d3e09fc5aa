// The headless device: no window and no sound, a virtual clock, and a key script that presses
// one key each time the program asks the keyboard with nothing waiting, and reports the end of
// the program when the script is used up. Shots write the canvas (PNG), the screen text (TXT)
// and the kit log (KIT) into the output folder; {GRAB} saves the page as Alt+G does in the
// window (runtime/grab.h), {HANDOUT} the running lesson's handout as Alt+H does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/device.h"
#include "runtime/grab.h"
#include "runtime/key_script.h"
#include "runtime/keys.h"

namespace runtime {

class HeadlessDevice : public Device {
public:
    // outDir may be empty: then shots and tones are not written (in-process tests).
    HeadlessDevice(std::vector<ScriptStep> script, std::filesystem::path outDir);

    void Present(const Canvas& canvas) override;
    [[nodiscard]] PumpResult Pump(bool wantKey) override;
    void WaitUntil(uint64_t deadlineMs) override;
    uint64_t NowMs() override;
    void PlayTone(int frequencyHz, int durationMs, int ticks = -1) override;
    void Finish() override;

    // The folder {GRAB} saves pages into (empty: the current folder). A page that cannot be
    // saved costs one German line on standard error; the script goes on.
    void SetExportDir(std::filesystem::path dir) { exportDir_ = std::move(dir); }
    // What {HANDOUT} saves (the program's Alt+H); without it the step does nothing. A handout
    // that cannot be saved costs one German line on standard error; the script goes on.
    void SetHandoutSaver(HandoutSaver saver) { handoutSaver_ = std::move(saver); }

    // The tones played so far as (frequency, ticks) pairs.
    const std::vector<std::pair<int, int>>& Tones() const { return tones_; }
    bool ScriptUsedUp() const { return runner_.UsedUp(); }

private:
    ScriptRunner runner_;
    std::filesystem::path outDir_;
    std::filesystem::path exportDir_;
    HandoutSaver handoutSaver_;
    std::vector<std::pair<int, int>> tones_;
    bool endWritten_ = false;

    void WriteEnd();
};

} // namespace runtime
