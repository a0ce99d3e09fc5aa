// PSF1 reader on top of zlib's gzip stream (which also reads files that are not compressed).
#include "psf_reader.h"

#include <zlib.h>

namespace fonttool {

namespace {

// Appends the unpacked contents to *bytes without clearing it first; a failed read leaves the
// chunks already added.
bool ReadAll(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        *error = "cannot open " + path;
        return false;
    }
    uint8_t buffer[16384];
    for (;;) {
        const int got = gzread(file, buffer, sizeof buffer);
        // gzread returns a negative count on error and 0 at the end of the data, so the two need
        // separate exits.
        if (got < 0) {
            *error = "cannot decompress " + path;
            gzclose(file);
            return false;
        }
        if (got == 0) {
            break;
        }
        bytes->insert(bytes->end(), buffer, buffer + got);
    }
    gzclose(file);
    return true;
}

} // namespace

bool ReadPsf1(const std::string& path, PsfFont* font, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!ReadAll(path, &bytes, error)) {
        return false;
    }
    // The size test comes first so that the four header bytes can be indexed.
    if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04) {
        *error = path + " is not a PSF1 font";
        return false;
    }
    const int count = (bytes[2] & 1) ? 512 : 256;
    const int height = bytes[3];
    // With 256 glyphs of 16 rows, at least 4 + 4096 = 4100 bytes are needed. Extra bytes, such as
    // a Unicode table, are accepted and ignored.
    if (height <= 0 || bytes.size() < 4 + static_cast<size_t>(count) * height) {
        *error = path + " is shorter than its header says";
        return false;
    }
    // *font is untouched until every check has passed.
    font->height = height;
    font->glyphs.assign(count, {});
    for (int i = 0; i < count; ++i) {
        // At height 16, glyph 65 starts at byte 4 + 65 * 16 = 1044.
        const auto first = bytes.begin() + 4 + static_cast<ptrdiff_t>(i) * height;
        font->glyphs[i].assign(first, first + height);
    }
    return true;
}

} // namespace fonttool
