// The proportional kit fonts: a screen bitmap font (BDF, ISO 8859-1) mapped to code page 437,
// fitted into the kit's line height and adjusted by a plan file, plus the glyphs we drew
// ourselves. See fonts/README.md for the plan format.
#pragma once

namespace fonttool {

// font_converter proportional OUT.cpp --font NUMBER --bdf BDF --source NAME PACKAGE
//                --fallback PSF PACKAGE --plan PLAN.txt
int RunProportional(int argc, char** argv);

} // namespace fonttool
