// The graphics-text kit: font metrics against the examples the pages were laid out for, the
// KitText rules (transparency, colour, advance, skipped codes), start-up failures, the fixed
// console fonts, and that the pages' longest texts and their placed signs fit where they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "support/test_support.h"

namespace {

using runtime::KitText;
using runtime::KitTextWidth;

const gfx::KitFont& FontOf(int number) {
    switch (number) {
    case 31:
        return gfx::Font31();
    case 32:
        return gfx::Font32();
    case 34:
        return gfx::Font34();
    default:
        return gfx::Font35();
    }
}

// A fresh canvas of index 0 with the kit started and the four fonts loaded.
void FreshKit() {
    runtime::ResetSession();
    runtime::OpenCanvas();
    runtime::ClearScreen();
    ASSERT_TRUE(runtime::KitStart());
    for (const int slot : {31, 32, 34, 35}) {
        ASSERT_TRUE(runtime::KitLoadFont(slot, &FontOf(slot)));
    }
}

// A filled rectangle in COLOUR (the kit tests need no other drawing).
void Fill(int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            runtime::Plot(x, y, colour);
        }
    }
}

int Advance(int font, const char* character) {
    return KitTextWidth(font, 0, character);
}

// Columns [first, last] and rows [top, bottom] holding pixels that are not 0; first > last
// when there are none.
struct Ink {
    int first = gfx::kWidth, last = -1, top = gfx::kHeight, bottom = -1;
    bool Empty() const { return last < first; }
};
Ink CanvasInk() {
    Ink ink;
    const gfx::Canvas& canvas = runtime::TheCanvas();
    for (int y = 0; y < gfx::kHeight; ++y) {
        for (int x = 0; x < gfx::kWidth; ++x) {
            if (canvas.At(x, y) != 0) {
                ink.first = std::min(ink.first, x);
                ink.last = std::max(ink.last, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}
Ink TextInk(int x, int y, int font, int spacing, const std::string& text) {
    runtime::ClearScreen();
    KitText(x, y, 15, font, spacing, text);
    return CanvasInk();
}

// ----- metrics -----

struct MetricCase {
    int font;
    const char* character;
    int advance;
};

TEST(KitFonts, AdvanceWidthsMatchTheExamples) {
    FreshKit();
    // clang-format off
    // font, character, advance without spacing (the examples the pages were laid out for)
    const MetricCase cases[] = {
        {31, " ", 4}, {31, "0", 7}, {31, "5", 7}, {31, "9", 7}, {31, "1", 5}, {31, "A", 9},
        {31, "i", 3}, {31, "m", 9},
        {32, " ", 4}, {32, "0", 6}, {32, "5", 6}, {32, "9", 6}, {32, "1", 4}, {32, "A", 6},
        {32, "i", 2},
        {34, " ", 8}, {34, "0", 7}, {34, "1", 7}, {34, "9", 7}, {34, "M", 11}, {34, "W", 15},
        {34, "i", 3},
        {35, " ", 3}, {35, "0", 6}, {35, "1", 6}, {35, "9", 6}, {35, "A", 8}, {35, "W", 12},
        {35, "i", 2},
    };
    // clang-format on
    for (const MetricCase& c : cases) {
        EXPECT_EQ(Advance(c.font, c.character), c.advance)
            << "font " << c.font << " \"" << c.character << "\"";
    }
}

TEST(KitFonts, LineHeightsAndDrawnCodes) {
    // font, line height, last code drawn
    const std::array<std::array<int, 3>, 4> expected = {
        {{31, 12, 255}, {32, 8, 255}, {34, 16, 225}, {35, 12, 225}}};
    for (const auto& [number, lineHeight, lastCode] : expected) {
        const gfx::KitFont& font = FontOf(number);
        EXPECT_EQ(font.lineHeight, lineHeight) << "font " << number;
        EXPECT_EQ(font.lastCode, lastCode) << "font " << number;
        ASSERT_EQ(font.glyphs.size(), 256u);
    }
}

TEST(KitFonts, EveryGlyphStaysInsideItsLine) {
    for (const int number : {31, 32, 34, 35}) {
        const gfx::KitFont& font = FontOf(number);
        for (int code = 0; code < 256; ++code) {
            EXPECT_LE(font.glyphs[code].height, font.lineHeight)
                << "font " << number << " code " << code;
        }
    }
}

// Descenders and accents are inside the line: the pixels of these texts stay within the line
// height below y.
TEST(KitFonts, DescendersAndUmlautsFitTheLine) {
    FreshKit();
    for (const int font : {31, 32, 34, 35}) {
        const int lineHeight = FontOf(font).lineHeight;
        const Ink ink = TextInk(10, 100, font, 0, "gjpqy,;()ÄÖÜäöüß|");
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.top, 100) << "font " << font;
        EXPECT_LT(ink.bottom, 100 + lineHeight) << "font " << font;
    }
}

// Code 225 is the German sharp s of "groß" and "größte" (and the pages' current gain): it
// stands on the baseline like "b", from about b's height, with no descender as a Greek beta has,
// and keeps the advance the pages were laid out with. The fixed fonts' 225 is the same letter.
TEST(KitFonts, SharpSStandsOnTheBaselineLikeB) {
    FreshKit();
    // font, advance of ß
    const std::array<std::array<int, 2>, 4> fonts = {{{31, 7}, {32, 5}, {34, 8}, {35, 7}}};
    for (const auto& [font, advance] : fonts) {
        const Ink sharpS = TextInk(10, 100, font, 0, "ß");
        const Ink b = TextInk(10, 100, font, 0, "b");
        ASSERT_FALSE(sharpS.Empty()) << "font " << font;
        EXPECT_EQ(sharpS.bottom, b.bottom) << "font " << font;
        EXPECT_LE(std::abs(sharpS.top - b.top), 1) << "font " << font;
        EXPECT_EQ(Advance(font, "ß"), advance) << "font " << font;
    }
    // fixed font, its height
    const std::array<std::array<int, 2>, 3> fixedFonts = {{{1, 16}, {2, 14}, {3, 8}}};
    for (const auto& [font, height] : fixedFonts) {
        const Ink sharpS = TextInk(10, 100, font, height, "ß");
        const Ink b = TextInk(10, 100, font, height, "b");
        EXPECT_EQ(sharpS.bottom, b.bottom) << "fixed font " << font;
    }
}

// Every code a font draws shows something (apart from the blanks), so no character of a page
// silently vanishes.
TEST(KitFonts, EveryDrawnCodeHasPixels) {
    for (const int number : {31, 32, 34, 35}) {
        const gfx::KitFont& font = FontOf(number);
        for (int code = 1; code <= font.lastCode; ++code) {
            if (code == 32 || code == 255) {
                EXPECT_EQ(font.glyphs[code].height, 0) << "font " << number << " code " << code;
                continue;
            }
            EXPECT_GT(font.glyphs[code].height, 0) << "font " << number << " code " << code;
            EXPECT_GT(font.glyphs[code].width, 0) << "font " << number << " code " << code;
        }
    }
}

// ----- KitText rules -----

TEST(KitText, TwoLettersIWithSpacingOneAdvanceEightPixels) {
    FreshKit();
    EXPECT_EQ(KitTextWidth(31, 1, "ii"), 8);
    // "iil" drawn at once equals "ii" followed by "l" drawn 8 pixels further.
    KitText(100, 50, 15, 31, 1, "iil");
    const auto together = runtime::TheCanvas().pixels;
    runtime::ClearScreen();
    KitText(100, 50, 15, 31, 1, "ii");
    KitText(108, 50, 15, 31, 1, "l");
    EXPECT_TRUE(runtime::TheCanvas().pixels == together);
}

TEST(KitText, CodesAboveTheLastCodeTakeNoRoom) {
    FreshKit();
    // font, text with skipped characters, the same text without them
    const struct {
        int font;
        const char* with;
        const char* without;
    } cases[] = {
        {34, "AµB", "AB"}, {35, "10kΩ≈x°√", "10kx"}, {34, "Rv·µF", "RvF"}, // · is code 250
    };
    for (const auto& c : cases) {
        runtime::ClearScreen();
        KitText(20, 100, 15, c.font, 1, c.with);
        const auto skipped = runtime::TheCanvas().pixels;
        runtime::ClearScreen();
        KitText(20, 100, 15, c.font, 1, c.without);
        EXPECT_TRUE(runtime::TheCanvas().pixels == skipped) << c.with;
        EXPECT_EQ(KitTextWidth(c.font, 1, c.with), KitTextWidth(c.font, 1, c.without)) << c.with;
    }
    // Fonts 31 and 32 do draw those codes.
    EXPECT_GT(KitTextWidth(31, 0, "µ"), 0);
    EXPECT_GT(KitTextWidth(32, 0, "Ω"), 0);
}

// Over a filled box the text sets exactly its glyph pixels, in colour AND 15; the box colour
// stays between the strokes and nothing outside the glyph cell changes.
TEST(KitText, IsTransparentOverAFilledBox) {
    FreshKit();
    Fill(90, 40, 140, 70, 4);
    KitText(100, 50, 30, 31, 1, "H"); // 30 AND 15 = 14
    const gfx::KitGlyph& glyph = gfx::Font31().glyphs['H'];
    const gfx::Canvas& canvas = runtime::TheCanvas();
    int set = 0, kept = 0;
    for (int y = 40; y <= 70; ++y) {
        for (int x = 90; x <= 140; ++x) {
            const int r = y - 50, c = x - 100;
            bool bit = false;
            if (r >= 0 && r < glyph.height && c >= 0 && c < glyph.bytesPerRow * 8) {
                bit = glyph.rows[r * glyph.bytesPerRow + c / 8] & (0x80 >> (c % 8));
            }
            EXPECT_EQ(canvas.At(x, y), bit ? 14 : 4) << x << "," << y;
            (bit ? set : kept) += 1;
        }
    }
    EXPECT_GT(set, 15); // the two stems and the bar of the H
    EXPECT_GT(kept, 100);
    EXPECT_EQ(canvas.At(89, 50), 0);
    EXPECT_EQ(canvas.At(141, 50), 0);
}

TEST(KitText, EmptyTextOrUnloadedFontDrawsNothing) {
    FreshKit();
    Fill(0, 0, 639, 479, 6);
    const uint64_t generation = runtime::TheCanvas().generation;
    KitText(100, 100, 15, 31, 1, "");
    KitText(100, 100, 15, 33, 1, "Text"); // slot 33 is never loaded
    KitText(100, 100, 15, 36, 0, "Text");
    KitText(100, 100, 15, 0, 16, "Text"); // no fixed font 0
    EXPECT_EQ(runtime::TheCanvas().generation, generation);
    EXPECT_EQ(KitTextWidth(33, 1, "Text"), 0);
    // The calls are logged all the same, with their arguments as given.
    ASSERT_EQ(runtime::KitLog().size(), 4u);
    EXPECT_EQ(runtime::KitLog()[1].font, 33);
    EXPECT_EQ(runtime::KitLog()[1].text, "Text");
}

TEST(KitText, LogListsTheCallsUntilTheScreenIsCleared) {
    FreshKit();
    KitText(555, 466, 8, 31, 1, "Grüße");
    KitText(5, 0, 1, 34, 0, "Titel");
    ASSERT_EQ(runtime::KitLog().size(), 2u);
    const gfx::KitLogEntry& first = runtime::KitLog()[0];
    EXPECT_EQ(first.x, 555);
    EXPECT_EQ(first.y, 466);
    EXPECT_EQ(first.colour, 8);
    EXPECT_EQ(first.font, 31);
    EXPECT_EQ(first.spacing, 1);
    EXPECT_EQ(first.text, "Grüße");
    runtime::ClearScreen();
    EXPECT_TRUE(runtime::KitLog().empty());
}

// The 7 x 7 key arrows of font 31 (codes 21 up, 22 down, 23 right, 24 left): their pixels fill
// a 7 x 7 square and the tip (a single pixel on its edge) points the way of the key.
TEST(KitFonts, KeyArrowsAreSevenBySeven) {
    FreshKit();
    const struct {
        const char* glyph;
        int tipX, tipY; // within the 7 x 7 square
    } arrows[] = {
        {gfx::kGlyphKeyUp, 3, 0},
        {gfx::kGlyphKeyDown, 3, 6},
        {gfx::kGlyphKeyRight, 6, 3},
        {gfx::kGlyphKeyLeft, 0, 3},
    };
    for (const auto& arrow : arrows) {
        const Ink ink = TextInk(85, 468, 31, 1, arrow.glyph);
        EXPECT_EQ(ink.last - ink.first + 1, 7) << int(arrow.glyph[0]);
        EXPECT_EQ(ink.bottom - ink.top + 1, 7) << int(arrow.glyph[0]);
        const gfx::Canvas& canvas = runtime::TheCanvas();
        int onTipEdge = 0;
        for (int k = 0; k < 7; ++k) {
            const bool vertical = arrow.tipY == 0 || arrow.tipY == 6;
            const int x = ink.first + (vertical ? k : arrow.tipX);
            const int y = ink.top + (vertical ? arrow.tipY : k);
            onTipEdge += canvas.At(x, y) != 0;
        }
        EXPECT_EQ(onTipEdge, 1) << int(arrow.glyph[0]);
        EXPECT_NE(canvas.At(ink.first + arrow.tipX, ink.top + arrow.tipY), 0)
            << int(arrow.glyph[0]);
    }
}

// The key frame (code 18) drawn 2 pixels left of and above a key arrow encloses it with a free
// pixel on every side, as the overview and the stabilisation lesson draw it.
TEST(KitFonts, KeyFrameEnclosesTheKeyArrow) {
    FreshKit();
    const Ink arrow = TextInk(257, 468, 31, 1, gfx::kGlyphKeyLeft);
    const Ink frame = TextInk(255, 466, 31, 1, gfx::kGlyphKeyFrame);
    EXPECT_EQ(frame.first, arrow.first - 2);
    EXPECT_EQ(frame.last, arrow.last + 2);
    EXPECT_EQ(frame.top, arrow.top - 2);
    EXPECT_EQ(frame.bottom, arrow.bottom + 2);
}

// ----- fixed fonts -----

TEST(KitText, FixedFontsDrawTheConsoleGlyphsEightPixelsApart) {
    FreshKit();
    // font, height argument
    for (const auto& [font, height] : {std::pair{1, 16}, {2, 14}, {3, 8}}) {
        runtime::ClearScreen();
        KitText(300, 200, 13, font, height, "Aé║");
        EXPECT_EQ(KitTextWidth(font, height, "Aé║"), 24);
        const gfx::Canvas& canvas = runtime::TheCanvas();
        const uint8_t codes[] = {'A', 130, 186};
        for (int i = 0; i < 3; ++i) {
            const uint8_t* rows = gfx::FixedGlyph(height, codes[i]);
            ASSERT_NE(rows, nullptr);
            for (int r = 0; r < height + 2; ++r) {
                for (int c = 0; c < 8; ++c) {
                    const bool bit = r < height && (rows[r] & (0x80 >> c));
                    ASSERT_EQ(canvas.At(300 + 8 * i + c, 200 + r), bit ? 13 : 0)
                        << "font " << font << " char " << i << " row " << r << " col " << c;
                }
            }
        }
    }
    EXPECT_EQ(gfx::FixedGlyph(12, 'A'), nullptr);
}

// The fixed fonts are in code page 437 order: the box-drawing codes 179 to 218 reach the edges
// of their cell where their lines leave it (in the other code pages of the console fonts several
// of these codes are letters or signs that stay clear of the edges).
TEST(KitText, FixedFontsHaveTheCodePage437BoxDrawing) {
    // code, leaves at top, bottom, left, right
    // clang-format off
    const struct { int code; bool up, down, left, right; } boxes[] = {
        {179, 1, 1, 0, 0}, {180, 1, 1, 1, 0}, {181, 1, 1, 1, 0}, {182, 1, 1, 1, 0},
        {183, 0, 1, 1, 0}, {184, 0, 1, 1, 0}, {185, 1, 1, 1, 0}, {186, 1, 1, 0, 0},
        {187, 0, 1, 1, 0}, {188, 1, 0, 1, 0}, {189, 1, 0, 1, 0}, {190, 1, 0, 1, 0},
        {191, 0, 1, 1, 0}, {192, 1, 0, 0, 1}, {193, 1, 0, 1, 1}, {194, 0, 1, 1, 1},
        {195, 1, 1, 0, 1}, {196, 0, 0, 1, 1}, {197, 1, 1, 1, 1}, {198, 1, 1, 0, 1},
        {199, 1, 1, 0, 1}, {200, 1, 0, 0, 1}, {201, 0, 1, 0, 1}, {202, 1, 0, 1, 1},
        {203, 0, 1, 1, 1}, {204, 1, 1, 0, 1}, {205, 0, 0, 1, 1}, {206, 1, 1, 1, 1},
        {207, 1, 0, 1, 1}, {208, 1, 0, 1, 1}, {209, 0, 1, 1, 1}, {210, 0, 1, 1, 1},
        {211, 1, 0, 0, 1}, {212, 1, 0, 0, 1}, {213, 0, 1, 0, 1}, {214, 0, 1, 0, 1},
        {215, 1, 1, 1, 1}, {216, 1, 1, 1, 1}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
    };
    // clang-format on
    for (const int height : {16, 14, 8}) {
        for (const auto& box : boxes) {
            const uint8_t* rows = gfx::FixedGlyph(height, static_cast<uint8_t>(box.code));
            bool left = false, right = false;
            for (int r = 0; r < height; ++r) {
                left = left || (rows[r] & 0x80);
                right = right || (rows[r] & 0x01);
            }
            const std::string where = std::to_string(height) + "/" + std::to_string(box.code);
            EXPECT_EQ(rows[0] != 0, box.up) << where;
            EXPECT_EQ(rows[height - 1] != 0, box.down) << where;
            EXPECT_EQ(left, box.left) << where;
            EXPECT_EQ(right, box.right) << where;
        }
    }
}

// ----- start-up -----

TEST(KitStart, BufferSizeMustLieBetween1024And65000Bytes) {
    // bytes, accepted
    const std::pair<int, bool> cases[] = {{1023, false}, {1024, true},   {32768, true},
                                          {65000, true}, {65001, false}, {0, false},
                                          {-5, false}};
    for (const auto& [bytes, accepted] : cases) {
        EXPECT_EQ(runtime::KitStartWithBuffer(bytes), accepted) << bytes;
        EXPECT_EQ(runtime::KitBufferReady(), accepted) << bytes;
    }
    EXPECT_TRUE(runtime::KitStart());
    EXPECT_TRUE(runtime::KitBufferReady());
}

TEST(KitStart, FontsLoadOnlyIntoAReadyKit) {
    ASSERT_FALSE(runtime::KitStartWithBuffer(100));
    EXPECT_FALSE(runtime::KitLoadFont(31, &gfx::Font31()));
    EXPECT_FALSE(runtime::KitFontsAvailable());

    ASSERT_TRUE(runtime::KitStart());
    EXPECT_TRUE(runtime::KitLoadFont(31, &gfx::Font31()));
    EXPECT_TRUE(runtime::KitLoadFont(32, &gfx::Font32()));
    EXPECT_TRUE(runtime::KitLoadFont(34, &gfx::Font34()));
    EXPECT_FALSE(runtime::KitFontsAvailable()); // 35 is missing
    EXPECT_TRUE(runtime::KitLoadFont(35, &gfx::Font35()));
    EXPECT_TRUE(runtime::KitFontsAvailable());

    // Unusable font data leaves the slot empty, so start-up reports the failure.
    const gfx::KitFont& good = gfx::Font35();
    const gfx::KitFont shortTable{12, 225, good.glyphs.first(200)};
    const gfx::KitFont noHeight{0, 225, good.glyphs};
    EXPECT_FALSE(runtime::KitLoadFont(35, &shortTable));
    EXPECT_FALSE(runtime::KitFontsAvailable());
    EXPECT_FALSE(runtime::KitLoadFont(35, &noHeight));
    EXPECT_FALSE(runtime::KitLoadFont(35, nullptr));
    EXPECT_FALSE(runtime::KitLoadFont(29, &good));
    EXPECT_TRUE(runtime::KitLoadFont(35, &good));
    EXPECT_TRUE(runtime::KitFontsAvailable());
}

TEST(KitStart, TextDrawsNothingWithoutTheBuffer) {
    FreshKit();
    ASSERT_FALSE(runtime::KitStartWithBuffer(70000));
    KitText(10, 10, 15, 31, 1, "Text");
    KitText(10, 10, 15, 1, 16, "Text");
    EXPECT_TRUE(CanvasInk().Empty());
    ASSERT_TRUE(runtime::KitStart());
}

} // namespace

namespace {

// ----- how the fonts look -----

void Outline(int x1, int y1, int x2, int y2, int colour) {
    for (int x = x1; x <= x2; ++x) {
        runtime::Plot(x, y1, colour);
        runtime::Plot(x, y2, colour);
    }
    for (int y = y1; y <= y2; ++y) {
        runtime::Plot(x1, y, colour);
        runtime::Plot(x2, y, colour);
    }
}

// A key box as the lesson frame draws it: outline in blue, white inside, glyph in dark blue.
void KeyBox(int x1, int y1, int x2, int y2) {
    Fill(x1, y1, x2, y2, 15);
    Outline(x1, y1, x2, y2, 9);
}

// Sample lines of every font as the pages print them, on white: umlauts, the formula symbols,
// the box-drawing pieces, the RETURN symbol, the key boxes and the small signs placed into
// text gaps. The picture is compared with tests/golden/kit_samples.png.
void DrawSamples() {
    FreshKit();
    runtime::SetColours(8, 63);
    // clang-format off
    // x, y, colour, font, spacing, text
    const struct { int x, y, colour, font, spacing; const char* text; } lines[] = {
        {5, 0, 1, 34, 1, "Emitterschaltung mit Spannungs-Gegenkopplung über R1   Größe, groß"},
        {5, 17, 1, 34, 0, "Emitterschaltung mit Gleich- und Wechselstrom-Gegenkopplung"},
        {4, 36, 8, 35, 0, "Die Emitterschaltung ist die Standard-Spannungsverstärkerschaltung. Diese Schaltungs-"},
        {4, 48, 8, 35, 0, "sätzlich dreht jede Emitterschaltung die Phase des Signals vom Eingang zum Ausgang"},
        {4, 60, 8, 35, 0, "hin um 180°  .  Grund: pos. Halbwelle ue = UBE   --> Ib   --> Ic   --> URa   --> UCE   = neg."},
        {4, 72, 8, 35, 0, "Hw. ua. Die Emitterschaltung hat gegenüber Kollektor- und Basisschaltung die größte vu."},
        {4, 84, 8, 35, 1, "ÄÖÜ äöü ß  Wärme, Größe, Übersicht; Bauelemente (z.B. 600 oder 2k) ║ │ ─ ┘ ↑↓←→ « » ¿"},
        {4, 100, 8, 31, 1, "*  Spannungsverstärkerstufe in Emitterschaltung  "},
        {4, 110, 8, 31, 1, "    mit Spannungsgegenkopplung Kollektor->Basis "},
        {4, 124, 8, 31, 1, "ß ≈ B ≈ 280;  rCE = 20kΩ;  Ck = 1.99µF;  √2∙π∙fgu;  180°  ±5%"},
        {4, 138, 8, 31, 1, "= 0 oder RETURN <┘    ;   <┘ = Menü   Auswahl:"},
        {4, 152, 6, 31, 0, "┼  Stromansteuerung.     ┼  Spannungs-Gegenkopplung ."},
        {425, 100, 6, 32, 0, "* UB  ≈  5V .... 40V wählen"},
        {425, 110, 6, 32, 0, "* Ic wählen für max. B = ß :"},
        {425, 120, 6, 32, 0, "* UCE ≈ UB/2 =      V wählen für optimale"},
        {505, 120, 6, 32, 0, " 6.0"},
        {427, 130, 6, 32, 0, "  Aussteuerung.   Recht so, dann <─┘ "},
        {425, 140, 6, 32, 0, "* Wechselstromwiderstand rCE ≈ 10k - 25kΩ"},
        {425, 150, 6, 32, 0, "  -> Ic = 5mA ... 4mA ≈ 12kΩ .... 15kΩ"},
        {425, 160, 6, 32, 0, "* fgu ≈ 10Hz..30Hz, z.B. 20Hz b. vollem NF-"},
        {5, 170, 8, 32, 0, "Die Auflösung des Programms ist VGA (640*480 Pixel).  Ausdrucken einer Bildschirmseite: Das Programm speichert jede"},
        {5, 180, 1, 32, 0, "rausg =  RE ║ ─────────   (rBE + Rgen)   ½R1   Äpfel Öl Übung äöü"},
        {5, 196, 8, 1, 16, "Lösung: Ra = ─── = ────── =  3.0kΩ    reing = Rv ║ rBE ≈ 4kΩ"},
        {5, 214, 8, 2, 14, "Ck=─────────────= 1.99µF  ß∙───── = 183   ┌─┐└─┘ ░▒▓█ √ ≈ Ω"},
        {5, 230, 8, 3, 8, "fixed 8 x 8: ABC abc 0123 äöü ß µ Ω ≈ √ ½ ║ ─ ┘ ↑↓"},
    };
    // clang-format on
    for (const auto& line : lines) {
        KitText(line.x, line.y, line.colour, line.font, line.spacing, line.text);
    }
    // Small signs of font 32 in the gaps of the "hin um 180°" line (drawn here at y = 60).
    KitText(54, 61, 8, 32, 0, "°");
    for (const int x : {216, 251, 286, 333}) {
        KitText(x, 62, 8, 32, 0, "\x18");
    }
    KitText(380, 62, 8, 32, 0, "\x19");

    // Bottom bar of a lesson: choice text, RETURN key box, "= zurück", version label.
    Fill(0, 250, 639, 250, 8);
    KitText(5, 252, 6, 31, 1, "Wählen Sie: Musterbeispiel = m   eigene Werte = w");
    KeyBox(472, 252, 487, 263);
    KitText(474, 255, 1, 31, 0, gfx::kGlyphReturnHead);
    KitText(477, 252, 1, 31, 0, "─");
    KitText(481, 254, 1, 32, 0, "┘");
    KitText(493, 252, 6, 31, 1, "= zurück");
    KitText(555, 252, 8, 31, 1, std::string(gfx::kGlyphVersion) + "ravo 03/06");
    // Navigation bar with the four key boxes.
    KitText(5, 268, 6, 31, 1, "weiter mit:     = Oszillogramm");
    KeyBox(82, 268, 94, 279);
    KitText(85, 270, 1, 31, 1, gfx::kGlyphKeyUp);
    KitText(213, 268, 6, 31, 1, "Frequenzgang =");
    KeyBox(323, 268, 335, 279);
    KitText(326, 271, 1, 31, 1, gfx::kGlyphKeyDown);
    KitText(391, 267, 6, 32, 0, "Hinweise =>");
    KitText(368, 273, 6, 32, 0, "<= Formeln");
    KeyBox(447, 268, 459, 279);
    KitText(450, 271, 1, 31, 1, gfx::kGlyphKeyRight);
    KeyBox(352, 268, 364, 279);
    KitText(355, 271, 1, 31, 1, gfx::kGlyphKeyLeft);
    // Main menu bottom bar: brand name with the sign after it.
    KitText(220, 284, 8, 31, 1, "ein »Tervamolina  «- Programm");
    KitText(328, 284, 8, 31, 1, gfx::kGlyphRecord);
    // Overview arrow symbols: key frame around the left and right arrows.
    KitText(5, 284, 6, 31, 1, "andere Schaltungen:");
    KitText(137, 286, 6, 31, 1, gfx::kGlyphKeyLeft);
    KitText(135, 284, 6, 31, 1, gfx::kGlyphKeyFrame);
    KitText(157, 286, 6, 31, 1, gfx::kGlyphKeyRight);
    KitText(155, 284, 6, 31, 1, gfx::kGlyphKeyFrame);
    // Exit question with the RETURN symbol in its gap.
    KitText(50, 300, 12, 31, 1,
            "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ");
    KitText(425, 303, 12, 31, 1, gfx::kGlyphReturnHead);
    KitText(429, 300, 12, 31, 1, "─");
    KitText(435, 299, 12, 31, 1, "┘");
    // Own-values prompt with the RETURN sign after "Mit".
    KitText(5, 316, 6, 31, 1, "Mit      = RETURN wählen Sie UCE = UB/2 =  6.0V !");
    KitText(30, 320, 6, 31, 1, gfx::kGlyphReturnHead);
    KitText(34, 317, 6, 31, 1, "─");
    KitText(40, 316, 6, 31, 1, "┘");
    // Formula box of font 32 over its fill.
    Fill(470, 310, 618, 335, 8);
    Fill(471, 311, 617, 334, 14);
    KitText(552, 313, 1, 32, 0, "(rBE + Rgen)");
    KitText(477, 321, 1, 32, 0, "rausg =  RE ║ ─────────  ");
    KitText(582, 328, 1, 32, 0, "ß");
    // Every code of fonts 31 and 32, 32 to a row.
    for (int code = 0; code < 256; ++code) {
        const std::string text(1, static_cast<char>(code == 0 ? ' ' : code));
        KitText(5 + (code % 32) * 10, 340 + (code / 32) * 13, 8, 31, 0, gfx::FromCp437(text));
        KitText(330 + (code % 32) * 9, 340 + (code / 32) * 13, 8, 32, 0, gfx::FromCp437(text));
    }
}

TEST(KitSamples, MatchTheGoldenPicture) {
    DrawSamples();
    const std::filesystem::path dir = std::filesystem::path(GS_BINARY).parent_path() / "test-out";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "kit_samples.png";
    ASSERT_TRUE(gstest::WritePng(path, gstest::CanvasImage()));
    gstest::ExpectMatchesGolden(path, "kit_samples");
}

} // namespace

namespace {

// ----- the pages' texts fit their places -----

// A text of a page with the first pixel column it must leave free (the next text, a key box,
// a panel line or the canvas edge): its pixels stay left of it.
struct Fit {
    int font, spacing, x;
    const char* text;
    int limit;
};

// clang-format off
// font, spacing, x, text as the page prints it, first column that must stay free
const Fit kFits[] = {
    // Main menu (the key legends start at x = 440).
    {31, 1, 70, "*  Spannungsverstärkerstufe in Emitterschaltung  ", 440},
    {31, 1, 70, "*  Temperaturstabilisierung des Basisstromes bei ", 440},
    {31, 1, 70, "    Wechselstromgegenkopplung über RE (ohne CE) ", 440},
    {31, 1, 70, "    mit Spannungsgegenkopplung Kollektor->Basis ", 440},
    {31, 1, 70, "*  Kollektorschaltung - Impedanzwandlerstufe    ", 440},
    {31, 1, 70, "*  Spannungsverstärkerstufe mit Gleich- und     ", 440},
    {31, 1, 70, "          >>>>   Verstärkerschaltungen mit bipolaren Transistoren   <<<<        ", 639},
    {31, 1, 440, "= 0 oder RETURN <┘", 639},
    {31, 1, 500, "Auswahl:", 570},
    {31, 1, 220, "ein »Tervamolina  «- Programm", 551},
    // Bottom bars: choice bar, navigation bar, overview, stabilisation lesson, notes page.
    {31, 1, 5, "Wählen Sie: Musterbeispiel = m   eigene Werte = w", 350},
    {31, 1, 371, "Hinweise =", 446},
    {31, 1, 493, "= zurück", 551},
    {31, 1, 555, "\x0eravo 03/06", 639},
    {31, 1, 5, "weiter mit:     = Oszillogramm", 203},
    {31, 1, 213, "Frequenzgang =", 323},
    {32, 0, 391, "Hinweise =>", 447},
    {32, 0, 368, "<= Formeln", 447},
    {31, 1, 5, "Wählen Sie !", 110},
    {31, 1, 110, "andere Schaltungen:", 255},
    {31, 1, 310, "Schaltungs-Nr.:", 420},
    {31, 1, 460, "<┘ = Menü", 551},
    {31, 0, 5, "Wählen Sie 1 oder 2 oder 3 zur Berechnung der Schaltungen", 345},
    {31, 0, 350, "weitere Erklär.=", 439},
    {31, 1, 477, "<┘ = Menü", 550},
    {31, 0, 5, "-> Weiter mit beliebiger Taste !", 201},
    {31, 1, 5, "Geben Sie nun Ihre Werte ein von UB bis fgu !", 461},
    {31, 1, 5, "Mit      = RETURN wählen Sie UCE = UB/2 = 20.0V !", 461},
    {35, 0, 5, "Wählen Sie Rgen = Innenwiderstand des Generators (z.B. 600 oder 2k oder 3.2k oder ...) !", 466},
    {35, 1, 5, "Wählen Sie den Faktor Ra/RE (z.B. 8 oder 9 oder 10) !", 466},
    // Screen titles.
    {31, 1, 100, ">>>>   Übersicht der wichtigsten Transistor-Grundschaltungen    <<<<", 639},
    {31, 1, 50, ">>>>   Temperatur-Stabilisiermaßnahmen bei bipolaren Transistorschaltungen   <<<", 639},
    // Colour menu (the key legends start at x = 470, the RETURN symbol at 558).
    {31, 1, 30, "* Farbdarstellung in vollen Farben                        ", 470},
    {31, 1, 30, "* Druckfarben Schwarz auf Weiß -  einfarbig               ", 470},
    {31, 1, 30, "* Hintergrund weiß,    sonst farbig für Windows-Farbdruck ", 470},
    {31, 1, 470, "=  RETURN = ", 558},
    // Exit question.
    {31, 1, 50, "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", 560},
    // Lesson titles (font 34; the title line ends at x = 418).
    {34, 1, 5, "Emitterschaltung mit Rv zur Stromansteuerung", 418},
    {34, 0, 5, "Emitterschaltung mit RE/CE zur Gleichstromgegenkopplung", 418},
    {34, 1, 5, "Emitterschaltung mit Spannungs-Gegenkopplung über R1", 418},
    {34, 0, 5, "Emitterschaltung mit Gleich- und Wechselstrom-Gegenkopplung", 418},
    {34, 1, 5, "Kollektorschaltung mit Rv zur Stromansteuerung", 418},
    {34, 1, 5, "Kollektorschaltung mit R1/Rq als Spannungsansteuerung", 418},
    {34, 1, 5, "Basisschaltung mit Rv zur Stromansteuerung", 418},
    {34, 1, 5, "Basisschaltung mit R1/Rq als Spannungsansteuerung", 418},
    // Notes page (font 35, spacing 1, inside the frame).
    {35, 1, 5, "* Das Programm stellt die üblichen Transistor-Grundschaltungen gegenüber, erklärt die wesentlichen Eigen- ", 639},
    {35, 1, 5, "  schaften, gibt Dimensionierungshinweise, berechnet die Bauelemente,  die Ein- und Ausgangswiderstände   ", 639},
    {35, 1, 5, "  und die Spannungsverstärkung. Es oszilloskopiert u1 und u2 für maximale Aussteuerung und berechnet", 639},
    {35, 1, 5, "  schließlich den Frequenzgang u2=f(f). Auch die Temperaturstabilisierungsmaßnahmen des IB werden erklärt.", 639},
    // Lesson explanations (font 35, spacing 0; the text area ends at x = 417).
    {35, 0, 4, "Die Emitterschaltung ist die Standard-Spannungsverstärkerschaltung. Diese Schaltungs-", 418},
    {35, 0, 4, "variante, mit der Basisstromstabilisierung durch Rv >> RBE  ist am einfachsten. Grund-", 418},
    {35, 0, 4, "hin um 180°  .  Grund: pos. Halbwelle ue = UBE   --> Ib   --> Ic   --> URa   --> UCE   = neg.", 418},
    {35, 0, 4, "Hw. ua. Die Emitterschaltung hat gegenüber Kollektor- und Basisschaltung die größte vu.", 418},
    {35, 0, 4, "Diese Emitterschaltung wird über RE gleichstromgegengekoppelt = temperaturstabilisiert.", 418},
    {35, 0, 4, "Steigt Ic temperaturbedingt an, so wird auch URE größer und damit UBE kleiner. =>  Ic < .", 418},
    {35, 0, 4, "Verstärkungsminderung bis auf  vu = Ra/RE führen würde. => Geben Sie Ihre Werte vor:", 418},
    {35, 0, 4, "Diese Emitterschaltung wird über R1 gleichspannungsgegengekoppelt = temperatursta-", 418},
    {35, 0, 4, "kleiner. =>  Ic < . Die bei Signalansteuerung über R1 ebenfalls gegengekoppelte Wech-", 418},
    {35, 0, 4, "Diese Emitterschaltung ist mit RE gleich- und wechselstrommäßig gegengekoppelt. Es ist", 418},
    {35, 0, 4, "kein CE vorhanden, der das Signal am Emitter nach Masse ableitet. Am Emitter steht das", 418},
    {35, 0, 4, "gleiche Signal ue wie am Eingang => uE = ue (Prinzip der Kollektorschaltung). Am Kollek-", 418},
    {35, 0, 3, "Die Kollektorschaltung, auch Emitterfolger genannt, hat eine vu ~ 1 .  Es ist  uE ~ ue ,", 418},
    {35, 0, 3, "und  vi ~ ß , weil iE ~ ic = ß * iB .   Somit wird die Leistungsverstärkung vp = vu * vi ~ ß .", 418},
    {35, 0, 3, "wandler oder als Trennverstärker hinter hochohmigen Signalausgängen, z.B. Demodula-", 418},
    {35, 0, 4, "Der Eingangswiderstand reing ist sehr klein und beträgt nur wenige Ohm. Der Ausgangs-", 418},
    {35, 0, 4, "Die Basisschaltung hat ähnlich der Emitterschaltung eine große Spannungsverstärkung.", 418},
    // Overview captions and stabilisation-lesson headings (font 35, spacing 1, in their panels).
    {35, 1, 4, "mit Stromgegenkopplung über RE zur", 210},
    {35, 1, 4, "Stabilisierung und Verstärkungsmind.", 210},
    {35, 1, 7, "Rv zur Basisstrom-Stabilisierung ", 210},
    {35, 1, 220, "mit Gleichstromgegenkopplung über", 422},
    {35, 1, 431, "mit Rv zur Basisstrom-Stabilisierung", 639},
    {35, 1, 27, "Emitterschaltung mit großem", 211},
    {35, 1, 240, "zur Gleichstromgegenkopplung", 423},
    {35, 1, 452, "zur Spannungsgegenkopplung", 639},
    {35, 0, 3, "In diesem Beispiel macht RBE nur noch etwa", 211},
    {35, 0, 214, "Durch Ic und Fremderwärmung steigt die", 423},
    {35, 0, 427, "Aus der Ersatzschaltung für den Eingang", 639},
    {35, 0, 426, "Über R1 wird auch das zu ue phasengedrehte", 639},
    {35, 0, 283, "Die Berechnung erfolgt für:", 417},
    // Print-advice page (font 32): the left column stops before the "=>" column at x = 338,
    // which stops before the "<=" column at x = 433.
    {32, 0, 5, "Die Auflösung des Programms ist VGA (640*480 Pixel).  Ausdrucken einer Bildschirmseite: Das Programm speichert jede", 639},
    {32, 0, 5, "Seite selbst als Bilddatei im PNG-Format, genau so, wie sie zu sehen ist; ein weiteres Programm ist dazu nicht nötig.", 639},
    {32, 0, 5, "3. Eine kleine Tonfolge bestätigt das Speichern. Ist der Ordner nicht beschreibbar, steht zwei Sekunden lang ein Hinweis unten links.", 639},
    {32, 0, 5, "2. Die Tasten 'ALT' + 'G' zusammen drücken; jede", 338},
    {32, 0, 5, "   Seite bekommt die nächste freie Nummer, schon", 338},
    {32, 0, 338, "=>  ALT + G", 433},
    {32, 0, 433, "<=  GRAB_01.PNG wird gespeichert", 639},
    {32, 0, 433, "<=  GRAB_02.PNG wird gespeichert", 639},
    // Hints in the side panel (font 32 from x = 425; the panel ends at x = 638).
    {32, 0, 425, "* fgu ≈ 10Hz ... 30Hz bei vollem NF-Band", 639},
    {32, 0, 425, "* fgu ≈ 10Hz..30Hz, z.B. 20Hz b. vollem NF-", 639},
    {32, 0, 425, "* Wechselstromwiderstand rCE ≈ 10k - 25kΩ", 639},
    {32, 0, 425, "  -> Ic = 5mA ... 4mA ≈ 12kΩ .... 15kΩ", 639},
    {32, 0, 425, "* UCE ≈ UB/2 =      V wählen für optimale", 639},
    {32, 0, 425, "* UC0 ≈ UB/2 =        für optimale Aussteu-", 639},
    {32, 0, 425, "* Rgen => Funktionsgen. : 50Ω - Mikrofon :", 639},
    {32, 0, 425, "  250Ω/600Ω - Trans.Vorstufe : 2kΩ...4kΩ", 639},
    {32, 0, 5, "fgu = untere Grenzfrequenz bei der vu wegen Ck+CE auf vumax/√2 zurückgeht.", 461},
};
// clang-format on

TEST(KitFit, TheLongestTextsEndBeforeTheNextThing) {
    FreshKit();
    for (const Fit& fit : kFits) {
        const Ink ink = TextInk(fit.x, 200, fit.font, fit.spacing, fit.text);
        ASSERT_FALSE(ink.Empty()) << fit.text;
        EXPECT_GE(ink.first, fit.x) << fit.text;
        EXPECT_LT(ink.last, fit.limit) << "font " << fit.font << " at " << fit.x << ": \""
                                       << fit.text << "\" ends at " << ink.last;
    }
}

// A sign that a page prints into a gap of a text line (or right after it), with the pieces it
// is made of.
struct Piece {
    int font, spacing, x, y;
    const char* text;
};
struct Placed {
    const char* what;
    Piece line;
    std::vector<Piece> sign;
};

// Columns of the canvas in which the pieces set pixels.
std::vector<bool> InkColumns(const std::vector<Piece>& pieces) {
    runtime::ClearScreen();
    for (const Piece& p : pieces) {
        KitText(p.x, p.y, 15, p.font, p.spacing, p.text);
    }
    std::vector<bool> columns(gfx::kWidth, false);
    const gfx::Canvas& canvas = runtime::TheCanvas();
    for (int y = 0; y < gfx::kHeight; ++y) {
        for (int x = 0; x < gfx::kWidth; ++x) {
            columns[x] = columns[x] || canvas.At(x, y) != 0;
        }
    }
    return columns;
}

// The sign lands in free columns of its line, with at least one free column on either side.
TEST(KitFit, PlacedSignsLandInTheirGaps) {
    FreshKit();
    const char* head = gfx::kGlyphReturnHead;
    const std::string exitLine =
        "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ";
    const std::string halfLine = "* UCE ≈ UB/2 =      V wählen für optimale";
    const std::string uc0Line = "* UC0 ≈ UB/2 =        für optimale Aussteu-";
    const std::string lesson1 = "hin um 180°  .  Grund: pos. Halbwelle ue = UBE   --> Ib   --> Ic  "
                                " --> URa   --> UCE   = neg.";
    const Placed placed[] = {
        {"RETURN symbol of the exit question",
         {31, 1, 50, 440, exitLine.c_str()},
         {{31, 1, 425, 443, head}, {31, 1, 429, 440, "─"}, {31, 1, 435, 439, "┘"}}},
        {"RETURN symbol after \"Mit\"",
         {31, 1, 5, 466, "Mit      = RETURN wählen Sie UCE = UB/2 = 20.0V !"},
         {{31, 1, 30, 470, head}, {31, 1, 34, 467, "─"}, {31, 1, 40, 466, "┘"}}},
        {"RETURN symbol of the colour menu",
         {31, 1, 470, 360, "=  RETURN = "},
         {{31, 1, 558, 363, head}, {31, 1, 562, 360, "─"}, {31, 1, 568, 359, "┘"}}},
        {"sign after the brand name",
         {31, 1, 220, 466, "ein »Tervamolina  «- Programm"},
         {{31, 1, 328, 466, gfx::kGlyphRecord}}},
        {"half UB in the UCE hint",
         {32, 0, 425, 314, halfLine.c_str()},
         {{32, 0, 505, 314, "20.0"}}},
        {"half UB in the UC0 hint",
         {32, 0, 425, 304, uc0Line.c_str()},
         {{32, 0, 505, 304, "20.0V"}}},
        {"degree sign after 180", {35, 0, 4, 54, lesson1.c_str()}, {{32, 0, 54, 55, "°"}}},
        {"arrow after UBE", {35, 0, 4, 54, lesson1.c_str()}, {{32, 0, 216, 56, "\x18"}}},
        {"arrow after Ib", {35, 0, 4, 54, lesson1.c_str()}, {{32, 0, 251, 56, "\x18"}}},
        {"arrow after Ic", {35, 0, 4, 54, lesson1.c_str()}, {{32, 0, 286, 56, "\x18"}}},
        {"arrow after URa", {35, 0, 4, 54, lesson1.c_str()}, {{32, 0, 333, 56, "\x18"}}},
        {"arrow after UCE", {35, 0, 4, 54, lesson1.c_str()}, {{32, 0, 380, 56, "\x19"}}},
        {"degree sign after phi=0",
         {35, 0, 3, 42,
          "reing ist sehr groß und rausg ist sehr klein. phi=0°  , daher Verwendung als Impedanz-"},
         {{32, 0, 230, 43, "°"}}},
        {"degree sign after phi = 0",
         {35, 0, 4, 54,
          "Das Signal ue wird zum Ausgang hin nicht phasengedreht  ua => phi = 0    ."},
         {{32, 0, 345, 55, "°"}}},
        {"key frame after \"andere Schaltungen:\"",
         {31, 1, 110, 466, "andere Schaltungen:"},
         {{31, 1, 255, 466, gfx::kGlyphKeyFrame}, {31, 1, 275, 466, gfx::kGlyphKeyFrame}}},
        {"key frame before \"Schaltungs-Nr.:\"",
         {31, 1, 310, 466, "Schaltungs-Nr.:"},
         {{31, 1, 275, 466, gfx::kGlyphKeyFrame}}},
        {"key frames after \"weitere Erklär.=\"",
         {31, 0, 350, 466, "weitere Erklär.="},
         {{31, 1, 439, 466, gfx::kGlyphKeyFrame}, {31, 1, 454, 466, gfx::kGlyphKeyFrame}}},
    };
    for (const Placed& p : placed) {
        const std::vector<bool> line = InkColumns({p.line});
        const std::vector<bool> sign = InkColumns(p.sign);
        int first = gfx::kWidth, last = -1;
        for (int x = 0; x < gfx::kWidth; ++x) {
            if (sign[x]) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        ASSERT_LE(first, last) << p.what;
        int before = -1, after = gfx::kWidth; // nearest line pixels outside the sign
        bool clash = false;
        for (int x = 0; x < gfx::kWidth; ++x) {
            if (!line[x]) {
                continue;
            }
            if (x >= first - 1 && x <= last + 1) {
                clash = true;
            } else if (x < first) {
                before = x;
            } else if (after == gfx::kWidth) {
                after = x;
            }
        }
        EXPECT_FALSE(clash) << p.what << ": sign in columns " << first << " to " << last
                            << ", line pixels up to " << before << " and from " << after;
    }
}

// The pieces of each RETURN symbol join into one shape: every piece touches the next one.
TEST(KitFit, ReturnSymbolsAreJoined) {
    FreshKit();
    const char* head = gfx::kGlyphReturnHead;
    const std::vector<std::vector<Piece>> symbols = {
        {{31, 0, 474, 469, head}, {31, 0, 477, 466, "─"}, {32, 0, 481, 468, "┘"}}, // choice bar
        {{31, 1, 558, 363, head}, {31, 1, 562, 360, "─"}, {31, 1, 568, 359, "┘"}}, // colour menu
        {{31, 1, 30, 470, head}, {31, 1, 34, 467, "─"}, {31, 1, 40, 466, "┘"}},    // prompt line
    };
    for (const auto& symbol : symbols) {
        // Pixels of each piece on its own.
        std::vector<std::vector<std::pair<int, int>>> pixels;
        for (const Piece& p : symbol) {
            runtime::ClearScreen();
            KitText(p.x, p.y, 15, p.font, p.spacing, p.text);
            std::vector<std::pair<int, int>> set;
            for (int y = p.y - 2; y < std::min(p.y + 16, gfx::kHeight); ++y) {
                for (int x = p.x - 2; x < p.x + 16; ++x) {
                    if (runtime::TheCanvas().At(x, y) != 0) {
                        set.emplace_back(x, y);
                    }
                }
            }
            ASSERT_FALSE(set.empty()) << symbol[0].x;
            pixels.push_back(set);
        }
        for (size_t k = 0; k + 1 < pixels.size(); ++k) {
            bool touching = false;
            for (const auto& [ax, ay] : pixels[k]) {
                for (const auto& [bx, by] : pixels[k + 1]) {
                    touching = touching || (std::abs(ax - bx) <= 1 && ay == by) ||
                               (ax == bx && std::abs(ay - by) <= 1);
                }
            }
            EXPECT_TRUE(touching) << "symbol at x " << symbol[0].x << ", pieces " << k << " and "
                                  << k + 1;
        }
    }
    // The choice-bar symbol stays inside its key box (472, 466)-(487, 477).
    const Ink ink = [] {
        runtime::ClearScreen();
        KitText(474, 469, 15, 31, 0, gfx::kGlyphReturnHead);
        KitText(477, 466, 15, 31, 0, "─");
        KitText(481, 468, 15, 32, 0, "┘");
        return CanvasInk();
    }();
    EXPECT_GT(ink.first, 472);
    EXPECT_LT(ink.last, 487);
    EXPECT_GT(ink.top, 466);
    EXPECT_LT(ink.bottom, 477);
}

// The second "~" that the emitter-follower lessons print three pixels below each "~" of their
// first two explanation lines lands on it (to within 3 pixels, so that the two overlap and read
// as "≈"; the screen font's own widths put some of them 9 pixels off).
TEST(KitFit, DoubledTildesFormAlmostEqualSigns) {
    FreshKit();
    const struct {
        const char* line;
        int x;
        std::vector<int> tildes;
    } lines[] = {
        {"Die Kollektorschaltung, auch Emitterfolger genannt, hat eine vu ~ 1 .  Es ist  uE ~ ue ,",
         3,
         {302, 373}},
        {"und  vi ~ ß , weil iE ~ ic = ß * iB .   Somit wird die Leistungsverstärkung vp = vu * vi "
         "~ ß .",
         3,
         {38, 96, 395}},
        {"und eine vi ~ ß , weil iE ~ ic = ß * iB , somit auch eine Leistungsverstärkung = ß .",
         3,
         {58, 116}},
    };
    for (const auto& l : lines) {
        const std::string text = l.line;
        size_t at = 0;
        for (const int x : l.tildes) {
            at = text.find('~', at);
            ASSERT_NE(at, std::string::npos);
            const int inLine = l.x + KitTextWidth(35, 0, text.substr(0, at));
            EXPECT_LE(std::abs(inLine - x), 3)
                << l.line << ": \"~\" at " << inLine << ", second at " << x;
            ++at;
        }
    }
}

} // namespace
