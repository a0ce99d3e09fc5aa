// The typing device of the handout's runs: it presses its script's keys one per question, in
// program time on its own clock, passes over what is not a key (a shot or an export has nowhere
// to go), and ends the program at the first question after the script is used up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/fake_keys.h"
#include "runtime/grab.h"
#include "runtime/key_script.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/session.h"
#include "runtime/typing_device.h"

namespace {

using gstest::UseDevice;

class TypingDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::ResetSession(); }
    void TearDown() override { runtime::ResetSession(); }
};

int savesAsked = 0;
runtime::GrabResult CountingSaver(const std::filesystem::path&) {
    ++savesAsked;
    runtime::GrabResult saved;
    saved.saved = true;
    return saved;
}

TEST_F(TypingDeviceTest, PressesTheScriptsKeysOnePerQuestionAndEndsTheProgramAfterThem) {
    // script, the keys the program reads, the program time after them (ms)
    struct Case {
        const char* script;
        std::vector<std::string> keys;
        uint64_t endMs;
    };
    const Case cases[] = {
        {"", {}, 0},
        {"12,5\r", {"1", "2", ",", "5", "\r"}, 0},
        {"{RIGHT}w", {runtime::ExtendedKey(runtime::kScanRight), "w"}, 0},
        {"a{WAIT 2}b", {"a", "b"}, 2000},
        {"a{SHOT x}{GRAB}{HANDOUT}{NETLIST}b", {"a", "b"}, 0},
    };
    for (const Case& c : cases) {
        runtime::ResetSession();
        savesAsked = 0;
        runtime::SetExportSavers({.folder = {},
                                  .page = CountingSaver,
                                  .handout = CountingSaver,
                                  .netlist = CountingSaver});
        runtime::TypingDevice device(runtime::ParseKeyScript(c.script));
        const UseDevice use(device);
        std::vector<std::string> read;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            runtime::WaitKeyPress();
            read.push_back(runtime::ReadKey());
        }
        EXPECT_EQ(read, c.keys) << c.script;
        EXPECT_TRUE(device.ScriptUsedUp()) << c.script;
        EXPECT_EQ(device.NowMs(), c.endMs) << c.script;
        EXPECT_THROW(runtime::WaitKeyPress(), runtime::ProgramEnd) << c.script;
        EXPECT_EQ(savesAsked, 0) << c.script;
    }
}

} // namespace
