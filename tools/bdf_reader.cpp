// BDF reader: only what the kit needs (font ascent and descent, per glyph its encoding, advance,
// bounding box and bitmap).
#include "bdf_reader.h"

#include <fstream>
#include <sstream>

namespace fonttool {

namespace {

// Unpacks four pixels per hex digit, the highest bit leftmost. Digits past `width` are padding and
// are not looked at; a row with too few digits, or a non-hex character among those needed, gives
// false.
bool HexRow(const std::string& hex, int width, std::string* row) {
    row->assign(width, '.');
    for (int x = 0; x < width; ++x) {
        const size_t digit = static_cast<size_t>(x / 4);
        if (digit >= hex.size()) {
            return false;
        }
        const char c = hex[digit];
        int value = 0;
        if (c >= '0' && c <= '9') {
            value = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            value = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            value = c - 'a' + 10;
        } else {
            return false;
        }
        // For "A0" and width 3, A is binary 1010: masks 8, 4 and 2 give "#.#".
        if (value & (8 >> (x % 4))) {
            (*row)[x] = '#';
        }
    }
    return true;
}

} // namespace

// Glyphs go into *font as they are completed, so after a failure it can already hold the earlier
// ones.
bool ReadBdf(const std::string& path, BdfFont* font, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot open " + path;
        return false;
    }
    std::string line;
    BdfGlyph glyph;
    int lineNumber = 0;
    const auto fail = [&](const std::string& what) {
        *error = path + ":" + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "FONT_ASCENT") {
            words >> font->ascent;
        } else if (keyword == "FONT_DESCENT") {
            words >> font->descent;
        } else if (keyword == "STARTCHAR") {
            // Rows are appended below, so each glyph must start from an empty one.
            glyph = BdfGlyph{};
        } else if (keyword == "ENCODING") {
            words >> glyph.encoding;
        } else if (keyword == "DWIDTH") {
            words >> glyph.advance;
        } else if (keyword == "BBX") {
            words >> glyph.width >> glyph.height >> glyph.xOffset >> glyph.yOffset;
            // A missing or non-numeric field also fails here, before the sizes are used to read
            // the bitmap.
            if (!words || glyph.width < 0 || glyph.height < 0) {
                return fail("bad BBX");
            }
        } else if (keyword == "BITMAP") {
            // BBX must come before BITMAP, as its height says how many lines are taken as rows
            // without a keyword check.
            for (int r = 0; r < glyph.height; ++r) {
                std::string hex, row;
                if (!std::getline(in, hex)) {
                    return fail("bitmap ends early");
                }
                ++lineNumber;
                if (!HexRow(hex, glyph.width, &row)) {
                    return fail("bad bitmap row");
                }
                glyph.rows.push_back(row);
            }
        } else if (keyword == "ENDCHAR") {
            // Glyphs with a negative or absent encoding are left out; a repeated encoding keeps
            // the last glyph.
            if (glyph.encoding >= 0) {
                font->glyphs[glyph.encoding] = glyph;
            }
        }
    }
    if (font->glyphs.empty()) {
        *error = path + " holds no glyphs";
        return false;
    }
    return true;
}

} // namespace fonttool
