// The generator resistance entry of lessons 2, 5v and 5s: a value written the way resistors are
// labelled ("75", "600", "2k", "2K", "2k2", "3,2k", "1M", "4.7kΩ"), read in ohms.
#include "lessons/rgen.h"

#include "lessons/lesson_sheet.h"

#include <cmath>
#include <limits>
#include <optional>

#include "gfx/cells.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/sheet.h"
#include "model/number_read.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/state.h"

namespace lessons {

const char* const kRgenHelp =
    "Schreiben Sie Rgen als Zahl mit k oder M, z.B. 75 oder 600 oder 2k2 oder 3,2k oder 1M !";

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a run of digits into a decimal string; returns how many were taken.
size_t TakeDigits(std::string_view text, size_t pos, std::string& out) {
    size_t n = 0;
    while (pos + n < text.size() && IsDigit(text[pos + n])) {
        out += text[pos + n];
        ++n;
    }
    return n;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

std::optional<float> ParseRgen(std::string_view text) {
    text = model::TrimBlanks(text);
    // An optional Ohm sign at the end (Greek capital omega or the Ohm sign), blanks before it.
    for (const std::string_view ohm : {std::string_view("\u03a9"), std::string_view("\u2126")}) {
        if (EndsWith(text, ohm)) {
            text.remove_suffix(ohm.size());
            text = model::TrimBlanks(text);
            break;
        }
    }
    // number := digits [("." | ",") digits] [multiplier [digits]]; the digits after a
    // multiplier are the decimals of a printed resistor value ("2k2"), allowed only when the
    // number has no decimal separator of its own.
    std::string number = "0"; // a leading zero makes ".5" a plain decimal
    const size_t wholeDigits = TakeDigits(text, 0, number);
    size_t pos = wholeDigits;
    size_t decimals = 0;
    bool separator = false;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        separator = true;
        number += '.';
        ++pos;
        decimals = TakeDigits(text, pos, number);
        pos += decimals;
    }
    if (wholeDigits + decimals == 0 || (separator && decimals == 0)) {
        return std::nullopt; // no digit at all, or a separator with nothing after it
    }
    double factor = 1.0;
    if (pos < text.size()) {
        const char unit = text[pos];
        if (unit == 'k' || unit == 'K') {
            factor = 1e3;
        } else if (unit == 'M') {
            factor = 1e6;
        } else {
            return std::nullopt;
        }
        ++pos;
        if (pos < text.size()) {
            if (separator) {
                return std::nullopt; // "2.2k2" is no way to write a value
            }
            number += '.';
            const size_t resistorDecimals = TakeDigits(text, pos, number);
            if (resistorDecimals == 0) {
                return std::nullopt;
            }
            pos += resistorDecimals;
        }
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    const std::optional<model::ParsedNumber> parsed = model::ParseDecimal(number, false);
    if (!parsed || parsed->outOfRange) {
        return std::nullopt;
    }
    const double ohms = parsed->value * factor;
    if (!std::isfinite(ohms) || ohms > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return model::Store(ohms);
}

bool AskRgen(SheetContext& ctx, const RgenEntry& entry) {
    for (;;) {
        runtime::Locate(entry.row, entry.col);
        const std::string typed = runtime::InputText(entry.lastCol);
        if (typed.empty()) {
            return false;
        }
        if (const std::optional<float> ohms = ParseRgen(typed)) {
            ctx.texts.RgenText = typed;
            ctx.texts.Entries.push_back(typed);
            ctx.quantities.Rgen = *ohms;
            return true;
        }
        runtime::FilledBox(entry.eraseX1, entry.eraseY1, entry.eraseX2, entry.eraseY2,
                           ctx.theme.BgColour);
        ui::ClearArea(ui::PromptLineTo(465));
        runtime::KitText(5, 466, ctx.theme.AccentColour, gfx::kFontText, 0, kRgenHelp);
    }
}

} // namespace lessons
