// Reading of BDF bitmap fonts (the text form that pcf2bdf makes of the X11 PCF fonts).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace fonttool {

struct BdfGlyph {
    int encoding = -1;
    int advance = 0;               // DWIDTH x
    int width = 0, height = 0;     // BBX
    int xOffset = 0, yOffset = 0;  // BBX: left edge and bottom row relative to the origin
    std::vector<std::string> rows; // top row first, '#' set and '.' clear, `width` long
};

struct BdfFont {
    int ascent = 0, descent = 0;
    std::map<int, BdfGlyph> glyphs; // by encoding
};

// Reads PATH; on failure returns false and says why in *error.
bool ReadBdf(const std::string& path, BdfFont* font, std::string* error);

} // namespace fonttool
