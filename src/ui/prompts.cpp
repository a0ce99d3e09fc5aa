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

void KeyBox(int x1, int y1, int x2, int y2) {
    runtime::Box(x1, y1, x2, y2, Colours().KeyBoxColour);
    runtime::Paint(x1 + 1, y1 + 1, Colours().KeyFillColour, Colours().KeyBoxColour);
}

void ReturnSign(int x, int y, int colour) {
    runtime::KitText(x, y + 3, colour, gfx::kFontBar, 1, gfx::kGlyphReturnHead);
    runtime::KitText(x + 4, y, colour, gfx::kFontBar, 1, "─");
    runtime::KitText(x + 10, y - 1, colour, gfx::kFontBar, 1, "┘");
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
