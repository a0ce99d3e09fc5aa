# Font glyph tables generated at build time from Debian's font packages by our converter in
# tools/. Sets GS_FONT_SOURCES and GS_FONT_INCLUDE_DIR for the core library.
#
# Fixed 8-pixel-wide code page 437 fonts (package console-data):
# - 8 x 16: default8x16, the VGA font in code page 437 order.
# - 8 x 14 and 8 x 8: cp865-8x14 and cp865-8x8. Code page 865 differs from 437 only at codes
#   155, 157 and 175 (o slash, O slash, currency sign instead of cent, yen, right guillemet);
#   those three come from the code page 850 fonts of the same design, where cent, yen and the
#   right guillemet sit at 189, 190 and 175.

set(GS_CONSOLEFONT_DIR /usr/share/consolefonts CACHE PATH "Folder of Debian's console fonts")

set(GS_FONT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(GS_FONT_INCLUDE_DIR ${GS_FONT_GENERATED_DIR})
file(MAKE_DIRECTORY ${GS_FONT_GENERATED_DIR})

# Fails the configuration with a message naming the Debian package that ships FILE.
function(gs_require_font_file path package)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "Font file ${path} is missing. Install the Debian package "
                        "'${package}' (apt-get install ${package}) or point the cache "
                        "variables GS_CONSOLEFONT_DIR / GS_XFONTS_75DPI_DIR at its fonts.")
  endif()
endfunction()

set(GS_FIXED16 ${GS_CONSOLEFONT_DIR}/default8x16.psf.gz)
set(GS_FIXED14 ${GS_CONSOLEFONT_DIR}/cp865-8x14.psf.gz)
set(GS_FIXED14_850 ${GS_CONSOLEFONT_DIR}/cp850-8x14.psf.gz)
set(GS_FIXED8 ${GS_CONSOLEFONT_DIR}/cp865-8x8.psf.gz)
set(GS_FIXED8_850 ${GS_CONSOLEFONT_DIR}/cp850-8x8.psf.gz)
foreach(font IN ITEMS ${GS_FIXED16} ${GS_FIXED14} ${GS_FIXED14_850} ${GS_FIXED8} ${GS_FIXED8_850})
  gs_require_font_file(${font} console-data)
endforeach()

# The converter is a host program; it reads fonts with zlib.
add_executable(font_converter tools/font_converter.cpp tools/psf_reader.cpp)
target_link_libraries(font_converter PRIVATE ZLIB::ZLIB)

set(GS_FIXED_FONT_SOURCE ${GS_FONT_GENERATED_DIR}/fonts_fixed.cpp)
add_custom_command(
  OUTPUT ${GS_FIXED_FONT_SOURCE}
  COMMAND font_converter fixed ${GS_FIXED_FONT_SOURCE}
          --base 16 ${GS_FIXED16} console-data
          --base 14 ${GS_FIXED14} console-data
          --take 14 155 ${GS_FIXED14_850} console-data 189
          --take 14 157 ${GS_FIXED14_850} console-data 190
          --take 14 175 ${GS_FIXED14_850} console-data 175
          --base 8 ${GS_FIXED8} console-data
          --take 8 155 ${GS_FIXED8_850} console-data 189
          --take 8 157 ${GS_FIXED8_850} console-data 190
          --take 8 175 ${GS_FIXED8_850} console-data 175
  DEPENDS font_converter ${GS_FIXED16} ${GS_FIXED14} ${GS_FIXED14_850} ${GS_FIXED8}
          ${GS_FIXED8_850}
  COMMENT "Converting the fixed code page 437 console fonts"
  VERBATIM)

set(GS_FONT_SOURCES ${GS_FIXED_FONT_SOURCE})
