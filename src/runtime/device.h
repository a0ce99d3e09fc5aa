// The platform contract: what a device (an SDL window, the headless key-script runner, the fake
// device of the tests) provides to the runtime. Pages never talk to a device; they draw into the
// session's index canvas and read keys through keys.h, and the runtime's waits call the device.
// A device reports what happened and decides nothing: it never ends the program itself, it says
// so through Pump and the wait that pumped it ends the program.
//
// A device must provide:
//   Present(canvas)   show the 640 x 480 index canvas with its palette (called before every wait,
//                     only when the canvas changed since the last call; rows outside
//                     canvas.changedTop ... changedBottom are as at the last call)
//   Pump(wantKey)     collect input: turn every key pressed since the last call into
//                     runtime::PressKey(...) calls, and return ProgramMustEnd when the program
//                     must end (the window was closed, the key script is used up), KeepRunning
//                     otherwise. wantKey is true when the program is asking the keyboard with an
//                     empty key buffer and no trapped key pending; the headless device presses
//                     its next script key only then.
//   WaitUntil(ms)     sleep until the clock reaches ms or input arrives, whichever is first;
//                     with kNoDeadline until input arrives (a key wait). The headless device
//                     lets its virtual clock run on to the deadline, or to the time its script's
//                     next key is due
//   NowMs()           the clock in milliseconds (virtual for the headless and the fake device);
//                     the timer ticks of the waits are counted on it (keys.h)
//   PlayTone(hz, ms, ticks)  queue a square-wave tone after the ones already queued; ticks is
//                     its length in timer ticks of 1/18.2 s (runtime::kTicksPerSecond) as the
//                     page asked for it (the headless tone log keeps ticks), or -1 when the
//                     caller only knows ms
//   Finish()          the program ends: let queued tones finish, write final artefacts
// A device may read the session (the canvas for a shot, the notice colours of the page export);
// it includes nothing above runtime/.
#pragma once

#include <cstdint>

namespace gfx {
struct Canvas;
}

namespace runtime {

using gfx::Canvas;

// The deadline of a wait that ends only when input arrives.
constexpr uint64_t kNoDeadline = UINT64_MAX;

// What Pump reports.
enum class PumpResult { KeepRunning, ProgramMustEnd };

class Device {
public:
    virtual ~Device() = default;
    virtual void Present(const Canvas& canvas) = 0;
    [[nodiscard]] virtual PumpResult Pump(bool wantKey) = 0;
    virtual void WaitUntil(uint64_t deadlineMs) = 0;
    virtual uint64_t NowMs() = 0;
    virtual void PlayTone(int frequencyHz, int durationMs, int ticks = -1) = 0;
    virtual void Finish() = 0;
};

// The device in use (kept in the session); the runtime runs without one (tests), then waits
// take no time and no key ever arrives unless a test presses it.
void SetDevice(Device* device);
Device* CurrentDevice();

} // namespace runtime
