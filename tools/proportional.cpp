// Conversion of one proportional kit font. Every code page 437 code gets its glyph from, in this
// order: our own drawing in the plan file, the screen font (by the code's Latin-1 character), or
// the fixed console font (codes no page prints in this font, so that every code still draws
// something legible). The glyph is then placed into the kit's line: `ascent` rows above the
// baseline, the rest below. Screen-font glyphs taller than the line are fitted by dropping rows:
// below the baseline the first descender row, above it a blank row between an accent and its
// letter. A glyph that cannot be fitted so stops the build.
#include "proportional.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bdf_reader.h"
#include "gfx/cp437.h"
#include "psf_reader.h"

namespace fonttool {

namespace {

struct Adjust {
    int advance = -1; // -1: keep
    int shift = 0;
    int tighten = 0; // columns taken off the advance (and off the left bearing while there is one)
    int widen = 0;   // columns added to the advance (right bearing)
};

struct OwnGlyph {
    std::vector<std::string> rows;
    std::string description;
    int line = 0;
};

struct Plan {
    std::string path;
    int lineHeight = 0;
    int ascent = 0;
    int lastCode = 255;
    std::map<int, Adjust> adjust;
    std::map<int, OwnGlyph> own;
};

// One finished glyph: exactly lineHeight rows of '#' and '.', at least `advance` wide.
struct Cell {
    int advance = 0;
    std::vector<std::string> rows;
    std::string source;
};

bool Fail(const std::string& message) {
    std::cerr << "font_converter: " << message << "\n";
    return false;
}

std::string Basename(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Unicode scalar of a UTF-8 string holding one character (0 when it does not).
char32_t DecodeOne(const std::string& utf8) {
    if (utf8.empty()) {
        return 0;
    }
    const auto lead = static_cast<uint8_t>(utf8[0]);
    if (lead < 0x80) {
        return utf8.size() == 1 ? lead : 0;
    }
    size_t length = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    }
    if (length == 0 || utf8.size() != length) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        c = (c << 6) | (static_cast<uint8_t>(utf8[k]) & 0x3F);
    }
    return c;
}

// A code in a plan: "space", "0xNN" (the code itself) or one character in UTF-8.
int ParseCode(const std::string& token) {
    if (token == "space") {
        return 32;
    }
    if (token.size() > 2 && token[0] == '0' && token[1] == 'x') {
        char* end = nullptr;
        const long value = std::strtol(token.c_str() + 2, &end, 16);
        return (*end == '\0' && value >= 0 && value <= 255) ? static_cast<int>(value) : -1;
    }
    const std::string codes = gfx::ToCp437(token);
    return codes.size() == 1 ? static_cast<uint8_t>(codes[0]) : -1;
}

bool ReadPlan(const std::string& path, Plan* plan) {
    std::ifstream in(path);
    if (!in) {
        return Fail("cannot open " + path);
    }
    plan->path = path;
    std::string line;
    int lineNumber = 0;
    const auto bad = [&](const std::string& what) {
        return Fail(path + ":" + std::to_string(lineNumber) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') {
            continue;
        }
        if (keyword == "line-height") {
            words >> plan->lineHeight;
        } else if (keyword == "ascent") {
            words >> plan->ascent;
        } else if (keyword == "last-code") {
            words >> plan->lastCode;
        } else if (keyword == "advance" || keyword == "shift") {
            std::string token;
            int value = 0;
            words >> token >> value;
            const int code = ParseCode(token);
            if (!words || code < 0) {
                return bad("expected a character and a number");
            }
            (keyword == "advance" ? plan->adjust[code].advance : plan->adjust[code].shift) = value;
        } else if (keyword == "tighten" || keyword == "widen") {
            std::string characters;
            words >> characters;
            const std::string codes = gfx::ToCp437(characters);
            if (codes.empty()) {
                return bad("expected characters");
            }
            for (const char c : codes) {
                Adjust& adjust = plan->adjust[static_cast<uint8_t>(c)];
                ++(keyword == "tighten" ? adjust.tighten : adjust.widen);
            }
        } else if (keyword == "glyph") {
            std::string token;
            words >> token;
            const int code = ParseCode(token);
            if (code < 0) {
                return bad("expected a code after 'glyph'");
            }
            if (plan->lineHeight <= 0) {
                return bad("'line-height' must come before the glyphs");
            }
            OwnGlyph glyph;
            std::getline(words, glyph.description);
            glyph.line = lineNumber;
            for (int r = 0; r < plan->lineHeight; ++r) {
                std::string rowLine, row;
                if (!std::getline(in, rowLine)) {
                    return bad("glyph rows end early");
                }
                ++lineNumber;
                std::istringstream(rowLine) >> row;
                if (row.empty() || row.find_first_not_of("#.") != std::string::npos) {
                    return bad("a glyph row holds only '#' and '.'");
                }
                if (!glyph.rows.empty() && row.size() != glyph.rows[0].size()) {
                    return bad("all rows of a glyph have the same width");
                }
                glyph.rows.push_back(row);
            }
            if (plan->own.count(code) != 0) {
                return bad("glyph drawn twice");
            }
            plan->own[code] = glyph;
        } else {
            return bad("unknown keyword '" + keyword + "'");
        }
    }
    if (plan->lineHeight <= 0 || plan->ascent <= 0 || plan->ascent > plan->lineHeight ||
        plan->lastCode < 32 || plan->lastCode > 255) {
        return Fail(path + ": needs line-height, ascent (1 to line-height) and last-code");
    }
    return true;
}

bool HasInk(const std::string& row) {
    return row.find('#') != std::string::npos;
}

// Places a screen-font glyph into the line; false when it cannot be made to fit.
bool FitBdfGlyph(const BdfGlyph& glyph, const Plan& plan, Cell* cell, std::string* note) {
    const int height = plan.lineHeight;
    int xOffset = glyph.xOffset;
    if (xOffset < 0) {
        *note += ", moved right by " + std::to_string(-xOffset);
        xOffset = 0;
    }
    const int width = std::max(glyph.advance, xOffset + glyph.width);
    const std::string blank(static_cast<size_t>(std::max(width, 1)), '.');
    // A tall grid that holds the line and the whole glyph; `top` is the line's first row in it.
    const int glyphTop = plan.ascent - (glyph.yOffset + glyph.height);
    const int first = std::min(0, glyphTop);
    const int last = std::max(height, glyphTop + glyph.height);
    std::vector<std::string> grid(static_cast<size_t>(last - first), blank);
    for (int r = 0; r < glyph.height; ++r) {
        for (int c = 0; c < glyph.width; ++c) {
            if (glyph.rows[r][c] == '#') {
                grid[glyphTop + r - first][xOffset + c] = '#';
            }
        }
    }
    const int top = -first;
    const int baseline = top + plan.ascent; // first row below the baseline
    // Below the line: drop the first descender row until the glyph ends inside the line.
    int dropped = 0;
    for (;;) {
        int lowest = -1;
        for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
            if (HasInk(grid[r])) {
                lowest = r;
            }
        }
        if (lowest < top + height) {
            break;
        }
        if (lowest <= baseline) {
            return false;
        }
        grid.erase(grid.begin() + baseline);
        grid.push_back(blank);
        ++dropped;
    }
    if (dropped > 0) {
        *note += ", " + std::to_string(dropped) + " descender row(s) dropped";
    }
    // Above the line: drop the blank row between an accent and its letter.
    dropped = 0;
    for (;;) {
        int highest = static_cast<int>(grid.size());
        for (int r = static_cast<int>(grid.size()) - 1; r >= 0; --r) {
            if (HasInk(grid[r])) {
                highest = r;
            }
        }
        if (highest >= top) {
            break;
        }
        int gap = -1;
        for (int r = highest + 1; r < baseline; ++r) {
            if (!HasInk(grid[r])) {
                gap = r;
                break;
            }
        }
        if (gap < 0) {
            return false;
        }
        grid.erase(grid.begin() + gap);
        grid.insert(grid.begin(), blank);
        ++dropped;
    }
    if (dropped > 0) {
        *note += ", " + std::to_string(dropped) + " row(s) between accent and letter dropped";
    }
    cell->advance = glyph.advance;
    cell->rows.assign(grid.begin() + top, grid.begin() + top + height);
    return true;
}

// A console-font glyph cut to the line: the rows beyond the line height are taken off, half at
// the top, half at the bottom.
Cell FixedCell(const std::vector<uint8_t>& bytes, int height) {
    Cell cell;
    cell.advance = 8;
    const int extra = static_cast<int>(bytes.size()) - height;
    const int skip = extra > 0 ? (extra + 1) / 2 : 0;
    for (int r = 0; r < height; ++r) {
        std::string row(8, '.');
        const int source = r + skip;
        if (source >= 0 && source < static_cast<int>(bytes.size())) {
            for (int c = 0; c < 8; ++c) {
                if (bytes[source] & (0x80 >> c)) {
                    row[c] = '#';
                }
            }
        }
        cell.rows.push_back(row);
    }
    return cell;
}

// Applies the plan's advance changes to a glyph.
void ApplyAdjust(const Adjust& adjust, Cell* cell) {
    const auto shiftBy = [cell](int dx) {
        for (std::string& row : cell->rows) {
            if (dx > 0) {
                row = std::string(static_cast<size_t>(dx), '.') + row;
            } else if (dx < 0) {
                const size_t n = std::min(row.size(), static_cast<size_t>(-dx));
                row.erase(0, n);
                if (row.empty()) {
                    row = ".";
                }
            }
        }
    };
    for (int k = 0; k < adjust.tighten; ++k) {
        bool leftBearing = true;
        for (const std::string& row : cell->rows) {
            if (!row.empty() && row[0] == '#') {
                leftBearing = false;
            }
        }
        if (leftBearing) {
            shiftBy(-1);
        }
        --cell->advance;
    }
    cell->advance += adjust.widen;
    if (adjust.advance >= 0) {
        cell->advance = adjust.advance;
    }
    shiftBy(adjust.shift);
}

std::string Hex(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

// A printable name of a code for the comments of the generated source.
std::string CodeName(int code) {
    std::string name = Hex(code);
    if (code >= 32 && code != 127) {
        const std::string utf8 = gfx::CodeToUtf8(static_cast<uint8_t>(code));
        if (utf8 != "\\") {
            name += " " + utf8;
        } else {
            name += " backslash";
        }
    }
    return name;
}

bool Emit(const std::string& outPath, int fontNumber, const Plan& plan,
          const std::vector<Cell>& cells, const std::string& header) {
    std::ostringstream rows, table;
    int offset = 0;
    for (int code = 0; code < 256; ++code) {
        const Cell& cell = cells[code];
        int height = 0;
        int inkWidth = 0;
        for (int r = 0; r < static_cast<int>(cell.rows.size()); ++r) {
            const size_t right = cell.rows[r].find_last_of('#');
            if (right != std::string::npos) {
                height = r + 1;
                inkWidth = std::max(inkWidth, static_cast<int>(right) + 1);
            }
        }
        const int bytesPerRow = (inkWidth + 7) / 8;
        if (height == 0) {
            table << "    {" << cell.advance << ", 0, 0, nullptr},  // " << CodeName(code) << ": "
                  << cell.source << "\n";
            continue;
        }
        rows << "    // " << CodeName(code) << ": " << cell.source << "\n    ";
        for (int r = 0; r < height; ++r) {
            for (int b = 0; b < bytesPerRow; ++b) {
                int value = 0;
                for (int c = 0; c < 8; ++c) {
                    const size_t column = static_cast<size_t>(b * 8 + c);
                    if (column < cell.rows[r].size() && cell.rows[r][column] == '#') {
                        value |= 0x80 >> c;
                    }
                }
                rows << Hex(value) << ",";
            }
        }
        rows << "\n";
        table << "    {" << cell.advance << ", " << height << ", " << bytesPerRow << ", kRows + "
              << offset << "},  // " << CodeName(code) << "\n";
        offset += height * bytesPerRow;
    }
    std::ostringstream out;
    out << header << "#include <cstdint>\n\n#include \"gfx/kit.h\"\n\nnamespace gfx {\n\n"
        << "namespace {\n\n// clang-format off\n"
        << "// Glyph rows, top row first, bit 7 of each row's first byte the leftmost pixel; the\n"
        << "// comment above each glyph names where it came from.\n"
        << "constexpr uint8_t kRows[] = {\n"
        << rows.str() << "};\n\n"
        << "// Advance width, rows stored, bytes per row, first row.\n"
        << "constexpr KitGlyph kGlyphs[256] = {\n"
        << table.str() << "};\n// clang-format on\n\n"
        << "} // namespace\n\n"
        << "const KitFont& Font" << fontNumber << "() {\n"
        << "    static constexpr KitFont kFont{" << plan.lineHeight << ", " << plan.lastCode
        << ", kGlyphs};\n    return kFont;\n}\n\n} // namespace gfx\n";
    std::ofstream file(outPath, std::ios::binary);
    file << out.str();
    if (!file) {
        return Fail("cannot write " + outPath);
    }
    return true;
}

// All glyphs as text, for looking at a font without running the program: per code its source,
// then its rows with the advance marked by '|'.
bool WritePreview(const std::string& path, int fontNumber, const std::vector<Cell>& cells) {
    std::ofstream out(path);
    out << "Kit font " << fontNumber << "\n";
    for (int code = 0; code < 256; ++code) {
        const Cell& cell = cells[code];
        out << "\n"
            << CodeName(code) << "  advance " << cell.advance << "  " << cell.source << "\n";
        for (const std::string& row : cell.rows) {
            std::string shown = row;
            if (static_cast<int>(shown.size()) < cell.advance) {
                shown.append(static_cast<size_t>(cell.advance) - shown.size(), '.');
            }
            const size_t split = static_cast<size_t>(cell.advance);
            out << shown.substr(0, split) << '|' << shown.substr(split) << "\n";
        }
    }
    return static_cast<bool>(out) || Fail("cannot write " + path);
}

} // namespace

int RunProportional(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: font_converter proportional OUT.cpp --font N --bdf BDF --source NAME "
                     "PACKAGE --fallback PSF PACKAGE --plan PLAN\n";
        return 2;
    }
    const std::string outPath = argv[2];
    int fontNumber = 0;
    std::string bdfPath, sourceName, sourcePackage, fallbackPath, fallbackPackage, planPath;
    std::string previewPath;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        const auto has = [&](int count) { return i + count < argc; };
        if (option == "--font" && has(1)) {
            fontNumber = std::atoi(argv[++i]);
        } else if (option == "--bdf" && has(1)) {
            bdfPath = argv[++i];
        } else if (option == "--source" && has(2)) {
            sourceName = argv[++i];
            sourcePackage = argv[++i];
        } else if (option == "--fallback" && has(2)) {
            fallbackPath = argv[++i];
            fallbackPackage = argv[++i];
        } else if (option == "--plan" && has(1)) {
            planPath = argv[++i];
        } else if (option == "--preview" && has(1)) {
            previewPath = argv[++i];
        } else {
            std::cerr << "font_converter: unexpected argument " << option << "\n";
            return 2;
        }
    }
    Plan plan;
    if (fontNumber < 30 || !ReadPlan(planPath, &plan)) {
        return 1;
    }
    BdfFont bdf;
    std::string error;
    if (!ReadBdf(bdfPath, &bdf, &error)) {
        std::cerr << "font_converter: " << error << "\n";
        return 1;
    }
    PsfFont fallback;
    if (!ReadPsf1(fallbackPath, &fallback, &error)) {
        std::cerr << "font_converter: " << error << "\n";
        return 1;
    }
    const std::string planName = "fonts/" + Basename(planPath);
    std::vector<Cell> cells(256);
    bool misfits = false;
    for (int code = 0; code < 256; ++code) {
        Cell& cell = cells[code];
        if (code == 0 || code > plan.lastCode) {
            cell.rows.assign(plan.lineHeight, ".");
            cell.source = code == 0 ? "no glyph" : "beyond the last code, never drawn";
            continue;
        }
        const auto own = plan.own.find(code);
        const char32_t unicode = DecodeOne(gfx::CodeToUtf8(static_cast<uint8_t>(code)));
        if (own != plan.own.end()) {
            cell.rows = own->second.rows;
            cell.advance = static_cast<int>(own->second.rows[0].size());
            cell.source = "drawn by us, " + planName + " line " + std::to_string(own->second.line);
        } else if (unicode >= 0x20 && unicode <= 0xFF && bdf.glyphs.count(unicode) != 0) {
            std::string note;
            if (!FitBdfGlyph(bdf.glyphs.at(unicode), plan, &cell, &note)) {
                std::cerr << "font_converter: " << CodeName(code) << " of " << sourceName
                          << " does not fit the line of font " << fontNumber << "; draw it in "
                          << planName << "\n";
                misfits = true;
                continue;
            }
            char unicodeName[16];
            std::snprintf(unicodeName, sizeof unicodeName, "U+%04X",
                          static_cast<unsigned>(unicode));
            cell.source = sourceName + " (" + sourcePackage + ") " + unicodeName + note;
        } else if (code < static_cast<int>(fallback.glyphs.size())) {
            cell = FixedCell(fallback.glyphs[code], plan.lineHeight);
            cell.source = Basename(fallbackPath) + " (" + fallbackPackage + ") glyph " +
                          std::to_string(code) + ", a code no page prints in this font";
        }
        const auto adjust = plan.adjust.find(code);
        if (adjust != plan.adjust.end()) {
            ApplyAdjust(adjust->second, &cell);
            cell.source += ", advance set by " + planName;
        }
        if (cell.advance < 0) {
            cell.advance = 0;
        }
    }
    if (misfits) {
        return 1;
    }
    if (!previewPath.empty() && !WritePreview(previewPath, fontNumber, cells)) {
        return 1;
    }
    std::ostringstream header;
    header << "// Generated at build time by tools/font_converter; do not edit.\n// Kit font "
           << fontNumber << ": line height " << plan.lineHeight << ", " << plan.ascent
           << " rows above the baseline, codes 0 to " << plan.lastCode << ".\n// Built from "
           << sourceName << " (Debian package " << sourcePackage << "), our own glyphs and\n"
           << "// metrics in " << planName << ", and for the codes no page prints in this font\n"
           << "// " << Basename(fallbackPath) << " (Debian package " << fallbackPackage << ").\n";
    return Emit(outPath, fontNumber, plan, cells, header.str()) ? 0 : 1;
}

} // namespace fonttool
