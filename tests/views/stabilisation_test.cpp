// The temperature-stabilisation lesson: its screen, the two explanation pages on the arrows,
// and the key loop (RETURN, 1 to 3, any other key), in process with the headless device and
// through the program's headless mode.
#include <functional>

#include "app/lesson_frame.h"
#include "runtime/headless/headless_device.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "views/views.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

using namespace ui;
using namespace app;
namespace fs = std::filesystem;

using Pixels = std::array<uint8_t, gfx::kWidth * gfx::kHeight>;

// Whether two canvases agree inside a rectangle.
bool SameIn(const Pixels& a, const Pixels& b, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (a[y * gfx::kWidth + x] != b[y * gfx::kWidth + x]) {
                return false;
            }
        }
    }
    return true;
}

class StabilisationTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        ui::Program().nav.MenuChoice = 0; // as the main menu leaves it for "s"
        ui::Program().nav.MenuKey = "s";
    }
    void TearDown() override { runtime::SetDevice(nullptr); }

    static bool KitHasText(const std::string& text) {
        for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
            if (entry.text == text) {
                return true;
            }
        }
        return false;
    }

    // Runs the lesson with a key script in process. Returns "menu", "end" (the script ran out
    // while the program waited for a key) or "lesson" (a lesson frame took over and then ran
    // out of keys).
    static std::string RunLesson(const std::string& script) {
        runtime::HeadlessDevice device(runtime::ParseKeyScript(script), {});
        runtime::SetDevice(&device);
        std::string outcome;
        try {
            views::StabilisationLesson();
        } catch (const ReturnToMenu&) {
            outcome = "menu";
        } catch (const runtime::ProgramEnd&) {
            outcome = ui::Program().nav.CircuitTitle.empty() ? "end" : "lesson";
        }
        runtime::SetDevice(nullptr);
        return outcome;
    }
};

TEST_F(StabilisationTest, ScreenFrameAndColumns) {
    views::DrawStabilisationScreen();
    // Frame, title rule, bottom rule, column rules, bottom-bar separators.
    const int lines[][2] = {{0, 0},     {639, 479}, {320, 16},  {320, 463}, {211, 100},
                            {423, 300}, {345, 470}, {470, 470}, {550, 470}};
    for (const auto& p : lines) {
        EXPECT_EQ(Pixel(p[0], p[1]), kFg) << p[0] << "," << p[1];
    }
    EXPECT_EQ(Pixel(211, 16), kFg);
    EXPECT_EQ(Pixel(211, 463), kFg);
    EXPECT_EQ(Pixel(211, 470), kBg); // the bottom bar is cleared across
    EXPECT_EQ(Pixel(5, 8), kBg);     // and so is the title bar
    EXPECT_TRUE(KitHas(50, 2, 31, kFg, 1,
                       ">>>>   Temperatur-Stabilisiermaßnahmen bei bipolaren "
                       "Transistorschaltungen   <<<"));
    EXPECT_TRUE(KitHas(555, 466, 31, kFg, 1, ui::Program().constants.VersionLabel));

    // Number boxes in EmitterWaveColour, filled with NumberFillColour, digits and headings.
    struct Box {
        int x1, y1, x2, y2, digitX, headingX;
        const char *digit, *heading1, *heading2;
    };
    const Box boxes[] = {
        {2, 18, 20, 35, 8, 27, "1", "Emitterschaltung mit großem", "Rv zur Stromansteuerung"},
        {215, 18, 233, 35, 220, 240, "2", "Emitterschaltung mit RE",
         "zur Gleichstromgegenkopplung"},
        {427, 18, 445, 35, 432, 452, "3", "Emitterschaltung mit R1", "zur Spannungsgegenkopplung"},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.digit);
        EXPECT_EQ(Pixel(box.x1, box.y1), kEmitterWave);
        EXPECT_EQ(Pixel(box.x2, box.y2), kEmitterWave);
        EXPECT_EQ(Pixel(box.x1 + 1, box.y1 + 1), kNumberFill);
        EXPECT_EQ(Pixel(box.x2 - 1, box.y2 - 1), kNumberFill);
        EXPECT_TRUE(KitHas(box.digitX, 21, 31, kEmitterWave, 1, box.digit));
        EXPECT_TRUE(KitHas(box.headingX, 18, 35, kAccent, 1, box.heading1));
        EXPECT_TRUE(KitHas(box.headingX, 29, 35, kAccent, 1, box.heading2));
    }
    // The schematics at their origins: the supply labels of circuits 1, 2 and 3.
    EXPECT_TRUE(KitHas(2 + 183, 48 + 8, 31, kTitle, 0, "+UB"));
    EXPECT_TRUE(KitHas(210 + 183, 48 + 8, 31, kTitle, 1, "+UB"));
    EXPECT_TRUE(KitHas(427 + 183, 48 + 8, 31, kTitle, 1, "+UB"));
    // The transistor type only shows in a circuit's own lesson.
    EXPECT_FALSE(KitHasText("BC547B"));
    // Arrows armed, F1 and F2 disarmed: an F1 press reaches the key buffer.
    runtime::PressKey({true, runtime::kScanF1});
    EXPECT_TRUE(runtime::KeyWaiting());
    EXPECT_FALSE(runtime::AnyTrapPending());
    runtime::PressKey({true, runtime::kScanUp});
    EXPECT_TRUE(runtime::AnyTrapPending());
}

TEST_F(StabilisationTest, AlternativeFeedbackNetworkOfColumn3) {
    views::DrawStabilisationScreen();
    // From (440, 60): a lead, the first half of R1 (450-470 x 55-65), the junction at 480 with
    // C1 (plates at y = 78 and 72-74) to ground, the second half (490-510), the lead to 520.
    const int dim[][2] = {{445, 60}, {450, 55}, {470, 65}, {460, 55}, {480, 66}, {480, 78},
                          {472, 72}, {488, 74}, {473, 91}, {487, 89}, {485, 60}, {510, 55},
                          {490, 65}, {519, 60}, {479, 59}, {481, 61}};
    for (const auto& p : dim) {
        EXPECT_EQ(Pixel(p[0], p[1]), kDim) << p[0] << "," << p[1];
    }
    EXPECT_EQ(Pixel(460, 60), 0); // inside the resistors the screen stays as cleared
    EXPECT_EQ(Pixel(500, 60), 0);
    EXPECT_TRUE(KitHas(451, 46, 32, kDim, 1, "½R1"));
    EXPECT_TRUE(KitHas(492, 46, 32, kDim, 1, "½R1"));
    EXPECT_TRUE(KitHas(459, 72, 32, kDim, 1, "C1"));
    // The dotted line towards R1 of the schematic: 31 pixels from (495, 75) to (517, 105),
    // every other one set.
    EXPECT_EQ(Pixel(495, 75), kDim);
    EXPECT_EQ(Pixel(517, 105), kDim);
    int dots = 0;
    for (int y = 75; y <= 105; ++y) {
        for (int x = 495; x <= 517; ++x) {
            dots += Pixel(x, y) == kDim ? 1 : 0;
        }
    }
    EXPECT_EQ(dots, 16);
}

TEST_F(StabilisationTest, Page2KeepsColumn1AndPage1DrawsItAllAgain) {
    views::DrawStabilisationScreen();
    views::StabilisationPage1();
    const Pixels page1 = runtime::TheCanvas().pixels;
    EXPECT_TRUE(KitHas(3, 232, 35, kFg, 0, "Der Basisstrom wird von Rv + RBE bestimmt."));
    EXPECT_TRUE(KitHas(86, 316, 31, kAccent, 0, "┼  Stromansteuerung."));
    EXPECT_TRUE(KitHas(3, 355, 32, kFg, 0, "      RBE = --- = ----- = 31kΩ"));
    EXPECT_TRUE(KitHas(228, 376, 31, kAccent, 0, "┼  Strom-Gegenkopplung . "));
    EXPECT_TRUE(KitHas(446, 340, 31, kAccent, 0, "┼  Spannungs-Gegenkopplung ."));
    EXPECT_TRUE(KitHas(426, 352, 35, kFg, 0, "Über R1 wird auch das zu ue phasengedrehte"));
    EXPECT_TRUE(KitHas(427, 412, 35, kFg, 0, "die Schaltung 1/2R1 - C1 - 1/2R1 einzubauen."));
    EXPECT_TRUE(KitHas(427, 448, 35, kFg, 0, "Masse ab. Sie gelangt nicht an die Basis."));

    views::StabilisationPage2();
    const Pixels page2 = runtime::TheCanvas().pixels;
    EXPECT_TRUE(SameIn(page1, page2, 0, 0, 639, 229));      // schematics and headings
    EXPECT_TRUE(SameIn(page1, page2, 0, 230, 211, 479));    // column 1 and its rule
    EXPECT_FALSE(SameIn(page1, page2, 212, 230, 422, 462)); // column 2
    EXPECT_FALSE(SameIn(page1, page2, 425, 230, 638, 462)); // column 3
    EXPECT_TRUE(KitHas(214, 232, 35, kFg, 0, "Begründung der Wechselstrom-Gegenkopp-"));
    EXPECT_TRUE(KitHas(268, 412, 31, kAccent, 0, "┼  Spannungsansteuerung."));
    EXPECT_TRUE(KitHas(214, 448, 31, kAccent, 0, "┼  Stromansteuerung"));
    EXPECT_TRUE(KitHas(340, 448, 35, kFg, 0, "umgewandelt !"));
    EXPECT_TRUE(KitHas(427, 256, 35, kFg, 0, "Basis einen sehr kleinen reing."));
    EXPECT_TRUE(KitHas(427, 448, 35, kFg, 0, "Das belastet das Eingangssignal sehr stark."));

    views::StabilisationPage1();
    EXPECT_TRUE(page1 == runtime::TheCanvas().pixels);
}

TEST_F(StabilisationTest, Page2InputEquivalentCircuit) {
    views::DrawStabilisationScreen();
    views::StabilisationPage2();
    // Terminals E and 0, the top wire, Rq and rbe down to the ground rail, R1 to the collector.
    const int wiring[][2] = {{440, 273}, {450, 275}, {462, 285}, {457, 300}, {467, 300},
                             {492, 285}, {487, 300}, {497, 300}, {510, 270}, {510, 280},
                             {531, 290}, {531, 320}, {440, 331}, {500, 333}, {531, 333},
                             {527, 300}, {535, 308}, {527, 316}};
    for (const auto& p : wiring) {
        EXPECT_EQ(Pixel(p[0], p[1]), kFg) << p[0] << "," << p[1];
    }
    EXPECT_EQ(Pixel(462, 300), kBg); // inside Rq
    // Junction squares at the ends of Rq and rbe.
    for (const auto& p : std::initializer_list<std::array<int, 2>>{
             {462, 332}, {462, 274}, {492, 274}, {492, 332}}) {
        EXPECT_EQ(Pixel(p[0], p[1]), kFg) << p[0] << "," << p[1];
    }
    // Formula box: DimColour outline, BoxFillColour inside, texts over it.
    EXPECT_EQ(Pixel(556, 293), kDim);
    EXPECT_EQ(Pixel(637, 321), kDim);
    EXPECT_EQ(Pixel(557, 294), kBoxFill);
    EXPECT_EQ(Pixel(636, 320), kBoxFill);
    EXPECT_TRUE(KitHas(571, 277, 35, kFg, 0, "Es gilt:"));
    EXPECT_TRUE(KitHas(580, 294, 35, kTitle, 0, "reing ="));
    EXPECT_TRUE(KitHas(560, 307, 35, kTitle, 0, "Rq ll rbe ll R1/vu"));
    EXPECT_TRUE(KitHas(561, 325, 35, kFg, 0, "Begründung:"));
    EXPECT_TRUE(KitHas(466, 277, 32, kInput, 0, "ue"));
    EXPECT_TRUE(KitHas(536, 277, 32, kOutput, 0, "ua"));
    EXPECT_TRUE(KitHas(512, 310, 32, kFg, 0, "B"));
    EXPECT_EQ(Pixel(534, 290), kDim); // the dotted leader to the formula
    EXPECT_EQ(Pixel(535, 290), kBg);
    // The sketches: zero at t = 0, the peak a quarter period (4.5 pixels) later, the output
    // five times larger and inverted.
    EXPECT_EQ(Pixel(468, 275), kInput);
    EXPECT_EQ(Pixel(472, 271), kInput);
    EXPECT_EQ(Pixel(540, 290), kOutput);
    EXPECT_EQ(Pixel(544, 310), kOutput);
    EXPECT_EQ(Pixel(553, 270), kOutput);
}

TEST_F(StabilisationTest, ReturnGoesBackToTheMenuAfterTheKeyBar) {
    EXPECT_EQ(RunLesson("{RET}"), "menu");
    EXPECT_EQ(ui::Program().nav.OverviewKey, "\r");
    EXPECT_TRUE(KitHas(5, 466, 31, kAccent, 0,
                       "Wählen Sie 1 oder 2 oder 3 zur Berechnung der Schaltungen"));
    EXPECT_TRUE(KitHas(350, 466, 31, kAccent, 0, "weitere Erklär.="));
    EXPECT_TRUE(KitHas(439, 466, 31, kNote, 1, gfx::kGlyphKeyFrame));
    EXPECT_TRUE(KitHas(441, 468, 31, kNote, 1, gfx::kGlyphKeyDown));
    EXPECT_TRUE(KitHas(454, 466, 31, kNote, 1, gfx::kGlyphKeyFrame));
    EXPECT_TRUE(KitHas(456, 468, 31, kNote, 1, gfx::kGlyphKeyUp));
    EXPECT_TRUE(KitHas(477, 466, 31, kAccent, 1, "<┘ = Menü"));
    // Explanation page 1 was drawn at once; RETURN is not echoed.
    EXPECT_TRUE(KitHasText("Schaltungen 2 und 3 beschrieben sind."));
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        EXPECT_FALSE(entry.x == 430 && entry.y == 466);
    }
}

TEST_F(StabilisationTest, ArrowsPageThroughTheExplanationWhileWaiting) {
    EXPECT_EQ(RunLesson("{DOWN}{WAIT 1}{RET}"), "menu");
    EXPECT_TRUE(KitHasText("Das belastet das Eingangssignal sehr stark."));
    runtime::ClearKitLog();
    // The bindings stay after the lesson: the arrows still open its pages over the menu.
    runtime::PressKey({true, runtime::kScanUp});
    runtime::ServeEvents();
    EXPECT_TRUE(KitHasText("Der Basisstrom wird von Rv + RBE bestimmt."));
    EXPECT_FALSE(KitHasText("Begründung der Wechselstrom-Gegenkopp-"));
    runtime::PressKey({true, runtime::kScanDown});
    runtime::ServeEvents();
    EXPECT_TRUE(KitHasText("Begründung der Wechselstrom-Gegenkopp-"));
}

TEST_F(StabilisationTest, AnyOtherKeyIsEchoedAndOneMoreKeyLeadsToTheMenu) {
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
        EXPECT_FALSE(KitHasText("Emitterschaltung mit Rv zur Stromansteuerung"));
    }
    // Without the second key the lesson keeps waiting (here: until the script is used up).
    gstest::FreshDisplay();
    DistinctRoles();
    ui::Program().nav.CircuitTitle.clear();
    EXPECT_EQ(RunLesson("4"), "end");
}

TEST_F(StabilisationTest, DigitsStartTheirLessons) {
    for (const char* key : {"1", "2", "3"}) {
        SCOPED_TRACE(key);
        const app::Lesson* lesson = FindLesson(key);
        ASSERT_NE(lesson, nullptr);
        gstest::FreshDisplay();
        DistinctRoles();
        ui::Program().nav.CircuitTitle.clear();
        // The lesson frame takes over and waits at its m/w choice.
        EXPECT_EQ(RunLesson(key), "lesson");
        EXPECT_EQ(ui::Program().nav.MenuKey, key);
        EXPECT_EQ(ui::Program().nav.MenuChoice, static_cast<float>(key[0] - '0'));
        EXPECT_EQ(ui::Program().nav.CircuitTitle, lesson->title);
        EXPECT_TRUE(KitHasText(lesson->title));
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
    EXPECT_NE(run.Kit("b").find("Rq ll rbe ll R1/vu"), std::string::npos);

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
