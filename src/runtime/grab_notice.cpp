// The prompt-line notice of the page export (Alt+G) for a folder that cannot be written, and
// the colours it is drawn in. Apart from the PNG writer, so that a build without PNG files of its
// own (the browser's, whose page saves the pictures) keeps the theme's colours all the same.
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/grab.h"
#include "runtime/session.h"

namespace runtime {

using namespace gfx;

void DrawGrabNotice(uint8_t* picture, const std::string& text, int fg, int bg) {
    for (int y = kNoticeTop; y <= kNoticeBottom; ++y) {
        for (int x = kNoticeLeft; x <= kNoticeRight; ++x) {
            picture[y * kWidth + x] = static_cast<uint8_t>(bg & 15);
        }
    }
    // The proportional font as the kit draws it, into the picture instead of the canvas.
    const KitFont& font = Font31();
    constexpr int kSpacing = 1;
    int penX = kNoticeTextX;
    for (const char c : ToCp437(text)) {
        const auto code = static_cast<uint8_t>(c);
        if (code > font.lastCode) {
            continue;
        }
        const KitGlyph& glyph = font.glyphs[code];
        for (int r = 0; r < glyph.height; ++r) {
            const int y = kNoticeTextY + r;
            const uint8_t* row = glyph.rows + r * glyph.bytesPerRow;
            for (int col = 0; col < glyph.bytesPerRow * 8; ++col) {
                const int x = penX + col;
                if (y <= kNoticeBottom && x <= kNoticeRight &&
                    (row[col / 8] & (0x80 >> (col % 8)))) {
                    picture[y * kWidth + x] = static_cast<uint8_t>(fg & 15);
                }
            }
        }
        penX += glyph.width + kSpacing;
        if (penX > kNoticeRight) {
            break;
        }
    }
}

void SetGrabNoticeColours(int fg, int bg) {
    TheSession().noticeFgColour = fg;
    TheSession().noticeBgColour = bg;
}

} // namespace runtime
