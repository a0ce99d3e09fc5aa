// The SDL device. The canvas reaches the window through the window surface (no GPU needed):
// only the rows that changed since the last picture are scaled into it and handed to the window
// system, so a blinking prompt costs a few small rectangles. Waits sleep in
// SDL_WaitEventTimeout until their deadline or the next event. Tones are square waves queued on
// the sound device one after another; the sound system and device are opened for a tone signal
// and closed again when it has played, so that no sound thread runs while the program waits.
//
// Alt+G and Alt+H are reported to the wait, which saves the export and has the device confirm it
// with a quick rising pair of tones of the device's own, outside the program's tones. When the
// export folder cannot be written, a notice covers the prompt line of the window for two
// seconds: it is drawn over the shown picture, never into the canvas, so the page comes back
// exactly as it was.
#include "runtime/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/changed_rows.h"
#include "gfx/cp437.h"
#include "runtime/grab.h"
#include "runtime/keys.h"
#include "runtime/session.h"

namespace runtime {

using namespace gfx;

namespace {

constexpr char kWindowTitle[] = "Transistor-Grundschaltungen";
constexpr int kDefaultMaxScale = 3;
constexpr int kSampleRate = 44100;
constexpr int16_t kToneAmplitude = 6000; // a square wave at full scale is unpleasantly loud
// Time the sound device keeps playing after its queue is empty (its own buffer), with margin.
constexpr uint64_t kAudioTailMs = 250;

// clang-format off
// Keys that produce no text besides the function keys: SDL key, extended?, code (character code
// or scan code).
struct KeyMapping {
    SDL_Keycode sym;
    KeyPress press;
};
constexpr KeyMapping kKeyMappings[] = {
    {SDLK_RETURN,    {false, 13}},        {SDLK_KP_ENTER, {false, 13}},
    {SDLK_ESCAPE,    {false, 27}},        {SDLK_BACKSPACE, {false, 8}},
    {SDLK_TAB,       {false, 9}},
    {SDLK_UP,        {true, kScanUp}},    {SDLK_DOWN,     {true, kScanDown}},
    {SDLK_LEFT,      {true, kScanLeft}},  {SDLK_RIGHT,    {true, kScanRight}},
};
// clang-format on

// SDL's keys F1 ... F12, in the order of kScanFunctionKeys.
constexpr SDL_Keycode kFunctionKeySyms[] = {SDLK_F1, SDLK_F2,  SDLK_F3,  SDLK_F4,
                                            SDLK_F5, SDLK_F6,  SDLK_F7,  SDLK_F8,
                                            SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};
static_assert(std::size(kFunctionKeySyms) == kScanFunctionKeys.size());

class SdlDevice final : public Device {
public:
    explicit SdlDevice(const SdlOptions& options);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void Present(const Canvas& canvas) override;
    [[nodiscard]] PumpReport Pump(bool wantKey) override;
    int TapSlopPixels() const override { return 0; } // keyboard only
    void WaitUntil(uint64_t deadlineMs) override;
    uint64_t NowMs() override;
    void PlayTone(int frequencyHz, int durationMs, int ticks = -1) override;
    void PlaySignal(int frequencyHz, int durationMs) override { PlayTone(frequencyHz, durationMs); }
    void ShowNotice(std::string_view notice, std::string_view detail) override;
    void Finish() override;

private:
    SDL_Window* window_ = nullptr;
    int windowScale_ = 1;
    bool fullscreen_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();

    // The picture the window shows: the canvas as it was at the last Present.
    std::vector<uint8_t> shown_ = std::vector<uint8_t>(kWidth * kHeight, 0);
    std::array<uint8_t, 16> shownPalette_{};
    bool wholeWindowStale_ = true;

    std::deque<SDL_Event> heldEvents_; // taken by a wait, handled by the next Pump

    // Kept from one picture to the next, so that a blinking prompt allocates nothing.
    std::vector<ChangedBand> bands_;
    std::vector<SDL_Rect> rects_;
    std::vector<Uint32> scaledRow_;
    std::array<Uint32, 16> mapped_{};
    Uint32 mappedFormat_ = 0;
    std::array<uint8_t, 16> mappedPalette_{};

    bool audioSubsystem_ = false;
    bool audioFailed_ = false;
    SDL_AudioDeviceID audio_ = 0;
    SDL_AudioSpec audioSpec_{};
    uint64_t audioEndMs_ = 0;
    bool windowClosed_ = false;
    bool finished_ = false;
    bool firstFrameShown_ = false;

    // The exports asked since the last Pump, and the notice of one that was not saved.
    std::vector<ExportRequest> exports_;
    // The text event of the G of Alt+G or the H of Alt+H is no key for the program.
    char swallowText_ = 0;
    bool noticeShown_ = false;
    uint64_t noticeEndMs_ = 0;
    std::string noticeText_;
    std::vector<uint8_t> composed_; // shown_ with the notice drawn over it

    void Draw(const std::vector<ChangedBand>& bands, bool whole);
    void NoteFirstFrame();
    void RedrawShown() { Draw({}, true); }
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void ComposeNotice();
    void EndNoticeWhenDue();
    void DrawNoticeArea();
    void ToggleFullscreen();
    void EnterFullscreen();
    void LeaveFullscreen();
    void OpenAudio();
    void StopAudioSubsystem();
    void CloseAudioWhenPlayed();
    void Shutdown();
};

int DefaultScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
            return 1;
        }
        usable.w = mode.w;
        usable.h = mode.h;
    }
    int scale = kDefaultMaxScale;
    while (scale > 1 && (kWidth * scale > usable.w || kHeight * scale > usable.h)) {
        --scale;
    }
    return scale;
}

// Whether a video driver can show something: SDL's own fallbacks without a screen (offscreen,
// dummy, and evdev, which only reads input) would let the program run invisibly and never end,
// so they are taken only when SDL_VIDEODRIVER names one. Wayland without a runtime folder or
// an absolute socket path cannot connect, and trying only makes its library complain on
// standard error.
bool CanShow(std::string_view driver) {
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        return false;
    }
    if (driver == "wayland") {
        const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
        const char* socket = std::getenv("WAYLAND_DISPLAY");
        return (runtimeDir != nullptr && *runtimeDir != '\0') ||
               (socket != nullptr && socket[0] == '/');
    }
    return true;
}

// Starts SDL's video with the driver SDL_VIDEODRIVER asks for, or else with the first of its
// drivers that can show a window on a screen; false when there is none.
bool InitVideo() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && *asked != '\0') {
        return SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (driver == nullptr || !CanShow(driver)) {
            continue;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            return true;
        }
    }
    return false;
}

SdlDevice::SdlDevice(const SdlOptions& options) : fullscreen_(options.fullscreen) {
    // The window surface with the window system's own framebuffer (shared memory on X11) is
    // the cheap path; a GL-backed framebuffer costs milliseconds per present without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!InitVideo()) {
        throw std::runtime_error(
            "Keine Anzeige gefunden: Das Programm braucht eine grafische Oberfläche "
            "(ohne Bildschirm läuft es mit --headless).");
    }

    windowScale_ = options.scale > 0 ? options.scale : DefaultScale();
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kWidth * windowScale_, kHeight * windowScale_, SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
        SDL_Quit();
        throw std::runtime_error(
            "Das Programmfenster kann nicht geöffnet werden: keine nutzbare Anzeige "
            "(ohne Bildschirm läuft das Programm mit --headless).");
    }
    if (fullscreen_) {
        EnterFullscreen();
    }
    SDL_StartTextInput();
}

SdlDevice::~SdlDevice() {
    Shutdown();
}

void SdlDevice::Shutdown() {
    if (audio_ != 0) {
        SDL_CloseAudioDevice(audio_);
        audio_ = 0;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
    }
}

void SdlDevice::Present(const Canvas& canvas) {
    const bool whole = wholeWindowStale_ || canvas.palette != shownPalette_;
    if (whole) {
        std::memcpy(shown_.data(), canvas.pixels.data(), shown_.size());
        shownPalette_ = canvas.palette;
        ComposeNotice();
        Draw({}, true);
        NoteFirstFrame();
        return;
    }
    std::vector<ChangedBand>& bands = bands_;
    TakeChangedRows(canvas, shown_, bands);
    if (!bands.empty()) {
        ComposeNotice();
        Draw(bands, false);
    }
}

// For measuring the start-up (tools/speed.sh): with GS_FIRST_FRAME_LOG=FILE in the environment,
// the wall-clock time at which the first picture of the program reached the window is written to
// FILE, in nanoseconds since 1970.
void SdlDevice::NoteFirstFrame() {
    if (firstFrameShown_ || wholeWindowStale_) {
        return;
    }
    firstFrameShown_ = true;
    const char* path = std::getenv("GS_FIRST_FRAME_LOG");
    if (path == nullptr || *path == '\0') {
        return;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    std::ofstream(path, std::ios::trunc)
        << std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() << '\n';
}

// Scales the shown picture into the window surface: the whole picture centred with black
// borders, or only the given bands.
void SdlDevice::Draw(const std::vector<ChangedBand>& bands, bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        wholeWindowStale_ = true;
        return;
    }
    int scale = std::min(surface->w / kWidth, surface->h / kHeight);
    if (!fullscreen_) {
        scale = std::min(scale, windowScale_);
    }
    scale = std::max(scale, 1);
    const int offsetX = std::max(0, (surface->w - kWidth * scale) / 2);
    const int offsetY = std::max(0, (surface->h - kHeight * scale) / 2);

    // The palette in the surface's pixel format, mapped again when either changed.
    if (surface->format->format != mappedFormat_ || shownPalette_ != mappedPalette_) {
        for (int i = 0; i < 16; ++i) {
            const uint32_t rgb = EgaRgb(shownPalette_[i]);
            mapped_[i] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb >> 16),
                                    static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
        }
        mappedFormat_ = surface->format->format;
        mappedPalette_ = shownPalette_;
    }
    const std::array<Uint32, 16>& mapped = mapped_;

    // While a notice is up, the window shows the picture with the notice over it.
    const uint8_t* picture = noticeShown_ ? composed_.data() : shown_.data();
    const ChangedBand wholePicture{0, 0, kWidth - 1, kHeight - 1};
    const std::span<const ChangedBand> todo = whole ? std::span<const ChangedBand>(&wholePicture, 1)
                                                    : std::span<const ChangedBand>(bands);
    if (whole) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    std::vector<SDL_Rect>& rects = rects_;
    rects.clear();
    const bool direct = surface->format->BytesPerPixel == 4;
    if (direct && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        wholeWindowStale_ = true;
        return;
    }
    std::vector<Uint32>& scaledRow = scaledRow_;
    for (const ChangedBand& band : todo) {
        // The band on the surface, clipped to it (a surface smaller than the canvas shows its
        // top left part).
        const int left = offsetX + band.x0 * scale;
        const int top = offsetY + band.y0 * scale;
        const int right = std::min(surface->w, offsetX + (band.x1 + 1) * scale);
        const int bottom = std::min(surface->h, offsetY + (band.y1 + 1) * scale);
        if (left >= right || top >= bottom) {
            continue;
        }
        rects.push_back({left, top, right - left, bottom - top});
        if (direct) {
            scaledRow.resize(static_cast<size_t>(right - left));
            for (int y = band.y0; y <= band.y1; ++y) {
                const uint8_t* source = picture + y * kWidth;
                for (int dx = 0; dx < right - left; ++dx) {
                    scaledRow[dx] = mapped[source[band.x0 + dx / scale] & 15];
                }
                for (int k = 0; k < scale; ++k) {
                    const int sy = offsetY + y * scale + k;
                    if (sy >= surface->h) {
                        break;
                    }
                    auto* target = reinterpret_cast<Uint8*>(surface->pixels) +
                                   static_cast<size_t>(sy) * surface->pitch + left * 4;
                    std::memcpy(target, scaledRow.data(), scaledRow.size() * 4);
                }
            }
        } else {
            // Uncommon pixel formats: one filled rectangle per canvas pixel.
            for (int y = band.y0; y <= band.y1; ++y) {
                for (int x = band.x0; x <= band.x1; ++x) {
                    SDL_Rect block{offsetX + x * scale, offsetY + y * scale, scale, scale};
                    SDL_FillRect(surface, &block, mapped[picture[y * kWidth + x] & 15]);
                }
            }
        }
    }
    if (direct && SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else if (!rects.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }
    wholeWindowStale_ = false;
}

// Closing the window ends the program at once, like any other ending: the events after it are
// not handled, and the window stays closed for every later question.
PumpReport SdlDevice::Pump(bool /*wantKey*/) {
    PumpReport report;
    const auto take = [&] {
        report.exports = std::move(exports_);
        exports_.clear();
        report.programMustEnd = windowClosed_;
        return report;
    };
    if (windowClosed_) {
        return take();
    }
    CloseAudioWhenPlayed();
    EndNoticeWhenDue();
    while (!heldEvents_.empty()) {
        const SDL_Event event = heldEvents_.front();
        heldEvents_.pop_front();
        HandleEvent(event);
        if (windowClosed_) {
            return take();
        }
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
        if (windowClosed_) {
            return take();
        }
    }
    return take();
}

void SdlDevice::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        windowClosed_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            windowClosed_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            RedrawShown();
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        if (swallowText_ != 0) {
            const std::string_view text = event.text.text;
            const bool swallowed = text.size() == 1 && (text[0] | 0x20) == swallowText_;
            swallowText_ = 0;
            if (swallowed) {
                break;
            }
        }
        for (const char code : ToCp437(event.text.text)) {
            if (static_cast<uint8_t>(code) >= 32) {
                PressKey(KeyPress{false, static_cast<uint8_t>(code)});
            }
        }
        break;
    default:
        break;
    }
}

void SdlDevice::HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    swallowText_ = 0;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0 && (key.keysym.mod & KMOD_CTRL) == 0;
    if ((sym == SDLK_g || sym == SDLK_h || sym == SDLK_n) && alt) {
        // Any screen, any wait: the export is reported, and the program never sees the key.
        swallowText_ = static_cast<char>(sym);
        if (key.repeat == 0) {
            exports_.push_back(sym == SDLK_g   ? ExportRequest::Page
                               : sym == SDLK_h ? ExportRequest::Handout
                                               : ExportRequest::Netlist);
        }
        return;
    }
    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0) {
        if (key.repeat == 0) {
            ToggleFullscreen(); // the program never sees this key
        }
        return;
    }
    for (const KeyMapping& mapping : kKeyMappings) {
        if (mapping.sym == sym) {
            PressKey(mapping.press);
            return;
        }
    }
    for (size_t i = 0; i < kScanFunctionKeys.size(); ++i) {
        if (kFunctionKeySyms[i] == sym) {
            PressKey(KeyPress{true, kScanFunctionKeys[i]});
            return;
        }
    }
    // Characters arrive as text input.
}

void SdlDevice::ShowNotice(std::string_view notice, std::string_view detail) {
    std::cerr << "grundschaltungen: " << detail << '\n';
    noticeText_ = notice;
    noticeShown_ = true;
    noticeEndMs_ = NowMs() + kGrabNoticeMs;
    ComposeNotice();
    DrawNoticeArea();
}

void SdlDevice::ComposeNotice() {
    if (!noticeShown_) {
        return;
    }
    composed_ = shown_;
    // In the colours the pages give their own prompt-line texts (the theme keeps them in the
    // session).
    const Session& session = TheSession();
    DrawGrabNotice(composed_.data(), noticeText_, session.noticeFgColour, session.noticeBgColour);
}

void SdlDevice::EndNoticeWhenDue() {
    if (noticeShown_ && NowMs() >= noticeEndMs_) {
        noticeShown_ = false;
        DrawNoticeArea(); // the shown picture again, as it is now
    }
}

void SdlDevice::DrawNoticeArea() {
    if (wholeWindowStale_) {
        Draw({}, true);
    } else {
        Draw({{kNoticeLeft, kNoticeTop, kNoticeRight, kNoticeBottom}}, false);
    }
}

// Full screen over the whole display. Without a window manager nobody carries out the request
// for full screen: the window would keep its size and place while SDL takes it for the whole
// display, and the picture, centred for that size, would be cut off and shifted. So the window
// is first moved and sized onto the display itself, which a bare X server does at once and a
// window manager does anyway when it makes the window full screen.
void SdlDevice::EnterFullscreen() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) == 0) {
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE); // keyboard only: the pointer would sit on the picture
}

// Back to the window of the program's scale, centred on its display.
void SdlDevice::LeaveFullscreen() {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, kWidth * windowScale_, kHeight * windowScale_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlDevice::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (fullscreen_) {
        EnterFullscreen();
    } else {
        LeaveFullscreen();
    }
    RedrawShown();
}

void SdlDevice::WaitUntil(uint64_t deadlineMs) {
    if (!heldEvents_.empty()) {
        return; // input is waiting already
    }
    for (;;) {
        EndNoticeWhenDue();
        CloseAudioWhenPlayed();
        const uint64_t now = NowMs();
        if (deadlineMs <= now) {
            return;
        }
        // A notice that ends within the wait is taken down on time, and the sound device is
        // closed when its tones have played (its thread would otherwise keep waking); the wait
        // goes on after either. A key wait (kNoDeadline) sleeps until input arrives.
        uint64_t wakeMs = deadlineMs;
        if (noticeShown_) {
            wakeMs = std::min(wakeMs, noticeEndMs_);
        }
        if (audio_ != 0) {
            // Past that time only a queue that has not drained yet keeps it open: look again
            // a little later.
            const uint64_t closeMs = audioEndMs_ + kAudioTailMs + 1;
            wakeMs = std::min(wakeMs, closeMs > now ? closeMs : now + 50);
        }
        const uint64_t sleepMs = wakeMs > now ? wakeMs - now : 0;
        const auto timeout = static_cast<int>(std::min<uint64_t>(sleepMs, INT_MAX / 2));
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout) != 0) {
            heldEvents_.push_back(event);
            return;
        }
    }
}

uint64_t SdlDevice::NowMs() {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SdlDevice::OpenAudio() {
    if (audio_ != 0 || audioFailed_) {
        return;
    }
    // The sound system starts with a tone signal, not with the window: starting it costs tens of
    // milliseconds, and while it runs its watch for new sound devices wakes ten times a second.
    // No sound is no error: tones are then silent.
    if (!audioSubsystem_) {
        audioSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioSubsystem_) {
            audioFailed_ = true;
            return;
        }
    }
    // A machine without a sound card lists no output device; opening the default one anyway
    // only makes the sound library complain on standard error. (-1 means "cannot tell".)
    if (SDL_GetNumAudioDevices(0) == 0) {
        audioFailed_ = true;
        StopAudioSubsystem();
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = nullptr; // tones are queued
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &audioSpec_, 0);
    if (audio_ == 0) {
        audioFailed_ = true; // no sound device: the tones stay silent
        StopAudioSubsystem();
    }
}

void SdlDevice::StopAudioSubsystem() {
    if (audioSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
    }
}

void SdlDevice::PlayTone(int frequencyHz, int durationMs, int ticks) {
    // The exact length when the ticks are known, otherwise the milliseconds.
    const double seconds = ticks >= 0 ? ticks / kTicksPerSecond : durationMs / 1000.0;
    if (!(seconds > 0) || frequencyHz <= 0) {
        return;
    }
    OpenAudio();
    if (audio_ == 0) {
        return;
    }
    const auto count = static_cast<size_t>(std::lround(std::min(seconds, 60.0) * kSampleRate));
    std::vector<int16_t> samples(count);
    const double cyclesPerSample = static_cast<double>(frequencyHz) / kSampleRate;
    for (size_t n = 0; n < count; ++n) {
        const double phase = std::fmod(static_cast<double>(n) * cyclesPerSample, 1.0);
        samples[n] = phase < 0.5 ? kToneAmplitude : static_cast<int16_t>(-kToneAmplitude);
    }
    SDL_QueueAudio(audio_, samples.data(), static_cast<Uint32>(count * sizeof(int16_t)));
    SDL_PauseAudioDevice(audio_, 0);
    const uint64_t now = NowMs();
    audioEndMs_ = std::max(audioEndMs_, now) + static_cast<uint64_t>(std::lround(seconds * 1000));
}

void SdlDevice::CloseAudioWhenPlayed() {
    if (audio_ != 0 && SDL_GetQueuedAudioSize(audio_) == 0 &&
        NowMs() > audioEndMs_ + kAudioTailMs) {
        SDL_CloseAudioDevice(audio_);
        audio_ = 0;
        StopAudioSubsystem();
    }
}

void SdlDevice::Finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    if (audio_ != 0) {
        if (windowClosed_) {
            SDL_ClearQueuedAudio(audio_);
        } else {
            // Let the queue drain and the last tone finish: sleep for what is still queued, then
            // for the device's own buffer.
            const uint64_t bytesPerSecond = static_cast<uint64_t>(audioSpec_.freq) *
                                            audioSpec_.channels *
                                            (SDL_AUDIO_BITSIZE(audioSpec_.format) / 8);
            for (int guard = 0; guard < 100; ++guard) {
                const Uint32 queued = SDL_GetQueuedAudioSize(audio_);
                if (queued == 0 || bytesPerSecond == 0) {
                    break;
                }
                SDL_Delay(static_cast<Uint32>(queued * 1000 / bytesPerSecond + 5));
            }
            const uint64_t now = NowMs();
            const uint64_t rest = audioEndMs_ > now ? audioEndMs_ - now : 0;
            const uint64_t bufferMs =
                audioSpec_.freq > 0 ? uint64_t{audioSpec_.samples} * 1000 / audioSpec_.freq : 0;
            SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(rest, 5000) + 2 * bufferMs + 20));
        }
    }
    Shutdown();
}

} // namespace

std::unique_ptr<Device> CreateSdlDevice(const SdlOptions& options) {
    return std::make_unique<SdlDevice>(options);
}

} // namespace runtime
