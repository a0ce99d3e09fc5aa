// The PNG writer of the canvas pictures: a 640 x 480 picture of palette indices with its palette
// of 6-bit EGA values becomes an RGB PNG, so that a saved page and a shot of the same screen are
// the same file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace gfx {

// Writes the picture (the low four bits of each index count) as a PNG into an open file; false
// when writing fails.
bool WritePicturePng(std::FILE* file, const uint8_t* pixels,
                     const std::array<uint8_t, 16>& palette);

// The same into the file at path (created or replaced); throws std::runtime_error with a German
// message when it cannot be written.
void WritePicturePng(const std::filesystem::path& path, const uint8_t* pixels,
                     const std::array<uint8_t, 16>& palette);

} // namespace gfx
