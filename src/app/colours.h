// The five colour schemes and the colour menu.
#pragma once

namespace app {

// Applies the scheme of a key: '\r' (full colours), 's', 'w', 'f', 'c'. Returns false and
// changes nothing for any other key.
bool ApplyScheme(char key);

// The colour menu in the message panel of the main menu; ends by entering the main menu.
[[noreturn]] void ColourMenu();

} // namespace app
