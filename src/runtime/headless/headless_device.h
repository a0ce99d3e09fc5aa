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
#include "runtime/keys.h"

namespace runtime {

// One token of a key script.
struct ScriptStep {
    enum Kind { Key, Shot, Wait, Grab, Handout } kind = Key;
    KeyPress key{};
    std::string shotName;   // Shot
    double waitSeconds = 0; // Wait
};

// Parses a script ("1m{UP}{SHOT a}{WAIT 2}{GRAB}{HANDOUT}"); throws std::invalid_argument with a
// German message when it is malformed. Shot names are letters, digits, "-", "_" and "." (not
// first); "end" and "tones" are taken by the files the device writes itself.
std::vector<ScriptStep> ParseKeyScript(std::string_view script);

class HeadlessDevice : public Device {
public:
    // outDir may be empty: then shots and tones are not written (in-process tests).
    HeadlessDevice(std::vector<ScriptStep> script, std::filesystem::path outDir);

    void Present(const Canvas& canvas) override;
    [[nodiscard]] PumpResult Pump(bool wantKey) override;
    void WaitUntil(uint64_t deadlineMs) override;
    uint64_t NowMs() override;
    void Idle() override;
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
    bool ScriptUsedUp() const { return next_ >= script_.size(); }

private:
    std::vector<ScriptStep> script_;
    size_t next_ = 0;
    std::filesystem::path outDir_;
    std::filesystem::path exportDir_;
    HandoutSaver handoutSaver_;
    uint64_t nowMs_ = 0;
    uint64_t notBeforeMs_ = 0;
    std::vector<std::pair<int, int>> tones_;
    bool endWritten_ = false;

    void WriteEnd();
};

} // namespace runtime
