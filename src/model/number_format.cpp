// How a number is shown: the digit masks of the worked-solution sheets ("##.#", "#.##V",
// "=####kΩ") and the free format of a number printed without a mask. Texts are UTF-8; the cell
// printers map them to code page 437 codes.
#include "model/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace model {

namespace {

// A value with more integer digits than this is no result a page can mean; its field shows
// the overflow marker with dashes instead of spilling across the sheet.
constexpr size_t kMaxIntegerDigits = 12;

struct Mask {
    std::string_view before, after; // literal text around the field
    bool hasField = false;
    int integerPlaces = 0; // "#" before the point
    int decimals = 0;      // "#" after the point
    bool hasPoint = false;
    bool trailingSign = false; // "-" right after the field holds the sign
    std::string_view field;
};

Mask ParseMask(std::string_view text) {
    Mask mask;
    size_t start = 0;
    while (start < text.size() &&
           !(text[start] == '#' ||
             (text[start] == '.' && start + 1 < text.size() && text[start + 1] == '#'))) {
        ++start;
    }
    if (start == text.size()) {
        mask.before = text;
        return mask;
    }
    mask.hasField = true;
    size_t end = start;
    while (end < text.size() && (text[end] == '#' || (text[end] == '.' && !mask.hasPoint))) {
        if (text[end] == '.') {
            mask.hasPoint = true;
        } else if (mask.hasPoint) {
            ++mask.decimals;
        } else {
            ++mask.integerPlaces;
        }
        ++end;
    }
    mask.before = text.substr(0, start);
    mask.field = text.substr(start, end - start);
    if (end < text.size() && text[end] == '-') {
        // A "-" that follows a literal is a literal; right after the field it takes the sign.
        mask.trailingSign = true;
        ++end;
    }
    mask.after = text.substr(end);
    return mask;
}

// "%" and the field with every digit place shown as "-": a result that is no number.
std::string OverflowMarker(const Mask& mask) {
    std::string text = "%";
    for (const char c : mask.field) {
        text += c == '#' ? '-' : c;
    }
    if (mask.trailingSign) {
        text += ' ';
    }
    return text;
}

// The magnitude of a finite value below 1e13 rounded to `decimals` places, half away from zero
// on its exact binary value: the exact decimal expansion is written out (a double below 1e13
// has at most 1074 decimals, so nothing is rounded there) and the first dropped digit decides.
void RoundExact(double magnitude, int decimals, std::string& integerDigits,
                std::string& decimalDigits) {
    char buffer[1200];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 1080);
    const std::string_view exact(buffer, result.ec == std::errc{} ? result.ptr - buffer : 0);
    const size_t point = exact.find('.');
    integerDigits = std::string(exact.substr(0, point));
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : exact.substr(point + 1);
    std::string digits = integerDigits;
    for (int k = 0; k < decimals; ++k) {
        digits += static_cast<size_t>(k) < fraction.size() ? fraction[k] : '0';
    }
    const char decider = static_cast<size_t>(decimals) < fraction.size() ? fraction[decimals] : '0';
    if (decider >= '5') {
        size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9') {
            digits[--k] = '0';
        }
        if (k == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[k - 1];
        }
    }
    integerDigits = digits.substr(0, digits.size() - decimals);
    decimalDigits = digits.substr(digits.size() - decimals);
    const size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? "0" : integerDigits.substr(firstNonZero);
}

std::string FormatField(const Mask& mask, double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e13) {
        return OverflowMarker(mask);
    }
    std::string integerDigits, decimalDigits;
    RoundExact(std::fabs(value), mask.decimals, integerDigits, decimalDigits);
    if (integerDigits.size() > kMaxIntegerDigits) {
        return OverflowMarker(mask);
    }
    // The sign stays even when the value rounds to 0: -0.04 with "##.#" is "-0.0".
    const bool negative = value < 0;
    const bool leadingSign = negative && !mask.trailingSign;
    // A lone 0 before the point is left out where the field has no place for it, and where
    // the only integer place is needed for the sign ("-.5" with "#.#").
    if (integerDigits == "0" && (mask.integerPlaces == 0 ||
                                 (mask.integerPlaces == 1 && mask.decimals > 0 && leadingSign))) {
        integerDigits.clear();
    }
    std::string body = (leadingSign ? "-" : "") + integerDigits;
    std::string text;
    if (body.size() > static_cast<size_t>(mask.integerPlaces)) {
        text = "%" + body; // the field grows to the left
    } else {
        text = std::string(mask.integerPlaces - body.size(), ' ') + body;
    }
    if (mask.hasPoint) {
        text += '.';
        text += decimalDigits;
    }
    if (mask.trailingSign) {
        text += negative ? '-' : ' ';
    }
    return text;
}

} // namespace

// Free format: up to 7 significant digits without trailing zeros, a blank or "-" before, one
// blank after.
std::string FreeFormat(double value) {
    if (!std::isfinite(value)) {
        return " % ";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::general, 7);
    std::string digits(buffer, result.ec == std::errc{} ? result.ptr - buffer : 0);
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char c) { return c == 'e' ? 'E' : c; });
    return (value < 0 ? "-" : " ") + digits + " ";
}

std::string FormatUsing(std::string_view mask, double value) {
    const Mask parsed = ParseMask(mask);
    if (!parsed.hasField) {
        return std::string(mask) + FreeFormat(value);
    }
    return std::string(parsed.before) + FormatField(parsed, value) + std::string(parsed.after);
}

} // namespace model
