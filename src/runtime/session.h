// The session: everything the two lowest layers keep while the program runs, in one object (the
// way raylib keeps its CORE): the canvas with its drawing state, the text kit, the fill's work
// tables, the key buffer with the trapped keys, the key boxes a tap can hit, the device in use, the
// export folder with its savers and the colours of the page export's notice. Nothing else in gfx or
// runtime holds mutable state, so a test starts from a fresh session with one call to ResetSession.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/grab.h"
#include "runtime/keys.h"

namespace runtime {

class Device;

// One of the six trappable keys (F1, F2 and the four arrows) and the page bound to it.
struct TrappedKey {
    int number;
    uint8_t scanCode;
    Page page = nullptr;
    bool armed = false;
    bool pending = false;
    bool inHandler = false;
    bool armWhenDone = false; // whether the key is trapped again when its page ends
};

// In the order of the key numbers, which is the order ServeEvents serves them in.
constexpr std::array<TrappedKey, 6> kUntrappedKeys = {{{kKeyF1, kScanF1},
                                                       {kKeyF2, kScanF2},
                                                       {kKeyUp, kScanUp},
                                                       {kKeyLeft, kScanLeft},
                                                       {kKeyRight, kScanRight},
                                                       {kKeyDown, kScanDown}}};

// The keyboard as the waits see it.
struct KeyState {
    std::array<TrappedKey, 6> trapped = kUntrappedKeys;
    std::deque<KeyPress> buffer;
    uint64_t presses = 0;             // every press, trapped or not
    uint64_t handlerRuns = 0;         // pages opened by trapped keys
    int emptyAsks = 0;                // questions to an empty keyboard without a device, in a row
    int untimedEmptyAsks = 0;         // questions to an empty keyboard since the last timed wait
    uint64_t presentedGeneration = 0; // the canvas generation the device shows
    Device* presentedTo = nullptr;
};

struct Session {
    gfx::Canvas canvas;
    gfx::DrawState draw;
    gfx::KitState kit;
    gfx::FillWork fill;
    KeyState keys;
    Device* device = nullptr;
    // The key boxes of the screen shown, with their keys, for taps (newest last).
    std::vector<KeyTarget> keyTargets;
    // Where exports go and what saves them.
    ExportSavers exports;
    // The page export's notice in the prompt line, in the colours the theme gives the pages'
    // own prompt-line texts (set by the theme whenever it changes).
    int noticeFgColour = 0;
    int noticeBgColour = 0;
};

// The current session: the program's own unless a caller pointed the runtime at another.
Session& TheSession();

// Makes the current session fresh, as before start-up: blank canvas in palette 0, kit not
// started, no key, no trapped key, no device.
void ResetSession();

// Points the runtime at SESSION (nullptr: the program's own) and returns the one it replaces.
// Nothing is copied; the caller keeps the session alive while it is current.
Session* SetCurrentSession(Session* session);

// Makes a session current for the lifetime of the scope, then puts the previous one back.
class SessionScope {
public:
    explicit SessionScope(Session& session) : previous_(SetCurrentSession(&session)) {}
    ~SessionScope() { SetCurrentSession(previous_); }
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

private:
    Session* previous_;
};

} // namespace runtime
