// The fake device: keys from lists, a clock that jumps.
#include "runtime/fake_device.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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

PumpReport FakeDevice::Pump(bool wantKey) {
    ++pumps;
    PumpReport report;
    // What onAsk asked for is reported by this Pump already.
    const auto reportAsked = [&] {
        report.exports = std::exchange(exportsToReport, {});
        report.taps = std::exchange(tapsToReport, {});
    };
    if (++pumpsWithoutKey_ > kPumpsWithoutKeyLimit) {
        throw std::runtime_error("fake device: the program waits for ever");
    }
    const uint64_t pressesBefore = Presses();
    for (auto it = timed.begin(); it != timed.end();) {
        if (it->first <= now) {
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
        if (next_ < asked.size()) {
            PressKey(asked[next_++]);
        } else if (whenUsedUp == WhenUsedUp::EndProgram) {
            endReported_ = true;
            report.programMustEnd = true;
            reportAsked();
            return report;
        }
    }
    reportAsked();
    if (Presses() != pressesBefore || !report.taps.empty()) {
        pumpsWithoutKey_ = 0;
    }
    return report;
}

void FakeDevice::PlaySignal(int frequencyHz, int durationMs) {
    signals.push_back({frequencyHz, durationMs, -1});
}

void FakeDevice::ShowNotice(std::string_view notice, std::string_view detail) {
    notices.push_back({std::string(notice), std::string(detail)});
}

void FakeDevice::WaitUntil(uint64_t deadlineMs) {
    ++waits;
    if (deadlineMs == kNoDeadline) {
        ++keyWaits;
    }
    uint64_t wake = deadlineMs;
    for (const auto& [at, press] : timed) {
        wake = std::min(wake, std::max(at, now));
    }
    // A key wait with no timed key to come takes no time: the next key is one the program asks for.
    if (wake != kNoDeadline) {
        now = std::max(now, wake);
    }
}

void FakeDevice::PlayTone(int frequencyHz, int durationMs, int ticks) {
    tones.push_back({frequencyHz, durationMs, ticks});
}

} // namespace runtime
