// Lines, boxes, circles, single pixels, the border fill and the drawing-command strings of the
// schematics. Every operation works on whole pixels (gfx::RoundCoord) and clips to the
// canvas; lines and circles only visit the part of their outline that can be visible, so the
// far-away coordinates the signal views compute cost nothing.
#include "gfx/draw.h"

#include <string>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/canvas.h"

namespace gfx {

namespace {

// Coordinates are kept within this bound (as RoundCoord does), so every product below fits
// into 64 bits: 2 * 2e9 * 2e9 = 8e18 < 9.2e18.
constexpr int64_t kCoordLimit = 1'000'000'000;

int ClampCoord(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, -kCoordLimit, kCoordLimit));
}

int ColourOrCurrent(const DrawState& state, int colour) {
    return (colour == kCurrentColour ? state.currentColour : colour) & 15;
}

void SetPen(DrawState& state, int x, int y) {
    state.penX = x;
    state.penY = y;
}

// The range [lo, hi] of steps i in [0, count] for which start + i * step lies in [0, limit).
bool VisibleSteps(int64_t start, int step, int64_t count, int limit, int64_t& lo, int64_t& hi) {
    if (step > 0) {
        lo = std::max<int64_t>(0, -start);
        hi = std::min<int64_t>(count, limit - 1 - start);
    } else {
        lo = std::max<int64_t>(0, start - (limit - 1));
        hi = std::min<int64_t>(count, start);
    }
    return lo <= hi;
}

// Bresenham line from (sx, sy) to (ex, ey) in this drawing order, both ends included. Pixel i
// of the order takes bit 15 - (i mod 16) of the style pattern. The minor coordinate of pixel i
// is the one the incremental algorithm (error 2dy - dx, step when it is above 0) reaches,
// computed directly so that only the visible steps are visited.
void DrawLine(Canvas& canvas, int sx, int sy, int ex, int ey, int colour, uint16_t style) {
    const int64_t dx = std::abs(static_cast<int64_t>(ex) - sx);
    const int64_t dy = std::abs(static_cast<int64_t>(ey) - sy);
    const int stepX = ex >= sx ? 1 : -1;
    const int stepY = ey >= sy ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    int64_t lo = 0, hi = 0;
    const bool visible = xMajor ? VisibleSteps(sx, stepX, major, kWidth, lo, hi)
                                : VisibleSteps(sy, stepY, major, kHeight, lo, hi);
    if (!visible) {
        return;
    }
    for (int64_t i = lo; i <= hi; ++i) {
        if (((style >> (15 - (i & 15))) & 1) == 0) {
            continue;
        }
        const int64_t side = major == 0 ? 0 : (2 * i * minor + major - 1) / (2 * major);
        const int64_t x = xMajor ? sx + stepX * i : sx + stepX * side;
        const int64_t y = xMajor ? sy + stepY * side : sy + stepY * i;
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
            Plot(canvas, static_cast<int>(x), static_cast<int>(y), colour);
        }
    }
}

// A line between two points in the order the pages rely on: from the end with the smaller x,
// and a vertical line from its second point.
void OrderedLine(Canvas& canvas, int x1, int y1, int x2, int y2, int colour, uint16_t style) {
    if (x1 < x2) {
        DrawLine(canvas, x1, y1, x2, y2, colour, style);
    } else {
        DrawLine(canvas, x2, y2, x1, y1, colour, style);
    }
}

// The visible part of a row written straight into the canvas (boxes, filled boxes and the runs
// of the fill set whole rows), with one change counted when a pixel changed.
void HorizontalSpan(Canvas& canvas, int xa, int xb, int y, int colour) {
    if (y < 0 || y >= kHeight) {
        return;
    }
    const int from = std::max(std::min(xa, xb), 0);
    const int to = std::min(std::max(xa, xb), kWidth - 1);
    if (from > to) {
        return;
    }
    uint8_t* first = canvas.pixels.data() + static_cast<size_t>(y) * kWidth + from;
    uint8_t* last = first + (to - from) + 1;
    const auto value = static_cast<uint8_t>(colour & 15);
    if (std::find_if(first, last, [value](uint8_t pixel) { return pixel != value; }) != last) {
        std::fill(first, last, value);
        ++canvas.generation;
    }
}

void VerticalSpan(Canvas& canvas, int x, int ya, int yb, int colour) {
    if (x < 0 || x >= kWidth) {
        return;
    }
    const int from = std::max(std::min(ya, yb), 0);
    const int to = std::min(std::max(ya, yb), kHeight - 1);
    for (int y = from; y <= to; ++y) {
        Plot(canvas, x, y, colour);
    }
}

// A filled box over whole text cells (the pages clear areas this way) leaves no character in
// them, so their records no longer name one.
void ForgetCoveredCells(Canvas& canvas, int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    right = std::min(right, kWidth - 1);
    if (left > right || top > bottom) {
        return;
    }
    const int firstCol = (left + kCellWidth - 1) / kCellWidth; // 0-based
    const int lastCol = (right + 1) / kCellWidth - 1;
    const int firstRow = (top + kCellHeight - 1) / kCellHeight;
    const int lastRow = (bottom + 1) / kCellHeight - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            canvas.cells[static_cast<size_t>(row) * kTextCols + col] = CellRecord{};
        }
    }
}

// Largest t with t * t <= value (value >= 0).
int64_t IntSqrt(int64_t value) {
    auto root = static_cast<int64_t>(std::sqrt(static_cast<long double>(value)));
    while (root > 0 && root * root > value) {
        --root;
    }
    while ((root + 1) * (root + 1) <= value) {
        ++root;
    }
    return root;
}

// The midpoint method reaches, in column x of the first octant, the largest y whose midpoint
// (x, y - 1/2) lies strictly inside the circle: (2y - 1)^2 < 4 (r^2 - x^2). -1 when none.
int64_t MidpointY(int64_t r, int64_t x) {
    const int64_t s = 4 * (r * r - x * x);
    if (s <= 0) {
        return -1;
    }
    const int64_t t = IntSqrt(s - 1);
    const int64_t odd = (t % 2 != 0) ? t : t - 1;
    return (odd + 1) / 2;
}

// Plots the eight images of the first octant; for each image only the columns (or rows) that
// the canvas can show are visited.
void DrawCircle(Canvas& canvas, int64_t cx, int64_t cy, int64_t r, int colour) {
    // The octant runs from x = 0 to the last x with x <= y.
    int64_t lo = 0, hi = r;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        if (mid <= MidpointY(r, mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    const int64_t lastX = lo;
    const auto plot = [&canvas, colour](int64_t x, int64_t y) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
            Plot(canvas, static_cast<int>(x), static_cast<int>(y), colour);
        }
    };
    for (const int signX : {1, -1}) {
        // Images whose column is cx +- x: x runs over the visible columns.
        int64_t from = 0, to = 0;
        if (VisibleSteps(cx, signX, lastX, kWidth, from, to)) {
            for (int64_t x = from; x <= to; ++x) {
                const int64_t y = MidpointY(r, x);
                plot(cx + signX * x, cy + y);
                plot(cx + signX * x, cy - y);
            }
        }
        // Images whose row is cy +- x: x runs over the visible rows.
        if (VisibleSteps(cy, signX, lastX, kHeight, from, to)) {
            for (int64_t x = from; x <= to; ++x) {
                const int64_t y = MidpointY(r, x);
                plot(cx + y, cy + signX * x);
                plot(cx - y, cy + signX * x);
            }
        }
    }
}

// Scan-line border fill. Every pixel is marked when its run is filled, and a seed is pushed only
// for a pixel that is unmarked at that moment, so the work list never holds more than two
// seeds per canvas pixel; no recursion. The marks of one fill are its number in the work table
// (FillWork), so no fill has to clear a canvas-sized table first.
void BorderFill(Canvas& canvas, FillWork& work, int startX, int startY, int fill, int border) {
    if (work.marks.size() != static_cast<size_t>(kWidth) * kHeight) {
        work.marks.assign(static_cast<size_t>(kWidth) * kHeight, 0);
        work.fillNumber = 0;
    }
    if (++work.fillNumber == 0) {
        std::fill(work.marks.begin(), work.marks.end(), 0); // after 4 billion fills they restart
        work.fillNumber = 1;
    }
    const uint32_t mark = work.fillNumber;
    const uint8_t* pixels = canvas.pixels.data();
    uint32_t* marked = work.marks.data();
    const auto border8 = static_cast<uint8_t>(border);
    const auto open = [pixels, marked, mark, border8](size_t i) {
        return marked[i] != mark && pixels[i] != border8;
    };
    const auto at = [](int x, int y) { return static_cast<size_t>(y) * kWidth + x; };
    std::vector<FillWork::Seed>& seeds = work.seeds;
    seeds.clear();
    seeds.push_back({startX, startY});
    while (!seeds.empty()) {
        const FillWork::Seed seed = seeds.back();
        seeds.pop_back();
        const size_t rowStart = at(0, seed.y);
        if (!open(rowStart + seed.x)) {
            continue;
        }
        int left = seed.x, right = seed.x;
        while (left > 0 && open(rowStart + left - 1)) {
            --left;
        }
        while (right < kWidth - 1 && open(rowStart + right + 1)) {
            ++right;
        }
        std::fill(marked + rowStart + left, marked + rowStart + right + 1, mark);
        HorizontalSpan(canvas, left, right, seed.y, fill);
        for (const int y : {seed.y - 1, seed.y + 1}) {
            if (y < 0 || y >= kHeight) {
                continue;
            }
            bool inRun = false;
            const size_t neighbourRow = at(0, y);
            for (int x = left; x <= right; ++x) {
                const bool free = open(neighbourRow + x);
                if (free && !inRun) {
                    seeds.push_back({x, y});
                }
                inRun = free;
            }
        }
    }
}

// ---- Drawing-command strings ----

// Reads the drawing commands of one string. Numbers are whole numbers, saturated at the
// coordinate bound; a command whose number is malformed is skipped without effect.
class CommandReader {
public:
    explicit CommandReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Next() { return Upper(text_[pos_++]); }
    char Peek() const { return AtEnd() ? '\0' : Upper(text_[pos_]); }
    void Skip() { ++pos_; }

    void SkipBlanks() {
        while (!AtEnd() && text_[pos_] == ' ') {
            ++pos_;
        }
    }

    enum class Number { Missing, Valid, Malformed };

    // [blanks] ["="] [sign] digits. hasSign tells whether a sign was written (the relative
    // form of M).
    Number ReadNumber(int64_t& value, bool& hasSign) {
        SkipBlanks();
        bool introduced = false;
        if (!AtEnd() && text_[pos_] == '=') {
            ++pos_;
            introduced = true;
        }
        hasSign = false;
        bool negative = false;
        if (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            negative = text_[pos_] == '-';
            hasSign = true;
            ++pos_;
        }
        int64_t magnitude = 0;
        size_t digits = 0;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            magnitude = std::min<int64_t>(magnitude * 10 + (text_[pos_] - '0'), kCoordLimit);
            ++digits;
            ++pos_;
        }
        if (!AtEnd() && text_[pos_] == '.') {
            // Fractions have no meaning here; the whole number text is dropped.
            while (!AtEnd() && (IsDigit(text_[pos_]) || text_[pos_] == '.')) {
                ++pos_;
            }
            return Number::Malformed;
        }
        if (digits == 0) {
            return (introduced || hasSign) ? Number::Malformed : Number::Missing;
        }
        value = negative ? -magnitude : magnitude;
        return Number::Valid;
    }

    // The "," between the two coordinates of M.
    bool ReadComma() {
        SkipBlanks();
        if (!AtEnd() && text_[pos_] == ',') {
            ++pos_;
            return true;
        }
        return false;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

    std::string_view text_;
    size_t pos_ = 0;
};

// Cosine and sine of whole degrees; the multiples of 30 degrees are exact so that a rotated
// offset that lands on a half pixel rounds to even as stated.
void CosSin(int degrees, double& c, double& s) {
    const int a = ((degrees % 360) + 360) % 360;
    // Multiples of 30 degrees take their exact values, so that a rotated move that lands on an
    // exact half rounds the same way every time; one angle a line.
    // clang-format off
    switch (a) {
    case 0: c = 1; s = 0; return;
    case 30: c = std::sqrt(3.0) / 2; s = 0.5; return;
    case 60: c = 0.5; s = std::sqrt(3.0) / 2; return;
    case 90: c = 0; s = 1; return;
    case 120: c = -0.5; s = std::sqrt(3.0) / 2; return;
    case 150: c = -std::sqrt(3.0) / 2; s = 0.5; return;
    case 180: c = -1; s = 0; return;
    case 210: c = -std::sqrt(3.0) / 2; s = -0.5; return;
    case 240: c = -0.5; s = -std::sqrt(3.0) / 2; return;
    case 270: c = 0; s = -1; return;
    case 300: c = 0.5; s = -std::sqrt(3.0) / 2; return;
    case 330: c = std::sqrt(3.0) / 2; s = -0.5; return;
    default: break;
    }
    // clang-format on
    const double radians = a * (3.14159265358979323846 / 180.0);
    c = std::cos(radians);
    s = std::sin(radians);
}

struct Prefixes {
    bool blind = false;     // B: move without drawing
    bool returning = false; // N: draw, then return to the start of the move
};

// One move from the pen by (dx, dy), rotated by the drawing-command angle unless absolute.
void Move(Canvas& canvas, DrawState& state, int64_t dx, int64_t dy, bool rotate,
          Prefixes& prefixes) {
    if (rotate && state.commandAngle != 0) {
        double c = 1, s = 0;
        CosSin(state.commandAngle, c, s);
        const double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
        dx = RoundCoord(fx * c + fy * s);
        dy = RoundCoord(fy * c - fx * s);
    }
    const int fromX = state.penX, fromY = state.penY;
    const int toX = ClampCoord(fromX + dx), toY = ClampCoord(fromY + dy);
    if (!prefixes.blind) {
        OrderedLine(canvas, fromX, fromY, toX, toY, state.commandColour, kSolid);
    }
    if (!prefixes.returning) {
        SetPen(state, toX, toY);
    }
    prefixes = Prefixes{};
}

void MoveCommand(Canvas& canvas, DrawState& state, char letter, CommandReader& reader,
                 Prefixes& prefixes) {
    int64_t n = 1;
    bool hasSign = false;
    if (reader.ReadNumber(n, hasSign) == CommandReader::Number::Malformed) {
        return;
    }
    switch (letter) {
    case 'U':
        Move(canvas, state, 0, -n, true, prefixes);
        break;
    case 'D':
        Move(canvas, state, 0, n, true, prefixes);
        break;
    case 'L':
        Move(canvas, state, -n, 0, true, prefixes);
        break;
    case 'R':
        Move(canvas, state, n, 0, true, prefixes);
        break;
    case 'E':
        Move(canvas, state, n, -n, true, prefixes);
        break;
    case 'F':
        Move(canvas, state, n, n, true, prefixes);
        break;
    case 'G':
        Move(canvas, state, -n, n, true, prefixes);
        break;
    case 'H':
        Move(canvas, state, -n, -n, true, prefixes);
        break;
    default:
        break;
    }
}

// M x,y: absolute; with a sign before x the pair is an offset from the pen (turned like the
// other moves).
void MoveTo(Canvas& canvas, DrawState& state, CommandReader& reader, Prefixes& prefixes) {
    int64_t x = 0, y = 0;
    bool relative = false, ySign = false;
    if (reader.ReadNumber(x, relative) != CommandReader::Number::Valid || !reader.ReadComma() ||
        reader.ReadNumber(y, ySign) != CommandReader::Number::Valid) {
        return;
    }
    if (relative) {
        Move(canvas, state, x, y, true, prefixes);
    } else {
        Move(canvas, state, x - state.penX, y - state.penY, false, prefixes);
    }
}

} // namespace

void Line(Canvas& canvas, DrawState& state, double x1, double y1, double x2, double y2, int colour,
          uint16_t style) {
    const int ax = RoundCoord(x1), ay = RoundCoord(y1);
    const int bx = RoundCoord(x2), by = RoundCoord(y2);
    OrderedLine(canvas, ax, ay, bx, by, ColourOrCurrent(state, colour), style);
    SetPen(state, bx, by);
}

void Box(Canvas& canvas, DrawState& state, double x1, double y1, double x2, double y2, int colour) {
    const int ax = RoundCoord(x1), ay = RoundCoord(y1);
    const int bx = RoundCoord(x2), by = RoundCoord(y2);
    const int c = ColourOrCurrent(state, colour);
    HorizontalSpan(canvas, ax, bx, ay, c);
    HorizontalSpan(canvas, ax, bx, by, c);
    VerticalSpan(canvas, ax, ay, by, c);
    VerticalSpan(canvas, bx, ay, by, c);
    SetPen(state, bx, by);
}

void FilledBox(Canvas& canvas, DrawState& state, double x1, double y1, double x2, double y2,
               int colour) {
    const int ax = RoundCoord(x1), ay = RoundCoord(y1);
    const int bx = RoundCoord(x2), by = RoundCoord(y2);
    const int c = ColourOrCurrent(state, colour);
    const int from = std::max(std::min(ay, by), 0);
    const int to = std::min(std::max(ay, by), kHeight - 1);
    for (int y = from; y <= to; ++y) {
        HorizontalSpan(canvas, ax, bx, y, c);
    }
    ForgetCoveredCells(canvas, std::min(ax, bx), from, std::max(ax, bx), to);
    SetPen(state, bx, by);
}

void Circle(Canvas& canvas, DrawState& state, double x, double y, double r, int colour) {
    const int cx = RoundCoord(x), cy = RoundCoord(y);
    int64_t radius = std::abs(static_cast<int64_t>(RoundCoord(r)));
    if (radius == 0) {
        radius = 1;
    }
    DrawCircle(canvas, cx, cy, radius, ColourOrCurrent(state, colour));
    SetPen(state, cx, cy);
}

void SetPixel(Canvas& canvas, DrawState& state, double x, double y, int colour) {
    const int px = RoundCoord(x), py = RoundCoord(y);
    Plot(canvas, px, py, ColourOrCurrent(state, colour));
    SetPen(state, px, py);
}

void Paint(Canvas& canvas, DrawState& state, FillWork& work, double x, double y, int fillColour,
           int borderColour) {
    const int px = RoundCoord(x), py = RoundCoord(y);
    SetPen(state, px, py);
    const int border = borderColour & 15;
    if (px < 0 || px >= kWidth || py < 0 || py >= kHeight || canvas.At(px, py) == border) {
        return;
    }
    BorderFill(canvas, work, px, py, fillColour & 15, border);
}

void RunDrawString(Canvas& canvas, DrawState& state, std::string_view commands) {
    CommandReader reader(commands);
    Prefixes prefixes;
    while (!reader.AtEnd()) {
        const char letter = reader.Next();
        switch (letter) {
        case 'B':
            prefixes.blind = true;
            break;
        case 'N':
            prefixes.returning = true;
            break;
        case 'U':
        case 'D':
        case 'L':
        case 'R':
        case 'E':
        case 'F':
        case 'G':
        case 'H':
            MoveCommand(canvas, state, letter, reader, prefixes);
            break;
        case 'M':
            MoveTo(canvas, state, reader, prefixes);
            break;
        case 'C': {
            int64_t n = 0;
            bool hasSign = false;
            if (reader.ReadNumber(n, hasSign) == CommandReader::Number::Valid) {
                state.commandColour = static_cast<int>(n & 15);
            }
            break;
        }
        case 'T': {
            if (reader.Peek() != 'A') {
                break; // only the angle form TA exists
            }
            reader.Skip();
            int64_t n = 0;
            bool hasSign = false;
            if (reader.ReadNumber(n, hasSign) == CommandReader::Number::Valid && n >= -360 &&
                n <= 360) {
                state.commandAngle = static_cast<int>(n % 360);
            }
            break;
        }
        default:
            // Blanks, ";" and "," separate commands; anything else (letters the pages never use
            // and the digits that follow them) is passed over.
            break;
        }
    }
}

void RunColourCommand(Canvas& canvas, DrawState& state, int colour) {
    std::string commands = "C";
    commands += std::to_string(colour);
    RunDrawString(canvas, state, commands);
}

} // namespace gfx
