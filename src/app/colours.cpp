// The colour menu: chooses among the colour schemes in the message panel of the main menu.
#include "app/colours.h"

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/text_row.h"
#include "ui/theme.h"

namespace app {

using namespace ui;

namespace {

// clang-format off
// The menu texts: x, y, font, role, spacing, text.
const TextRow kMenuLines[] = {
    {30,  360, gfx::kFontBar, &ui::Theme::FgColour, 1, "* Farbdarstellung in vollen Farben                        "},
    {30,  375, gfx::kFontBar, &ui::Theme::FgColour, 1, "* Druckfarben Schwarz auf Weiß -  einfarbig               "},
    {30,  390, gfx::kFontBar, &ui::Theme::FgColour, 1, "* Druckfarben Weiß auf Schwarz -  einfarbig               "},
    {30,  405, gfx::kFontBar, &ui::Theme::FgColour, 1, "* Hintergrund schwarz, sonst farbig "},
    {30,  420, gfx::kFontBar, &ui::Theme::FgColour, 1, "* Hintergrund weiß,    sonst farbig für Windows-Farbdruck "},
    {470, 360, gfx::kFontBar, &ui::Theme::FgColour, 1, "=  RETURN = "},
};
const TextRow kMenuKeys[] = {
    {470, 375, gfx::kFontBar, &ui::Theme::FgColour, 1, "=  s "},
    {470, 390, gfx::kFontBar, &ui::Theme::FgColour, 1, "=  w "},
    {470, 405, gfx::kFontBar, &ui::Theme::FgColour, 1, "=  f "},
    {470, 420, gfx::kFontBar, &ui::Theme::FgColour, 1, "=  c "},
};

// The lines' tap targets: a line's text row and the key that chooses its scheme.
struct SchemeLineKey {
    int y;
    char key;
};
constexpr SchemeLineKey kSchemeLineKeys[] = {
    {360, '\r'}, {375, 's'}, {390, 'w'}, {405, 'f'}, {420, 'c'},
};
constexpr int kLineTargetLeft = 26, kLineTargetRight = 575, kLineAbove = 2, kLineBelow = 10;
// clang-format on

} // namespace

void ColourMenu() {
    // The colour menu asks its own keys: the main menu's lines above it take no taps meanwhile.
    runtime::RemoveKeyTargetsIn(0, 0, gfx::kWidth - 1, gfx::kHeight - 1);
    ClearMessagePanel();
    DrawRows(kMenuLines);
    ReturnSign(558, 360, ui::Colours().FgColour); // after "=  RETURN = "
    DrawRows(kMenuKeys);
    for (const SchemeLineKey& line : kSchemeLineKeys) {
        runtime::AddKeyTarget(kLineTargetLeft, line.y - kLineAbove, kLineTargetRight,
                              line.y + kLineBelow,
                              runtime::KeyPress{false, static_cast<uint8_t>(line.key)});
    }
    runtime::Line(0, 463, 639, 463, ui::Colours().FgColour);

    const std::string schemeKey = BlinkForKey({.x = 560,
                                               .y = 390,
                                               .font = gfx::kFontBar,
                                               .spacing = 0,
                                               .questionColour = ui::Colours().PromptColour1,
                                               .invertedColour = ui::Colours().PromptColour2,
                                               .eraseColour = ui::Colours().BgColour});
    runtime::Locate(27, 73);
    runtime::PrintText(schemeKey);

    // Only the lower-case letters and RETURN choose; "S", "x" and the like keep the roles.
    if (schemeKey.size() == 1) {
        ApplyScheme(schemeKey[0]);
    }
    ClearMessagePanel();
    ui::EnterMainMenu();
}

} // namespace app
