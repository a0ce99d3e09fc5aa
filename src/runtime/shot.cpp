// Shots of the screen for the headless mode: the picture as the display shows it (PNG), the
// characters the text cells show (TXT) and the kit texts drawn since the last ClearScreen (KIT).
#include <png.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "runtime/headless/headless_device.h"
#include "runtime/screen.h"
#include "runtime/shot.h"

namespace runtime {

using namespace gfx;

namespace {

constexpr int kCols = 80;
constexpr int kRows = 30;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// A cell shows the character last written there as long as every pixel its glyph set still has
// the glyph's colour, and that colour looks different from the background: a filled box or a
// fill over the cell erases it, a line through its empty pixels does not, and text printed again
// in the background colour (the pages' way of erasing) leaves a blank.
bool CellShowsCharacter(const Canvas& canvas, int row, int col) {
    const CellRecord& record = canvas.cells[row * kCols + col];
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
    text.reserve(kRows * (kCols + 1) * 2);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            if (CellShowsCharacter(canvas, row, col)) {
                text += CodeToUtf8(canvas.cells[row * kCols + col].code);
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

bool WritePicturePng(std::FILE* file, const uint8_t* pixels,
                     const std::array<uint8_t, 16>& palette) {
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<size_t>(kWidth) * kHeight * 3);
    std::array<uint32_t, 16> shown{};
    for (int i = 0; i < 16; ++i) {
        shown[i] = EgaRgb(palette[i]);
    }
    for (size_t i = 0; i < static_cast<size_t>(kWidth) * kHeight; ++i) {
        const uint32_t colour = shown[pixels[i] & 15];
        rgb.push_back(static_cast<png_byte>(colour >> 16));
        rgb.push_back(static_cast<png_byte>(colour >> 8));
        rgb.push_back(static_cast<png_byte>(colour));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written && std::fflush(file) == 0 && std::ferror(file) == 0;
}

void WritePicturePng(const std::filesystem::path& path, const uint8_t* pixels,
                     const std::array<uint8_t, 16>& palette) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file != nullptr && WritePicturePng(file, pixels, palette);
    const bool closed = file != nullptr && std::fclose(file) == 0;
    if (!written || !closed) {
        throw std::runtime_error("Bild kann nicht geschrieben werden: " + path.string());
    }
}

void WriteShot(const std::filesystem::path& dir, const std::string& name) {
    const Canvas& canvas = TheCanvas();
    WritePicturePng(dir / (name + ".png"), canvas.pixels.data(), canvas.palette);
    WriteTextFile(dir / (name + ".txt"), ShotText());
    WriteTextFile(dir / (name + ".kit"), ShotKit());
}

} // namespace runtime
