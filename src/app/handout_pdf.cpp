// The handout's PDF pages through cairo's PDF surface. Every screen becomes one RGB image of
// 640 x 480 pixels (cairo stores it deflated, so losslessly) painted through a pattern with the
// nearest-neighbour filter, which cairo writes as /Interpolate false: a viewer or printer
// enlarges the pixels as sharp squares instead of blurring them. The screens of a page share
// one width, the page width less the margins, or less where the page holds three of them. A page
// with a table (a class set's answer key) sets its lines in columns as wide as their widest
// text, spread over the page's width.
#include "app/handout_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "runtime/print_pages.h"

// Fontconfig, which cairo asks for the headings' font, keeps a few hundred bytes of its pattern
// cache for the rest of the run without a pointer LeakSanitizer can follow; they are fontconfig's
// own and are not reported.
#if defined(__SANITIZE_ADDRESS__)
#define GS_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GS_LEAK_CHECKED 1
#endif
#endif
#ifdef GS_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace app {

namespace {

// The measures of the pages, as the browser's print view takes them too.
using namespace runtime::print;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void Check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("PDF kann nicht erzeugt werden: ") +
                                 cairo_status_to_string(status));
    }
}

// The screen as an RGB image surface of its own pixel size.
Surface ScreenSurface(const runtime::ScreenPicture& picture) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, gfx::kWidth, gfx::kHeight));
    Check(cairo_surface_status(surface.get()));
    std::array<uint32_t, 16> rgb{};
    for (size_t i = 0; i < rgb.size(); ++i) {
        rgb[i] = gfx::EgaRgb(picture.palette[i]);
    }
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < gfx::kHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < gfx::kWidth; ++x) {
            row[x] = rgb[picture.pixels[static_cast<size_t>(y) * gfx::kWidth + x] & 15];
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void Font(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, kFontFace, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void TextAt(cairo_t* cr, double x, double baseline, const std::string& text) {
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

void Rule(cairo_t* cr, double y, double lineWidth = 0.6) {
    cairo_set_line_width(cr, lineWidth);
    cairo_move_to(cr, kMarginSide, y);
    cairo_line_to(cr, kPageWidth - kMarginSide, y);
    cairo_stroke(cr);
}

// The heading, the document title below it, a rule below both.
void DrawHeading(cairo_t* cr, const runtime::PrintPage& page, const std::string& title) {
    const double baseline = kMarginTop + kHeadingSize;
    Font(cr, kHeadingSize, true);
    TextAt(cr, kMarginSide, baseline, page.heading);
    Font(cr, kTitleSize, false);
    TextAt(cr, kMarginSide, baseline + kTitleLeading, title);
    Rule(cr, baseline + kTitleLeading + 5.0);
}

// The footer's lines broken after a ", " or " · " so that each fits beside the page number
// (a name stays with its value).
std::vector<std::string> FooterLines(cairo_t* cr, const runtime::PrintDocument& document) {
    Font(cr, kFooterSize, false);
    const double width =
        kPageWidth - 2 * kMarginSide - TextWidth(cr, "Seite 99 von 99") - kFooterSize;
    std::vector<std::string> lines;
    for (const std::string& text : document.footerLines) {
        std::string line;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.size();
            for (const char* separator : {", ", " · "}) {
                const size_t at = text.find(separator, start);
                if (at != std::string::npos) {
                    end = std::min(end, at + std::char_traits<char>::length(separator));
                }
            }
            const std::string piece = text.substr(start, end - start);
            if (!line.empty() && TextWidth(cr, line + piece) > width) {
                // A line broken after " · " ends without it; one broken after ", " keeps its
                // comma.
                if (line.ends_with(" · ")) {
                    line.resize(line.size() - std::char_traits<char>::length(" · "));
                }
                lines.push_back(line);
                line.clear();
            }
            line += piece;
            start = end;
        }
        lines.push_back(line);
    }
    return lines;
}

// The footer's room: three lines, so that every handout has its screens at the same size
// (a longer footer takes what it needs).
double FooterHeight(const std::vector<std::string>& lines) {
    return kFooterLeading * static_cast<double>(std::max(lines.size(), kFooterLines));
}

void DrawFooter(cairo_t* cr, const std::vector<std::string>& lines, size_t pageIndex,
                size_t pageCount) {
    const double firstBaseline =
        kPageHeight - kMarginBottom - kFooterLeading * static_cast<double>(lines.size()) + 8.0;
    Rule(cr, firstBaseline - 10.0);
    Font(cr, kFooterSize, false);
    double baseline = firstBaseline;
    for (const std::string& line : lines) {
        TextAt(cr, kMarginSide, baseline, line);
        baseline += kFooterLeading;
    }
    const std::string number =
        "Seite " + std::to_string(pageIndex + 1) + " von " + std::to_string(pageCount);
    TextAt(cr, kPageWidth - kMarginSide - TextWidth(cr, number), firstBaseline, number);
}

// The screens of a page one below the other, as wide as the margins allow and as the page's
// height leaves room for, centred.
void DrawScreens(cairo_t* cr, double footerHeight, const runtime::PrintPage& page) {
    const double count = static_cast<double>(page.screens.size());
    if (count == 0) {
        return;
    }
    const double top = kMarginTop + kHeadingBlock;
    const double bottom = kPageHeight - kMarginBottom - footerHeight - kFooterGap;
    const double roomHeight =
        (bottom - top - count * kCaptionBlock - (count - 1) * kScreenGap) / count;
    const double width = std::min(kPageWidth - 2 * kMarginSide,
                                  roomHeight * gfx::kWidth / static_cast<double>(gfx::kHeight));
    const double height = width * gfx::kHeight / static_cast<double>(gfx::kWidth);
    const double left = (kPageWidth - width) / 2.0;
    double y = top;
    for (const runtime::PrintScreen& screen : page.screens) {
        Font(cr, kCaptionSize, false);
        TextAt(cr, left, y + kCaptionSize, screen.caption);
        y += kCaptionBlock;
        const Surface image = ScreenSurface(*screen.picture);
        cairo_save(cr);
        cairo_translate(cr, left, y);
        cairo_scale(cr, width / gfx::kWidth, height / gfx::kHeight);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, gfx::kWidth, gfx::kHeight);
        cairo_fill(cr);
        cairo_restore(cr);
        y += height + kScreenGap;
    }
}

// The table's lines below the heading: the heads in bold over a rule, a thin rule after every
// kTableGroup lines so that the eye keeps the line across the page. Each column is as wide as
// its widest text, the room left over shared out between them; a table too wide for the page
// is set smaller.
void DrawTable(cairo_t* cr, const runtime::PrintTable& table) {
    const double width = kPageWidth - 2 * kMarginSide;
    double size = kTableSize;
    std::vector<double> columns(table.heads.size(), 0.0);
    const auto measure = [&] {
        double sum = 0;
        for (size_t c = 0; c < columns.size(); ++c) {
            Font(cr, size, true);
            columns[c] = TextWidth(cr, table.heads[c]);
            Font(cr, size, false);
            for (const std::vector<std::string>& line : table.lines) {
                columns[c] = std::max(columns[c], TextWidth(cr, line[c]));
            }
            sum += columns[c] + kTableColumnGap;
        }
        return sum;
    };
    const double natural = measure();
    if (natural > width) {
        size *= width / natural;
        measure();
    }
    double sum = 0;
    for (const double column : columns) {
        sum += column + kTableColumnGap;
    }
    const double spare = (width - sum) / static_cast<double>(columns.size());
    const auto drawLine = [&](const std::vector<std::string>& texts, double baseline) {
        double x = kMarginSide;
        for (size_t c = 0; c < columns.size() && c < texts.size(); ++c) {
            TextAt(cr, x, baseline, texts[c]);
            x += columns[c] + kTableColumnGap + std::max(0.0, spare);
        }
    };
    double baseline = kMarginTop + kHeadingBlock + size;
    Font(cr, size, true);
    drawLine(table.heads, baseline);
    Rule(cr, baseline + 4.0);
    Font(cr, size, false);
    for (size_t n = 0; n < table.lines.size(); ++n) {
        baseline += kTableLeading;
        drawLine(table.lines[n], baseline);
        if ((n + 1) % kTableGroup == 0 && n + 1 < table.lines.size()) {
            Rule(cr, baseline + 4.0, 0.3);
        }
    }
}

} // namespace

std::string RenderPdf(const runtime::PrintDocument& document) {
    std::string bytes;
    {
        Surface surface(
            cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, kPageWidth, kPageHeight));
        Check(cairo_surface_status(surface.get()));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       document.title.c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR,
                                       document.creator.c_str());
        const Context cr(cairo_create(surface.get()));
        Check(cairo_status(cr.get()));
        const std::vector<std::string> footer = FooterLines(cr.get(), document);
        for (size_t i = 0; i < document.pages.size(); ++i) {
            cairo_set_source_rgb(cr.get(), 0, 0, 0);
            DrawHeading(cr.get(), document.pages[i], document.title);
            DrawScreens(cr.get(), FooterHeight(footer), document.pages[i]);
            if (!document.pages[i].table.heads.empty()) {
                DrawTable(cr.get(), document.pages[i].table);
            }
            DrawFooter(cr.get(), footer, i, document.pages.size());
            cairo_show_page(cr.get());
        }
        Check(cairo_status(cr.get()));
        cairo_surface_finish(surface.get());
        Check(cairo_surface_status(surface.get()));
    }
    return bytes;
}

} // namespace app
