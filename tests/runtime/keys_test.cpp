// The key buffer, trapped keys and their pages, waits and tones.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "runtime/fake_device.h"
#include "runtime/fake_keys.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"

namespace {

using gstest::Char;
using gstest::Chars;
using gstest::Scan;
using gstest::UseDevice;
using runtime::ExtendedKey;
using runtime::FakeDevice;
using runtime::kKeyDown;
using runtime::kKeyF1;
using runtime::kKeyF2;
using runtime::kKeyLeft;
using runtime::kKeyRight;
using runtime::kKeyUp;
using runtime::kScanDown;
using runtime::kScanF1;
using runtime::kScanLeft;
using runtime::kScanRight;
using runtime::kScanUp;

// Function keys have consecutive scan codes: F1 is 59, the ';' in the ReadKey table below, so F2
// is 60.
constexpr uint8_t kScanF2 = kScanF1 + 1;

// The pages bound in these tests log their key number.
std::vector<int> gLog;
// Not owned. Only the delay test sets it, to a device local to its body; while it is null, LogPage
// logs no times.
FakeDevice* gDevice = nullptr;
std::vector<uint64_t> gPageTimes;

// The key number is a template argument because a bound page is called without arguments; each
// number gives a separate function to bind.
template <int Number> void LogPage() {
    gLog.push_back(Number);
    if (gDevice != nullptr) {
        gPageTimes.push_back(gDevice->now);
    }
}

// Bindings, armed keys and the key buffer live in the process-wide session, so each test starts
// from a reset one with an open canvas and empty logs.
class KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::ResetSession();
        runtime::OpenCanvas();
        gLog.clear();
        gPageTimes.clear();
        gDevice = nullptr;
    }
    void TearDown() override {
        // Reset again so that no key armed or left in the buffer here reaches a later test of the
        // same program.
        runtime::ResetSession();
        gDevice = nullptr;
    }
};

TEST_F(KeysTest, ReadKeyReturnsCharactersAndExtendedKeysInOrder) {
    struct Case {
        runtime::KeyPress press;
        std::string key;
    };
    // Characters go in as single code page 437 bytes and come out as UTF-8: 0x81 gives "ü", 225
    // gives "ß". An extended key is a zero byte and its scan code, so the expected strings need
    // the explicit length 2; without it they would end at the zero.
    const Case cases[] = {
        {Char('a'), "a"},
        {Char('\r'), "\r"},
        {Char('\x1b'), "\x1b"},
        {Char('\b'), "\b"},
        {{false, 0x81}, "ü"},
        {{false, 225}, "ß"},
        {Scan(kScanUp), std::string("\0H", 2)},
        {Scan(kScanF1), std::string("\0;", 2)},
    };
    // All presses come before the first read, so the reading loop checks the order as well as the
    // translation.
    for (const Case& c : cases) {
        runtime::PressKey(c.press);
    }
    for (const Case& c : cases) {
        EXPECT_TRUE(runtime::KeyWaiting());
        EXPECT_EQ(runtime::ReadKey(), c.key);
    }
    EXPECT_FALSE(runtime::KeyWaiting());
    // An empty buffer gives an empty string, which no real key does; the next test relies on this
    // to end its loop.
    EXPECT_EQ(runtime::ReadKey(), "");
    EXPECT_EQ(ExtendedKey(kScanDown), std::string("\0P", 2));
}

TEST_F(KeysTest, TheKeyBufferHoldsSixtyFourKeys) {
    // 36 presses more than fit. Only the number kept is checked, not which of the keys are
    // dropped.
    for (int k = 0; k < 100; ++k) {
        runtime::PressKey(Char(static_cast<char>('0' + k % 10)));
    }
    int read = 0;
    while (!runtime::ReadKey().empty()) {
        ++read;
    }
    EXPECT_EQ(read, 64);
}

TEST_F(KeysTest, ArmedKeysNeverReachTheBufferAndAreServedInKeyNumberOrder) {
    runtime::BindKey(kKeyF1, LogPage<1>);
    runtime::BindKey(kKeyF2, LogPage<2>);
    runtime::BindKey(kKeyUp, LogPage<11>);
    runtime::BindKey(kKeyLeft, LogPage<12>);
    runtime::BindKey(kKeyRight, LogPage<13>);
    runtime::BindKey(kKeyDown, LogPage<14>);
    for (const int key : {kKeyF1, kKeyF2, kKeyUp, kKeyLeft, kKeyRight, kKeyDown}) {
        runtime::ArmKey(key);
    }
    // Pressed in an order unlike the key numbers (Down, F2, Right, Up, Left, F1), so the log 1, 2,
    // 11, 12, 13, 14 can only come from serving by number.
    for (const uint8_t scan : {kScanDown, kScanF2, kScanRight, kScanUp, kScanLeft, kScanF1}) {
        runtime::PressKey(Scan(scan));
    }
    EXPECT_FALSE(runtime::KeyWaiting());
    EXPECT_EQ(runtime::ReadKey(), "");
    EXPECT_TRUE(gLog.empty()); // only a step boundary serves them
    EXPECT_TRUE(runtime::AnyTrapPending());
    runtime::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{1, 2, 11, 12, 13, 14}));
    EXPECT_FALSE(runtime::AnyTrapPending());
    // Armed again after their pages: a new press is trapped once more.
    runtime::PressKey(Scan(kScanLeft));
    EXPECT_FALSE(runtime::KeyWaiting());
    runtime::ServeEvents();
    EXPECT_EQ(gLog.back(), 12);
}

// Logs 11 on entry and 110 before returning, so a page run by the nested ServeEvents shows up
// between the two.
void UpPagePressingItselfAndDown() {
    gLog.push_back(11);
    runtime::PressKey(Scan(kScanUp));   // its own key: an ordinary key now
    runtime::PressKey(Scan(kScanDown)); // another armed key: still trapped
    EXPECT_TRUE(runtime::AnyTrapPending());
    runtime::ServeEvents(); // a step boundary inside the page
    gLog.push_back(110);
}

TEST_F(KeysTest, ASecondPressDuringItsOwnPageArrivesLaterAtReadKey) {
    runtime::BindKey(kKeyUp, UpPagePressingItselfAndDown);
    runtime::BindKey(kKeyDown, LogPage<14>);
    runtime::ArmKey(kKeyUp);
    runtime::ArmKey(kKeyDown);
    runtime::PressKey(Scan(kScanUp));
    runtime::ServeEvents();
    // Down's page (14) runs inside Up's page. The second Up is not served there: it went to the
    // key buffer, where the next ReadKey finds it.
    EXPECT_EQ(gLog, (std::vector<int>{11, 14, 110}));
    EXPECT_EQ(runtime::ReadKey(), ExtendedKey(kScanUp));
    EXPECT_EQ(runtime::ReadKey(), "");
}

TEST_F(KeysTest, DisarmKeyDropsAPendingEvent) {
    runtime::BindKey(kKeyRight, LogPage<13>);
    runtime::ArmKey(kKeyRight);
    runtime::PressKey(Scan(kScanRight));
    // The press is already trapped and waiting here; disarming must discard it, not merely stop
    // later presses.
    runtime::DisarmKey(kKeyRight);
    EXPECT_FALSE(runtime::AnyTrapPending());
    runtime::ServeEvents();
    EXPECT_TRUE(gLog.empty());
    // Disarmed, the key is an ordinary key; the binding stays for the next arming.
    runtime::PressKey(Scan(kScanRight));
    EXPECT_EQ(runtime::ReadKey(), ExtendedKey(kScanRight));
    runtime::ArmKey(kKeyRight);
    runtime::PressKey(Scan(kScanRight));
    runtime::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{13}));
}

void PageDisarmingItself() {
    gLog.push_back(1);
    runtime::DisarmKey(kKeyF1);
}

void PageArmingItself() {
    gLog.push_back(2);
    runtime::ArmKey(kKeyF2);
    // Not trapped while its page runs, even after ArmKey.
    runtime::PressKey(Scan(kScanF2));
}

TEST_F(KeysTest, ArmingAndDisarmingInsideTheOwnPageTakeEffectWhenItEnds) {
    runtime::BindKey(kKeyF1, PageDisarmingItself);
    runtime::BindKey(kKeyF2, PageArmingItself);
    runtime::ArmKey(kKeyF1);
    runtime::ArmKey(kKeyF2);
    runtime::PressKey(Scan(kScanF1));
    runtime::PressKey(Scan(kScanF2));
    runtime::ServeEvents();
    // The F2 press made inside F2's page adds no second 2, since it was never trapped.
    EXPECT_EQ(gLog, (std::vector<int>{1, 2}));
    EXPECT_EQ(runtime::ReadKey(), ExtendedKey(kScanF2));
    runtime::PressKey(Scan(kScanF1)); // disarmed by its page
    runtime::PressKey(Scan(kScanF2)); // armed again
    // F1 is now an ordinary key and comes out of ReadKey; F2 was trapped again, so the buffer is
    // empty after it and the next ServeEvents logs another 2.
    EXPECT_EQ(runtime::ReadKey(), ExtendedKey(kScanF1));
    EXPECT_EQ(runtime::ReadKey(), "");
    runtime::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{1, 2, 2}));
}

void ThrowingPage() {
    gLog.push_back(11);
    throw std::logic_error("left for the main menu");
}

// The exception passes through ServeEvents to the caller, yet the key must not stay in its "page
// running" state. The second press proves it: it is trapped, not buffered, and the page throws
// again.
TEST_F(KeysTest, APageLeftByAnExceptionLeavesItsKeyArmed) {
    runtime::BindKey(kKeyUp, ThrowingPage);
    runtime::ArmKey(kKeyUp);
    runtime::PressKey(Scan(kScanUp));
    EXPECT_THROW(runtime::ServeEvents(), std::logic_error);
    runtime::PressKey(Scan(kScanUp));
    EXPECT_FALSE(runtime::KeyWaiting());
    EXPECT_THROW(runtime::ServeEvents(), std::logic_error);
    EXPECT_EQ(gLog, (std::vector<int>{11, 11}));
}

TEST_F(KeysTest, ABindingReplacesTheEarlierOneAndAnUnboundArmedKeyIsOnlyTaken) {
    runtime::BindKey(kKeyDown, LogPage<1>);
    runtime::BindKey(kKeyDown, LogPage<14>);
    runtime::ArmKey(kKeyDown);
    runtime::PressKey(Scan(kScanDown));
    runtime::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{14}));

    runtime::ArmKey(kKeyLeft); // armed, never bound
    runtime::PressKey(Scan(kScanLeft));
    EXPECT_FALSE(runtime::KeyWaiting());
    // With no page to run, serving just clears the pending event; the key press is lost.
    runtime::ServeEvents();
    EXPECT_FALSE(runtime::AnyTrapPending());
    EXPECT_EQ(gLog, (std::vector<int>{14}));

    // A reset also disarms: Down, armed above, now reaches ReadKey as an ordinary key.
    runtime::ResetSession();
    runtime::PressKey(Scan(kScanDown));
    EXPECT_EQ(runtime::ReadKey(), ExtendedKey(kScanDown));
}

TEST_F(KeysTest, ReadKeyAsksTheDeviceForAKeyOnlyWhenNoTrappedKeyIsPending) {
    runtime::BindKey(kKeyUp, LogPage<11>);
    runtime::ArmKey(kKeyUp);
    FakeDevice device;
    device.asked = {Scan(kScanUp), Char('a')};
    const UseDevice use(device);
    EXPECT_EQ(runtime::ReadKey(), ""); // the press was trapped
    EXPECT_EQ(runtime::ReadKey(), ""); // pending: the device is not asked
    EXPECT_EQ(device.asks, 1);
    EXPECT_EQ(device.keyWaits, 0); // a page is due: no sleeping until it has been served
    runtime::ServeEvents();
    EXPECT_EQ(runtime::ReadKey(), "a");
    EXPECT_EQ(gLog, (std::vector<int>{11}));
}

TEST_F(KeysTest, AnEmptyKeyboardWithoutDeviceFailsInsteadOfHanging) {
    int asks = 0;
    try {
        // The bound of a million only keeps a missing limit from hanging the test. The count
        // includes the call that throws, so the limit must strike between 100,001 and 100,009
        // asks.
        while (asks < 1'000'000) {
            ++asks;
            runtime::KeyWaiting();
        }
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "keyboard empty");
    }
    EXPECT_GT(asks, 100'000);
    EXPECT_LT(asks, 100'010);
    EXPECT_THROW(runtime::WaitKeyPress(), std::runtime_error);
}

TEST_F(KeysTest, SecondsBecomeTicksOfOne18Point2thSecond) {
    // Rounded to the nearest tick: 0.2 s is 3.64 ticks and gives 4, 0.3 s is 5.46 and gives 5.
    // Negative and NaN give 0, and a huge value is capped so that it fits an int.
    const std::pair<double, int> cases[] = {
        {0.2, 4}, {0.3, 5}, {1, 18}, {0.5, 9}, {0, 0}, {-1, 0}, {std::nan(""), 0}, {1e300, 1573042},
    };
    for (const auto& [seconds, ticks] : cases) {
        EXPECT_EQ(runtime::SecondsToTicks(seconds), ticks) << seconds;
    }
}

TEST_F(KeysTest, DelayWaitsItsTicksAndServesAPageOnTheWay) {
    runtime::BindKey(kKeyUp, LogPage<11>);
    runtime::ArmKey(kKeyUp);
    FakeDevice device;
    device.timed = {{100, Scan(kScanUp)}};
    // Lets LogPage note the device's clock, which shows that the page ran at 100 ms, in the middle
    // of the delay, and not at its end.
    gDevice = &device;
    const UseDevice use(device);
    // Leaves a change on the canvas that has not been shown yet; the delay has to present it.
    runtime::SetPixel(1, 1, 9);
    runtime::Delay(0.2); // 4 ticks = 220 ms
    EXPECT_EQ(gLog, (std::vector<int>{11}));
    ASSERT_EQ(gPageTimes.size(), 1u);
    EXPECT_EQ(gPageTimes[0], 100u);
    EXPECT_EQ(device.now, 220u); // the delay went on after the page
    EXPECT_EQ(device.presentedGeneration, runtime::TheCanvas().generation);
    runtime::Delay(0.3);
    // 0.3 s is 5 ticks of 55 ms, 275 ms on top of the first delay.
    EXPECT_EQ(device.now, 220u + 275u);
}

// The timer ticks on the device clock, 182065 ticks in 10000 s: tick k begins at the first whole
// millisecond at or after k / 18.2065 s.
TEST_F(KeysTest, TheTimerTicksOnTheDeviceClock) {
    // clang-format off
    // tick, its first millisecond
    const std::pair<uint64_t, uint64_t> starts[] = {
        {0, 0}, {1, 55}, {4, 220}, {5, 275}, {8, 440}, {10, 550}, {16, 879}, {182065, 10'000'000},
    };
    // clang-format on
    for (const auto& [tick, ms] : starts) {
        EXPECT_EQ(runtime::TickStartMs(tick), ms) << tick;
        EXPECT_EQ(runtime::TickAt(ms), tick) << tick;
        if (ms > 0) {
            EXPECT_EQ(runtime::TickAt(ms - 1), tick - 1) << tick;
        }
    }
    for (uint64_t tick = 1; tick < 200'000; ++tick) {
        ASSERT_EQ(runtime::TickAt(runtime::TickStartMs(tick)), tick);
        ASSERT_EQ(runtime::TickAt(runtime::TickStartMs(tick) - 1), tick - 1);
    }
}

// Delays in a row follow the timer exactly, whatever the work between them costs: a hundred
// Delays of 4 ticks end with the 400th tick (at 21.971 s), not after 100 x 220 ms plus the work.
TEST_F(KeysTest, DelaysInARowKeepTheTimersRhythm) {
    for (const uint64_t workMs : {0, 3, 30}) {
        runtime::ResetSession();
        FakeDevice device;
        const UseDevice use(device);
        for (int i = 0; i < 100; ++i) {
            device.now += workMs; // drawing between the waits
            runtime::Delay(0.2);
        }
        EXPECT_EQ(device.now, runtime::TickStartMs(400)) << workMs;
        EXPECT_EQ(device.now, 21971u) << workMs;
    }
}

// A loop that only waits for a key (KeyWaiting and ServeEvents, as the final wait of a lesson)
// sleeps until the key arrives: a couple of waits, not a poll every few milliseconds. The first
// empty question after a Delay costs no time, so a blinking prompt keeps its rhythm.
TEST_F(KeysTest, AKeyWaitSleepsUntilTheKeyInsteadOfPolling) {
    FakeDevice device;
    device.timed = {{5000, Char('k')}};
    const UseDevice use(device);
    while (!runtime::KeyWaiting()) {
        runtime::ServeEvents();
    }
    EXPECT_EQ(device.now, 5000u);
    EXPECT_EQ(device.keyWaits, 1);
    EXPECT_LE(device.pumps, 3);
    EXPECT_EQ(runtime::ReadKey(), "k");

    // A blinking prompt's cycle: one question, then two timed halves.
    for (int cycle = 0; cycle < 10; ++cycle) {
        EXPECT_EQ(runtime::ReadKey(), "");
        runtime::Delay(0.2);
        runtime::Delay(0.2);
    }
    EXPECT_EQ(device.keyWaits, 1);
    EXPECT_EQ(device.now, runtime::TickStartMs(runtime::TickAt(5000) + 80));
}

TEST_F(KeysTest, DelayWithoutDeviceTakesNoTimeButServesEvents) {
    runtime::BindKey(kKeyDown, LogPage<14>);
    runtime::ArmKey(kKeyDown);
    runtime::PressKey(Scan(kScanDown));
    runtime::Delay(0.2);
    EXPECT_EQ(gLog, (std::vector<int>{14}));
}

TEST_F(KeysTest, WaitKeyPressEndsOnAnyPressAndLeavesTheKey) {
    FakeDevice device;
    device.timed = {{500, Char('x')}};
    const UseDevice use(device);
    runtime::WaitKeyPress();
    EXPECT_EQ(device.now, 500u);
    // Looking once per millisecond would take about 500 pumps for this wait.
    EXPECT_LT(device.pumps, 30); // it slept between looks
    EXPECT_EQ(runtime::ReadKey(), "x");
}

TEST_F(KeysTest, WaitKeyPressEndsWhenAKeysPageHasRun) {
    runtime::BindKey(kKeyRight, LogPage<13>);
    runtime::ArmKey(kKeyRight);
    FakeDevice device;
    device.asked = {Scan(kScanRight), Char('y')};
    {
        const UseDevice use(device);
        runtime::WaitKeyPress();
    }
    EXPECT_EQ(gLog, (std::vector<int>{13}));
    EXPECT_EQ(device.asks, 1); // 'y' was not needed to end the wait
    EXPECT_FALSE(runtime::KeyWaiting());
}

// The trapped press never reaches the buffer and no page runs, so the wait has to end on the
// trapped event itself.
TEST_F(KeysTest, WaitKeyPressEndsOnAnArmedKeyWithoutPage) {
    runtime::ArmKey(kKeyLeft);
    FakeDevice device;
    device.timed = {{100, Scan(kScanLeft)}};
    const UseDevice use(device);
    runtime::WaitKeyPress();
    EXPECT_EQ(device.now, 100u);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(KeysTest, PlayToneConvertsTicksToMilliseconds) {
    FakeDevice device;
    const UseDevice use(device);
    runtime::PlayTone(698, 3);
    runtime::PlayTone(440, 3);
    runtime::PlayTone(1046, 5);
    // Expected to be dropped: the list below has three tones. The others last 55 ms a tick, so 3
    // ticks are 165 ms and 5 are 275 ms.
    runtime::PlayTone(20, 5); // below the lowest tone
    using Tone = FakeDevice::Tone;
    EXPECT_EQ(device.tones, (std::vector<Tone>{{698, 165, 3}, {440, 165, 3}, {1046, 275, 5}}));
}

TEST_F(KeysTest, TheCanvasIsPresentedOnlyWhenItChanged) {
    FakeDevice device;
    const UseDevice use(device);
    runtime::PresentIfChanged();
    // How many presents the first call takes is left open; the checks after it compare with this
    // count.
    const int first = device.presents;
    EXPECT_GE(first, 1);
    runtime::PresentIfChanged();
    runtime::KeyWaiting();
    EXPECT_EQ(device.presents, first);
    runtime::SetPixel(5, 5, 3);
    // KeyWaiting presents a changed canvas too, so a program that only polls for keys still shows
    // what it draws.
    runtime::KeyWaiting();
    EXPECT_EQ(device.presents, first + 1);
    EXPECT_EQ(device.presentedGeneration, runtime::TheCanvas().generation);
}

// The device only reports the end; the wait that asked for a key ends the program. A delay
// collects input without asking, so the end waits for the next question.
TEST_F(KeysTest, TheWaitThatAsksWhenTheDeviceReportsTheEndEndsTheProgram) {
    struct Case {
        const char* wait;
        void (*run)();
    };
    const Case cases[] = {
        {"ReadKey", [] { runtime::ReadKey(); }},
        {"KeyWaiting", [] { runtime::KeyWaiting(); }},
        {"WaitKeyPress", [] { runtime::WaitKeyPress(); }},
        {"InputText", [] { runtime::InputText(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        runtime::ResetSession();
        runtime::OpenCanvas();
        FakeDevice device;
        device.whenUsedUp = FakeDevice::WhenUsedUp::EndProgram;
        device.asked = {Char('7')};
        const UseDevice use(device);
        runtime::Delay(0.5);
        EXPECT_EQ(runtime::ReadKey(), "7");
        EXPECT_FALSE(device.EndReported());
        runtime::Delay(0.5);
        EXPECT_FALSE(device.EndReported());
        EXPECT_THROW(c.run(), runtime::ProgramEnd);
        EXPECT_TRUE(device.EndReported());
        EXPECT_EQ(device.asks, 2);
    }
}

TEST_F(KeysTest, AFakeDeviceThatPressesNothingLetsTheProgramWaitThenFailsTheTest) {
    FakeDevice device;
    const UseDevice use(device);
    // A single ReadKey on a silent device returns empty each time, as a polling program expects;
    // only WaitKeyPress, which cannot return without a press, fails.
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(runtime::ReadKey(), "");
    }
    EXPECT_EQ(device.asks, 1000);
    EXPECT_FALSE(device.EndReported());
    EXPECT_THROW(runtime::WaitKeyPress(), std::runtime_error);
}

} // namespace
