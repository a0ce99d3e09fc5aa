// Start-up: the start-up colour scheme, the graphics-text kit with its four
// proportional fonts and the canvas; then the main loop that every screen returns to.
#include "app/startup.h"

#include "app/menu.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace app {

using namespace ui;

namespace {

// clang-format off
// Kit fonts registered at start-up, in this order: slot, font.
struct FontSlot {
    int slot;
    const gfx::KitFont& (*font)();
};
constexpr FontSlot kFontSlots[] = {
    {gfx::kFontBar, gfx::Font31}, {gfx::kFontSmall, gfx::Font32}, {gfx::kFontTitle, gfx::Font34}, {gfx::kFontText, gfx::Font35},
};
// clang-format on

} // namespace

void ShowKitFailure() {
    // The plain text screen: light grey cell text on black.
    runtime::OpenCanvas();
    runtime::SetColours(7, 0);
    runtime::Locate(1, 1);
    for (const char* line : gfx::kKitFailureLines) {
        runtime::PrintText(line);
        runtime::NewLine();
    }
    runtime::WaitKeyPress();
    runtime::CloseCanvas();
}

bool InitProgram() {
    ApplyScheme('c');
    // The kit fails when its working buffer cannot be set up or a font cannot be registered.
    if (!runtime::KitStart()) {
        ShowKitFailure();
        return false;
    }
    for (const FontSlot& slot : kFontSlots) {
        runtime::KitLoadFont(slot.slot, &slot.font());
    }
    if (!runtime::KitFontsAvailable()) {
        ShowKitFailure();
        return false;
    }
    runtime::OpenCanvas();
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

} // namespace app
