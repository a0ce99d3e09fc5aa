// The platform contract: what a device (a real SDL window or the headless key-script runner)
// provides to the display layer. Pages never talk to a device; they draw into the index canvas
// and read keys through keys.h, and the display layer calls the device at its waits.
//
// A device must provide:
//   Present(canvas)   show the 640 x 480 index canvas with its palette (called before every wait,
//                     only when the canvas changed since the last call)
//   Pump(wantKey)     collect input: turn every key pressed since the last call into
//                     runtime::PressKey(...) calls. wantKey is true when the program is asking the
//                     keyboard with an empty key buffer and no trapped key pending; the headless
//                     device presses its next script key only then.
//   WaitUntil(ms)     sleep until the clock reaches ms or input arrives, whichever is first
//   NowMs()           the clock in milliseconds (virtual for the headless device)
//   Idle()            the program polled an empty keyboard without sleeping (the headless device
//                     lets program time run on; a real device may sleep briefly)
//   PlayTone(hz, ms, ticks)  queue a square-wave tone after the ones already queued; ticks is
//                     its length in timer ticks of 1/18.2 s as the page asked for it (the
//                     headless tone log keeps ticks), or -1 when the caller only knows ms
//   Finish()          the program ends: let queued tones finish, write final artefacts
#pragma once

#include <cstdint>

namespace gfx {
struct Canvas;
}

namespace runtime {

using gfx::Canvas;

class Device {
public:
    virtual ~Device() = default;
    virtual void Present(const Canvas& canvas) = 0;
    virtual void Pump(bool wantKey) = 0;
    virtual void WaitUntil(uint64_t deadlineMs) = 0;
    virtual uint64_t NowMs() = 0;
    virtual void Idle() = 0;
    virtual void PlayTone(int frequencyHz, int durationMs, int ticks = -1) = 0;
    virtual void Finish() = 0;
};

// The device in use; the display layer runs without one (tests), then waits take no time and
// no key ever arrives unless a test presses it.
void SetDevice(Device* device);
Device* CurrentDevice();

} // namespace runtime
