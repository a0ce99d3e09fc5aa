// The colour menu: chooses one of the colour schemes (ui/theme.h).
#pragma once

namespace app {

// The colour menu in the message panel of the main menu; ends by entering the main menu.
[[noreturn]] void ColourMenu();

} // namespace app
