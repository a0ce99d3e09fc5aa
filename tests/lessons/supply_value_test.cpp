// The supply value in the schematics of lessons 1 to 4: "UB = …" on the free line above the supply
// wire, clear of every other label, pixel and the panel's edge, on the sample and own-values
// sheets, in the coloured and a one-colour scheme.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "lessons/lesson_run.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using gstest::RunLesson;

struct Box {
    int x1, y1, x2, y2; // corners included
};

constexpr int kBarFontHeight = 11;

Box BoxOf(const gfx::KitLogEntry& entry) {
    return {entry.x, entry.y,
            entry.x + runtime::KitTextWidth(entry.font, entry.spacing, entry.text) - 1,
            entry.y + kBarFontHeight - 1};
}

bool Overlap(const Box& a, const Box& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

struct SupplyCase {
    const char* lesson;
    const char* keys; // after the lesson's key
    const char* shown;
};
const SupplyCase kCases[] = {
    {"1", "m", "UB = 12.0V"},
    {"2", "m", "UB = 12.0V"},
    {"3", "m", "UB = 15.0V"},
    {"4", "m{RIGHT}", "UB = 12.0V"},
    {"1", "w24{RET}2{RET}280{RET}{RET}0,62{RET}20{RET}4{RET}20{RET}", "UB = 24.0V"},
    {"2", "w9{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}",
     "UB =  9.0V"},
    {"3", "w15{RET}2.5{RET}300{RET}{RET}0.63{RET}19{RET}3.5{RET}300{RET}10{RET}", "UB = 15.0V"},
    {"4", "w12{RET}2{RET}280{RET}11{RET}0.62{RET}20{RET}4{RET}20{RET}8{RET}", "UB = 12.0V"},
};

// The value is named and stands alone: no other text of the screen shares its box, the box lies
// in the schematic's panel above the supply wire, and its pixels are the value's or background.
TEST(SupplyValue, StandsAsTheValueOfUBAndTouchesNothing) {
    for (const char scheme : {'c', 's'}) {
        for (const SupplyCase& c : kCases) {
            gstest::FreshLessonState();
            ui::ApplyScheme(scheme);
            RunLesson(c.lesson, c.keys);
            const std::vector<gfx::KitLogEntry> shown = gstest::KitAt(553, 3);
            ASSERT_FALSE(shown.empty()) << c.lesson << c.keys;
            EXPECT_EQ(shown.back().text, c.shown);
            const Box value = BoxOf(shown.back());
            EXPECT_GE(value.x1, 421);
            EXPECT_LE(value.x2, 638);
            EXPECT_LE(value.y2, 18); // above the supply wire at y = 20
            for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
                if (entry.x == 553 && entry.y == 3) {
                    continue;
                }
                EXPECT_FALSE(Overlap(BoxOf(entry), value))
                    << c.lesson << c.keys << ": " << entry.text;
            }
            // The blank between the panel's label and the value is background, and so is the box
            // the value pages clear for it.
            const int background = runtime::TheCanvas().At(530, 8);
            const int cleared = ui::Colours().BgColour & 15;
            for (int y = value.y1; y <= value.y2; ++y) {
                for (int x = value.x1; x <= value.x2; ++x) {
                    const int pixel = runtime::TheCanvas().At(x, y);
                    ASSERT_TRUE(pixel == background || pixel == cleared ||
                                pixel == (shown.back().colour & 15))
                        << c.lesson << c.keys << " (" << x << ", " << y << ")";
                }
            }
            // Below "URa", where the value stood, no number.
            EXPECT_TRUE(gstest::KitAt(597, 50).empty()) << c.lesson << c.keys;
        }
    }
}

} // namespace
