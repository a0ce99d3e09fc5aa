// The five colour schemes as one table of the 18 colour roles, and the colour menu that chooses
// among them in the message panel of the main menu.
#include "app/colours.h"

#include <array>

#include "app/menu.h"
#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/sheet.h"
#include "runtime/grab.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace app {

using namespace ui;

namespace {

// The roles in the order of the scheme columns below.
constexpr ui::Role kRoles[] = {
    &ui::Theme::FgColour,         &ui::Theme::BgColour,          &ui::Theme::FrameColour,
    &ui::Theme::AccentColour,     &ui::Theme::MenuHiColour,      &ui::Theme::PromptColour1,
    &ui::Theme::PromptColour2,    &ui::Theme::TitleColour,       &ui::Theme::ChoiceColour,
    &ui::Theme::DimColour,        &ui::Theme::EmitterWaveColour, &ui::Theme::InputWaveColour,
    &ui::Theme::NumberFillColour, &ui::Theme::KeyBoxColour,      &ui::Theme::NoteColour,
    &ui::Theme::KeyFillColour,    &ui::Theme::HintColour,        &ui::Theme::BoxFillColour,
};
constexpr size_t kRoleCount = std::size(kRoles);

struct Scheme {
    char key;
    std::array<int, kRoleCount> values;
};

// clang-format off
// key: the colour-menu key that selects the scheme; then the roles
//        Fg  Bg Frame Acc MHi Pr1 Pr2 Tit Cho Dim EmW InW NFi KBo Not KFi Hin BFi
constexpr Scheme kSchemes[] = {
    {'\r', {15,  7,  1, 14,  5,  4, 10,  1,  6,  8,  9, 11, 15,  9, 14, 15, 14, 14}},  // full colours
    {'s',  { 8, 63, 63,  8,  8,  8,  8,  8,  8,  8,  8,  8, 63,  8,  8, 15,  8, 15}},  // black on white
    {'w',  {15,  0,  0, 15, 15, 15, 15, 15, 15, 15, 15, 15,  0, 15, 15,  8, 15,  8}},  // white on black
    {'f',  {15,  0,  0, 14,  5, 12, 10,  9,  6, 15,  9, 11,  0,  9, 14, 15, 14, 14}},  // black, coloured
    {'c',  { 8, 63, 63,  6,  5, 12,  2,  1,  6,  8,  9,  3, 63,  9,  6, 15,  6, 14}},  // white, coloured
};

// The menu texts: x, y, font, role, spacing, text.
const lessons::KitLine kMenuLines[] = {
    {30,  360, 31, &ui::Theme::FgColour, 1, "* Farbdarstellung in vollen Farben                        "},
    {30,  375, 31, &ui::Theme::FgColour, 1, "* Druckfarben Schwarz auf Weiß -  einfarbig               "},
    {30,  390, 31, &ui::Theme::FgColour, 1, "* Druckfarben Weiß auf schwarz -  einfarbig               "},
    {30,  405, 31, &ui::Theme::FgColour, 1, "* Hintergrund schwarz, sonst farbig "},
    {30,  420, 31, &ui::Theme::FgColour, 1, "* Hintergrund weiß,    sonst farbig für Windows-Farbdruck "},
    {470, 360, 31, &ui::Theme::FgColour, 1, "=  RETURN = "},
};
const lessons::KitLine kMenuKeys[] = {
    {470, 375, 31, &ui::Theme::FgColour, 1, "=  s "},
    {470, 390, 31, &ui::Theme::FgColour, 1, "=  w "},
    {470, 405, 31, &ui::Theme::FgColour, 1, "=  f "},
    {470, 420, 31, &ui::Theme::FgColour, 1, "=  c "},
};
// clang-format on

void ClearMessagePanel() {
    runtime::FilledBox(1, 342, 638, 462, ui::Colours().BgColour);
}

} // namespace

bool ApplyScheme(char key) {
    for (const Scheme& scheme : kSchemes) {
        if (scheme.key == key) {
            for (size_t i = 0; i < kRoleCount; ++i) {
                ui::Colours().*kRoles[i] = scheme.values[i];
            }
            runtime::SetGrabNoticeColours(ui::Colours().AccentColour, ui::Colours().BgColour);
            return true;
        }
    }
    return false;
}

void ColourMenu() {
    ClearMessagePanel();
    lessons::DrawKitLines(kMenuLines);
    ReturnSign(558, 360, ui::Colours().FgColour); // after "=  RETURN = "
    lessons::DrawKitLines(kMenuKeys);
    runtime::Line(0, 463, 639, 463, ui::Colours().FgColour);

    ui::Program().nav.SchemeKey = BlinkForKey({.x = 560,
                                               .y = 390,
                                               .font = 31,
                                               .spacing = 0,
                                               .questionColour = ui::Colours().PromptColour1,
                                               .invertedColour = ui::Colours().PromptColour2,
                                               .eraseColour = ui::Colours().BgColour});
    runtime::Locate(27, 73);
    runtime::PrintText(ui::Program().nav.SchemeKey);

    // Only the lower-case letters and RETURN choose; "S", "x" and the like keep the roles.
    if (ui::Program().nav.SchemeKey.size() == 1) {
        ApplyScheme(ui::Program().nav.SchemeKey[0]);
    }
    ClearMessagePanel();
    EnterMainMenu();
}

} // namespace app
