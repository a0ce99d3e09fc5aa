// The fake device: keys from lists, a clock that jumps.
#include "runtime/fake_device.h"

#include <algorithm>
#include <stdexcept>

#include "gfx/canvas.h"
#include "runtime/session.h"

namespace runtime {

namespace {

// Far more pumps than any page needs between two keys.
constexpr int kPumpsWithoutKeyLimit = 1'000'000;

uint64_t Presses() {
    return TheSession().keys.presses;
}

} // namespace

// Only the question list, the pump limit and the end flag are reset; timed keys, counters and
// recorded tones stay as they were.
void FakeDevice::Give(std::vector<KeyPress> keys) {
    asked = std::move(keys);
    next_ = 0;
    pumpsWithoutKey_ = 0;
    endReported_ = false;
}

void FakeDevice::Present(const Canvas& canvas) {
    ++presents;
    presentedGeneration = canvas.generation;
}

PumpResult FakeDevice::Pump(bool wantKey) {
    ++pumps;
    // Counts pumps of both kinds since the last key, so a loop that polls with wantKey false also
    // runs into the limit.
    if (++pumpsWithoutKey_ > kPumpsWithoutKeyLimit) {
        throw std::runtime_error("fake device: the program waits for ever");
    }
    const uint64_t pressesBefore = Presses();
    for (auto it = timed.begin(); it != timed.end();) {
        if (it->first <= now) {
            // Copied before the erase, which destroys the entry. Keys due in the same pump are
            // pressed in list order, not by time.
            const KeyPress press = it->second;
            it = timed.erase(it);
            PressKey(press);
        } else {
            ++it;
        }
    }
    if (wantKey) {
        ++asks;
        if (onAsk) {
            onAsk();
        }
        // The size is read after onAsk has run, so keys it adds to the list can answer this same
        // question.
        if (next_ < asked.size()) {
            PressKey(asked[next_++]);
        } else if (whenUsedUp == WhenUsedUp::EndProgram) {
            endReported_ = true;
            return PumpResult::ProgramMustEnd;
        }
    }
    // Comparing the session's press count also catches a key that onAsk pressed itself.
    if (Presses() != pressesBefore) {
        pumpsWithoutKey_ = 0;
    }
    return PumpResult::KeepRunning;
}

void FakeDevice::WaitUntil(uint64_t deadlineMs) {
    ++waits;
    uint64_t wake = deadlineMs;
    for (const auto& [at, press] : timed) {
        // An overdue key wakes at the current time, never earlier. With now 100 and deadline 200,
        // a key at 150 ends the wait at 150, and one at 50 leaves the clock at 100.
        wake = std::min(wake, std::max(at, now));
    }
    now = std::max(now, wake);
}

void FakeDevice::Idle() {
    ++idles;
    now += 10;
}

void FakeDevice::PlayTone(int frequencyHz, int durationMs, int ticks) {
    tones.push_back({frequencyHz, durationMs, ticks});
}

} // namespace runtime
