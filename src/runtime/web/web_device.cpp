// The web device. The canvas reaches the page as RGBA pixels: only the rectangle that changed
// since the last picture is converted and handed to the page's <canvas>, so a blinking prompt
// costs a few small rectangles. Waits sleep in the browser (the program is compiled with
// Asyncify, so a wait hands control back to the page until its timer or the next key wakes it).
// Everything the browser does itself (keyboard events, the key strip, full screen, downloads,
// Web Audio) lives in the page's script, web/page.js, which keeps a queue of input for Pump.
//
// Alt+H and Alt+N come from the page as exports the wait carries out with the program's savers:
// the handout's pages go to the page's print view, the netlist becomes a download. A notice of
// an export that was refused covers the prompt line of the shown picture for two seconds, as
// in the window; the program's canvas is not touched.
//
// With a key script in the page's address the device runs it as the headless device does: the
// virtual clock, one script key each time the program asks an empty keyboard, {SHOT name}
// pictures kept by the page, {GRAB} as a download; at the end the page gets the final screen
// and the tone log.
#include "runtime/web/web_device.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/changed_rows.h"
#include "gfx/cp437.h"
#include "runtime/grab.h"
#include "runtime/key_script.h"
#include "runtime/keys.h"
#include "runtime/print_pages.h"
#include "runtime/screen.h"
#include "runtime/session.h"

// clang-format off
// The page's side (web/page.js defines the object GS before the program starts).
EM_JS(void, gs_web_present, (const uint8_t* rgba, int x, int y, int w, int h), {
    GS.present(HEAPU8, rgba, x, y, w, h);
});
EM_JS(int, gs_web_take_input, (), {
    return GS.takeInput();
});
EM_JS(int, gs_web_input_waiting, (), {
    return GS.inputWaiting() ? 1 : 0;
});
EM_ASYNC_JS(void, gs_web_sleep, (int ms), {
    await GS.sleep(ms);
});
EM_JS(void, gs_web_tone, (int frequencyHz, double seconds), {
    GS.tone(frequencyHz, seconds);
});
EM_JS(int, gs_web_tones_pending_ms, (), {
    return GS.tonesPendingMs();
});
EM_JS(int, gs_web_tap_slop, (int cssPixels), {
    return GS.tapSlop(cssPixels);
});
EM_JS(void, gs_web_asking, (), {
    GS.asking();
});
EM_JS(int, gs_web_script_bytes, (), {
    const script = GS.script();
    return script === null ? -1 : lengthBytesUTF8(script);
});
EM_JS(void, gs_web_script_copy, (char* target, int bytes), {
    stringToUTF8(GS.script(), target, bytes + 1);
});
EM_JS(void, gs_web_shot, (const char* name), {
    GS.shot(UTF8ToString(name));
});
EM_JS(void, gs_web_grab, (int withTones), {
    GS.grab(withTones !== 0);
});
EM_JS(void, gs_web_script_end_picture, (), {
    GS.scriptEndPicture();
});
EM_JS(void, gs_web_script_end, (const char* tones), {
    GS.scriptEnd(UTF8ToString(tones));
});
EM_JS(void, gs_web_end, (int status, const char* message), {
    GS.end(status, UTF8ToString(message));
});
EM_JS(void, gs_web_print_begin, (const char* title, const char* footer, const char* measures), {
    GS.printBegin(UTF8ToString(title), UTF8ToString(footer), JSON.parse(UTF8ToString(measures)));
});
EM_JS(void, gs_web_print_page, (const char* heading), {
    GS.printPage(UTF8ToString(heading));
});
EM_JS(void, gs_web_print_screen, (const uint8_t* rgba, const char* caption), {
    GS.printScreen(HEAPU8.slice(rgba, rgba + 640 * 480 * 4), UTF8ToString(caption));
});
EM_JS(void, gs_web_print_open, (), {
    GS.printOpen();
});
EM_JS(void, gs_web_download_netlist, (const char* text), {
    GS.downloadNetlist(UTF8ToString(text));
});
// clang-format on

namespace runtime {

using namespace gfx;

namespace {

// A scripted run hands control to the page this often (real time), so that the page paints and
// stays responsive while a long script runs.
constexpr double kScriptYieldMs = 100;
// The longest the end waits for tones still playing.
constexpr int kLongestFinishMs = 5000;

// What the page's input queue holds: a key of the keyboard or the strip (with the bit below),
// a character typed (its Unicode code point), or a tap on the canvas (with its own bit).
constexpr int kInputNone = -1;
constexpr int kInputKeyBit = 1 << 30;    // | extended << 8 | code
constexpr int kInputTapBit = 1 << 29;    // | y << 10 | x, in canvas pixels
constexpr int kInputExportBit = 1 << 28; // | 1 for Alt+H, | 2 for Alt+N
constexpr int kInputHandout = 1, kInputNetlist = 2;
constexpr int kInputCharacterLimit = 0x110000;
// Half the side of the area around a key box that takes its taps, in CSS pixels.
constexpr int kTapSlopCssPixels = 22;

// UTF-8 of a Unicode code point.
std::string Utf8(int codePoint) {
    std::string text;
    const auto c = static_cast<uint32_t>(codePoint);
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

// RGBA pixels of palette indices, in the rectangle x0 ... x1, y0 ... y1.
void ToRgba(const uint8_t* picture, const std::array<uint8_t, 16>& palette, uint8_t* rgba, int x0,
            int y0, int x1, int y1) {
    std::array<uint32_t, 16> colours{};
    for (int i = 0; i < 16; ++i) {
        colours[i] = EgaRgb(palette[i]);
    }
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const uint32_t colour = colours[picture[y * kWidth + x] & 15];
            uint8_t* pixel = rgba + (static_cast<size_t>(y) * kWidth + x) * 4;
            pixel[0] = static_cast<uint8_t>(colour >> 16);
            pixel[1] = static_cast<uint8_t>(colour >> 8);
            pixel[2] = static_cast<uint8_t>(colour);
            pixel[3] = 255;
        }
    }
}

class WebDevice final : public Device {
public:
    explicit WebDevice(std::vector<ScriptStep> script, bool scripted)
        : runner_(std::move(script)), scripted_(scripted), startMs_(emscripten_get_now()),
          lastYieldMs_(startMs_) {}

    void Present(const Canvas& canvas) override;
    [[nodiscard]] PumpReport Pump(bool wantKey) override;
    // A key box takes taps in at least 44 x 44 CSS pixels around it, the least a finger needs.
    int TapSlopPixels() const override { return gs_web_tap_slop(kTapSlopCssPixels); }
    void WaitUntil(uint64_t deadlineMs) override;
    uint64_t NowMs() override;
    void PlayTone(int frequencyHz, int durationMs, int ticks = -1) override;
    // The confirmation of an export; a scripted run leaves it out of its tone log, as the
    // headless device does.
    void PlaySignal(int frequencyHz, int durationMs) override {
        if (!scripted_) {
            PlayTone(frequencyHz, durationMs);
        }
    }
    // The page saves its pictures itself (Alt+G and {GRAB} go to the page, not to the wait); a
    // handout or a netlist that is refused shows its notice over the prompt line (a scripted
    // run only writes it to the console, as the headless device does).
    void ShowNotice(std::string_view notice, std::string_view detail) override;
    void Finish() override;

private:
    ScriptRunner runner_;
    bool scripted_ = false;
    double startMs_ = 0;
    double lastYieldMs_ = 0;
    std::string toneLog_;
    bool finished_ = false;
    bool asking_ = false; // the program asks an empty keyboard and has been told so

    // The picture the page shows (palette indices and its palette) and its RGBA pixels.
    std::vector<uint8_t> shown_ = std::vector<uint8_t>(kWidth * kHeight, 0);
    std::array<uint8_t, 16> shownPalette_{};
    std::vector<uint8_t> rgba_ = std::vector<uint8_t>(kWidth * kHeight * 4, 0);
    std::vector<ChangedBand> bands_;
    bool anyShown_ = false;

    // The notice over the prompt line while it is up: its text, when it ends, and the shown
    // picture with the notice drawn over it.
    bool noticeShown_ = false;
    uint64_t noticeEndMs_ = 0;
    std::string noticeText_;
    std::vector<uint8_t> composed_;

    void PaintNotice();
    void EndNoticeWhenDue();

    void PumpPage(bool wantKey, PumpReport& report);
    bool PumpScript(bool wantKey, PumpReport& report);
    void YieldWhenDue();
    void SleepMs(uint64_t ms) { gs_web_sleep(static_cast<int>(std::min<uint64_t>(ms, 1 << 30))); }
};

void WebDevice::Present(const Canvas& canvas) {
    // The rectangle around the rows that changed; the whole picture when the palette changed.
    int x0 = 0, y0 = 0, x1 = kWidth - 1, y1 = kHeight - 1;
    if (anyShown_ && canvas.palette == shownPalette_) {
        TakeChangedRows(canvas, shown_, bands_);
        if (bands_.empty()) {
            return;
        }
        x0 = kWidth;
        x1 = -1;
        y0 = bands_.front().y0;
        y1 = bands_.back().y1;
        for (const ChangedBand& band : bands_) {
            x0 = std::min(x0, band.x0);
            x1 = std::max(x1, band.x1);
        }
    } else {
        std::memcpy(shown_.data(), canvas.pixels.data(), shown_.size());
    }
    shownPalette_ = canvas.palette;
    anyShown_ = true;
    ToRgba(shown_.data(), shownPalette_, rgba_.data(), x0, y0, x1, y1);
    gs_web_present(rgba_.data(), x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    // A notice that is up stays over the picture that changed below it.
    if (noticeShown_ && y1 >= kNoticeTop && y0 <= kNoticeBottom && x0 <= kNoticeRight &&
        x1 >= kNoticeLeft) {
        PaintNotice();
    }
}

void WebDevice::PaintNotice() {
    composed_ = shown_;
    // In the colours the pages give their own prompt-line texts (the theme keeps them in the
    // session).
    const Session& session = TheSession();
    DrawGrabNotice(composed_.data(), noticeText_, session.noticeFgColour, session.noticeBgColour);
    ToRgba(composed_.data(), shownPalette_, rgba_.data(), kNoticeLeft, kNoticeTop, kNoticeRight,
           kNoticeBottom);
    gs_web_present(rgba_.data(), kNoticeLeft, kNoticeTop, kNoticeRight - kNoticeLeft + 1,
                   kNoticeBottom - kNoticeTop + 1);
}

void WebDevice::EndNoticeWhenDue() {
    if (!noticeShown_ || NowMs() < noticeEndMs_) {
        return;
    }
    noticeShown_ = false;
    // The shown picture again, as it is now.
    ToRgba(shown_.data(), shownPalette_, rgba_.data(), kNoticeLeft, kNoticeTop, kNoticeRight,
           kNoticeBottom);
    gs_web_present(rgba_.data(), kNoticeLeft, kNoticeTop, kNoticeRight - kNoticeLeft + 1,
                   kNoticeBottom - kNoticeTop + 1);
}

PumpReport WebDevice::Pump(bool wantKey) {
    PumpReport report;
    if (scripted_) {
        report.programMustEnd = !PumpScript(wantKey, report);
        if (report.programMustEnd) {
            // The script used up ends the program at this question for a key; the end picture
            // is the screen asking it, as the headless device takes it (a line editor's cursor
            // goes when the program unwinds).
            Present(TheCanvas());
            gs_web_script_end_picture();
        }
        return report;
    }
    PumpPage(wantKey, report);
    return report;
}

void WebDevice::ShowNotice(std::string_view notice, std::string_view detail) {
    std::fprintf(stderr, "grundschaltungen: %.*s\n", static_cast<int>(detail.size()),
                 detail.data());
    if (scripted_ || !anyShown_) {
        return;
    }
    noticeText_ = notice;
    noticeShown_ = true;
    noticeEndMs_ = NowMs() + kGrabNoticeMs;
    PaintNotice();
}

// Every key and tap the page has queued since the last call; taps go into the report, and the
// wait presses the key of the key box they hit. The page hears when the program
// starts asking an empty keyboard, the moment at which the headless device would press its
// next key (the browser tests type their keys then).
void WebDevice::PumpPage(bool wantKey, PumpReport& report) {
    EndNoticeWhenDue();
    bool anyInput = false;
    for (int input = gs_web_take_input(); input != kInputNone; input = gs_web_take_input()) {
        // An export leaves the program asking as it was, with the keyboard still empty.
        anyInput = anyInput || (input & kInputExportBit) == 0;
        if ((input & kInputExportBit) != 0) {
            if ((input & kInputHandout) != 0) {
                report.exports.push_back(ExportRequest::Handout);
            } else if ((input & kInputNetlist) != 0) {
                report.exports.push_back(ExportRequest::Netlist);
            }
        } else if ((input & kInputKeyBit) != 0) {
            PressKey(KeyPress{(input & 0x100) != 0, static_cast<uint8_t>(input & 0xFF)});
        } else if ((input & kInputTapBit) != 0) {
            report.taps.push_back({input & 0x3FF, (input >> 10) & 0x3FF});
        } else if (input >= 0 && input < kInputCharacterLimit) {
            // A character as the keyboard layout typed it; those the program's keyboard does
            // not have (no code page 437 code) are dropped, as in the desktop window.
            const std::string code = ToCp437(Utf8(input));
            if (code.size() == 1 && static_cast<uint8_t>(code[0]) >= 32) {
                PressKey(KeyPress{false, static_cast<uint8_t>(code[0])});
            }
        }
    }
    if (anyInput) {
        asking_ = false;
    } else if (wantKey && !asking_) {
        // The page is told of the question with the picture the program shows at it: a blinking
        // prompt asks without a wait of its own, so nothing else would have shown it yet.
        PresentIfChanged();
        asking_ = true;
        gs_web_asking();
    }
}

// The headless device's script stepping (ScriptRunner): false when the script is used up.
bool WebDevice::PumpScript(bool wantKey, PumpReport& report) {
    YieldWhenDue();
    return runner_.Step(wantKey, [&](const ScriptStep& step) {
        Present(TheCanvas());
        if (step.kind == ScriptStep::Shot) {
            gs_web_shot(step.shotName.c_str());
        } else if (step.kind == ScriptStep::Handout) {
            report.exports.push_back(ExportRequest::Handout);
        } else if (step.kind == ScriptStep::Netlist) {
            report.exports.push_back(ExportRequest::Netlist);
        } else {
            gs_web_grab(0); // the page saves it, like a shot, without the tones of Alt+G
        }
    });
}

void WebDevice::YieldWhenDue() {
    const double now = emscripten_get_now();
    if (now - lastYieldMs_ >= kScriptYieldMs) {
        emscripten_sleep(0);
        lastYieldMs_ = emscripten_get_now();
    }
}

void WebDevice::WaitUntil(uint64_t deadlineMs) {
    if (scripted_) {
        runner_.WaitUntil(deadlineMs);
        return;
    }
    // Ends early when a key or tap arrives; a key wait (kNoDeadline) sleeps until then. A
    // notice that ends within the wait is taken down on time, and the wait goes on.
    for (;;) {
        EndNoticeWhenDue();
        const uint64_t now = NowMs();
        if (deadlineMs <= now || gs_web_input_waiting() != 0) {
            return;
        }
        const uint64_t wakeMs = noticeShown_ ? std::min(deadlineMs, noticeEndMs_) : deadlineMs;
        SleepMs(wakeMs > now ? wakeMs - now : 0);
        if (!noticeShown_ || wakeMs == deadlineMs) {
            return;
        }
    }
}

uint64_t WebDevice::NowMs() {
    if (scripted_) {
        return runner_.NowMs();
    }
    const double elapsed = emscripten_get_now() - startMs_;
    return elapsed > 0 ? static_cast<uint64_t>(elapsed) : 0;
}

void WebDevice::PlayTone(int frequencyHz, int durationMs, int ticks) {
    if (scripted_) {
        toneLog_ += std::to_string(frequencyHz) + ' ' +
                    std::to_string(ScriptRunner::ToneTicks(durationMs, ticks)) + '\n';
        return;
    }
    const double seconds = ticks >= 0 ? ticks / kTicksPerSecond : durationMs / 1000.0;
    if (!(seconds > 0) || frequencyHz <= 0) {
        return;
    }
    gs_web_tone(frequencyHz, std::min(seconds, 60.0));
}

void WebDevice::Finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    Present(TheCanvas());
    if (scripted_) {
        gs_web_script_end(toneLog_.c_str());
        return;
    }
    // The farewell tones play to their end before the page says that the program has ended
    // (by the clock: a browser that holds its sound back does not hold the page up).
    const int pendingMs = gs_web_tones_pending_ms();
    if (pendingMs > 0) {
        SleepMs(static_cast<uint64_t>(std::min(pendingMs, kLongestFinishMs)));
    }
}

} // namespace

std::unique_ptr<Device> CreateWebDevice() {
    const int bytes = gs_web_script_bytes();
    if (bytes < 0) {
        return std::make_unique<WebDevice>(std::vector<ScriptStep>{}, false);
    }
    std::string text(static_cast<size_t>(bytes) + 1, '\0');
    gs_web_script_copy(text.data(), bytes);
    text.resize(static_cast<size_t>(bytes));
    return std::make_unique<WebDevice>(ParseKeyScript(text), true);
}

bool WebPageRunsScript() {
    return gs_web_script_bytes() >= 0;
}

void ShowWebEnd(int status, const char* message) {
    gs_web_end(status, message);
}

void PrintOnWebPage(const PrintDocument& document) {
    using namespace print;
    std::string footer;
    for (const std::string& line : document.footerLines) {
        footer += footer.empty() ? "" : "\n";
        footer += line;
    }
    // The measures of the pages, as the PDF takes them (print_pages.h), in points.
    std::string measures = "{";
    const std::pair<const char*, double> numbers[] = {
        {"pageWidth", kPageWidth},       {"pageHeight", kPageHeight},
        {"marginSide", kMarginSide},     {"marginTop", kMarginTop},
        {"marginBottom", kMarginBottom}, {"headingSize", kHeadingSize},
        {"titleSize", kTitleSize},       {"titleLeading", kTitleLeading},
        {"headingBlock", kHeadingBlock}, {"captionSize", kCaptionSize},
        {"captionBlock", kCaptionBlock}, {"screenGap", kScreenGap},
        {"footerSize", kFooterSize},     {"footerLeading", kFooterLeading},
        {"footerGap", kFooterGap},       {"footerLines", static_cast<double>(kFooterLines)},
        {"screenWidth", kWidth},         {"screenHeight", kHeight},
    };
    for (const auto& [name, value] : numbers) {
        char number[40];
        std::snprintf(number, sizeof number, "%.17g", value);
        measures += (measures.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":" + number;
    }
    measures += ",\"fontFace\":\"" + std::string(kFontFace) + "\"}";
    gs_web_print_begin(document.title.c_str(), footer.c_str(), measures.c_str());
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
    for (const PrintPage& page : document.pages) {
        gs_web_print_page(page.heading.c_str());
        for (const PrintScreen& screen : page.screens) {
            ToRgba(screen.picture->pixels.data(), screen.picture->palette, rgba.data(), 0, 0,
                   kWidth - 1, kHeight - 1);
            gs_web_print_screen(rgba.data(), screen.caption.c_str());
        }
    }
    gs_web_print_open();
}

void DownloadNetlistFromWebPage(const std::string& text) {
    gs_web_download_netlist(text.c_str());
}

} // namespace runtime
