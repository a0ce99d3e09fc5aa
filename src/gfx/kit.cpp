// The graphics-text kit: transparent text at pixel positions. The fixed fonts 1, 2, 3 draw the
// 8-pixel-wide console glyphs; the proportional fonts (slots 30 and up) draw the glyph tables
// registered at start-up. Every call is logged for headless shots and tests. Buffer, fonts and
// log are the KitState the caller passes.
#include "gfx/kit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>

#include "gfx/canvas.h"
#include "gfx/cp437.h"

namespace gfx {

namespace {

// Glyph height of a fixed font: the fifth argument of KitText when it names one of the three
// fixed fonts (the pages always pass the matching one), otherwise the font's own height;
// 0 for a number below 30 that is no font.
int FixedHeight(int font, int heightArgument) {
    if (font < 1 || font > 3) {
        return 0;
    }
    if (heightArgument == 16 || heightArgument == 14 || heightArgument == 8) {
        return heightArgument;
    }
    constexpr int kOwnHeight[] = {0, 16, 14, 8};
    return kOwnHeight[font];
}

const KitFont* LoadedFont(const KitState& kit, int font) {
    return font >= 30 && font < static_cast<int>(kit.slots.size()) ? kit.slots[font] : nullptr;
}

bool UsableFont(const KitFont* font) {
    if (font == nullptr || font->lineHeight < 1 || font->lineHeight > 64 ||
        font->glyphs.size() != 256 || font->lastCode < 32 || font->lastCode > 255) {
        return false;
    }
    for (const KitGlyph& glyph : font->glyphs) {
        if (glyph.height > 0 && (glyph.rows == nullptr || glyph.bytesPerRow == 0)) {
            return false;
        }
    }
    return true;
}

// Puts the codes of TEXT into the working buffer; returns how many there are.
size_t CodesToBuffer(KitState& kit, std::string_view text) {
    const std::string codes = ToCp437(text);
    const size_t count = std::min(codes.size(), kit.buffer.size());
    for (size_t i = 0; i < count; ++i) {
        kit.buffer[i] = static_cast<uint8_t>(codes[i]);
    }
    return count;
}

// Pen positions are kept in 64 bits so that no text position, however far off the canvas, can
// overflow; only pixels on the canvas are set. The glyph pixels are written straight into the
// canvas row by row (a page prints a few thousand glyphs), and the canvas counts one change per
// text that changed a pixel, with the rows it changed.
class GlyphPainter {
public:
    GlyphPainter(Canvas& canvas, int colour)
        : canvas_(canvas), colour_(static_cast<uint8_t>(colour & 15)) {}
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;
    ~GlyphPainter() {
        if (changed_) {
            canvas_.Changed(top_, bottom_);
        }
    }

    // One glyph row of `bytes` bytes at (x, y); bit 7 of the first byte is the leftmost pixel.
    void Row(int64_t x, int64_t y, const uint8_t* row, int bytes) {
        if (y < 0 || y >= kHeight || x >= kWidth || x + 8 * bytes <= 0) {
            return;
        }
        uint8_t* line = canvas_.pixels.data() + static_cast<size_t>(y) * kWidth;
        for (int b = 0; b < bytes; ++b) {
            const uint8_t bits = row[b];
            if (bits == 0) {
                continue;
            }
            const int64_t left = x + 8 * b;
            for (int c = 0; c < 8; ++c) {
                const int64_t px = left + c;
                if ((bits & (0x80 >> c)) != 0 && px >= 0 && px < kWidth && line[px] != colour_) {
                    changed_ = true;
                    top_ = std::min(top_, static_cast<int>(y));
                    bottom_ = std::max(bottom_, static_cast<int>(y));
                    line[px] = colour_;
                }
            }
        }
    }

private:
    Canvas& canvas_;
    uint8_t colour_;
    bool changed_ = false;
    int top_ = kHeight, bottom_ = -1; // the rows it changed
};

void DrawFixed(Canvas& canvas, const KitState& kit, int64_t x, int64_t y, int colour, int height,
               size_t count) {
    GlyphPainter painter(canvas, colour);
    for (size_t i = 0; i < count; ++i, x += 8) {
        const uint8_t* rows = FixedGlyph(height, kit.buffer[i]);
        for (int r = 0; rows != nullptr && r < height; ++r) {
            painter.Row(x, y + r, rows + r, 1);
        }
    }
}

void DrawProportional(Canvas& canvas, const KitState& kit, int64_t x, int64_t y, int colour,
                      int spacing, const KitFont& font, size_t count) {
    GlyphPainter painter(canvas, colour);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t code = kit.buffer[i];
        if (code > font.lastCode) {
            continue; // not drawn and takes no room
        }
        const KitGlyph& glyph = font.glyphs[code];
        for (int r = 0; r < glyph.height; ++r) {
            painter.Row(x, y + r, glyph.rows + r * glyph.bytesPerRow, glyph.bytesPerRow);
        }
        x += glyph.width + static_cast<int64_t>(spacing);
    }
}

} // namespace

bool KitStartWithBuffer(KitState& kit, int bytes) {
    kit.slots.fill(nullptr);
    kit.buffer.clear();
    kit.buffer.shrink_to_fit();
    kit.bufferReady = false;
    if (bytes < kKitMinBufferBytes || bytes > kKitMaxBufferBytes) {
        return false;
    }
    try {
        kit.buffer.assign(static_cast<size_t>(bytes), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    kit.bufferReady = true;
    return true;
}

bool KitStart(KitState& kit) {
    return KitStartWithBuffer(kit, kKitBufferBytes);
}

bool KitBufferReady(const KitState& kit) {
    return kit.bufferReady;
}

bool KitLoadFont(KitState& kit, int slot, const KitFont* font) {
    if (slot < 30 || slot >= static_cast<int>(kit.slots.size())) {
        return false;
    }
    kit.slots[slot] = nullptr;
    if (!kit.bufferReady || !UsableFont(font)) {
        return false;
    }
    kit.slots[slot] = font;
    return true;
}

bool KitFontsAvailable(const KitState& kit) {
    return kit.slots[31] != nullptr && kit.slots[32] != nullptr && kit.slots[34] != nullptr &&
           kit.slots[35] != nullptr;
}

void KitText(Canvas& canvas, KitState& kit, int x, int y, int colour, int font, int spacing,
             std::string_view text) {
    kit.log.push_back({x, y, font, colour, spacing, std::string(text)});
    if (text.empty() || !kit.bufferReady) {
        return;
    }
    const int drawColour = colour & 15;
    if (font < 30) {
        const int height = FixedHeight(font, spacing);
        if (height > 0) {
            DrawFixed(canvas, kit, x, y, drawColour, height, CodesToBuffer(kit, text));
        }
        return;
    }
    const KitFont* loaded = LoadedFont(kit, font);
    if (loaded != nullptr) {
        DrawProportional(canvas, kit, x, y, drawColour, spacing, *loaded, CodesToBuffer(kit, text));
    }
}

int KitTextWidth(const KitState& kit, int font, int spacing, std::string_view text) {
    const std::string codes = ToCp437(text);
    if (font < 30) {
        return FixedHeight(font, spacing) > 0 ? 8 * static_cast<int>(codes.size()) : 0;
    }
    const KitFont* loaded = LoadedFont(kit, font);
    if (loaded == nullptr) {
        return 0;
    }
    int64_t width = 0;
    for (const char c : codes) {
        const auto code = static_cast<uint8_t>(c);
        if (code <= loaded->lastCode) {
            width += loaded->glyphs[code].width + static_cast<int64_t>(spacing);
        }
    }
    return static_cast<int>(std::clamp<int64_t>(width, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

const std::vector<KitLogEntry>& KitLog(const KitState& kit) {
    return kit.log;
}

void ClearKitLog(KitState& kit) {
    kit.log.clear();
}

} // namespace gfx
