// The number printers: the model's text, printed by gfx.
#include "ui/print.h"

#include "gfx/cells.h"
#include "model/number_format.h"

namespace ui {

void PrintUsing(std::string_view mask, double value) {
    gfx::PrintText(model::FormatUsing(mask, value));
}

void PrintNumber(double value) {
    gfx::PrintText(model::FreeFormat(value));
}

} // namespace ui
