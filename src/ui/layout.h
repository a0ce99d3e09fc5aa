// Where the furniture of the screens stands: the bottom bar with its prompt line, the message
// panel of the main menu, the hint panel right of a lesson's sheet, the title bar, the version
// label and the right edge of a lesson's sheet. Pages place their own texts by table; these are
// the areas several pages clear and draw into.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ui {

// A rectangle with both corners included, as FilledBox takes it.
struct Rect {
    int x1, y1, x2, y2;
};

// --- Bottom bar ------------------------------------------------------------------------------

// The texts of a bottom bar stand at y = 466 (font 31; font 32 at 469).
constexpr int kBarTextY = 466;

// A lesson's bar lies under its line at y = 464. Its prompt line runs from the left frame to
// x = 460, before the RETURN key box of the choice bar; some steps clear it only up to the texts
// that must stay, others to the right frame.
constexpr Rect kPromptLine = {1, 465, 460, 478};
constexpr Rect PromptLineTo(int x2) {
    return {kPromptLine.x1, kPromptLine.y1, x2, kPromptLine.y2};
}

// The main menu, the overview and the stabilisation lesson draw their bar's line at y = 463; the
// bar below it reaches to the right frame.
constexpr Rect kBottomBar = {1, 464, 638, 478};
constexpr Rect BottomBarTo(int x2) {
    return {kBottomBar.x1, kBottomBar.y1, x2, kBottomBar.y2};
}

// VersionLabel at the right end of every bottom bar: (555, 466), font 31, spacing 1, FgColour.
constexpr int kVersionLabelX = 555;
// The version glyph (gfx::kGlyphVersion) and the version.
inline constexpr char kVersionLabel[] = "\x0e"
                                        "ravo 03/06";

// --- Panels ----------------------------------------------------------------------------------

// The title bar inside the outer frame, above the line at y = 16.
constexpr Rect kTitleBar = {1, 1, 638, 15};

// The message panel of the main menu between its lines at y = 341 and 463: the notes, the print
// advice and the colour menu stand there, over whatever screen is shown.
constexpr Rect kMessagePanel = {1, 342, 638, 462};

// The hint panel of a lesson screen, below the schematic: the hints and formula pages and the
// signal views draw into it. Its label stands at (424, 210) in font 31, framed by a box from
// (420, 207) to a right edge of the page's choosing and y = 223; the part below the label is
// what the value pages clear.
constexpr Rect kHintPanel = {421, 208, 638, 463};
constexpr int kHintLabelX = 424, kHintLabelY = 210;
constexpr int kHintLabelBoxX1 = 420, kHintLabelBoxY1 = 207, kHintLabelBoxY2 = 223;
constexpr Rect kHintPanelBelowLabel = {421, 224, 638, 463};

// The pixels of an area row by row, and putting them back where they were: what a page that
// opens over a part of the screen keeps of it.
std::vector<uint8_t> CopyArea(const Rect& area);
void PutArea(const Rect& area, std::span<const uint8_t> pixels);

// --- The sheet -------------------------------------------------------------------------------

// A lesson's sheet uses text columns 2 to 52 (x 8 to 415): the frame lies in column 1, the
// schematic and the hint panel to the right of column 52. The right edge of its text area in
// pixels, for the kit texts of a sheet, is x = 417.
constexpr int kSheetFirstColumn = 2;
constexpr int kSheetLastColumn = 52;
constexpr int kSheetRightX = 417;

// --- Drawing ---------------------------------------------------------------------------------

// Fills an area in BgColour.
void ClearArea(const Rect& area);
// kPromptLine and kMessagePanel cleared.
void ClearPromptLine();
void ClearMessagePanel();
// The label of the hint panel: the panel cleared, the label in FgColour and its box up to
// boxRight.
void DrawHintPanelLabel(const char* label, int boxRight);
// VersionLabel at the right end of the bottom bar.
void DrawVersionLabel();

} // namespace ui
