// The inputs a learner or a page can hand the program, fed with arbitrary bytes: the line editor
// and number conversion, the Rgen reader, the digit masks and unit formatters over every float,
// and the drawing-command interpreter. Each entry point takes any bytes, drives the real code
// with them and checks what must hold for every input; a broken rule prints what it was and
// aborts, so that libFuzzer (fuzz/*_fuzzer.cpp) and the seeded random driver of the test suite
// (tests/fuzz/random_inputs_test.cpp) both report it. The sanitizers catch out-of-bounds
// accesses and undefined behaviour on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace gsfuzz {

using Bytes = std::span<const uint8_t>;

// Canvas, keys, colour scheme and kit fonts as start-up leaves them (cheap; called by every entry
// point before it runs).
void Prepare();

// Keys for the line editor (InputText read as a number and as text, in turn until the bytes are
// used up): the first two bytes place the text cursor, every further byte is one key (ordinary
// characters, RETURN, ESC, Backspace, cursor keys, function keys, trapped keys with a page, a
// burst that overflows the key buffer). The typed lines must convert to finite numbers within
// single precision, hold at most 255 characters, and the cursor must stay in the grid.
void LineEditor(Bytes data);

// TextToNumber over the bytes as text: a finite result within single precision, the same with
// leading blanks.
void NumberText(Bytes data);

// ParseRgen over the bytes as text: nothing, or a finite resistance of at least 0 ohms that fits
// a float; the same with blanks around it.
void Rgen(Bytes data);

// FormatUsing and PrintUsing: the first byte picks a mask the pages use (or takes a mask from the
// bytes), the next ones give a float or double bit pattern (NaN, infinities, subnormals, huge
// values). The text stays short, and a mask without a field returns its text unchanged before the
// number.
void Masks(Bytes data);

// FormatResistance and FormatCapacitance over float bit patterns taken from the bytes.
void UnitFormatters(Bytes data);

// RunDrawString over the bytes as a command string from a random pen, angle and colour (plus
// KitText of the same bytes at a position taken from them). Every string ends, pen and state stay
// in their bounds.
void DrawString(Bytes data);

// The masks of every page, for tests that want to go through them.
std::span<const std::string_view> PageMasks();

} // namespace gsfuzz
