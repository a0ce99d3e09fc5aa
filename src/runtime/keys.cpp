// The key buffer, the six trappable keys (F1, F2 and the four arrows) with the pages bound to
// them, the waits and the tones. Presses reach this file through PressKey, called by the
// device while it is pumped (and by tests); an armed key never enters the buffer but marks its
// page as pending, and ServeEvents opens that page at the program's next step boundary. A device
// only reports that the program must end; the wait that pumped it throws ProgramEnd.
#include "runtime/keys.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "runtime/device.h"
#include "runtime/program_end.h"
#include "runtime/session.h"

namespace runtime {

using namespace gfx;

namespace {

constexpr size_t kBufferSize = 64; // further presses are dropped, as a full keyboard buffer does
constexpr uint64_t kPollMs = 50;   // longest sleep of a key wait before it looks again

// Without a device nothing but a test presses keys; a program that keeps asking an empty
// keyboard that long is waiting for a key that will never come.
constexpr int kEmptyAsksLimit = 100000;

KeyState& Keys() {
    return TheSession().keys;
}

TrappedKey* FindEvent(int key) {
    for (TrappedKey& event : Keys().trapped) {
        if (event.number == key) {
            return &event;
        }
    }
    return nullptr;
}

void CountEmptyAsk() {
    KeyState& keys = Keys();
    if (++keys.emptyAsks > kEmptyAsksLimit) {
        keys.emptyAsks = 0;
        throw std::runtime_error("keyboard empty");
    }
}

// Collects input from the device; when the device reports that the program must end, the wait
// that asked is where it ends.
void Pump(Device& device, bool wantKey) {
    if (device.Pump(wantKey) == PumpResult::ProgramMustEnd) {
        throw ProgramEnd{0};
    }
}

std::string KeyText(KeyPress press) {
    if (press.extended) {
        return ExtendedKey(press.code);
    }
    // Control codes (RETURN, ESC, Backspace) and ASCII stand for themselves.
    if (press.code < 128) {
        return std::string(1, static_cast<char>(press.code));
    }
    return CodeToUtf8(press.code);
}

std::string TakeKey() {
    KeyState& keys = Keys();
    const KeyPress press = keys.buffer.front();
    keys.buffer.pop_front();
    keys.emptyAsks = 0;
    return KeyText(press);
}

bool BufferEmpty() {
    return Keys().buffer.empty();
}

int TicksToMs(int ticks) {
    return static_cast<int>(std::lround(ticks * 1000.0 / kTicksPerSecond));
}

// Opens a trapped key's page. While it runs the key is not trapped; on the way out, also when
// the page is left by an exception, the key is trapped again unless DisarmKey said otherwise.
void RunHandler(TrappedKey& event) {
    event.pending = false;
    event.armed = false;
    event.inHandler = true;
    event.armWhenDone = true;
    struct Restore {
        TrappedKey& event;
        ~Restore() {
            event.inHandler = false;
            event.armed = event.armWhenDone;
        }
    } restore{event};
    ++Keys().handlerRuns;
    event.page();
}

} // namespace

std::string ExtendedKey(uint8_t scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}

void PressKey(KeyPress press) {
    KeyState& keys = Keys();
    ++keys.presses;
    keys.emptyAsks = 0;
    if (press.extended) {
        for (TrappedKey& event : keys.trapped) {
            if (event.scanCode == press.code && event.armed) {
                event.pending = true;
                return;
            }
        }
    } else if (press.code == 0) {
        return; // no character
    }
    if (keys.buffer.size() < kBufferSize) {
        keys.buffer.push_back(press);
    }
}

std::string ReadKey() {
    PresentIfChanged();
    Device* device = CurrentDevice();
    if (device != nullptr) {
        Pump(*device, BufferEmpty() && !AnyTrapPending());
    }
    if (!BufferEmpty()) {
        return TakeKey();
    }
    if (device != nullptr) {
        device->Idle();
    } else {
        CountEmptyAsk();
    }
    return "";
}

bool KeyWaiting() {
    PresentIfChanged();
    Device* device = CurrentDevice();
    if (device != nullptr) {
        Pump(*device, BufferEmpty() && !AnyTrapPending());
    }
    if (!BufferEmpty()) {
        Keys().emptyAsks = 0;
        return true;
    }
    if (device != nullptr) {
        device->Idle();
    } else {
        CountEmptyAsk();
    }
    return false;
}

void DiscardWaitingKeys() {
    PresentIfChanged();
    if (Device* device = CurrentDevice()) {
        Pump(*device, false);
    }
    Keys().buffer.clear();
    Keys().emptyAsks = 0;
}

std::string AwaitEditorKey() {
    for (;;) {
        PresentIfChanged();
        Device* device = CurrentDevice();
        if (device != nullptr) {
            Pump(*device, BufferEmpty());
        }
        if (!BufferEmpty()) {
            return TakeKey();
        }
        if (device == nullptr) {
            CountEmptyAsk();
        } else {
            device->WaitUntil(device->NowMs() + kPollMs);
        }
    }
}

void Delay(double seconds) {
    const int ticks = SecondsToTicks(seconds);
    Device* device = CurrentDevice();
    if (device == nullptr) {
        ServeEvents(); // no clock: the wait takes no time, but its step boundary stays
        return;
    }
    const uint64_t deadline = device->NowMs() + static_cast<uint64_t>(TicksToMs(ticks));
    for (;;) {
        Pump(*device, false);
        ServeEvents();
        PresentIfChanged();
        // A page opened meanwhile does not end the delay; it only uses up its time.
        if (device->NowMs() >= deadline) {
            return;
        }
        device->WaitUntil(deadline);
    }
}

void WaitKeyPress() {
    const KeyState& keys = Keys();
    const uint64_t presses = keys.presses;
    const uint64_t handlerRuns = keys.handlerRuns;
    for (;;) {
        ServeEvents();
        // Any press ends the wait, the key stays in the buffer; a trapped key's page ends it
        // when the page returns.
        if (!keys.buffer.empty() || keys.presses != presses || keys.handlerRuns != handlerRuns) {
            return;
        }
        PresentIfChanged();
        Device* device = CurrentDevice();
        if (device == nullptr) {
            CountEmptyAsk();
            continue;
        }
        Pump(*device, !AnyTrapPending());
        if (keys.presses == presses) {
            device->WaitUntil(device->NowMs() + kPollMs);
        }
    }
}

void PlayTone(int frequencyHz, int ticks) {
    Device* device = CurrentDevice();
    if (device == nullptr) {
        return;
    }
    Pump(*device, false);
    // Frequencies outside 37 ... 32767 Hz are not sounded; the pages play none.
    if (frequencyHz < 37 || frequencyHz > 32767 || ticks <= 0) {
        return;
    }
    const int lengthTicks = std::min(ticks, 65535);
    device->PlayTone(frequencyHz, TicksToMs(lengthTicks), lengthTicks);
}

void BindKey(int key, Page page) {
    if (TrappedKey* event = FindEvent(key)) {
        event->page = page;
    }
}

void ArmKey(int key) {
    TrappedKey* event = FindEvent(key);
    if (event == nullptr) {
        return;
    }
    if (event->inHandler) {
        event->armWhenDone = true; // takes effect when its page ends
    } else {
        event->armed = true;
    }
}

void DisarmKey(int key) {
    TrappedKey* event = FindEvent(key);
    if (event == nullptr) {
        return;
    }
    event->armed = false;
    event->pending = false;
    event->armWhenDone = false;
}

void ServeEvents() {
    for (TrappedKey& event : Keys().trapped) {
        if (!event.pending) {
            continue;
        }
        if (!event.armed || event.page == nullptr) {
            event.pending = false; // an armed key without a page has nothing to open
            continue;
        }
        RunHandler(event);
    }
}

int SecondsToTicks(double seconds) {
    if (!(seconds > 0)) {
        return 0; // also NaN
    }
    constexpr double kLongestTicks = 24.0 * 3600.0 * kTicksPerSecond; // a day is enough
    return static_cast<int>(std::lround(std::min(seconds * kTicksPerSecond, kLongestTicks)));
}

void PresentIfChanged() {
    Device* device = CurrentDevice();
    if (device == nullptr) {
        return;
    }
    Session& session = TheSession();
    const Canvas& canvas = session.canvas;
    if (device != session.keys.presentedTo ||
        canvas.generation != session.keys.presentedGeneration) {
        device->Present(canvas);
        session.keys.presentedTo = device;
        session.keys.presentedGeneration = canvas.generation;
    }
}

bool AnyTrapPending() {
    const auto& trapped = Keys().trapped;
    return std::any_of(trapped.begin(), trapped.end(),
                       [](const TrappedKey& event) { return event.pending; });
}

} // namespace runtime
