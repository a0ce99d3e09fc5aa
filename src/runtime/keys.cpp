// The key buffer, the six trappable keys (F1, F2 and the four arrows) with the pages bound to
// them, the waits and the tones. Presses reach this file through PressKey, called by the
// device while it is pumped (and by tests); an armed key never enters the buffer but marks its
// page as pending, and ServeEvents opens that page at the program's next step boundary.
#include "runtime/keys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "runtime/device.h"

namespace runtime {

using namespace gfx;

namespace {

constexpr double kTicksPerSecond = 18.2065;
constexpr size_t kBufferSize = 64; // further presses are dropped, as a full keyboard buffer does
constexpr uint64_t kPollMs = 50;   // longest sleep of a key wait before it looks again

// Without a device nothing but a test presses keys; a program that keeps asking an empty
// keyboard that long is waiting for a key that will never come.
constexpr int kEmptyAsksLimit = 100000;

struct EventKey {
    int number;
    uint8_t scanCode;
    Page page = nullptr;
    bool armed = false;
    bool pending = false;
    bool inHandler = false;
    bool armWhenDone = false; // whether the key is trapped again when its page ends
};

// In the order of the key numbers, which is the order ServeEvents serves them in.
constexpr std::array<EventKey, 6> kNoEvents = {{{kKeyF1, kScanF1},
                                                {kKeyF2, kScanF1 + 1},
                                                {kKeyUp, kScanUp},
                                                {kKeyLeft, kScanLeft},
                                                {kKeyRight, kScanRight},
                                                {kKeyDown, kScanDown}}};

std::array<EventKey, 6> gEvents = kNoEvents;
std::deque<KeyPress> gBuffer;
uint64_t gPresses = 0;     // every press, trapped or not
uint64_t gHandlerRuns = 0; // pages opened by trapped keys
uint64_t gEpoch = 0;       // bumped by ResetKeys, so a page ending afterwards changes nothing
int gEmptyAsks = 0;
uint64_t gPresentedGeneration = 0;
Device* gPresentedTo = nullptr;

EventKey* FindEvent(int key) {
    for (EventKey& event : gEvents) {
        if (event.number == key) {
            return &event;
        }
    }
    return nullptr;
}

void CountEmptyAsk() {
    if (++gEmptyAsks > kEmptyAsksLimit) {
        gEmptyAsks = 0;
        throw std::runtime_error("keyboard empty");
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
    const KeyPress press = gBuffer.front();
    gBuffer.pop_front();
    gEmptyAsks = 0;
    return KeyText(press);
}

int TicksToMs(int ticks) {
    return static_cast<int>(std::lround(ticks * 1000.0 / kTicksPerSecond));
}

// Opens a trapped key's page. While it runs the key is not trapped; on the way out, also when
// the page is left by an exception, the key is trapped again unless DisarmKey said otherwise.
void RunHandler(EventKey& event) {
    event.pending = false;
    event.armed = false;
    event.inHandler = true;
    event.armWhenDone = true;
    struct Restore {
        EventKey& event;
        uint64_t epoch;
        ~Restore() {
            if (epoch == gEpoch) {
                event.inHandler = false;
                event.armed = event.armWhenDone;
            }
        }
    } restore{event, gEpoch};
    ++gHandlerRuns;
    event.page();
}

} // namespace

std::string ExtendedKey(uint8_t scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}

void PressKey(KeyPress press) {
    ++gPresses;
    gEmptyAsks = 0;
    if (press.extended) {
        for (EventKey& event : gEvents) {
            if (event.scanCode == press.code && event.armed) {
                event.pending = true;
                return;
            }
        }
    } else if (press.code == 0) {
        return; // no character
    }
    if (gBuffer.size() < kBufferSize) {
        gBuffer.push_back(press);
    }
}

std::string ReadKey() {
    PresentIfChanged();
    Device* device = CurrentDevice();
    if (device != nullptr) {
        device->Pump(gBuffer.empty() && !AnyTrapPending());
    }
    if (!gBuffer.empty()) {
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
        device->Pump(gBuffer.empty() && !AnyTrapPending());
    }
    if (!gBuffer.empty()) {
        gEmptyAsks = 0;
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
        device->Pump(false);
    }
    gBuffer.clear();
    gEmptyAsks = 0;
}

std::string AwaitEditorKey() {
    for (;;) {
        PresentIfChanged();
        Device* device = CurrentDevice();
        if (device != nullptr) {
            device->Pump(gBuffer.empty());
        }
        if (!gBuffer.empty()) {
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
        device->Pump(false);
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
    const uint64_t presses = gPresses;
    const uint64_t handlerRuns = gHandlerRuns;
    for (;;) {
        ServeEvents();
        // Any press ends the wait, the key stays in the buffer; a trapped key's page ends it
        // when the page returns.
        if (!gBuffer.empty() || gPresses != presses || gHandlerRuns != handlerRuns) {
            return;
        }
        PresentIfChanged();
        Device* device = CurrentDevice();
        if (device == nullptr) {
            CountEmptyAsk();
            continue;
        }
        device->Pump(!AnyTrapPending());
        if (gPresses == presses) {
            device->WaitUntil(device->NowMs() + kPollMs);
        }
    }
}

void PlayTone(int frequencyHz, int ticks) {
    Device* device = CurrentDevice();
    if (device == nullptr) {
        return;
    }
    device->Pump(false);
    // Frequencies outside 37 ... 32767 Hz are not sounded; the pages play none.
    if (frequencyHz < 37 || frequencyHz > 32767 || ticks <= 0) {
        return;
    }
    const int lengthTicks = std::min(ticks, 65535);
    device->PlayTone(frequencyHz, TicksToMs(lengthTicks), lengthTicks);
}

void BindKey(int key, Page page) {
    if (EventKey* event = FindEvent(key)) {
        event->page = page;
    }
}

Page BoundPage(int key) {
    const EventKey* event = FindEvent(key);
    return event != nullptr ? event->page : nullptr;
}

void ArmKey(int key) {
    EventKey* event = FindEvent(key);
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
    EventKey* event = FindEvent(key);
    if (event == nullptr) {
        return;
    }
    event->armed = false;
    event->pending = false;
    event->armWhenDone = false;
}

void ServeEvents() {
    for (EventKey& event : gEvents) {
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
    const Canvas& canvas = TheCanvas();
    if (device != gPresentedTo || canvas.generation != gPresentedGeneration) {
        device->Present(canvas);
        gPresentedTo = device;
        gPresentedGeneration = canvas.generation;
    }
}

void ResetKeys() {
    gEvents = kNoEvents;
    gBuffer.clear();
    gPresses = 0;
    gHandlerRuns = 0;
    gEmptyAsks = 0;
    ++gEpoch;
}

bool AnyTrapPending() {
    return std::any_of(gEvents.begin(), gEvents.end(),
                       [](const EventKey& event) { return event.pending; });
}

} // namespace runtime
