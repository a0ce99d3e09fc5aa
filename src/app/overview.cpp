// The circuit overview ("u" in the main menu): six circuits side by side in a 3 x 2 grid, the
// bottom middle and bottom right panels switching between the Rv variants (5v, 6v) and the divider
// variants (5s, 6s) with the left and right arrows; a digit starts its lesson.
#include <string>

#include "app/lesson_frame.h"
#include "app/menu.h"
#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "schematics/schematics.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"

namespace app {

using namespace ui;

namespace {

// One panel: the schematic at its placement, then the numbered box, the digit, the circuit name
// and one or two caption lines. Box, fill start, digit, name and caption are offsets from the
// placement (x, y).
struct Panel {
    const char* digit;
    schematics::Drawing draw;
    float x, y, labelCol, labelRow;
    int boxX1, boxY1, boxX2, boxY2;
    int fillX, fillY;
    int digitX, digitY;
    int nameX, nameY;
    int captionX, captionY;
    const char* name;
    const char* caption1;
    const char* caption2; // nullptr for a one-line caption
};

// clang-format off
//  digit schematic                      x    y    col  row  box corners          fill      digit     name      caption
constexpr Panel kPanel1  {"1", schematics::DrawSchematic1,    2,  33,  2,  4,  0, -15, 18,  2,  2, -13,  6, -12, 25, -15,  5, 183,
    "Emitterschaltung", "mit Stromansteuerung über", "Rv zur Basisstrom-Stabilisierung "};
constexpr Panel kPanel2  {"2", schematics::DrawSchematic2,  210,  33, 28,  4,  4, -15, 22,  2,  6, -13, 10, -12, 30, -15, 10, 183,
    "Emitterschaltung", "mit Gleichstromgegenkopplung über", "RE zur Basisstrom-Stabilisierung"};
constexpr Panel kPanel3  {"3", schematics::DrawSchematic3,  427,  33, 55,  4, -1, -15, 18,  2,  1, -13,  5, -12, 25, -15,  5, 183,
    "Emitterschaltung", "mit Spannungsgegenkopplung über", "R1 zur Basisstrom-Stabilisierung "};
constexpr Panel kPanel4  {"4", schematics::DrawSchematic4,    2, 257,  2, 18,  0, -13, 18,  4,  2, -11,  6, -10, 25, -13,  2, 183,
    "Emitterschaltung", "mit Stromgegenkopplung über RE zur", "Stabilisierung und Verstärkungsmind."};
constexpr Panel kPanel5v {"5", schematics::DrawSchematic5v, 210, 257, 28, 18,  4, -13, 22,  4,  6, -11, 10, -10, 30, -13, 10, 183,
    "Kollektorschaltung", "mit Rv zur Stromansteuerung", nullptr};
constexpr Panel kPanel5s {"5", schematics::DrawSchematic5s, 210, 257, 28, 18,  4, -13, 22,  4,  6, -11, 10, -10, 30, -13, 10, 183,
    "Kollektorschaltung", "mit Basisspannungsteiler R1/Rq", "zur Spannungsansteuerung"};
constexpr Panel kPanel6v {"6", schematics::DrawSchematic6v, 420, 257, 53, 17,  6, -13, 24,  4,  8, -11, 12, -10, 31, -13, 11, 183,
    "Basisschaltung", "mit Rv zur Stromansteuerung", nullptr};
constexpr Panel kPanel6s {"6", schematics::DrawSchematic6s, 420, 257, 53, 17,  6, -13, 24,  4,  8, -11, 12, -10, 31, -13, 11, 183,
    "Basisschaltung", "mit Basisspannungsteiler R1/Rq", "zur Spannungsansteuerung"};
// clang-format on

constexpr int kCaptionLineSpacing = 11;

void Kit(int x, int y, int colour, int font, int spacing, const std::string& text) {
    runtime::KitText(x, y, colour, font, spacing, text);
}

// clang-format off
// The cells of the grid, by the panel's digit 1 ... 6: a tap in a cell presses its digit.
constexpr ui::Rect kPanelCells[] = {
    {1,   17,  209, 239}, {213, 17,  421, 239}, {425, 17,  638, 239},
    {1,   243, 209, 462}, {213, 243, 421, 462}, {425, 243, 638, 462},
};
// clang-format on

void DrawPanel(const Panel& panel) {
    const ui::Rect& cell = kPanelCells[panel.digit[0] - '1'];
    runtime::AddKeyTarget(cell.x1, cell.y1, cell.x2, cell.y2,
                          runtime::KeyPress{false, static_cast<uint8_t>(panel.digit[0])});
    panel.draw({panel.x, panel.y, panel.labelCol, panel.labelRow},
               SchematicLabels(panel.digit[0] - '0'));

    const int x = static_cast<int>(panel.x), y = static_cast<int>(panel.y);
    runtime::Box(x + panel.boxX1, y + panel.boxY1, x + panel.boxX2, y + panel.boxY2,
                 ui::Colours().EmitterWaveColour);
    runtime::Paint(x + panel.fillX, y + panel.fillY, ui::Colours().NumberFillColour,
                   ui::Colours().EmitterWaveColour);
    Kit(x + panel.digitX, y + panel.digitY, ui::Colours().EmitterWaveColour, gfx::kFontBar, 1,
        panel.digit);
    Kit(x + panel.nameX, y + panel.nameY, ui::Colours().AccentColour, gfx::kFontText, 1,
        panel.name);
    Kit(x + panel.captionX, y + panel.captionY, ui::Colours().FgColour, gfx::kFontText, 1,
        panel.caption1);
    if (panel.caption2 != nullptr) {
        Kit(x + panel.captionX, y + panel.captionY + kCaptionLineSpacing, ui::Colours().FgColour,
            gfx::kFontText, 1, panel.caption2);
    }
}

// The arrow symbols of the bottom bar: an arrow glyph with the key frame glyph 2 pixels left of
// and above it; a tap on one presses its arrow.
void LeftArrowSymbol(int colour) {
    ui::FramedArrow(255, 466, colour, gfx::kGlyphKeyLeft);
}
void RightArrowSymbol(int colour) {
    ui::FramedArrow(275, 466, colour, gfx::kGlyphKeyRight);
}

void DrawFrame() {
    runtime::Box(0, 0, 639, 479);
    runtime::Line(1, 16, 638, 16);
    runtime::Line(1, 240, 638, 240);
    runtime::Line(1, 242, 638, 242);
    runtime::Line(1, 463, 638, 463);
    runtime::Line(212, 17, 212, 462);
    runtime::Line(210, 17, 210, 462);
    runtime::Line(424, 17, 424, 462);
    runtime::Line(422, 17, 422, 462);
    ui::ClearArea(ui::kTitleBar);
    ui::ClearArea(ui::kBottomBar);
    Kit(100, 2, ui::Colours().FgColour, gfx::kFontBar, 1,
        ">>>>   Übersicht der wichtigsten Transistor-Grundschaltungen    <<<<");
    ui::DrawVersionLabel();
}

void DrawBottomBar() {
    Kit(5, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, "Wählen Sie !");
    Kit(110, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, "andere Schaltungen:");
    Kit(310, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, "Schaltungs-Nr.:");
    Kit(460, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, "<┘ = Menü");
    // The RETURN sign "<┘" takes taps as RETURN.
    runtime::AddKeyTarget(460, 465, 473, 477, runtime::KeyPress{false, runtime::kReturn});
}

// The blinking wait: the key is sampled at the start of each 0.6-second cycle, while "?" and the
// left arrow, then the right arrow, light up in turn.
std::string WaitForOverviewKey() {
    for (;;) {
        const std::string key = runtime::ReadKey();
        runtime::Delay(0.3);
        Kit(420, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, "?");
        RightArrowSymbol(ui::Colours().BgColour);
        LeftArrowSymbol(ui::Colours().NoteColour);
        runtime::Delay(0.3);
        Kit(420, 466, ui::Colours().BgColour, gfx::kFontBar, 1, "?");
        LeftArrowSymbol(ui::Colours().BgColour);
        RightArrowSymbol(ui::Colours().NoteColour);
        if (!key.empty()) {
            return key;
        }
    }
}

// The echo of the key: an extended key (character 0 and a scan code) is shown by the glyphs of
// its two codes.
std::string EchoText(const std::string& key) {
    if (!key.empty() && key[0] == '\0') {
        return gfx::FromCp437(key);
    }
    return key;
}

} // namespace

const char* OverviewLessonId(int choice, bool dividers) {
    constexpr const char* kLessons[] = {"1", "2", "3", "4"};
    if (choice >= 1 && choice <= 4) {
        return kLessons[choice - 1];
    }
    if (choice == 5) {
        return dividers ? "5s" : "5v";
    }
    if (choice == 6) {
        return dividers ? "6s" : "6v";
    }
    return nullptr;
}

void ShowRvVariants() {
    ui::Program().nav.OverviewDividers = false;
    runtime::FilledBox(214, 243, 421, 462, ui::Colours().BgColour);
    DrawPanel(kPanel5v);
    runtime::FilledBox(425, 243, 638, 462, ui::Colours().BgColour);
    DrawPanel(kPanel6v);
}

void ShowDividerVariants() {
    ui::Program().nav.OverviewDividers = true;
    runtime::FilledBox(214, 243, 421, 462, ui::Colours().BgColour);
    DrawPanel(kPanel5s);
    runtime::FilledBox(425, 243, 638, 462, ui::Colours().BgColour);
    DrawPanel(kPanel6s);
}

void ShowOverview() {
    runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
    runtime::ClearScreen();
    runtime::DisarmKey(runtime::kKeyF1);
    runtime::DisarmKey(runtime::kKeyF2);
    runtime::ArmKey(runtime::kKeyLeft);
    runtime::ArmKey(runtime::kKeyRight);

    DrawFrame();
    for (const Panel* panel : {&kPanel1, &kPanel2, &kPanel3, &kPanel4}) {
        DrawPanel(*panel);
    }
    ui::Program().nav.OverviewDividers = false;
    DrawPanel(kPanel5v);
    DrawPanel(kPanel6v);
    DrawBottomBar();

    runtime::BindKey(runtime::kKeyRight, ShowDividerVariants);
    runtime::BindKey(runtime::kKeyLeft, ShowRvVariants);

    const std::string key = WaitForOverviewKey();
    if (key == "\r") {
        ui::EnterMainMenu();
    }
    ui::Program().nav.MenuChoice = KeyNumber(key);
    ui::Program().nav.MenuKey = key;
    Kit(430, 466, ui::Colours().NoteColour, gfx::kFontBar, 1, EchoText(key));
    runtime::DisarmKey(runtime::kKeyF1);
    runtime::DisarmKey(runtime::kKeyF2);
    runtime::SetColour(ui::Colours().FgColour);

    if (const char* lesson =
            OverviewLessonId(ui::Program().nav.MenuChoice, ui::Program().nav.OverviewDividers)) {
        StartLesson(lesson);
    }
    ui::EnterMainMenu();
}

} // namespace app
