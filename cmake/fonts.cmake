# Font glyph tables generated at build time (see tools/). Sets GS_FONT_SOURCES and
# GS_FONT_INCLUDE_DIR for the core library.
set(GS_FONT_SOURCES "")
set(GS_FONT_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated)
