// The key loop of the temperature-stabilisation lesson: the arrows page through the
// explanation, 1, 2 or 3 starts that circuit's lesson, RETURN goes back to the main menu, and
// any other key is echoed and, after one more key, also leads back to the menu.
#include "app/lesson_frame.h"
#include "app/menu.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"
#include "views/views.h"

namespace views {

namespace {

using namespace ui;
using namespace app;

void DrawKeyBar() {
    runtime::KitText(466, 5, ui::Colours().AccentColour, 31, 0,
                     "Wählen Sie 1 oder 2 oder 3 zur Berechnung der Schaltungen");
    runtime::KitText(466, 350, ui::Colours().AccentColour, 31, 0, "weitere Erklär.=");
    runtime::KitText(466, 439, ui::Colours().NoteColour, 31, 1, gfx::kGlyphKeyFrame);
    runtime::KitText(468, 441, ui::Colours().NoteColour, 31, 1, gfx::kGlyphKeyDown);
    runtime::KitText(466, 454, ui::Colours().NoteColour, 31, 1, gfx::kGlyphKeyFrame);
    runtime::KitText(468, 456, ui::Colours().NoteColour, 31, 1, gfx::kGlyphKeyUp);
    runtime::KitText(466, 477, ui::Colours().AccentColour, 31, 1, "<┘ = Menü");
}

// Waits (sleeping) until a key is waiting; the arrows' pages are served meanwhile.
void WaitForKey() {
    while (!runtime::KeyWaiting()) {
        runtime::WaitKeyPress();
    }
}

} // namespace

void StabilisationLesson() {
    DrawStabilisationScreen();
    StabilisationPage1();
    runtime::BindKey(runtime::kKeyUp, StabilisationPage1);
    runtime::BindKey(runtime::kKeyDown, StabilisationPage2);

    for (;;) {
        ui::Program().nav.OverviewKey = runtime::ReadKey();
        DrawKeyBar();
        if (!ui::Program().nav.OverviewKey.empty()) {
            break;
        }
        runtime::WaitKeyPress();
    }
    if (ui::Program().nav.OverviewKey == "\r") {
        EnterMainMenu();
    }

    ui::Program().nav.MenuChoice = KeyNumber(ui::Program().nav.OverviewKey);
    ui::Program().nav.MenuKey = ui::Program().nav.OverviewKey;
    runtime::KitText(466, 430, ui::Colours().NoteColour, 31, 1, ui::Program().nav.OverviewKey);
    runtime::SetColour(ui::Colours().FgColour);
    if (ui::Program().nav.MenuChoice == 1) {
        StartLesson("1");
    }
    if (ui::Program().nav.MenuChoice == 2) {
        StartLesson("2");
    }
    if (ui::Program().nav.MenuChoice == 3) {
        StartLesson("3");
    }
    WaitForKey();
    runtime::DiscardWaitingKeys();
    EnterMainMenu();
}

} // namespace views
