// The drawing operations as the pages call them: gfx's operations on the session's canvas,
// drawing state and kit, with the names and arguments the pages know (Line, FilledBox,
// PrintText, KitText ...). gfx itself is told its target each time; these are the thin layer
// that names the program's one screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"

namespace runtime {

// The canvas and drawing state of the session.
gfx::Canvas& TheCanvas();
gfx::DrawState& TheDrawState();

void Plot(int x, int y, int colour);
void OpenCanvas();
void CloseCanvas();
void SetColour(int fg);
void SetColours(int fg, int bg);
void ClearScreen();

void Line(double x1, double y1, double x2, double y2, int colour = gfx::kCurrentColour,
          uint16_t style = gfx::kSolid);
void Box(double x1, double y1, double x2, double y2, int colour = gfx::kCurrentColour);
void FilledBox(double x1, double y1, double x2, double y2, int colour);
void Circle(double x, double y, double r, int colour = gfx::kCurrentColour);
void SetPixel(double x, double y, int colour);
void Paint(double x, double y, int fillColour, int borderColour);
void RunDrawString(std::string_view commands);
void RunColourCommand(int colour);

void Locate(int row, int col);
void PrintText(std::string_view text);
void NewLine();
void PrintCp437(std::string_view codes);

bool KitStart();
bool KitStartWithBuffer(int bytes);
bool KitBufferReady();
bool KitLoadFont(int slot, const gfx::KitFont* font);
bool KitFontsAvailable();
void KitText(int x, int y, int colour, int font, int spacing, std::string_view text);
int KitTextWidth(int font, int spacing, std::string_view text);
const std::vector<gfx::KitLogEntry>& KitLog();
void ClearKitLog();

// The screen as the pages see it: the canvas (pixels, palette, cell texts), the drawing state,
// the kit's log and the key boxes a tap can hit. A page that covers the screen keeps a copy and
// gives it back when it ends.
struct ScreenCopy {
    gfx::Canvas canvas;
    gfx::DrawState draw;
    std::vector<gfx::KitLogEntry> kitLog;
    std::vector<KeyTarget> keyTargets;
};
std::unique_ptr<const ScreenCopy> CopyScreen();
// Puts the copy back; the device shows it again at the next wait.
void RestoreScreen(const ScreenCopy& copy);
// Puts back the part of a copy inside the rectangle (both corners included): its pixels, and the
// records of the text cells that lie wholly inside it (cells cut by its edge keep the records
// they have, so that a shot reads the characters those cells show).
void RestoreArea(const ScreenCopy& copy, int x1, int y1, int x2, int y2);

} // namespace runtime
