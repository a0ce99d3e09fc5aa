// The task values, drawn value by value in the order the lesson's pages ask them, so that a
// value can follow those before it (UCE from UB, rBE from ß and Ic).
#include "lessons/task.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "gfx/kit.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/task_draw.h"
#include "model/units.h"
#include "runtime/key_script.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "runtime/typing_device.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace lessons {

namespace {

using model::Quantities;

float Tenths(int tenths) {
    return model::Store(static_cast<double>(tenths) / 10.0);
}

// clang-format off
// The round values of the hints: UB and Ic from the usual steps, Rgen from the usual generator
// resistances (50 Ω function generator ... 3.3 kΩ).
constexpr std::array<float, 7> kSupplyVolts = {9, 10, 12, 15, 18, 20, 24};
constexpr std::array<float, 8> kCollectorMilliamps = {0.5f, 1, 1.5f, 2, 2.5f, 3, 4, 5};
constexpr std::array<float, 7> kGeneratorOhms = {50, 75, 150, 600, 1000, 2200, 3300};
// clang-format on

// UCE, UC0 or URE: UB/2 for the optimal swing, as the hint offers, or a whole number of volts
// near it ("oder auch andere UCE wählen").
float HalfSupplyOrNear(model::TaskDraw& draw, const Quantities& q) {
    const double half = static_cast<double>(q.UB) / 2.0;
    if (draw.Below(2) == 0) {
        return model::Store(half);
    }
    const int low = static_cast<int>(std::ceil(half)) - 2;
    return static_cast<float>(draw.Between(low, low + 3));
}

// rBE as a real transistor has it: ß∙26 mV / Ic, rounded to 0.1 kΩ (half away from zero, in
// whole numbers: ß and twice Ic in mA are whole).
float BaseResistance(const Quantities& q) {
    if (!(q.B > 0.0f && q.B <= 1000.0f && q.Ic > 0.0f && q.Ic <= 100.0f)) {
        return 0; // not values of a task; and no rounding of NaN or huge values to an integer
    }
    const long beta = std::lround(q.B);
    const long twiceIc = std::lround(2.0 * static_cast<double>(q.Ic));
    if (twiceIc <= 0) {
        return 0;
    }
    // ß∙26/Ic Ω in tenths of a kΩ: ß∙52 / (2Ic∙100).
    const long denominator = twiceIc * 100;
    return Tenths(static_cast<int>((2 * beta * 52 + denominator) / (2 * denominator)));
}

// fgu: 10 to 30 Hz for the full audio band, now and then 300 Hz, the telephone band the hints
// name as the other band.
float LowerCutoff(model::TaskDraw& draw) {
    return draw.Below(5) == 0 ? 300.0f : static_cast<float>(5 * draw.Between(2, 6));
}

struct TaskRule {
    model::QuantityRef value;
    float (*draw)(model::TaskDraw&, const Quantities&);
};

// clang-format off
// {quantity, its task value}
constexpr TaskRule kRules[] = {
    {&Quantities::UB,         [](model::TaskDraw& d, const Quantities&) { return d.Pick(kSupplyVolts); }},
    {&Quantities::Ic,         [](model::TaskDraw& d, const Quantities&) { return d.Pick(kCollectorMilliamps); }},
    {&Quantities::B,          [](model::TaskDraw& d, const Quantities&) { return static_cast<float>(10 * d.Between(10, 40)); }},
    {&Quantities::UCE,        HalfSupplyOrNear},
    {&Quantities::UC0,        HalfSupplyOrNear},
    {&Quantities::URE,        HalfSupplyOrNear},
    {&Quantities::UBE,        [](model::TaskDraw& d, const Quantities&) { return model::Store(d.Between(60, 70) / 100.0); }},
    {&Quantities::rCE,        [](model::TaskDraw& d, const Quantities&) { return static_cast<float>(d.Between(10, 50)); }},
    {&Quantities::rBE,        [](model::TaskDraw&, const Quantities& q) { return BaseResistance(q); }},
    {&Quantities::fgu,        [](model::TaskDraw& d, const Quantities&) { return LowerCutoff(d); }},
    {&Quantities::q,          [](model::TaskDraw& d, const Quantities&) { return static_cast<float>(d.Between(5, 20)); }},
    {&Quantities::RaREFactor, [](model::TaskDraw& d, const Quantities&) { return static_cast<float>(d.Between(8, 10)); }},
    {&Quantities::Rgen,       [](model::TaskDraw& d, const Quantities&) { return d.Pick(kGeneratorOhms); }},
    {&Quantities::vu,         [](model::TaskDraw& d, const Quantities&) { return static_cast<float>(d.Between(2, 30)); }},
};
// clang-format on

const TaskRule* RuleOf(model::QuantityRef value) {
    for (const TaskRule& rule : kRules) {
        if (rule.value == value) {
            return &rule;
        }
    }
    return nullptr;
}

// A value not negative stands in the mask's field without growing it ("%" before it). The mask's
// field decides at once for values clearly inside or beyond it; the few within a unit of its
// last place of the limit are formatted, so that the rounding is the one the sheet shows.
bool FitsMask(const char* mask, double value) {
    const model::DigitMask parts = model::SplitMask(mask);
    if (!parts.hasField) {
        return true;
    }
    const double limit = std::pow(10.0, parts.integerPlaces);
    const double lastPlace = std::pow(10.0, -parts.decimals);
    if (value < limit - lastPlace) {
        return true;
    }
    if (value >= limit) {
        return false;
    }
    return model::FormatUsing(mask, value).find('%') == std::string::npos;
}

// A result cell's value is defined, not negative and shown in its field without growing it.
bool CellFits(const ResultCell& cell, const Quantities& q) {
    const double value = cell.value(q);
    if (!std::isfinite(value) || value < 0.0 || !std::isfinite(model::Store(value))) {
        return false;
    }
    if (cell.unit == CellUnit::None) {
        return cell.mask == nullptr || FitsMask(cell.mask, value);
    }
    const float stored = model::Store(value);
    const model::UnitValue shown = cell.unit == CellUnit::Resistance
                                       ? model::ResistanceInUnits(stored)
                                       : model::CapacitanceInUnits(stored);
    return FitsMask(shown.mask, shown.value);
}

// The task's sheet as the exercise shows it, worked out: the explanation page's form, the sample
// page with the task's values and the dimensioning, in a session and program state of their own
// with the kit's fonts, so that each value finds exactly the cells it finds on screen. The
// sheet fits when no value is reported as not fitting and no kit text carries the overflow
// sign. The one key a sample page may wait for (lesson 4's right arrow) is typed.
class SheetCheck {
public:
    SheetCheck() {
        runtime::SessionScope sessionScope(*session_);
        ui::ProgramScope programScope(*program_);
        runtime::SetDevice(&device_);
        ui::ApplyScheme('\r');
        runtime::KitStart();
        runtime::KitLoadFont(gfx::kFontBar, &gfx::Font31());
        runtime::KitLoadFont(gfx::kFontSmall, &gfx::Font32());
        runtime::KitLoadFont(gfx::kFontTitle, &gfx::Font34());
        runtime::KitLoadFont(gfx::kFontText, &gfx::Font35());
        runtime::OpenCanvas();
    }

    bool Fits(const LessonSheet& sheet, const Quantities& given) {
        runtime::SessionScope sessionScope(*session_);
        ui::ProgramScope programScope(*program_);
        device_ = runtime::TypingDevice(runtime::ParseKeyScript("{RIGHT}"));
        runtime::ClearScreen();
        program_->texts = {};
        PlaceSchematic(program_->placement, sheet.place);
        SheetContext ctx = ContextOf(*program_, sheet, true);
        ctx.given = &given;
        try {
            RunExplainPage(sheet, ctx);
            RunSamplePage(sheet, ctx);
            RunDimensionPage(sheet, ctx);
        } catch (const runtime::ProgramEnd&) {
            return false; // a page that waits for more than the one key: no sheet of a task
        }
        if (!program_->texts.Unfit.empty()) {
            return false;
        }
        for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
            if (entry.text.find('%') != std::string::npos) {
                return false;
            }
        }
        return true;
    }

private:
    std::unique_ptr<runtime::Session> session_ = std::make_unique<runtime::Session>();
    std::unique_ptr<ui::ProgramState> program_ = std::make_unique<ui::ProgramState>();
    runtime::TypingDevice device_{{}};
};

// Candidates looked at before a number falls back to the sample (no number of any lesson comes
// near it: the test over all numbers holds that).
constexpr int kMaxCandidates = 1000;

// The values of one candidate of a task (candidate 0 first), unchecked.
Quantities TaskCandidate(const LessonSheet& sheet, int number, int candidate) {
    model::TaskDraw draw(sheet.id, number, candidate);
    Quantities q;
    for (const DesignValue& value : ValuesOf(sheet)) {
        const TaskRule* rule = RuleOf(value.value);
        q.*value.value = rule != nullptr ? rule->draw(draw, q) : value.sample;
    }
    return q;
}

} // namespace

bool HasTaskRule(model::QuantityRef value) {
    return RuleOf(value) != nullptr;
}

bool TaskFits(const LessonSheet& sheet, const model::Quantities& given) {
    for (const DesignValue& value : ValuesOf(sheet)) {
        if (value.sampleMask != nullptr && !FitsMask(value.sampleMask, given.*value.value)) {
            return false;
        }
    }
    const Quantities q = ComputeResults(sheet, given);
    for (const model::QuantityRef result : sheet.results) {
        if (!std::isfinite(q.*result) || q.*result < 0.0f) {
            return false;
        }
    }
    for (const ResultCell& cell : CellsOf(sheet)) {
        if (!CellFits(cell, q)) {
            return false;
        }
    }
    return true;
}

Task DrawTask(const LessonSheet& sheet, int number) {
    SheetCheck shown;
    for (int candidate = 0; candidate < kMaxCandidates; ++candidate) {
        const Quantities given = TaskCandidate(sheet, number, candidate);
        if (TaskFits(sheet, given) && shown.Fits(sheet, given)) {
            return {&sheet, number, candidate, given};
        }
    }
    Quantities sample;
    for (const DesignValue& value : ValuesOf(sheet)) {
        sample.*value.value =
            value.defaultValue != nullptr ? value.defaultValue(sample) : value.sample;
    }
    return {&sheet, number, kMaxCandidates, sample};
}

std::string TaskName(const LessonSheet& sheet, int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", number % 10000);
    return std::string("Aufgabe ") + sheet.id + "-" + digits;
}

std::optional<int> ParseTaskNumber(std::string_view text) {
    text = model::TrimBlanks(text);
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = 10 * number + (c - '0');
    }
    if (number < kFirstTask || number > kLastTask) {
        return std::nullopt;
    }
    return number;
}

} // namespace lessons
