// The line editor at the text cursor: "?", a block cursor, Backspace/cursor left, ESC, RETURN; at
// most 255 characters. The entry stays in its row up to lastColumn (a longer line shows its
// end), and at RETURN every cell it used is shown as it was before. Trapped keys pressed
// meanwhile open their pages after RETURN.
#pragma once

#include <string>

namespace runtime {

// The typed line as UTF-8 (the pages read a number from it with model::TextToNumber).
std::string InputText(int lastColumn = 80);

} // namespace runtime
