// The one-line editor with which the own-values pages read their numbers and texts: "?" and a
// block cursor at the text cursor, Backspace or cursor left, ESC, RETURN.
//
// The entry lives in its row between the "?" and a last column, over whatever the page drew
// there: the editor remembers those cells when it starts, shows the end of the line when it is
// longer than the room, gives back a cell's own content when a character leaves it, and puts
// every cell back as it was at RETURN, so that the page writes the value into its own form.
#include "runtime/line_editor.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "runtime/keys.h"
#include "runtime/screen.h"

namespace runtime {

namespace {

using namespace gfx;

constexpr size_t kMaxLineLength = 255;
constexpr int kLastTextColumn = 80;

// The block cursor stands out against the background of every colour scheme: dark grey on a
// light background (white or light grey), white on a dark one. Only palette entry 0 changes
// with the scheme; 8 and 15 are fixed entries.
int CursorColour(const Canvas& canvas) {
    const uint32_t rgb = EgaRgb(canvas.palette[0]);
    const uint32_t sum = ((rgb >> 16) & 255) + ((rgb >> 8) & 255) + (rgb & 255);
    return sum > 3 * 127 ? 8 : 15;
}

// The block cursor while a key is awaited (gfx::DrawBlockCursor); its cell is given back as it
// was also when the wait is left by an exception.
class BlockCursor {
public:
    BlockCursor(int row, int col) : row_(row), col_(col), saved_(SaveCell(TheCanvas(), row, col)) {
        DrawBlockCursor(TheCanvas(), row_, col_, CursorColour(TheCanvas()));
    }
    ~BlockCursor() { RestoreCell(TheCanvas(), row_, col_, saved_); }
    BlockCursor(const BlockCursor&) = delete;
    BlockCursor& operator=(const BlockCursor&) = delete;

private:
    int row_, col_;
    SavedCell saved_;
};

bool IsCharacterKey(std::string_view codes) {
    return codes.size() == 1 && static_cast<uint8_t>(codes[0]) >= 32;
}

// The cells of one entry: the "?" in the first, the typed characters after it up to the last,
// and the block cursor after the characters. What lay under them is kept and given back at
// RETURN; a wait left by the program's end leaves the entry as it stands.
class EntryCells {
public:
    EntryCells(int row, int first, int last) : row_(row), first_(first), last_(last) {
        for (int col = first_; col <= last_; ++col) {
            saved_.push_back(SaveCell(TheCanvas(), row_, col));
        }
    }

    // Shows the line's end after the "?" in the current colour, the cursor's cell and the cells
    // after it as the page had them. Returns the column of the cursor.
    int Show(std::string_view line) {
        const size_t room = static_cast<size_t>(last_ - first_); // characters and the cursor
        const std::string_view shown = line.substr(line.size() - std::min(line.size(), room - 1));
        Locate(row_, first_ + 1);
        PrintCp437(shown);
        const int cursor = first_ + 1 + static_cast<int>(shown.size());
        for (int col = cursor; col <= last_; ++col) {
            RestoreCell(TheCanvas(), row_, col, saved_[static_cast<size_t>(col - first_)]);
        }
        return cursor;
    }

    // Every cell as it was before the entry.
    void GiveBack() {
        for (int col = first_; col <= last_; ++col) {
            RestoreCell(TheCanvas(), row_, col, saved_[static_cast<size_t>(col - first_)]);
        }
    }

private:
    int row_, first_, last_;
    std::vector<SavedCell> saved_;
};

// Reads one line at the text cursor and returns its code page 437 codes.
std::string EditLine(int lastColumn) {
    DrawState& state = TheDrawState();
    const int row = state.cursorRow;
    const int first = std::min(state.cursorCol, kLastTextColumn - 1);
    const int last = std::clamp(lastColumn, first + 1, kLastTextColumn);
    std::string line;
    EntryCells cells(row, first, last);
    Locate(row, first);
    PrintText("?");
    int cursor = cells.Show(line);
    for (;;) {
        std::string key;
        {
            const BlockCursor block(row, cursor);
            key = AwaitEditorKey();
        }
        if (key.size() == 1 && key[0] == kReturn) {
            break;
        }
        if ((key.size() == 1 && key[0] == kBackspace) || key == ExtendedKey(kScanLeft)) {
            if (!line.empty()) {
                line.pop_back();
            }
        } else if (key.size() == 1 && key[0] == kEscape) {
            line.clear();
        } else if (!key.empty() && key[0] != '\0') {
            const std::string codes = ToCp437(key);
            if (IsCharacterKey(codes) && line.size() < kMaxLineLength) {
                line += codes;
            }
        }
        // Extended keys other than cursor left have no meaning in the editor.
        cursor = cells.Show(line);
    }
    cells.GiveBack();
    Locate(row, first);
    NewLine();
    // Trapped keys pressed during the input were only recorded; their pages open now.
    ServeEvents();
    return line;
}

} // namespace

std::string InputText(int lastColumn) {
    return FromCp437(EditLine(lastColumn));
}

} // namespace runtime
