// Key scripts: the keys a scripted run presses, as the headless mode (--keys) and the web
// page's scripted mode (#keys=) read them, and the virtual clock that runs them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/keys.h"

namespace runtime {

// One token of a key script.
struct ScriptStep {
    enum Kind { Key, Shot, Wait, Grab, Handout, Netlist } kind = Key;
    KeyPress key{};
    std::string shotName;   // Shot
    double waitSeconds = 0; // Wait
};

// Parses a script ("1m{UP}{SHOT a}{WAIT 2}{GRAB}{HANDOUT}"); throws std::invalid_argument with a
// German message when it is malformed. Shot names are letters, digits, "-", "_" and "." (not
// first); "end" and "tones" are taken by the files the device writes itself.
std::vector<ScriptStep> ParseKeyScript(std::string_view script);

// A script run on a virtual clock, shared by the headless device and the web page's scripted
// mode, so that both press the same keys at the same moments of program time: a key is pressed
// each time the program asks the keyboard with nothing waiting, so every key arrives after the
// program has finished with the one before it.
class ScriptRunner {
public:
    explicit ScriptRunner(std::vector<ScriptStep> script) : script_(std::move(script)) {}

    // At a question for a key (wantKey): takes the steps up to the next key and presses it
    // (PressKey). A {SHOT}, {GRAB}, {HANDOUT} or {NETLIST} on the way goes to onStep; a {WAIT}
    // holds the rest back until the clock has passed it, also at the script's end. False when the
    // script is used up, true otherwise (also when the program is not asking).
    bool Step(bool wantKey, const std::function<void(const ScriptStep&)>& onStep);

    // A wait ends early when the end of a {WAIT} falls inside it; otherwise the clock jumps to
    // the deadline. A key wait (kNoDeadline) without a running {WAIT} takes no time: the next
    // key is pressed as soon as the program asks again. The clock runs on in nothing else, so a
    // loop of Delays keeps exactly its ticks.
    void WaitUntil(uint64_t deadlineMs);
    uint64_t NowMs() const { return nowMs_; }
    bool UsedUp() const { return next_ >= script_.size(); }

    // The length of a tone in ticks: as the page asked for it, or (ticks -1) the nearest whole
    // tick of its milliseconds.
    static int ToneTicks(int durationMs, int ticks);

private:
    std::vector<ScriptStep> script_;
    size_t next_ = 0;
    uint64_t nowMs_ = 0;
    uint64_t notBeforeMs_ = 0;
};

} // namespace runtime
