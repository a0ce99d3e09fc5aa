// Keys, waits, tones and trapped keys. ReadKey returns one character (as UTF-8 of its code page
// 437 code: "a", "ü", "\r" for RETURN, "\x1b" for ESC, "\b" for Backspace) or, for cursor and
// function keys, character 0 followed by the scan code.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace runtime {

using Page = void (*)();

// The timer of the waits and tones: 182065 ticks in 10000 s, about 18.2 a second. It runs on
// the device's clock: tick k begins at k / kTicksPerSecond seconds. A Delay waits until the
// ticks it asks for have begun, as counting timer ticks does, so a loop of Delays keeps the
// timer's rhythm exactly whatever the drawing between them costs.
constexpr uint64_t kTicksPer10000Seconds = 182065;
constexpr double kTicksPerSecond = kTicksPer10000Seconds / 10000.0;

// Trapped key numbers.
constexpr int kKeyF1 = 1;
constexpr int kKeyF2 = 2;
constexpr int kKeyUp = 11;
constexpr int kKeyLeft = 12;
constexpr int kKeyRight = 13;
constexpr int kKeyDown = 14;

// Scan codes of extended keys: the function keys F1 ... F12 in order (F11 and F12 lie apart
// from the first ten), then the cursor keys.
constexpr std::array<uint8_t, 12> kScanFunctionKeys = {59, 60, 61, 62, 63,  64,
                                                       65, 66, 67, 68, 133, 134};
constexpr uint8_t kScanF1 = kScanFunctionKeys[0];
constexpr uint8_t kScanF2 = kScanFunctionKeys[1];
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanDown = 80;

constexpr char kReturn = '\r';
constexpr char kEscape = '\x1b';
constexpr char kBackspace = '\b';

// A press as a device delivers it: an ordinary key with its code page 437 code, or an
// extended key with its scan code.
struct KeyPress {
    bool extended = false;
    uint8_t code = 0;
};

std::string ExtendedKey(uint8_t scanCode); // "\0" + scan code

// A key box on the screen and the key a tap on it presses: the box of a key glyph or RETURN
// sign, a menu line, an overview panel. The boxes belong to the screen they were drawn on:
// ClearScreen takes them all away, a filled box drawn over one's middle takes that one away,
// and a screen copy keeps them and gives them back (screen.h).
struct KeyTarget {
    int x1, y1, x2, y2; // inclusive, in canvas pixels
    KeyPress key;
};
void AddKeyTarget(int x1, int y1, int x2, int y2, KeyPress key);
// Takes away the boxes whose middle lies in the rectangle.
void RemoveKeyTargetsIn(int x1, int y1, int x2, int y2);
// The key of the box nearest to a tap within slopPixels of it (inside a box is distance 0; of
// boxes equally near the newest); false when no box is that near.
bool KeyAtTap(int x, int y, int slopPixels, KeyPress& key);

// Called by devices (and tests) for every key press; routes armed keys to their pending flag.
void PressKey(KeyPress press);

std::string ReadKey();
bool KeyWaiting();
// Takes and discards every key that is waiting (in the buffer or already received by the device)
// without asking for more: a loop of KeyWaiting and ReadKey would, with the headless device,
// also take every key the script still holds.
void DiscardWaitingKeys();
void Delay(double seconds);
void WaitKeyPress();
void PlayTone(int frequencyHz, int ticks);

void BindKey(int key, Page page);
// The page bound to a key now (nullptr: none).
Page BoundPage(int key);
void ArmKey(int key);
void DisarmKey(int key);
void ServeEvents();

// Ticks of 1/18.2 s: seconds x kTicksPerSecond rounded to nearest.
int SecondsToTicks(double seconds);
// The timer tick running at a time of the device clock, and the first millisecond of a tick.
uint64_t TickAt(uint64_t ms);
uint64_t TickStartMs(uint64_t tick);
// Shows the canvas through the device if it changed (called before every wait).
void PresentIfChanged();
bool AnyTrapPending();

// The line editor's wait for one key: shows the canvas, sleeps through the device until a key
// is in the buffer and takes it. Trapped keys are only recorded meanwhile (their pages open
// after RETURN), so the device is asked for keys even while one of them is pending.
std::string AwaitEditorKey();

} // namespace runtime
