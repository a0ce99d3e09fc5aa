// Key scripts: the keys a scripted run presses, as the headless mode (--keys) and the web
// page's scripted mode (#keys=) read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/keys.h"

namespace runtime {

// One token of a key script.
struct ScriptStep {
    enum Kind { Key, Shot, Wait, Grab } kind = Key;
    KeyPress key{};
    std::string shotName;   // Shot
    double waitSeconds = 0; // Wait
};

// Parses a script ("1m{UP}{SHOT a}{WAIT 2}{GRAB}"); throws std::invalid_argument with a German
// message when it is malformed. Shot names are letters, digits, "-", "_" and "." (not first);
// "end" and "tones" are taken by the files the device writes itself.
std::vector<ScriptStep> ParseKeyScript(std::string_view script);

} // namespace runtime
