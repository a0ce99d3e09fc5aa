// The exercise pages: the task number prompt, the asked results with their tries, marks and
// help, and the score.
#include "lessons/exercise.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "gfx/kit.h"
#include "lessons/task.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/task_draw.h"
#include "model/units.h"
#include "runtime/keys.h"
#include "runtime/line_editor.h"
#include "runtime/screen.h"
#include "ui/flow.h"
#include "ui/layout.h"

namespace lessons {

const char* const kTaskNumberPrompt = "Aufgabe Nr. (1 bis 9999, RETURN = neue Aufgabe):";
const char* const kTaskNumberHelp = "Bitte eine Nummer von 1 bis 9999 eingeben oder RETURN !";
const char* const kLeaveTaskLine =
    "Noch einmal RETURN = zurück zum Hauptmenü, sonst die Zahl eingeben !";

namespace {

constexpr int kPromptRow = 30;

// The text cell right after a prompt-line sentence in font 31, where its answer is typed.
int ColumnAfter(const std::string& text) {
    const int right = 5 + runtime::KitTextWidth(gfx::kFontBar, 1, text);
    return right / gfx::kCellWidth + 2;
}

// The unit letters of a unit formatter's mask ("#.#kΩ" -> "kΩ").
std::string UnitOfMask(const char* mask) {
    return std::string(model::TrimBlanks(model::SplitMask(mask).after));
}

void Restore(const runtime::ScreenCopy& from, const ui::Rect& area) {
    runtime::RestoreArea(from, area.x1, area.y1, area.x2, area.y2);
}

// The three states of an asked row: hidden (the empty form's cells), its numbers as help (the
// result still hidden), worked out.
enum class RowState { Hidden, Help, Worked };
void ShowRow(const AskedResult& asked, RowState state, const runtime::ScreenCopy& empty,
             const runtime::ScreenCopy& worked) {
    for (const ui::Rect& area : asked.numbers) {
        Restore(state == RowState::Hidden ? empty : worked, area);
    }
    Restore(state == RowState::Worked ? worked : empty, asked.field);
}

// The answer typed in the result's field; the cells it used are given back afterwards.
std::string TypeAnswer(const AskedResult& asked) {
    const std::unique_ptr<const runtime::ScreenCopy> before = runtime::CopyScreen();
    const int lastCol = std::min(ui::kSheetLastColumn, asked.col + 9);
    runtime::Locate(asked.row, asked.col);
    std::string typed = runtime::InputText(lastCol);
    runtime::RestoreArea(*before, (asked.col - 1) * gfx::kCellWidth,
                         (asked.row - 1) * gfx::kCellHeight, lastCol * gfx::kCellWidth - 1,
                         asked.row * gfx::kCellHeight - 1);
    return typed;
}

void DrawMark(const SheetContext& ctx, const AskedResult& asked, const AskedMark& mark) {
    const int colour = mark.shown ? ctx.theme.PromptColour1 : ctx.theme.TitleColour;
    runtime::KitText(asked.markX, asked.markY, colour, gfx::kFontSmall, 0, MarkText(mark));
}

// Where the task's name stands: at the top of the hint panel, right of its label's box.
constexpr int kTaskNameX = 548, kTaskNameY = 213;

// The short tone of a right answer.
constexpr int kRightToneHz = 880, kRightToneTicks = 2;
constexpr double kRightPauseSeconds = 0.6;

// The asked results in turn, with the two pictures their rows are taken from and the marks of
// those done (a row put back can cover the mark of the row above it, so every mark is drawn
// again after each change of the sheet).
class ExerciseRun {
public:
    ExerciseRun(SheetContext& ctx, std::span<const AskedResult> asked,
                const runtime::ScreenCopy& empty, const runtime::ScreenCopy& worked)
        : ctx_(ctx), asked_(asked), empty_(empty), worked_(worked) {}

    // One asked result: the tries until it is right or shown.
    AskedMark Ask(size_t index) {
        const AskedResult& asked = asked_[index];
        const model::Quantities& q = ctx_.quantities;
        const model::Expected expected = ExpectedOf(asked, q);
        const std::string unit = UnitOf(asked, q);
        AskedMark mark;
        bool leaving = false;
        PromptLineSentence(AskLine(asked, q), ctx_.theme.AccentColour);
        for (;;) {
            const std::string typed = TypeAnswer(asked);
            UncoverHintPanel(ctx_);
            // RETURN alone twice in a row leaves the task, as the bar's "zurück" says; once, it
            // only tells so (a RETURN too many costs neither the task nor a try).
            if (model::TrimBlanks(typed).empty()) {
                if (leaving) {
                    ui::EnterMainMenu();
                }
                leaving = true;
                PromptLineSentence(kLeaveTaskLine, ctx_.theme.PromptColour1);
                continue;
            }
            leaving = false;
            const std::optional<double> answer = model::ReadAnswer(typed, unit);
            if (!answer) {
                PromptLineSentence(model::kAnswerUnreadable, ctx_.theme.PromptColour1);
                continue;
            }
            ++mark.tries;
            const model::Verdict verdict = model::Judge(*answer, expected);
            if (verdict == model::Verdict::Right) {
                Done(index, mark);
                runtime::PlayTone(kRightToneHz, kRightToneTicks);
                PromptLineSentence(model::kAnswerRight, ctx_.theme.AccentColour);
                runtime::Delay(kRightPauseSeconds);
                return mark;
            }
            if (mark.tries == 1) {
                PromptLineSentence(model::DiagnosisLine(verdict, model::kTries - 1),
                                   ctx_.theme.PromptColour1);
            } else if (mark.tries == 2) {
                Show(asked, RowState::Help);
                PromptLineSentence(model::kAnswerHelp, ctx_.theme.PromptColour1);
            } else {
                mark.shown = true;
                Done(index, mark);
                PromptLineSentence(model::ShownLine(asked.symbol, ShownValue(asked, q)),
                                   ctx_.theme.PromptColour1);
                WaitAtSentenceEnd(ctx_.theme);
                return mark;
            }
        }
    }

    void HideAll() {
        for (const AskedResult& asked : asked_) {
            ShowRow(asked, RowState::Hidden, empty_, worked_);
        }
    }

private:
    void Show(const AskedResult& asked, RowState state) {
        ShowRow(asked, state, empty_, worked_);
        for (size_t i = 0; i < marks_.size(); ++i) {
            DrawMark(ctx_, asked_[i], marks_[i]);
        }
    }
    void Done(size_t index, const AskedMark& mark) {
        marks_.resize(std::max(marks_.size(), index + 1));
        marks_[index] = mark;
        Show(asked_[index], RowState::Worked);
    }

    SheetContext& ctx_;
    std::span<const AskedResult> asked_;
    const runtime::ScreenCopy& empty_;
    const runtime::ScreenCopy& worked_;
    std::vector<AskedMark> marks_;
};

} // namespace

int NewTaskNumber(ui::TaskNumbers& numbers) {
    model::TaskDraw draw("Aufgabe", static_cast<int>(numbers.seed % 2147483647u), numbers.drawn++);
    return draw.Between(kFirstTask, kLastTask);
}

int AskTaskNumber(SheetContext& ctx) {
    PromptLineSentence(kTaskNumberPrompt, ctx.theme.AccentColour);
    const int col = ColumnAfter(kTaskNumberPrompt);
    for (;;) {
        runtime::Locate(kPromptRow, col);
        const std::string typed = runtime::InputText(col + 4);
        if (model::TrimBlanks(typed).empty()) {
            return NewTaskNumber(ui::Program().taskNumbers);
        }
        if (const std::optional<int> number = ParseTaskNumber(typed)) {
            return *number;
        }
        PromptLineSentence(kTaskNumberHelp, ctx.theme.PromptColour1);
        WaitAtSentenceEnd(ctx.theme);
        PromptLineSentence(kTaskNumberPrompt, ctx.theme.AccentColour);
    }
}

namespace {

// Whether the field shows the result in its unit for small values.
bool InSmallUnit(const AskedResult& asked, const model::Quantities& q) {
    return asked.small.applies != nullptr && asked.small.applies(q);
}

// The result as its field takes it: the value in the field's unit and the field's mask.
struct FieldValue {
    double value;
    const char* mask;
};
FieldValue FieldOf(const AskedResult& asked, const model::Quantities& q) {
    const bool small = InSmallUnit(asked, q);
    const double value = small ? asked.small.value(q) : asked.value(q);
    if (small || asked.kind == CellUnit::None) {
        return {value, small ? asked.small.mask : asked.mask};
    }
    const model::UnitValue shown = asked.kind == CellUnit::Resistance
                                       ? model::ResistanceInUnits(model::Store(value))
                                       : model::CapacitanceInUnits(model::Store(value));
    return {shown.value, shown.mask};
}

// The digits the sheet shows for the result: the mask's form when it keeps two significant
// digits, else the better form the sheet writes into the blanks beside the field ("7.3" for
// 7.3 kΩ in "##").
std::string FieldDigits(const FieldValue& field) {
    const model::DigitMask parts = model::SplitMask(field.mask);
    const std::string masked(
        model::TrimBlanks(model::FormatUsing(std::string(parts.field), field.value)));
    if (model::ShowsEnough(masked, field.value)) {
        return masked;
    }
    const int cells = static_cast<int>(parts.field.size()) + 2;
    const std::string better(
        model::TrimBlanks(model::FormatFieldWithin(parts, field.value, cells)));
    return better.empty() ? masked : better;
}

} // namespace

model::Expected ExpectedOf(const AskedResult& asked, const model::Quantities& q) {
    const FieldValue field = FieldOf(asked, q);
    model::Expected expected;
    expected.value = field.value;
    // The same digits as the field count only where the field's mask shows them as the sheet
    // does; otherwise the 2 % rule alone judges.
    const model::DigitMask parts = model::SplitMask(field.mask);
    const std::string masked = model::FormatUsing(std::string(parts.field), field.value);
    expected.mask =
        model::ShowsEnough(model::TrimBlanks(masked), field.value) ? field.mask : nullptr;
    // The slips' values, given in the unit of `value`, in the field's unit.
    const double main = asked.value(q);
    const double scale = main != 0.0 ? field.value / main : 1.0;
    expected.capacitor = asked.slip == Slip::Capacitor;
    if (asked.slip == Slip::Parallel && asked.branchA.var != nullptr &&
        asked.branchB.var != nullptr) {
        expected.branchA = asked.branchA(q) * scale;
        expected.branchB = asked.branchB(q) * scale;
    }
    return expected;
}

std::string UnitOf(const AskedResult& asked, const model::Quantities& q) {
    if (InSmallUnit(asked, q)) {
        return asked.small.unit;
    }
    if (asked.kind == CellUnit::None) {
        return asked.unit;
    }
    return UnitOfMask(FieldOf(asked, q).mask);
}

std::string ShownValue(const AskedResult& asked, const model::Quantities& q) {
    return FieldDigits(FieldOf(asked, q)) + UnitOf(asked, q);
}

std::string AskLine(const AskedResult& asked, const model::Quantities& q) {
    const std::string unit = UnitOf(asked, q);
    return std::string("Berechnen Sie ") + asked.symbol + (unit.empty() ? "" : " in " + unit) + ":";
}

std::string MarkText(const AskedMark& mark) {
    if (mark.shown) {
        return "x";
    }
    return mark.tries <= 1 ? "√" : "√" + std::to_string(mark.tries);
}

ExerciseScore RunExercise(const LessonSheet& sheet, SheetContext& ctx, int number) {
    const std::unique_ptr<const runtime::ScreenCopy> empty = runtime::CopyScreen();
    const bool sample = ctx.sample;
    ctx.sample = true; // the stages ask nothing: the task's values are all given
    RunDimensionPage(sheet, ctx);
    ctx.sample = sample;
    const std::unique_ptr<const runtime::ScreenCopy> worked = runtime::CopyScreen();
    ExerciseRun run(ctx, sheet.exercise, *empty, *worked);
    run.HideAll();
    runtime::KitText(kTaskNameX, kTaskNameY, ctx.theme.TitleColour, gfx::kFontSmall, 0,
                     TaskName(sheet, number));
    ExerciseScore score;
    for (size_t i = 0; i < sheet.exercise.size(); ++i) {
        const AskedMark mark = run.Ask(i);
        score.points += model::PointsFor(mark.tries, mark.shown);
        score.maxPoints += model::kPointsPerResult;
    }
    return score;
}

void ShowScore(const SheetContext& ctx, const ExerciseScore& score) {
    PromptLineSentence(model::ScoreLine(score.points, score.maxPoints), ctx.theme.AccentColour);
    WaitAtSentenceEnd(ctx.theme);
    ui::ClearPromptLine();
}

} // namespace lessons
