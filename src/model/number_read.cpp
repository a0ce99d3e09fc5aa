// Reading typed numbers and decimal numbers through strtod.
#include "model/number_read.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace model {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<ParsedNumber> ParseDecimal(std::string_view text, bool exponentAllowed) {
    size_t k = 0;
    if (k < text.size() && text[k] == '-') {
        ++k;
    }
    size_t digits = 0;
    while (k < text.size() && IsDigit(text[k])) {
        ++k;
        ++digits;
    }
    if (k < text.size() && text[k] == '.') {
        ++k;
        while (k < text.size() && IsDigit(text[k])) {
            ++k;
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (exponentAllowed && k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            ++k;
        }
        size_t exponentDigits = 0;
        while (k < text.size() && IsDigit(text[k])) {
            ++k;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (k != text.size()) {
        return std::nullopt;
    }
    const std::string copy(text); // strtod needs the terminating zero
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    ParsedNumber parsed;
    // strtod reports ERANGE for results beyond the largest double and for those that lose
    // precision below the smallest normal one; both count as out of range.
    if (errno == ERANGE) {
        parsed.outOfRange = true;
        return parsed;
    }
    parsed.value = value;
    return parsed;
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
    const std::optional<ParsedNumber> parsed = ParseDecimal(number, true);
    if (parsed && parsed->outOfRange) {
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
    } else if (parsed) {
        magnitude = parsed->value;
    }
    // Every value the pages keep is single precision.
    magnitude = std::min<double>(magnitude, FLT_MAX);
    return negative ? -magnitude : magnitude;
}

namespace {

// The digits from i on; i ends after them.
size_t SkipDigits(std::string_view text, size_t& i) {
    const size_t from = i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i - from;
}

} // namespace

bool IsWholeNumber(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    size_t digits = SkipDigits(text, i);
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        digits += SkipDigits(text, i);
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (SkipDigits(text, i) == 0) {
            return false;
        }
    }
    return i == text.size();
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace model
