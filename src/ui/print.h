// Numbers printed into the text cells at the session's cursor: the model says how a number is
// shown, the runtime puts the text into the cells of the screen.
#pragma once

#include <string_view>

namespace ui {

// The value in the digit mask (model::FormatUsing), printed at the text cursor.
void PrintUsing(std::string_view mask, double value);
// The value in free format (model::FreeFormat), printed at the text cursor.
void PrintNumber(double value);

} // namespace ui
