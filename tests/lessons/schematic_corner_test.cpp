// The schematic in the top right corner of every lesson stays readable: after the sample values
// and after an own supply voltage, no two of its texts (kit labels, the supply value, the cell
// labels of the arrows) cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "lesson_run.h"
#include "runtime/screen.h"
#include "runtime/session.h"

namespace {

// The schematic's part of the lesson screen (the panels below and left of it are the sheet's).
constexpr int kLeft = 421, kTop = 17, kRight = 638, kBottom = 207;

struct TextBox {
    std::string what;
    int x1, y1, x2, y2; // the rows and columns its pixels cover (inclusive)
    bool whole = true;  // every pixel of it still shows its colour (nothing cut or covered it)
};

bool Overlap(const TextBox& a, const TextBox& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Where a kit text's pixels lie, and whether the screen still shows all of them: it is drawn
// alone onto a blank canvas, with a copy of the session's kit, and compared with the screen.
TextBox KitInk(const gfx::KitLogEntry& entry) {
    const gfx::Canvas& screen = runtime::TheCanvas();
    const auto alone = std::make_unique<gfx::Canvas>();
    gfx::KitState kit = runtime::TheSession().kit;
    gfx::KitText(*alone, kit, entry.x, entry.y, 15, entry.font, entry.spacing, entry.text);
    TextBox box{"kit \"" + entry.text + "\"", gfx::kWidth, gfx::kHeight, -1, -1};
    for (int y = 0; y < gfx::kHeight; ++y) {
        for (int x = 0; x < gfx::kWidth; ++x) {
            if (alone->At(x, y) != 0) {
                box.x1 = std::min(box.x1, x);
                box.y1 = std::min(box.y1, y);
                box.x2 = std::max(box.x2, x);
                box.y2 = std::max(box.y2, y);
                box.whole = box.whole && screen.At(x, y) == (entry.colour & 15);
            }
        }
    }
    return box;
}

// The texts the corner shows now: each character of cell text (by its glyph's pixels), the last kit
// text drawn at each place (a redrawn value replaces the one before it; texts drawn in the
// background colour are erasures).
std::vector<TextBox> CornerTexts() {
    std::vector<TextBox> texts;
    const gfx::Canvas& canvas = runtime::TheCanvas();
    for (int row = 1; row <= 30; ++row) {
        for (int col = 1; col <= 80; ++col) {
            const int x = (col - 1) * 8, y = (row - 1) * 16;
            const gfx::CellRecord& cell = canvas.cells[(row - 1) * 80 + (col - 1)];
            if (!cell.written || cell.code == ' ' || x < kLeft || y < kTop || y > kBottom) {
                continue;
            }
            // The glyph's own pixels: its blank rows and columns cover nothing that can be read.
            const uint8_t* glyph = gfx::FixedGlyph(16, cell.code);
            TextBox ink{"", x + 8, y + 16, x - 1, y - 1};
            for (int r = 0; r < 16; ++r) {
                for (int c = 0; c < 8; ++c) {
                    if ((glyph[r] & (0x80 >> c)) != 0) {
                        ink.x1 = std::min(ink.x1, x + c);
                        ink.x2 = std::max(ink.x2, x + c);
                        ink.y1 = std::min(ink.y1, y + r);
                        ink.y2 = std::max(ink.y2, y + r);
                        ink.whole = ink.whole && canvas.At(x + c, y + r) == (cell.colour & 15);
                    }
                }
            }
            ink.what = "cell \"" + gfx::FromCp437(std::string(1, static_cast<char>(cell.code))) +
                       "\" at row " + std::to_string(row) + " column " + std::to_string(col);
            texts.push_back(ink);
        }
    }
    std::map<std::tuple<int, int, int>, gfx::KitLogEntry> shown;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.x >= kLeft && entry.x <= kRight && entry.y >= kTop && entry.y <= kBottom) {
            shown.insert_or_assign({entry.x, entry.y, entry.font}, entry);
        }
    }
    for (const auto& [place, entry] : shown) {
        if ((entry.colour & 15) != (ui::Colours().BgColour & 15)) {
            texts.push_back(KitInk(entry));
        }
    }
    return texts;
}

struct Corner {
    const char* lesson;
    const char* keys; // up to the page that shows the supply value
};

TEST(SchematicCorner, NoTwoTextsCoverEachOther) {
    // clang-format off
    // lesson, keys: the sample example, and an own supply voltage (the page then waits for the
    // next value)
    const Corner corners[] = {
        {"1", "m"}, {"1", "w15{RET}"}, {"2", "m"}, {"2", "w15{RET}"},
        {"3", "m"}, {"3", "w15{RET}"}, {"4", "m"}, {"4", "w15{RET}"},
        {"5v", "m"}, {"5v", "w15{RET}"}, {"5s", "m"}, {"5s", "w15{RET}"},
        {"6v", "m"}, {"6v", "w15{RET}"}, {"6s", "m"}, {"6s", "w15{RET}"},
    };
    // clang-format on
    for (const Corner& corner : corners) {
        gstest::FreshLessonState();
        gstest::RunLesson(corner.lesson, corner.keys);
        // The supply value is among them.
        ASSERT_FALSE(ui::Program().texts.UBLabelText.empty()) << corner.lesson << corner.keys;
        const std::vector<TextBox> texts = CornerTexts();
        for (const TextBox& text : texts) {
            EXPECT_TRUE(text.whole) << "lesson " << corner.lesson << " after " << corner.keys
                                    << ": " << text.what << " is cut or covered";
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(Overlap(texts[i], texts[j]))
                    << "lesson " << corner.lesson << " after " << corner.keys << ": "
                    << texts[i].what << " (" << texts[i].x1 << ", " << texts[i].y1 << ")-("
                    << texts[i].x2 << ", " << texts[i].y2 << ") and " << texts[j].what << " ("
                    << texts[j].x1 << ", " << texts[j].y1 << ")-(" << texts[j].x2 << ", "
                    << texts[j].y2 << ")";
            }
        }
    }
}

} // namespace
