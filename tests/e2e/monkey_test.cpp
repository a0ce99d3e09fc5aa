// The monkey: a hundred seeded random key scripts of a few hundred keys each run through the
// headless program. Every run must end by itself or when its script is used up, with status 0,
// nothing on standard error (a sanitizer report lands there) and within its time limit. The
// keys are weighted towards what the screens react to, so the runs get deep into the menus,
// lessons and value pages; new screens are covered as soon as their keys lead to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "e2e/program_runner.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeeds = 100;
constexpr int kTimeLimitSeconds = 100;

class KeyMonkey {
public:
    explicit KeyMonkey(uint32_t seed) : random_(seed) {}

    std::string Script() {
        const int wanted = 200 + Pick(300);
        int keys = 0;
        std::string script;
        while (keys < wanted) {
            keys += AddStep(script);
        }
        return script;
    }

private:
    std::mt19937 random_;

    int Pick(int count) { return static_cast<int>(random_() % static_cast<uint32_t>(count)); }
    char PickFrom(std::string_view choices) { return choices[Pick(static_cast<int>(choices.size()))]; }

    // Appends one step and returns how many keys it pressed.
    int AddStep(std::string& script) {
        const int roll = Pick(100);
        if (roll < 22) {
            script += PickFrom("0123456789");  // menu choices and single digits
        } else if (roll < 30) {
            script += PickFrom("mw");  // sample example or own values
        } else if (roll < 38) {
            script += PickFrom("vs");  // variants of circuits 5 and 6, the stabilisation lesson
        } else if (roll < 50) {
            static const char* const kArrows[] = {"{UP}", "{DOWN}", "{LEFT}", "{RIGHT}"};
            script += kArrows[Pick(4)];
        } else if (roll < 56) {
            script += Pick(2) == 0 ? "{F1}" : "{F2}";
        } else if (roll < 66) {
            script += "{RET}";
        } else if (roll < 69) {
            script += "{ESC}";
        } else if (roll < 73) {
            script += "{BS}";
        } else if (roll < 80) {
            script += Pick(6) == 0 ? 'N' : 'n';  // back from the exit question to the menu
        } else if (roll < 88) {
            return AddNumberEntry(script);
        } else if (roll < 94) {
            static const char* const kOthers[] = {"u", "f", "c", "U", "F", "S", "x", "q", "j",
                                                  "e", " ", "-", ".", ",", "ä", "ö", "ü", "ß"};
            script += kOthers[Pick(18)];
        } else if (roll < 96) {
            script += "{F" + std::to_string(3 + Pick(10)) + "}";
        } else if (roll < 98) {
            static const char* const kWaits[] = {"{WAIT 0.1}", "{WAIT 0.5}", "{WAIT 1}", "{WAIT 3}"};
            script += kWaits[Pick(4)];
            return 0;
        } else if (roll < 99) {
            script += "{SHOT m" + std::to_string(Pick(1000)) + "}";
            return 0;
        } else {
            script += "{ESC}{RET}";
            return 2;
        }
        return 1;
    }

    // A typed number: mostly short, sometimes past the editor's 255 characters, with the
    // characters a learner gets wrong (comma, second point, sign, exponent, blanks).
    int AddNumberEntry(std::string& script) {
        const int length = Pick(10) == 0 ? 250 + Pick(60) : 1 + Pick(12);
        for (int i = 0; i < length; ++i) {
            const int roll = Pick(20);
            if (roll < 14) {
                script += PickFrom("0123456789");
            } else {
                script += PickFrom(".,-+E ");
            }
        }
        script += "{RET}";
        return length + 1;
    }
};

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomKeysNeverCrashHangOrReport) {
    const int seed = GetParam();
    const std::string script = KeyMonkey(static_cast<uint32_t>(seed)).Script();
    const fs::path dir = gstest::FreshRunDir("Monkey" + std::to_string(seed));
    const gstest::ProgramRun run = gstest::RunProgram(
        {"--headless", "--keys", script, "--out", dir.string()}, dir, kTimeLimitSeconds);
    EXPECT_FALSE(run.timedOut) << "seed " << seed << " hangs; script:\n" << script;
    EXPECT_EQ(run.exitCode, 0) << "seed " << seed << "; script:\n" << script << "\n" << run.err;
    EXPECT_EQ(run.err, "") << "seed " << seed << "; script:\n" << script;
    EXPECT_TRUE(fs::exists(dir / "end.png")) << "seed " << seed;
    if (!HasFailure()) {
        fs::remove_all(dir);  // keep only the runs that need looking at
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(0, kSeeds));

} // namespace
