// Text in the 80 x 30 grid of 8 x 16 cells: cell text that covers what lies beneath, digit
// masks for the worked-solution sheets, free-format numbers, and the one-line editor with which
// the own-values pages read their numbers.
#include "gfx/cells.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"

namespace gfx {

namespace {

// A value with more integer digits than this is no result a page can mean; its field shows
// the overflow marker with dashes instead of spilling across the sheet.
constexpr size_t kMaxIntegerDigits = 12;

// The eight pixels of a glyph row as bytes of 0 and 1, leftmost pixel first: multiplied by the
// colour (at most 15, so no byte carries into the next) they are the row of a cell.
constexpr std::array<uint64_t, 256> kRowBytes = [] {
    std::array<uint64_t, 256> rows{};
    for (int bits = 0; bits < 256; ++bits) {
        uint8_t bytes[8] = {};
        for (int x = 0; x < 8; ++x) {
            bytes[x] = static_cast<uint8_t>((bits >> (7 - x)) & 1);
        }
        uint64_t row = 0;
        for (int x = 7; x >= 0; --x) {
            row = (row << 8) | bytes[x]; // bytes[0] at the lowest address (little endian)
        }
        rows[bits] = row;
    }
    return rows;
}();

// Draws one code into a cell: glyph pixels in the colour, the rest of the cell in index 0. A page
// prints thousands of cells, so each glyph row is written as one 8-byte word.
void DrawCell(Canvas& canvas, int row, int col, uint8_t code, int colour) {
    const uint8_t* glyph = FixedGlyph(kCellHeight, code);
    const int left = kCellWidth * (col - 1);
    const int top = kCellHeight * (row - 1);
    const auto ink = static_cast<uint8_t>(colour & 15);
    for (int y = 0; y < kCellHeight; ++y) {
        const uint8_t bits = glyph != nullptr ? glyph[y] : 0;
        uint8_t* pixel = &canvas.pixels[static_cast<size_t>(top + y) * kWidth + left];
        if constexpr (std::endian::native == std::endian::little) {
            const uint64_t word = kRowBytes[bits] * ink;
            std::memcpy(pixel, &word, sizeof word);
        } else {
            for (int x = 0; x < kCellWidth; ++x) {
                pixel[x] = ((bits >> (7 - x)) & 1) != 0 ? ink : 0;
            }
        }
    }
    canvas.cells[static_cast<size_t>(row - 1) * kTextCols + (col - 1)] =
        CellRecord{code, ink, true};
    ++canvas.generation;
}

// The block cursor of the editor: every pixel i of the cell becomes 15 - i.
void InvertCellImpl(Canvas& canvas, int row, int col) {
    const int left = kCellWidth * (col - 1);
    const int top = kCellHeight * (row - 1);
    for (int y = 0; y < kCellHeight; ++y) {
        uint8_t* pixel = &canvas.pixels[static_cast<size_t>(top + y) * kWidth + left];
        for (int x = 0; x < kCellWidth; ++x) {
            pixel[x] = static_cast<uint8_t>(15 - pixel[x]);
        }
    }
    ++canvas.generation;
}

// The cursor goes one cell right, after column 80 to column 1 of the next row; it never
// leaves row 30, so nothing is ever written below the grid.
void AdvanceCursor(DrawState& state) {
    if (++state.cursorCol > kTextCols) {
        state.cursorCol = 1;
        state.cursorRow = std::min(state.cursorRow + 1, kTextRows);
    }
}

void PrintCodes(Canvas& canvas, DrawState& state, std::string_view codes) {
    for (const char code : codes) {
        DrawCell(canvas, state.cursorRow, state.cursorCol, static_cast<uint8_t>(code),
                 state.currentColour);
        AdvanceCursor(state);
    }
}

// ---- Digit masks ----

struct Mask {
    std::string_view before, after; // literal text around the field
    bool hasField = false;
    int integerPlaces = 0; // "#" before the point
    int decimals = 0;      // "#" after the point
    bool hasPoint = false;
    bool trailingSign = false; // "-" right after the field holds the sign
    std::string_view field;
};

Mask ParseMask(std::string_view text) {
    Mask mask;
    size_t start = 0;
    while (start < text.size() &&
           !(text[start] == '#' ||
             (text[start] == '.' && start + 1 < text.size() && text[start + 1] == '#'))) {
        ++start;
    }
    if (start == text.size()) {
        mask.before = text;
        return mask;
    }
    mask.hasField = true;
    size_t end = start;
    while (end < text.size() && (text[end] == '#' || (text[end] == '.' && !mask.hasPoint))) {
        if (text[end] == '.') {
            mask.hasPoint = true;
        } else if (mask.hasPoint) {
            ++mask.decimals;
        } else {
            ++mask.integerPlaces;
        }
        ++end;
    }
    mask.before = text.substr(0, start);
    mask.field = text.substr(start, end - start);
    if (end < text.size() && text[end] == '-') {
        // A "-" that follows a literal is a literal; right after the field it takes the sign.
        mask.trailingSign = true;
        ++end;
    }
    mask.after = text.substr(end);
    return mask;
}

// "%" and the field with every digit place shown as "-": a result that is no number.
std::string OverflowMarker(const Mask& mask) {
    std::string text = "%";
    for (const char c : mask.field) {
        text += c == '#' ? '-' : c;
    }
    if (mask.trailingSign) {
        text += ' ';
    }
    return text;
}

// The magnitude of a finite value below 1e13 rounded to `decimals` places, half away from zero
// on its exact binary value: the exact decimal expansion is written out (a double below 1e13
// has at most 1074 decimals, so nothing is rounded there) and the first dropped digit decides.
void RoundExact(double magnitude, int decimals, std::string& integerDigits,
                std::string& decimalDigits) {
    char buffer[1200];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 1080);
    const std::string_view exact(buffer, result.ec == std::errc{} ? result.ptr - buffer : 0);
    const size_t point = exact.find('.');
    integerDigits = std::string(exact.substr(0, point));
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : exact.substr(point + 1);
    std::string digits = integerDigits;
    for (int k = 0; k < decimals; ++k) {
        digits += static_cast<size_t>(k) < fraction.size() ? fraction[k] : '0';
    }
    const char decider = static_cast<size_t>(decimals) < fraction.size() ? fraction[decimals] : '0';
    if (decider >= '5') {
        size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9') {
            digits[--k] = '0';
        }
        if (k == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[k - 1];
        }
    }
    integerDigits = digits.substr(0, digits.size() - decimals);
    decimalDigits = digits.substr(digits.size() - decimals);
    const size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? "0" : integerDigits.substr(firstNonZero);
}

std::string FormatField(const Mask& mask, double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e13) {
        return OverflowMarker(mask);
    }
    std::string integerDigits, decimalDigits;
    RoundExact(std::fabs(value), mask.decimals, integerDigits, decimalDigits);
    if (integerDigits.size() > kMaxIntegerDigits) {
        return OverflowMarker(mask);
    }
    // The sign stays even when the value rounds to 0: -0.04 with "##.#" is "-0.0".
    const bool negative = value < 0;
    const bool leadingSign = negative && !mask.trailingSign;
    // A lone 0 before the point is left out where the field has no place for it, and where
    // the only integer place is needed for the sign ("-.5" with "#.#").
    if (integerDigits == "0" && (mask.integerPlaces == 0 ||
                                 (mask.integerPlaces == 1 && mask.decimals > 0 && leadingSign))) {
        integerDigits.clear();
    }
    std::string body = (leadingSign ? "-" : "") + integerDigits;
    std::string text;
    if (body.size() > static_cast<size_t>(mask.integerPlaces)) {
        text = "%" + body; // the field grows to the left
    } else {
        text = std::string(mask.integerPlaces - body.size(), ' ') + body;
    }
    if (mask.hasPoint) {
        text += '.';
        text += decimalDigits;
    }
    if (mask.trailingSign) {
        text += negative ? '-' : ' ';
    }
    return text;
}

// Free format: up to 7 significant digits without trailing zeros, a blank or "-" before, one
// blank after.
std::string FreeFormat(double value) {
    if (!std::isfinite(value)) {
        return " % ";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::general, 7);
    std::string digits(buffer, result.ec == std::errc{} ? result.ptr - buffer : 0);
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char c) { return c == 'e' ? 'E' : c; });
    return (value < 0 ? "-" : " ") + digits + " ";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void InvertCell(Canvas& canvas, int row, int col) {
    InvertCellImpl(canvas, row, col);
}

void PrintCp437(Canvas& canvas, DrawState& state, std::string_view codes) {
    PrintCodes(canvas, state, codes);
}

void Locate(DrawState& state, int row, int col) {
    state.cursorRow = std::clamp(row, 1, kTextRows);
    state.cursorCol = std::clamp(col, 1, kTextCols);
}

void PrintText(Canvas& canvas, DrawState& state, std::string_view text) {
    PrintCodes(canvas, state, ToCp437(text));
}

void PrintNumber(Canvas& canvas, DrawState& state, double value) {
    PrintText(canvas, state, FreeFormat(value));
}

std::string FormatUsing(std::string_view mask, double value) {
    const Mask parsed = ParseMask(mask);
    if (!parsed.hasField) {
        return std::string(mask) + FreeFormat(value);
    }
    return std::string(parsed.before) + FormatField(parsed, value) + std::string(parsed.after);
}

void PrintUsing(Canvas& canvas, DrawState& state, std::string_view mask, double value) {
    PrintText(canvas, state, FormatUsing(mask, value));
}

void NewLine(DrawState& state) {
    state.cursorCol = 1;
    state.cursorRow = std::min(state.cursorRow + 1, kTextRows);
}

double TextToNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string integerDigits, decimalDigits;
    while (i < text.size() && IsDigit(text[i])) {
        integerDigits += text[i++];
    }
    // Both "." and "," separate the decimals: 0,5 is typed as often as 0.5.
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            decimalDigits += text[i++];
        }
    }
    if (integerDigits.empty() && decimalDigits.empty()) {
        return 0;
    }
    // The exponent counts only when at least one digit follows "E" or "D" (and its sign).
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t k = i + 1;
        bool exponentNegative = false;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            exponentNegative = text[k] == '-';
            ++k;
        }
        if (k < text.size() && IsDigit(text[k])) {
            while (k < text.size() && IsDigit(text[k])) {
                exponent = std::min<int64_t>(exponent * 10 + (text[k] - '0'), 100000);
                ++k;
            }
            if (exponentNegative) {
                exponent = -exponent;
            }
        }
    }
    const std::string number = integerDigits + "." + decimalDigits + "e" + std::to_string(exponent);
    double magnitude = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small reads as 0, too large as the largest value a page can keep. The place of
        // the first significant digit tells which of the two it is.
        const size_t firstInteger = integerDigits.find_first_not_of('0');
        const size_t firstDecimal = decimalDigits.find_first_not_of('0');
        int64_t scale = exponent;
        if (firstInteger != std::string::npos) {
            scale += static_cast<int64_t>(integerDigits.size() - firstInteger);
        } else if (firstDecimal != std::string::npos) {
            scale -= static_cast<int64_t>(firstDecimal);
        }
        magnitude = scale > 0 ? FLT_MAX : 0.0;
    } else if (result.ec != std::errc{}) {
        magnitude = 0;
    }
    // Every value the pages keep is single precision.
    magnitude = std::min<double>(magnitude, FLT_MAX);
    return negative ? -magnitude : magnitude;
}

} // namespace gfx
