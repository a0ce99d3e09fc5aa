// gfx's operations on the session's canvas, drawing state and kit.
#include "runtime/screen.h"

#include <algorithm>
#include <cmath>

#include "runtime/keys.h"
#include "runtime/session.h"

namespace runtime {

namespace {

gfx::Canvas& SessionCanvas() {
    return TheSession().canvas;
}
gfx::DrawState& SessionState() {
    return TheSession().draw;
}
gfx::KitState& SessionKit() {
    return TheSession().kit;
}

} // namespace

// The reference stays good across RestoreScreen, which assigns into the session's canvas in place
// and does not replace the object.
gfx::Canvas& TheCanvas() {
    return SessionCanvas();
}
gfx::DrawState& TheDrawState() {
    return SessionState();
}

void Plot(int x, int y, int colour) {
    gfx::Plot(SessionCanvas(), x, y, colour);
}
void OpenCanvas() {
    gfx::OpenCanvas(SessionCanvas(), SessionState());
}
void CloseCanvas() {
    gfx::CloseCanvas(SessionCanvas());
}
void SetColour(int fg) {
    gfx::SetColour(SessionState(), fg);
}
void SetColours(int fg, int bg) {
    gfx::SetColours(SessionCanvas(), SessionState(), fg, bg);
}
// The key boxes are kept in the session, which gfx is not handed, so they are dropped here;
// otherwise a tap could still press the key of a menu line that is no longer shown.
void ClearScreen() {
    gfx::ClearScreen(SessionCanvas(), SessionState(), SessionKit());
    TheSession().keyTargets.clear();
}

void Line(double x1, double y1, double x2, double y2, int colour, uint16_t style) {
    gfx::Line(SessionCanvas(), SessionState(), x1, y1, x2, y2, colour, style);
}
void Box(double x1, double y1, double x2, double y2, int colour) {
    gfx::Box(SessionCanvas(), SessionState(), x1, y1, x2, y2, colour);
}
// A page must fill a background before it adds the key boxes on top of it: a fill that comes later
// takes away those whose middle it covers. Box leaves them alone.
void FilledBox(double x1, double y1, double x2, double y2, int colour) {
    gfx::FilledBox(SessionCanvas(), SessionState(), x1, y1, x2, y2, colour);
    // A key box under the filled box is gone from the screen, and so is its tap.
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) {
        // The clamp keeps the value within the range of int, since converting a larger double is
        // undefined. NaN would pass through the clamp unchanged, hence the finite check before it.
        const auto pixel = [](double v) {
            return static_cast<int>(std::nearbyint(std::clamp(v, -1.0e6, 1.0e6)));
        };
        RemoveKeyTargetsIn(pixel(x1), pixel(y1), pixel(x2), pixel(y2));
    }
}
void Circle(double x, double y, double r, int colour) {
    gfx::Circle(SessionCanvas(), SessionState(), x, y, r, colour);
}
void SetPixel(double x, double y, int colour) {
    gfx::SetPixel(SessionCanvas(), SessionState(), x, y, colour);
}
void Paint(double x, double y, int fillColour, int borderColour) {
    gfx::Paint(SessionCanvas(), SessionState(), TheSession().fill, x, y, fillColour, borderColour);
}
void RunDrawString(std::string_view commands) {
    gfx::RunDrawString(SessionCanvas(), SessionState(), commands);
}
void RunColourCommand(int colour) {
    gfx::RunColourCommand(SessionCanvas(), SessionState(), colour);
}

// Moves the cursor in the drawing state, which PrintText, PrintCp437 and NewLine are handed too; a
// ScreenCopy holds that state, so RestoreScreen also puts the cursor back.
void Locate(int row, int col) {
    gfx::Locate(SessionState(), row, col);
}
void PrintText(std::string_view text) {
    gfx::PrintText(SessionCanvas(), SessionState(), text);
}
void NewLine() {
    gfx::NewLine(SessionState());
}
void PrintCp437(std::string_view codes) {
    gfx::PrintCp437(SessionCanvas(), SessionState(), codes);
}

bool KitStart() {
    return gfx::KitStart(SessionKit());
}
bool KitStartWithBuffer(int bytes) {
    return gfx::KitStartWithBuffer(SessionKit(), bytes);
}
bool KitBufferReady() {
    return gfx::KitBufferReady(SessionKit());
}
bool KitLoadFont(int slot, const gfx::KitFont* font) {
    return gfx::KitLoadFont(SessionKit(), slot, font);
}
bool KitFontsAvailable() {
    return gfx::KitFontsAvailable(SessionKit());
}
void KitText(int x, int y, int colour, int font, int spacing, std::string_view text) {
    gfx::KitText(SessionCanvas(), SessionKit(), x, y, colour, font, spacing, text);
}
int KitTextWidth(int font, int spacing, std::string_view text) {
    return gfx::KitTextWidth(SessionKit(), font, spacing, text);
}
const std::vector<gfx::KitLogEntry>& KitLog() {
    return gfx::KitLog(SessionKit());
}
void ClearKitLog() {
    gfx::ClearKitLog(SessionKit());
}

// Everything is copied by value, so later drawing leaves the copy as it is. Of the kit only the
// log is kept.
std::unique_ptr<const ScreenCopy> CopyScreen() {
    return std::make_unique<const ScreenCopy>(ScreenCopy{
        SessionCanvas(), SessionState(), gfx::KitLog(SessionKit()), TheSession().keyTargets});
}

void RestoreScreen(const ScreenCopy& copy) {
    // Read before the assignment overwrites it: with 10 in the copy and 25 now, the canvas would
    // fall back to 10.
    const uint64_t generation = SessionCanvas().generation;
    SessionCanvas() = copy.canvas;
    // A generation never seen before, so that the device does not take the copy for the picture
    // it shows already, and every row to be looked at again.
    SessionCanvas().generation = generation;
    // Must follow the assignments to the canvas, which would overwrite what it records there.
    SessionCanvas().ChangedAll();
    SessionState() = copy.draw;
    SessionKit().log = copy.kitLog;
    TheSession().keyTargets = copy.keyTargets;
}

// Palette, drawing state, kit log and key boxes stay as they are now. The corners must come in
// ascending order; swapped ones restore nothing.
void RestoreArea(const ScreenCopy& copy, int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, gfx::kWidth - 1);
    y2 = std::min(y2, gfx::kHeight - 1);
    // Also catches a rectangle wholly off the canvas: x1 = gfx::kWidth + 10 stays, while x2 is cut
    // to gfx::kWidth - 1.
    if (x1 > x2 || y1 > y2) {
        return;
    }
    gfx::Canvas& canvas = SessionCanvas();
    for (int y = y1; y <= y2; ++y) {
        const size_t from = static_cast<size_t>(y) * gfx::kWidth + static_cast<size_t>(x1);
        std::copy_n(copy.canvas.pixels.begin() + static_cast<std::ptrdiff_t>(from), x2 - x1 + 1,
                    canvas.pixels.begin() + static_cast<std::ptrdiff_t>(from));
    }
    // The first cell is rounded up and the last one down, counted from 0. With cells 8 pixels
    // wide, x1 = 5 and x2 = 30 give columns (5 + 7) / 8 = 1 to 31 / 8 - 1 = 2, that is pixels 8 to
    // 23. A rectangle too narrow for a whole cell gives a last column below the first, and the
    // loop does nothing.
    const int firstCol = (x1 + gfx::kCellWidth - 1) / gfx::kCellWidth;
    const int lastCol = (x2 + 1) / gfx::kCellWidth - 1;
    const int firstRow = (y1 + gfx::kCellHeight - 1) / gfx::kCellHeight;
    const int lastRow = (y2 + 1) / gfx::kCellHeight - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            const size_t cell =
                static_cast<size_t>(row) * gfx::kTextCols + static_cast<size_t>(col);
            canvas.cells[cell] = copy.canvas.cells[cell];
        }
    }
    // The pixels were written directly, not through a gfx drawing operation, so the rows are
    // reported here, after clipping.
    canvas.Changed(y1, y2);
}

} // namespace runtime
