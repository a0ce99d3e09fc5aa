// The seeded random driver over the entry points of fuzz/entry_points.h, for the builds without
// libFuzzer (g++, the sanitizer build): every entry point gets a few thousand inputs made from
// random bytes and from the tokens its input is built of, plus the float bit patterns that break
// number code (NaN, infinities, subnormals, huge values, halves). An entry point aborts on a
// broken rule and the sanitizers stop at any bad access, so a passing test means every input ran
// clean. GS_FUZZ_RUNS in the environment multiplies the number of inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/entry_points.h"
#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "runtime/screen.h"

namespace {

using Input = std::vector<uint8_t>;

// Text that atoi cannot read gives 0, so unset, unreadable, zero and negative settings all fall
// back to 1 and a test cannot end up with no inputs: "20" gives 20, "abc" and "-3" give 1.
int RunsFactor() {
    const char* text = std::getenv("GS_FUZZ_RUNS");
    const int factor = text != nullptr ? std::atoi(text) : 1;
    return factor > 0 ? factor : 1;
}

// Builds inputs from one generator with a fixed seed, so a failing input comes back when the same
// build runs again. All draws advance the shared random_, so adding, removing or reordering one
// changes the inputs that follow it in that test.
class InputMaker {
public:
    explicit InputMaker(uint32_t seed) : random_(seed) {}

    // Gives 0 to count - 1. count must be above zero, as the remainder by zero is undefined. The
    // remainder is taken on unsigned values, so the result cannot turn negative.
    int Pick(int count) { return static_cast<int>(random_() % static_cast<uint32_t>(count)); }

    // Random bytes and tokens, mostly short, now and then long.
    Input Make(const std::vector<std::string_view>& tokens) {
        Input input;
        // One input in twenty aims at 200 to 1999 bytes, the others at 0 to 39, so empty inputs
        // occur too.
        const int length = Pick(20) == 0 ? 200 + Pick(1800) : Pick(40);
        // The length is a lower bound, because a token goes in whole: with 2 bytes present and a
        // length of 3, the token "1e38" brings the input to 6.
        while (static_cast<int>(input.size()) < length) {
            // One step in four adds a raw byte, which breaks up the tokens. The test for an empty
            // list has to come first, since it keeps Pick from being called with 0 below.
            if (tokens.empty() || Pick(4) == 0) {
                input.push_back(static_cast<uint8_t>(random_()));
            } else {
                Append(input, tokens[Pick(static_cast<int>(tokens.size()))]);
            }
        }
        return input;
    }

    // Copies by the length of the view and not up to a NUL, so a token may hold a zero byte.
    static void Append(Input& input, std::string_view text) {
        input.insert(input.end(), text.begin(), text.end());
    }
    // Writes the bit pattern and not a number text, so NaN, the sign of zero and subnormals arrive
    // unchanged. One time in three the pattern is wholly random. The low byte goes first: 0.5f is
    // 0x3F000000 and becomes 00 00 00 3F.
    void AppendFloat(Input& input) {
        const uint32_t bits = Pick(3) == 0 ? static_cast<uint32_t>(random_())
                                           : std::bit_cast<uint32_t>(SpecialFloat());
        for (int k = 0; k < 4; ++k) {
            input.push_back(static_cast<uint8_t>(bits >> (8 * k)));
        }
    }
    void AppendDouble(Input& input) {
        // The generator yields 32 bits per draw, so a random pattern takes two; the cast before
        // the shift keeps the upper half from being lost.
        const uint64_t bits = Pick(3) == 0 ? (static_cast<uint64_t>(random_()) << 32 | random_())
                                           : std::bit_cast<uint64_t>(SpecialDouble());
        for (int k = 0; k < 8; ++k) {
            input.push_back(static_cast<uint8_t>(bits >> (8 * k)));
        }
    }

private:
    std::mt19937 random_;

    float SpecialFloat() {
        using L = std::numeric_limits<float>;
        // Several values sit beside a rounding step: 9.95f is stored slightly below 9.95 and
        // rounds to 9.9 at one decimal, while 9.96f rounds to 10.0 and gains a digit.
        static const float kValues[] = {L::quiet_NaN(), -L::quiet_NaN(), L::infinity(),
                                        -L::infinity(), L::denorm_min(), -L::denorm_min(),
                                        L::min(),       L::max(),        L::lowest(),
                                        0.0f,           -0.0f,           0.5f,
                                        -0.5f,          2.25f,           2.3499999f,
                                        9.95f,          9.96f,           99.95f,
                                        999.5f,         9999.5f,         1e-9f,
                                        1e-3f,          1e12f,           1e13f,
                                        1e30f,          -1e30f,          4700.0f,
                                        9.999e3f,       0.005f,          -0.04f};
        // The exponent used below runs from -12 to 12, so 4700 with -3 becomes about 4.7. The
        // largest float scaled up turns into infinity and the smallest subnormal scaled down into
        // zero; both are wanted as inputs.
        const float value = kValues[Pick(static_cast<int>(std::size(kValues)))];
        // Scaled by a power of ten now and then, to land on and beside the unit bounds.
        return Pick(3) == 0 ? value * std::pow(10.0f, static_cast<float>(Pick(25) - 12)) : value;
    }
    double SpecialDouble() {
        using L = std::numeric_limits<double>;
        // 0.25 is an exact half at one decimal, while 0.05 and 0.15 are only near one in binary.
        // 1e13 - 0.5 is still exact in a double, and 2.5e-320 is subnormal.
        static const double kValues[] = {
            L::quiet_NaN(), L::infinity(), -L::infinity(), L::denorm_min(),
            L::max(),       L::lowest(),   -0.0,           0.05,
            0.15,           0.25,          1e13 - 0.5,     1e13,
            999999999999.5, 1e300,         -1e300,         2.5e-320};
        return kValues[Pick(static_cast<int>(std::size(kValues)))];
    }
};

// The loops call this in their condition, so the environment is read again before each pass. The
// product has to fit an int.
int Iterations(int base) {
    return base * RunsFactor();
}

// The zero byte needs its explicit length 1, as a view made from the bare literal would be empty.
// The number tokens lie around the float limits: 1e38 fits, 1e39 is too large, and 9e-46 is below
// the smallest subnormal but nearer to it than to zero.
TEST(RandomInputs, LineEditor) {
    // Bytes 0 to 8 are RETURN, ESC, Backspace, cursor and function keys, a burst (entry_points).
    const std::vector<std::string_view> tokens = {std::string_view("\0", 1),
                                                  "\x01",
                                                  "\x02",
                                                  "\x03",
                                                  "\x04",
                                                  "\x05",
                                                  "\x06",
                                                  "\x07",
                                                  "\x08",
                                                  "1",
                                                  "2",
                                                  "0",
                                                  ".",
                                                  ",",
                                                  "-",
                                                  "+",
                                                  "E",
                                                  "D",
                                                  "e",
                                                  " ",
                                                  "k",
                                                  "M",
                                                  "\xe4",
                                                  "12.5",
                                                  "1e38",
                                                  "1e39",
                                                  "9e-46"};
    // Each test has its own maker and seed, so its inputs do not depend on which other tests ran
    // before it.
    InputMaker maker(1);
    for (int i = 0; i < Iterations(3000); ++i) {
        gsfuzz::LineEditor(maker.Make(tokens));
    }
}

// 3.4028236e38 lies just far enough above the largest float to round to infinity. 1e-45 rounds to
// the smallest subnormal, 1e-46 to zero. The run of twenty nines exceeds 64 bits.
TEST(RandomInputs, NumberText) {
    const std::vector<std::string_view> tokens = {"0",
                                                  "1",
                                                  "9",
                                                  "00000",
                                                  ".",
                                                  ",",
                                                  "-",
                                                  "+",
                                                  "E",
                                                  "e",
                                                  "D",
                                                  "d",
                                                  " ",
                                                  "\t",
                                                  "E+",
                                                  "E-",
                                                  "99999999999999999999",
                                                  "1e38",
                                                  "3.4028236e38",
                                                  "1e-45",
                                                  "1e-46",
                                                  "abc",
                                                  "ä"};
    InputMaker maker(2);
    for (int i = 0; i < Iterations(5000); ++i) {
        gsfuzz::NumberText(maker.Make(tokens));
    }
}

TEST(RandomInputs, Rgen) {
    const std::vector<std::string_view> tokens = {
        "0",      "2",   "7",    "600", ".",     ",",
        "k",      "K",   "M",    "m",   " ",     "Ω",
        "\u2126", "2k2", "3,2k", "1M",  "4.7kΩ", "99999999999999999999999999999999999999999",
        "e5",     "-"};
    InputMaker maker(3);
    for (int i = 0; i < Iterations(5000); ++i) {
        gsfuzz::Rgen(maker.Make(tokens));
    }
}

TEST(RandomInputs, MasksOverEveryPageMaskAndFloat) {
    InputMaker maker(4);
    // Every page mask with every special value first, then random picks and random masks.
    const auto masks = gsfuzz::PageMasks();
    // Each page mask gets 60 inputs, 30 with a float and 30 with a double, whatever GS_FUZZ_RUNS
    // says. The values are drawn at random. The index travels in one byte, so a list of more than
    // 256 masks would wrap.
    for (size_t m = 0; m < masks.size(); ++m) {
        for (int k = 0; k < 60; ++k) {
            // The braces make a vector of these two bytes; parentheses would mean m copies of the
            // second value.
            Input input{static_cast<uint8_t>(m), static_cast<uint8_t>(k % 2)};
            if (k % 2 != 0) {
                maker.AppendDouble(input);
            } else {
                maker.AppendFloat(input);
            }
            input.push_back(static_cast<uint8_t>(maker.Pick(256)));
            input.push_back(static_cast<uint8_t>(maker.Pick(256)));
            gsfuzz::Masks(input);
        }
    }
    const std::vector<std::string_view> maskTokens = {"#", "##", ".", "-",  "=", " ",   "µ",
                                                      "Ω", "∙",  "V", "kΩ", "%", "\xc2"};
    for (int i = 0; i < Iterations(4000); ++i) {
        Input input{static_cast<uint8_t>(maker.Pick(256))};
        Input mask = maker.Make(maskTokens);
        // The cut must come before the size is written, so that the length byte matches the text
        // after it. It may split a multi-byte character, and min keeps resize from padding short
        // masks with zeros.
        mask.resize(std::min<size_t>(mask.size(), 23));
        input.push_back(static_cast<uint8_t>(mask.size()));
        input.insert(input.end(), mask.begin(), mask.end());
        input.push_back(static_cast<uint8_t>(maker.Pick(2)));
        maker.AppendDouble(input); // a float pattern takes the first four bytes
        input.push_back(static_cast<uint8_t>(maker.Pick(256)));
        input.push_back(static_cast<uint8_t>(maker.Pick(256)));
        gsfuzz::Masks(input);
    }
}

TEST(RandomInputs, UnitFormattersOverEveryFloat) {
    InputMaker maker(5);
    for (int i = 0; i < Iterations(500); ++i) {
        Input input;
        // Forty floats make 160 bytes per input, so 500 inputs carry 20000 values.
        for (int k = 0; k < 40; ++k) {
            maker.AppendFloat(input);
        }
        gsfuzz::UnitFormatters(input);
    }
}

TEST(RandomInputs, DrawStrings) {
    // 360 and -360 are the ends of the angle range and 361 is just past it; the run of nines
    // exceeds a 32-bit int. Neighbouring digit tokens join, so "5" and "45" read as 545.
    const std::vector<std::string_view> tokens = {
        "U",   "D",    "L",   "R",           "E", "F",  "G",  "H",       "B",  "N",
        "M",   "C",    "TA",  "T",           "A", "S",  "P",  "X",       "=",  ",",
        ";",   " ",    "-",   "+",           ".", "1",  "5",  "45",      "90", "360",
        "361", "-360", "400", "99999999999", "u", "ta", "bm", "\xce\xa9"};
    InputMaker maker(6);
    for (int i = 0; i < Iterations(3000); ++i) {
        Input input;
        // These twelve bytes come ahead of the commands and are there even when Make returns
        // nothing.
        for (int k = 0; k < 12; ++k) {
            input.push_back(static_cast<uint8_t>(maker.Pick(256)));
        }
        const Input commands = maker.Make(tokens);
        input.insert(input.end(), commands.begin(), commands.end());
        gsfuzz::DrawString(input);
    }
}

// A command string the pages could write, and beside it commands the pages never use (unknown
// letters with their numbers, angles outside -360 ... 360, fractions, a sign or letter without a
// number). Put between the commands, the unused ones change neither a pixel nor the pen, the
// angle or the colour.
class CommandWriter {
public:
    explicit CommandWriter(uint32_t seed) : random_(seed) {}

    // Appends the same used commands to both strings and the unused ones to mixed alone. With R10
    // and D5 used and Q drawn between them, plain gains "R10D5" and mixed "R10QD5".
    void Write(std::string& plain, std::string& mixed) {
        const int count = 1 + Pick(12);
        for (int i = 0; i < count; ++i) {
            if (Pick(3) == 0) {
                mixed += Unused();
            }
            // Drawn once and added to both, since a second call would give a different command.
            const std::string command = Used();
            plain += command;
            mixed += command;
        }
        if (Pick(2) == 0) {
            mixed += Unused();
        }
    }

private:
    std::mt19937 random_;
    int Pick(int count) { return static_cast<int>(random_() % static_cast<uint32_t>(count)); }
    std::string Number(int limit) { return std::to_string(Pick(limit)); }

    // Each command starts with a letter and ends with a digit, so it cannot merge with its
    // neighbours. Two cases in five are moves by a letter. B and N come up one time in eight each
    // and are dropped for TA and C. Pick(721) - 360 covers -360 to 360.
    std::string Used() {
        static const char* const kMoves[] = {"U", "D", "L", "R", "E", "F", "G", "H"};
        std::string prefix = Pick(4) == 0 ? (Pick(2) == 0 ? "B" : "N") : "";
        switch (Pick(5)) {
        case 0:
            return "TA" + std::to_string(Pick(721) - 360);
        case 1:
            return "C" + Number(16);
        case 2:
            return prefix + "M" + Number(640) + "," + Number(480);
        default:
            return prefix + kMoves[Pick(8)] + Number(60);
        }
    }

    // The angles begin at 361 on either side, so none falls into the range Used draws from. The
    // fraction may be zero, as in "TA45.0".
    std::string Unused() {
        static const char* const kLetters[] = {"A", "S", "P", "X", "Q", "Z", "I", "K"};
        switch (Pick(6)) {
        case 0:
            return kLetters[Pick(8)] + Number(100);
        case 1:
            return "P" + Number(16) + "," + Number(16);
        case 2:
            return "TA" + std::to_string(361 + Pick(100000));
        case 3:
            return "TA-" + std::to_string(361 + Pick(100000));
        case 4:
            return "TA" + Number(90) + "." + Number(10);
        default:
            return kLetters[Pick(8)];
        }
    }
};

TEST(RandomInputs, UnusedDrawingCommandsAreIgnoredWithoutEffect) {
    CommandWriter writer(7);
    for (int i = 0; i < Iterations(2000); ++i) {
        // Both strings start at the same point, the middle of the 640 by 480 range that Used draws
        // its M targets from.
        std::string plain = "BM320,240", mixed = "BM320,240";
        writer.Write(plain, mixed);
        // Each run sets angle and colour anew, because the order in which the two calls below are
        // evaluated is not fixed and neither may inherit the other's state. make_tuple stores
        // values where std::tie would keep references, so the first result can outlast the second
        // run.
        const auto run = [](const std::string& commands) {
            gsfuzz::Prepare();
            runtime::RunDrawString("TA0C15");
            runtime::RunDrawString(commands);
            const gfx::DrawState state = runtime::TheDrawState();
            return std::make_tuple(runtime::TheCanvas().pixels, state.penX, state.penY,
                                   state.commandAngle, state.commandColour);
        };
        // A mismatch ends the test at once and prints both strings, which are enough to repeat the
        // case.
        ASSERT_EQ(run(plain), run(mixed)) << plain << "\n" << mixed;
    }
}

} // namespace
