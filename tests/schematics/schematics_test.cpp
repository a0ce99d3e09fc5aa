// The eight circuit drawings: placement, determinism, the labels their caller asks for, the
// sketch loop, and exact pixels of elements that a misplaced or mis-rotated step would move.
// Golden screens of each drawing at its lesson placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/screen.h"
#include "schematics/schematics.h"
#include "schematics/steps.h"
#include "support/test_support.h"
#include "ui/state.h"

namespace {

namespace fs = std::filesystem;

struct Rect {
    int x1, y1, x2, y2;
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// A colour index no role of scheme "c" has: what still shows it was not drawn over.
constexpr int kUntouched = 13;

// The lesson frame's schematic corner: right of the double line at x 418/420, above the double
// line at y 205/207. The label box "Schaltung:" (420, 0)-(495, 16) is the frame's, too.
constexpr Rect kLessonCorner{421, 0, 638, 204};
constexpr Rect kSchaltungLabel{420, 0, 496, 16};

struct Circuit {
    const char* id;
    schematics::Drawing draw;
    bool six; // absolute cell columns, "+UB" as a label the caller asks for
    float overviewX, overviewY, overviewCol, overviewRow;
    Rect overviewPanel; // the panel between the overview's frame lines (bottom: the area the
                        // arrow pages clear)
};

// clang-format off
//  id    drawing                          six?   overview placement    panel
const Circuit kCircuits[] = {
    {"1",  schematics::DrawSchematic1,  false,   2,  33,  2,  4, {  1,  17, 209, 239}},
    {"2",  schematics::DrawSchematic2,  false, 210,  33, 28,  4, {213,  17, 421, 239}},
    {"3",  schematics::DrawSchematic3,  false, 427,  33, 55,  4, {425,  17, 638, 239}},
    {"4",  schematics::DrawSchematic4,  false,   2, 257,  2, 18, {  1, 243, 209, 462}},
    {"5v", schematics::DrawSchematic5v, false, 210, 257, 28, 18, {214, 243, 421, 462}},
    {"5s", schematics::DrawSchematic5s, false, 210, 257, 28, 18, {214, 243, 421, 462}},
    {"6v", schematics::DrawSchematic6v, true,  420, 257, 53, 17, {425, 243, 638, 462}},
    {"6s", schematics::DrawSchematic6s, true,  420, 257, 53, 17, {425, 243, 638, 462}},
};
// clang-format on

const Circuit& Find(const std::string& id) {
    return *std::find_if(std::begin(kCircuits), std::end(kCircuits),
                         [&](const Circuit& c) { return id == c.id; });
}

// The placements of the lesson frame and the overview.
schematics::Placement LessonPlacement(const Circuit& c) {
    return c.six ? schematics::Placement{420, 0, 53, 1} : schematics::Placement{427, 17, 55, 3};
}
schematics::Placement OverviewPlacement(const Circuit& c) {
    return {c.overviewX, c.overviewY, c.overviewCol, c.overviewRow};
}

// The labels of a drawing in its own lesson and in the overview.
constexpr schematics::Labels kInItsLesson = {.transistorType = true, .supply = true};
constexpr schematics::Labels kInTheOverview = {.transistorType = false, .supply = true};

class SchematicsTest : public ::testing::Test {
protected:
    void SetUp() override { gstest::FreshDisplay(); }
    // Fills the canvas with kUntouched so that cleared cell backgrounds show up as well.
    static void MarkCanvas() { runtime::FilledBox(0, 0, 639, 479, kUntouched); }
    static int At(int x, int y) { return runtime::TheCanvas().At(x, y); }
    static std::vector<uint8_t> Pixels() {
        const auto& p = runtime::TheCanvas().pixels;
        return {p.begin(), p.end()};
    }
    static bool KitLogHas(const std::string& text) {
        const auto& log = runtime::KitLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const gfx::KitLogEntry& e) { return e.text == text; });
    }
    static const gfx::KitLogEntry* KitEntry(const std::string& text) {
        for (const gfx::KitLogEntry& e : runtime::KitLog()) {
            if (e.text == text) {
                return &e;
            }
        }
        return nullptr;
    }
    // The characters of the cells of one row from a column on, as code page 437 codes.
    static std::string CellCodes(int row, int col, size_t count) {
        std::string codes;
        for (size_t i = 0; i < count; ++i) {
            const gfx::CellRecord& cell =
                runtime::TheCanvas().cells[(row - 1) * 80 + (col - 1) + static_cast<int>(i)];
            codes += cell.written ? static_cast<char>(cell.code) : '\0';
        }
        return codes;
    }
};

// Every pixel the drawing changes lies inside its area, and it draws a fair amount there.
void ExpectInside(const Rect& area, const Rect* forbidden, const std::string& what) {
    int changed = 0, outside = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < gfx::kHeight; ++y) {
        for (int x = 0; x < gfx::kWidth; ++x) {
            if (runtime::TheCanvas().At(x, y) == kUntouched) {
                continue;
            }
            ++changed;
            if (!area.Contains(x, y) || (forbidden != nullptr && forbidden->Contains(x, y))) {
                if (outside++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    EXPECT_EQ(outside, 0) << what << ": " << outside << " pixels outside, first at (" << firstX
                          << ", " << firstY << ")";
    EXPECT_GT(changed, 1500) << what;
}

TEST_F(SchematicsTest, StayInsideTheirCornerAtTheLessonPlacement) {
    for (const Circuit& c : kCircuits) {
        MarkCanvas();
        c.draw(LessonPlacement(c), kInItsLesson);
        ExpectInside(kLessonCorner, &kSchaltungLabel, std::string("lesson ") + c.id);
    }
}

TEST_F(SchematicsTest, StayInsideTheirPanelAtTheOverviewPlacement) {
    for (const Circuit& c : kCircuits) {
        MarkCanvas();
        c.draw(OverviewPlacement(c), kInTheOverview);
        ExpectInside(c.overviewPanel, nullptr, std::string("overview ") + c.id);
    }
}

TEST_F(SchematicsTest, AreDeterministicAndDrawingTwiceChangesNothing) {
    for (const Circuit& c : kCircuits) {
        const schematics::Placement at = LessonPlacement(c);
        runtime::ClearScreen();
        c.draw(at, kInTheOverview);
        const std::vector<uint8_t> once = Pixels();
        runtime::ClearScreen();
        c.draw(at, kInTheOverview);
        EXPECT_EQ(Pixels(), once) << c.id << " drawn again on a clear screen";
        c.draw(at, kInTheOverview);
        EXPECT_EQ(Pixels(), once) << c.id << " drawn twice at the same place";
    }
}

TEST_F(SchematicsTest, EndWithFgColourAsCurrentColour) {
    for (const Circuit& c : kCircuits) {
        runtime::SetColour(ui::Colours().PromptColour1);
        c.draw(LessonPlacement(c), kInItsLesson);
        EXPECT_EQ(runtime::TheDrawState().currentColour, ui::Colours().FgColour & 15) << c.id;
    }
}

// Circuits 1 to 5s print the transistor type as kit texts only when their caller asks for it;
// nothing else of the drawing changes.
TEST_F(SchematicsTest, ShowTheKitTextTransistorTypeOnlyWhenAsked) {
    for (const Circuit& c : kCircuits) {
        if (c.six) {
            continue;
        }
        std::vector<uint8_t> pixels[2];
        for (const bool asked : {false, true}) {
            runtime::ClearScreen();
            runtime::ClearKitLog();
            c.draw(LessonPlacement(c), {.transistorType = asked, .supply = !asked});
            EXPECT_EQ(KitLogHas("BC547B"), asked) << c.id << (asked ? " asked" : " not asked");
            EXPECT_EQ(KitLogHas("o.ä."), asked) << c.id << (asked ? " asked" : " not asked");
            pixels[asked ? 1 : 0] = Pixels();
        }
        // The type stands right of the transistor, 164 to 226 pixels right of the origin and
        // 77 to 121 below it.
        const Rect type{427 + 160, 17 + 75, 427 + 230, 17 + 122};
        int differing = 0, outsideType = 0;
        for (int i = 0; i < gfx::kWidth * gfx::kHeight; ++i) {
            if (pixels[0][i] != pixels[1][i]) {
                ++differing;
                outsideType += type.Contains(i % gfx::kWidth, i / gfx::kWidth) ? 0 : 1;
            }
        }
        EXPECT_GT(differing, 20) << c.id;
        EXPECT_EQ(outsideType, 0) << c.id;
    }
}

TEST_F(SchematicsTest, PlaceTheTransistorTypeBelowEachOtherAtTheOrigin) {
    // {circuit, x, y of "BC547B" relative to the origin}; "o.ä." is 10 right and 12 below.
    struct Case {
        const char* id;
        int x, y;
    };
    const Case cases[] = {{"1", 164, 95}, {"2", 166, 97},  {"3", 164, 85},
                          {"4", 166, 97}, {"5v", 166, 77}, {"5s", 166, 77}};
    for (const Case& k : cases) {
        const Circuit& c = Find(k.id);
        runtime::ClearKitLog();
        c.draw(LessonPlacement(c), kInItsLesson);
        const gfx::KitLogEntry* type = KitEntry("BC547B");
        const gfx::KitLogEntry* below = KitEntry("o.ä.");
        ASSERT_NE(type, nullptr) << k.id;
        ASSERT_NE(below, nullptr) << k.id;
        EXPECT_EQ(type->x, 427 + k.x) << k.id;
        EXPECT_EQ(type->y, 17 + k.y) << k.id;
        EXPECT_EQ(below->x, type->x + 10) << k.id;
        EXPECT_EQ(below->y, type->y + 12) << k.id;
        EXPECT_EQ(type->font, 31);
        EXPECT_EQ(type->colour, ui::Colours().FgColour);
    }
}

TEST_F(SchematicsTest, CircuitOneLabelsAtTheLessonPlacement) {
    const Circuit& c = Find("1");
    c.draw(LessonPlacement(c), kInTheOverview);
    // "UBE" at row LabelRow + 7, column LabelCol + 8.
    EXPECT_EQ(CellCodes(10, 63, 3), "UBE");
    const gfx::KitLogEntry* ub = KitEntry("+UB");
    ASSERT_NE(ub, nullptr);
    EXPECT_EQ(ub->x, 610);
    EXPECT_EQ(ub->y, 25);
    EXPECT_EQ(ub->colour, ui::Colours().TitleColour);
}

TEST_F(SchematicsTest, CellTextsFollowTheLabelBase) {
    // {circuit, text, row and column at the overview placement}.
    struct Case {
        const char* id;
        const char* text;
        int row, col;
    };
    const Case cases[] = {
        {"1", "URa", 4, 22},  {"2", "CE", 12, 44},  {"3", "R1", 6, 62},   {"4", "uE", 25, 19},
        {"5v", "Rv", 18, 37}, {"5s", "Iq", 24, 32}, {"6v", "Rv", 25, 72}, {"6s", "RE", 24, 58},
    };
    for (const Case& k : cases) {
        const Circuit& c = Find(k.id);
        runtime::ClearScreen();
        c.draw(OverviewPlacement(c), kInTheOverview);
        EXPECT_EQ(CellCodes(k.row, k.col, std::string(k.text).size()), k.text) << k.id;
    }
}

TEST_F(SchematicsTest, CircuitsSixPrintTheirTypeInRowTwoOrEighteen) {
    const std::string type = gfx::ToCp437("BC547B o.ä.");
    for (const char* id : {"6v", "6s"}) {
        const Circuit& c = Find(id);
        runtime::ClearScreen();
        c.draw(LessonPlacement(c), kInItsLesson);
        EXPECT_EQ(CellCodes(2, 65, type.size()), type) << id << " in the lesson";
        runtime::ClearScreen();
        c.draw(OverviewPlacement(c), {.transistorType = false, .supply = false});
        EXPECT_EQ(CellCodes(18, 65, type.size()), type) << id << " in the overview";
        EXPECT_EQ(CellCodes(2, 65, type.size()), std::string(type.size(), '\0')) << id;
    }
}

// Circuits 6 print "+UB" only when their caller asks for it; the transistor type of circuits 1
// to 5s does not concern them.
TEST_F(SchematicsTest, CircuitsSixShowPlusUBOnlyWhenAsked) {
    const int width = runtime::KitTextWidth(31, 1, "+UB");
    for (const char* id : {"6v", "6s"}) {
        const Circuit& c = Find(id);
        runtime::ClearScreen();
        c.draw(LessonPlacement(c), {.transistorType = false, .supply = true});
        const std::vector<uint8_t> withLabel = Pixels();
        // The label's box: x 604 on, y 134 to 145 (font 31 is 12 pixels high).
        const Rect label{420 + 184, 134, 420 + 184 + width, 134 + 11};
        runtime::ClearScreen();
        runtime::ClearKitLog();
        c.draw(LessonPlacement(c), {.transistorType = true, .supply = true});
        EXPECT_TRUE(KitLogHas("+UB")) << id;
        EXPECT_EQ(Pixels(), withLabel) << id << " with the transistor type asked for";
        for (const bool type : {false, true}) {
            runtime::ClearScreen();
            runtime::ClearKitLog();
            c.draw(LessonPlacement(c), {.transistorType = type, .supply = false});
            EXPECT_FALSE(KitLogHas("+UB")) << id;
            int differing = 0, outsideLabel = 0;
            const std::vector<uint8_t> without = Pixels();
            for (int i = 0; i < gfx::kWidth * gfx::kHeight; ++i) {
                if (without[i] != withLabel[i]) {
                    ++differing;
                    outsideLabel += label.Contains(i % gfx::kWidth, i / gfx::kWidth) ? 0 : 1;
                }
            }
            EXPECT_GT(differing, 10) << id;
            EXPECT_EQ(outsideLabel, 0) << id;
        }
    }
}

TEST_F(SchematicsTest, SketchLoopMakesNinetyOnePasses) {
    for (const schematics::Schematic* s :
         {&schematics::kSchematic1, &schematics::kSchematic4, &schematics::kSchematic6v}) {
        EXPECT_EQ(schematics::RunSketch(s->sketch, 0, 0), 91);
    }
}

// Exact pixels per circuit at the lesson placement, relative to the drawing's origin (circuits
// 6: x absolute for the sketch points, given with absolute = true).
struct PixelCase {
    const char* id;
    int x, y;
    bool absoluteX;
    ui::Role role; // nullptr: the pixel stays background (index 0)
    const char* what;
};

// Transistor centres: circuit 1 (113, 103), circuits 2 to 5s (113, 88). The emitter arrow's
// strokes at 121 and 149 degrees start at the emitter end (centre + (7, 12)) and end 8 pixels
// away, turned counter-clockwise: (7 - 4, 12 - 7) and (7 - 7, 12 - 4). Turned the wrong way,
// the 121-degree stroke would end at centre + (3, 19). Sketch points: t = 0 at pass 1, the
// last pass at t = 17.9999962 (x rounds up to the full 18 pixels, s is nearly 0), the peak at
// t = 4.4 (s = 39.976).
// clang-format off
const PixelCase kPixelCases[] = {
    {"1",  116, 108, false, &ui::Theme::FgColour,          "emitter arrow stroke at 121 degrees"},
    {"1",  113, 111, false, &ui::Theme::FgColour,          "emitter arrow stroke at 149 degrees"},
    {"1",  116, 122, false, nullptr,                   "no stroke turned clockwise"},
    {"1",   23, 103, false, &ui::Theme::InputWaveColour,   "ue at t = 0 on the input line"},
    {"1",   41, 103, false, &ui::Theme::InputWaveColour,   "ue at the last pass on the input line"},
    {"1",  154,  73, false, &ui::Theme::PromptColour2,     "ua at the last pass on the output line"},
    {"1",  140, 113, false, &ui::Theme::PromptColour2,     "ua at its peak, five times ue's"},
    {"1",   96, 161, false, &ui::Theme::TitleColour,       "UBE arrow tip"},
    {"1",   94, 155, false, &ui::Theme::TitleColour,       "UBE arrow barb, left"},
    {"1",   98, 155, false, &ui::Theme::TitleColour,       "UBE arrow barb, right"},
    {"1",   94, 167, false, nullptr,                   "no barb below the UBE tip"},
    {"1",   88,  95, false, &ui::Theme::PromptColour1,     "Ib arrow barb, upper"},
    {"1",   76,  67, false, &ui::Theme::PromptColour1,     "Ib arrow tail end"},
    {"2",  116,  93, false, &ui::Theme::FgColour,          "emitter arrow stroke at 121 degrees"},
    {"2",  113,  96, false, &ui::Theme::FgColour,          "emitter arrow stroke at 149 degrees"},
    {"2",  156,  63, false, &ui::Theme::PromptColour2,     "ua at the last pass"},
    {"2",  142, 103, false, &ui::Theme::PromptColour2,     "ua at its peak"},
    {"3",  116,  93, false, &ui::Theme::FgColour,          "emitter arrow stroke at 121 degrees"},
    {"3",  116, 107, false, nullptr,                   "no stroke turned clockwise"},
    {"3",   23,  88, false, &ui::Theme::InputWaveColour,   "ue at t = 0"},
    {"3",  157,  64, false, &ui::Theme::PromptColour2,     "ua at the last pass"},
    {"4",  113,  96, false, &ui::Theme::FgColour,          "emitter arrow stroke at 149 degrees"},
    {"4",  143, 103, false, &ui::Theme::EmitterWaveColour, "uE set after ua at the same pixel"},
    {"4",  144, 103, false, &ui::Theme::EmitterWaveColour, "uE set after ua at the same pixel"},
    {"4",  157, 113, false, &ui::Theme::EmitterWaveColour, "uE at the last pass on the dotted tap"},
    {"5v", 116,  93, false, &ui::Theme::FgColour,          "emitter arrow stroke at 121 degrees"},
    {"5v", 155, 113, false, &ui::Theme::PromptColour2,     "ua at the last pass on the output line"},
    {"5v", 141, 103, false, &ui::Theme::PromptColour2,     "ua at its peak, in phase with ue"},
    {"5v",  27,  80, false, &ui::Theme::InputWaveColour,   "ue at its peak"},
    {"5s", 113,  96, false, &ui::Theme::FgColour,          "emitter arrow stroke at 149 degrees"},
    {"5s", 155, 113, false, &ui::Theme::PromptColour2,     "ua at the last pass on the output line"},
    // Circuits 6: centre (115, 75), the emitter end at (103, 68); the strokes "L8" at 121 and
    // 149 degrees end at (103 + 4, 68 + 7) and (103 + 7, 68 + 4); the clockwise turn would put
    // the first at (107, 61).
    {"6v", 107,  75, false, &ui::Theme::FgColour,          "emitter arrow stroke at 121 degrees"},
    {"6v", 110,  72, false, &ui::Theme::FgColour,          "emitter arrow stroke at 149 degrees"},
    {"6v", 107,  61, false, nullptr,                   "no stroke turned clockwise"},
    {"6v",  80,  55, false, &ui::Theme::TitleColour,       "UCE arrow tip"},
    {"6v",  87,  53, false, &ui::Theme::TitleColour,       "UCE arrow barb end"},
    {"6v", 441,  68, true,  &ui::Theme::InputWaveColour,   "ue at t = 0 over the terminal E"},
    {"6v", 459,  68, true,  &ui::Theme::InputWaveColour,   "ue at the last pass on the input line"},
    {"6v", 620,  68, true,  &ui::Theme::PromptColour2,     "ua at the last pass"},
    {"6v", 606,  43, true,  &ui::Theme::PromptColour2,     "ua at its peak, in phase with ue"},
    {"6s", 107,  75, false, &ui::Theme::FgColour,          "emitter arrow stroke at 121 degrees"},
    {"6s",  97, 135, false, &ui::Theme::DimColour,         "dotted-role line from the UB0 arrow"},
    {"6s", 100, 129, false, &ui::Theme::PromptColour1,     "Iq arrow tip"},
    {"6s", 441,  68, true,  &ui::Theme::InputWaveColour,   "ue at t = 0"},
};
// clang-format on

class SchematicPixelsTest : public SchematicsTest {
protected:
    void SetUp() override {
        SchematicsTest::SetUp();
        // Scheme "c" gives DimColour and FgColour the same index; a distinct one shows a swap.
        ui::Colours().DimColour = 4;
    }
};

TEST_F(SchematicPixelsTest, ElementsSitWhereTheirStepsPutThem) {
    for (const PixelCase& k : kPixelCases) {
        const Circuit& c = Find(k.id);
        runtime::ClearScreen();
        const schematics::Placement at = LessonPlacement(c);
        c.draw(at, kInItsLesson);
        const int x = k.x + (k.absoluteX ? 0 : static_cast<int>(at.x));
        const int y = k.y + static_cast<int>(at.y);
        const int expected = k.role == nullptr ? 0 : (ui::Colours().*k.role & 15);
        EXPECT_EQ(At(x, y), expected) << k.id << " at (" << x << ", " << y << "): " << k.what;
    }
}

TEST_F(SchematicPixelsTest, CircuitsSixKeepTheirSketchColumnsInTheOverview) {
    for (const char* id : {"6v", "6s"}) {
        const Circuit& c = Find(id);
        runtime::ClearScreen();
        c.draw(OverviewPlacement(c), kInTheOverview);
        EXPECT_EQ(At(441, 257 + 68), ui::Colours().InputWaveColour & 15) << id;
        EXPECT_EQ(At(620, 257 + 68), ui::Colours().PromptColour2 & 15) << id;
        EXPECT_EQ(At(420 + 107, 257 + 75), ui::Colours().FgColour & 15) << id;
    }
}

// One junction per circuit. A dot of circuits 1 to 5s is a radius-2 circle filled from its
// centre: the 5 x 5 square without its corners. A dot of circuits 6 is a 3 x 3 box outline. The
// wires through a junction run along its row and column, so the pixels tested here are the
// dot's own; a dot one pixel off in any direction sets one of the empty corners or misses one
// of the set pixels.
TEST_F(SchematicsTest, JunctionDotsSitOnTheirNodes) {
    struct Case {
        const char* id;
        int x, y; // centre, relative to the origin
        const char* what;
    };
    const Case cases[] = {
        {"1", 120, 73, "collector node"}, {"2", 150, 171, "foot of CE"},
        {"3", 65, 88, "base node"},       {"4", 120, 64, "collector node"},
        {"5v", 120, 113, "emitter node"}, {"5s", 65, 171, "foot of Rq"},
        {"6v", 70, 68, "emitter node"},   {"6s", 86, 171, "foot of Rq"},
    };
    for (const Case& k : cases) {
        const Circuit& c = Find(k.id);
        runtime::ClearScreen();
        const schematics::Placement at = LessonPlacement(c);
        c.draw(at, kInTheOverview);
        const int x = static_cast<int>(at.x) + k.x, y = static_cast<int>(at.y) + k.y;
        const int fg = ui::Colours().FgColour & 15;
        SCOPED_TRACE(testing::Message()
                     << k.id << " " << k.what << " at (" << x << ", " << y << ")");
        if (c.six) {
            for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                EXPECT_EQ(At(x + dx, y + dy), fg) << "box corner " << dx << ", " << dy;
            }
            for (const auto& [dx, dy] : {std::pair{-2, -2}, {2, -2}, {-2, 2}, {2, 2}}) {
                EXPECT_EQ(At(x + dx, y + dy), 0) << "outside " << dx << ", " << dy;
            }
            continue;
        }
        for (const auto& [dx, dy] : {std::pair{-1, -2},
                                     {1, -2},
                                     {-2, -1},
                                     {2, -1},
                                     {-2, 1},
                                     {2, 1},
                                     {-1, 2},
                                     {1, 2},
                                     {-1, -1},
                                     {1, 1}}) {
            EXPECT_EQ(At(x + dx, y + dy), fg) << "dot pixel " << dx << ", " << dy;
        }
        for (const auto& [dx, dy] : {std::pair{-2, -2}, {2, -2}, {-2, 2}, {2, 2}}) {
            EXPECT_EQ(At(x + dx, y + dy), 0) << "corner " << dx << ", " << dy;
        }
    }
}

// Golden screens: each drawing alone at its lesson placement, in its own lesson (type shown).
TEST_F(SchematicsTest, LessonPlacementMatchesGoldenScreens) {
    const fs::path dir = fs::path(GS_BINARY).parent_path() / "test-out" / "schematics";
    fs::create_directories(dir);
    for (const Circuit& c : kCircuits) {
        runtime::ClearScreen();
        c.draw(LessonPlacement(c), kInItsLesson);
        const std::string name = std::string("schematic_") + c.id;
        const fs::path png = dir / (name + ".png");
        ASSERT_TRUE(gstest::WritePng(png, gstest::CanvasImage()));
        gstest::ExpectMatchesGolden(png, name);
    }
}

} // namespace
