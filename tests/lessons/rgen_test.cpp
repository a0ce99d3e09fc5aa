// The generator resistance reader: the forms resistor values are written in, and what is not
// taken.
#include <gtest/gtest.h>

#include <optional>

#include "lessons/rgen.h"

namespace {

// Each accepted form must yield its value in ohms. The multiplier letter may stand in for the
// decimal mark, so 2k2 is 2.2 times 1000 = 2200. Zero is a value, distinct from the empty result.
TEST(ParseRgen, ReadsTheWaysAResistorValueIsWritten) {
    // clang-format off
    // entry, ohms
    const struct { const char* entry; float ohms; } cases[] = {
        {"600", 600},       {"2k", 2000},     {"3.2k", 3200},    {"1M", 1e6f},
        {"75", 75},         {"2K", 2000},     {"2k2", 2200},     {"2,2k", 2200},
        {"4.7kΩ", 4700},    {"600Ω", 600},    {"1M5", 1.5e6f},   {"0", 0},
        {" 50 ", 50},       {"0,5", 0.5f},    {".5k", 500},      {"47 Ω", 47},
        {"2k2Ω", 2200},     {"10K", 10000},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::optional<float> ohms = lessons::ParseRgen(c.entry);
        // Stops the whole test at the first refused entry, because dereferencing an empty optional
        // is undefined.
        ASSERT_TRUE(ohms.has_value()) << c.entry;
        EXPECT_FLOAT_EQ(*ohms, c.ohms) << c.entry;
    }
}

TEST(ParseRgen, TakesNothingElse) {
    // A lone m is refused in lower case, although k is taken in both. A number has at most one
    // decimal mark, counting the letter, so 2.2k2 fails; a leading mark passes (.5k) but a
    // trailing one (2,) does not.
    const char* const entries[] = {"",      "   ",  "k",    "Ω",    "abc",  "2x",   "2kk",
                                   "2.2.2", "2k2k", "2.2k2", "2k.2", "m",   "2m",   "-600",
                                   "+600",  "1E3",  "2 k",  "2k 2", "Ω600", "600ΩΩ", "2,",
                                   "2,,2"};
    for (const char* entry : entries) {
        EXPECT_FALSE(lessons::ParseRgen(entry).has_value()) << '"' << entry << '"';
    }
}

TEST(ParseRgen, RefusesAValueBeyondTheFloatRange) {
    // About 1e60 times 1e6 is 1e66, far above the float maximum of roughly 3.4e38; 1e30 below
    // still fits, so length alone is no reason to refuse.
    EXPECT_FALSE(lessons::ParseRgen(std::string(60, '9') + "M").has_value());
    EXPECT_TRUE(lessons::ParseRgen(std::string(30, '9')).has_value());
}

} // namespace
