// The circuit overview: its screen in both variant sets (golden screens), the arrow keys that
// switch the bottom panels, the keys that start a lesson or lead back to the main menu, and the
// blinking prompt. Runs in process with the headless device, and once through the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/headless/headless_device.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "support/test_support.h"
#include "ui/flow.h"
#include "ui/state.h"

namespace {

namespace fs = std::filesystem;

fs::path OutDir(const std::string& name) {
    const fs::path dir = fs::path(GS_BINARY).parent_path() / "test-out" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class OverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        gstest::FreshDisplay();
        // What the main menu leaves when "u" is taken.
        ui::Program().nav.MenuKey = "u";
        ui::Program().nav.MenuChoice = 0;
        ui::Program().nav.OverviewDividers = true; // a visit always starts with the Rv variants
    }
    void TearDown() override { runtime::SetDevice(nullptr); }

    // Runs the overview with a key script until it leaves; returns how it left.
    enum class Left { Menu, ScriptEnd, Other };
    Left Run(const std::string& script, const fs::path& dir = {}) {
        device_ = std::make_unique<runtime::HeadlessDevice>(runtime::ParseKeyScript(script), dir);
        runtime::SetDevice(device_.get());
        try {
            app::ShowOverview();
        } catch (const ui::ReturnToMenu&) {
            return Left::Menu;
        } catch (const runtime::ProgramEnd&) {
            return Left::ScriptEnd;
        }
        return Left::Other;
    }

    static const gfx::KitLogEntry* KitAt(int x, int y) {
        const gfx::KitLogEntry* found = nullptr;
        for (const gfx::KitLogEntry& e : runtime::KitLog()) {
            if (e.x == x && e.y == y) {
                found = &e;
            }
        }
        return found;
    }

    std::unique_ptr<runtime::HeadlessDevice> device_;
};

// Pixels that differ between two PNG files, and the box around them.
struct Difference {
    int count = 0;
    int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
};
Difference Compare(const gstest::Image& a, const gstest::Image& b) {
    Difference d;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const size_t i = (static_cast<size_t>(y) * a.width + x) * 3;
            if (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] ||
                a.rgb[i + 2] != b.rgb[i + 2]) {
                ++d.count;
                d.x1 = std::min(d.x1, x);
                d.y1 = std::min(d.y1, y);
                d.x2 = std::max(d.x2, x);
                d.y2 = std::max(d.y2, y);
            }
        }
    }
    return d;
}

TEST_F(OverviewTest, ArrowsSwitchTheBottomPanelsBetweenTheVariants) {
    const fs::path dir = OutDir("overview_variants");
    EXPECT_EQ(Run("{SHOT rv}{RIGHT}{SHOT divider}{LEFT}{SHOT rv_again}", dir), Left::ScriptEnd);
    EXPECT_FALSE(ui::Program().nav.OverviewDividers);

    gstest::ExpectMatchesGolden(dir / "rv.png", "overview_rv");
    gstest::ExpectMatchesGolden(dir / "divider.png", "overview_divider");

    const gstest::Image rv = gstest::ReadPng(dir / "rv.png");
    const gstest::Image divider = gstest::ReadPng(dir / "divider.png");
    const gstest::Image again = gstest::ReadPng(dir / "rv_again.png");
    ASSERT_GT(rv.width, 0);
    ASSERT_GT(divider.width, 0);
    ASSERT_GT(again.width, 0);

    // The divider variants change the two bottom panels right of x 213 and the blinking arrow
    // symbols of the bottom bar, nothing else; the frame line at x 639 stays.
    const Difference toDivider = Compare(rv, divider);
    EXPECT_GT(toDivider.count, 1000);
    EXPECT_GE(toDivider.x1, 214);
    EXPECT_GE(toDivider.y1, 243);
    EXPECT_LE(toDivider.x2, 638);
    // Back with the left arrow: the panels are as at the start; only the bottom bar differs
    // (the prompt has blinked meanwhile).
    const Difference back = Compare(rv, again);
    EXPECT_GE(back.y1, 464) << "first difference at (" << back.x1 << ", " << back.y1 << ")";
}

TEST_F(OverviewTest, EachVisitStartsWithTheRvVariants) {
    const fs::path dir = OutDir("overview_start");
    EXPECT_EQ(Run("{SHOT start}", dir), Left::ScriptEnd);
    EXPECT_FALSE(ui::Program().nav.OverviewDividers);
    // 6v prints "Rv" at row LabelRow + 8, column 72; 6s prints "R1" there.
    const gfx::CellRecord& r = runtime::TheCanvas().cells[(25 - 1) * 80 + (72 - 1)];
    const gfx::CellRecord& v = runtime::TheCanvas().cells[(25 - 1) * 80 + 72];
    EXPECT_EQ(r.code, 'R');
    EXPECT_EQ(v.code, 'v');
}

TEST_F(OverviewTest, KeysWithoutALessonLeadBackToTheMainMenu) {
    // {script, key as read, echoed?}
    struct Case {
        const char* script;
        std::string key;
        bool echoed;
    };
    const Case cases[] = {
        {"{RET}", "\r", false},
        {"0", "0", true},
        {"7", "7", true},
        {"x", "x", true},
        {"{F1}", std::string("\0;", 2), true}, // disarmed here: an ordinary key
        {"{F2}", std::string("\0<", 2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        gstest::FreshDisplay();
        ui::Program().nav.MenuKey = "u";
        EXPECT_EQ(Run(c.script), Left::Menu);
        const gfx::KitLogEntry* echo = KitAt(430, 466);
        if (c.echoed) {
            ASSERT_NE(echo, nullptr);
            EXPECT_EQ(echo->text, gfx::FromCp437(c.key));
            EXPECT_EQ(echo->colour & 15, ui::Colours().NoteColour & 15);
            EXPECT_EQ(ui::Program().nav.MenuKey, c.key);
            EXPECT_EQ(ui::Program().nav.MenuChoice, c.key == "7" ? 7 : 0);
        } else {
            EXPECT_EQ(echo, nullptr);
            EXPECT_EQ(ui::Program().nav.MenuKey, "u");
        }
    }
}

TEST_F(OverviewTest, DigitKeysChooseTheirLessonByTheVariantShown) {
    // {number of the key, dividers shown, lesson}
    struct Case {
        int choice;
        bool dividers;
        const char* lesson;
    };
    const Case cases[] = {
        {1, false, "1"},     {2, false, "2"},     {3, true, "3"},     {4, true, "4"},
        {5, false, "5v"},    {5, true, "5s"},     {6, false, "6v"},   {6, true, "6s"},
        {0, false, nullptr}, {7, false, nullptr}, {8, true, nullptr}, {9, false, nullptr},
    };
    for (const Case& c : cases) {
        const char* lesson = app::OverviewLessonId(c.choice, c.dividers);
        if (c.lesson == nullptr) {
            EXPECT_EQ(lesson, nullptr) << c.choice;
        } else {
            ASSERT_NE(lesson, nullptr) << c.choice;
            EXPECT_STREQ(lesson, c.lesson)
                << c.choice << (c.dividers ? " with dividers" : " with Rv");
        }
    }
}

TEST_F(OverviewTest, ADigitSetsMenuChoiceAndMenuKeyAndDisarmsTheFunctionKeys) {
    runtime::ArmKey(runtime::kKeyF1);
    runtime::ArmKey(runtime::kKeyF2);
    const Left left = Run("{RIGHT}5");
    EXPECT_NE(left, Left::Other);
    EXPECT_TRUE(ui::Program().nav.OverviewDividers);
    EXPECT_EQ(ui::Program().nav.MenuChoice, 5);
    EXPECT_EQ(ui::Program().nav.MenuKey, "5");
    // F1 is an ordinary key now: its press reaches the key buffer.
    runtime::SetDevice(nullptr);
    runtime::PressKey({true, runtime::kScanF1});
    EXPECT_EQ(runtime::ReadKey(), std::string("\0;", 2));
}

TEST_F(OverviewTest, PromptBlinksWithTheArrowSymbols) {
    // One cycle without a key, then "x": the kit log shows the "?" and the two arrow symbols
    // lit and erased in turn.
    EXPECT_EQ(Run("{WAIT 0.5}x"), Left::Menu);
    struct Print {
        int x, y;
        std::string text;
        ui::Role role;
    };
    const std::vector<Print> cycle = {
        {420, 466, "?", &ui::Theme::NoteColour},
        {277, 468, gfx::kGlyphKeyRight, &ui::Theme::BgColour},
        {275, 466, gfx::kGlyphKeyFrame, &ui::Theme::BgColour},
        {257, 468, gfx::kGlyphKeyLeft, &ui::Theme::NoteColour},
        {255, 466, gfx::kGlyphKeyFrame, &ui::Theme::NoteColour},
        {420, 466, "?", &ui::Theme::BgColour},
        {257, 468, gfx::kGlyphKeyLeft, &ui::Theme::BgColour},
        {255, 466, gfx::kGlyphKeyFrame, &ui::Theme::BgColour},
        {277, 468, gfx::kGlyphKeyRight, &ui::Theme::NoteColour},
        {275, 466, gfx::kGlyphKeyFrame, &ui::Theme::NoteColour},
    };
    const auto& log = runtime::KitLog();
    const auto first = std::find_if(
        log.begin(), log.end(), [](const gfx::KitLogEntry& e) { return e.x == 420 && e.y == 466; });
    ASSERT_NE(first, log.end());
    const size_t start = static_cast<size_t>(first - log.begin());
    ASSERT_GE(log.size(), start + 2 * cycle.size());
    for (size_t round = 0; round < 2; ++round) {
        for (size_t i = 0; i < cycle.size(); ++i) {
            const gfx::KitLogEntry& e = log[start + round * cycle.size() + i];
            SCOPED_TRACE(testing::Message() << "round " << round << ", print " << i);
            EXPECT_EQ(e.x, cycle[i].x);
            EXPECT_EQ(e.y, cycle[i].y);
            EXPECT_EQ(e.text, cycle[i].text);
            EXPECT_EQ(e.colour & 15, ui::Colours().*cycle[i].role & 15);
            EXPECT_EQ(e.font, 31);
            EXPECT_EQ(e.spacing, 1);
        }
    }
}

// Through the program: "u" in the main menu opens the overview; the arrows switch the variants;
// RETURN, "0", "7" and "x" lead back to the main menu.
TEST(OverviewProgram, SwitchesVariantsAndReturnsToTheMenu) {
    const gstest::HeadlessRun run =
        gstest::RunHeadless("u{SHOT a}{RIGHT}{SHOT b}{LEFT}{SHOT c}", "overview_program");
    EXPECT_EQ(run.exitCode, 0) << run.errorText;
    // Row 25, column 72: "Rv" of circuit 6v, "R1" of circuit 6s.
    EXPECT_NE(run.ScreenRow("a", 25).find("Rv"), std::string::npos);
    EXPECT_NE(run.ScreenRow("b", 25).find("R1"), std::string::npos);
    EXPECT_EQ(run.ScreenRow("b", 25).find("Rv"), std::string::npos);
    EXPECT_NE(run.ScreenRow("c", 25).find("Rv"), std::string::npos);
    gstest::ExpectMatchesGolden(run.dir / "a.png", "overview_rv");

    for (const char* key : {"{RET}", "0", "7", "x"}) {
        SCOPED_TRACE(key);
        const gstest::HeadlessRun back =
            gstest::RunHeadless(std::string("u{SHOT o}") + key + "{SHOT m}", "overview_back");
        EXPECT_EQ(back.exitCode, 0) << back.errorText;
        EXPECT_NE(back.Kit("o").find("Übersicht der wichtigsten"), std::string::npos);
        EXPECT_EQ(back.Kit("m").find("Übersicht der wichtigsten"), std::string::npos);
        EXPECT_NE(back.Kit("m").find("Schaltungsübersicht"), std::string::npos);
    }
}

} // namespace
