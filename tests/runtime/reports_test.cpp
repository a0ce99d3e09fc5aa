// What a wait does with a device's report: taps hit-tested against the key boxes of the screen
// shown (nearest within the device's slop, the newest of equals), the boxes belonging to their
// screen, the exports carried out with the session's savers and confirmed or noticed through the
// device, the end of the program; and a trapped key that arrives during a tone, served at the
// wait after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/device.h"
#include "runtime/fake_device.h"
#include "runtime/fake_keys.h"
#include "runtime/grab.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "support/test_support.h"

namespace {

using gstest::Char;
using gstest::Scan;
using gstest::UseDevice;
using runtime::ExportRequest;
using runtime::FakeDevice;
using runtime::KeyPress;

class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::ResetSession();
        runtime::OpenCanvas();
    }
    void TearDown() override { runtime::ResetSession(); }
};

// The key a tap at (x, y) presses through a wait, or "" when it hits nothing.
std::string KeyOfTap(FakeDevice& device, int x, int y) {
    device.tapsToReport = {{x, y}};
    runtime::TheSession().keys.untimedEmptyAsks = 0; // each question the first since a wait
    return runtime::KeyWaiting() ? runtime::ReadKey() : "";
}

// clang-format off
// Two boxes 20 pixels apart: "a" at (100, 100)-(110, 108), "b" at (131, 100)-(141, 108).
struct TapCase {
    int x, y, slop;
    const char* key;
};
const TapCase kTapCases[] = {
    {100, 100, 0, "a"}, {110, 108, 0, "a"}, {105, 104, 0, "a"},   // corners and middle
    {99,  104, 0, ""},  {105, 109, 0, ""},                        // a pixel outside, no slop
    {95,  104, 5, "a"}, {94,  104, 5, ""},  {105, 113, 5, "a"},   // the slop on every side
    {90,  90,  10, "a"}, {89, 90,  10, ""},                       // diagonally: the larger axis
    {118, 104, 20, "a"}, {124, 104, 20, "b"},                     // between the two: the nearer
    {120, 104, 20, "a"}, {121, 104, 20, "b"},
    {300, 300, 20, ""},                                           // far from both
};
// clang-format on

TEST_F(ReportsTest, ATapPressesTheKeyOfTheNearestBoxWithinTheSlop) {
    FakeDevice device;
    UseDevice use(device);
    runtime::AddKeyTarget(100, 100, 110, 108, Char('a'));
    runtime::AddKeyTarget(141, 108, 131, 100, Char('b')); // corners in any order
    for (const TapCase& tap : kTapCases) {
        device.tapSlopPixels = tap.slop;
        EXPECT_EQ(KeyOfTap(device, tap.x, tap.y), tap.key)
            << tap.x << ", " << tap.y << " slop " << tap.slop;
    }
}

TEST_F(ReportsTest, OfOverlappingBoxesTheNewestTakesTheTapAndABoxDrawnAgainCountsOnce) {
    FakeDevice device;
    UseDevice use(device);
    runtime::AddKeyTarget(0, 0, 300, 300, Char('1'));
    runtime::AddKeyTarget(10, 10, 20, 20, Scan(runtime::kScanUp));
    EXPECT_EQ(KeyOfTap(device, 15, 15), runtime::ExtendedKey(runtime::kScanUp));
    EXPECT_EQ(KeyOfTap(device, 50, 50), "1");
    // The large box drawn again becomes the newest, once.
    runtime::AddKeyTarget(0, 0, 300, 300, Char('1'));
    EXPECT_EQ(KeyOfTap(device, 15, 15), "1");
    EXPECT_EQ(runtime::TheSession().keyTargets.size(), 2u);
}

TEST_F(ReportsTest, BoxesBelongToTheirScreen) {
    FakeDevice device;
    UseDevice use(device);
    runtime::AddKeyTarget(10, 460, 30, 470, Char('x'));
    runtime::AddKeyTarget(200, 100, 220, 110, Char('y'));
    const auto copy = runtime::CopyScreen();

    // A filled box over a box's middle takes that box away, and only that one.
    runtime::FilledBox(1, 465, 460, 478, 0);
    EXPECT_EQ(KeyOfTap(device, 20, 465), "");
    EXPECT_EQ(KeyOfTap(device, 210, 105), "y");
    // A filled box over an edge leaves it.
    runtime::FilledBox(215, 90, 300, 100, 0);
    EXPECT_EQ(KeyOfTap(device, 210, 105), "y");
    // A cleared screen has none; the copy gives its boxes back.
    runtime::ClearScreen();
    EXPECT_EQ(KeyOfTap(device, 210, 105), "");
    runtime::RestoreScreen(*copy);
    EXPECT_EQ(KeyOfTap(device, 20, 465), "x");
    EXPECT_EQ(KeyOfTap(device, 210, 105), "y");
}

TEST_F(ReportsTest, ATrappedKeyTappedOpensItsPageAtTheWait) {
    static int opened = 0;
    opened = 0;
    FakeDevice device;
    UseDevice use(device);
    runtime::BindKey(runtime::kKeyLeft, [] { ++opened; });
    runtime::ArmKey(runtime::kKeyLeft);
    runtime::AddKeyTarget(255, 466, 266, 477, Scan(runtime::kScanLeft));
    device.tapsToReport = {{260, 470}};
    runtime::WaitKeyPress(); // ends when the page has run
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(runtime::KeyWaiting()); // a trapped key never enters the buffer
}

// Savers of the tests: what they were asked for, and what they answer.
std::vector<std::filesystem::path> gAskedFolders;
runtime::GrabResult SavedHandout(const std::filesystem::path& folder) {
    gAskedFolders.push_back(folder);
    runtime::GrabResult result;
    result.saved = true;
    result.file = folder / "HANDOUT_01.PDF";
    return result;
}
runtime::GrabResult RefusedHandout(const std::filesystem::path& folder) {
    gAskedFolders.push_back(folder);
    runtime::GrabResult result;
    result.notice = "Arbeitsblatt nicht gespeichert!";
    result.detail = "kein Platz";
    return result;
}

std::vector<FakeDevice::Tone> ConfirmationTones(int times) {
    std::vector<FakeDevice::Tone> tones;
    for (int i = 0; i < times; ++i) {
        for (const runtime::ConfirmationTone& tone : runtime::kConfirmationTones) {
            tones.push_back({tone.frequencyHz, tone.durationMs, -1});
        }
    }
    return tones;
}

TEST_F(ReportsTest, ExportsAreSavedInTheirOrderAndConfirmedOrNoticedThroughTheDevice) {
    const std::filesystem::path dir = gstest::FreshRunDir("ReportsExports");
    FakeDevice device;
    UseDevice use(device);
    gAskedFolders.clear();
    runtime::SetExportSavers({.folder = dir, .page = runtime::SavePage, .handout = SavedHandout});
    device.exportsToReport = {ExportRequest::Page, ExportRequest::Handout, ExportRequest::Netlist,
                              ExportRequest::Page};
    runtime::DiscardWaitingKeys();
    EXPECT_TRUE(std::filesystem::exists(dir / "GRAB_01.PNG"));
    EXPECT_TRUE(std::filesystem::exists(dir / "GRAB_02.PNG"));
    EXPECT_EQ(gAskedFolders, std::vector<std::filesystem::path>{dir});
    // Three saved (the netlist has no saver here): three confirmations, no notice, and none of
    // them among the program's tones.
    EXPECT_EQ(device.signals, ConfirmationTones(3));
    EXPECT_TRUE(device.notices.empty());
    EXPECT_TRUE(device.tones.empty());

    runtime::SetExportSavers(
        {.folder = dir / "missing", .page = runtime::SavePage, .handout = RefusedHandout});
    device.exportsToReport = {ExportRequest::Handout, ExportRequest::Page};
    runtime::DiscardWaitingKeys();
    ASSERT_EQ(device.notices.size(), 2u);
    EXPECT_EQ(device.notices[0].notice, "Arbeitsblatt nicht gespeichert!");
    EXPECT_EQ(device.notices[0].detail, "kein Platz");
    EXPECT_EQ(device.notices[1].notice, runtime::kGrabNoticeFolder);
    EXPECT_EQ(device.signals, ConfirmationTones(3));
}

TEST_F(ReportsTest, TheEndIsCarriedOutAfterTheExportsOfTheSameReport) {
    const std::filesystem::path dir = gstest::FreshRunDir("ReportsEnd");
    FakeDevice device;
    UseDevice use(device);
    runtime::SetExportSavers({.folder = dir, .page = runtime::SavePage});
    device.exportsToReport = {ExportRequest::Page};
    device.whenUsedUp = FakeDevice::WhenUsedUp::EndProgram;
    EXPECT_THROW(runtime::ReadKey(), runtime::ProgramEnd);
    EXPECT_TRUE(std::filesystem::exists(dir / "GRAB_01.PNG"));
}

TEST_F(ReportsTest, ATrappedKeyThatArrivesDuringAToneIsServedAtTheWaitAfterIt) {
    static std::vector<uint64_t> openedAtMs;
    openedAtMs.clear();
    FakeDevice device;
    UseDevice use(device);
    static FakeDevice* clock = &device;
    clock = &device;
    runtime::BindKey(runtime::kKeyF1, [] { openedAtMs.push_back(clock->now); });
    runtime::ArmKey(runtime::kKeyF1);
    // F1 comes while the tone is handed to the device: the tone is queued whole and the page
    // does not open inside it (a tone is no step boundary); it opens at the next wait, here the
    // one that lasts the tone's length, as it begins.
    device.timed = {{0, Scan(runtime::kScanF1)}};
    runtime::PlayTone(440, 9);
    EXPECT_TRUE(openedAtMs.empty());
    EXPECT_EQ(device.tones.size(), 1u);
    runtime::Delay(9 / runtime::kTicksPerSecond);
    ASSERT_EQ(openedAtMs.size(), 1u);
    EXPECT_EQ(openedAtMs[0], 0u);
}

} // namespace
