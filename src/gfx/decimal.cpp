// Reading decimal numbers through strtod.
#include "gfx/decimal.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace gfx {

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

} // namespace gfx
