// The graphics-text kit: transparent text at pixel positions in seven fonts. Fonts 1, 2, 3 are
// the fixed 8 x 16, 8 x 14, 8 x 8 code page 437 fonts (their fifth argument is the glyph
// height); 31, 32, 34, 35 are proportional fonts registered at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// The kit's font slots. The fixed code page 437 fonts 1 to 3 take their glyph height as the
// spacing argument; the proportional fonts are registered under 31 to 35 at start-up.
constexpr int kFontCell16 = 1; // 8 x 16, the sheet's formulas in cell size
constexpr int kFontCell14 = 2; // 8 x 14
constexpr int kFontCell8 = 3;  // 8 x 8
constexpr int kFontBar = 31;   // prompt line, bars, panel labels (12 pixels high)
constexpr int kFontSmall = 32; // hint lines and small signs (8 pixels high)
constexpr int kFontTitle = 34; // lesson and page titles (16 pixels high)
constexpr int kFontText = 35;  // explanations (12 pixels high)

// A proportional font: per code its width and rows of pixels (bit 7 of byte 0 is the leftmost
// pixel), drawn from the top of the text line.
struct KitGlyph {
    uint8_t width = 0;  // advance without spacing
    uint8_t height = 0; // rows stored
    uint8_t bytesPerRow = 0;
    const uint8_t* rows = nullptr;
};
struct KitFont {
    int lineHeight = 0;
    int lastCode = 255;               // codes above are skipped without taking room
    std::span<const KitGlyph> glyphs; // 256 entries
};

// One kit text as logged since the last ClearScreen (for headless shots and tests).
struct KitLogEntry {
    int x, y, font, colour, spacing;
    std::string text; // UTF-8
};

struct Canvas;

// The kit's own state: the working buffer, the font slots and the log of the texts drawn since
// the last ClearScreen (the runtime's session holds the program's one kit).
struct KitState {
    // The code page 437 codes of the text being drawn are put here, so a text can be at most as
    // long as the buffer (far more than any page prints).
    std::vector<uint8_t> buffer;
    bool bufferReady = false;
    std::array<const KitFont*, 256> slots{};
    std::vector<KitLogEntry> log;
};

// Start-up: KitStart, then KitLoadFont for slots 31, 32, 34, 35. When KitStart returns false or
// KitFontsAvailable() is false afterwards, start-up shows kKitFailureLines from row 1, column 1
// of the plain text screen, waits for a key and ends.
constexpr int kKitBufferBytes = 32768; // the working buffer start-up asks for
constexpr int kKitMinBufferBytes = 1024;
constexpr int kKitMaxBufferBytes = 65000;
inline constexpr const char* kKitFailureLines[2] = {
    "LAUFZEITFEHLER: VEKTOGRAFX GRAPHIKPUFFER KONNTE NICHT EINGERICHTET WERDEN.",
    "ÄNDERN SIE DEN WERT VON %VXG.MEMSPACE IN VXGRAPH.INC AUF MIND. 1024 BYTES.",
};

bool KitStart(KitState& kit); // false when the working buffer cannot be set up
// Sets the kit up with a working buffer of BYTES and no fonts loaded; false (and no buffer) when
// BYTES lies outside kKitMinBufferBytes ... kKitMaxBufferBytes or cannot be allocated. KitStart
// uses kKitBufferBytes.
bool KitStartWithBuffer(KitState& kit, int bytes);
bool KitBufferReady(const KitState& kit);
// Registers FONT under SLOT (30 to 255). False, and the slot stays empty, when the buffer is not
// set up or the font data is unusable (no font, line height outside 1 to 64, not 256 glyphs, a
// last code outside 32 to 255, a glyph whose rows are missing).
bool KitLoadFont(KitState& kit, int slot, const KitFont* font);
// Whether the four start-up fonts 31, 32, 34 and 35 are loaded.
bool KitFontsAvailable(const KitState& kit);
// Draws TEXT into the canvas with its top left corner at (x, y) and logs it.
void KitText(Canvas& canvas, KitState& kit, int x, int y, int colour, int font, int spacing,
             std::string_view text);
int KitTextWidth(const KitState& kit, int font, int spacing, std::string_view text);

const std::vector<KitLogEntry>& KitLog(const KitState& kit);
void ClearKitLog(KitState& kit);

// Built-in font data (generated at build time plus our own glyphs).
const KitFont& Font31();
const KitFont& Font32();
const KitFont& Font34();
const KitFont& Font35();
// Fixed code page 437 fonts: 16 bytes (8 x 16), 14 bytes (8 x 14) or 8 bytes (8 x 8) per code.
const uint8_t* FixedGlyph(int height, uint8_t code);

} // namespace gfx
