// The layout tables: every kind of row draws what it says, in its role or the current colour.
#include <gtest/gtest.h>

#include "app/harness.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "support/test_support.h"
#include "ui/layout.h"
#include "ui/state.h"
#include "ui/text_row.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;
using ui::TextRow;

// clang-format off
// A kit text in the pages' form, then shapes: kind, x1, y1, x2, y2, role; a text among them:
// Text, x, y, 0, 0, role, font, spacing, text.
const TextRow kRows[] = {
    {20,  30, 35, &ui::Theme::AccentColour, 0, "Emitterschaltung"},
    {TextRow::Line,   10, 100, 60, 100, &ui::Theme::TitleColour},
    {TextRow::Line,   10, 110, 60, 110},                                    // current colour
    {TextRow::Box,    10, 120, 60, 140, &ui::Theme::PromptColour1},
    {TextRow::Filled, 70, 120, 90, 140, &ui::Theme::InputWaveColour},
    {TextRow::Key,    100, 120, 112, 131},
    {TextRow::Text,   200, 40, 0, 0, &ui::Theme::NoteColour, 32, 1, "= zurück"},
    {TextRow::Filled, ui::Rect{300, 300, 310, 305}, &ui::Theme::BgColour},
};
// clang-format on

TEST(TextRows, EveryKindDrawsInItsRole) {
    gstest::FreshDisplay();
    ui::ApplyScheme('\r'); // Fg 15, Bg 7, Accent 14, Title 1, Prompt1 4, InputWave 11,
                           // KeyBox 9, KeyFill 15, Note 14
    runtime::FilledBox(0, 0, 639, 479, 2);
    runtime::SetColour(5);
    ui::DrawRows(kRows);

    ASSERT_EQ(runtime::KitLog().size(), 2u);
    EXPECT_EQ(runtime::KitLog()[0].x, 20);
    EXPECT_EQ(runtime::KitLog()[0].y, 30);
    EXPECT_EQ(runtime::KitLog()[0].font, 35);
    EXPECT_EQ(runtime::KitLog()[0].spacing, 0);
    EXPECT_EQ(runtime::KitLog()[0].colour, 14);
    EXPECT_EQ(runtime::KitLog()[1].x, 200);
    EXPECT_EQ(runtime::KitLog()[1].y, 40);
    EXPECT_EQ(runtime::KitLog()[1].font, 32);
    EXPECT_EQ(runtime::KitLog()[1].spacing, 1);
    EXPECT_EQ(runtime::KitLog()[1].colour, 14);
    EXPECT_EQ(runtime::KitLog()[1].text, "= zurück");

    EXPECT_EQ(CountPixels(10, 100, 60, 100, 1), 51);
    EXPECT_EQ(CountPixels(10, 110, 60, 110, 5), 51);
    EXPECT_EQ(CountPixels(10, 120, 60, 120, 4), 51); // the box's top edge
    EXPECT_EQ(CountPixels(10, 120, 10, 140, 4), 21); // its left edge
    EXPECT_EQ(Pixel(30, 130), 2);                    // an outline only
    EXPECT_EQ(CountPixels(70, 120, 90, 140, 11), Area(70, 120, 90, 140));
    EXPECT_EQ(CountPixels(100, 120, 112, 120, 9), 13); // the key box outline
    EXPECT_EQ(CountPixels(101, 121, 111, 130, 15), Area(101, 121, 111, 130));
    EXPECT_EQ(CountPixels(300, 300, 310, 305, 7), Area(300, 300, 310, 305));
    EXPECT_EQ(Pixel(311, 306), 2);
}

} // namespace

namespace {

// clang-format off
// A key box takes the key of the first key glyph its table writes inside it; a box without one,
// or with its glyph outside, takes no taps.
const TextRow kKeyRows[] = {
    {TextRow::Key,  82,  466, 94,  477},
    {TextRow::Text, 85,  468, 0,   0,   &ui::Theme::TitleColour, gfx::kFontBar, 1, gfx::kGlyphKeyUp},
    {TextRow::Key,  200, 466, 212, 477},
    {TextRow::Text, 230, 468, 0,   0,   &ui::Theme::TitleColour, gfx::kFontBar, 1, gfx::kGlyphKeyDown},
    {TextRow::Key,  472, 466, 487, 477},
    {TextRow::Text, 474, 469, 0,   0,   &ui::Theme::TitleColour, gfx::kFontBar, 0, gfx::kGlyphReturnHead},
    {TextRow::Key,  300, 466, 312, 477},
    {TextRow::Text, 303, 468, 0,   0,   &ui::Theme::TitleColour, gfx::kFontBar, 1, "x"},
};
// clang-format on

TEST(TextRows, AKeyBoxTakesTheKeyOfTheGlyphDrawnInIt) {
    gstest::FreshDisplay();
    ui::DrawRows(kKeyRows);
    const std::vector<runtime::KeyTarget>& targets = runtime::TheSession().keyTargets;
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].x1, 82);
    EXPECT_EQ(targets[0].y2, 477);
    EXPECT_TRUE(targets[0].key.extended);
    EXPECT_EQ(targets[0].key.code, runtime::kScanUp);
    EXPECT_EQ(targets[1].x1, 472);
    EXPECT_FALSE(targets[1].key.extended);
    EXPECT_EQ(targets[1].key.code, runtime::kReturn);
}

} // namespace
