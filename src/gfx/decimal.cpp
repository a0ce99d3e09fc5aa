// Decimal text of numbers through snprintf and strtod.
#include "gfx/decimal.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gfx {

namespace {

constexpr int kMaxDecimals = 1100;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Printed(const char* format, int precision, double value) {
    // A double below 1e308 has at most 309 integer digits; the precision adds its places.
    std::string text(static_cast<size_t>(precision) + 400, '\0');
    const int length = std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(length > 0 ? std::min(static_cast<size_t>(length), text.size() - 1) : 0);
    return text;
}

} // namespace

std::string FixedText(double value, int decimals) {
    return Printed("%.*f", std::clamp(decimals, 0, kMaxDecimals), value);
}

std::string GeneralText(double value, int significant) {
    return Printed("%.*g", std::clamp(significant, 1, 17), value);
}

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

} // namespace gfx
