// Start-up: the constants, the start-up colour scheme, the graphics-text kit with its four
// proportional fonts and the canvas; then the main loop that every screen returns to.
#include "app/startup.h"

#include "app/colours.h"
#include "app/menu.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "ui/state.h"

namespace shell {

namespace {

// clang-format off
// Tone table A4 ... G6 in hertz.
constexpr std::array<float, 14> kNoteFreq = {
    440.0f, 493.88f, 523.25f, 587.33f, 659.26f, 698.46f, 783.99f,
    880.0f, 987.77f, 1046.5f, 1174.7f, 1318.5f, 1396.9f, 1568.0f,
};

// Kit fonts registered at start-up, in this order: slot, font.
struct FontSlot {
    int slot;
    const display::KitFont& (*font)();
};
constexpr FontSlot kFontSlots[] = {
    {31, display::Font31}, {32, display::Font32}, {34, display::Font34}, {35, display::Font35},
};
// clang-format on

} // namespace

void ShowKitFailure() {
    // The plain text screen: light grey cell text on black.
    display::OpenCanvas();
    display::SetColours(7, 0);
    display::Locate(1, 1);
    for (const char* line : display::kKitFailureLines) {
        display::PrintText(line);
        display::NewLine();
    }
    display::WaitKeyPress();
    display::CloseCanvas();
}

bool InitProgram() {
    PI = 3.1415927f;
    NoteFreq = kNoteFreq;
    VersionLabel = std::string(display::kGlyphVersion) + "ravo 03/06";
    ApplyScheme('c');
    // The kit fails when its working buffer cannot be set up or a font cannot be registered.
    if (!display::KitStart()) {
        ShowKitFailure();
        return false;
    }
    for (const FontSlot& slot : kFontSlots) {
        display::KitLoadFont(slot.slot, &slot.font());
    }
    if (!display::KitFontsAvailable()) {
        ShowKitFailure();
        return false;
    }
    display::OpenCanvas();
    return true;
}

void RunMainLoop() {
    // The one place where leaving a screen for the main menu lands.
    for (;;) {
        try {
            RunMainMenu();
        } catch (const ReturnToMenu&) {
        }
    }
}

} // namespace shell
