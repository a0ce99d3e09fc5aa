// A handout as a PDF document: the A4 portrait pages of runtime/print_pages.h, each screen
// embedded once, losslessly, and scaled by the PDF with nearest-neighbour sampling so that
// print stays crisp. Made with cairo's PDF surface.
#pragma once

#include <string>

#include "runtime/print_pages.h"

namespace app {

// The document's bytes. Throws std::runtime_error (German message) when cairo fails.
std::string RenderPdf(const runtime::PrintDocument& document);

} // namespace app
