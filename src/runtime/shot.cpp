// Shots of the screen for the headless mode: the picture as the display shows it (PNG), the
// characters the text cells show (TXT) and the kit texts drawn since the last ClearScreen (KIT).
#include "runtime/shot.h"

#include <fstream>
#include <stdexcept>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "gfx/png.h"
#include "runtime/screen.h"

namespace runtime {

using namespace gfx;

namespace {

// A cell shows the character last written there as long as every pixel its glyph set still has
// the glyph's colour, and that colour looks different from the background: a filled box or a
// fill over the cell erases it, a line through its empty pixels does not, and text printed again
// in the background colour (the pages' way of erasing) leaves a blank.
bool CellShowsCharacter(const Canvas& canvas, int row, int col) {
    const CellRecord& record = canvas.cells[row * kTextCols + col];
    if (!record.written || record.code == 0) {
        return false;
    }
    const int colour = record.colour & 15;
    if (EgaRgb(canvas.palette[colour]) == EgaRgb(canvas.palette[0])) {
        return false;
    }
    const uint8_t* glyph = FixedGlyph(kCellHeight, record.code);
    if (glyph == nullptr) {
        return false;
    }
    for (int gy = 0; gy < kCellHeight; ++gy) {
        for (int gx = 0; gx < kCellWidth; ++gx) {
            if ((glyph[gy] & (0x80 >> gx)) != 0 &&
                canvas.At(col * kCellWidth + gx, row * kCellHeight + gy) != colour) {
                return false;
            }
        }
    }
    return true;
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        throw std::runtime_error("Datei kann nicht geschrieben werden: " + path.string());
    }
}

} // namespace

std::string ShotText() {
    const Canvas& canvas = TheCanvas();
    std::string text;
    text.reserve(kTextRows * (kTextCols + 1) * 2);
    for (int row = 0; row < kTextRows; ++row) {
        for (int col = 0; col < kTextCols; ++col) {
            if (CellShowsCharacter(canvas, row, col)) {
                text += CodeToUtf8(canvas.cells[row * kTextCols + col].code);
            } else {
                text += ' ';
            }
        }
        text += '\n';
    }
    return text;
}

std::string ShotKit() {
    std::string text;
    for (const KitLogEntry& entry : KitLog()) {
        // The round trip through the code page writes codes without a natural character (the
        // RETURN arrow head 7, the key arrows) as their usual Unicode characters.
        text += std::to_string(entry.x) + ' ' + std::to_string(entry.y) + ' ' +
                std::to_string(entry.font) + ' ' + std::to_string(entry.colour & 15) + ' ' +
                std::to_string(entry.spacing) + ' ' + FromCp437(ToCp437(entry.text)) + '\n';
    }
    return text;
}

void WriteShot(const std::filesystem::path& dir, const std::string& name) {
    const Canvas& canvas = TheCanvas();
    WritePicturePng(dir / (name + ".png"), canvas.pixels.data(), canvas.palette);
    WriteTextFile(dir / (name + ".txt"), ShotText());
    WriteTextFile(dir / (name + ".kit"), ShotKit());
}

} // namespace runtime
