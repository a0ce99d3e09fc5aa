// The key loop of the temperature-stabilisation lesson: the arrows page through the
// explanation, 1, 2 or 3 starts that circuit's lesson, RETURN goes back to the main menu, and
// any other key is echoed and, after one more key, also leads back to the menu.
#include "app/stabilisation_lesson.h"

#include "app/lesson_frame.h"
#include "app/menu.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "schematics/schematics.h"
#include "ui/flow.h"
#include "ui/state.h"
#include "views/views.h"

namespace app {

namespace {

using namespace ui;

// The three schematics of the lesson's screen, at the origins of its columns.
void DrawSchematic(int circuit, float originX, float originY, float labelCol, float labelRow) {
    constexpr schematics::Drawing kDrawings[] = {
        schematics::DrawSchematic1, schematics::DrawSchematic2, schematics::DrawSchematic3};
    if (circuit >= 1 && circuit <= 3) {
        kDrawings[circuit - 1]({originX, originY, labelCol, labelRow}, SchematicLabels(circuit));
    }
}

void DrawKeyBar() {
    runtime::KitText(5, 466, ui::Colours().AccentColour, gfx::kFontBar, 0,
                     "Wählen Sie 1 oder 2 oder 3 zur Berechnung der Schaltungen");
    runtime::KitText(350, 466, ui::Colours().AccentColour, gfx::kFontBar, 0, "weitere Erklär.=");
    runtime::KitText(439, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, gfx::kGlyphKeyFrame);
    runtime::KitText(441, 468, ui::Colours().NoteColour, gfx::kFontBar, 1, gfx::kGlyphKeyDown);
    runtime::KitText(454, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, gfx::kGlyphKeyFrame);
    runtime::KitText(456, 468, ui::Colours().NoteColour, gfx::kFontBar, 1, gfx::kGlyphKeyUp);
    // The two framed arrows and the RETURN sign "<┘" take taps as their keys (the frame covers
    // 12 x 12 pixels).
    runtime::AddKeyTarget(439, 466, 450, 477, runtime::KeyPress{true, runtime::kScanDown});
    runtime::AddKeyTarget(454, 466, 465, 477, runtime::KeyPress{true, runtime::kScanUp});
    runtime::AddKeyTarget(477, 465, 490, 477, runtime::KeyPress{false, runtime::kReturn});
    runtime::KitText(477, 466, ui::Colours().AccentColour, gfx::kFontBar, 1, "<┘ = Menü");
}

// Waits (sleeping) until a key is waiting; the arrows' pages are served meanwhile.
void WaitForKey() {
    while (!runtime::KeyWaiting()) {
        runtime::WaitKeyPress();
    }
}

} // namespace

void StabilisationLesson() {
    views::DrawStabilisationScreen(DrawSchematic);
    views::StabilisationPage1();
    runtime::BindKey(runtime::kKeyUp, views::StabilisationPage1);
    runtime::BindKey(runtime::kKeyDown, views::StabilisationPage2);

    std::string key;
    for (;;) {
        key = runtime::ReadKey();
        DrawKeyBar();
        if (!key.empty()) {
            break;
        }
        runtime::WaitKeyPress();
    }
    if (key == "\r") {
        ui::EnterMainMenu();
    }

    ui::Program().nav.MenuChoice = KeyNumber(key);
    ui::Program().nav.MenuKey = key;
    runtime::KitText(430, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, key);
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
    ui::EnterMainMenu();
}

} // namespace app
