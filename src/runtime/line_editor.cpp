// The one-line editor with which the own-values pages read their numbers and texts: "?" and a
// blinking block cursor at the text cursor, Backspace or cursor left, ESC, RETURN.
#include "runtime/line_editor.h"

#include <string_view>
#include <utility>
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

// Restores the block cursor's cell even when the wait for a key is left by an exception.
class BlockCursor {
public:
    BlockCursor() : row_(TheDrawState().cursorRow), col_(TheDrawState().cursorCol) {
        InvertCell(row_, col_);
    }
    ~BlockCursor() { InvertCell(row_, col_); }
    BlockCursor(const BlockCursor&) = delete;
    BlockCursor& operator=(const BlockCursor&) = delete;

private:
    int row_, col_;
};

bool IsCharacterKey(std::string_view codes) {
    return codes.size() == 1 && static_cast<uint8_t>(codes[0]) >= 32;
}

// Reads one line at the text cursor and returns its code page 437 codes.
std::string EditLine() {
    PrintText("?");
    std::string line;
    std::vector<std::pair<int, int>> places; // the cell of each typed character
    const auto removeLast = [&] {
        const auto [row, col] = places.back();
        Locate(row, col);
        PrintCp437(" ");
        Locate(row, col);
        places.pop_back();
        line.pop_back();
    };
    for (;;) {
        std::string key;
        {
            const BlockCursor cursor;
            key = AwaitEditorKey();
        }
        if (key.size() == 1 && key[0] == kReturn) {
            break;
        }
        if ((key.size() == 1 && key[0] == kBackspace) || key == ExtendedKey(kScanLeft)) {
            if (!line.empty()) {
                removeLast();
            }
        } else if (key.size() == 1 && key[0] == kEscape) {
            while (!line.empty()) {
                removeLast();
            }
        } else if (!key.empty() && key[0] != '\0') {
            const std::string codes = ToCp437(key);
            if (IsCharacterKey(codes) && line.size() < kMaxLineLength) {
                places.emplace_back(TheDrawState().cursorRow, TheDrawState().cursorCol);
                line += codes;
                PrintCp437(codes);
            }
        }
        // Extended keys other than cursor left have no meaning in the editor.
    }
    NewLine();
    // Trapped keys pressed during the input were only recorded; their pages open now.
    ServeEvents();
    return line;
}

} // namespace

float InputNumber() {
    return static_cast<float>(TextToNumber(FromCp437(EditLine())));
}

std::string InputText() {
    return FromCp437(EditLine());
}

} // namespace runtime
