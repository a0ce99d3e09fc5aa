// The platform contract: what a device (an SDL window, the headless key-script runner, the web
// page, the fake device of the tests) provides to the runtime. Pages never talk to a device; they
// draw into the session's index canvas and read keys through keys.h, and the runtime's waits call
// the device. A device reports what happened and decides nothing: it never ends the program, saves
// a file or calls the program itself; it says so in the report of Pump, and the wait that pumped
// it acts on the report (keys.cpp): it ends the program, saves the page or has the saver the
// program registered save a handout, and presses the key of a tapped key box.
//
// A device must provide:
//   Present(canvas)   show the 640 x 480 index canvas with its palette (called before every wait,
//                     only when the canvas changed since the last call; rows outside
//                     canvas.changedTop ... changedBottom are as at the last call)
//   Pump(wantKey)     collect input: turn every key pressed since the last call into
//                     runtime::PressKey(...) calls, and report the rest: that the program must
//                     end (the window was closed, the key script is used up), the exports asked
//                     (Alt+G or {GRAB}, Alt+H or {HANDOUT}, Alt+N or {NETLIST}) in their order,
//                     and taps on the picture in canvas pixels. wantKey is true when the program
//                     is asking the keyboard with an empty key buffer and no trapped key pending;
//                     the headless device presses its next script key only then.
//   TapSlopPixels()   how far from a key box, in canvas pixels, a tap still counts for it (0 for
//                     a device without taps)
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
//   PlaySignal(hz, ms)  a tone of the device's own, outside the program's tones (the
//                     confirmation of a saved export); a device without sound leaves it out
//   ShowNotice(notice, detail)  an export was not saved: show the one-line notice over the
//                     prompt line of the picture for kGrabNoticeMs without touching the canvas
//                     (a device without a picture of its own leaves that out) and write detail,
//                     the line for standard error, where the device writes such lines
//   Finish()          the program ends: let queued tones finish, write final artefacts
// A device may read the session (the canvas for a shot, the notice colours of the page export);
// it includes nothing above runtime/.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gfx {
struct Canvas;
}

namespace runtime {

using gfx::Canvas;

// The deadline of a wait that ends only when input arrives.
constexpr uint64_t kNoDeadline = UINT64_MAX;

// The exports a user can ask for at any wait.
enum class ExportRequest { Page, Handout, Netlist };

// A tap (or click) on the picture, in canvas pixels.
struct Tap {
    int x = 0, y = 0;
};

// What happened since the last Pump.
struct PumpReport {
    bool programMustEnd = false;
    std::vector<ExportRequest> exports; // in the order they were asked
    std::vector<Tap> taps;              // in the order they came
};

class Device {
public:
    virtual ~Device() = default;
    virtual void Present(const Canvas& canvas) = 0;
    [[nodiscard]] virtual PumpReport Pump(bool wantKey) = 0;
    virtual int TapSlopPixels() const = 0;
    virtual void WaitUntil(uint64_t deadlineMs) = 0;
    virtual uint64_t NowMs() = 0;
    virtual void PlayTone(int frequencyHz, int durationMs, int ticks = -1) = 0;
    virtual void PlaySignal(int frequencyHz, int durationMs) = 0;
    virtual void ShowNotice(std::string_view notice, std::string_view detail) = 0;
    virtual void Finish() = 0;
};

// The device in use (kept in the session); the runtime runs without one (tests), then waits
// take no time and no key ever arrives unless a test presses it.
void SetDevice(Device* device);
Device* CurrentDevice();

// What a wait does with the report of the Pump it called: carries out the exports asked (with
// the session's savers, confirming through the device or having it show the notice), presses
// the key of the key box each tap hits, and throws ProgramEnd when the program must end.
void ActOnReport(Device& device, const PumpReport& report);

} // namespace runtime
