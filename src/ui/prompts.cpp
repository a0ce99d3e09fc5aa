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
        runtime::KitText(prompt.y, prompt.x, colour, prompt.font, prompt.spacing, sign);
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
    runtime::KitText(y + 3, x, colour, 31, 1, gfx::kGlyphReturnHead);
    runtime::KitText(y, x + 4, colour, 31, 1, "─");
    runtime::KitText(y - 1, x + 10, colour, 31, 1, "┘");
}

void Prompt(int x, int y, int font, int spacing, std::string_view text) {
    ClearPromptLine();
    runtime::KitText(y, x, Colours().AccentColour, font, spacing, text);
    runtime::ServeEvents();
}

void ReturnSignPrompt(std::string_view text) {
    Prompt(5, kBarTextY, 31, 1, text);
    ReturnSign(30, kBarTextY + 1, Colours().AccentColour);
    runtime::ServeEvents();
}

} // namespace ui
