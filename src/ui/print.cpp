// The number printers: the model's text, printed into the session's cells.
#include "ui/print.h"

#include "model/number_format.h"
#include "runtime/screen.h"

namespace ui {

void PrintUsing(std::string_view mask, double value) {
    runtime::PrintText(model::FormatUsing(mask, value));
}

void PrintNumber(double value) {
    runtime::PrintText(model::FreeFormat(value));
}

} // namespace ui
