// Code page 437: mapping between UTF-8 source texts and the one-byte codes the fonts draw.
// Bytes below 32 in a source text stand for the code itself, so codes without a natural
// character are written with the named constants below.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gfx {

std::string ToCp437(std::string_view utf8);
std::string FromCp437(std::string_view codes); // the usual Unicode character for each code
std::string CodeToUtf8(uint8_t code);

// Glyphs with no natural character in the pages' texts.
inline constexpr char kGlyphReturnHead[] = "\x07"; // head of the RETURN arrow
inline constexpr char kGlyphRecord[] = "\x0d";     // sign after the brand name (font 31)
inline constexpr char kGlyphVersion[] = "\x0e";    // sign leading the version label
inline constexpr char kGlyphKeyFrame[] = "\x12";   // key frame around an arrow (font 31)
inline constexpr char kGlyphKeyUp[] = "\x15";      // 7 x 7 key arrows of font 31
inline constexpr char kGlyphKeyDown[] = "\x16";
inline constexpr char kGlyphKeyRight[] = "\x17";
inline constexpr char kGlyphKeyLeft[] = "\x18";
inline constexpr char kGlyphBoldRight[] = "┼"; // code 197, drawn as a bold right arrow

} // namespace gfx
