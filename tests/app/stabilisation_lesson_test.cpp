// The key loop of the temperature-stabilisation lesson (RETURN, 1 to 3, any other key) and the
// schematics it has drawn, in process with the headless device and through the program's
// headless mode.
#include <string>

#include "app/lesson_frame.h"
#include "app/stabilisation_lesson.h"
#include "runtime/headless/headless_device.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "views/views_fixture.h"

namespace viewstest {
namespace {

using namespace ui;
using namespace app;

class StabilisationLessonTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        ui::Program().nav.MenuChoice = 0; // as the main menu leaves it for "s"
        ui::Program().nav.MenuKey = "s";
    }
    void TearDown() override { runtime::SetDevice(nullptr); }

    // Runs the lesson with a key script in process. Returns "menu", "end" (the script ran out
    // while the program waited for a key) or "lesson" (a lesson frame took over and then ran
    // out of keys).
    static std::string RunLesson(const std::string& script) {
        const Outcome run = RunScript(script, [] { app::StabilisationLesson(); });
        if (run.backToMenu) {
            return "menu";
        }
        // A lesson frame has its "Schaltung:" panel.
        return run.ended && HasKitText("Schaltung:") ? "lesson" : "end";
    }
};

// The three schematics stand at their columns' origins without the transistor type, which only
// shows in a circuit's own lesson.
TEST_F(StabilisationLessonTest, DrawsTheThreeSchematicsWithoutTheTransistorType) {
    EXPECT_EQ(RunLesson(""), "end");
    EXPECT_TRUE(KitHas(2 + 183, 48 + 8, 31, kTitle, 0, "+UB"));
    EXPECT_TRUE(KitHas(210 + 183, 48 + 8, 31, kTitle, 1, "+UB"));
    EXPECT_TRUE(KitHas(427 + 183, 48 + 8, 31, kTitle, 1, "+UB"));
    EXPECT_FALSE(HasKitText("BC547B"));
}

TEST_F(StabilisationLessonTest, ReturnGoesBackToTheMenuAfterTheKeyBar) {
    EXPECT_EQ(RunLesson("{RET}"), "menu");
    EXPECT_TRUE(KitHas(5, 466, 31, kAccent, 0,
                       "Wählen Sie 1 oder 2 oder 3 zur Berechnung der Schaltungen"));
    EXPECT_TRUE(KitHas(350, 466, 31, kAccent, 0, "weitere Erklär.="));
    EXPECT_TRUE(KitHas(439, 466, 31, kNote, 1, gfx::kGlyphKeyFrame));
    EXPECT_TRUE(KitHas(441, 468, 31, kNote, 1, gfx::kGlyphKeyDown));
    EXPECT_TRUE(KitHas(454, 466, 31, kNote, 1, gfx::kGlyphKeyFrame));
    EXPECT_TRUE(KitHas(456, 468, 31, kNote, 1, gfx::kGlyphKeyUp));
    EXPECT_TRUE(KitHas(477, 466, 31, kAccent, 1, "<┘ = Menü"));
    // Explanation page 1 was drawn at once; RETURN is not echoed.
    EXPECT_TRUE(HasKitText("Schaltungen 2 und 3 beschrieben sind."));
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        EXPECT_FALSE(entry.x == 430 && entry.y == 466);
    }
}

TEST_F(StabilisationLessonTest, ArrowsPageThroughTheExplanationWhileWaiting) {
    EXPECT_EQ(RunLesson("{DOWN}{WAIT 1}{RET}"), "menu");
    EXPECT_TRUE(HasKitText("Das belastet das Eingangssignal sehr stark."));
    runtime::ClearKitLog();
    // The bindings stay after the lesson: the arrows still open its pages over the menu.
    runtime::PressKey({true, runtime::kScanUp});
    runtime::ServeEvents();
    EXPECT_TRUE(HasKitText("Der Basisstrom wird von Rv + RBE bestimmt."));
    EXPECT_FALSE(HasKitText("Begründung der Wechselstrom-Gegenkopp-"));
    runtime::PressKey({true, runtime::kScanDown});
    runtime::ServeEvents();
    EXPECT_TRUE(HasKitText("Begründung der Wechselstrom-Gegenkopp-"));
}

TEST_F(StabilisationLessonTest, AnyOtherKeyIsEchoedAndOneMoreKeyLeadsToTheMenu) {
    struct Case {
        std::string script, echo;
        float choice;
    };
    const Case cases[] = {
        // The pause lets the menu start before the next key is typed.
        {"4x{WAIT 1}{RET}", "4", 4},
        {"9{RET}{WAIT 1}{RET}", "9", 9},
        {"s1{WAIT 1}{RET}", "s", 0}, // the second key is not a lesson choice
        {"{F1}{RIGHT}{WAIT 1}{RET}", runtime::ExtendedKey(runtime::kScanF1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        gstest::FreshDisplay();
        DistinctRoles();
        EXPECT_EQ(RunLesson(c.script), "menu");
        EXPECT_EQ(ui::Program().nav.MenuKey, c.echo);
        EXPECT_EQ(ui::Program().nav.MenuChoice, c.choice);
        EXPECT_TRUE(KitHas(430, 466, 31, kNote, 1, c.echo));
        EXPECT_FALSE(HasKitText("Emitterschaltung mit Rv zur Stromansteuerung"));
    }
    // Without the second key the lesson keeps waiting (here: until the script is used up).
    gstest::FreshDisplay();
    DistinctRoles();
    EXPECT_EQ(RunLesson("4"), "end");
}

TEST_F(StabilisationLessonTest, DigitsStartTheirLessons) {
    for (const char* key : {"1", "2", "3"}) {
        SCOPED_TRACE(key);
        const app::Lesson* lesson = FindLesson(key);
        ASSERT_NE(lesson, nullptr);
        gstest::FreshDisplay();
        DistinctRoles();
        // The lesson frame takes over and waits at its m/w choice.
        EXPECT_EQ(RunLesson(key), "lesson");
        EXPECT_EQ(ui::Program().nav.MenuKey, key);
        EXPECT_EQ(ui::Program().nav.MenuChoice, key[0] - '0');
        EXPECT_TRUE(HasKitText(lesson->title));
    }
}

// The whole program: menu key "s", then the pages on the arrows.
TEST(StabilisationProgram, PagesAndKeysThroughTheHeadlessMode) {
    const gstest::HeadlessRun run =
        gstest::RunHeadless("s{WAIT 0.5}{SHOT a}{DOWN}{SHOT b}{UP}{SHOT c}", "stabilisation");
    ASSERT_EQ(run.exitCode, 0) << run.errorText;
    const gstest::Image a = gstest::ReadPng(run.dir / "a.png");
    const gstest::Image b = gstest::ReadPng(run.dir / "b.png");
    const gstest::Image c = gstest::ReadPng(run.dir / "c.png");
    ASSERT_EQ(a.width, 640);
    ASSERT_EQ(b.width, 640);
    EXPECT_TRUE(a.rgb == c.rgb);
    const auto sameRows = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y) {
            const size_t from = (static_cast<size_t>(y) * 640 + x1) * 3;
            const size_t to = (static_cast<size_t>(y) * 640 + x2 + 1) * 3;
            if (!std::equal(a.rgb.begin() + from, a.rgb.begin() + to, b.rgb.begin() + from)) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(sameRows(0, 0, 639, 229));
    EXPECT_TRUE(sameRows(0, 230, 211, 479));
    EXPECT_FALSE(sameRows(425, 230, 638, 462));
    EXPECT_NE(run.Kit("a").find("Wählen Sie 1 oder 2 oder 3 zur Berechnung der Schaltungen"),
              std::string::npos);
    EXPECT_NE(run.Kit("b").find("Rq ║ rbe ║ R1/vu"), std::string::npos);

    // Lesson 2 from here runs its worked example; its down arrow shows the frequency response.
    const gstest::HeadlessRun lesson2 = gstest::RunHeadless("s2m{DOWN}{SHOT f}", "stabilisation2");
    ASSERT_EQ(lesson2.exitCode, 0) << lesson2.errorText;
    EXPECT_NE(lesson2.Kit("f").find("Emitterschaltung mit RE/CE zur Gleichstromgegenkopplung"),
              std::string::npos);
    EXPECT_NE(lesson2.Kit("f").find("Frequenzgang:"), std::string::npos);

    const gstest::HeadlessRun other = gstest::RunHeadless("s4x{WAIT 1}{SHOT m}", "stabilisation4");
    ASSERT_EQ(other.exitCode, 0) << other.errorText;
    EXPECT_NE(other.Kit("m").find("Schaltungsübersicht"), std::string::npos);
    EXPECT_EQ(other.Kit("m").find("Temperatur-Stabilisiermaßnahmen"), std::string::npos);
}

} // namespace
} // namespace viewstest
