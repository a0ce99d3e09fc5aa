// The prompts several screens share: the blinking "?"/"¿" that waits for a key, the key boxes,
// the RETURN sign, and the instructions of the prompt line.
#pragma once

#include <string>
#include <string_view>

#include "gfx/kit.h"
#include "runtime/keys.h"

namespace ui {

// The blinking "?"/"¿" prompt: reads keys until one arrives and returns it. Colours of the two
// halves, the erase colour, the half-cycle and the kit font arguments are the caller's.
struct BlinkPrompt {
    int x, y;
    int font = gfx::kFontBar, spacing = 1;
    int questionColour, invertedColour, eraseColour;
    double halfCycleSeconds = 0.2;
};
std::string BlinkForKey(const BlinkPrompt& prompt);

// A key box: outline in KeyBoxColour, filled in KeyFillColour. With a key, a tap on the box
// presses that key (runtime::AddKeyTarget).
void KeyBox(int x1, int y1, int x2, int y2);
void KeyBox(int x1, int y1, int x2, int y2, runtime::KeyPress key);

// The key a key glyph of font 31 stands for (an arrow, the RETURN arrow head); false for any
// other text.
bool KeyOfGlyph(std::string_view text, runtime::KeyPress& key);

// The key frame glyph of font 31 with an arrow glyph 2 pixels right of and below its corner at
// (x, y), in one colour; a tap on the frame presses the arrow's key.
void FramedArrow(int x, int y, int colour, const char* arrowGlyph);

// The RETURN sign built from three font-31 kit texts (spacing 1): the arrow head (code 7) at
// (x, y + 3), "─" at (x + 4, y) and "┘" at (x + 10, y - 1), y being the text line it sits in.
// A tap on it presses RETURN.
void ReturnSign(int x, int y, int colour);

// Clears the prompt line and prints an instruction there in AccentColour.
void Prompt(int x, int y, int font, int spacing, std::string_view text);
// The prompt "Mit      = RETURN wählen Sie ..." at (5, 466), font 31, with the RETURN sign drawn
// into its gap (code 7 at (30, 470), "─" at (34, 467), "┘" at (40, 466)).
void ReturnSignPrompt(std::string_view text);

} // namespace ui
