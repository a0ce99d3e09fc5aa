// The monkey: a hundred seeded random key scripts of a few hundred keys each run through the
// headless program. Every run must end by itself or when its script is used up, with status 0,
// nothing on standard error (a sanitizer report lands there) and within its time limit. The
// keys are weighted towards what the screens react to, so the runs get deep into the menus,
// lessons and value pages; new screens are covered as soon as their keys lead to them.
//
// Random keys soon answer the exit question with something other than "n", which ends the
// program. So that the whole script is played, it carries a marker shot every few keys; when a
// run ends early, the next run starts the program again from the marker after the last one it
// reached.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "e2e/program_runner.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeeds = 100;
constexpr int kTimeLimitSeconds = 100;

// Text followed by a number, and the same in braces: built by appending, since GCC 12 warns
// falsely about chained additions of temporary strings.
template <typename Number>
std::string Joined(std::string text, Number number) {
    text += std::to_string(number);
    return text;
}
template <typename Number>
std::string Braced(const std::string& text, Number number) {
    std::string braced = "{";
    braced += Joined(text, number);
    braced += '}';
    return braced;
}

class KeyMonkey {
public:
    explicit KeyMonkey(uint32_t seed) : random_(seed) {}

    // The script as a list of steps; each step is one key or a few keys typed in a row.
    std::vector<std::string> Steps() {
        const int wanted = 200 + Pick(300);
        int keys = 0;
        std::vector<std::string> steps;
        while (keys < wanted) {
            std::string step;
            keys += AddStep(step);
            steps.push_back(step);
        }
        return steps;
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
            script += Braced("F", 3 + Pick(10));
        } else if (roll < 98) {
            static const char* const kWaits[] = {"{WAIT 0.1}", "{WAIT 0.5}", "{WAIT 1}", "{WAIT 3}"};
            script += kWaits[Pick(4)];
            return 0;
        } else if (roll < 99) {
            script += Braced("SHOT m", Pick(1000));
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

constexpr size_t kStepsPerMarker = 12;

std::string MarkerName(size_t step) { return Joined("k", step); }

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomKeysNeverCrashHangOrReport) {
    const int seed = GetParam();
    const std::vector<std::string> steps = KeyMonkey(static_cast<uint32_t>(seed)).Steps();
    size_t start = 0;
    for (int run = 0; start < steps.size() && !HasFailure(); ++run) {
        // The script from `start` on, with a marker before every kStepsPerMarker-th step.
        std::string script;
        for (size_t i = start; i < steps.size(); ++i) {
            if (i % kStepsPerMarker == 0) {
                script += Braced("SHOT k", i);
            }
            script += steps[i];
        }
        script += Braced("SHOT k", steps.size());
        const fs::path dir = gstest::FreshRunDir(Joined(Joined("Monkey", seed) + "-", run));
        const gstest::ProgramRun result = gstest::RunProgram(
            {"--headless", "--keys", script, "--out", dir.string()}, dir, kTimeLimitSeconds);
        const std::string where = Joined(Joined("seed ", seed) + ", run ", run);
        EXPECT_FALSE(result.timedOut) << where << " hangs; script:\n" << script;
        EXPECT_EQ(result.exitCode, 0) << where << "; script:\n" << script << "\n" << result.err;
        EXPECT_EQ(result.err, "") << where << "; script:\n" << script;
        EXPECT_TRUE(fs::exists(dir / "end.png")) << where;
        if (fs::exists(dir / (MarkerName(steps.size()) + ".png"))) {
            start = steps.size();  // played to the end
        } else {
            size_t reached = start;
            for (size_t i = start; i < steps.size(); ++i) {
                if (i % kStepsPerMarker == 0 && fs::exists(dir / (MarkerName(i) + ".png"))) {
                    reached = i;
                }
            }
            // The program ended after the marker `reached`: go on with the next block.
            start = (reached / kStepsPerMarker + 1) * kStepsPerMarker;
        }
        if (!HasFailure()) {
            fs::remove_all(dir);  // keep only the runs that need looking at
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(0, kSeeds));

} // namespace
