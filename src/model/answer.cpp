// Reading and judging exercise answers.
#include "model/answer.h"

#include <cmath>
#include <string>

#include "model/circuits.h"
#include "model/number_format.h"
#include "model/number_read.h"

namespace model {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// clang-format off
// The unit prefixes an answer may carry: {UTF-8 text, factor}. "µ" and "u" both mean micro.
struct Prefix {
    std::string_view text;
    double factor;
};
// Matched in order by PrefixAt, first hit wins. "µ" takes two bytes in UTF-8, so the code steps
// over a prefix by its text size, not by one character.
constexpr Prefix kPrefixes[] = {
    {"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6}, {"u", 1e-6}, {"m", 1e-3}, {"k", 1e3}, {"K", 1e3}, {"M", 1e6},
};
// Unit letters and the unit they stand for ("Ohm" is Ω).
struct UnitName {
    std::string_view text, unit;
};
constexpr UnitName kUnitNames[] = {
    {"Ω", "Ω"}, {"Ohm", "Ω"}, {"ohm", "Ω"}, {"OHM", "Ω"}, {"F", "F"}, {"V", "V"}, {"A", "A"}, {"Hz", "Hz"}, {"HZ", "Hz"}, {"hz", "Hz"},
};
// clang-format on

const Prefix* PrefixAt(std::string_view text) {
    for (const Prefix& prefix : kPrefixes) {
        if (text.starts_with(prefix.text)) {
            return &prefix;
        }
    }
    return nullptr;
}

// A unit text taken apart: its prefix factor and its base unit ("kΩ": 1e3, "Ω").
struct UnitParts {
    double factor = 1.0;
    std::string_view base;
};
// Whole unit names are tried before prefixes. "mA" is no name, so it splits into 1e-3 and "A"; "V"
// gives 1 and "V"; an empty unit gives factor 1 and an empty base. The base may be a view into the
// argument, so it must not outlive that text.
UnitParts PartsOf(std::string_view unit) {
    for (const UnitName& name : kUnitNames) {
        if (unit == name.text) {
            return {1.0, name.unit};
        }
    }
    if (const Prefix* prefix = PrefixAt(unit)) {
        return {prefix->factor, unit.substr(prefix->text.size())};
    }
    return {1.0, unit};
}

// The decimal number at the start of the text, with "," or "." and an optional exponent; the
// number of characters it takes.
struct Leading {
    double value;
    size_t length;
};
std::optional<Leading> LeadingNumber(std::string_view text) {
    size_t k = 0;
    if (k < text.size() && text[k] == '-') {
        ++k;
    }
    while (k < text.size() && IsDigit(text[k])) {
        ++k;
    }
    // The separator counts only with a digit after it; in "4." the number ends before the point,
    // which stays in the rest.
    if (k < text.size() && (text[k] == '.' || text[k] == ',') && k + 1 < text.size() &&
        IsDigit(text[k + 1])) {
        ++k;
        while (k < text.size() && IsDigit(text[k])) {
            ++k;
        }
    }
    size_t end = k;
    // An exponent only with digits after it, so that "4E" is no number and "2e" no prefix.
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        size_t e = k + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            ++e;
        }
        if (e < text.size() && IsDigit(text[e])) {
            while (e < text.size() && IsDigit(text[e])) {
                ++e;
            }
            end = e;
        }
    }
    // Swapping "," for "." keeps the length, so end is valid for the original text too.
    std::string number(text.substr(0, end));
    for (char& c : number) {
        if (c == ',') {
            c = '.';
        }
    }
    const std::optional<ParsedNumber> parsed = ParseDecimal(number, true);
    if (!parsed || parsed->outOfRange) {
        return std::nullopt;
    }
    return Leading{parsed->value, end};
}

// The tolerance is relative to the target, so the argument order matters: 4.7 accepts 4.606 to
// 4.794, and a target of 0 accepts only 0.
bool Near(double answer, double target) {
    return std::fabs(answer - target) <= 0.02 * std::fabs(target);
}

} // namespace

// Any prefix or unit the learner names first scales the value to the base unit; dividing by the
// prompt's factor then brings it into the prompt's unit. A bare number skips both steps.
std::optional<double> ReadAnswer(std::string_view text, std::string_view unit) {
    text = TrimBlanks(text);
    const std::optional<Leading> number = LeadingNumber(text);
    if (!number) {
        return std::nullopt;
    }
    double value = number->value;
    std::string_view rest = text.substr(number->length);
    const UnitParts prompt = PartsOf(unit);
    bool absolute = false; // the answer names its own prefix or unit
    // "4k7": a prefix between the digits stands for the decimal point.
    if (const Prefix* prefix = PrefixAt(rest);
        prefix != nullptr && rest.size() > prefix->text.size() &&
        IsDigit(rest[prefix->text.size()]) && number->length > 0 &&
        text.substr(0, number->length).find_first_of(".,eE") == std::string_view::npos) {
        const std::string_view after = rest.substr(prefix->text.size());
        size_t digits = 0;
        while (digits < after.size() && IsDigit(after[digits])) {
            ++digits;
        }
        const std::string fraction = "0." + std::string(after.substr(0, digits));
        const std::optional<ParsedNumber> tail = ParseDecimal(fraction, false);
        if (!tail) {
            return std::nullopt;
        }
        // The tail is added to the magnitude and the sign put back afterwards: "-4k7" gives (4 +
        // 0.7) ∙ -1 ∙ 1000 = -4700, where adding 0.7 to -4 would give -3.3.
        value = (std::fabs(value) + tail->value) * (value < 0 ? -1.0 : 1.0) * prefix->factor;
        rest = after.substr(digits);
        absolute = true;
    }
    rest = TrimBlanks(rest);
    if (rest.empty()) {
        // For a prompt in kΩ, "4k7" is 4700 / 1000 = 4.7, while a bare "4.7" is already 4.7.
        return absolute ? value / prompt.factor : value;
    }
    // A unit after the number: the base unit alone, or (not after "4k7") a prefix alone or a
    // prefix and the base unit; the base unit must be the prompt's.
    const auto isPromptBase = [&](std::string_view letters) {
        for (const UnitName& name : kUnitNames) {
            if (letters == name.text) {
                // A prompt without a base unit accepts no unit letters, so "5 V" is refused for a
                // pure number.
                return !prompt.base.empty() && name.unit == prompt.base;
            }
        }
        return false;
    };
    if (isPromptBase(rest)) {
        return value / prompt.factor;
    }
    const Prefix* prefix = PrefixAt(rest);
    // After "4k7" the prefix is already used up, so a second one, as in "4k7k", is refused.
    if (absolute || prefix == nullptr) {
        return std::nullopt;
    }
    const std::string_view after = rest.substr(prefix->text.size());
    if (!after.empty() && !isPromptBase(after)) {
        return std::nullopt;
    }
    // "4700 nF" for a prompt in µF: 4700 ∙ 1e-9 / 1e-6 = 4.7.
    return value * prefix->factor / prompt.factor;
}

// The order of the tests decides when several slips fit. With branches 1 and 100 the value is
// about 0.990, and the answer 100 is reported as PowerOfTen, not as ParallelBranch.
Verdict Judge(double answer, const Expected& expected) {
    const double value = expected.value;
    if (Near(answer, value)) {
        return Verdict::Right;
    }
    if (expected.mask != nullptr && std::isfinite(answer) &&
        FormatUsing(expected.mask, answer) == FormatUsing(expected.mask, value)) {
        return Verdict::Right;
    }
    // The logarithm needs a finite ratio other than 0. For 4700 against 4.7 it is 3, and Near then
    // compares with 4.7 ∙ 10^3. The magnitude serves only to find the exponent; Near still
    // compares signs, so -4700 is no power-of-ten slip here.
    if (answer != 0.0 && value != 0.0 && std::isfinite(answer)) {
        const double decades = std::log10(std::fabs(answer / value));
        const double whole = std::round(decades);
        if (whole != 0.0 && std::fabs(whole) <= 15.0 &&
            Near(answer, value * std::pow(10.0, whole))) {
            return Verdict::PowerOfTen;
        }
    }
    // Both directions count: against a value of 1, about 6.28 (2π left out of the denominator) and
    // about 0.159 (2π divided out once too often).
    if (expected.capacitor &&
        (Near(answer, value * 2.0 * kPI) || Near(answer, value / (2.0 * kPI)))) {
        return Verdict::TwoPi;
    }
    // Branches 10 and 15 give 6 in parallel; 25 is then the sum, and 10 or 15 a single branch.
    if (expected.branchA > 0.0 && expected.branchB > 0.0) {
        if (Near(answer, expected.branchA + expected.branchB)) {
            return Verdict::ParallelAsSum;
        }
        if (Near(answer, expected.branchA) || Near(answer, expected.branchB)) {
            return Verdict::ParallelBranch;
        }
    }
    return answer > value ? Verdict::TooLarge : Verdict::TooSmall;
}

// tries counts from 1. Raising kTries alone to 5 would make the fifth try worth 3 + 1 - 5 = -1, so
// kPointsPerResult has to keep up with it.
int PointsFor(int tries, bool shown) {
    if (shown || tries < 1 || tries > kTries) {
        return 0;
    }
    return kPointsPerResult + 1 - tries;
}

const char* const kAnswerRight = "Richtig!";
const char* const kAnswerUnreadable = "Bitte eine Zahl eingeben, z.B. 4,7 oder 4.7k";
// The count is fixed text and fits only while kTries leaves one try after the second.
const char* const kAnswerHelp = "Die Zahlen stehen jetzt in der Formel. Noch 1 Versuch.";

std::string DiagnosisLine(Verdict verdict, int triesLeft) {
    // clang-format off
    // {slip, the line's first sentence}
    struct Diagnosis {
        Verdict verdict;
        const char* head;
    };
    constexpr Diagnosis kDiagnoses[] = {
        {Verdict::PowerOfTen,     "Die Ziffern stimmen, aber die Zehnerpotenz stimmt nicht: auf die Einheit achten!"},
        {Verdict::TwoPi,          "Noch nicht richtig: um den Faktor 2∙π daneben."},
        {Verdict::ParallelAsSum,  "Noch nicht richtig: parallel heißt nicht addieren."},
        {Verdict::ParallelBranch, "Noch nicht richtig: beide Zweige der Parallelschaltung zählen."},
        {Verdict::TooLarge,       "Noch nicht richtig: der Wert ist zu groß."},
        {Verdict::TooSmall,       "Noch nicht richtig: der Wert ist zu klein."},
    };
    // clang-format on
    for (const Diagnosis& diagnosis : kDiagnoses) {
        if (diagnosis.verdict == verdict) {
            return std::string(diagnosis.head) + " Noch " + std::to_string(triesLeft) +
                   (triesLeft == 1 ? " Versuch." : " Versuche.");
        }
    }
    // Right has no row and ends up here; so would a new verdict added without one.
    return kAnswerRight;
}

std::string ShownLine(std::string_view symbol, std::string_view shownValue) {
    return "Richtig ist " + std::string(symbol) + " = " + std::string(shownValue) + ".";
}

std::string ScoreLine(int points, int maxPoints) {
    return "Ergebnis: " + std::to_string(points) + " von " + std::to_string(maxPoints) + " Punkten";
}

} // namespace model
