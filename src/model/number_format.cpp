// How a number is shown: the digit masks of the worked-solution sheets ("##.#", "#.##V",
// "=####kΩ"), the rounding rule they share with the unit formatters, and the free format of a
// number printed without a mask. Texts are UTF-8; the cell printers map them to code page 437
// codes.
#include "model/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace model {

namespace {

// More integer digits than a float result can mean (it holds seven): such a value is shown as a
// power of ten, so that no text spills across a page.
constexpr size_t kMaxIntegerDigits = 12;

// Every value that is not zero is shown with at least two significant digits; a value too small
// for its mask's decimals takes at most so many more (a float holds about seven digits).
constexpr int kReadableDigits = 2;
constexpr int kMaxExtraDecimals = 12;
// A shown value within this relative distance of the value shows all its digits (a float typed
// as 0.2 is 0.2 within 3e-8).
constexpr double kExactRelative = 1e-6;

// How near to a half of the last kept place a value counts as that half: relative to the half,
// and never more than a tenth of the place (a float's own steps are coarser than 1e-6 of a
// seven-digit value).
constexpr double kHalfRelativeNoise = 1e-6;
constexpr double kHalfLargestNoise = 0.1;

// A value as printf writes it with `format` ("%.*f", "%.*g") and `precision`: the C library's
// conversions are exact, rounding on the exact binary value, and they are there in every build
// (the WebAssembly build's C++ library has no floating-point std::to_chars).
std::string Printed(const char* format, int precision, double value) {
    // A double below 1e308 has at most 309 integer digits; the precision adds its places.
    std::string text(static_cast<size_t>(precision) + 400, '\0');
    const int length = std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(length > 0 ? std::min(static_cast<size_t>(length), text.size() - 1) : 0);
    return text;
}

// The first 17 digits carry all a double can hold.
constexpr size_t kSignificantDigits = 17;

// The first digits of a run read as a number (strtod, which every build's C library has).
double HeadValue(std::string_view digits) {
    const std::string head(digits.substr(0, std::min(digits.size(), kSignificantDigits)));
    return head.empty() ? 0.0 : std::strtod(head.c_str(), nullptr);
}

// A run of digits read as a whole number (infinite beyond the range of a double).
double WholeValue(std::string_view digits) {
    const std::string_view head = digits.substr(0, std::min(digits.size(), kSignificantDigits));
    const double value = HeadValue(head);
    const auto scale = static_cast<double>(digits.size() - head.size());
    return scale > 0 ? value * std::pow(10.0, scale) : value;
}

// A run of digits read as the fraction digits after a point (0.25 for "25").
double FractionValue(std::string_view digits) {
    const std::string_view head = digits.substr(0, std::min(digits.size(), kSignificantDigits));
    const double value = HeadValue(head);
    return value / std::pow(10.0, static_cast<double>(head.size()));
}

// The exact decimal expansion of a finite magnitude: its integer digits and its fraction digits
// (a double has at most 1074 decimals and 309 integer digits, so nothing is rounded here).
void ExactDigits(double magnitude, std::string& integerDigits, std::string& fractionDigits) {
    const std::string exact = Printed("%.*f", 1080, magnitude);
    const size_t point = exact.find('.');
    integerDigits = exact.substr(0, point);
    fractionDigits = point == std::string::npos ? std::string{} : exact.substr(point + 1);
    if (integerDigits.empty()) {
        integerDigits = "0";
    }
}

// The magnitude of a finite value rounded to `decimals` places by RoundDigits: its integer
// digits without leading zeros ("0" for none) and exactly `decimals` fraction digits.
void RoundToPlaces(double magnitude, int decimals, std::string& integerDigits,
                   std::string& decimalDigits) {
    std::string fraction;
    ExactDigits(magnitude, integerDigits, fraction);
    const size_t places = static_cast<size_t>(std::max(decimals, 0));
    fraction.resize(std::max(fraction.size(), places), '0');
    const std::string digits = RoundDigits(integerDigits + fraction, integerDigits.size() + places);
    integerDigits = digits.substr(0, digits.size() - places);
    decimalDigits = digits.substr(digits.size() - places);
    const size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? "0" : integerDigits.substr(firstNonZero);
}

// "%" and the field with every digit place shown as "-" (with `decimals` places after the
// point): a result that is no number.
std::string UndefinedMarker(const DigitMask& mask, int integerPlaces, int decimals) {
    std::string text = "%" + std::string(static_cast<size_t>(std::max(integerPlaces, 0)), '-');
    if (decimals > 0) {
        text += '.' + std::string(static_cast<size_t>(decimals), '-');
    }
    if (mask.trailingSign) {
        text += ' ';
    }
    return text;
}

std::string PowerOfTenField(const DigitMask& mask, double value, int decimals);

// The field of a finite value with `decimals` places: right-aligned in the integer places, or
// "%" and every digit in front when they do not fit (a power of ten beyond twelve digits).
std::string FiniteField(const DigitMask& mask, double value, int decimals) {
    std::string integerDigits, decimalDigits;
    RoundToPlaces(std::fabs(value), decimals, integerDigits, decimalDigits);
    if (integerDigits.size() > kMaxIntegerDigits) {
        return PowerOfTenField(mask, value, 1);
    }
    // The sign stays even when the value rounds to 0: -0.04 with "##.#" is "-0.0".
    const bool negative = value < 0;
    const bool leadingSign = negative && !mask.trailingSign;
    // A lone 0 before the point is left out where the field has no place for it at all.
    if (integerDigits == "0" && mask.integerPlaces == 0) {
        integerDigits.clear();
    }
    // Where the integer places are all needed for the digits, the sign stands before them:
    // "-0.5" with "#.#" and "-1.0" with "#.#" are one cell wider than the field, but no digit is
    // lost, so that is no overflow.
    const std::string body = (leadingSign ? "-" : "") + integerDigits;
    const bool signBeforeField = leadingSign && mask.integerPlaces > 0 &&
                                 integerDigits.size() == static_cast<size_t>(mask.integerPlaces);
    std::string text;
    if (signBeforeField) {
        text = body;
    } else if (body.size() > static_cast<size_t>(mask.integerPlaces)) {
        text = "%" + body; // the field grows to the left
    } else {
        text = std::string(mask.integerPlaces - body.size(), ' ') + body;
    }
    // A mask's point stays also without decimals after it; a field that gave up its decimals
    // loses it.
    if (decimals > 0 || (mask.hasPoint && decimals == mask.decimals)) {
        text += '.';
        text += decimalDigits;
    }
    if (mask.trailingSign) {
        text += negative ? '-' : ' ';
    }
    return text;
}

// "%" and a finite value of at least 1 as a power of ten with `decimals` places in the mantissa.
std::string PowerOfTenField(const DigitMask& mask, double value, int decimals) {
    std::string integerDigits, fraction;
    ExactDigits(std::fabs(value), integerDigits, fraction);
    const size_t first = integerDigits.find_first_not_of('0');
    const std::string significant = integerDigits.substr(first) + fraction;
    auto exponent = static_cast<int>(integerDigits.size() - first) - 1;
    const size_t keep = static_cast<size_t>(decimals) + 1;
    std::string mantissa = RoundDigits(significant, keep);
    if (mantissa.size() > keep) { // 9.96E5 with one decimal is 1.0E6
        mantissa.pop_back();
        ++exponent;
    }
    const bool negative = value < 0;
    std::string text = negative && !mask.trailingSign ? "%-" : "%";
    text += mantissa.substr(0, 1);
    if (decimals > 0) {
        text += '.' + mantissa.substr(1);
    }
    text += 'E' + std::to_string(exponent);
    if (mask.trailingSign) {
        text += negative ? '-' : ' ';
    }
    return text;
}

size_t Cells(const std::string& asciiText) {
    return asciiText.size(); // fields hold only digits, signs, "%", ".", "-", "E" and blanks
}

} // namespace

std::string RoundDigits(std::string_view digits, size_t keep) {
    std::string kept(digits.substr(0, std::min(keep, digits.size())));
    kept.resize(keep, '0');
    if (keep >= digits.size()) {
        return kept;
    }
    // The dropped digits as a fraction of the last kept place, and the half they are compared
    // with, as far as a double tells them apart.
    const double tail = FractionValue(digits.substr(keep));
    const double half = WholeValue(kept) + 0.5;
    const double noise = std::min(kHalfRelativeNoise * half, kHalfLargestNoise);
    if (tail >= 0.5 || 0.5 - tail < noise) {
        size_t k = kept.size();
        while (k > 0 && kept[k - 1] == '9') {
            kept[--k] = '0';
        }
        if (k == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[k - 1];
        }
    }
    return kept;
}

DigitMask SplitMask(std::string_view text) {
    DigitMask mask;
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
    if (end < text.size() && text[end] == '-') {
        // A "-" that follows a literal is a literal; right after the field it takes the sign.
        mask.trailingSign = true;
        ++end;
    }
    mask.field = text.substr(start, end - start);
    mask.after = text.substr(end);
    return mask;
}

int SignificantDigits(std::string_view field) {
    const std::string_view mantissa = field.substr(0, field.find('E'));
    int digits = 0;
    bool leading = true;
    for (const char c : mantissa) {
        if (c < '0' || c > '9') {
            continue;
        }
        leading = leading && c == '0';
        digits += leading ? 0 : 1;
    }
    return digits;
}

bool ShowsEnough(std::string_view field, double value) {
    if (value == 0 || !std::isfinite(value) || SignificantDigits(field) >= kReadableDigits) {
        return true;
    }
    // Fewer digits are enough where they are all the value has (q = 5, rBE = 0.2 kΩ).
    std::string number;
    for (const char c : field) {
        if ((c >= '0' && c <= '9') || c == '.' || c == 'E' || (c == '-' && number.empty())) {
            number += c;
        }
    }
    if (number.empty() || number == "-") {
        return false;
    }
    double shown = std::strtod(number.c_str(), nullptr);
    if (field.ends_with('-') && shown > 0) {
        shown = -shown;
    }
    return std::fabs(shown - value) <= kExactRelative * std::fabs(value);
}

std::string FormatFieldWithin(const DigitMask& mask, double value, int cells) {
    const auto room = static_cast<size_t>(std::max(cells, 0));
    if (!std::isfinite(value)) {
        for (int decimals = mask.decimals; decimals >= 0; --decimals) {
            const std::string marker = UndefinedMarker(mask, mask.integerPlaces, decimals);
            if (Cells(marker) <= room) {
                return marker;
            }
        }
        // The marker with fewer dashes: "%-" is still no number.
        for (int dashes = mask.integerPlaces - 1; dashes >= 0; --dashes) {
            const std::string marker = UndefinedMarker(mask, dashes, 0);
            if (Cells(marker) <= room) {
                return marker;
            }
        }
        return {};
    }
    // A form fits with its blanks in front, or without them (the writer places it).
    const auto fitting = [room](const std::string& field) -> std::optional<std::string> {
        if (Cells(field) <= room) {
            return field;
        }
        const size_t start = field.find_first_not_of(' ');
        if (start != std::string::npos && Cells(field) - start <= room) {
            return field.substr(start);
        }
        return std::nullopt;
    };
    // A value that is not zero keeps two significant digits in every form.
    const auto readable = [value](const std::string& field) { return ShowsEnough(field, value); };
    if (!readable(FiniteField(mask, value, mask.decimals))) {
        // Too small for the mask's decimals: as many more decimals as two digits need.
        for (int decimals = mask.decimals + 1; decimals <= mask.decimals + kMaxExtraDecimals;
             ++decimals) {
            const std::string field = FiniteField(mask, value, decimals);
            if (readable(field)) {
                return fitting(field).value_or(std::string{});
            }
        }
        return {};
    }
    for (int decimals = mask.decimals; decimals >= 0; --decimals) {
        const std::string field = FiniteField(mask, value, decimals);
        if (!readable(field)) {
            break;
        }
        if (const auto fits = fitting(field)) {
            return *fits;
        }
    }
    // Not even the integer digits fit: the value as a power of ten, its longest form first (two
    // decimals in the mantissa at most; a float holds little more, and one keeps two digits).
    if (std::fabs(value) >= 1) {
        for (int decimals = std::min(static_cast<int>(room), 2); decimals >= 1; --decimals) {
            const std::string field = PowerOfTenField(mask, value, decimals);
            if (Cells(field) <= room) {
                return field;
            }
        }
    }
    return {};
}

// Free format: up to 7 significant digits without trailing zeros, a blank or "-" before, one
// blank after.
std::string FreeFormat(double value) {
    if (!std::isfinite(value)) {
        return " % ";
    }
    std::string digits = Printed("%.*g", 7, std::fabs(value));
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char c) { return c == 'e' ? 'E' : c; });
    return (value < 0 ? "-" : " ") + digits + " ";
}

std::string FormatUsing(std::string_view mask, double value) {
    const DigitMask parsed = SplitMask(mask);
    if (!parsed.hasField) {
        return std::string(mask) + FreeFormat(value);
    }
    const std::string field = std::isfinite(value)
                                  ? FiniteField(parsed, value, parsed.decimals)
                                  : UndefinedMarker(parsed, parsed.integerPlaces, parsed.decimals);
    return std::string(parsed.before) + field + std::string(parsed.after);
}

} // namespace model
