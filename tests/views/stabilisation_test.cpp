// The screen of the temperature-stabilisation lesson and its two explanation pages, with the
// schematics drawn by the test's own function.
#include <array>
#include <vector>

#include "runtime/keys.h"
#include "runtime/screen.h"
#include "schematics/schematics.h"
#include "views/views.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

using namespace ui;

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

// What the screen asked the caller to draw, and the drawing itself (without labels).
struct SchematicCall {
    int circuit;
    float x, y, labelCol, labelRow;
    bool operator==(const SchematicCall&) const = default;
};
std::vector<SchematicCall> gSchematicCalls;

void DrawSchematic(int circuit, float x, float y, float labelCol, float labelRow) {
    gSchematicCalls.push_back({circuit, x, y, labelCol, labelRow});
    constexpr schematics::Drawing kDrawings[] = {
        schematics::DrawSchematic1, schematics::DrawSchematic2, schematics::DrawSchematic3};
    if (circuit >= 1 && circuit <= 3) {
        kDrawings[circuit - 1]({x, y, labelCol, labelRow}, {});
    }
}

class StabilisationTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        gSchematicCalls.clear();
    }

    static bool KitHasText(const std::string& text) {
        for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
            if (entry.text == text) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(StabilisationTest, ScreenFrameAndColumns) {
    views::DrawStabilisationScreen(DrawSchematic);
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
                       "Transistorschaltungen   <<<<"));
    EXPECT_TRUE(KitHas(555, 466, 31, kFg, 1, ui::kVersionLabel));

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
    const std::vector<SchematicCall> calls = {
        {1, 2, 48, 2, 5}, {2, 210, 48, 28, 5}, {3, 427, 48, 55, 5}};
    EXPECT_EQ(gSchematicCalls, calls);
    EXPECT_TRUE(KitHas(2 + 183, 48 + 8, 31, kTitle, 0, "+UB"));
    EXPECT_TRUE(KitHas(210 + 183, 48 + 8, 31, kTitle, 1, "+UB"));
    EXPECT_TRUE(KitHas(427 + 183, 48 + 8, 31, kTitle, 1, "+UB"));
    // Arrows armed, F1 and F2 disarmed: an F1 press reaches the key buffer.
    runtime::PressKey({true, runtime::kScanF1});
    EXPECT_TRUE(runtime::KeyWaiting());
    EXPECT_FALSE(runtime::AnyTrapPending());
    runtime::PressKey({true, runtime::kScanUp});
    EXPECT_TRUE(runtime::AnyTrapPending());
}

TEST_F(StabilisationTest, AlternativeFeedbackNetworkOfColumn3) {
    views::DrawStabilisationScreen(DrawSchematic);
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
    views::DrawStabilisationScreen(DrawSchematic);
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
    views::DrawStabilisationScreen(DrawSchematic);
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
    EXPECT_TRUE(KitHas(560, 307, 35, kTitle, 0, "Rq ║ rbe ║ R1/vu"));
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

} // namespace
} // namespace viewstest
