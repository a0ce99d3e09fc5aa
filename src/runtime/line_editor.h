// The line editor at the text cursor: "?", inverted block cursor, Backspace/cursor left, ESC,
// RETURN; at most 255 characters. Trapped keys pressed meanwhile open their pages after RETURN.
#pragma once

#include <string>

namespace runtime {

float InputNumber();
std::string InputText(); // UTF-8

} // namespace runtime
