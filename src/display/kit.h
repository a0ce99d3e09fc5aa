// The graphics-text kit: transparent text at pixel positions in seven fonts. Fonts 1, 2, 3 are
// the fixed 8 x 16, 8 x 14, 8 x 8 code page 437 fonts (their fifth argument is the glyph
// height); 31, 32, 34, 35 are proportional fonts registered at start-up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace display {

// A proportional font: per code its width and rows of pixels (bit 7 of byte 0 is the leftmost
// pixel), drawn from the top of the text line.
struct KitGlyph {
    uint8_t width = 0;      // advance without spacing
    uint8_t height = 0;     // rows stored
    uint8_t bytesPerRow = 0;
    const uint8_t* rows = nullptr;
};
struct KitFont {
    int lineHeight = 0;
    int lastCode = 255;  // codes above are skipped without taking room
    std::span<const KitGlyph> glyphs;  // 256 entries
};

// One kit text as logged since the last ClearScreen (for headless shots and tests).
struct KitLogEntry {
    int x, y, font, colour, spacing;
    std::string text;  // UTF-8
};

bool KitStart();  // false when the working buffer cannot be set up
bool KitBufferReady();
void KitLoadFont(int slot, const KitFont* font);
// The pages' argument order: y first, then x.
void KitText(int y, int x, int colour, int font, int spacing, std::string_view text);
int KitTextWidth(int font, int spacing, std::string_view text);

const std::vector<KitLogEntry>& KitLog();
void ClearKitLog();

// Built-in font data (generated at build time plus our own glyphs).
const KitFont& Font31();
const KitFont& Font32();
const KitFont& Font34();
const KitFont& Font35();
// Fixed code page 437 fonts: 16 bytes (8 x 16), 14 bytes (8 x 14) or 8 bytes (8 x 8) per code.
const uint8_t* FixedGlyph(int height, uint8_t code);

} // namespace display
