// The headless device: a virtual clock and a key script instead of a window, a tone log instead
// of sound. The script presses one key each time the program asks the keyboard with nothing
// waiting, so every key arrives after the program has finished with the one before it.
#include "runtime/headless/headless_device.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "runtime/grab.h"
#include "runtime/screen.h"
#include "runtime/shot.h"

namespace runtime {

using namespace gfx;

namespace {

// Program time that passes for one poll of an empty keyboard, so that loops which wait without
// Delay still reach the next key.
constexpr uint64_t kIdleStepMs = 10;

} // namespace

HeadlessDevice::HeadlessDevice(std::vector<ScriptStep> script, std::filesystem::path outDir)
    : script_(std::move(script)), outDir_(std::move(outDir)) {
    if (!outDir_.empty()) {
        // The tone log exists from the start, empty until a tone sounds.
        std::ofstream tones(outDir_ / "tones.txt", std::ios::trunc);
        if (!tones) {
            throw std::runtime_error("Datei kann nicht angelegt werden: " +
                                     (outDir_ / "tones.txt").string());
        }
    }
}

void HeadlessDevice::Present(const Canvas&) {
    // Shots read the canvas itself at the moment the program asks the keyboard, which is right
    // after this call; nothing else is shown.
}

PumpResult HeadlessDevice::Pump(bool wantKey) {
    if (!wantKey) {
        return PumpResult::KeepRunning;
    }
    while (next_ < script_.size()) {
        if (nowMs_ < notBeforeMs_) {
            // A {WAIT} is still running; the clock moves on in WaitUntil and Idle.
            return PumpResult::KeepRunning;
        }
        const ScriptStep& step = script_[next_];
        switch (step.kind) {
        case ScriptStep::Shot:
            if (!outDir_.empty()) {
                WriteShot(outDir_, step.shotName);
            }
            ++next_;
            break;
        case ScriptStep::Grab: {
            // The page as the program shows it now, like a shot; no tone, as there is no sound.
            const Canvas& canvas = TheCanvas();
            const GrabResult result = SaveGrab(exportDir_, canvas.pixels.data(), canvas.palette);
            if (!result.saved) {
                std::cerr << "grundschaltungen: " << result.detail << '\n';
            }
            ++next_;
            break;
        }
        case ScriptStep::Wait:
            notBeforeMs_ = nowMs_ + static_cast<uint64_t>(std::llround(step.waitSeconds * 1000.0));
            ++next_;
            break;
        case ScriptStep::Key:
            ++next_;
            PressKey(step.key);
            return PumpResult::KeepRunning;
        }
    }
    // The script is used up: the program ends at this question for a key.
    WriteEnd();
    return PumpResult::ProgramMustEnd;
}

void HeadlessDevice::WaitUntil(uint64_t deadlineMs) {
    // A wait ends early when a waited-for key becomes due inside it; otherwise the clock jumps to
    // the deadline.
    if (notBeforeMs_ > nowMs_ && notBeforeMs_ < deadlineMs) {
        nowMs_ = notBeforeMs_;
    } else if (deadlineMs > nowMs_) {
        nowMs_ = deadlineMs;
    }
}

uint64_t HeadlessDevice::NowMs() {
    return nowMs_;
}

void HeadlessDevice::Idle() {
    nowMs_ += kIdleStepMs;
}

void HeadlessDevice::PlayTone(int frequencyHz, int durationMs, int ticks) {
    if (ticks < 0) {
        // Only the length in milliseconds is known: one tick is about 55 ms, so the nearest
        // whole tick is the one the page asked for.
        ticks = static_cast<int>(std::lround(std::max(durationMs, 0) * kTicksPerSecond / 1000.0));
    }
    tones_.emplace_back(frequencyHz, ticks);
    if (!outDir_.empty()) {
        std::ofstream tones(outDir_ / "tones.txt", std::ios::app);
        tones << frequencyHz << ' ' << ticks << '\n';
        if (!tones) {
            throw std::runtime_error("Datei kann nicht geschrieben werden: " +
                                     (outDir_ / "tones.txt").string());
        }
    }
    // The program does not wait for a tone; the tone's own time is spent by the sound device,
    // which the headless device does not have.
}

void HeadlessDevice::Finish() {
    WriteEnd();
}

void HeadlessDevice::WriteEnd() {
    if (endWritten_ || outDir_.empty()) {
        return;
    }
    endWritten_ = true;
    WriteShot(outDir_, "end");
}

} // namespace runtime
