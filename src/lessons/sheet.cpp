// Interpreters for the sheet tables and the own-values engine.
#include "lessons/sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/units.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/print.h"
#include "ui/prompts.h"

namespace lessons {

using namespace ui;

void PrintForm(std::span<const FormRow> rows, int col) {
    for (const FormRow& row : rows) {
        runtime::Locate(row.row, col);
        runtime::PrintText(row.text);
        if (row.lineEnd) {
            runtime::NewLine();
        }
    }
}

namespace {

int CellWidth(std::string_view text) {
    return static_cast<int>(gfx::ToCp437(text).size());
}

// Prints a text at a cell, moved left as far as needed to end in the sheet's last column.
void PrintInSheet(int row, int col, std::string text) {
    // Trailing blanks that erase a template's unit are dropped where they would run past the edge.
    while (col + CellWidth(text) - 1 > kSheetLastColumn && !text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    const int width = CellWidth(text);
    if (col + width - 1 > kSheetLastColumn) {
        col = std::max(kSheetFirstColumn, kSheetLastColumn - width + 1);
    }
    runtime::Locate(row, col);
    runtime::PrintText(text);
}

// A cell that shows nothing: no pixel other than the background's colour in its pixel rows 2 to
// 11, where every character of the cell font has some. Form text, a value written earlier, a rule,
// kit text and the schematic all leave pixels there; the result underlines run along the top two
// and bottom four pixel rows of their cells, and the pages draw them again after the values.
bool BlankCell(int row, int col) {
    constexpr int kFirstInkRow = 2, kLastInkRow = 11;
    const gfx::Canvas& canvas = runtime::TheCanvas();
    const int top = gfx::kCellHeight * (row - 1);
    for (int y = top + kFirstInkRow; y <= top + kLastInkRow; ++y) {
        for (int x = gfx::kCellWidth * (col - 1); x < gfx::kCellWidth * col; ++x) {
            if (!gfx::ShowsBackground(canvas, canvas.At(x, y))) {
                return false;
            }
        }
    }
    return true;
}

bool InOtherField(int row, int col, std::span<const FieldCells> others) {
    return std::any_of(others.begin(), others.end(), [row, col](const FieldCells& field) {
        return field.row == row && col >= field.first && col <= field.last;
    });
}

// Where a field's text of `width` cells goes within the blank run [left, right] around the field
// [first, last]: ending with the field, else starting with it, else from the run's start.
std::optional<int> PlaceField(int width, int left, int right, int first, int last) {
    if (last - width + 1 >= left) {
        return last - width + 1;
    }
    if (first + width - 1 <= right) {
        return first;
    }
    if (right - left + 1 >= width) {
        return left;
    }
    return std::nullopt;
}

std::vector<FieldCells> FieldsOf(std::span<const ResultCell> cells);

// A unit as the sheets write it, taken apart: the power of ten of its prefix and the unit itself
// ("kΩ": 3 and "Ω"); a text that starts with no unit has none.
struct UnitOf {
    int exponent = 0;
    std::string base;
    int cells = 0; // the cells prefix and unit take
};
struct Prefix {
    const char* text;
    int exponent;
};
// clang-format off
constexpr Prefix kPrefixes[] = {{"p", -12}, {"n", -9}, {"µ", -6}, {"m", -3}, {"", 0}, {"k", 3},
                                {"M", 6}};
constexpr const char* kBaseUnits[] = {"Ω", "F", "A", "V", "Hz"};
// clang-format on
std::optional<UnitOf> LeadingUnit(std::string_view text) {
    for (const Prefix& prefix : kPrefixes) {
        if (!text.starts_with(prefix.text)) {
            continue;
        }
        const std::string_view rest = text.substr(std::string_view(prefix.text).size());
        for (const char* base : kBaseUnits) {
            if (rest.starts_with(base)) {
                const std::string unit = std::string(prefix.text) + base;
                return UnitOf{prefix.exponent, base, CellWidth(unit)};
            }
        }
    }
    return std::nullopt;
}
const char* PrefixText(int exponent) {
    for (const Prefix& prefix : kPrefixes) {
        if (prefix.exponent == exponent) {
            return prefix.text;
        }
    }
    return nullptr;
}

// The field and unit of a mask whose unit letters follow its field, in another prefix: within
// the cells from `left` to the unit's last cell, the field right before the new unit, the two
// ending where the old unit ended. Empty when no prefix finds room with two digits.
std::string InOtherPrefix(const model::DigitMask& parts, double value, int left, int last) {
    const std::optional<UnitOf> unit = LeadingUnit(parts.after);
    if (!unit || !std::isfinite(value) || value == 0) {
        return {};
    }
    const int areaLast = last + unit->cells;
    // The nearest prefixes first, towards the larger ones for a value of 1 and more.
    const int toward = std::fabs(value) >= 1 ? 3 : -3;
    for (int step = 1; step <= 6; ++step) {
        for (const int exponent :
             {unit->exponent + toward * step, unit->exponent - toward * step}) {
            const char* prefix = PrefixText(exponent);
            if (prefix == nullptr) {
                continue;
            }
            const std::string shownUnit = prefix + unit->base;
            const int room = areaLast - left + 1 - CellWidth(shownUnit);
            const double scaled = value * std::pow(10.0, unit->exponent - exponent);
            const std::string field = model::FormatFieldWithin(parts, scaled, room);
            if (field.empty() || field.find('E') != std::string::npos ||
                !model::ShowsEnough(field, scaled)) {
                continue;
            }
            std::string text = field + shownUnit;
            const int width = CellWidth(text);
            const int firstOfText = areaLast - width + 1;
            return std::string(static_cast<size_t>(std::max(0, firstOfText - left)), ' ') + text;
        }
    }
    return {};
}

} // namespace

bool WriteValue(int row, int col, std::string_view mask, double value,
                std::span<const FieldCells> others) {
    const std::string text = model::FormatUsing(mask, value);
    const model::DigitMask parts = model::SplitMask(mask);
    const int first = col + CellWidth(parts.before);
    const int last = first + CellWidth(parts.field) - 1;
    const int fieldWidth = CellWidth(text) - CellWidth(parts.before) - CellWidth(parts.after);
    const std::string asMasked =
        text.substr(parts.before.size(), text.size() - parts.before.size() - parts.after.size());
    const bool readable =
        !std::isfinite(value) || value == 0 || model::SignificantDigits(asMasked) >= 2;
    if (!parts.hasField || (fieldWidth <= last - first + 1 && readable)) {
        PrintInSheet(row, col, text);
        return true;
    }
    // The blanks beside the field: blanks of the mask's own text, and outside the mask cells of
    // the sheet that show nothing and belong to no other field.
    const std::string maskCodes = gfx::ToCp437(mask);
    const int maskLast = col + static_cast<int>(maskCodes.size()) - 1;
    const auto free = [&](int c) {
        if (c < kSheetFirstColumn || c > kSheetLastColumn) {
            return false;
        }
        if (c >= col && c <= maskLast) {
            return maskCodes[static_cast<size_t>(c - col)] == ' ';
        }
        return BlankCell(row, c) && !InOtherField(row, c, others);
    };
    int left = first;
    while (free(left - 1)) {
        --left;
    }
    int right = last;
    while (free(right + 1)) {
        ++right;
    }
    // The mask's own text with its field blank, then the value at its place.
    std::string blanked(parts.before);
    blanked += std::string(static_cast<size_t>(last - first + 1), ' ');
    blanked += parts.after;
    std::string field = model::FormatFieldWithin(parts, value, right - left + 1);
    std::optional<int> start;
    if (!field.empty() && field.find('E') == std::string::npos) {
        start = PlaceField(CellWidth(field), left, right, first, last);
    }
    if (!start) {
        // A mask that carries its unit letters shows the value with another prefix.
        const std::string prefixed = InOtherPrefix(parts, value, left, last);
        if (!prefixed.empty()) {
            PrintInSheet(row, col, blanked);
            runtime::Locate(row, left);
            runtime::PrintText(prefixed);
            return true;
        }
    }
    if (!start && !field.empty()) {
        start = PlaceField(CellWidth(field), left, right, first, last);
    }
    PrintInSheet(row, col, blanked);
    if (!start) {
        // No form with two digits finds room among blanks: the overflow marker ends the field,
        // and the report after the dimensioning names the value.
        runtime::Locate(row, last);
        runtime::PrintText("%");
        return false;
    }
    runtime::Locate(row, *start);
    runtime::PrintText(field);
    return true;
}

void SheetText(int x, int y, int colour, const std::string& text, int rightX) {
    if (x + runtime::KitTextWidth(gfx::kFontCell16, 16, text) - 1 <= rightX) {
        runtime::KitText(x, y, colour, gfx::kFontCell16, 16, text);
    } else {
        const int width = runtime::KitTextWidth(gfx::kFontSmall, 0, text);
        x = std::max(1, std::min(x, rightX - width + 1));
        runtime::KitText(x, y + 4, colour, gfx::kFontSmall, 0, text);
    }
}

namespace {

// The mask a cell is written with: its own, or the unit formatter's for the value's size padded
// to the cell's width and followed by its tail.
struct CellMask {
    std::string mask;
    double value;
};
CellMask MaskOf(const model::Quantities& q, const ResultCell& cell) {
    if (cell.unit == CellUnit::None) {
        return {cell.mask != nullptr ? cell.mask : "", cell.value(q)};
    }
    const float stored = model::Store(cell.value(q));
    const model::UnitValue shown = cell.unit == CellUnit::Resistance
                                       ? model::ResistanceInUnits(stored)
                                       : model::CapacitanceInUnits(stored);
    const int pad = std::max(0, cell.width - CellWidth(shown.mask));
    return {std::string(static_cast<size_t>(pad), ' ') + shown.mask + cell.tail, shown.value};
}

std::vector<FieldCells> FieldsOf(std::span<const ResultCell> cells) {
    std::vector<FieldCells> fields;
    for (const ResultCell& cell : cells) {
        const int width = cell.unit != CellUnit::None ? std::max(cell.width, 5)
                          : cell.mask != nullptr      ? CellWidth(cell.mask)
                                                      : 1;
        fields.push_back({cell.row, cell.col, cell.col + width - 1});
    }
    return fields;
}

// The fields of a value page's table but the one at `self` (echo cells and masks).
template <typename Value>
std::vector<FieldCells> OtherFields(std::span<const Value> values, ptrdiff_t self) {
    std::vector<FieldCells> fields;
    for (ptrdiff_t k = 0; k < std::ssize(values); ++k) {
        const Value& value = values[static_cast<size_t>(k)];
        if (k == self || value.mask == nullptr) {
            continue;
        }
        if constexpr (requires { value.echoRow; }) {
            fields.push_back(
                {value.echoRow, value.echoCol, value.echoCol + CellWidth(value.mask) - 1});
        } else {
            fields.push_back({value.row, value.col, value.col + CellWidth(value.mask) - 1});
        }
    }
    return fields;
}

} // namespace

namespace {

// The symbol of each quantity a result cell shows and the unit it is kept in, for the report of
// the values that do not fit.
struct QuantityName {
    model::QuantityRef ref;
    const char* symbol;
    const char* unit;
};
using Q = model::Quantities;
// clang-format off
// {quantity, symbol, unit of the stored value}
constexpr QuantityName kQuantityNames[] = {
    {&Q::UB, "UB", "V"},        {&Q::Ic, "Ic", "mA"},         {&Q::B, "ß", ""},
    {&Q::UCE, "UCE", "V"},      {&Q::UBE, "UBE", "V"},        {&Q::rCE, "rCE", "kΩ"},
    {&Q::rBE, "rBE", "kΩ"},     {&Q::fgu, "fgu", "Hz"},       {&Q::q, "q", ""},
    {&Q::RaREFactor, "Ra/RE", ""},
    {&Q::IcA, "Ic", "A"},       {&Q::rCEOhm, "rCE", "Ω"},     {&Q::rBEOhm, "rBE", "Ω"},
    {&Q::URa, "URa", "V"},      {&Q::UC0, "UC0", "V"},        {&Q::UB0, "UB0", "V"},
    {&Q::URE, "URE", "V"},      {&Q::Ra, "Ra", "Ω"},          {&Q::Ib, "Ib", "A"},
    {&Q::Rv, "Rv", "Ω"},        {&Q::reing, "reing", "Ω"},    {&Q::Ck, "Ck", "F"},
    {&Q::rausg, "rausg", "Ω"},  {&Q::vu, "vu", ""},           {&Q::Iq, "Iq", "A"},
    {&Q::RE, "RE", "Ω"},        {&Q::Rq, "Rq", "Ω"},          {&Q::R1, "R1", "Ω"},
    {&Q::Rgen, "Rgen", "Ω"},    {&Q::CE, "CE", "F"},          {&Q::CB, "CB", "F"},
    {&Q::Rin, "rBE+ß∙RE", "Ω"}, {&Q::UBMinusUB0, "UB-UB0", "V"}, {&Q::IbPlusIq, "Ib+Iq", "A"},
    {&Q::R1DivVu, "R1/vu'", "Ω"}, {&Q::k, "k", ""},           {&Q::UCEminusUBE, "UCE-UBE", "V"},
    {&Q::U2, "UB/(1+vu)", "V"}, {&Q::Rg, "Rg", "Ω"},          {&Q::rB, "rB", "Ω"},
};
// clang-format on

// The name and unit of a cell's value: the quantity's symbol, its unit with the prefix the
// cell's scaling gives it (Ib x 1e6 is in µA, R1 / 1000 in kΩ).
std::string UnfitCellText(const ResultCell& cell, double shown) {
    const auto name =
        std::find_if(std::begin(kQuantityNames), std::end(kQuantityNames),
                     [&cell](const QuantityName& n) { return n.ref == cell.value.var; });
    if (name == std::end(kQuantityNames)) {
        return FullValueText("?", "", shown);
    }
    const std::optional<UnitOf> unit = LeadingUnit(name->unit);
    if (!unit) {
        return FullValueText(name->symbol, name->unit, shown);
    }
    const double scale = cell.value.mul / cell.value.div;
    const double steps = std::log10(scale);
    const int exponent = unit->exponent - static_cast<int>(std::lround(steps));
    const char* prefix =
        std::fabs(steps - std::round(steps)) < 1e-9 ? PrefixText(exponent) : nullptr;
    if (prefix == nullptr) {
        return FullValueText(name->symbol, name->unit, shown / scale);
    }
    return FullValueText(name->symbol, (prefix + unit->base).c_str(), shown);
}

} // namespace

void PrintCells(const model::Quantities& q, std::span<const ResultCell> cells,
                std::vector<std::string>& unfit) {
    const std::vector<FieldCells> fields = FieldsOf(cells);
    for (size_t k = 0; k < cells.size(); ++k) {
        const ResultCell& cell = cells[k];
        if (cell.mask == nullptr && cell.unit == CellUnit::None) {
            runtime::Locate(cell.row, cell.col);
            ui::PrintNumber(cell.value(q));
            continue;
        }
        std::vector<FieldCells> others = fields;
        others.erase(others.begin() + static_cast<ptrdiff_t>(k));
        const CellMask shown = MaskOf(q, cell);
        if (!WriteValue(cell.row, cell.col, shown.mask, shown.value, others)) {
            NoteUnfit(unfit, cell.unit == CellUnit::None
                                 ? UnfitCellText(cell, shown.value)
                                 : UnfitCellText({cell.row, cell.col, cell.mask, {cell.value.var}},
                                                 cell.value(q)));
        }
    }
}

std::string FullValueText(const char* symbol, const char* unit, double value) {
    std::string number;
    if (!std::isfinite(value)) {
        number = "%";
    } else {
        // Four significant digits, and every integer digit of a larger value.
        const double magnitude = std::fabs(value);
        const int integerDigits =
            magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
        const int leadingZeros = magnitude > 0 && magnitude < 1
                                     ? -static_cast<int>(std::floor(std::log10(magnitude))) - 1
                                     : 0;
        const int decimals = std::clamp(4 - integerDigits + leadingZeros, 0, 15);
        const model::DigitMask mask = model::SplitMask(
            decimals > 0 ? "#." + std::string(static_cast<size_t>(decimals), '#') : "#");
        number = model::FormatFieldWithin(mask, value, 64);
        if (number.starts_with('%')) {
            number.erase(0, 1);
        }
        if (number.find('.') != std::string::npos) {
            while (number.back() == '0') {
                number.pop_back();
            }
            if (number.back() == '.') {
                number.pop_back();
            }
        }
        if (number.starts_with('.') || number.starts_with("-.")) {
            number.insert(number.find('.'), "0");
        }
        std::replace(number.begin(), number.end(), '.', ',');
    }
    std::string text = std::string(symbol) + " = " + number;
    if (unit != nullptr && *unit != '\0') {
        text += std::string(" ") + unit;
    }
    return text;
}

void NoteUnfit(std::vector<std::string>& unfit, std::string text) {
    if (std::find(unfit.begin(), unfit.end(), text) == unfit.end()) {
        unfit.push_back(std::move(text));
    }
}

void ReportUnfitValues(const ui::Theme& theme, std::span<const std::string> unfit) {
    if (unfit.empty()) {
        return;
    }
    // As many values as the line holds in the small font; the rest is told to be there.
    constexpr int kSentenceWidth = 441;
    for (size_t count = unfit.size(); count > 0; --count) {
        std::string sentence = unfit.size() == 1 ? "Dieser Wert passt nicht auf das Blatt: "
                                                 : "Diese Werte passen nicht auf das Blatt: ";
        for (size_t k = 0; k < count; ++k) {
            sentence += (k > 0 ? "; " : "") + unfit[k];
        }
        if (count < unfit.size()) {
            sentence += "; und weitere";
        }
        if (count == 1 || runtime::KitTextWidth(gfx::kFontSmall, 0, sentence) <= kSentenceWidth) {
            ReportUndefined(theme, sentence.c_str());
            return;
        }
    }
}

void DrawUnderlines(std::span<const Underline> lines, int colour) {
    for (const Underline& line : lines) {
        runtime::Line(line.x1, line.y, line.x2, line.y, colour);
        if (line.doubled) {
            runtime::Line(line.x1, line.y + 2, line.x2, line.y + 2, colour);
        }
    }
}

bool Undefined(float value) {
    return !std::isfinite(value);
}

namespace {

// The blinking prompt after a prompt-line sentence stands before the RETURN key box.
constexpr int kSentencePromptX = 450;

} // namespace

void PromptLineSentence(std::string_view sentence, int colour) {
    ClearPromptLine();
    constexpr int kSentenceWidth = kSentencePromptX - 5 - 4;
    if (runtime::KitTextWidth(gfx::kFontBar, 1, sentence) <= kSentenceWidth) {
        runtime::KitText(5, 466, colour, gfx::kFontBar, 1, sentence);
    } else {
        runtime::KitText(5, 469, colour, gfx::kFontSmall, 0, sentence);
    }
}

void WaitAtSentenceEnd(const ui::Theme& theme) {
    BlinkForKey({.x = kSentencePromptX,
                 .y = 466,
                 .font = gfx::kFontBar,
                 .spacing = 1,
                 .questionColour = theme.AccentColour,
                 .invertedColour = theme.AccentColour,
                 .eraseColour = theme.BgColour});
}

void ReportUndefined(const ui::Theme& theme, const char* sentence) {
    PromptLineSentence(sentence, theme.PromptColour1);
    WaitAtSentenceEnd(theme);
    ClearPromptLine();
}

const char* const kUndefinedGeneral = "Mit diesen Werten wird ein Nenner null";

const char* SymbolOf(model::QuantityRef quantity) {
    const auto name = std::find_if(std::begin(kQuantityNames), std::end(kQuantityNames),
                                   [quantity](const QuantityName& n) { return n.ref == quantity; });
    return name != std::end(kQuantityNames) ? name->symbol : "?";
}

std::string UndefinedSentence(const model::Quantities& q,
                              std::span<const model::QuantityRef> results,
                              std::span<const ResultCause> causes,
                              std::span<const model::QuantityRef> shown) {
    std::vector<model::QuantityRef> undefined;
    for (const std::span<const model::QuantityRef> list : {results, shown}) {
        for (const model::QuantityRef result : list) {
            if (Undefined(q.*result) &&
                std::find(undefined.begin(), undefined.end(), result) == undefined.end()) {
                undefined.push_back(result);
            }
        }
    }
    if (undefined.empty()) {
        return {};
    }
    const auto cause = std::find_if(causes.begin(), causes.end(),
                                    [&q](const ResultCause& c) { return c.holds(q); });
    std::string sentence = cause != causes.end() ? cause->sentence : kUndefinedGeneral;
    sentence += undefined.size() == 1 ? ", daher ist " : ", daher sind ";
    for (size_t k = 0; k < undefined.size(); ++k) {
        if (k > 0) {
            sentence += k + 1 == undefined.size() ? " und " : ", ";
        }
        sentence += SymbolOf(undefined[k]);
    }
    return sentence + " nicht definiert.";
}

bool ReportUndefinedResults(const model::Quantities& q, const ui::Theme& theme,
                            std::span<const model::QuantityRef> results,
                            std::span<const ResultCause> causes,
                            std::span<const model::QuantityRef> shown) {
    std::string sentence = UndefinedSentence(q, results, causes, shown);
    if (sentence.empty()) {
        return false;
    }
    // A list too long even for the small font: the marked results stand for it.
    constexpr int kSentenceWidth = 441;
    if (runtime::KitTextWidth(gfx::kFontSmall, 0, sentence) > kSentenceWidth) {
        sentence = sentence.substr(0, sentence.find(", daher ")) +
                   ", daher sind alle mit %-- markierten Ergebnisse nicht definiert.";
    }
    ReportUndefined(theme, sentence.c_str());
    return true;
}

std::string ResistanceText(double ohms) {
    return model::FormatResistance(model::Store(ohms));
}

std::string CapacitanceText(double farads) {
    return model::FormatCapacitance(model::Store(farads));
}

void SidePanel(const char* label, int boxRight) {
    DrawHintPanelLabel(label, boxRight);
}

} // namespace lessons
