// Reading of gzipped PSF1 console fonts (the format of Debian's console-data package): a
// two-byte magic 0x36 0x04, a mode byte (bit 0: 512 glyphs, bit 1: a Unicode table follows),
// the glyph height, then one byte per glyph row, 8 pixels wide, bit 7 leftmost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fonttool {

struct PsfFont {
    int height = 0;
    std::vector<std::vector<uint8_t>> glyphs; // glyph index -> rows
};

// Reads PATH (gzip or plain); on failure returns false and says why in *error.
bool ReadPsf1(const std::string& path, PsfFont* font, std::string* error);

} // namespace fonttool
