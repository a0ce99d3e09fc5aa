# Font glyph tables generated at build time from Debian's font packages by our converter in
# tools/. Sets GS_FONT_SOURCES and GS_FONT_INCLUDE_DIR for the core library.
#
# Fixed 8-pixel-wide code page 437 fonts (package console-data):
# - 8 x 16: default8x16, the VGA font in code page 437 order.
# - 8 x 14 and 8 x 8: cp865-8x14 and cp865-8x8. Code page 865 differs from 437 only at codes
#   155, 157 and 175 (o slash, O slash, currency sign instead of cent, yen, right guillemet);
#   those three come from the code page 850 fonts of the same design, where cent, yen and the
#   right guillemet sit at 189, 190 and 175.
#
# Proportional kit fonts 31, 32, 34, 35 (package xfonts-75dpi, Adobe Helvetica 75 dpi screen
# fonts in ISO 8859-1, turned into BDF text by pcf2bdf at build time): each is a screen font plus
# the plan in fonts/fontNN.txt (line height, advance changes, our own glyphs); codes that neither
# provides come from the fixed console font of the nearest height.

set(GS_CONSOLEFONT_DIR /usr/share/consolefonts CACHE PATH "Folder of Debian's console fonts")
set(GS_XFONTS_75DPI_DIR /usr/share/fonts/X11/75dpi CACHE PATH "Folder of Debian's 75 dpi X11 fonts")

set(GS_FONT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(GS_FONT_INCLUDE_DIR ${GS_FONT_GENERATED_DIR})

# The WebAssembly build cannot run a converter it compiles itself (its programs run in a
# browser), so it compiles the glyph tables that a native build's converter generated: build
# the native target gs_fonts first (web.sh does).
if(EMSCRIPTEN)
  set(GS_NATIVE_BUILD_DIR ${CMAKE_SOURCE_DIR}/build CACHE PATH
      "Native build whose generated font sources the WebAssembly build compiles")
  set(GS_FONT_GENERATED_DIR ${GS_NATIVE_BUILD_DIR}/generated)
  set(GS_FONT_INCLUDE_DIR ${GS_FONT_GENERATED_DIR})
  set(GS_FONT_SOURCES)
  foreach(name IN ITEMS fixed 31 32 34 35)
    set(source ${GS_FONT_GENERATED_DIR}/fonts_${name}.cpp)
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "${source} is missing: generate the fonts with a native build first "
                          "(cmake -S . -B build && cmake --build build --target gs_fonts).")
    endif()
    list(APPEND GS_FONT_SOURCES ${source})
  endforeach()
  return()
endif()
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

find_program(GS_PCF2BDF pcf2bdf)
if(NOT GS_PCF2BDF)
  message(FATAL_ERROR "pcf2bdf is missing. Install the Debian package 'pcf2bdf' "
                      "(apt-get install pcf2bdf).")
endif()

# The converter is a host program; it reads fonts with zlib and maps characters with the
# program's own code page 437 table.
add_executable(font_converter tools/font_converter.cpp tools/psf_reader.cpp tools/bdf_reader.cpp
                              tools/proportional.cpp src/gfx/cp437.cpp)
target_include_directories(font_converter PRIVATE ${CMAKE_SOURCE_DIR}/src)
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

# gs_proportional_font(NUMBER BASE FALLBACK): kit font NUMBER from the screen font
# BASE-ISO8859-1.pcf.gz, the plan fonts/fontNUMBER.txt and the console font FALLBACK.
function(gs_proportional_font number base fallback)
  set(pcf ${GS_XFONTS_75DPI_DIR}/${base}-ISO8859-1.pcf.gz)
  gs_require_font_file(${pcf} xfonts-75dpi)
  set(bdf ${GS_FONT_GENERATED_DIR}/${base}-ISO8859-1.bdf)
  set(plan ${CMAKE_SOURCE_DIR}/fonts/font${number}.txt)
  set(output ${GS_FONT_GENERATED_DIR}/fonts_${number}.cpp)
  add_custom_command(
    OUTPUT ${bdf}
    COMMAND ${GS_PCF2BDF} -o ${bdf} ${pcf}
    DEPENDS ${pcf}
    COMMENT "Converting ${base}-ISO8859-1.pcf.gz to BDF"
    VERBATIM)
  add_custom_command(
    OUTPUT ${output} ${GS_FONT_GENERATED_DIR}/font${number}-preview.txt
    COMMAND font_converter proportional ${output} --font ${number} --bdf ${bdf}
            --source ${base}-ISO8859-1.pcf.gz xfonts-75dpi
            --fallback ${fallback} console-data --plan ${plan}
            --preview ${GS_FONT_GENERATED_DIR}/font${number}-preview.txt
    DEPENDS font_converter ${bdf} ${plan} ${fallback}
    COMMENT "Building kit font ${number} from ${base} and fonts/font${number}.txt"
    VERBATIM)
  set(GS_FONT_SOURCES ${GS_FONT_SOURCES} ${output} PARENT_SCOPE)
endfunction()

gs_proportional_font(31 helvR12 ${GS_FIXED14})
gs_proportional_font(32 helvR08 ${GS_FIXED8})
gs_proportional_font(34 helvR14 ${GS_FIXED16})
gs_proportional_font(35 helvR10 ${GS_FIXED14})

# The generated sources alone, for the WebAssembly build (cmake --build build --target gs_fonts).
add_custom_target(gs_fonts DEPENDS ${GS_FONT_SOURCES})
