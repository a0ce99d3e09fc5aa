// Build-time font converter. It turns Debian's bitmap fonts into C++ glyph tables for the kit:
//
//   font_converter fixed OUT.cpp {--base HEIGHT FILE PACKAGE}... {--take HEIGHT CODE FILE PACKAGE
//   GLYPH}...
//     The fixed code page 437 fonts (8 x HEIGHT). Each --base font gives all 256 codes in its
//     own order; each --take replaces one code by a glyph of another font.
//
//   font_converter proportional OUT.cpp --font N --bdf BDF --source NAME PACKAGE
//                  --fallback PSF PACKAGE --plan fonts/fontN.txt
//     A proportional font from a screen font (BDF, converted from the PCF by pcf2bdf), with the
//     metrics and our own glyphs of the plan (see fonts/README.md).
//
// Every generated glyph carries a comment naming the file and the package it came from.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "proportional.h"
#include "psf_reader.h"

namespace fonttool {

namespace {

struct FixedSource {
    std::string file, package;
    int glyph = 0;
};

struct FixedFont {
    int height = 0;
    std::vector<std::vector<uint8_t>> rows = std::vector<std::vector<uint8_t>>(256);
    std::vector<FixedSource> sources = std::vector<FixedSource>(256);
};

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool LoadPsf(const std::string& path, int height, PsfFont* font) {
    std::string error;
    if (!ReadPsf1(path, font, &error)) {
        std::cerr << "font_converter: " << error << "\n";
        return false;
    }
    if (font->height != height) {
        std::cerr << "font_converter: " << path << " has glyph height " << font->height
                  << ", expected " << height << "\n";
        return false;
    }
    return true;
}

int RunFixed(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: font_converter fixed OUT.cpp --base ... --take ...\n";
        return 2;
    }
    const std::string outPath = argv[2];
    std::map<int, FixedFont> fonts;
    for (int i = 3; i < argc;) {
        const std::string option = argv[i];
        if (option == "--base" && i + 3 < argc) {
            const int height = std::atoi(argv[i + 1]);
            PsfFont psf;
            if (!LoadPsf(argv[i + 2], height, &psf)) {
                return 1;
            }
            FixedFont& font = fonts[height];
            font.height = height;
            for (int code = 0; code < 256; ++code) {
                font.rows[code] = psf.glyphs[code];
                font.sources[code] = {BaseName(argv[i + 2]), argv[i + 3], code};
            }
            i += 4;
        } else if (option == "--take" && i + 5 < argc) {
            const int height = std::atoi(argv[i + 1]);
            const int code = std::atoi(argv[i + 2]);
            const int glyph = std::atoi(argv[i + 5]);
            PsfFont psf;
            if (!LoadPsf(argv[i + 3], height, &psf)) {
                return 1;
            }
            if (fonts.count(height) == 0 || code < 0 || code > 255 || glyph < 0 ||
                glyph >= static_cast<int>(psf.glyphs.size())) {
                std::cerr << "font_converter: --take needs a --base of height " << height
                          << " first and a code and glyph in range\n";
                return 2;
            }
            FixedFont& font = fonts[height];
            font.rows[code] = psf.glyphs[glyph];
            font.sources[code] = {BaseName(argv[i + 3]), argv[i + 4], glyph};
            i += 6;
        } else {
            std::cerr << "font_converter: unexpected argument " << option << "\n";
            return 2;
        }
    }

    std::ostringstream out;
    out << "// Generated at build time by tools/font_converter from Debian console fonts; do not\n"
           "// edit. The fixed 8-pixel-wide code page 437 fonts of the kit and the cell text: one\n"
           "// byte per glyph row, bit 7 the leftmost pixel. Each row names the font file, its\n"
           "// Debian package and the glyph index the code was taken from.\n"
           "#include <cstdint>\n\n#include \"gfx/kit.h\"\n\nnamespace gfx {\n\nnamespace "
           "{\n\n";
    for (const auto& [height, font] : fonts) {
        out << "// clang-format off\n// 8 x " << height << ": rows top to bottom; code, source.\n";
        out << "constexpr uint8_t kFixed" << height << "[256][" << height << "] = {\n";
        for (int code = 0; code < 256; ++code) {
            out << "    {";
            for (int row = 0; row < height; ++row) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", font.rows[code][row]);
                out << (row ? "," : "") << hex;
            }
            const FixedSource& source = font.sources[code];
            out << "},  // " << code << ": " << source.file << " (" << source.package << ") glyph "
                << source.glyph << "\n";
        }
        out << "};\n// clang-format on\n\n";
    }
    out << "} // namespace\n\n"
           "const uint8_t* FixedGlyph(int height, uint8_t code) {\n"
           "    switch (height) {\n";
    for (const auto& entry : fonts) {
        out << "    case " << entry.first << ": return kFixed" << entry.first << "[code];\n";
    }
    out << "    default: return nullptr;\n    }\n}\n\n} // namespace gfx\n";

    std::ofstream file(outPath, std::ios::binary);
    file << out.str();
    if (!file) {
        std::cerr << "font_converter: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}

} // namespace

} // namespace fonttool

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "fixed") {
        return fonttool::RunFixed(argc, argv);
    }
    if (mode == "proportional") {
        return fonttool::RunProportional(argc, argv);
    }
    std::cerr << "usage: font_converter fixed|proportional ...\n";
    return 2;
}
