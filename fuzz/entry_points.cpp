// The entry points of fuzz/entry_points.h. Bytes are read from the front by a small cursor that
// gives 0 once they are used up, so every input, also an empty one, is a valid run.
#include "fuzz/entry_points.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/rgen.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/units.h"
#include "runtime/device.h"
#include "runtime/fake_device.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "ui/print.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace gsfuzz {

namespace {

// A broken rule: say which, then abort so that either driver reports the input.
void Check(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "gsfuzz: broken rule: %s\n", rule);
        std::abort();
    }
}

class Reader {
public:
    // The view is kept, not the bytes, so the input must outlive the reader and the text views it
    // hands out.
    explicit Reader(Bytes data) : data_(data) {}
    bool AtEnd() const { return pos_ >= data_.size(); }
    // AtEnd is asked first so that the subtraction is done only while the position is below the
    // size and cannot wrap.
    size_t Left() const { return AtEnd() ? 0 : data_.size() - pos_; }
    uint8_t Byte() { return AtEnd() ? 0 : data_[pos_++]; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }
    uint32_t Long() { return Word() | (static_cast<uint32_t>(Word()) << 16); }
    uint64_t Quad() { return Long() | (static_cast<uint64_t>(Long()) << 32); }
    std::string_view Rest() {
        // Start and length are taken before the position moves to the end; a second call therefore
        // gives an empty text.
        const auto* first = reinterpret_cast<const char*>(data_.data()) + pos_;
        const std::string_view rest(first, Left());
        pos_ = data_.size();
        return rest;
    }
    std::string_view Take(size_t count) {
        // The count is cut to what is left: asking for 20 bytes when 5 remain gives those 5, and
        // the position stops at the end.
        count = std::min(count, Left());
        const auto* first = reinterpret_cast<const char*>(data_.data()) + pos_;
        pos_ += count;
        return {first, count};
    }

private:
    Bytes data_;
    // Stays between 0 and the size of the data: Byte advances only before the end, Take by a
    // clamped count, and Rest sets it to the size.
    size_t pos_ = 0;
};

float FloatFromBits(uint32_t bits) {
    float value = 0;
    // The bits are copied, not converted, so NaN, infinities and subnormals can be reached:
    // 0x7F800000 becomes infinity, while a cast would give a large ordinary number.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double DoubleFromBits(uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool WithinFloat(double value) {
    // The argument is a double so that a result too large for single precision is still seen as
    // such: 1e39 is finite here but above FLT_MAX, about 3.4e38.
    return std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

void CursorInGrid() {
    const gfx::DrawState& state = runtime::TheDrawState();
    // Rows and columns count from 1, so 0 is as much a broken rule as 31 or 81.
    Check(state.cursorRow >= 1 && state.cursorRow <= 30 && state.cursorCol >= 1 &&
              state.cursorCol <= 80,
          "the text cursor stays in the 80 x 30 grid");
}

// A page bound to a trapped key: it only draws, as the pages bound to keys do.
void TrappedKeyPage() {
    runtime::KitText(430, 300, 12, gfx::kFontBar, 1, "Seite über der Eingabe");
}

// One key (or a burst of keys) for a byte of the input.
void PressFromByte(Reader& reader, uint8_t byte) {
    // Bytes 0 to 8 stand for special keys and bursts; from 9 up a byte is typed as the character
    // with that code.
    switch (byte) {
    case 0:
        runtime::PressKey({false, static_cast<uint8_t>(runtime::kReturn)});
        break;
    case 1:
        runtime::PressKey({false, static_cast<uint8_t>(runtime::kEscape)});
        break;
    case 2:
        runtime::PressKey({false, static_cast<uint8_t>(runtime::kBackspace)});
        break;
    case 3:
        runtime::PressKey({true, runtime::kScanLeft});
        break;
    case 4:
        runtime::PressKey({true, runtime::kScanRight});
        break; // trapped, with a page
    case 5:
        runtime::PressKey({true, runtime::kScanUp});
        break; // not trapped
    case 6:
        runtime::PressKey({true, runtime::kScanF1});
        break; // trapped, with a page
    case 7:
        // Takes a second byte from the input, the scan code; when none is left the scan code is 0.
        runtime::PressKey({true, reader.Byte()});
        break; // any scan code
    case 8: {
        // More keys at once than the key buffer holds.
        const int count = reader.Byte() % 100;
        // The count is 0 to 99, so a count byte of 250 presses 50 keys, the digits 0 to 9 over and
        // over.
        for (int i = 0; i < count; ++i) {
            runtime::PressKey({false, static_cast<uint8_t>('0' + i % 10)});
        }
        break;
    }
    default:
        runtime::PressKey({false, byte});
        break;
    }
}

// clang-format off
// Every digit mask the pages print with, by the field it contains.
constexpr std::string_view kPageMasks[] = {
    "#",
    "##", " ##", "##∙", "##µF", "##nF", "##kΩ",
    "###", " ###", "###Ω", "###µF", "###µA", "###pF", "###nF", "###kΩ", "###MΩ", "###Hz",
    "=###kΩ  ",
    "####", "####µA", "####Hz", "####µF", "=####µA", "=####kΩ",
    "#####",
    "#.#", " #.#", "#.#Ω", "#.#µF", "#.#µA", "#.#nF", "#.#mA", "#.#kΩ", "#.#MΩ",
    "#.##", " #.##", "#.##V",
    "#.###",
    "##.#", " ##.#", "##.# ", "##.#V", "##.#V-", "##.#mA", "##.#mA ", "UB=##.#V",
    "##.##", "##.##V", "##.##µA",
    "##.###", "##.###nF",
    "###.#", "###.#µA",
    "####.#",
};
// clang-format on

} // namespace

std::span<const std::string_view> PageMasks() {
    // The span points at a constant array that lives as long as the program, so callers may keep
    // it.
    return kPageMasks;
}

void Prepare() {
    // The reset comes first so that one input does not start from what the previous one left, and
    // a reported input can be run again alone.
    runtime::ResetSession();
    runtime::KitStart();
    runtime::KitLoadFont(31, &gfx::Font31());
    runtime::KitLoadFont(32, &gfx::Font32());
    runtime::KitLoadFont(34, &gfx::Font34());
    runtime::KitLoadFont(35, &gfx::Font35());
    // Checked here so that a font that did not load is reported as such and not as a drawing error
    // in a later check.
    Check(runtime::KitFontsAvailable(), "the kit fonts load");
    runtime::OpenCanvas();
    ui::ApplyScheme('c');
    // Has to follow ApplyScheme, whose choice ui::Colours() returns, and precede the clearing of
    // the screen.
    runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
    runtime::ClearScreen();
    runtime::ClearKitLog();
}

void LineEditor(Bytes data) {
    Prepare();
    Reader reader(data);
    // The remainder plus 1 keeps the row in 1 to 30 and the column in 1 to 80: for the row a byte
    // of 59 gives 30 and 60 starts again at 1.
    runtime::Locate(1 + reader.Byte() % 30, 1 + reader.Byte() % 80);
    // Right arrow and F1 each get a page and are armed, so drawing can happen in the middle of a
    // line; the cursor check after each line then also covers what such a page does to the cursor.
    runtime::BindKey(runtime::kKeyRight, TrappedKeyPage);
    runtime::ArmKey(runtime::kKeyRight);
    runtime::BindKey(runtime::kKeyF1, TrappedKeyPage);
    runtime::ArmKey(runtime::kKeyF1);
    // The keyboard of the line editor: one key per byte each time the editor asks, RETURN once
    // the bytes are used up so that every line ends.
    runtime::FakeDevice keyboard;
    // The callback shares the reader with the loop below: the editor's questions use up the bytes,
    // and the loop ends when none are left.
    keyboard.onAsk = [&reader] {
        if (reader.AtEnd()) {
            runtime::PressKey({false, static_cast<uint8_t>(runtime::kReturn)});
        } else {
            PressFromByte(reader, reader.Byte());
        }
    };
    runtime::SetDevice(&keyboard);
    bool number = true;
    // The body runs before the test, so an empty input still types one line, a lone RETURN read as
    // a number.
    do {
        if (number) {
            const auto value = static_cast<float>(model::TextToNumber(runtime::InputText()));
            Check(WithinFloat(value), "a typed number is finite and within single precision");
        } else {
            const std::string line = runtime::InputText();
            // Counted after the conversion to CP437, where a character is one byte; in the text
            // itself a letter such as ü takes more than one byte.
            Check(gfx::ToCp437(line).size() <= 255, "a typed line holds at most 255 keys");
            Check(WithinFloat(model::TextToNumber(line)), "a typed line converts to a float");
        }
        CursorInGrid();
        number = !number;
    } while (!reader.AtEnd());
    // The keyboard is a local object, so the runtime must let go of it before this function
    // returns.
    runtime::SetDevice(nullptr);
}

void NumberText(Bytes data) {
    Reader reader(data);
    const std::string text(reader.Rest());
    const double value = model::TextToNumber(text);
    Check(WithinFloat(value), "TextToNumber gives a finite value within single precision");
    const double blanked = model::TextToNumber("  " + text);
    // An exact comparison is meant. The check above has already ruled out NaN, which would not
    // equal itself.
    Check(blanked == value, "leading blanks do not change the number");
}

void Rgen(Bytes data) {
    Reader reader(data);
    const std::string text(reader.Rest());
    const std::optional<float> ohms = lessons::ParseRgen(text);
    if (ohms) {
        Check(std::isfinite(*ohms) && *ohms >= 0, "Rgen is a finite resistance of at least 0");
    }
    const std::optional<float> blanked = lessons::ParseRgen(" " + text + " ");
    // Both readings must agree on whether there is a value at all; the numbers are compared only
    // when there is one, so an empty optional is not read.
    Check(blanked.has_value() == ohms.has_value() && (!ohms || *blanked == *ohms),
          "blanks around the Rgen entry change nothing");
}

void Masks(Bytes data) {
    Prepare();
    Reader reader(data);
    const uint8_t pick = reader.Byte();
    // Picks 0 to 199 choose a page mask by remainder, which reaches every mask in the table; 200
    // to 255 build one from the input.
    const bool pageMask = pick < 200;
    std::string mask;
    if (pageMask) {
        mask = std::string(kPageMasks[pick % std::size(kPageMasks)]);
    } else {
        // At most 23 bytes, taken as they come: the mask can be empty, have no field or have
        // several.
        mask = std::string(reader.Take(reader.Byte() % 24));
    }
    const uint8_t kind = reader.Byte();
    // An odd byte reads eight bytes as a double, an even one four bytes as a float that is then
    // widened, so both precisions are covered.
    const double value = (kind & 1) != 0 ? DoubleFromBits(reader.Quad())
                                         : static_cast<double>(FloatFromBits(reader.Long()));
    const std::string text = model::FormatUsing(mask, value);
    // A page mask grows by at most "%", a sign and twelve integer digits; any mask by the free
    // format of the number when it has no field.
    Check(text.size() <= mask.size() + (pageMask ? 16 : 32), "a formatted number stays short");
    if (mask.find('#') == std::string::npos) {
        Check(text.compare(0, mask.size(), mask) == 0, "a mask without a field is kept as text");
    }
    // A second call with the same arguments must not be influenced by the first.
    Check(model::FormatUsing(mask, value) == text, "formatting is repeatable");
    // The cursor can start next to the right or bottom edge, where printing the number has to wrap
    // or scroll without leaving the grid.
    runtime::Locate(1 + reader.Byte() % 30, 1 + reader.Byte() % 80);
    ui::PrintUsing(mask, value);
    CursorInGrid();
}

void UnitFormatters(Bytes data) {
    Prepare();
    Reader reader(data);
    // Each round takes four bytes for each formatter. An empty input still formats 0 once, and a
    // last incomplete group is filled with zero bytes.
    do {
        const std::string resistance = model::FormatResistance(FloatFromBits(reader.Long()));
        // The limits hold for NaN, infinities and negative values too, since the bit patterns are
        // not filtered.
        Check(!resistance.empty() && resistance.size() <= 24, "a resistance text is short and set");
        const std::string capacitance = model::FormatCapacitance(FloatFromBits(reader.Long()));
        Check(!capacitance.empty() && capacitance.size() <= 24,
              "a capacitance text is short and set");
    } while (!reader.AtEnd());
}

void DrawString(Bytes data) {
    Prepare();
    Reader reader(data);
    gfx::DrawState& state = runtime::TheDrawState();
    // Read as signed, so the pen can start left of or above the canvas: 0xFFFF is -1.
    state.penX = static_cast<int16_t>(reader.Word());
    state.penY = static_cast<int16_t>(reader.Word());
    // The remainder is 0 to 718, so the angle starts between -359 and 359, the range checked again
    // after the run.
    state.commandAngle = static_cast<int>(reader.Word() % 719) - 359;
    state.commandColour = reader.Byte() & 15;
    const int kitX = static_cast<int16_t>(reader.Word());
    const int kitY = static_cast<int16_t>(reader.Word());
    // Prepare loads 31, 32, 34 and 35; numbers such as 33 and 255 are not loaded there, so KitText
    // is also asked for those.
    static constexpr int kFonts[] = {1, 2, 3, 31, 32, 34, 35, 0, 33, 255};
    const int font = kFonts[reader.Byte() % std::size(kFonts)];
    const int spacing = static_cast<int8_t>(reader.Byte());
    // The start values above take 13 bytes; an input of that length or shorter runs an empty
    // command string.
    const std::string_view commands = reader.Rest();

    runtime::RunDrawString(commands);
    // Widened before abs, because the lowest int has no positive counterpart of its own type.
    Check(std::abs(static_cast<int64_t>(state.penX)) <= 1'000'000'000 &&
              std::abs(static_cast<int64_t>(state.penY)) <= 1'000'000'000,
          "the pen stays within the coordinate bound");
    Check(state.commandAngle > -360 && state.commandAngle < 360,
          "the drawing-command angle stays within one turn");
    Check(state.commandColour >= 0 && state.commandColour <= 15,
          "the drawing-command colour keeps four bits");

    // The same bytes are now drawn as plain text, in the colour the command string left behind,
    // which the check above has limited to 0 to 15.
    runtime::KitText(kitX, kitY, state.commandColour, font, spacing, commands);
    // Masking to one byte makes a negative position usable: -1 becomes 255, which gives column 16.
    // A negative remainder would put the cursor outside the grid.
    runtime::Locate(1 + (kitY & 0xFF) % 30, 1 + (kitX & 0xFF) % 80);
    runtime::PrintText(commands);
    CursorInGrid();
}

} // namespace gsfuzz
