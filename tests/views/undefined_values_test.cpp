// Views opened with values that make their quantities undefined or absurd (a zero UB, vu, Ck or
// reing, NaN, infinity, huge or negative values): no point of an undefined quantity is drawn,
// nothing lands outside the hint panel and its frame, and the views end.
#include <cmath>
#include <functional>
#include <limits>

#include "runtime/screen.h"
#include "views/views.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

using namespace ui;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
    const char* name;
    int circuit;
    std::function<void()> set;
    bool nothingPlotted; // no trace or curve point of either view in the plot box
};

// clang-format off
// {name, circuit, values set over the lesson-1 results, nothing plotted}
const Case kCases[] = {
    {"UB = 0",                 1, [] { ui::Quantities().UB = 0; },                                             true},
    {"UB negative",            1, [] { ui::Quantities().UB = -12; },                                           false},
    {"UB huge",                1, [] { ui::Quantities().UB = 1e30f; },                                         false},
    {"UB tiny",                1, [] { ui::Quantities().UB = 1e-30f; },                                        false},
    {"vu = 0",                 1, [] { ui::Quantities().vu = 0; },                                             false},
    {"everything 0",           1, [] { ui::Quantities().UB = ui::Quantities().URa = ui::Quantities().UC0 = ui::Quantities().UB0 = ui::Quantities().URE = ui::Quantities().vu = ui::Quantities().reing = ui::Quantities().Ck = ui::Quantities().RE = ui::Quantities().CE = ui::Quantities().rBE = 0; },
                                                                                           true},
    {"levels NaN",             1, [] { ui::Quantities().UC0 = ui::Quantities().UB0 = ui::Quantities().URE = kNaN; },                             true},
    {"levels infinite",        1, [] { ui::Quantities().UC0 = ui::Quantities().URa = kInf; ui::Quantities().UB0 = -kInf; },                      true},
    {"huge levels",            1, [] { ui::Quantities().UC0 = ui::Quantities().URa = ui::Quantities().URE = 1e30f; ui::Quantities().UB0 = -1e30f; },              false},
    {"circuit 4, vu = -1",     4, [] { ui::Quantities().vu = -1; ui::Quantities().URE = 3; },                   false},
    {"circuit 4, UB = 0",      4, [] { ui::Quantities().UB = 0; },                             true},
    {"circuit 5, vu = 0",      5, [] { ui::Quantities().vu = 0; },                             false},
    {"lesson 2, everything 0", 2, [] { ui::Quantities().vu = ui::Quantities().reing = ui::Quantities().Ck = ui::Quantities().RE = ui::Quantities().CE = ui::Quantities().rBE = 0; }, false},
    {"lesson 2, vu = 0",       2, [] { ui::Quantities().vu = 0; ui::Quantities().RE = 250; ui::Quantities().CE = 1e-4f; },       false},
};
// clang-format on

// The hint panel with the frame lines and the cells of column 53 that the views draw beside
// it, the right edge and the bottom line of the screen.
bool Allowed(int x, int y) {
    return (x >= 416 && y >= 200) || y == 479;
}

class UndefinedValuesTest : public ViewsTest {
protected:
    void Check(const Case& c, bool frequencyResponse) {
        SCOPED_TRACE(c.name);
        gstest::FreshDisplay();
        DistinctRoles();
        Lesson1Results();
        c.set();
        circuit = c.circuit;
        if (frequencyResponse) {
            FrequencyResponse();
        } else {
            Oscillogram();
        }
        for (int y = 0; y < gfx::kHeight; ++y) {
            for (int x = 0; x < gfx::kWidth; ++x) {
                if (Allowed(x, y) || (frequencyResponse && (x == 418 || x == 420))) {
                    continue;
                }
                ASSERT_EQ(Pixel(x, y), 0) << x << "," << y;
            }
        }
        // Cell texts stay in the panel's rows.
        for (int row = 1; row <= 30; ++row) {
            for (int col = 1; col <= 80; ++col) {
                const gfx::CellRecord& cell = runtime::TheCanvas().cells[(row - 1) * 80 + col - 1];
                if (cell.written) {
                    ASSERT_TRUE(row >= 14 && row <= 29 && col >= 53) << row << "," << col;
                }
            }
        }
        for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
            EXPECT_TRUE(entry.x >= 421 && entry.y >= 208 && entry.y <= 466) << entry.text;
        }
        if (c.nothingPlotted) {
            for (int y = 257; y <= 429; ++y) {
                for (int x = 451; x <= 629; ++x) {
                    const int pixel = Pixel(x, y);
                    ASSERT_TRUE(pixel != kOutput && pixel != kInput) << x << "," << y;
                }
            }
        }
    }
};

TEST_F(UndefinedValuesTest, Oscillogram) {
    for (const Case& c : kCases) {
        Check(c, false);
    }
}

TEST_F(UndefinedValuesTest, FrequencyResponse) {
    for (const Case& c : kCases) {
        Check(c, true);
    }
}

TEST_F(UndefinedValuesTest, ZeroCouplingCapacitorDrawsNoCurve) {
    for (const float circuit : {1.0f, 2.0f}) {
        gstest::FreshDisplay();
        DistinctRoles();
        this->circuit = static_cast<int>(circuit);
        ui::Quantities().RE = 250;
        ui::Quantities().CE = 1e-4f;
        ui::Quantities().Ck = 0;
        FrequencyResponse();
        for (int x = 450; x <= 630; ++x) {
            ASSERT_TRUE(RowsOf(x, 256, 463, kOutput).empty()) << circuit << " " << x;
        }
    }
}

TEST_F(UndefinedValuesTest, ZeroGainDrawsTheOutputButNoInputTrace) {
    ui::Quantities().vu = 0;
    Oscillogram();
    EXPECT_EQ(RowsOf(460, 257, 429, kOutput), (std::vector<int>{408, 409, 410, 411, 412}));
    for (int x = 451; x <= 630; ++x) {
        ASSERT_TRUE(RowsOf(x, 208, 431, kInput).empty()) << x;
    }
}

TEST_F(UndefinedValuesTest, Circuit4ArrowsWithoutLevels) {
    circuit = 4;
    ui::Quantities().UB = 0;
    Oscillogram();
    // Without a supply every level lies outside 0 ... UB: the view says so and draws no arrow.
    EXPECT_EQ(Pixel(468, 440), kBg);
    EXPECT_EQ(Pixel(468, 420), kBg);
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        EXPECT_NE(entry.text, "URa");
        EXPECT_NE(entry.text, "UCE");
        EXPECT_NE(entry.text, "URE");
    }
    EXPECT_TRUE(KitHas(456, 300, 35, kTitle, 1, "UC0 = 6.0V liegt nicht"));
}

} // namespace
} // namespace viewstest
