// The canvas picture as an RGB PNG, written through libpng's simplified interface.
#include "gfx/png.h"

#include <png.h>

#include <stdexcept>
#include <vector>

#include "gfx/canvas.h"

namespace gfx {

// Leaves the file open for the caller to close; pixels must hold kWidth * kHeight indices, row by
// row from the top.
bool WritePicturePng(std::FILE* file, const uint8_t* pixels,
                     const std::array<uint8_t, 16>& palette) {
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<size_t>(kWidth) * kHeight * 3);
    std::array<uint32_t, 16> shown{};
    // Converting the 16 palette entries first saves an EgaRgb call per pixel.
    for (int i = 0; i < 16; ++i) {
        shown[i] = EgaRgb(palette[i]);
    }
    for (size_t i = 0; i < static_cast<size_t>(kWidth) * kHeight; ++i) {
        const uint32_t colour = shown[pixels[i] & 15];
        // The casts keep the low byte, so a colour of 0xAA5500 goes out as AA, 55, 00, the order
        // PNG_FORMAT_RGB expects.
        rgb.push_back(static_cast<png_byte>(colour >> 16));
        rgb.push_back(static_cast<png_byte>(colour >> 8));
        rgb.push_back(static_cast<png_byte>(colour));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGB;
    // Row stride 0 tells libpng the rows are packed without padding, as rgb is filled.
    const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written && std::fflush(file) == 0 && std::ferror(file) == 0;
}

void WritePicturePng(const std::filesystem::path& path, const uint8_t* pixels,
                     const std::array<uint8_t, 16>& palette) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file != nullptr && WritePicturePng(file, pixels, palette);
    // Tests file, not written, so that the handle is closed even after a failed write.
    const bool closed = file != nullptr && std::fclose(file) == 0;
    if (!written || !closed) {
        throw std::runtime_error("Bild kann nicht geschrieben werden: " + path.string());
    }
}

} // namespace gfx
