// The key buffer, trapped keys and their pages, waits and tones.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "runtime/keys.h"
#include "runtime/scripted_device.h"

namespace {

using display::ExtendedKey;
using display::kKeyDown;
using display::kKeyF1;
using display::kKeyF2;
using display::kKeyLeft;
using display::kKeyRight;
using display::kKeyUp;
using display::kScanDown;
using display::kScanF1;
using display::kScanLeft;
using display::kScanRight;
using display::kScanUp;
using gstest::Char;
using gstest::Chars;
using gstest::Scan;
using gstest::ScriptedDevice;
using gstest::UseDevice;

constexpr uint8_t kScanF2 = kScanF1 + 1;

// The pages bound in these tests log their key number.
std::vector<int> gLog;
ScriptedDevice* gDevice = nullptr;
std::vector<uint64_t> gPageTimes;

template <int Number> void LogPage() {
    gLog.push_back(Number);
    if (gDevice != nullptr) {
        gPageTimes.push_back(gDevice->now);
    }
}

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        display::SetDevice(nullptr);
        display::OpenCanvas();
        display::ResetKeys();
        gLog.clear();
        gPageTimes.clear();
        gDevice = nullptr;
    }
    void TearDown() override {
        display::ResetKeys();
        gDevice = nullptr;
    }
};

TEST_F(KeysTest, ReadKeyReturnsCharactersAndExtendedKeysInOrder) {
    struct Case {
        display::KeyPress press;
        std::string key;
    };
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
    for (const Case& c : cases) {
        display::PressKey(c.press);
    }
    for (const Case& c : cases) {
        EXPECT_TRUE(display::KeyWaiting());
        EXPECT_EQ(display::ReadKey(), c.key);
    }
    EXPECT_FALSE(display::KeyWaiting());
    EXPECT_EQ(display::ReadKey(), "");
    EXPECT_EQ(ExtendedKey(kScanDown), std::string("\0P", 2));
}

TEST_F(KeysTest, TheKeyBufferHoldsSixtyFourKeys) {
    for (int k = 0; k < 100; ++k) {
        display::PressKey(Char(static_cast<char>('0' + k % 10)));
    }
    int read = 0;
    while (!display::ReadKey().empty()) {
        ++read;
    }
    EXPECT_EQ(read, 64);
}

TEST_F(KeysTest, ArmedKeysNeverReachTheBufferAndAreServedInKeyNumberOrder) {
    display::BindKey(kKeyF1, LogPage<1>);
    display::BindKey(kKeyF2, LogPage<2>);
    display::BindKey(kKeyUp, LogPage<11>);
    display::BindKey(kKeyLeft, LogPage<12>);
    display::BindKey(kKeyRight, LogPage<13>);
    display::BindKey(kKeyDown, LogPage<14>);
    for (const int key : {kKeyF1, kKeyF2, kKeyUp, kKeyLeft, kKeyRight, kKeyDown}) {
        display::ArmKey(key);
    }
    for (const uint8_t scan : {kScanDown, kScanF2, kScanRight, kScanUp, kScanLeft, kScanF1}) {
        display::PressKey(Scan(scan));
    }
    EXPECT_FALSE(display::KeyWaiting());
    EXPECT_EQ(display::ReadKey(), "");
    EXPECT_TRUE(gLog.empty()); // only a step boundary serves them
    EXPECT_TRUE(display::AnyTrapPending());
    display::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{1, 2, 11, 12, 13, 14}));
    EXPECT_FALSE(display::AnyTrapPending());
    // Armed again after their pages: a new press is trapped once more.
    display::PressKey(Scan(kScanLeft));
    EXPECT_FALSE(display::KeyWaiting());
    display::ServeEvents();
    EXPECT_EQ(gLog.back(), 12);
}

void UpPagePressingItselfAndDown() {
    gLog.push_back(11);
    display::PressKey(Scan(kScanUp));   // its own key: an ordinary key now
    display::PressKey(Scan(kScanDown)); // another armed key: still trapped
    EXPECT_TRUE(display::AnyTrapPending());
    display::ServeEvents(); // a step boundary inside the page
    gLog.push_back(110);
}

TEST_F(KeysTest, ASecondPressDuringItsOwnPageArrivesLaterAtReadKey) {
    display::BindKey(kKeyUp, UpPagePressingItselfAndDown);
    display::BindKey(kKeyDown, LogPage<14>);
    display::ArmKey(kKeyUp);
    display::ArmKey(kKeyDown);
    display::PressKey(Scan(kScanUp));
    display::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{11, 14, 110}));
    EXPECT_EQ(display::ReadKey(), ExtendedKey(kScanUp));
    EXPECT_EQ(display::ReadKey(), "");
}

TEST_F(KeysTest, DisarmKeyDropsAPendingEvent) {
    display::BindKey(kKeyRight, LogPage<13>);
    display::ArmKey(kKeyRight);
    display::PressKey(Scan(kScanRight));
    display::DisarmKey(kKeyRight);
    EXPECT_FALSE(display::AnyTrapPending());
    display::ServeEvents();
    EXPECT_TRUE(gLog.empty());
    // Disarmed, the key is an ordinary key; the binding stays for the next arming.
    display::PressKey(Scan(kScanRight));
    EXPECT_EQ(display::ReadKey(), ExtendedKey(kScanRight));
    display::ArmKey(kKeyRight);
    display::PressKey(Scan(kScanRight));
    display::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{13}));
}

void PageDisarmingItself() {
    gLog.push_back(1);
    display::DisarmKey(kKeyF1);
}

void PageArmingItself() {
    gLog.push_back(2);
    display::ArmKey(kKeyF2);
    // Not trapped while its page runs, even after ArmKey.
    display::PressKey(Scan(kScanF2));
}

TEST_F(KeysTest, ArmingAndDisarmingInsideTheOwnPageTakeEffectWhenItEnds) {
    display::BindKey(kKeyF1, PageDisarmingItself);
    display::BindKey(kKeyF2, PageArmingItself);
    display::ArmKey(kKeyF1);
    display::ArmKey(kKeyF2);
    display::PressKey(Scan(kScanF1));
    display::PressKey(Scan(kScanF2));
    display::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{1, 2}));
    EXPECT_EQ(display::ReadKey(), ExtendedKey(kScanF2));
    display::PressKey(Scan(kScanF1)); // disarmed by its page
    display::PressKey(Scan(kScanF2)); // armed again
    EXPECT_EQ(display::ReadKey(), ExtendedKey(kScanF1));
    EXPECT_EQ(display::ReadKey(), "");
    display::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{1, 2, 2}));
}

void ThrowingPage() {
    gLog.push_back(11);
    throw std::logic_error("left for the main menu");
}

TEST_F(KeysTest, APageLeftByAnExceptionLeavesItsKeyArmed) {
    display::BindKey(kKeyUp, ThrowingPage);
    display::ArmKey(kKeyUp);
    display::PressKey(Scan(kScanUp));
    EXPECT_THROW(display::ServeEvents(), std::logic_error);
    display::PressKey(Scan(kScanUp));
    EXPECT_FALSE(display::KeyWaiting());
    EXPECT_THROW(display::ServeEvents(), std::logic_error);
    EXPECT_EQ(gLog, (std::vector<int>{11, 11}));
}

TEST_F(KeysTest, ABindingReplacesTheEarlierOneAndAnUnboundArmedKeyIsOnlyTaken) {
    display::BindKey(kKeyDown, LogPage<1>);
    display::BindKey(kKeyDown, LogPage<14>);
    display::ArmKey(kKeyDown);
    display::PressKey(Scan(kScanDown));
    display::ServeEvents();
    EXPECT_EQ(gLog, (std::vector<int>{14}));

    display::ArmKey(kKeyLeft); // armed, never bound
    display::PressKey(Scan(kScanLeft));
    EXPECT_FALSE(display::KeyWaiting());
    display::ServeEvents();
    EXPECT_FALSE(display::AnyTrapPending());
    EXPECT_EQ(gLog, (std::vector<int>{14}));

    display::ResetKeys();
    display::PressKey(Scan(kScanDown));
    EXPECT_EQ(display::ReadKey(), ExtendedKey(kScanDown));
}

TEST_F(KeysTest, ReadKeyAsksTheDeviceForAKeyOnlyWhenNoTrappedKeyIsPending) {
    display::BindKey(kKeyUp, LogPage<11>);
    display::ArmKey(kKeyUp);
    ScriptedDevice device;
    device.asked = {Scan(kScanUp), Char('a')};
    const UseDevice use(device);
    EXPECT_EQ(display::ReadKey(), ""); // the press was trapped
    EXPECT_EQ(display::ReadKey(), ""); // pending: the device is not asked
    EXPECT_EQ(device.asks, 1);
    EXPECT_GT(device.idles, 0);
    display::ServeEvents();
    EXPECT_EQ(display::ReadKey(), "a");
    EXPECT_EQ(gLog, (std::vector<int>{11}));
}

TEST_F(KeysTest, AnEmptyKeyboardWithoutDeviceFailsInsteadOfHanging) {
    int asks = 0;
    try {
        while (asks < 1'000'000) {
            ++asks;
            display::KeyWaiting();
        }
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "keyboard empty");
    }
    EXPECT_GT(asks, 100'000);
    EXPECT_LT(asks, 100'010);
    EXPECT_THROW(display::WaitKeyPress(), std::runtime_error);
}

TEST_F(KeysTest, SecondsBecomeTicksOfOne18Point2thSecond) {
    const std::pair<double, int> cases[] = {
        {0.2, 4}, {0.3, 5}, {1, 18}, {0.5, 9}, {0, 0}, {-1, 0}, {std::nan(""), 0}, {1e300, 1573042},
    };
    for (const auto& [seconds, ticks] : cases) {
        EXPECT_EQ(display::SecondsToTicks(seconds), ticks) << seconds;
    }
}

TEST_F(KeysTest, DelayWaitsItsTicksAndServesAPageOnTheWay) {
    display::BindKey(kKeyUp, LogPage<11>);
    display::ArmKey(kKeyUp);
    ScriptedDevice device;
    device.timed = {{100, Scan(kScanUp)}};
    gDevice = &device;
    const UseDevice use(device);
    display::SetPixel(1, 1, 9);
    display::Delay(0.2); // 4 ticks = 220 ms
    EXPECT_EQ(gLog, (std::vector<int>{11}));
    ASSERT_EQ(gPageTimes.size(), 1u);
    EXPECT_EQ(gPageTimes[0], 100u);
    EXPECT_EQ(device.now, 220u); // the delay went on after the page
    EXPECT_EQ(device.presentedGeneration, display::TheCanvas().generation);
    display::Delay(0.3);
    EXPECT_EQ(device.now, 220u + 275u);
}

TEST_F(KeysTest, DelayWithoutDeviceTakesNoTimeButServesEvents) {
    display::BindKey(kKeyDown, LogPage<14>);
    display::ArmKey(kKeyDown);
    display::PressKey(Scan(kScanDown));
    display::Delay(0.2);
    EXPECT_EQ(gLog, (std::vector<int>{14}));
}

TEST_F(KeysTest, WaitKeyPressEndsOnAnyPressAndLeavesTheKey) {
    ScriptedDevice device;
    device.timed = {{500, Char('x')}};
    const UseDevice use(device);
    display::WaitKeyPress();
    EXPECT_EQ(device.now, 500u);
    EXPECT_LT(device.pumps, 30); // it slept between looks
    EXPECT_EQ(display::ReadKey(), "x");
}

TEST_F(KeysTest, WaitKeyPressEndsWhenAKeysPageHasRun) {
    display::BindKey(kKeyRight, LogPage<13>);
    display::ArmKey(kKeyRight);
    ScriptedDevice device;
    device.asked = {Scan(kScanRight), Char('y')};
    {
        const UseDevice use(device);
        display::WaitKeyPress();
    }
    EXPECT_EQ(gLog, (std::vector<int>{13}));
    EXPECT_EQ(device.asks, 1); // 'y' was not needed to end the wait
    EXPECT_FALSE(display::KeyWaiting());
}

TEST_F(KeysTest, WaitKeyPressEndsOnAnArmedKeyWithoutPage) {
    display::ArmKey(kKeyLeft);
    ScriptedDevice device;
    device.timed = {{100, Scan(kScanLeft)}};
    const UseDevice use(device);
    display::WaitKeyPress();
    EXPECT_EQ(device.now, 100u);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(KeysTest, PlayToneConvertsTicksToMilliseconds) {
    ScriptedDevice device;
    const UseDevice use(device);
    display::PlayTone(698, 3);
    display::PlayTone(440, 3);
    display::PlayTone(1046, 5);
    display::PlayTone(20, 5); // below the lowest tone
    using Tone = ScriptedDevice::Tone;
    EXPECT_EQ(device.tones, (std::vector<Tone>{{698, 165, 3}, {440, 165, 3}, {1046, 275, 5}}));
}

TEST_F(KeysTest, TheCanvasIsPresentedOnlyWhenItChanged) {
    ScriptedDevice device;
    const UseDevice use(device);
    display::PresentIfChanged();
    const int first = device.presents;
    EXPECT_GE(first, 1);
    display::PresentIfChanged();
    display::KeyWaiting();
    EXPECT_EQ(device.presents, first);
    display::SetPixel(5, 5, 3);
    display::KeyWaiting();
    EXPECT_EQ(device.presents, first + 1);
    EXPECT_EQ(device.presentedGeneration, display::TheCanvas().generation);
}

} // namespace
