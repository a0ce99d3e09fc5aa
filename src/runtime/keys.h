// Keys, waits, tones and trapped keys. ReadKey returns one character (as UTF-8 of its code page
// 437 code: "a", "ü", "\r" for RETURN, "\x1b" for ESC, "\b" for Backspace) or, for cursor and
// function keys, character 0 followed by the scan code.
#pragma once

#include <cstdint>
#include <string>

namespace runtime {

using Page = void (*)();

// Trapped key numbers.
inline constexpr int kKeyF1 = 1;
inline constexpr int kKeyF2 = 2;
inline constexpr int kKeyUp = 11;
inline constexpr int kKeyLeft = 12;
inline constexpr int kKeyRight = 13;
inline constexpr int kKeyDown = 14;

// Scan codes of extended keys.
inline constexpr uint8_t kScanF1 = 59; // F2 60, ... F10 68
inline constexpr uint8_t kScanF11 = 133;
inline constexpr uint8_t kScanF12 = 134;
inline constexpr uint8_t kScanUp = 72;
inline constexpr uint8_t kScanLeft = 75;
inline constexpr uint8_t kScanRight = 77;
inline constexpr uint8_t kScanDown = 80;

inline constexpr char kReturn = '\r';
inline constexpr char kEscape = '\x1b';
inline constexpr char kBackspace = '\b';

// A press as a device delivers it: an ordinary key with its code page 437 code, or an
// extended key with its scan code.
struct KeyPress {
    bool extended = false;
    uint8_t code = 0;
};

std::string ExtendedKey(uint8_t scanCode); // "\0" + scan code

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

// Ticks of 1/18.2 s: seconds x 18.2065 rounded to nearest.
int SecondsToTicks(double seconds);
// Shows the canvas through the device if it changed (called before every wait).
void PresentIfChanged();
// Forgets buffered keys, pending events, bindings and arming (program start, tests).
void ResetKeys();
bool AnyTrapPending();

// The line editor's wait for one key: shows the canvas, sleeps through the device until a key
// is in the buffer and takes it. Trapped keys are only recorded meanwhile (their pages open
// after RETURN), so the device is asked for keys even while one of them is pending.
std::string AwaitEditorKey();

} // namespace runtime
