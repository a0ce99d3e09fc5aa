// The blinking prompt, the key boxes, the RETURN sign and the prompt-line instructions.
#include "ui/prompts.h"

#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/state.h"

namespace ui {

std::string BlinkForKey(const BlinkPrompt& prompt) {
    const auto show = [&prompt](int colour, const char* sign) {
        runtime::KitText(prompt.x, prompt.y, colour, prompt.font, prompt.spacing, sign);
    };
    for (;;) {
        // The key is sampled once per cycle, at its start; a key pressed meanwhile waits in the
        // key buffer for the next cycle.
        std::string key = runtime::ReadKey();
        show(prompt.questionColour, "?");
        runtime::Delay(prompt.halfCycleSeconds);
        show(prompt.eraseColour, "?");
        show(prompt.invertedColour, "¿");
        runtime::Delay(prompt.halfCycleSeconds);
        show(prompt.eraseColour, "¿");
        if (!key.empty()) {
            return key;
        }
    }
}

namespace {

// clang-format off
// The key glyphs of font 31 and their keys: glyph, extended?, code.
struct GlyphKey {
    const char* glyph;
    runtime::KeyPress key;
};
const GlyphKey kGlyphKeys[] = {
    {gfx::kGlyphKeyUp,      {true,  runtime::kScanUp}},
    {gfx::kGlyphKeyDown,    {true,  runtime::kScanDown}},
    {gfx::kGlyphKeyLeft,    {true,  runtime::kScanLeft}},
    {gfx::kGlyphKeyRight,   {true,  runtime::kScanRight}},
    {gfx::kGlyphReturnHead, {false, static_cast<uint8_t>(runtime::kReturn)}},
};
// clang-format on

// The key frame glyph of font 31 covers 12 x 12 pixels from its corner.
constexpr int kKeyFrameSide = 12;
// The RETURN sign from the arrow head's x and its text line: the head, the line and the corner.
constexpr int kReturnSignWidth = 17, kReturnSignTop = -1, kReturnSignBottom = 10;

} // namespace

void KeyBox(int x1, int y1, int x2, int y2) {
    runtime::Box(x1, y1, x2, y2, Colours().KeyBoxColour);
    runtime::Paint(x1 + 1, y1 + 1, Colours().KeyFillColour, Colours().KeyBoxColour);
}

void KeyBox(int x1, int y1, int x2, int y2, runtime::KeyPress key) {
    KeyBox(x1, y1, x2, y2);
    runtime::AddKeyTarget(x1, y1, x2, y2, key);
}

bool KeyOfGlyph(std::string_view text, runtime::KeyPress& key) {
    for (const GlyphKey& glyph : kGlyphKeys) {
        if (text == glyph.glyph) {
            key = glyph.key;
            return true;
        }
    }
    return false;
}

void FramedArrow(int x, int y, int colour, const char* arrowGlyph) {
    runtime::KitText(x + 2, y + 2, colour, gfx::kFontBar, 1, arrowGlyph);
    runtime::KitText(x, y, colour, gfx::kFontBar, 1, gfx::kGlyphKeyFrame);
    runtime::KeyPress key;
    if (KeyOfGlyph(arrowGlyph, key)) {
        runtime::AddKeyTarget(x, y, x + kKeyFrameSide - 1, y + kKeyFrameSide - 1, key);
    }
}

void ReturnSign(int x, int y, int colour) {
    runtime::KitText(x, y + 3, colour, gfx::kFontBar, 1, gfx::kGlyphReturnHead);
    runtime::KitText(x + 4, y, colour, gfx::kFontBar, 1, "─");
    runtime::KitText(x + 10, y - 1, colour, gfx::kFontBar, 1, "┘");
    runtime::AddKeyTarget(x, y + kReturnSignTop, x + kReturnSignWidth - 1, y + kReturnSignBottom,
                          runtime::KeyPress{false, static_cast<uint8_t>(runtime::kReturn)});
}

void Prompt(int x, int y, int font, int spacing, std::string_view text) {
    ClearPromptLine();
    runtime::KitText(x, y, Colours().AccentColour, font, spacing, text);
}

void ReturnSignPrompt(std::string_view text) {
    Prompt(5, kBarTextY, gfx::kFontBar, 1, text);
    ReturnSign(30, kBarTextY + 1, Colours().AccentColour);
}

} // namespace ui
