// A handout as a PDF document: A4 portrait pages, each with a heading, screens of 640 x 480
// palette pixels (each embedded once, losslessly, and scaled by the PDF with nearest-neighbour
// sampling so that print stays crisp), a caption over every screen and a footer. Made with
// cairo's PDF surface.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// One screen as the canvas holds it: 640 x 480 palette indices and the 16-entry palette of
// 6-bit EGA values.
struct ScreenPicture {
    std::vector<uint8_t> pixels;
    std::array<uint8_t, 16> palette{};
};

struct PdfScreen {
    const ScreenPicture* picture;
    std::string caption;
};

struct PdfPage {
    std::string heading;
    std::vector<PdfScreen> screens;
};

struct PdfDocument {
    std::string title;                    // the document's title, and the right part of headings
    std::string creator;                  // the program and its version
    std::vector<std::string> footerLines; // at the foot of every page, before the page number
    std::vector<PdfPage> pages;
};

// The document's bytes. Throws std::runtime_error (German message) when cairo fails.
std::string RenderPdf(const PdfDocument& document);

} // namespace app
