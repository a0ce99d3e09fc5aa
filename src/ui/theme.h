// The colour schemes: five tables of the eighteen colour roles, and setting one of them (which
// also gives the page export's notice the prompt line's colours). The colour menu that chooses
// among them is a page of the main menu.
#pragma once

namespace ui {

// Applies the scheme of a key: '\r' (full colours), 's', 'w', 'f', 'c'. Returns false and
// changes nothing for any other key.
bool ApplyScheme(char key);

} // namespace ui
