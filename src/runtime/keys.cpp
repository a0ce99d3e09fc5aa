// The key buffer, the six trappable keys (F1, F2 and the four arrows) with the pages bound to
// them, the waits and the tones. Presses reach this file through PressKey, called by the
// device while it is pumped (and by tests); an armed key never enters the buffer but marks its
// page as pending, and ServeEvents opens that page at the program's next step boundary. The rest
// of what a device reports (the end, exports, taps) the wait that pumped it acts on
// (ActOnReport). The key boxes a tap can hit are kept here as well.
#include "runtime/keys.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "runtime/device.h"
#include "runtime/session.h"

namespace runtime {

using namespace gfx;

namespace {

constexpr size_t kBufferSize = 64; // further presses are dropped, as a full keyboard buffer does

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

// After a question to an empty keyboard. Without a device only the runaway count grows. With
// one, the first question after a timed wait costs nothing: a blinking prompt asks once per
// cycle and times its halves with Delay. A loop that asks again without a timed wait in between
// waits for a key and nothing else, so it sleeps until input arrives (unless a trapped key's
// page is due, which the loop serves first).
void AfterEmptyAsk(Device* device) {
    if (device == nullptr) {
        CountEmptyAsk();
        return;
    }
    if (Keys().untimedEmptyAsks++ > 0 && !AnyTrapPending()) {
        PresentIfChanged();
        device->WaitUntil(kNoDeadline);
    }
}

// Collects input from the device and acts on its report; when the device reports that the
// program must end, the wait that asked is where it ends.
void Pump(Device& device, bool wantKey) {
    ActOnReport(device, device.Pump(wantKey));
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
    keys.untimedEmptyAsks = 0;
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

// ReadKey and KeyWaiting show the canvas only when they go on to wait: a question that is
// answered at once, or the one question per cycle of a blinking prompt, is no wait, and the
// prompt's own Delay shows the cycle's picture.
std::string ReadKey() {
    Device* device = CurrentDevice();
    if (device != nullptr) {
        Pump(*device, BufferEmpty() && !AnyTrapPending());
    }
    if (!BufferEmpty()) {
        return TakeKey();
    }
    AfterEmptyAsk(device);
    return "";
}

bool KeyWaiting() {
    Device* device = CurrentDevice();
    if (device != nullptr) {
        Pump(*device, BufferEmpty() && !AnyTrapPending());
    }
    if (!BufferEmpty()) {
        Keys().emptyAsks = 0;
        return true;
    }
    AfterEmptyAsk(device);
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
            device->WaitUntil(kNoDeadline); // until input arrives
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
    // Until the asked ticks have begun; the first of them is the one after the running tick.
    const uint64_t deadline = TickStartMs(TickAt(device->NowMs()) + static_cast<uint64_t>(ticks));
    Keys().untimedEmptyAsks = 0;
    // The device is pumped when its wait ends early, which it does at once when input is
    // already waiting; a wait that lasted to the end leaves what came at its last moment to the
    // program's next step boundary, which follows at once.
    for (;;) {
        ServeEvents();
        PresentIfChanged();
        // A page opened meanwhile does not end the delay; it only uses up its time.
        if (device->NowMs() >= deadline) {
            break;
        }
        device->WaitUntil(deadline);
        if (device->NowMs() >= deadline) {
            break;
        }
        Pump(*device, false);
    }
    // The questions a page opened meanwhile asked are not the caller's.
    Keys().untimedEmptyAsks = 0;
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
        if (keys.presses == presses && !AnyTrapPending()) {
            device->WaitUntil(kNoDeadline); // until input arrives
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

Page BoundPage(int key) {
    const TrappedKey* event = FindEvent(key);
    return event != nullptr ? event->page : nullptr;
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

uint64_t TickAt(uint64_t ms) {
    // In whole numbers, so that TickAt(TickStartMs(k)) is k for every tick.
    return ms * kTicksPer10000Seconds / 10'000'000;
}

uint64_t TickStartMs(uint64_t tick) {
    return (tick * 10'000'000 + kTicksPer10000Seconds - 1) / kTicksPer10000Seconds;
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
    Canvas& canvas = session.canvas;
    if (device != session.keys.presentedTo ||
        canvas.generation != session.keys.presentedGeneration) {
        if (device != session.keys.presentedTo) {
            canvas.ChangedAll(); // a device that has shown nothing yet
        }
        device->Present(canvas);
        canvas.Shown();
        session.keys.presentedTo = device;
        session.keys.presentedGeneration = canvas.generation;
    }
}

void AddKeyTarget(int x1, int y1, int x2, int y2, KeyPress key) {
    const KeyTarget added{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                          key};
    // A box drawn again (a blinking key, a bar drawn anew) is kept once, as the newest.
    std::vector<KeyTarget>& targets = TheSession().keyTargets;
    std::erase_if(targets, [&](const KeyTarget& target) {
        return target.x1 == added.x1 && target.y1 == added.y1 && target.x2 == added.x2 &&
               target.y2 == added.y2;
    });
    targets.push_back(added);
}

void RemoveKeyTargetsIn(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    std::erase_if(TheSession().keyTargets, [&](const KeyTarget& target) {
        const int midX = (target.x1 + target.x2) / 2, midY = (target.y1 + target.y2) / 2;
        return midX >= x1 && midX <= x2 && midY >= y1 && midY <= y2;
    });
}

bool KeyAtTap(int x, int y, int slopPixels, KeyPress& key) {
    const std::vector<KeyTarget>& targets = TheSession().keyTargets;
    // Distances in whole pixels along each axis; the larger of the two counts, so that the slop
    // widens every box by the same margin on all sides.
    int best = slopPixels + 1;
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        const int dx = std::max({target->x1 - x, 0, x - target->x2});
        const int dy = std::max({target->y1 - y, 0, y - target->y2});
        const int distance = std::max(dx, dy);
        if (distance < best) {
            best = distance;
            key = target->key;
        }
    }
    return best <= slopPixels;
}

bool AnyTrapPending() {
    const auto& trapped = Keys().trapped;
    return std::any_of(trapped.begin(), trapped.end(),
                       [](const TrappedKey& event) { return event.pending; });
}

} // namespace runtime
