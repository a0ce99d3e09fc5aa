// Key scripts of the headless mode (--keys) and of the web page's scripted mode (#keys=): every
// character is its own key, braced tokens name the keys without a character ({RET}, {UP},
// {F1} ...) and the steps that are no key ({SHOT name}, {GRAB}, {HANDOUT}, {WAIT s}).
#include "runtime/key_script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "gfx/cp437.h"
#include "runtime/device.h"

namespace runtime {

using namespace gfx;

namespace {

// The longest {WAIT s}: a day of program time is far more than any screen needs.
constexpr double kMaxWaitSeconds = 86400.0;

[[noreturn]] void Malformed(const std::string& what) {
    throw std::invalid_argument("Fehlerhafte Tastenfolge: " + what);
}

struct NamedKey {
    std::string_view name;
    KeyPress key;
};

// clang-format off
// Braced key names besides the function keys {F1} ... {F12}: name, extended?, code (character
// code or scan code).
constexpr NamedKey kNamedKeys[] = {
    {"RET",   {false, 13}},       {"ESC",  {false, 27}},       {"BS",    {false, 8}},
    {"UP",    {true, kScanUp}},   {"DOWN", {true, kScanDown}}, {"LEFT",  {true, kScanLeft}},
    {"RIGHT", {true, kScanRight}},
};
// clang-format on

// {F1} ... {F12}: the scan code of the function key the name gives, false for any other name.
bool FunctionKey(std::string_view token, uint8_t& scanCode) {
    for (size_t i = 0; i < kScanFunctionKeys.size(); ++i) {
        if (token == "F" + std::to_string(i + 1)) {
            scanCode = kScanFunctionKeys[i];
            return true;
        }
    }
    return false;
}

// "{token}", built by appending (GCC 12 warns falsely about chained string additions here).
std::string Braced(std::string_view token) {
    std::string text = "{";
    text.append(token);
    text += '}';
    return text;
}

bool IsShotNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

ScriptStep ParseShot(std::string_view name) {
    if (name.empty() || name.front() == '.') {
        Malformed("{SHOT name} braucht einen Namen aus Buchstaben, Ziffern, - _ und .");
    }
    for (const char c : name) {
        if (!IsShotNameChar(c)) {
            Malformed("unerlaubtes Zeichen im Bildnamen \"" + std::string(name) +
                      "\" (erlaubt: Buchstaben, Ziffern, - _ .)");
        }
    }
    if (name == "end" || name == "tones") {
        Malformed("der Bildname \"" + std::string(name) + "\" ist für das Programm reserviert");
    }
    ScriptStep step;
    step.kind = ScriptStep::Shot;
    step.shotName = std::string(name);
    return step;
}

// The seconds of {WAIT s}: digits with an optional point, read by strtod (correctly rounded in
// every build); -1 for anything else. The script's own grammar: the typed numbers of the pages
// are the model's to read, and the runtime lies below the model.
double WaitSeconds(std::string_view number) {
    size_t digits = 0, k = 0;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (; k < number.size() && isDigit(number[k]); ++k) {
        ++digits;
    }
    if (k < number.size() && number[k] == '.') {
        for (++k; k < number.size() && isDigit(number[k]); ++k) {
            ++digits;
        }
    }
    if (digits == 0 || k != number.size()) {
        return -1;
    }
    const std::string copy(number); // strtod needs the terminating zero
    return std::strtod(copy.c_str(), nullptr);
}

ScriptStep ParseWait(std::string_view number) {
    const double seconds = WaitSeconds(number);
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxWaitSeconds) {
        Malformed("{WAIT s} braucht eine Zahl von Sekunden zwischen 0 und 86400, nicht \"" +
                  std::string(number) + "\"");
    }
    ScriptStep step;
    step.kind = ScriptStep::Wait;
    step.waitSeconds = seconds;
    return step;
}

ScriptStep ParseToken(std::string_view token) {
    const size_t blank = token.find(' ');
    if (blank != std::string_view::npos) {
        const std::string_view word = token.substr(0, blank);
        std::string_view argument = token.substr(blank + 1);
        while (!argument.empty() && argument.front() == ' ') {
            argument.remove_prefix(1);
        }
        if (word == "SHOT") {
            return ParseShot(argument);
        }
        if (word == "WAIT") {
            return ParseWait(argument);
        }
    } else {
        for (const NamedKey& named : kNamedKeys) {
            if (named.name == token) {
                ScriptStep step;
                step.key = named.key;
                return step;
            }
        }
        if (uint8_t scanCode = 0; FunctionKey(token, scanCode)) {
            ScriptStep step;
            step.key = KeyPress{true, scanCode};
            return step;
        }
        if (token == "GRAB" || token == "HANDOUT" || token == "NETLIST") {
            ScriptStep step;
            step.kind = token == "GRAB"      ? ScriptStep::Grab
                        : token == "HANDOUT" ? ScriptStep::Handout
                                             : ScriptStep::Netlist;
            return step;
        }
        if (token == "SHOT" || token == "WAIT") {
            Malformed(Braced(token) + " ohne Angabe");
        }
    }
    Malformed("unbekannte Taste " + Braced(token));
}

// Length of the UTF-8 sequence starting at text[i], 0 when it is not a valid one.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::vector<ScriptStep> ParseKeyScript(std::string_view script) {
    std::vector<ScriptStep> steps;
    size_t i = 0;
    while (i < script.size()) {
        const char c = script[i];
        if (c == '{') {
            const size_t close = script.find('}', i + 1);
            if (close == std::string_view::npos) {
                Malformed("\"{\" an Stelle " + std::to_string(i + 1) + " ohne \"}\"");
            }
            steps.push_back(ParseToken(script.substr(i + 1, close - i - 1)));
            i = close + 1;
            continue;
        }
        if (c == '}') {
            Malformed("\"}\" an Stelle " + std::to_string(i + 1) + " ohne \"{\"");
        }
        const size_t length = Utf8Length(script, i);
        if (length == 0) {
            Malformed("kein gültiges UTF-8 an Stelle " + std::to_string(i + 1));
        }
        const std::string_view character = script.substr(i, length);
        const std::string code = ToCp437(character);
        if (code.size() != 1 || code[0] == '\0') {
            Malformed("das Zeichen \"" + std::string(character) +
                      "\" gibt es auf der Tastatur des Programms nicht");
        }
        ScriptStep step;
        step.key = KeyPress{false, static_cast<uint8_t>(code[0])};
        steps.push_back(step);
        i += length;
    }
    return steps;
}

bool ScriptRunner::Step(bool wantKey, const std::function<void(const ScriptStep&)>& onStep) {
    if (!wantKey) {
        return true;
    }
    while (next_ < script_.size()) {
        if (nowMs_ < notBeforeMs_) {
            // A {WAIT} is still running; the clock moves on in WaitUntil.
            return true;
        }
        const ScriptStep& step = script_[next_];
        ++next_;
        switch (step.kind) {
        case ScriptStep::Shot:
        case ScriptStep::Grab:
        case ScriptStep::Handout:
        case ScriptStep::Netlist:
            onStep(step);
            break;
        case ScriptStep::Wait:
            notBeforeMs_ = nowMs_ + static_cast<uint64_t>(std::llround(step.waitSeconds * 1000.0));
            break;
        case ScriptStep::Key:
            PressKey(step.key);
            return true;
        }
    }
    return nowMs_ < notBeforeMs_; // a {WAIT} at the end of the script runs out first
}

void ScriptRunner::WaitUntil(uint64_t deadlineMs) {
    if (notBeforeMs_ > nowMs_ && notBeforeMs_ < deadlineMs) {
        nowMs_ = notBeforeMs_;
    } else if (deadlineMs > nowMs_ && deadlineMs != kNoDeadline) {
        nowMs_ = deadlineMs;
    }
}

int ScriptRunner::ToneTicks(int durationMs, int ticks) {
    if (ticks >= 0) {
        return ticks;
    }
    // One tick is about 55 ms, so the nearest whole tick is the one the page asked for.
    return static_cast<int>(std::lround(std::max(durationMs, 0) * kTicksPerSecond / 1000.0));
}

} // namespace runtime
