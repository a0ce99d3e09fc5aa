// Pages of screens for print, A4 portrait: each page a heading with the document's title below
// it, screens of 640 x 480 palette pixels one below the other with a caption over each, and
// the footer's lines with the page number. A page may hold a table instead of screens (the
// answer key of a class set, which only the desktop program writes). The handout's PDF
// (app/handout_pdf.cpp, through cairo) and the browser page's print view (web/page.js, handed the
// measures below by the web device) lay them out alike, in PDF points (1/72 inch).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

// One screen as the canvas holds it: 640 x 480 palette indices and the 16-entry palette of
// 6-bit EGA values.
struct ScreenPicture {
    std::vector<uint8_t> pixels;
    std::array<uint8_t, 16> palette{};
};

struct PrintScreen {
    const ScreenPicture* picture;
    std::string caption;
};

// A table of texts: the column heads and the lines, one text per column each.
struct PrintTable {
    std::vector<std::string> heads;
    std::vector<std::vector<std::string>> lines;
};

struct PrintPage {
    std::string heading;
    std::vector<PrintScreen> screens;
    PrintTable table; // no heads on a page of screens
};

struct PrintDocument {
    std::string title;                    // the document's title, and the line below headings
    std::string creator;                  // the program and its version
    std::vector<std::string> footerLines; // at the foot of every page, before the page number
    std::vector<PrintPage> pages;
};

namespace print {

// A4 portrait.
constexpr double kPageWidth = 595.2756;
constexpr double kPageHeight = 841.8898;

// clang-format off
// Margins, the heading block (heading, title, rule), the caption over each screen, the gap
// between screens, the footer lines.
constexpr double kMarginSide    = 62.0;
constexpr double kMarginTop     = 36.0;
constexpr double kMarginBottom  = 30.0;
constexpr double kHeadingSize   = 18.0;
constexpr double kTitleSize     = 9.5;
constexpr double kTitleLeading  = 13.0;  // from the heading's baseline to the title's
constexpr double kHeadingBlock  = 46.0;  // from the top margin to the first caption
constexpr double kCaptionSize   = 9.5;
constexpr double kCaptionBlock  = 15.0;  // caption baseline above the screen, plus its gap
constexpr double kScreenGap     = 14.0;
constexpr double kFooterSize    = 7.5;
constexpr double kFooterLeading = 10.0;
constexpr double kFooterGap     = 10.0;  // between the last screen's room and the footer rule
constexpr size_t kFooterLines   = 3;     // the footer's room in lines at least, so that every
                                         // document has its screens at the same size

// A table page: its text size (the heads in bold), the distance between lines, a rule under the
// heads and a thin one after every kTableGroup lines, the room between columns, and the lines
// and result columns one page holds at most (they fit above a footer of kFooterLines lines).
constexpr double kTableSize     = 9.5;
constexpr double kTableLeading  = 14.5;
constexpr double kTableColumnGap = 10.0;
constexpr size_t kTableGroup    = 5;
constexpr size_t kTableLines    = 40;
constexpr size_t kTableColumns  = 13;    // besides the first column, which every page repeats
// clang-format on
static_assert(kMarginTop + kHeadingBlock + (kTableLines + 2) * kTableLeading <=
                  kPageHeight - kMarginBottom - kFooterLeading * kFooterLines - kFooterGap,
              "the lines of a table page fit above its footer");

// The face of the headings, captions and footer.
constexpr char kFontFace[] = "DejaVu Sans";

} // namespace print

} // namespace runtime
